/*
 * Checks how a benefit string is classified, split and registered. The string is a run of items
 * closed by "|", with a marker telling whether the effect is fixed or conditional. BenefitClass
 * works from the markers and, for a CNT item, from the armour class and load held in global state.
 * DivideBFC and DivideVA cut one string into the part for each half or side, and BenefitRegistry
 * fills a shared list. Tests that write to shared state reset it at the end, because later tests
 * in the process read it.
 */
#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "EstadoRegras.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {
// Gives gtest a std::string, which compares by content with the expected C strings and prints as
// readable text on failure.
std::string sClasses(const QString &t)
{
    return t.toStdString();
}
}

TEST(ClassesBeneficio, ClassFromTheMarkers)
{
    // The rows fix the precedence: BC beats BF and BFC wherever it stands, and LST beats both BF
    // and a CNT condition. With no marker the class is empty.
    struct Caso {
        const char *campo;
        const char *classe;
    } casos[] = {
        {"<BC>|<BTP>20|<CA>3|", "BC"},
        {"<BF>|<CA>1|<BC>|", "BC"},          // conditional wins
        {"<BFC>|<CA>F#1C#2|<BC>", "BC"},
        {"<BFC>|<CA>F#1C#2|", "BFC"},
        {"<BFC>", "BFC"},
        {"<BF><BTP>15|<AC>1|", "BF"},
        {"<BF>|<LST>1,2,3|", "LST"},
        {"<BF>|<LST>1|<CNT>0|", "LST"},
        {"<CA>1|", ""},
        {"<bf>|<CA>1|", ""},                 // markers are case-sensitive
        {"", ""},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(sClasses(BenefitClass(QString::fromUtf8(c.campo))), c.classe) << c.campo;
        // The flag must not matter here, since in no row does the class hang on a CNT condition.
        EXPECT_EQ(sClasses(BenefitClass(QString::fromUtf8(c.campo), true)), c.classe) << c.campo;
    }
}

TEST(ClassesBeneficio, LoadConditionOfTheCharacter)
{
    struct Caso {
        const char *cnt;
        const char *armadura;
        const char *carga;
        const char *classe;
    } casos[] = {
        {"0", "", "Pesada", "BF"}, {"0", "Leve", "Leve", "CNT"},
        {"1", "", "Leve", "BF"},   {"1", "", "Média", "CNT"},
        {"2", "", "Média", "BF"},  {"2", "", "Pesada", "CNT"},   {"2", "Leve", "Leve", "CNT"},
        {"3", "Leve", "Leve", "BF"}, {"3", "", "Leve", "BF"},   {"3", "Média", "Leve", "CNT"}, {"3", "Leve", "Média", "CNT"},
        {"4", "Leve", "Leve", "BF"}, {"4", "Média", "Leve", "BF"}, {"4", "Pesada", "Leve", "CNT"}, {"4", "", "Média", "CNT"},
        {"5", "Média", "Média", "BF"}, {"5", "Pesada", "Leve", "CNT"}, {"5", "", "Acima", "CNT"},
        {"6", "", "Leve", "CNT"},  {"x", "", "Leve", "CNT"},     {"", "", "Leve", "CNT"},
        {"4", "leve", "leve", "CNT"}, // exact comparisons
    };
    for (const Caso &c : casos) {
        EstadoBeneficios().classeArmadura = QString::fromUtf8(c.armadura);
        PersonagemRegras().carga = QString::fromUtf8(c.carga);
        // An empty cnt gives "<CNT>|", a condition without a value, which is expected to stay CNT.
        const QString campo = QStringLiteral("<BF>|<DES>2|<CNT>%1|").arg(QString::fromUtf8(c.cnt));
        EXPECT_EQ(sClasses(BenefitClass(campo)), c.classe) << c.cnt << " " << c.armadura << " " << c.carga;
        // With the flag set the character's load and armour have no say: even rows that meet their
        // condition give CNT.
        EXPECT_EQ(sClasses(BenefitClass(campo, true)), "CNT");
    }
    // A value with no "|" after it reads as empty: never fixed.
    EstadoBeneficios().classeArmadura.clear();
    PersonagemRegras().carga = QStringLiteral("Leve");
    EXPECT_EQ(sClasses(BenefitClass(QStringLiteral("<BF>|<DES>2|<CNT>0"))), "CNT");
    EstadoBeneficios() = TEstadoBeneficios();
    PersonagemRegras() = TPersonagemRegras();
}

