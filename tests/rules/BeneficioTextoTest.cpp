/*
 * Pins down the small text language in which benefits are written: statements separated by "@",
 * each holding bracketed tags whose values end at "|". The cases go from splitting and finding
 * tags, through reading a value as an integer or a formula, to lists of ids, origin ids and
 * writing a statement back out. Most tests need only their input strings; the formula test also
 * fills shared rule state, and the last one runs on a fixture.
 */
#include "BancoRegras.h"
#include "BeneficioTexto.h"
#include "Tags.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {
// Gives gtest a type it compares with plain literals and prints readably. The result is UTF-8,
// which matters for codes such as "INÇ".
std::string sTexto(const QString &t)
{
    return t.toStdString();
}
}

TEST(BeneficioTexto, StatementsDropTheLabelAfterEachAt)
{
    // Four pieces come out of the split, but "sem tags" and the empty end hold no tag and are
    // dropped. The second loses its label up to "<BTP>".
    const QStringList d = BenefitStatements(QStringLiteral("<BF>|<FOR>2|@Segundo efeito <BTP>9|<CA>1|@sem tags@"));
    // Asserted rather than expected, since indexing d[1] below needs both entries.
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(sTexto(d[0]), "<BF>|<FOR>2|");
    EXPECT_EQ(sTexto(d[1]), "<BTP>9|<CA>1|");
    EXPECT_TRUE(BenefitStatements(QString()).isEmpty());
}

TEST(BeneficioTexto, TagsMatchWholeBracketedWordsOnly)
{
    // Each absent tag here is the beginning of a present one, so a search for the bare name
    // without its closing ">" would match wrongly.
    const QString d = QStringLiteral("<BC>|<CAR>2|<PRCATR>DES[1]|<ESDC>|");
    EXPECT_FALSE(HasTag(TagBen::CA, d));
    EXPECT_TRUE(HasTag(TagBen::CAR, d));
    EXPECT_FALSE(HasTag(TagBen::PRC, d));
    EXPECT_FALSE(HasTag(TagBen::ESD, d));
    EXPECT_TRUE(HasTag(TagBen::ESDC, d));
    EXPECT_FALSE(HasTag(QStringLiteral("<car>"), d));
    EXPECT_EQ(sTexto(TagValue(TagBen::CA, QStringLiteral("<CAR>4|<CA>1|"))), "1");
}

TEST(BeneficioTexto, PlainIntegers)
{
    struct Caso {
        const char *declaracao;
        int esperado;
    } casos[] = {
        {"<PFE>3|", 3},
        {"<PFE>-2|", -2},
        {"<PFE> +4 |", 4},
        {"<PFE>abc|", 0},     // not a number
        {"<PFE>2,5|", 0},     // not a whole number
        {"<FOR>2|<PFE>", 0},  // unclosed at the end
        {"<FOR>2|", 0},       // absent
        {"<PFE>1|<PFE>7|", 1}, // first occurrence only
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TagInteger(TagBen::PFE, QString::fromUtf8(c.declaracao)), c.esperado) << c.declaracao;
    // The third argument is the result for an unreadable value; the table above gets 0 because it
    // passes none.
    EXPECT_EQ(TagInteger(TagBen::CNT, QStringLiteral("<BF>|<CNT>x|"), 99), 99);
}

TEST(BeneficioTexto, FormulasForTheOwner)
{
    // The formulas read this shared state, so it is reset before the values are set.
    PersonagemRegras() = TPersonagemRegras();
    PersonagemRegras().nivel = 7;
    // Class 3 has level 4, so NIV/2 gives 2 when classe is 3, against 7/2 cut to 3 when classe is
    // 0.
    PersonagemRegras().niveisClasse = {{"3", "4"}};
    // BFOR takes the first entry: 3+1 gives 4.
    PersonagemRegras().modificadores = {3, 1, 2, 0, 0, -1};
    CriaturaRegras() = TCriaturaRegras();
    CriaturaRegras().dadosVida = 9;
    struct Caso {
        const char *declaracao;
        int modo;
        int classe;
        int esperado;
    } casos[] = {
        {"<CA>2|", 1, 0, 2},
        {"<CA>NIV/2|", 1, 0, 3},  // 3,5 cut toward zero
        {"<CA>NIV/2|", 1, 3, 2},  // level in class 3
        {"<CA>BFOR+1|", 1, 0, 4},
        {"<CA>ATR|", 1, 0, 0},
        {"<CA>DV|", 2, 0, 9},
        {"<CA>-1-NIV|", 1, 0, -8},
        {"<CA>|", 1, 0, 0},
        {"<CA>isto não|", 1, 0, 0},
        {"<CA>3", 1, 0, 0},        // unclosed
        {"<CA>+2|", 1, 0, 2},
        {"<CA>2,5|", 1, 0, 2},     // decimal comma, cut
        {"<CA>-2,5|", 1, 0, -2},
        {"<CA>max(1,NIV)|", 1, 0, 7},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TagFormula(TagBen::CA, QString::fromUtf8(c.declaracao), c.modo, c.classe), c.esperado)
            << c.declaracao << " modo " << c.modo;
    // Puts the shared state back to defaults so that later tests don't inherit this character.
    PersonagemRegras() = TPersonagemRegras();
    CriaturaRegras() = TCriaturaRegras();
}

