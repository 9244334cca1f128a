// Skill ranks per level: the maxima, the views' totals, the edits' refusals and warnings,
// the class skills read from a scratch rules database, and the skill points under the
// Intelligence rules.
#include "BancoMemoria.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"
#include "PericiasNivel.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace PericiasNivel;

namespace {

// A level table of these class ids, level numbers 1, 2, ...
Tabela Niveis(const QStringList &classes)
{
    // The header takes row 0, so level n sits at row n. An empty class id still uses up a level
    // number, which lets tests leave a level without a class.
    Tabela t{{"", "DV", "NV", "Classe", "PV"}};
    int n = 0;
    for (const QString &c : classes)
        t << QStringList{c, QString::number(++n), "1", "Classe " + c, "6"};
    return t;
}

// A skill row with `niveis` levels: pairs of marker and ranks from level 1.
QStringList Linha(const QString &id, const QString &nome, const QString &tipo, const QStringList &pares, int niveis)
{
    // Four fixed cells (id, name, type, total) come first, so level n has its marker at 2n + 2 and
    // its ranks at 2n + 3. For level 4 these are cells 10 and 11.
    QStringList l{id, nome, tipo, "0"};
    l += pares;
    // Short rows are filled up to two cells per level plus the fixed four; a longer list of pairs
    // is not cut.
    while (l.size() < 2 * niveis + 4)
        l << QString();
    return l;
}

}

TEST(PericiasNivel, MaximaPerLevelAndTheTotalsTheyReach)
{
    // Class skills gain 4 and then 1 per level. Cross-class skills gain 2 and then 1 at odd
    // levels, with an empty text, not "0", at even ones.
    const struct {
        int nivel;
        const char *classe, *outra;
    } casos[] = {{1, "4", "2"}, {2, "1", ""}, {3, "1", "1"}, {4, "1", ""}, {5, "1", "1"}};
    for (const auto &c : casos) {
        EXPECT_EQ(Maxima(c.nivel, true), c.classe) << c.nivel;
        EXPECT_EQ(Maxima(c.nivel, false), c.outra) << c.nivel;
    }
    // Filled to the character's level, a class skill reaches level + 3 and a cross-class
    // one trunc((level + 3) / 2), as the maximum label says.
    for (int nivel : {1, 2, 3, 5}) {
        // Row 0 stands for the header, so the skills under test are rows 1 and 2.
        Tabela t{QStringList(), Linha("12", "Escalar", "", {}, nivel), Linha("20", "Arte da Fuga", "", {}, nivel)};
        // The callback answers, per level, whether the skill is a class skill there; a constant
        // answer fills the row entirely with one kind.
        GraduacaoMaxima(t, 1, "", nivel, [](int) { return true; });
        GraduacaoMaxima(t, 2, "", nivel, [](int) { return false; });
        EXPECT_EQ(Total(t[1], nivel, false), nivel + 3) << nivel;
        EXPECT_EQ(Total(t[2], nivel, false), (nivel + 3) / 2) << nivel;
        // Standing exactly at the limit gives no warning; that needs a rank more.
        EXPECT_EQ(AvisoLimite(t[1], nivel), "");
    }
    EXPECT_EQ(TextoMaximo(5), "Graduação Máxima de Classe: 8 | Outras: 4");
}

TEST(PericiasNivel, GraduacaoMaximaWritesTypeMarkersAndMaximaOfEveryLevel)
{
    Tabela t{QStringList(), Linha("43", "Ofícios", "", {"S", "9"}, 3)};
    // A class skill from level 2 on only (a class taken at level 2).
    GraduacaoMaxima(t, 1, " Ferreiro ", 3, [](int k) { return k >= 2; });
    // The old "9" is overwritten and the type is trimmed. The markers follow the callback, so
    // level 1 gets the cross-class 2 and the later levels 1. The total cell keeps its "0" although
    // the ranks add up to 4.
    EXPECT_EQ(t[1].mid(2), QStringList({"Ferreiro", "0", "N", "2", "S", "1", "S", "1"}));
}

