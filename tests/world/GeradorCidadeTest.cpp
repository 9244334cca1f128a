// The random city without a window, with scripted dice over a small rules catalogue: the
// name's keywords, the economy's thresholds, race mixes, powers and their people, councils,
// alignment, temples, organisations and laws; and two seeded cities as golden files
// (TAVRO_GABARITOS=1 rewrites them instead of comparing).

#include "GeradorCidade.h"
#include "IniStore.h"
#include "RacasCidade.h"
#include "RegrasCidade.h"
#include "TiposCidade.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace GeradorCidade;

namespace {

// A fresh object of this class is built for each test, and SetUp fills its in-memory database with
// the same small rules catalogue. A test may therefore delete or insert rows without another test
// seeing it; within one test, changes last until they are undone by hand.
class GeradorCidadeTest : public ::testing::Test {
protected:
    void SetUp() override { test::RegrasCidade(banco); }

    // Fixes the city type by its position in TiposCidade::Nomes(), so the spelling, accents
    // included, must match that list; an unknown type would give -1. The name callback ignores the
    // id it receives, so the landscape keywords found in the name are known beforehand whatever id
    // is drawn.
    static GeradorCidade::TEntrada Entrada(const char *tipo, const QString &nome = QStringLiteral("Vila"))
    {
        GeradorCidade::TEntrada e;
        e.tipo = int(TiposCidade::Nomes().indexOf(QString::fromUtf8(tipo)));
        e.nomes = 2242;
        e.nomeCidade = [nome](int) { return nome; };
        return e;
    }
    // Reads one column out of the list of posts, where the tests use column 0 for the post, 1 for
    // the race and 3 for the sex. QStringList::value gives an empty string for a row that is too
    // short, so such a row shows up as a mismatch instead of an assertion inside Qt.
    static QStringList Coluna(const QList<QStringList> &pdm, int c)
    {
        QStringList r;
        for (const QStringList &l : pdm)
            r << l.value(c);
        return r;
    }
    // Counts exact matches only: "Clérigo Mor" is not counted when "Clérigo" is asked for.
    static int Postos(const TCidadeGerada &g, const QString &cargo) { return int(Coluna(g.pdm, 0).count(cargo)); }

    BancoMemoria banco;
};

// Takes only the first column of each row and keeps the query's order, so callers that compare
// lists or cut them by position need an ORDER BY.
QStringList Todas(IBancoRegras &b, const char *sql)
{
    QStringList r;
    Sql::Comando q = b.Prepara(QString::fromUtf8(sql));
    while (q.step())
        r << q.texto(0);
    return r;
}

}