TEST(BeneficioTexto, IdAndValueAndLists)
{
    struct Caso {
        const char *elemento;
        int id;
        const char *valor;
    } casos[] = {
        {"46[2](Faro)", 46, "2"}, {"14[NIV/2]", 14, "NIV/2"}, {"12[CLA]", 12, "CLA"}, {"0[]", 0, ""},
        {"33", 33, ""},           {"[4]", 0, "4"},            {"7[5", 7, ""},
        // The id ends at "(" and is a whole number or nothing.
        {"5(Escolher 10)", 5, ""}, {" 12[1]", 12, "1"},       {"3;", 0, ""},
        {"x[2]", 0, "2"},         {"1 or 1=1[2]", 0, "2"},    {"99999999999[1]", 0, "1"},
    };
    // Id and value fail separately: "7[5" keeps id 7 though its unclosed value is empty, while
    // 99999999999 overflows an int and gives 0 but keeps value "1".
    for (const Caso &c : casos) {
        const IdValor r = ReadIdValue(QString::fromUtf8(c.elemento));
        EXPECT_EQ(r.id, c.id) << c.elemento;
        EXPECT_EQ(sTexto(r.valor), c.valor) << c.elemento;
    }

    // The trailing comma adds no empty element.
    EXPECT_EQ(ListElements(QStringLiteral("10[2],11[1],")), (QStringList{"10[2]", "11[1]"}));
    // The skill list takes one ";": the second stays inside the second element, which
    // still reads as skill 11 with 3.
    const QStringList prc = ListElements(QStringLiteral("10[2];11[3];12[4]"), true);
    ASSERT_EQ(prc.size(), 2);
    EXPECT_EQ(ReadIdValue(prc[0]).id, 10);
    EXPECT_EQ(ReadIdValue(prc[1]).id, 11);
    EXPECT_EQ(sTexto(ReadIdValue(prc[1]).valor), "3");
    // Without the flag ";" is no separator, so the whole text stays one element.
    EXPECT_EQ(ListElements(QStringLiteral("10[2];11[3]")).size(), 1);
}

TEST(BeneficioTexto, OriginIdsKeepTheirNumberOnAFurtherTime)
{
    // Trailing "+" signs are ignored, but one followed by more text, as in "TAL_6+3", makes the id
    // 0.
    const struct {
        const char *origem;
        int id;
    } casos[] = {{"ITM_5", 5},  {"TAL_63+", 63}, {"ATQ_1++", 1},    {"TAL_+", 0},
                 {"TAL_6+3", 0}, {"ATQ_x", 0},   {"ITM_5 or 1=1", 0}, {"TAL63", 0}};
    for (const auto &c : casos)
        EXPECT_EQ(OriginId(QString::fromUtf8(c.origem)), c.id) << c.origem;
}

TEST(BeneficioTexto, WriterPutsTheMarkerFirstAndClosesEveryItem)
{
    EXPECT_EQ(sTexto(WriteBenefit(TagBen::BC, {{TagBen::BTP, "20"}, {TagBen::CA, "3"}, {TagBen::STO, "56"}})),
              "<BC>|<BTP>20|<CA>3|<STO>56|");
}

using BeneficioTextoBanco = BancoRegras;

// TEST_F needs a fixture class; the alias supplies BancoRegras under a suite name of its own.
TEST_F(BeneficioTextoBanco, BonusTypeOfAStatement)
{
    struct Caso {
        const char *declaracao;
        const char *codigo;
    } casos[] = {
        {"<BC>|<CA>2|", "CUM"},        // no type: always adds up
        {"<BC>|<BTP>9|<CA>2|", "MOR"}, {"<BF><BTP>43|<CA>2|", "NAT"}, {"<BC>|<BTP>8|", "INÇ"},
        {"<BC>|<BTP>0|<CA>2|", "CUM"}, // row 0 is "Cumulativo"
        {"<BC>|<BTP>30|<CA>2|", ""},   // no such row
        {"<BC>|<BTP>x|<CA>2|", ""},
    };
    // A missing type and an unusable one differ: the first gives "CUM", the second an empty code.
    for (const Caso &c : casos)
        EXPECT_EQ(sTexto(StatementBonusType(QString::fromUtf8(c.declaracao))), c.codigo) << c.declaracao;
}