TEST(PericiasNivel, ViewsCountCrossClassRanksInFullOrByHalves)
{
    const Tabela t{QStringList(),
                   Linha("12", "Escalar", "", {"S", "2", "N", "1"}, 2),
                   Linha("20", "Arte da Fuga", "", {"N", "1", "N", "x"}, 2),
                   Linha("30", "Conhecimento", "Arcano", {"S", "3", "S", "-1"}, 2)};
    // The first number is how many levels the total covers, the second the level whose ranks are
    // shown. Asking for level 2 therefore shows "1" for Escalar beside its total of 3.
    const QList<TLinhaVisao> todas = Linhas(t, 2, 2, Visao::Todas, QString());
    ASSERT_EQ(todas.size(), 4);
    EXPECT_EQ(todas[0], (TLinhaVisao{1, "12", "Escalar", "", "1", "3"}));
    // The unreadable "x" adds nothing to the total.
    EXPECT_EQ(todas[1].tot, "1");
    // A negative rank is shown as stored but left out of the sum, which stays at 3 and does not
    // fall to 2.
    EXPECT_EQ(todas[2], (TLinhaVisao{3, "30", "Conhecimento", "Arcano", "-1", "3"}));
    // The extra last line invites the user to add a skill. Its row index is -1 because no table
    // row stands behind it, and the class views do not have it.
    EXPECT_EQ(todas[3], (TLinhaVisao{-1, "", LinhaAdicionar, "", "", ""}));

    // The class views: only listed ids, and a rank bought cross-class counts a half.
    const QList<TLinhaVisao> classe = Linhas(t, 2, 1, Visao::TodasDeClasse, ",12,20,");
    ASSERT_EQ(classe.size(), 2);
    // 2 class ranks plus half of 1 cross-class rank make 2.5, written with a decimal comma.
    EXPECT_EQ(classe[0], (TLinhaVisao{1, "12", "Escalar", "", "2", "2,5"}));
    EXPECT_EQ(classe[1], (TLinhaVisao{2, "20", "Arte da Fuga", "", "1", "0,5"}));
    // "1" in a list does not pick "12" or "20".
    EXPECT_TRUE(Linhas(t, 2, 1, Visao::DessaClasse, ",1,2,").isEmpty());

    EXPECT_EQ(TextoTotal(0), "0");
    EXPECT_EQ(TextoTotal(12.5), "12,5");
}

TEST(PericiasNivel, AddingRefusesWithoutSkillOrTypeAndDuplicatesInAnyCase)
{
    Tabela t{QStringList(), Linha("30", "Conhecimento", "Arcano", {"S", "1"}, 2)};
    const Tabela antes = t;
    const struct {
        const char *id, *nome, *tipo, *alerta;
    } recusas[] = {
        {"", "", "", DefinaPericia},
        {"30", "Conhecimento", "  ", DefinaTipo},
        {"30", "Conhecimento", " aRCANO ", JaExiste},
        {"12", "Escalar", "", nullptr}, // untyped: accepted once ...
        {"12", "Escalar", "", JaExiste}, // ... and then a duplicate
    };
    // The same table runs through all the cases, so their order matters: the fourth adds Escalar
    // and the fifth is refused because of it.
    for (const auto &c : recusas) {
        const TEdicao r = Adiciona(t, c.id, c.nome, c.tipo, "2", 2, "S", 2);
        EXPECT_EQ(r.alerta, c.alerta ? QString::fromUtf8(c.alerta) : QString()) << c.id << c.tipo;
    }
    EXPECT_EQ(t.size(), antes.size() + 1);

    // The type takes part in the identity of a row, so skill 30 can appear again as "Natureza"
    // beside "Arcano".
    const TEdicao r = Adiciona(t, "30", "Conhecimento", " Natureza ", "2", 2, "N", 2);
    EXPECT_TRUE(r.alerta.isEmpty());
    ASSERT_EQ(r.linha, 3);
    // The ranks go to level 2, cells 6 and 7, while level 1 stays blank. The total cell is filled
    // at once.
    EXPECT_EQ(t[3], QStringList({"30", "Conhecimento", "Natureza", "2", "", "", "N", "2"}));
}