TEST(ClassesBeneficio, FixedAndConditionalHalves)
{
    // An unmarked item goes into both halves, while F#1C#12 gives 1 to the fixed half and 12 to
    // the conditional one. An item marked just for the other half leaves its bare "|" behind,
    // hence the doubled bars. Without a BFC marker both halves are empty.
    struct Caso {
        const char *campo;
        const char *fixa;
        const char *condicional;
    } casos[] = {
        {"<BFC>|<BTP>3|<CA>F#1C#2|", "<BF>|<BTP>3|<CA>1|", "<BC>||<BTP>3|<CA>2|"},
        // A mark's value runs to the next mark or the item's end.
        {"<BFC>|<BTP>3|<CA>F#1C#12|", "<BF>|<BTP>3|<CA>1|", "<BC>||<BTP>3|<CA>12|"},
        {"<BFC>|<CA>C#-2F#10|", "<BF>|<CA>10|", "<BC>||<CA>-2|"},
        {"<BFC>|<BTP>3|<FOR>F#2|<REF>C#1|<CA>1|", "<BF>|<BTP>3|<FOR>2||<CA>1|", "<BC>||<BTP>3||<REF>1|<CA>1|"},
        {"<BFC>|<CA>f#1C#2|", "<BF>||", "<BC>||<CA>f#12|"}, // "f#" is no mark of its own
        // The marker may be followed by an item at once.
        {"<BFC><BTP>3|<CA>F#1C#2|", "<BF>|<BTP>3|<CA>1|", "<BC>|<BTP>3|<CA>2|"},
        {"||lixo<BFC>|<CA>F#1|", "<BF>|<CA>1|", "<BC>|||"},
        // Text after the last "|" is a last item: the walk ends.
        {"<BFC>|<CA>F#1C#2|<AC>F#3", "<BF>|<CA>1|<AC>3|", "<BC>||<CA>2||"},
        {"<BFC>|<CA>F#1", "<BF>|<CA>1|", "<BC>|||"},
        {"<BF>|<CA>F#1C#2|", "", ""},
        {"", "", ""},
    };
    for (const Caso &c : casos) {
        const QString campo = QString::fromUtf8(c.campo);
        EXPECT_EQ(sClasses(DivideBFC(campo, "F")), c.fixa) << c.campo;
        EXPECT_EQ(sClasses(DivideBFC(campo, "C")), c.condicional) << c.campo;
        EXPECT_EQ(sClasses(DivideBFC(campo, "f")), c.condicional) << c.campo; // only "F" is the fixed part
    }
}

TEST(ClassesBeneficio, ActorAndTargetItems)
{
    // Items marked A# are dropped from the targets' string and V# items from the actor's; unmarked
    // ones stay in both. Unlike DivideBFC, the marks themselves are kept.
    struct Caso {
        const char *campo;
        const char *alvos;
        const char *ator;
    } casos[] = {
        {"<BC>|<BTP>3|<FORT>V#2|<REF>A#1|", "<BC>|<BTP>3|<FORT>V#2|", "<BC>|<BTP>3|<REF>A#1|"},
        {"<BC><BTP>3|<FORT>V#2|", "<BC>|<FORT>V#2|", "<BC>|"}, // the first item goes with the marker
        {"||x<BC>|<CA>2||<AC>A#1|", "<BC>|<CA>2|", "<BC>|<CA>2|<AC>A#1|"},
        {"<BC>|<CA>2", "<BC>|<CA>2|", "<BC>|<CA>2|"},
        {"<BC>", "<BC>|<BC>|", "<BC>|<BC>|"},
        {"", "<BC>||", "<BC>||"},
    };
    for (const Caso &c : casos) {
        const QString campo = QString::fromUtf8(c.campo);
        EXPECT_EQ(sClasses(DivideVA(campo, "V")), c.alvos) << c.campo;
        EXPECT_EQ(sClasses(DivideVA(campo, "A")), c.ator) << c.campo;
        // An empty side is read as the actor's.
        EXPECT_EQ(sClasses(DivideVA(campo, "")), c.ator) << c.campo;
    }
}

TEST(ClassesBeneficio, RegistryKeepsOneRowPerActionAndName)
{
    ActivatableBenefits().clear();
    BenefitRegistry("12", "Fúria", "<BC>|<FOR>4|", "1", "10", "Livre", "0", "TAL_3");
    BenefitRegistry("15", "Fúria", "<BC>|<FOR>2|", "", "", "", "", "TAL_4");
    BenefitRegistry("12", "fúria", "<BC>|<CON>4|", "", "", "", "", "TAL_5");
    // Same action and exact name as the first call, so it overwrites row 0 in place, all eight
    // columns. Four calls therefore leave three rows.
    BenefitRegistry("12", "Fúria", "<BC>|<FOR>6|", "2", "5", "Padrão", "1", "TAL_6");
    ASSERT_EQ(ActivatableBenefits().size(), 3);
    EXPECT_EQ(ActivatableBenefits()[0],
              (QStringList{"12", "Fúria", "<BC>|<FOR>6|", "2", "5", "Padrão", "1", "TAL_6"}));
    EXPECT_EQ(ActivatableBenefits()[1].value(7), "TAL_4");
    EXPECT_EQ(ActivatableBenefits()[2].value(1), "fúria");
    ActivatableBenefits().clear();
}
