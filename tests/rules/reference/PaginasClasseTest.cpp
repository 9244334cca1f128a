// The class page, its tables as plain rows, and the page of one level's features.
#include "ApoioPaginas.h"
#include "AberturaDescricao.h"
#include "MontaLeitura.h"
#include "PaginasClasse.h"
#include "TabelasClasse.h"

using namespace Descricoes;

namespace {

// Gives GradeNiveis a name for each feature id without the fake source. Id 10 becomes Tal10, so an
// expected cell shows which row it came from.
QString Nome(const QString &id) { return QStringLiteral("Tal") + id; }

QString LinhasTalentos(const QList<TColunas> &linhas) { return Linhas(linhas); }

}

// The column value is the bonus reached at level 20. For attack, 20 follows the level, 15 gives
// three quarters and 10 gives half, rounded down: level 3 yields 3, 2 and 1. For saves, 12 runs
// from 2 to 12 and 6 runs from 0 to 6.
TEST(TabelasClasse, AttackAndSavesByLevel)
{
    struct Caso {
        const char *valor;
        int nivel;
        const char *bba, *resistencia;
    } casos[] = {
        {"20", 1, "1", ""},  {"20", 20, "20", ""}, {"15", 1, "0", ""},  {"15", 2, "1", ""},
        {"15", 3, "2", ""},  {"15", 4, "3", ""},   {"10", 1, "0", ""},  {"10", 2, "1", ""},
        {"10", 3, "1", ""},  {"10", 4, "2", ""},   {"12", 1, "", "2"},  {"12", 20, "", "12"},
        {"6", 1, "", "0"},   {"6", 20, "", "6"},   {"25", 7, "", ""},   {"", 7, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " nv " + std::to_string(c.nivel));
        // Both functions run on every row, so a value of the other kind is covered too: "20" gives
        // no save, "12" gives no attack bonus, and "25" or an empty value gives neither.
        EXPECT_EQ(ValorBBA(c.valor, c.nivel), c.bba);
        EXPECT_EQ(ValorResistencia(c.valor, c.nivel), c.resistencia);
    }
}

TEST(TabelasClasse, FeatureCellsAndSuffixes)
{
    // Two features at level 1, the second with a "$" description; "<4>" without a bonus
    // and a use per day further down.
    const TGrade g = GradeNiveis(
        "20", "12", "6", "6", "Inicial",
        LinhasTalentos({{{"NIVEL", "1"}, {"ID_TAL", "10"}},
                  {{"NIVEL", "1"}, {"ID_TAL", "11"}, {"TAL_BONUS", "2"}, {"TAL_DESC", "Ataque +$ e $"}},
                  {{"NIVEL", "2"}, {"ID_TAL", "12"}, {"TAL_DESC", "<4>"}},
                  {{"NIVEL", "3"}, {"ID_TAL", "13"}, {"TAL_DIA", "3"}},
                  {{"NIVEL", "3"}, {"ID_TAL", "14"}, {"TAL_BONUS", "1"}, {"TAL_DESC", "a cada <5>"}},
                  {{"NIVEL", "4"}, {"ID_TAL", "15"}, {"TAL_BONUS", "3"}},
                  {{"NIVEL", "5"}, {"ID_TAL", "16"}, {"TAL_BONUS", "2"}, {"TAL_DESC", "contra magia"}},
                  {{"NIVEL", "6"}, {"ID_TAL", "17"}, {"TAL_DESC", "sem bônus"}, {"TAL_DIA", "1"}}}),
        Nome);
    // One title row plus twenty levels, so the row index equals the level in the checks below.
    ASSERT_EQ(g.size(), 21);
    EXPECT_EQ(g[0], QStringList({"NV", "BBA", "Fort", "Ref", "Von", "Habilidades de Classe"}));
    // The attack value 20 gives 1 at level 1, the save value 12 gives 2 and the save value 6 gives
    // 0. Features of the same level share one cell, joined by a comma. Only the first "$" takes
    // the bonus, so the second one stays in the text.
    EXPECT_EQ(g[1], QStringList({"1", "1", "2", "0", "0", "Tal10, Tal11 Ataque +2 e $"}));
    EXPECT_EQ(g[20], QStringList({"20", "20", "12", "6", "6", ""}));
    // With no bonus, "<4>" is spelled out as an interval between levels.
    EXPECT_EQ(g[2][5], "Tal12 a cada 4 Níveis");
    // TAL_DIA 3 becomes "3/Dia". With a bonus, "a cada <5>" shrinks to "+1/5 Níveis" and its
    // leading words disappear.
    EXPECT_EQ(g[3][5], "Tal13 3/Dia, Tal14 +1/5 Níveis");
    EXPECT_EQ(g[4][5], "Tal15 +3");
    // A description without "$" or "<" follows the bonus, and in the next check the uses per day
    // come after the description.
    EXPECT_EQ(g[5][5], "Tal16 +2 contra magia");
    EXPECT_EQ(g[6][5], "Tal17 sem bônus 1/Dia");
}