TEST(PericiasNivel, RanksAboveLevelsPlusThreeAreRefusedAndTheRowKept)
{
    // The row already holds 4 + 1 + 1 = 6 ranks and level 4 allows 4 + 3 = 7. Buying 1 is
    // accepted; buying 2 or 99 is refused.
    for (const auto &[ranks, recusa] : {std::pair{7, false}, std::pair{8, true}, std::pair{105, true}}) {
        Tabela t{QStringList(), Linha("12", "Escalar", "", {"S", "4", "S", "1", "S", "1"}, 4)};
        const QStringList antes = t[1];
        const TEdicao r = Altera(t, 1, "", QString::number(ranks - 6), 4, "S", 4);
        EXPECT_EQ(r.alerta, recusa ? QString::fromUtf8("Escalar Graduações acima do permitido. Máximo: 7.") : QString())
            << ranks;
        // Cell 11 holds the ranks of level 4. After a refusal it must still have its earlier text,
        // not a value trimmed to the limit.
        EXPECT_EQ(t[1][11], recusa ? antes[11] : QString::number(ranks - 6)) << ranks;
    }
    // Each level's own maximum: 7 ranks at the second level are refused even when the
    // experience already offers a fourth level.
    {
        Tabela t{QStringList(), Linha("12", "Escalar", "", {"S", "4"}, 4)};
        // The limit comes from the edited level, 2 + 3 = 5, and not from the last argument, which
        // gives the levels in the row. 4 + 3 = 7 exceeds it.
        const TEdicao r = Altera(t, 1, "", "3", 2, "S", 4);
        EXPECT_EQ(r.alerta, QString::fromUtf8("Escalar Graduações acima do permitido. Máximo: 5."));
        // Works on the table just refused: 4 + 1 = 5 fits exactly, which also relies on the
        // rejected 3 not having been stored.
        EXPECT_TRUE(Altera(t, 1, "", "1", 2, "S", 4).alerta.isEmpty());
    }
    // A level that buys the skill cross-class allows half: 2 at the first level, 2 at the
    // second, 3 at the third; a skill bought as a class skill earlier keeps its ranks.
    const struct {
        // The marker of the edited level picks the limit for the whole sum. At level 2, 2 + 1 = 3
        // is too much under "N", where the limit is 2, but 2 + 3 = 5 passes under "S". An empty
        // marker counts as cross-class.
        QStringList pares;
        int nivel;
        const char *grd, *marcador, *alerta;
    } cruzadas[] = {
        {{}, 1, "2", "N", nullptr},
        {{}, 1, "3", "N", "Máximo: 2."},
        {{}, 1, "3", "", "Máximo: 2."},
        {{"N", "2"}, 2, "1", "N", "Máximo: 2."},
        {{"N", "2"}, 3, "1", "N", nullptr},
        {{"N", "2"}, 3, "2", "N", "Máximo: 3."},
        {{"N", "2"}, 2, "3", "S", nullptr},
    };
    for (const auto &c : cruzadas) {
        Tabela t{QStringList(), Linha("20", "Arte da Fuga", "", c.pares, 3)};
        const TEdicao r = Altera(t, 1, "", c.grd, c.nivel, c.marcador, 3);
        if (c.alerta)
            EXPECT_EQ(r.alerta, QString::fromUtf8("Arte da Fuga Graduações acima do permitido. ") + QString::fromUtf8(c.alerta))
                << c.nivel << c.grd << c.marcador;
        else
            EXPECT_EQ(r.alerta, "") << c.nivel << c.grd << c.marcador;
    }
    // A new row over the limit is not added.
    Tabela t{QStringList()};
    // 99 ranks at level 1 exceed the limit of 4, and the row count checked next must still be just
    // the header.
    EXPECT_FALSE(Adiciona(t, "12", "Escalar", "", "99", 1, "S", 5).alerta.isEmpty());
    EXPECT_EQ(t.size(), 1);
}

