// Base ability scores: race or form, templates, age and level increases over the levels
// form's edits and the sheet's inherent bonuses.
#include "RegistroTexto.h"
#include "PersonagemRegras.h"

#include "Atributos.h"
#include "EdicoesNiveis.h"

#include <functional>

namespace {

// Positions in the iniciais and permanentes edits and in the two name tables of base(). Position 1
// is DESTREZA, which has no case here.
constexpr int FOR = 0, CON = 2, INT = 3, SAB = 4, CAR = 5;

class Atributos_ : public PersonagemRegras_ {
public:
    // The cases' set-up lambdas reach these.
    using PersonagemRegras_::ficha;
    // Passed by address to GetAtrib, so a case changes the typed scores simply by writing to it.
    EdicoesNiveis niveis;

protected:

    void SetUp() override
    {
        // The base set-up runs first, since the insert below relies on what it prepares. The two
        // creatures have opposite flags: 40 has S for Strength, N for Constitution and nothing for
        // Charisma; 41 has only the S for Charisma.
        PersonagemRegras_::SetUp();
        sql(R"(insert into monstro (ID, MONSTRO, FOR_MOD, CON_MOD, CAR_MOD) values
                 (40, 'Elfo', 'S', 'N', ''), (41, 'Anão', '', '', 'S');)");
    }
public:
    // A character of race creature mon with one initial score, permanent change and
    // inherent bonus, a racial adjustment of racial in the race record.
    void base(int i, const char *mon, int inicial, int permanente, int inerente, int racial)
    {
        // Both tables follow the order of the index constants, so one index picks the record
        // field, the edit and the sheet key of the same ability.
        static const char *const nomes[] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
        static const char *const chaves[] = {"For22", "Des22", "Con22", "Int22", "Sab22", "Car22"};
        EstadoPersonagem().idMonstroRaca = mon;
        // Only the chosen ability gets a racial field; the record is replaced whole, so nothing
        // stays from an earlier call.
        PersonagemRegras().registroRaca = Registro({{nomes[i], QString::number(racial)}});
        niveis.iniciais[i] = QString::number(inicial);
        niveis.permanentes[i] = QString::number(permanente);
        // The inherent bonus travels through the sheet and not through the edits: a Strength bonus
        // of 1 is written as For22=1 under [Niveis].
        ficha(QStringLiteral("[Niveis]\r\n") + chaves[i] + "=" + QString::number(inerente) + "\r\n");
    }
    // Fields left out of campos are simply absent from the form's record, which is how some cases
    // describe a form that says nothing about the ability tested.
    void forma(const QString &id, const QString &tipo, const QList<QPair<QString, QString>> &campos)
    {
        EstadoPersonagem().idForma = id;
        EstadoPersonagem().tipoForma = tipo;
        PersonagemRegras().registroCorpoAlt = Registro(campos);
    }
    // Each call adds one entry worth one point, so calling it twice with the same ability is worth
    // two. The ability's name goes in the type column, accents included.
    void ponto(const QString &atributo)
    {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Texto] = "+1 Ponto no Atributo";
        l[ColTalento::Tipo] = atributo;
        EstadoPersonagem().talentos.append(l);
    }
};

}