TEST(TabelasClasse, RowsOfTheLevelTable)
{
    // linhas counts the title row as well. A prestige class with features at levels 1 and 5 still
    // gets ten levels, hence 11 rows; a base class with level 19 as its highest gets 21. With no
    // feature rows the grid is the title, twenty levels and the spare row, 22 in all.
    struct Caso {
        const char *tipo;
        QList<int> niveis;
        int linhas;
    } casos[] = {
        {"Prestígio", {1, 4, 10}, 11},
        {"Prestígio", {1, 5}, 11},   // at least ten levels
        {"Inicial", {1, 19}, 21},    // a base class always shows twenty
        {"inicial", {2}, 21},        // in any letter case
        {"Prestígio", {}, 22},       // no feature rows: the spare row as well
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo + std::to_string(c.linhas));
        QList<TColunas> linhas;
        for (int n : c.niveis)
            linhas << TColunas{{"NIVEL", QString::number(n)}, {"ID_TAL", "1"}};
        EXPECT_EQ(GradeNiveis("10", "6", "6", "12", c.tipo, LinhasTalentos(linhas), Nome).size(), c.linhas);
    }
    // A level that is not a number lands on the spare row and never on the title row.
    const TGrade g = GradeNiveis("20", "12", "6", "6", "Prestígio",
                                 LinhasTalentos({{{"NIVEL", "0"}, {"ID_TAL", "1"}}, {{"NIVEL", "x"}, {"ID_TAL", "2"}}}), Nome);
    // The spare row is index 21, right after level 20. Level "0" is the delicate value, since
    // taken as an index it would write into the title row; it shares the spare cell with "x" in
    // input order.
    ASSERT_EQ(g.size(), 22);
    EXPECT_EQ(g[0][5], "Habilidades de Classe");
    EXPECT_EQ(g[21][5], "Tal1, Tal2");
}