TEST_F(GeradorCidadeTest, TheNamesKeywordsSetTheLandscapeAndEveryDrawReachesEachItem)
{
    // This die ignores the number of faces it is asked for, so one value can be forced on any
    // draw. In the next checks a drawn 2 would mean "Deserto", which shows that the keyword
    // decided and not the die.
    const auto fixo = [](int v) { return [v](int) { return v; }; };
    // Plains before forest; a name by the water is no desert.
    EXPECT_EQ(Vegetacao("Campo da Floresta", fixo(2)), "Baixa");
    EXPECT_EQ(Vegetacao("Mata Escura", fixo(2)), "Floresta");
    EXPECT_EQ(Vegetacao("Porto Alegre", fixo(2)), "Urbano");
    EXPECT_TRUE(TemPalavra(QString::fromUtf8(kAgua), "Porto Alegre"));
    // The lower-case name checks that keywords match without regard to case.
    EXPECT_TRUE(TemPalavra(QString::fromUtf8(kIlha), "porto alegre"));
    EXPECT_TRUE(TemPalavra(QString::fromUtf8(kPlanicie), "Vargem")) << "the last keyword counts";
    const QStringList vegetacoes{"Baixa", "Deserto", "Floresta", "Urbano"};
    // "Vila Seca" holds no landscape keyword, so both functions fall back to the die. Face f
    // stands for entry f - 1: face 1 gives "Baixa" and environment 0, face 4 gives "Urbano" and
    // environment 3.
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(Vegetacao("Vila Seca", fixo(f)), vegetacoes.at(f - 1));
        EXPECT_EQ(Ambiente("Vila Seca", fixo(f)), f - 1) << "every environment can be drawn";
    }
    // Island names reach the sea or the coast; coast before mountain.
    EXPECT_EQ(Ambiente("Porto Alegre", fixo(1)), 0);
    EXPECT_EQ(Ambiente("Porto Alegre", fixo(2)), 1);
    // Face 4 alone would draw environment 3, so the 1 comes from "Foz" winning over "Monte". In
    // the next check face 1 would draw 0, yet "Monte" gives 3.
    EXPECT_EQ(Ambiente("Foz do Monte", fixo(4)), 1);
    EXPECT_EQ(Ambiente("Monte Claro", fixo(1)), 3);
    // The height is the face plus a base set by the environment: 1 + 1 = 2 for the first, 98 + 1 =
    // 99 for the coast, 1300 + 199 = 1499 for the third and 1 + 1499 = 1500 for the last. The
    // third environment thus ends one metre below the start of the fourth, without gap or overlap.
    const struct {
        int ambiente, face, metros;
    } altitudes[] = {{0, 1, 2}, {1, 98, 99}, {2, 1, 200}, {2, 1300, 1499}, {3, 1, 1500}, {3, 3500, 4999}};
    for (const auto &a : altitudes)
        EXPECT_EQ(Altitude(a.ambiente, fixo(a.face)), a.metros) << a.ambiente << " " << a.face;
    // Each region as likely: the first of three too.
    EXPECT_EQ(Regiao(3, fixo(1)), 0);
    // Faces count from 1 and regions from 0, so face 3 of three is index 2. With no region at all
    // the result is -1, which a caller must not use as an index.
    EXPECT_EQ(Regiao(3, fixo(3)), 2);
    EXPECT_EQ(Regiao(1, fixo(1)), 0);
    EXPECT_EQ(Regiao(0, fixo(1)), -1);
}