TEST(PericiasNivel, EditsChangeOnlyTheRowTheyAddress)
{
    // Both rows have the same id and name, so an edit that searched by id would hit the wrong one.
    Tabela t{QStringList(),
             Linha("30", "Conhecimento", "Arcano", {"S", "1", "", ""}, 2),
             Linha("30", "Conhecimento", "Natureza", {"N", "1", "", ""}, 2)};
    ASSERT_TRUE(Altera(t, 2, "Natureza", "1", 2, "S", 2).alerta.isEmpty());
    ASSERT_TRUE(Altera(t, 1, "Arcano", "", 1, "S", 2).alerta.isEmpty());
    // Clearing the ranks leaves the marker in place and brings the stored total back to "0".
    EXPECT_EQ(t[1].mid(2), QStringList({"Arcano", "0", "S", "", "", ""}));
    // The stored total counts cross-class ranks in full: 1 + 1 = 2, not 1.5.
    EXPECT_EQ(t[2].mid(2), QStringList({"Natureza", "2", "N", "1", "S", "1"}));

    // A typed row keeps its type; a row that is gone asks for a new pick.
    const Tabela antes = t;
    EXPECT_EQ(Altera(t, 1, " ", "2", 1, "S", 2).alerta, DefinaTipo);
    // The table ends at row 2, so index 3 must be answered with a message and not be read.
    EXPECT_EQ(Altera(t, 3, "", "2", 1, "S", 2).alerta, Redefina);
    EXPECT_EQ(t, antes);
}

TEST(PericiasNivel, PointsSpentCountCrossClassRanksTwice)
{
    const Tabela t{QStringList(),
                   Linha("12", "Escalar", "", {"N", "2", "S", "3"}, 2),
                   Linha("20", "Arte da Fuga", "", {"S", "1", "", "zz"}, 2)};
    // At level 1, 2 cross-class ranks cost 4 points and 1 class rank costs 1.
    EXPECT_EQ(Gastos(t, 2, 1), 5);
    EXPECT_EQ(Gastos(t, 2, 2), 3);
    // Level 0 asks for the whole row: 5 at the first level plus 3 at the second. The unreadable
    // "zz" costs nothing.
    EXPECT_EQ(Gastos(t, 2, 0), 8);
}

// --- Skill points available.

class PontosPericia : public ::testing::Test {
protected:
    TEntradaPontos e;
    void SetUp() override
    {
        // Starts from a fresh value, not from the last one, because a test may call this again
        // between its cases.
        e = TEntradaPontos{};
        e.niveis = Niveis({"1", "1", "1", "1", "1"});
        e.linhasNivel = 5;
        e.pericias = {QStringList()};
        // Stands in for the rules lookup: class "1" gives 2 points per level and any other id
        // gives 8.
        e.pontosClasse = [](const QString &id) { return id == "1" ? 2 : 8; };
        e.inteligencia.inicial = "8";
    }
    int nivel(int n) { return Pontos(e, n).disponivelNivel; }
    std::vector<int> porNivel()
    {
        std::vector<int> r;
        for (int n = 1; n <= 5; ++n)
            r.push_back(nivel(n));
        return r;
    }
};

TEST_F(PontosPericia, FirstLevelTimesFourAtLeastOneAndTheRaceOneBonus)
{
    // The modifier is added to the class points before multiplying by 4, and the minimum of 1
    // applies afterwards. With score 14 that is 4·(2 + 2) = 16 at first and 4 later.
    const struct {
        const char *inteligencia, *raca;
        int primeiro, seguinte;
    } casos[] = {
        {"8", "2", 4, 1},   // 4·(2 − 1)
        {"8", "1", 8, 2},   // race "1": 4 more, then 1 more
        {"6", "2", 1, 1},   // 4·(2 − 2) = 0, raised to 1
        {"9", "2", 4, 1},   // modifier −1
        {"14", "2", 16, 4}, // modifier +2
        {"x", "2", 8, 2},   // not a number: 10
    };
    for (const auto &c : casos) {
        e.inteligencia.inicial = c.inteligencia;
        e.idRaca = c.raca;
        EXPECT_EQ(nivel(1), c.primeiro) << c.inteligencia << " " << c.raca;
        EXPECT_EQ(nivel(3), c.seguinte) << c.inteligencia << " " << c.raca;
        // The total covers all five levels although level 1 is asked for: with score 8 and race
        // "2" it is 4 + 4·1 = 8.
        EXPECT_EQ(Pontos(e, 1).disponivelTotal, c.primeiro + 4 * c.seguinte) << c.inteligencia;
    }
}