TEST(TabelasClasse, WeaponAndArmourSentence)
{
    // The columns hold keywords: "sim" grants a group, "uma" a single weapon of it, "nunca" rules
    // out armour and shields, "lista" asks for named weapons, and "tod" for shields includes the
    // tower kind. "Sim" in the fourth row shows that letter case does not matter. A class with no
    // columns gets a different sentence opening.
    struct Caso {
        TColunas colunas;
        const char *frase;
    } casos[] = {
        {{}, "Um(a) Bardo não sabem usar nenhuma arma ou armadura adicional."},
        {{{"ARM_SIM", "sim"}, {"ARM_LEV", "sim"}, {"ARM_MED", "sim"}, {"ARM_PES", "sim"}, {"ESCUDOS", "tod"}},
         "Bardo sabem usar armas simples, armaduras leves, medias e pesadas e todo tipo de escudo, incluindo de corpo."},
        {{{"ARM_MED", "sim"}, {"ARM_PES", "sim"}}, "Bardo sabem usar medias e pesadas."},
        {{{"ARM_SIM", "Sim"}, {"ARM_LEV", "nunca"}}, "Bardo sabem usar armas simples, e nunca usam qualquer Armadura ou Escudo."},
        {{{"ARM_SIM", "uma"}, {"ARM_COM", "uma"}, {"ARM_EXO", "uma"}},
         "Bardo sabem usar armas uma simples, uma comum, uma exótica."},
        {{{"ARM_COM", "sim"}, {"ARM_EXO", "sim"}, {"ARM_MED", "sim"}, {"ESCUDOS", "sim"}},
         "Bardo sabem usar armas comuns, e exóticas, medias,  além de Broqueis e escudos Pequenos e Grandes."},
        {{{"ARM_SIM", "lista"}}, "Bardo sabem usar armas  as seguintes armas simples: Adaga, Rapieira."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.frase);
        // The two weapon names are passed in every row, but only the "lista" row may print them.
        // The comparison is exact, so doubled spaces and commas are part of the expected text.
        EXPECT_EQ(FraseArmas("Bardo", FonteFalsa::Linha(c.colunas), {"Adaga", "Rapieira"}), QString::fromUtf8(c.frase));
    }
}

TEST(TabelasClasse, SpellcastingSentence)
{
    // The spell list's name comes in as the third argument; CONJ_LIST holds only its id. The short
    // codes are expanded, so "int" reads Inteligência, once for the save difficulty and once for
    // the number of spells.
    EXPECT_EQ(FraseMagias("Mago", FonteFalsa::Linha({{"MAG_TIPO", "Arcanas"}, {"CONJ_LIST", "5"}, {"MOD_MAG_CD", "int"},
                                                     {"MOD_MAG_QTD", "int"}}),
                          "Feiticeiro"),
              "Um(a) Mago conjura magias Arcanas, da lista de magias do Feiticeiro, o atributo chave para definir a CD de "
              "suas magias é a Inteligência, o atributo chave para definir a quantidade de suas magias conhecidas e "
              "lançadas e a Inteligência.");
    // "ambas" has a sentence of its own that repeats the class name at the end and needs no list
    // name.
    EXPECT_EQ(FraseMagias("Teurgo", FonteFalsa::Linha({{"MAG_TIPO", "ambas"}}), ""),
              "Um(a) Teurgo conjura magias Arcanas e Divinas progredindo conforme a tabela abaixo, das classes "
              "escolhidas ao adquirir o primeiro nivel de Teurgo.");
    // Only the save ability is given here, so the sentence stops after that clause and keeps its
    // closing comma.
    EXPECT_EQ(FraseMagias("X", FonteFalsa::Linha({{"MAG_TIPO", "qualquer"}, {"MOD_MAG_CD", "car"}}), ""),
              "Um(a) X conjura magias Arcanas ou Divinas a escolha do jogador ao adquirir o primeiro nível de X., o "
              "atributo chave para definir a CD de suas magias é o Carisma,");
}