TEST_F(GeradorCidadeTest, TheEconomyFollowsEachGroupsThresholds)
{
    // Most thresholds are checked by a pair of neighbouring values: a fortress is "Diversificada"
    // at 19 and "Comércio Escravo" at 20. The same number can mean different things by group, as
    // 90 is "Serviços" for a camp while 92 is still silver mining for a castle. The rows with 101
    // lie above a d100 and check that the last band has no upper end.
    const struct {
        const char *tipo;
        int a;
        const char *economia;
    } casos[] = {
        {"Tribo", 2, "Sobrevivência ou Autossustento"}, {"Aldeia", 101, "Sobrevivência ou Autossustento"},
        {"Fortaleza", 19, "Diversificada"},             {"Fortaleza", 20, "Comércio Escravo"},
        {"Fortaleza", 79, "Portoária"},                 {"Fortaleza", 80, "Serviços"},
        {"Acampamento", 4, "Alquimia"},                 {"Acampamento", 5, "Comércio Escravo"},
        {"Acampamento", 89, "Extração Mineral (ex. Sal, Argila)"}, {"Acampamento", 90, "Serviços"},
        {"Comunidade", 8, "Caça / Pesca"},              {"Lugarejo", 9, "Sobrevivência ou Autossustento"},
        {"Lugarejo", 89, "Mineração de Outros"},        {"Comunidade", 90, "Serviços"},
        {"Povoado", 3, "Alquimia"},                     {"Vila Pequena", 4, "Artesanato / Joalheria"},
        {"Vila Grande", 56, "Mineração de Adamantium"}, {"Cidade Pequena", 57, "Mineração de Outros"},
        {"Cidade Fortificada", 96, "Portoária"},        {"Povoado", 97, "Serviços"},
        {"Cidade Grande", 6, "Comércio"},               {"Megalópole", 7, "Agropecuária"},
        {"Castelo", 92, "Mineração de Prata"},          {"Megalópole", 93, "Portoária"},
        {"Megalópole", 101, "Portoária"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Economia(QString::fromUtf8(c.tipo), c.a), QString::fromUtf8(c.economia)) << c.tipo << " " << c.a;
}

TEST_F(GeradorCidadeTest, RaceMixesNeverPassTheWholeAndOthersTakeTheRest)
{
    // A tribe: one race with the whole population; an unusual one too (the city list has "Fada").
    for (const auto &[b, raca] : {std::pair{55, "Anão"}, std::pair{99, "Fada"}}) {
        // DadoCidade is scripted by die size: each pair holds the number of faces and the results
        // to hand out in order. Here only the second d100 result differs between the two cases,
        // and it picks the tribe's race: 55 is "Anão", 99 is "Fada".
        test::DadoCidade d{{100, {50, b, 10, 10, 10}}, {58, {15}}};
        const TCidadeGerada g = Gera(Entrada("Tribo"), banco, d.Funcao());
        ASSERT_EQ(g.racas.size(), 1) << raca;
        EXPECT_EQ(g.racas.first().raca, QString::fromUtf8(raca));
        EXPECT_EQ(g.racas.first().percentual, "100%");
        EXPECT_EQ(g.economia, "Sobrevivência ou Autossustento");
    }

    // The eight common races in list order at their lowest draws: the first takes what is
    // left, "Outras" the last share.
    {
        // The six d81 results of 1 belong to the six races between "Humano" and "Outras". The
        // shares come to 93 + 6 × 1 + 1 = 100, so the low first draw does not leave part of the
        // population without a race.
        test::DadoCidade d{{100, {50, 50, 9, 10, 10}}, {72, {1}}, {81, {1, 1, 1, 1, 1, 1}}};
        const TCidadeGerada g = Gera(Entrada("Cidade Pequena"), banco, d.Funcao());
        QStringList linhas;
        for (const auto &l : g.racas)
            linhas << l.raca + QLatin1Char(' ') + l.percentual;
        EXPECT_EQ(linhas, (QStringList{"Humano 93%", "Halfling 1%", "Elfo 1%", "Anão 1%", "Gnomo 1%", "Meio-Elfo 1%",
                                       "Meio-Orc 1%", "Outras 1%"}));
        EXPECT_EQ(g.racas.first().id, "1");
        EXPECT_EQ(g.idiomas, "Comum") << "the second race holds 1%";
    }
    // A large first draw: "Outras" takes the two points the others left.
    {
        // A 72 on the d72 makes 83%, eleven more than the face. That leaves 17 points, and with
        // one kept for each of the seven races to come the next die has 17 - 7 = 10 faces.
        // Changing how shares are reserved changes the die sizes, and the scripts here must
        // follow.
        test::DadoCidade d{{100, {50, 50, 9, 10, 10}}, {72, {72}}, {10, {10}}};
        const TCidadeGerada g = Gera(Entrada("Cidade Pequena"), banco, d.Funcao());
        // The rows are read by position below, so a short list has to stop the test here. "Outras"
        // comes third because its 2% beats the 1% of the five remaining races: 83 + 10 + 5 × 1 + 2
        // = 100.
        ASSERT_GE(g.racas.size(), 3);
        EXPECT_EQ(g.racas.at(0).raca + g.racas.at(0).percentual, "Humano83%");
        EXPECT_EQ(g.racas.at(1).raca + g.racas.at(1).percentual, "Halfling10%");
        EXPECT_EQ(g.racas.at(2).raca + g.racas.at(2).percentual, "Outras2%");
    }

    // Whatever the dice: at most the whole, largest first.
    for (unsigned semente = 1; semente <= 60; ++semente) {
        // A default TEntrada is used instead of Entrada(), so the generator draws the city type
        // itself; the range check on g.tipo at the end of the loop depends on that.
        const TCidadeGerada g = Gera(GeradorCidade::TEntrada{}, banco, test::DadoSemente(semente));
        // Shares are compared in tenths of a percent, so the whole is 1000. Starting the previous
        // share at 1000 lets a single race of 100% pass as the first row.
        int total = 0, anterior = 1000;
        for (const auto &l : g.racas) {
            const int d = RacasCidade::Decimos(l.percentual);
            EXPECT_LE(d, anterior) << semente;
            anterior = d;
            total += d;
        }
        EXPECT_LE(total, 1000) << semente;
        EXPECT_FALSE(g.racas.isEmpty()) << semente;
        EXPECT_GE(g.tipo, 1);
        EXPECT_LE(g.tipo, 11) << "the fortified types are never drawn";
    }
}

TEST_F(GeradorCidadeTest, TheSizeClassSetsCouncilsAndFoundations)
{
    // The council has half as many seats as the size, with halves going to the even number: 7
    // gives 3.5 and so 4, 25 gives 12.5 and so 12, and 1 gives 0.5 and so 0. Cutting the fraction
    // off would break the first of these, and rounding halves up would break the other two.
    const struct {
        const char *tipo;
        int porte, conselho;
    } portes[] = {{"Tribo", 0, 0},       {"Aldeia", 0, 0},          {"Acampamento", 0, 0}, {"Comunidade", 1, 0},
                  {"Lugarejo", 1, 0},    {"Povoado", 2, 1},         {"Vila Pequena", 2, 1}, {"Vila Grande", 4, 2},
                  {"Cidade Pequena", 7, 4}, {"Cidade Grande", 14, 7}, {"Megalópole", 25, 12}, {"Castelo", 25, 12}};
    for (const auto &p : portes) {
        EXPECT_EQ(Porte(QString::fromUtf8(p.tipo)), p.porte) << p.tipo;
        EXPECT_EQ(Conselho(p.porte), p.conselho) << p.tipo;
    }
    // Unlike the fixed die of the first test, this one is held to the faces asked for, since
    // Fundacoes chooses its own die and the upper limit is what matters.
    const auto fixo = [](int v) { return [v](int f) { return qMin(v, f); }; };
    EXPECT_EQ(Fundacoes(0, fixo(5)), 0);
    EXPECT_EQ(Fundacoes(1, fixo(5)), 0);
    EXPECT_EQ(Fundacoes(2, fixo(5)), 2);
    // Size 25 has a council of 12, and the two extremes fit 12 plus a d12: 12 + 1 = 13 at the
    // lowest face and 12 + 12 = 24 when 99 is cut down to the highest. Size 2 has a council of 1,
    // so the only result is 1 + 1 = 2.
    EXPECT_EQ(Fundacoes(25, fixo(1)), 13);
    EXPECT_EQ(Fundacoes(25, fixo(99)), 24);

    const struct {
        const char *tipo;
        int p;
        const char *poder;
        // Number of rows expected for each post, where 0 means that the post must be absent. The
        // councillors follow Conselho(Porte): 7 for "Cidade Grande", 12 for "Megalópole" and none
        // for "Comunidade", although its government is a council.
        QList<std::pair<const char *, int>> postos;
    } casos[] = {
        {"Cidade Grande", 45, "Democrácia", {{"Prefeito(a)", 1}, {"Vereador(a)", 7}}},
        {"Megalópole", 90, "República", {{"Presidente", 1}, {"Senador(a)", 12}}},
        {"Comunidade", 70, "Conselho", {{"Conselheiro(a)", 0}}},
        {"Cidade Pequena", 10, "Burgomestre", {{"Burgomestre", 1}}},
        {"Megalópole", 10, "Cidade Estado", {{"Regente da Cidade", 1}, {"Aristocrata", 0}}},
        {"Vila Grande", 100, "Teocracia", {{"Clérigo Mor", 1}}},
        {"Tribo", 10, "Tribal ou Clãs", {{"Xamã", 2}, {"Chefe", 2}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // The tribe's fourth face; no hidden power.
        test::DadoCidade d{{100, {50, 50, 50, 10, c.p}}, {4, {4}}};
        // "Campo" and "Serra" settle vegetation and environment by keyword, so the landscape does
        // not use up the scripted d4 result.
        const TCidadeGerada g = Gera(Entrada(c.tipo, QStringLiteral("Campo Serra")), banco, d.Funcao());
        EXPECT_EQ(g.poder, QString::fromUtf8(c.poder));
        EXPECT_EQ(g.oculto, "");
        for (const auto &[cargo, n] : c.postos)
            EXPECT_EQ(Postos(g, QString::fromUtf8(cargo)), n) << cargo << "\n" << Coluna(g.pdm, 2).join(',').toStdString();
        if (Porte(QString::fromUtf8(c.tipo)) <= 1)
            EXPECT_TRUE(g.templos.isEmpty() && g.organizacoes.isEmpty());
    }
}

TEST_F(GeradorCidadeTest, AStrongSecondRaceSitsInTheCouncilAndTheMainRaceSetsTheAlignment)
{
    // "Anão, Gnomo, Outras": the dwarves draw 60%, the gnomes 25% (more than a third) or 20%.
    for (const auto &[gnomos, racas] : {std::pair{25, QStringList{"Anão", "Gnomo", "Anão", "Gnomo"}},
                                        std::pair{20, QStringList{"Anão", "Anão", "Anão", "Anão"}}}) {
        SCOPED_TRACE(gnomos);
        // A 28 on the d61 makes the dwarves' 60%, which leaves 40 points; with one kept for each
        // of the two races to come, the next die is a d38 and its face is the gnomes' share. A
        // third of 60 is 20, so 25 earns seats and exactly 20 does not. The four d4 results go to
        // the councillors, one each.
        test::DadoCidade d{{100, {50, 50, 66, 10, 40}}, {61, {28}}, {38, {gnomos}}, {14, {14}}, {4, {1, 3, 2, 4}}};
        const TCidadeGerada g = Gera(Entrada("Cidade Pequena", QStringLiteral("Campo Serra")), banco, d.Funcao());
        // An ASSERT, because the seats below mean nothing unless the shares came out as planned.
        ASSERT_EQ(g.racas.at(1).raca + g.racas.at(1).percentual, QStringLiteral("Gnomo%1%").arg(gnomos));
        EXPECT_EQ(g.poder, "Conselho");
        // Four seats are the council of a "Cidade Pequena", whose size is 7. With a strong second
        // race the seats alternate between the two, beginning with the main one.
        EXPECT_EQ(Coluna(g.pdm, 0), QStringList(4, QStringLiteral("Conselheiro(a)")));
        EXPECT_EQ(Coluna(g.pdm, 1), racas);
        // Odd d4 faces give "M" and even ones "F", so the script 1, 3, 2, 4 reads M, M, F, F.
        EXPECT_EQ(Coluna(g.pdm, 3), (QStringList{"M", "M", "F", "F"}));
        EXPECT_EQ(g.tendencia, "Leal e Bom") << "the dwarves' alignment";
        // Both landscape values come from the name: "Campo" gives the low vegetation and "Serra"
        // environment 3.
        EXPECT_EQ(g.vegetacao, "Baixa");
        EXPECT_EQ(g.ambiente, 3);
    }

    const auto fixo = [](int v) { return [v](int) { return v; }; };
    EXPECT_EQ(Tendencia("Caótico", "Bom", false, fixo(1)), "Caótico e Bom");
    // Two neutral halves have a name of their own and are not joined as "Neutro e Neutro".
    EXPECT_EQ(Tendencia("Neutro", "Neutro", false, fixo(1)), "Neutro Autêntico");
    // One blank half is enough for the whole alignment to be drawn: the "Neutro" passed as second
    // half is dropped and face 9 gives "Mau".
    EXPECT_EQ(Tendencia("", "Neutro", false, fixo(9)), "Caótico e Mau") << "drawn when blank";
    // With a hidden power the race's "Leal" and "Bom" are ignored; the first half becomes
    // "Caótico" and the die only chooses the second.
    EXPECT_EQ(Tendencia("Leal", "Bom", true, fixo(1)), "Caótico e Neutro") << "a hidden power";
    EXPECT_EQ(Tendencia("Leal", "Bom", true, fixo(4)), "Caótico e Mau");
}

TEST_F(GeradorCidadeTest, TemplesFollowThePlaneTheRacialDeitiesAndTheMainDeityFirst)
{
    const QStringList deuses = Todas(banco, "SELECT NOME FROM divindade ORDER BY ID");
    // The dice are the same in every row, so the differences come from the plane, the main deity,
    // the racial table and the combo. A racial deity must belong to the chosen plane when one is
    // given, and a deity missing from the combo is left out even when the race calls for it.
    const struct {
        const char *caso, *plano, *principal;
        bool racial;
        QStringList combo;
        QStringList templos;  // empty with a count: any of those, that many
    } casos[] = {
        {"plane and racial deity, main first", "Principal", "Aurel", true, deuses, {"Aurel", "Morvek"}},
        {"racial deity alone", "", "", true, deuses, {"Morvek"}},
        {"racial deity of another plane", "Élfico", "", true, deuses, {}},
        {"neither: the main deity alone", "", "Aurel", false, deuses, {"Aurel"}},
        {"a deity the combo lacks", "Principal", "Aurel", true, {"Aurel"}, {"Aurel"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // This removes the racial deities for one row only. The row after it expects them again,
        // so they are put back at the end of the pass.
        if (!c.racial)
            banco.ExecDD(QStringLiteral("DELETE FROM divrac"));
        GeradorCidade::TEntrada e = Entrada("Povoado");
        e.plano = QString::fromUtf8(c.plano);
        e.divindadePrincipal = QString::fromUtf8(c.principal);
        e.templos = c.combo;
        test::DadoCidade d{{100, {50, 50, 66, 10, 5}}};
        const TCidadeGerada g = Gera(e, banco, d.Funcao());
        EXPECT_EQ(g.templos, c.templos);
        QStringList clerigos;
        for (const QString &t : c.templos)
            clerigos << QStringLiteral("Clérigo de ") + t;
        // One cleric is expected for each temple, in the temples' order. The filter's trailing "de
        // " keeps a "Clérigo Mor" out of the comparison.
        QStringList postos = Coluna(g.pdm, 0).filter(QStringLiteral("Clérigo de "));
        EXPECT_EQ(postos, clerigos);
        // These rows must stay equal to those the catalogue starts with, or the next case would
        // run on other rules. Two of them link "Anão" to the same number, yet "Morvek" is expected
        // once in the temple list.
        if (!c.racial)
            banco.ExecDD(QStringLiteral("INSERT INTO divrac VALUES (1,2,'Anão'),(2,3,'Elfo'),(3,2,'Anão')"));
    }
    // Every good or neutral deity of the plane, drawn, up to F + 1.
    banco.ExecDD(QStringLiteral("DELETE FROM divrac"));
    GeradorCidade::TEntrada e = Entrada("Povoado");
    e.plano = QStringLiteral("Principal");
    e.templos = deuses;
    test::DadoCidade d{{100, {50, 50, 66, 10, 5}}};
    const TCidadeGerada g = Gera(e, banco, d.Funcao());
    // A "Povoado" has size 2, so the limit is 2 + 1 = 3. Four deities qualify and which three come
    // out depends on the dice, so the loop checks membership and not order.
    EXPECT_EQ(g.templos.size(), 3);
    for (const QString &t : g.templos)
        EXPECT_TRUE(QStringList({"Aurel", "Morvek", "Soltar", "Nerith"}).contains(t)) << t.toStdString();
}

TEST_F(GeradorCidadeTest, OrganisationsComeInTheTablesOrderFromTheAllowedSources)
{
    const QStringList todas = Todas(banco, "SELECT NOME FROM listas ORDER BY ID");
    const struct {
        const char *caso, *fontes;
        QStringList combo, orgs;
    } casos[] = {
        {"every source", "", todas, {"Guarda da Cidade", "Guilda dos Mercadores", "Círculo Druídico"}},
        {"source 1", "1", todas, {"Guarda da Cidade", "Círculo Druídico"}},
        {"sources as whole numbers", "1, x,3", todas, {"Guarda da Cidade", "Círculo Druídico", "Ordem da Lua"}},
        {"one the combo lacks", "", todas.mid(2), {"Guilda dos Mercadores", "Círculo Druídico"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        GeradorCidade::TEntrada e = Entrada("Povoado");
        e.fontes = QString::fromUtf8(c.fontes);
        e.organizacoes = c.combo;
        test::DadoCidade d{{100, {50, 50, 66, 10, 5}}};
        const TCidadeGerada g = Gera(e, banco, d.Funcao());
        EXPECT_EQ(g.organizacoes, c.orgs);
        // Each organisation brings one leader, listed in the same order as the organisations.
        QStringList lideres;
        for (const QString &o : c.orgs)
            lideres << QStringLiteral("Lider da ") + o;
        EXPECT_EQ(Coluna(g.pdm, 0).filter(QStringLiteral("Lider da ")), lideres);
    }
}

TEST_F(GeradorCidadeTest, LawsAreUniqueAscendingAndKeptToTheirConditions)
{
    // Faces 100: numbers 20, 72, 75, 80 (twice), 100, 108, 115, 116, 117.
    const std::deque<int> rolos{61, 53, 1, 56, 61, 81, 89, 96, 97, 98};
    const struct {
        const char *tipo, *poder;
        QStringList leis;
    } casos[] = {
        {"Cidade Grande", "Monarquia",
         {"Profanar o Rei (Execução).", "Roubo (Execução).", "O acesso a áreas nobres só é permitido a membros da sociedade."}},
        {"Tribo", "Comunismo",
         {"Adorar ou portar Símbolo de outra divindade (Execução).", "Roubo (Execução).",
          "O acesso a áreas nobres só é permitido a membros da sociedade.",
          "Estrangeiros não podem portar armas dentro da aldeia (Expulsão).",
          "Proibido comprar ou vender exceto os escolhidos."}},
        {"Vila Grande", "Magocracia",
         {"Roubo (Execução).", "O acesso a áreas nobres só é permitido a membros da sociedade.",
          "Proibido conjuradores Divinos.", "Proibido conjuradores que não pertençam ao arcanório."}},
    };
    for (const auto &c : casos) {
        // A new die is made for each case because a script is used up as it is read, while rolos
        // itself stays untouched.
        test::DadoCidade d{{100, rolos}};
        EXPECT_EQ(Leis(QString::fromUtf8(c.tipo), QString::fromUtf8(c.poder), d.Funcao()), c.leis) << c.poder;
    }
    // Ten faces of 1 all give number 20, so the list ends up empty instead of holding blank
    // entries.
    test::DadoCidade nenhuma{{100, std::deque<int>(10, 1)}};
    EXPECT_TRUE(Leis("Tribo", "Monarquia", nenhuma.Funcao()).isEmpty()) << "number 20 has no law";
    EXPECT_EQ(CasasReais().size(), 15);
    // The leading space is part of each name, so code that joins one to a word must not add
    // another.
    for (const QString &c : CasasReais())
        EXPECT_TRUE(c.startsWith(QLatin1Char(' '))) << c.toStdString();
}

// The whole chain is run here, from Gera through Documento and Cidade::Grava to the text of the
// store. With a fixed seed each draw depends on those before it, so adding, removing or moving a
// single draw changes everything after it and calls for new golden files.
TEST_F(GeradorCidadeTest, TwoSeededCitiesSaveTheStoresOfTheirGoldenFiles)
{
    const QStringList regioes{"Norte, Reino", "Ilha Cinza, Ilha", "Sul, Deserto"};
    const QStringList nomes{"Porto Alegre", "Campina Verde", "Serra Alta"};
    for (const auto &[tipo, semente, arquivo] :
         {std::tuple{"Tribo", 7u, "cidade-tribo.ini"}, std::tuple{"Megalópole", 11u, "cidade-megalopole.ini"}}) {
        SCOPED_TRACE(arquivo);
        GeradorCidade::TEntrada e = Entrada(tipo);
        // The remainder gives each non-negative id one of the three names. The list is captured by
        // reference and is declared outside the loop, so it outlives the entry.
        e.nomeCidade = [&nomes](int id) { return nomes.at(id % 3); };
        e.regioes = regioes;
        e.templos = Todas(banco, "SELECT NOME FROM divindade ORDER BY ID");
        e.organizacoes = Todas(banco, "SELECT NOME FROM listas ORDER BY ID");
        e.plano = QStringLiteral("Principal");
        e.divindadePrincipal = QStringLiteral("Aurel");
        const TCidadeGerada g = Gera(e, banco, test::DadoSemente(semente));
        // The generated city is laid over an earlier document whose world is already set, so the
        // golden text also records what becomes of that field.
        Cidade::TCidade base;
        base.geral.insert(QStringLiteral("Mundo"), QStringLiteral("Oerth"));
        IniStore s;
        Cidade::Grava(s, Documento(g, regioes, base));
        const QString texto = s.doc.text();
        const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/world/gabaritos/") + QString::fromUtf8(arquivo);
        // Being set is enough, whatever the value, even 0. Such a run compares nothing and passes
        // once the files are written, so the changed files have to be read before they are kept.
        if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
            QDir().mkpath(QFileInfo(caminho).path());
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
            continue;
        }
        QFile f(caminho);
        // A missing golden file ends the test here, and the city after it is not compared in that
        // run.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        // The file is read without text conversion, so a difference in line endings counts as a
        // mismatch too.
        EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
    }
}