// In the first cases the score is a plain sum: 14 initial - 2 permanent + 1 inherent + 2 racial =
// 15, or 13 when the flag is empty or there is no creature row. Charisma gets the racial 2 with
// either flag. Flag N gives 10 and ignores the initial, permanent, inherent and racial values
// alike.
TEST_F(Atributos_, FiveStepsInOrder)
{
    struct Caso {
        const char *nome;
        const char *atributo;
        std::function<void(Atributos_ &)> prepara;
        int esperado;
    };
    // Each case starts from a cleared character.
    const QList<Caso> casos = {
        // Step 1 without a form: the race creature's flag.
        {"flag S adds the racial adjustment", "FORCA", [](Atributos_ &t) { t.base(FOR, "40", 14, -2, 1, 2); }, 15},
        {"empty flag leaves it out", "FORCA", [](Atributos_ &t) { t.base(FOR, "41", 14, -2, 1, 2); }, 13},
        {"no race creature row", "FORCA", [](Atributos_ &t) { t.base(FOR, "", 14, -2, 1, 2); }, 13},
        {"Charisma with an empty flag", "CARISMA", [](Atributos_ &t) { t.base(CAR, "40", 14, -2, 1, 2); }, 15},
        {"Charisma with flag S", "CARISMA", [](Atributos_ &t) { t.base(CAR, "41", 14, -2, 1, 2); }, 15},
        {"flag N: 10 whatever was typed", "CONSTITUICAO", [](Atributos_ &t) { t.base(CON, "40", 16, 2, 3, 2); }, 10},
        {"unreadable edits read 0", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "40", 0, 0, 0, 2);
             // Text that is not a number counts as 0 and is not an error, which leaves only the
             // racial 2.
             t.niveis.iniciais[FOR] = "doze";
         },
         2},
        // Step 1 under a form.
        {"form value replaces the initial score", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "40", 10, 0, 2, 2);
             // The form's 20 takes the place of the typed 10. Inherent bonus and racial adjustment
             // are both 2 here, and the expected 22 has room for just one of them.
             t.forma("74", "Desejo", {{"FOR_MOD", ""}, {"FORCA", "20"}});
         },
         22},
        {"form flag S adds to the initial score", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "40", 10, 0, 2, 2);
             // With S the form's value is an addition: 10 + 4 + 2 = 16.
             t.forma("74", "Desejo", {{"FOR_MOD", "S"}, {"FORCA", "4"}});
         },
         16},
        {"mental ability under a form skips the racial adjustment", "INTELIGENCIA",
         [](Atributos_ &t) {
             t.base(INT, "40", 12, 0, 0, 2);
             // Neither the form's N nor its 3 touches Intelligence under this form type, and the
             // racial 2 is left out too, so the typed 12 remains.
             t.forma("74", "Desejo", {{"INT_MOD", "N"}, {"INTELIGENCIA", "3"}});
         },
         12},
        {"an object form decides Intelligence", "INTELIGENCIA",
         [](Atributos_ &t) {
             t.base(INT, "40", 12, 0, 0, 2);
             // Same data as the case before except for the form type, and now the N counts: 10
             // instead of 12.
             t.forma("74", "Objetos", {{"INT_MOD", "N"}, {"INTELIGENCIA", "3"}});
         },
         10},
        // Steps 2 and 3: templates.
        {"template A without a value", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 14, 0, 0, 0);
             // A with an empty value gives 10 in place of the computed 14.
             EstadoPersonagem().registroModelo = Registro({{"FOR_MOD", "A"}, {"FORCA", ""}});
         },
         10},
        {"template M raises", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 14, 0, 0, 0);
             // M keeps the larger of the two: 18 against 14 here, and 20 against 18 in the next
             // case.
             EstadoPersonagem().registroModelo = Registro({{"FOR_MOD", "M"}, {"FORCA", "18"}});
         },
         18},
        {"template M never lowers", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 20, 0, 0, 0);
             EstadoPersonagem().registroModelo = Registro({{"FOR_MOD", "M"}, {"FORCA", "18"}});
         },
         20},
        {"template SN acts as S, then the second template's N", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 14, 0, 0, 0);
             // The amounts of both templates are added: 14 + 4 + 2 = 20.
             EstadoPersonagem().registroModelo = Registro({{"FOR_MOD", "SN"}, {"FORCA", "4"}});
             EstadoPersonagem().registroModelo2 = Registro({{"FOR_MOD", "S"}, {"FORCA", "2"}});
         },
         20},
        {"second template N", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 14, 0, 0, 0);
             // N needs no value field: the 14 becomes 10.
             EstadoPersonagem().registroModelo2 = Registro({{"FOR_MOD", "N"}});
         },
         10},
        {"template taken before the form is hidden", "SABEDORIA",
         [](Atributos_ &t) {
             t.base(SAB, "41", 12, 0, 0, 0);
             // The template's level, 5, is below the form's, 7, so its +4 is left out and 12
             // stays.
             t.ficha("[Forma]\r\nFRM_NV=7\r\n[Modelo]\r\nMOD_NV=5\r\n");
             t.forma("74", "Desejo", {});
             EstadoPersonagem().registroModelo = Registro({{"SAB_MOD", "S"}, {"SABEDORIA", "4"}});
         },
         12},
        {"template taken with the form applies", "SABEDORIA",
         [](Atributos_ &t) {
             t.base(SAB, "41", 12, 0, 0, 0);
             // Equal levels are enough for the template to count: 12 + 4 = 16. Together with the
             // case before, this pins the boundary of the comparison.
             t.ficha("[Forma]\r\nFRM_NV=7\r\n[Modelo]\r\nMOD_NV=7\r\n");
             t.forma("74", "Desejo", {});
             EstadoPersonagem().registroModelo = Registro({{"SAB_MOD", "S"}, {"SABEDORIA", "4"}});
         },
         16},
        {"a negative form id skips templates", "SABEDORIA",
         [](Atributos_ &t) {
             t.base(SAB, "41", 12, 0, 0, 0);
             // Set directly and not through forma(), so there is an id but no form record. The
             // template's +4 is still left out, although no levels are written in the sheet.
             EstadoPersonagem().idForma = "-1";
             EstadoPersonagem().registroModelo = Registro({{"SAB_MOD", "S"}, {"SABEDORIA", "4"}});
         },
         12},
        // Step 4: age.
        {"venerable body without a form", "CONSTITUICAO",
         [](Atributos_ &t) {
             t.base(CON, "40", 16, 0, 0, 0);
             // Creature 40 has N for Constitution, so the age loss starts from 10 and not from the
             // typed 16: 10 - 6 = 4.
             EstadoPersonagem().categoriaIdade = 3;
         },
         4},
        {"feat 1042 keeps the body", "CONSTITUICAO",
         [](Atributos_ &t) {
             t.base(CON, "40", 16, 0, 0, 0);
             EstadoPersonagem().categoriaIdade = 3;
             // The id is second in the list, after a comma and a space, and must still be found.
             // The age loss of 6 is then skipped and the 10 stays.
             EstadoPersonagem().PerAllTal = "12, 1042";
         },
         10},
        {"feat 10420 does not", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 16, 0, 0, 0);
             EstadoPersonagem().categoriaIdade = 1;
             // The id must match as a whole entry: a plain substring search would find 1042 inside
             // 10420 and keep 16. The expected 15 is 16 less the 1 of age category 1.
             EstadoPersonagem().PerAllTal = "10420";
         },
         15},
        {"old under a form: body unchanged", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 16, 0, 0, 0);
             // S with 0 leaves the score at 16, so a loss from age would show.
             t.forma("74", "Desejo", {{"FOR_MOD", "S"}, {"FORCA", "0"}});
             EstadoPersonagem().categoriaIdade = 2;
         },
         16},
        {"old under a form: mind grows", "SABEDORIA",
         [](Atributos_ &t) {
             t.base(SAB, "41", 10, 0, 0, 0);
             // The form shields only the body from age; the mind still gains, 10 + 2 = 12.
             t.forma("74", "Desejo", {});
             EstadoPersonagem().categoriaIdade = 2;
         },
         12},
        {"young: nothing", "SABEDORIA",
         [](Atributos_ &t) {
             t.base(SAB, "41", 10, 0, 0, 0);
             // A negative category changes nothing and must not be used as if it were one of the
             // older ones.
             EstadoPersonagem().categoriaIdade = -1;
         },
         10},
        // Step 5: level increases, by ability name without accents.
        {"two points in Strength", "FORCA",
         [](Atributos_ &t) {
             t.base(FOR, "41", 10, 0, 0, 0);
             // Two of the three points name Strength, so 10 becomes 12; the Charisma point between
             // them is passed over without ending the count. "Força" has to match the requested
             // FORCA.
             t.ponto("Força");
             t.ponto("Carisma");
             t.ponto("Força");
         },
         12},
        {"one point in Charisma", "CARISMA",
         [](Atributos_ &t) {
             t.base(CAR, "41", 10, 0, 0, 0);
             t.ponto("Força");
             t.ponto("Carisma");
             t.ponto("Força");
         },
         11},
        {"points on a flag-N ability still count", "CONSTITUICAO",
         [](Atributos_ &t) {
             t.base(CON, "40", 18, 0, 0, 0);
             // Level increases come after the flag: N turns 18 into 10, then the point makes it
             // 11. Applying them in the other order would give 10.
             t.ponto("Constituição");
         },
         11},
    };
    for (const Caso &c : casos) {
        // Clearing the character is not enough: the sheet text and the form's edits are held apart
        // from it, and a leftover [Modelo] or [Forma] level could change a later case.
        Uteis::LimpaPer();
        ficha(QString());
        niveis = EdicoesNiveis();
        c.prepara(*this);
        // An EXPECT, so one wrong case does not stop the rest; the case name tells which one
        // failed.
        EXPECT_EQ(Atributos::GetAtrib(c.atributo, &niveis), c.esperado) << c.nome;
    }
}

// Changes the edits between calls with no reset, so a result remembered from an earlier call would
// fail here. The sums are 12 + 2 = 14, then 15 - 4 + 2 = 13.
TEST_F(Atributos_, FollowsTheLevelsFormAsTyped)
{
    base(FOR, "40", 12, 0, 0, 2);
    EXPECT_EQ(Atributos::GetAtrib("FORCA", &niveis), 14);
    niveis.iniciais[FOR] = "15";
    niveis.permanentes[FOR] = "-4";
    EXPECT_EQ(Atributos::GetAtrib("FORCA", &niveis), 13);
    // Without the form the edits read 0.
    EXPECT_EQ(Atributos::GetAtrib("FORCA", nullptr), 2);
}