TEST(TabelasClasse, SpellTablesShowWhenTheClassHasThem)
{
    // Circle 0 is filled in both sets for every row, so what changes between the cases is circle 1
    // alone.
    const auto nivel = [](int n, const char *md1, const char *mc1) {
        return TColunas{{"NIVEL", QString::number(n)}, {"MD0", "3"}, {"MD1", md1}, {"MC0", "4"}, {"MC1", mc1}};
    };
    // Spells per day only: circle 0 alone does not make a table of spells known.
    TGradesMagia m = GradesMagia(Linhas({nivel(1, "1", ""), nivel(2, "2", ""), nivel(3, "2", "")}));
    // The grid ends at the highest level found: three levels and the title make four rows.
    ASSERT_EQ(m.dia.size(), 4);
    EXPECT_TRUE(m.con.isEmpty());
    EXPECT_EQ(m.dia[0], QStringList({"NV", "0º", "1º", "2º", "3º", "4º", "5º", "6º", "7º", "8º", "9º"}));
    // The first cell is the level, so circle n sits in column n + 1: circle 0 has 3, circle 1 has
    // 2, and circles without a value stay empty.
    EXPECT_EQ(m.dia[2], QStringList({"2", "3", "2", "", "", "", "", "", "", "", ""}));

    // A value in MC1 is enough to bring up the table of known spells. Level 20 stretches both
    // grids to 21 rows although only two levels have data.
    m = GradesMagia(Linhas({nivel(1, "1", "2"), nivel(20, "4", "5")}));
    ASSERT_EQ(m.dia.size(), 21);
    ASSERT_EQ(m.con.size(), 21);
    EXPECT_EQ(m.con[20][2], "5");
    // A level with no row of its own still appears, with its number and ten empty circles.
    EXPECT_EQ(m.con[10], QStringList({"10", "", "", "", "", "", "", "", "", "", ""}));

    // With no rows at all both grids are empty, without even a title row.
    m = GradesMagia(QString());
    EXPECT_TRUE(m.dia.isEmpty());
    EXPECT_TRUE(m.con.isEmpty());
}

// Each entry holds the skill, its type and its ability. An empty type leaves out its parentheses,
// and the ability is cut to three letters, so Inteligência gives Int. An empty list is still
// closed with the full stop.
TEST(TabelasClasse, SkillList)
{
    EXPECT_EQ(ListaPericias({}), ".");
    EXPECT_EQ(ListaPericias({{"Escalar", "", "Força"}, {"Conhecimento", "Arcano", "Inteligência"}}),
              "Escalar (For), Conhecimento (Arcano)(Int).");
}

// ---- The class page through the page builder.

class PaginaClasseTest : public PaginasTest {
protected:
    // The helpers here file rows under the exact condition text the page has to ask for, "order
    // by" included. A change in the wording of a query must therefore be repeated in these keys.
    void Classe(const QString &id, const TColunas &colunas) { fonte.registros["dados.classe|ID = " + id] = FonteFalsa::Linha(colunas); }
    void Pericias(const QString &id, const QList<TColunas> &l)
    {
        fonte.registros["dados.classe_prc|DE_CLASSE = 1 and ID_CLA = " + id] = Linhas(l);
    }
    void Habilidades(const QString &id, const QList<TColunas> &l)
    {
        fonte.registros["dados.classe_niv_tal|ID_CLA = " + id + " order by NIVEL"] = Linhas(l);
    }
    void NiveisMagia(const QString &id, const QList<TColunas> &l)
    {
        fonte.registros["dados.classe_niv|ID_CLA = " + id + " order by NIVEL"] = Linhas(l);
    }
    // The three grids come back beside the HTML, not inside it. Appending their dumps lets one
    // golden comparison cover the page and its tables.
    QString Golden(const TPaginaLida &p)
    {
        return p.html + Dump("GridCLA", p.tabelas.niveis) + Dump("GridDia", p.tabelas.dia) + Dump("GridCon", p.tabelas.con);
    }

    void SetUp() override
    {
        PaginasTest::SetUp();
        // A skill's name and its ability are two separate lookups by the same id, so both have to
        // be filled.
        for (const auto &[id, nome] : QList<QPair<QString, QString>>{{"3", "Escalar"}, {"4", "Conhecimento"}, {"5", "Concentração"}}) {
            fonte.nomes["dados.pericias.PERICIA|" + id] = nome;
            fonte.nomes["dados.pericias.ATRIBUTO|" + id] = id == "3" ? "Força" : id == "4" ? "Inteligência" : "Constituição";
        }
        // The empty first entry shifts the list so that the feature id is the index: id 2 is
        // Bravura. Number 6 carries angle brackets, so a class using it puts markup characters in
        // a feature name.
        for (int t = 1; t <= 9; ++t)
            fonte.nomes[QStringLiteral("dados.talento.TALENTO|%1").arg(t)] =
                QStringList{"", "Talento Adicional", "Bravura", "Especialização", "Conhecimento de Bardo", "Música",
                            "Arcano <Oculto>", "Golpe Místico", "Canalizar", "Aura"}[t];
        fonte.nomes["dados.item.ITEM|40"] = "Espada Longa";
        fonte.nomes["dados.item.ITEM|41"] = "Arco Curto";
        fonte.nomes["dados.classe.CLASSE|5"] = "Feiticeiro";
    }
};