TEST_F(PontosPericia, NegativeScoresGiveModifierZero)
{
    e.inteligencia.inicial = "-3";
    // 4·(2 + 0) = 8. Had the real negative modifier been used, the result would have dropped to
    // the minimum of 1.
    EXPECT_EQ(nivel(1), 8);
}

TEST_F(PontosPericia, OnlyLevelRowsWithAClassCountAndEachClassItsOwnPoints)
{
    // The table now has three rows while the row count stays at 5, so the levels beyond its end
    // must add nothing.
    e.niveis = Niveis({"1", "", "2"});
    e.inteligencia.inicial = "10";
    EXPECT_EQ(nivel(1), 8);
    // A level without a class gives 0; the minimum of 1 does not apply to it.
    EXPECT_EQ(nivel(2), 0);
    EXPECT_EQ(nivel(3), 8);
    EXPECT_EQ(Pontos(e, 2).disponivelTotal, 16);
}

TEST_F(PontosPericia, IntelligenceChangesCountFromTheirLevels)
{
    // Each case alters the Intelligence inputs and lists the points for levels 1 to 5. The common
    // base is score 13, modifier +1: 4·(2 + 1) = 12 at first, then 3 per level.
    struct Caso {
        const char *nome;
        std::function<void(TInteligencia &)> muda;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"ability point at level 4",
         [](TInteligencia &i) {
             // The first row is a header. The point for Inteligência raises 13 to 14 at level 4
             // itself, giving 4 there, while the FORCA point must have no effect.
             i.talentos = {{"ID_TAL", "Origem", "Talentos", "Tipo", "Edita", "ID_TB", "DV"},
                           {"", "Personagem", "+1 Ponto no Atributo", "Inteligência", "S", "", "4"},
                           {"", "Personagem", "+1 Ponto no Atributo", "FORCA", "S", "", "1"}};
         },
         {12, 3, 3, 4, 4}},
        {"inherent bonus after Int22Nv 2",
         [](TInteligencia &i) {
             // The bonus starts after its level: 13 + 2 = 15 gives 4 points from level 3 on, and
             // level 2 still has 3.
             i.inerente = 2;
             i.nivelInerente = 2;
         },
         {12, 3, 4, 4, 4}},
        {"inherent bonus without a level never counts",
         [](TInteligencia &i) { i.inerente = 2; },
         {12, 3, 3, 3, 3}},
        {"form INT_MOD S after level 2",
         [](TInteligencia &i) {
             // "S" adds to the character's own score: 13 + 4 = 17, modifier +3, so 5 points from
             // level 3 on.
             i.idForma = 40;
             i.nivelForma = 2;
             i.registroForma = "<INTELIGENCIA>4</INTELIGENCIA><INT_MOD>S</INT_MOD>";
             i.permanente = "-1";
         },
         {12, 3, 5, 5, 5}},
        {"form INT_MOD N",
         [](TInteligencia &i) {
             // "N" removes the modifier, whatever score the record carries, so the class's 2
             // points are left.
             i.idForma = 40;
             i.nivelForma = 2;
             i.registroForma = "<INTELIGENCIA>4</INTELIGENCIA><INT_MOD>N</INT_MOD>";
         },
         {12, 3, 2, 2, 2}},
        {"form INT_MOD other: the creature's own score",
         [](TInteligencia &i) {
             // Score 3 replaces 13 after level 3. Its modifier of −4 would give −2 points, which
             // is raised to 1.
             i.idForma = 40;
             i.nivelForma = 3;
             i.registroForma = "<INTELIGENCIA>3</INTELIGENCIA><INT_MOD></INT_MOD>";
             i.permanente = "1";
         },
         {12, 3, 3, 1, 1}},
        {"template S after level 1",
         [](TInteligencia &i) {
             i.idModelo = "7";
             i.nivelModelo = 1;
             i.registroModelo = "<INTELIGENCIA>2</INTELIGENCIA><INT_MOD>S</INT_MOD>";
         },
         {12, 4, 4, 4, 4}},
        {"template A",
         [](TInteligencia &i) {
             i.idModelo = "7";
             i.nivelModelo = 3;
             i.registroModelo = "<INTELIGENCIA>3</INTELIGENCIA><INT_MOD>A</INT_MOD>";
         },
         {12, 3, 3, 1, 1}},
        {"template M keeps the larger",
         [](TInteligencia &i) {
             // The larger of 13 and 16 counts, so the modifier is +3 and the later levels get 5.
             i.idModelo = "7";
             i.nivelModelo = 1;
             i.registroModelo = "<INTELIGENCIA>16</INTELIGENCIA><INT_MOD>M</INT_MOD>";
         },
         {12, 5, 5, 5, 5}},
        {"template without a level never applies",
         [](TInteligencia &i) {
             // If this template applied, "N" would leave 2 points per level; the 3 shows that it
             // does not.
             i.idModelo = "7";
             i.registroModelo = "<INT_MOD>N</INT_MOD>";
         },
         {12, 3, 3, 3, 3}},
        {"form taken after the template hides it from the form's levels on",
         [](TInteligencia &i) {
             // Levels 2 and 3 use the template's 13 + 4 = 17. From level 4 the form's 11 stands
             // alone and gives 2; with the template still added it would be 15 and give 4.
             i.idModelo = "7";
             i.nivelModelo = 1;
             i.registroModelo = "<INTELIGENCIA>4</INTELIGENCIA><INT_MOD>S</INT_MOD>";
             i.idForma = 40;
             i.nivelForma = 3;
             i.registroForma = "<INTELIGENCIA>11</INTELIGENCIA><INT_MOD>X</INT_MOD>";
         },
         {12, 5, 5, 2, 2}},
    };
    for (const Caso &c : casos) {
        // Clears what the previous case set. A form or template left over would change the next
        // result.
        SetUp();
        e.inteligencia.inicial = "13";
        c.muda(e.inteligencia);
        EXPECT_EQ(porNivel(), c.esperado) << c.nome;
        int total = 0;
        for (int v : c.esperado)
            total += v;
        EXPECT_EQ(Pontos(e, 1).disponivelTotal, total) << c.nome;
    }
}

