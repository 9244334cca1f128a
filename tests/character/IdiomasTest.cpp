// The language table and the choosable names: race, classes and the slot rows with the
// choices stored under the identity form's numbering.
#include "PersonagemRegras.h"

#include "Idiomas.h"
#include "Listas.h"

namespace {

// Seeds seven languages and the rows of race 3, whose three TIPO values behave differently: 1 is
// given automatically, 2 goes to the choosable names, and 3 (Anão) shows up in neither. Druídico
// has TIPO 1 here and still stays out, and Comum appears once, as the basic language.
class Idiomas_ : public PersonagemRegras_ {
protected:
    void SetUp() override
    {
        PersonagemRegras_::SetUp();
        sql(R"(
insert into idiomas (ID, IDIOMA) values (11, 'Comum'), (51, 'Druídico'), (12, 'Élfico'), (13, 'Anão'),
  (14, 'Gnomo'), (20, 'Orc'), (21, 'Abissal');
insert into raca_idm (ID_RAC, ID_IDM, TIPO) values (3, 14, 1), (3, 20, 2), (3, 12, 1), (3, 11, 1), (3, 51, 1),
  (3, 13, 3);
)");
        // Score 10 gives modifier 0, so no Intelligence slots mix into tests that do not ask for
        // them.
        PersonagemRegras().atributos[3] = 10;
    }
    void config(const QString &texto)
    {
        Uteis::Store(Uteis::Doc::Conf).carrega(QStringLiteral("campanha"), QStringLiteral("CONFIGS"), 4, texto);
    }
    // Ranks in the skill with id 30.
    void falar(int graduacoes)
    {
        QStringList linha(2 * PersonagemRegras().nivel + 4);
        linha[ColPericia::Id] = "30";
        linha[ColPericia::Graduacoes] = QString::number(graduacoes);
        // Row 0 is the header, so the skill goes in row 1. The assignment replaces any skills set
        // before.
        EstadoPersonagem().pericias = {QStringList(), linha};
    }
    static QStringList linhas()
    {
        // Skips the heading row. Each entry reads ID|Idioma|Origem, and an unfilled slot has an
        // empty ID.
        QStringList r;
        for (const QStringList &l : EstadoPersonagem().idiomas.mid(1))
            r << l.join('|');
        return r;
    }
};

}

TEST_F(Idiomas_, RaceLanguagesOrEveryLanguage)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.idRaca = "3";
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico", "12|Élfico|Automático", "14|Gnomo|Automático"}));
    EXPECT_EQ(e.idiomasEscolha, "Orc");
    EXPECT_EQ(e.idiomas[0], QStringList({"ID", "Idioma", "Origem"}));

    // Built with the list helper so that the place of the accented Élfico follows the helper's own
    // ordering. Comum is absent because the character already has it, and Druídico because it is
    // secret.
    const QString todas = Uteis::ListInsertSorted(
        "Élfico", Uteis::ListInsertSorted("Abissal", "Anão,Gnomo,Orc"));
    // Race 1 has no raca_idm rows, which opens the whole table instead of leaving nothing to
    // choose.
    e.idRaca = "1";
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico"}));
    EXPECT_EQ(e.idiomasEscolha, todas);

    e.idRaca = "3";
    // AllIdm overrides the race: its automatic languages disappear and become choosable.
    config("[Config]\r\nAllIdm=True\r\n");
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico"}));
    EXPECT_EQ(e.idiomasEscolha, todas);
}

TEST_F(Idiomas_, ClassLanguagesOncePerClass)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // Class 4 comes twice, yet Druídico gets one row and no choice is repeated. The last entry is
    // a level without a class.
    niveis({{"4", 1}, {"4", 2}, {"3", 1}, {"31", 1}, {"8", 1}, {"", 0}});
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico", "51|Druídico|Secreto"}));
    EXPECT_EQ(e.idiomasEscolha.split(','),
              QStringList({"Abissal", "Celestial", "Dracônico", "Gigante", "Infernal", "Silvestre"}));
}