TEST_F(PaginaClasseTest, GoldenFighterCasterAndPrestigeClass)
{
    Classe("1", {{"TIPO", "Inicial"}, {"ID_FON", "3"}, {"PAGINA", "37"}, {"DESCRICAO", "Mestres das armas."}, {"DV", "10"},
                 {"PRC_NIV", "2"}, {"ARM_SIM", "sim"}, {"ARM_COM", "sim"}, {"ARM_LEV", "sim"}, {"ARM_MED", "sim"},
                 {"ARM_PES", "sim"}, {"ESCUDOS", "tod"}, {"BBA", "20"}, {"FORT", "12"}, {"REFL", "6"}, {"VONT", "6"}});
    Pericias("1", {{{"ID_PRC", "3"}}});
    // Feature 1 is given at levels 1 and 2, so the same name has to appear in both rows.
    Habilidades("1", {{{"NIVEL", "1"}, {"ID_TAL", "1"}}, {{"NIVEL", "2"}, {"ID_TAL", "1"}},
                      {{"NIVEL", "3"}, {"ID_TAL", "2"}, {"TAL_BONUS", "1"}, {"TAL_DESC", "contra medo"}},
                      {{"NIVEL", "4"}, {"ID_TAL", "3"}, {"TAL_DESC", "<4>"}}});
    const TPaginaLida guerreiro = MontaLeitura("1", "Guerreiro", Classes, 0);
    EXPECT_EQ(guerreiro.idClasse, "1");
    // This class has no MAG_TIPO, and that is what keeps the spell line off the page.
    EXPECT_FALSE(guerreiro.html.contains("Magias: "));
    ConfereGolden("classe_guerreiro.htm", Golden(guerreiro));

    Classe("2", {{"TIPO", "Inicial"}, {"DV", "6"}, {"PRC_NIV", "6"}, {"ARM_SIM", "lista"}, {"ARM_LEV", "sim"},
                 {"MAG_TIPO", "arcanas"}, {"CONJ_LIST", "5"}, {"MOD_MAG_CD", "car"}, {"MOD_MAG_QTD", "car"},
                 {"BBA", "15"}, {"FORT", "6"}, {"REFL", "12"}, {"VONT", "12"}});
    Pericias("2", {{{"ID_PRC", "4"}, {"TIPO", "Todos"}}, {{"ID_PRC", "5"}}});
    // ARM_SIM is "lista" for this class, so its simple weapons are named from these rows.
    fonte.registros["dados.classe_arm|ID_CLA = 2"] = Linhas({{{"ID_ARM", "40"}}, {{"ID_ARM", "41"}}});
    Habilidades("2", {{{"NIVEL", "1"}, {"ID_TAL", "4"}}, {{"NIVEL", "1"}, {"ID_TAL", "5"}, {"TAL_DIA", "1"}}});
    QList<TColunas> magias;
    // Circle 1 is empty at level 1 and filled from level 2 on, in both sets. Twenty levels and a
    // title row explain the 21 rows checked below.
    for (int n = 1; n <= 20; ++n)
        magias << TColunas{{"NIVEL", QString::number(n)}, {"MD0", "2"}, {"MD1", n > 1 ? "1" : ""},
                           {"MC0", "4"}, {"MC1", n > 1 ? "2" : ""}};
    NiveisMagia("2", magias);
    const TPaginaLida bardo = MontaLeitura("2", "Bardo", Classes, 0);
    EXPECT_EQ(bardo.tabelas.dia.size(), 21);
    EXPECT_EQ(bardo.tabelas.con.size(), 21);
    ConfereGolden("classe_bardo.htm", Golden(bardo));

    Classe("3", {{"TIPO", "Prestígio"}, {"DV", "4"}, {"PRC_NIV", "2"}, {"MAG_TIPO", "ambas"}, {"BBA", "10"},
                 {"FORT", "6"}, {"REFL", "6"}, {"VONT", "12"}});
    // The highest feature level is 5, but a prestige class shows at least ten levels, so the grid
    // checked below has 11 rows.
    Habilidades("3", {{{"NIVEL", "1"}, {"ID_TAL", "6"}, {"TAL_BONUS", "1"}, {"TAL_DESC", "<2>"}},
                      {{"NIVEL", "5"}, {"ID_TAL", "7"}}});
    // The cells hold text such as "+1", not plain numbers. No MC column is given, so no table of
    // known spells may appear.
    NiveisMagia("3", {{{"NIVEL", "1"}, {"MD1", "+1"}}, {{"NIVEL", "5"}, {"MD1", "+1"}}});
    const TPaginaLida teurgo = MontaLeitura("3", "Teurgo <Místico>", Classes, 0);
    EXPECT_EQ(teurgo.tabelas.niveis.size(), 11);
    EXPECT_TRUE(teurgo.tabelas.con.isEmpty()) << "spells per day only";
    ConfereGolden("classe_teurgo.htm", Golden(teurgo));

    // An entry in the query log reads table, columns, condition and row limit, separated by bars.
    // The spell query stops at 21 rows and the feature query at 99.
    EXPECT_TRUE(fonte.consultas.contains(
        "dados.classe_niv|MC0,MC1,MC2,MC3,MC4,MC5,MC6,MC7,MC8,MC9,NCA,NIVEL,MD0,MD1,MD2,MD3,MD4,MD5,MD6,MD7,MD8,MD9|"
        "ID_CLA = 2 order by NIVEL|21"));
    EXPECT_TRUE(fonte.consultas.contains("dados.classe_niv_tal|NIVEL,ID_TAL,TAL_DIA,TAL_BONUS,TAL_DESC|ID_CLA = 3 order by NIVEL|99"));
}