TEST_F(PontosPericia, LabelsShowSpentAndAvailable)
{
    e.pericias = {QStringList(), Linha("12", "Escalar", "", {"N", "2", "S", "1"}, 5)};
    e.inteligencia.inicial = "10";
    const TPontos p = Pontos(e, 1);
    // The order is spent and available at the level, then spent and available in all. Spent is 2·2
    // = 4 and then 4 + 1 = 5; available is 4·2 = 8 and then 8 + 4·2 = 16.
    EXPECT_EQ(p, (TPontos{4, 8, 5, 16}));
    EXPECT_EQ(TextoPontos(1, p), "Perícias Nível 1 (Gasto 4/8) (Total 5/16)");
}

// --- Class skills from the rules database.

class PericiasDeClasse : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A fatal failure here keeps the test body from running, so a schema that cannot be read
        // is reported once and not as a series of wrong lists.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The rules readers cache what they read, so results from another test's database must be
        // dropped before this one is queried.
        Uteis::LimpaCachesRegras();
    }
    // Runs while the database member still exists, and leaves no cached rows behind for later
    // tests.
    void TearDown() override { Uteis::LimpaCachesRegras(); }
    // A fatal check leaves just this helper; the test that called it carries on.
    void sql(const QString &t) { ASSERT_TRUE(banco->ExecDD(t)); }
};