TEST_F(Idiomas_, IntelligenceSlotsFollowTheModifier)
{
    struct Caso {
        int inteligencia;
        QStringList vagas;
    } casos[] = {
        {15, {"13|Anão|Bônus de Int", "|* Escolher *|Bônus de Int"}},
        {13, {"13|Anão|Bônus de Int"}},
        {11, {}},
        {9, {}},
        {3, {}},
    };
    // IDM_01 was stored with another origin: the slot keeps the ID and name but takes its origin
    // from its present source. IDM_02 has no separators and counts as not chosen.
    ficha("[Idioma]\r\nIDM_01=13|Anão|Per. Falar Idm.\r\nIDM_02=sem escolha\r\n");
    for (const Caso &c : casos) {
        PersonagemRegras().atributos[3] = c.inteligencia;
        Idiomas::MontaIdiomas();
        EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico"}) + c.vagas) << c.inteligencia;
    }
    // A templated character counts its printed modifier.
    EstadoPersonagem().idModelo = "28";
    // Score 20 alone would give five slots; the printed +1 gives one.
    EstadoPersonagem().modificadoresImpressos[3] = 1;
    PersonagemRegras().atributos[3] = 20;
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico", "13|Anão|Bônus de Int"}));
}

TEST_F(Idiomas_, SlotKeysCountOnlySlotRowsSoARaceChangeKeepsChoices)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    PersonagemRegras().atributos[3] = 12; // one Intelligence slot
    falar(2);
    // One Intelligence slot takes IDM_01 and the two ranks take IDM_02 and IDM_03. The numbers
    // count from the first slot row, not from the top of the table.
    ficha("[Idioma]\r\nIDM_01=14|Gnomo|Bônus de Int\r\nIDM_02=\r\nIDM_03=20|Orc|Per. Falar Idm.\r\n");
    const QStringList vagas = {"14|Gnomo|Bônus de Int", "|* Escolher *|Per. Falar Idm.", "20|Orc|Per. Falar Idm."};
    e.idRaca = "1";
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico"}) + vagas);
    // Two automatic languages more above the slots: the same choices in the same slots.
    e.idRaca = "3";
    Idiomas::MontaIdiomas();
    EXPECT_EQ(linhas(), QStringList({"11|Comum|Básico", "12|Élfico|Automático", "14|Gnomo|Automático"}) + vagas);
}

TEST_F(Idiomas_, Feat1284AddsTheRunningLargestGrantPerClass)
{
    // Feat ids must match as whole list entries, so 11284 and 12840 grant nothing. In the third
    // case the largest row of class 2 is 3, although it sits at level 5, and class 5 carries it
    // on: 3 + 3 = 6.
    struct Caso {
        const char *concessoes; // classe_niv_tal rows of feat 1284
        const char *talentos;
        int vagas;
    } casos[] = {
        {"(2, 1, 1284, 2)", "12,1284", 4},              // class 2: 2, class 5: still 2
        {"(5, 1, 1284, 2)", "1284", 2},                 // class 2: 0, class 5: 2
        {"(2, 1, 1284, 1), (2, 5, 1284, 3)", "1284", 6}, // the largest row of a class
        {"(2, 1, 1284, 2)", "11284", 0},
        {"(2, 1, 1284, 2)", "12840,5", 0},
    };
    // Class 2 returns after class 5 but counts once: the first case gives 2 + 2 = 4, not 6.
    niveis({{"2", 1}, {"5", 1}, {"2", 2}});
    for (const Caso &c : casos) {
        sql("delete from classe_niv_tal; insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, TAL_BONUS) values "
            + QByteArray(c.concessoes));
        EstadoPersonagem().PerAllTal = c.talentos;
        Idiomas::MontaIdiomas();
        const QStringList l = linhas();
        EXPECT_EQ(l.size() - 1, c.vagas) << c.concessoes << " " << c.talentos;
        for (const QString &x : l.mid(1))
            EXPECT_EQ(x, "|* Escolher *|Tal. Idm. Add.");
    }
}