TEST_F(PaginaClasseTest, NonCasterAndClassWithoutSkills)
{
    // The class has neither MAG_TIPO nor weapon columns, so the page has no reason to read spell
    // rows or a weapon list.
    Classe("8", {{"TIPO", "Épico"}, {"DV", "8"}, {"BBA", "20"}});
    const TPaginaLida p = MontaLeitura("8", "Campeão", Classes, 1);
    EXPECT_TRUE(p.tabelas.classe);
    EXPECT_TRUE(p.tabelas.dia.isEmpty());
    EXPECT_TRUE(p.tabelas.con.isEmpty());
    EXPECT_FALSE(p.html.contains("Magias: "));
    // The stored type is masculine, Épico, and the page must show it in the feminine to agree with
    // Classe.
    EXPECT_TRUE(p.html.contains("Classe Épica"));
    // With no skills the value is only the full stop that closes an empty list.
    EXPECT_TRUE(p.html.contains("(e a habilidade chave para cada perícia) são: </span></b><span\r\n"
                                "style='font-family:\"Calisto MT\",\"serif\"'> .</span>"))
        << p.html.toStdString();
    EXPECT_TRUE(p.html.contains("Um(a) Campeão não sabem usar nenhuma arma ou armadura adicional."));
    // The bar after the table name is needed: without it the filter would also catch the queries
    // on classe_niv_tal, which every class page makes.
    EXPECT_TRUE(fonte.consultas.filter("classe_niv|").isEmpty()) << "a non-caster reads no spell rows";
    EXPECT_TRUE(fonte.consultas.filter("classe_arm|").isEmpty()) << "no weapon list is named";
}