TEST_F(PericiasDeClasse, PrcClaListsOneClassInRecordOrder)
{
    // Classes 120 and 1 share digits with 12 and would slip in if ids were compared as partial
    // text. Skill 9 is there to be left out, as its DE_CLASSE is 0.
    sql("insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values "
        "(1, 12, 20, 1), (2, 12, 3, 1), (3, 12, 9, 0), (4, 120, 7, 1), (5, 1, 8, 1);");
    // The outer commas let a caller look for ",3," and not hit 30 or 13. The order is that of the
    // records, not of the skill numbers.
    EXPECT_EQ(PrcCla("12"), ",20,3,");
    // A readable id without skills gives a lone comma, while text without digits gives an empty
    // string.
    EXPECT_EQ(PrcCla("4"), ",");
    EXPECT_EQ(PrcCla("abc"), "");
    EXPECT_EQ(PrcCla("1; drop table classe_prc"), ",8,"); // only the digits are bound: 1
    EXPECT_EQ(PrcCla("12"), ",20,3,");
}

TEST_F(PericiasDeClasse, SeveralClassesKeepEveryClassSkillPastNinetyNineRows)
{
    // Three classes of 40 class skills each: 120 rows in all.
    QString linhas;
    // Numbers the rows across all three classes so that no ID repeats.
    int id = 0;
    for (int classe : {1, 2, 3})
        for (int p = 1; p <= 40; ++p)
            linhas += QStringLiteral("%1(%2, %3, %4, 1)").arg(linhas.isEmpty() ? "" : ",").arg(++id).arg(classe).arg(
                classe * 100 + p);
    sql("insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values " + linhas + ";");
    const Tabela niveis = Niveis({"1", "2", "1", "3"});
    // 340 is the last of the 120 rows, so a limit on the rows read would turn this into "N".
    EXPECT_EQ(PrcDC(niveis, 4, "340", ""), "S");
    EXPECT_EQ(PrcDC(niveis, 3, "340", ""), "N"); // class 3 comes at level 4
    // Empty parts are skipped because the list begins and ends with a comma; counting them would
    // give 122.
    const QStringList todas = PrcDC(niveis, 4, "", "").split(',', Qt::SkipEmptyParts);
    // Class 1 appears at two levels but its 40 skills are listed once, or the count would be 160.
    EXPECT_EQ(todas.size(), 120);
    EXPECT_EQ(todas.first(), "101");
    EXPECT_EQ(todas.last(), "340");
}

TEST(PericiasNivel, PrcDCWithExtraClassSkillsAndWithoutClasses)
{
    // Replaces the database reader, so this test needs no fixture. It repeats 12 to check that
    // duplicates are merged.
    const auto leitor = [](qint64 c) { return c == 5 ? QStringList{"12", "3", "12"} : QStringList{"40"}; };
    const Tabela niveis = Niveis({"5", "", "6"});
    EXPECT_EQ(PrcDC(niveis, 1, "", "", leitor), ",3,12,");
    // The blank level 2 is passed over and class 6 adds 40. The extra skills follow at the end in
    // their given order.
    EXPECT_EQ(PrcDC(niveis, 3, "", "7,21", leitor), ",3,12,40,7,21,");
    // 21 comes from the extra list alone, and that is enough for "S".
    EXPECT_EQ(PrcDC(niveis, 1, "21", "7,21", leitor), "S");
    // "1" is part of "21" and "12" but is no entry itself, so whole ids are compared.
    EXPECT_EQ(PrcDC(niveis, 1, "1", "7,21", leitor), "N");
    EXPECT_EQ(PrcDC(Niveis({}), 1, "12", "", leitor), "N");
    EXPECT_EQ(PrcDC(Niveis({"", ""}), 2, "", "", leitor), ",");
    // Repeated classes come out once, and "x6" is read by its digits as 6.
    EXPECT_EQ(ClassesAte(Niveis({"5", "5", "x6"}), 3), (QList<qint64>{5, 6}));
}