TEST_F(PaginaClasseTest, AMissingClassStillBuildsItsFrame)
{
    // 77 is a valid id with no record, while x1 is not a number. Both must give a built page, with
    // the 22-row grid of a class that has no feature rows.
    for (const char *id : {"77", "x1"}) {
        SCOPED_TRACE(id);
        const TPaginaLida p = MontaLeitura(id, "Sumida", Classes, 1);
        ASSERT_TRUE(p.montada);
        EXPECT_EQ(p.tabelas.niveis.size(), 22);
        EXPECT_TRUE(p.html.contains("Dado de Vida: "));
    }
    // An id that is not a number must not reach the text of a query.
    EXPECT_TRUE(fonte.consultas.filter("x1").isEmpty());
}

// ---- One level's features.

class NivelClasseTest : public PaginasTest {
protected:
    // Files the feature ids of one level of class 4. Their order in the list is the order in which
    // the page shows them.
    void Nivel(int nivel, const QList<int> &talentos)
    {
        QList<TColunas> l;
        for (int t : talentos)
            l << TColunas{{"ID_TAL", QString::number(t)}};
        fonte.registros[QStringLiteral("dados.classe_niv_tal|ID_CLA = 4 and NIVEL = %1").arg(nivel)] = Linhas(l);
    }
    void Talento(int id, const TColunas &c)
    {
        fonte.registros[QStringLiteral("dados.talento|ID = %1").arg(id)] = FonteFalsa::Linha(c);
    }
};

TEST(BlocoHabilidade, TheFeaturesOwnBlock)
{
    // A block starts after the line with ---- and the feature's name and ends at the next ----
    // line. Without such a block the text is cut at the first ---- and loses its opening line, so
    // "Introdução." followed by a block for Outra leaves nothing. The first row mixes three kinds
    // of line ending, and the result uses \n alone.
    struct Caso {
        const char *descricao, *nome, *bloco;
    } casos[] = {
        {"Introdução geral.\r\n----Outra\r\nTexto da outra.\n----Fúria\rA fúria dura.\r\nMais fúria.\n----Final\nFim.",
         "Fúria", "A fúria dura.\nMais fúria."},
        {"Primeira linha some.\nSegunda fica.\nTerceira fica.", "Fúria", "Segunda fica.\nTerceira fica."},
        {"Só uma linha.", "Fúria", ""},
        {"Introdução.\n----Outra\nTexto.", "Fúria", ""}, // no block of its own: cut at the first block
        {"", "Fúria", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(BlocoHabilidade(QString::fromUtf8(c.descricao), QString::fromUtf8(c.nome)), QString::fromUtf8(c.bloco));
    }
}

TEST_F(NivelClasseTest, OneFeatureHasNoTitle)
{
    Nivel(1, {20});
    // The spaces around the 1 in OPORTUNIDADE must not stop the opportunity note. "cabeça" is the
    // description's opening line, which is dropped because there is no block for Fúria.
    Talento(20, {{"TALENTO", "Fúria"}, {"RESUMO", "Fica furioso."}, {"DESCRICAO", "cabeça\nA fúria <dura>."},
                 {"TEMPO", "Livre"}, {"OPORTUNIDADE", " 1 "}, {"ID_ACAO", "9"}});
    // NV in an action's name is replaced by the level being shown, so at level 1 the page reads
    // "Enfurecer 1".
    fonte.nomes["dados.acoes.ACAO|9"] = "Enfurecer NV";
    const TPaginaNivel p = MontaNivelClasse("4", "1");
    EXPECT_EQ(p.nomes, "Fúria");
    // The search respects letter case, so the lower-case "fúria" in the description does not
    // disturb these two checks.
    EXPECT_FALSE(p.html.contains("FÚRIA"));
    EXPECT_FALSE(p.html.contains("Fúria")) << "no title with a single feature";
    for (const char *t : {"Fica furioso.", "A fúria &lt;dura&gt;.", "Tempo: ", "Ação Livre",
                          "Seu Uso em combate gera ataques de Oportunidade.", "Poderá ser encontrado na guia de Ações ...|Enfurecer 1"})
        EXPECT_TRUE(p.html.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(p.html.contains("cabeça"));
    EXPECT_TRUE(fonte.consultas.contains("dados.classe_niv_tal|ID_TAL|ID_CLA = 4 and NIVEL = 1|10"));
    EXPECT_TRUE(fonte.consultas.contains("dados.talento|OPORTUNIDADE,ID_ACAO,TALENTO,TEMPO,TIPO,TP,DESCRICAO,RESUMO|ID = 20|1"));
}

TEST_F(NivelClasseTest, SeveralFeaturesGetCapitalisedTitles)
{
    Nivel(3, {21, 22, 23});
    Talento(21, {{"TALENTO", "Esquiva"}, {"DESCRICAO", "x\nDesvia."}});
    Talento(22, {{"TALENTO", "Fúria"},
                 {"DESCRICAO", "Intro\n----Grito\nGrita.\n----Fúria\nA fúria <b>dura</b>.\n----Calma\nAcalma."}});
    // This feature has no description, yet it must still get its title.
    Talento(23, {{"TALENTO", "Ímpeto <Forte>"}});
    const TPaginaNivel p = MontaNivelClasse("4", "3");
    // nomes is plain text and keeps the brackets as they are; only the HTML is escaped.
    EXPECT_EQ(p.nomes, "Esquiva - Fúria - Ímpeto <Forte>");
    // The name is put in capitals before it is escaped. The other way round, the entities
    // themselves would come out as &LT; and &GT;.
    const qsizetype a = p.html.indexOf("ESQUIVA"), b = p.html.indexOf("FÚRIA"), c = p.html.indexOf("ÍMPETO &lt;FORTE&gt;");
    EXPECT_TRUE(a > 0 && b > a && c > b) << p.html.toStdString();
    EXPECT_TRUE(p.html.contains("A fúria &lt;b&gt;dura&lt;/b&gt;."));
    // Grito stands before the feature's own block and Calma after it, so these two checks cover
    // both edges of the cut.
    EXPECT_FALSE(p.html.contains("Grita."));
    EXPECT_FALSE(p.html.contains("Acalma."));
}

TEST_F(NivelClasseTest, AtMostTenFeaturesAndAnEmptyLevel)
{
    QList<int> onze;
    // Eleven features, one more than the page reads: ids 31 to 41, so Hab40 is the tenth and Hab41
    // the one left out.
    for (int t = 31; t <= 41; ++t) {
        onze << t;
        Talento(t, {{"TALENTO", QStringLiteral("Hab%1").arg(t)}});
    }
    Nivel(5, onze);
    const TPaginaNivel p = MontaNivelClasse("4", "5");
    EXPECT_EQ(p.nomes.split(" - ").size(), 10);
    EXPECT_TRUE(p.html.contains("HAB40"));
    EXPECT_FALSE(p.html.contains("HAB41"));

    // No rows were filed for level 6. The page must still be closed properly and the builder must
    // not be left in the middle of a page.
    const TPaginaNivel vazio = MontaNivelClasse("4", "6");
    EXPECT_TRUE(vazio.nomes.isEmpty());
    EXPECT_TRUE(vazio.html.endsWith("</html>\r\n"));
    EXPECT_FALSE(Uteis::PaginaEmConstrucao());

    // Empties the log so that the check below sees only the two calls that follow.
    fonte.consultas.clear();
    // One argument is bad in each call while the other is a number or, below, empty in turn.
    // Either fault alone must stop the reading.
    MontaNivelClasse("4 or 1=1", "6");
    MontaNivelClasse("4", "");
    EXPECT_TRUE(fonte.consultas.isEmpty()) << "a class or level that is not a number reads nothing";
}
