// The skill DC calculator on a small rules database: the four queries through the data
// module (so null and -99 are told apart by the same SQL the program runs), the sums,
// and every skill of the built database listing without error.
#include "BancoMemoria.h"
#include "CalculoCD.h"
#include "CopiaBancoRegras.h"
#include "Consulta.h"
#include "FrmModulo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CalculoCDTest : public ::testing::Test {
protected:
    // A folder per test. It is removed when the fixture is destroyed, which comes after TearDown
    // has deleted the module.
    QTemporaryDir pasta;
    CalculoCD::TFonteCDRegras fonte;

    // The order matters: fill the database file, point the module at its folder, then recreate the
    // module and empty the lookup cache, so no answer from an earlier test's database is reused.
    void SetUp() override
    {
        {
            // The inner block ends this connection before the module is recreated on the same
            // folder.
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            b.ExecDD(QStringLiteral(
                "CREATE TABLE pericias (ID INTEGER PRIMARY KEY, PERICIA TEXT);"
                "CREATE TABLE per_cd (ID INTEGER PRIMARY KEY, ID_PRC INTEGER, ACAO TEXT, CD INTEGER, PROG INTEGER,"
                " MAX INTEGER, SOMA INTEGER);"
                "INSERT INTO pericias VALUES (1,'Escalar'),(2,'Saltar'),(3,'Ouvir'),(4,'Nadar');"
                // Escalar: two fixed bases (out of order), a progressive base, two progressive
                // modifiers (only the lower SOMA shows), three fixed modifiers; -99 and null alike.
                "INSERT INTO per_cd VALUES"
                " (1,1,'Parede lisa',25,NULL,NULL,NULL),"
                " (2,1,'Corda com nós',15,-99,-99,-99),"
                " (3,1,'Por metro de altura',10,5,30,NULL),"
                " (4,1,'Vento forte',-99,5,20,7),"
                " (5,1,'Chuva',NULL,2,10,9),"
                " (6,1,'Superfície escorregadia',NULL,NULL,NULL,5),"
                " (7,1,'Apoio',-99,-99,NULL,-5),"
                " (8,1,'Equipamento',NULL,NULL,NULL,2),"
                // Saltar: a progressive base with a step of 0 offers no quantity.
                " (9,2,'Distância',10,0,30,NULL);"));
            // Nadar: more options than the design's controls (40 fixed bases, 12 fixed modifiers).
            QString mais = QStringLiteral("INSERT INTO per_cd (ID_PRC,ACAO,CD,PROG,MAX,SOMA) VALUES ");
            // The value equals the number in the name, so a list index plus one gives the expected
            // DC. Each row ends in a comma because the modifier rows continue the same statement.
            for (int i = 0; i < 40; ++i)
                mais += QStringLiteral("(4,'Base %1',%1,NULL,NULL,NULL),").arg(i + 1);
            // The last row, i = 11, closes the statement with a semicolon in place of the comma.
            for (int i = 0; i < 12; ++i)
                mais += QStringLiteral("(4,'Mod %1',NULL,NULL,NULL,%1)%2").arg(i + 1).arg(i == 11 ? ";" : ",");
            b.ExecDD(mais);
        }
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::RecriaModulo();
        Uteis::LimpaCacheLookup();
    }
    void TearDown() override
    {
        // Deleted and set to null so no later test finds a dangling module. The folder path and
        // the cache are reset for the same reason.
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        Uteis::LimpaCacheLookup();
    }
};

QStringList textos(const QList<CalculoCD::TOpcaoCD> &l)
{
    QStringList r;
    for (const CalculoCD::TOpcaoCD &o : l)
        r << o.Texto();
    return r;
}

}

// The filled columns decide the kind. A row with a CD is a base, and one without is a modifier
// worth its SOMA; a step and a maximum make either of them progressive. The value -99 counts as
// empty exactly like null, so the row with 15 and three -99 is a fixed base.
TEST_F(CalculoCDTest, SortsTheSkillsRowsIntoTheFourKinds)
{
    // The text after "Teste de " is what gets looked up as the skill's name.
    const CalculoCD::TListaCD l = CalculoCD::ListaCDs(QStringLiteral("Teste de Escalar"), fonte);
    EXPECT_EQ(l.idPericia, 1);
    // Ordered by value, not by insertion: 15 comes before 25 although its row was added second.
    EXPECT_EQ(textos(l.basesFixas), QStringList({QString::fromUtf8("15 - Corda com nós"), QStringLiteral("25 - Parede lisa")}));
    ASSERT_EQ(l.basesProgressivas.size(), 1);
    EXPECT_EQ(l.basesProgressivas[0].Texto(), QStringLiteral("10 - Por metro de altura"));
    EXPECT_EQ(l.basesProgressivas[0].quantidades, QList<int>({0, 5, 10, 15, 20, 25, 30}));
    // Stops the test here if there is no modifier, since the next lines dereference it.
    ASSERT_TRUE(l.modificadorProgressivo);
    EXPECT_EQ(l.modificadorProgressivo->Texto(), QStringLiteral("7 - Vento forte"));
    EXPECT_EQ(l.modificadorProgressivo->quantidades, QList<int>({0, 5, 10, 15, 20}));
    EXPECT_EQ(textos(l.modificadoresFixos), QStringList({QStringLiteral("-5 - Apoio"), QStringLiteral("2 - Equipamento"),
                                                         QString::fromUtf8("5 - Superfície escorregadia")}));
}

TEST_F(CalculoCDTest, AddsTheChosenBaseAndModifiers)
{
    const CalculoCD::TListaCD l = CalculoCD::ListaCDs(QStringLiteral("Teste de Escalar"), fonte);
    struct Caso {
        const char *nome;
        // In order: index of the fixed base, index of the progressive base, its quantity, whether
        // the progressive modifier is checked, its quantity, and the indexes of the fixed
        // modifiers. -1 means no base. The indexes refer to the sorted lists, so {1, 0} is +2 and
        // -5, and 15+2-5 = 12.
        CalculoCD::TEscolhaCD escolha;
        int cd;
    };
    const Caso casos[] = {
        {"nothing chosen", {}, 0},
        {"15 with +2 and -5", {0, -1, 0, false, 0, {1, 0}}, 12},
        {"progressive base 10, 15 of step 5", {-1, 0, 15, false, 0, {}}, 13},
        {"progressive base without a quantity", {-1, 0, 0, false, 0, {}}, 10},
        // The modifier's SOMA (7) is not added, only 10 / 5.
        {"progressive modifier 10 of step 5", {-1, -1, 0, true, 10, {}}, 2},
        {"progressive modifier checked at 0", {0, -1, 0, true, 0, {}}, 15},
        {"quantity left unchecked adds nothing", {0, -1, 0, false, 20, {}}, 15},
        {"truncated toward zero", {-1, 0, 14, false, 0, {2}}, 17},
    };
    // A quantity adds quantity / step in whole numbers. The last case is 10 + 14/5 + 5 = 10+2+5 =
    // 17. The empty choice gives 0, so the default indexes select no base.
    for (const Caso &c : casos)
        EXPECT_EQ(CalculoCD::CalculaCD(l, c.escolha), c.cd) << c.nome;
    EXPECT_EQ(CalculoCD::Topo(12, QStringLiteral("Teste de Escalar")), QStringLiteral("CD 12 Teste de Escalar"));
    EXPECT_EQ(CalculoCD::Topo(0, QStringLiteral("Teste de Escalar")), QStringLiteral("CD 0 Teste de Escalar"));
}

TEST_F(CalculoCDTest, NothingToOfferListsNothing)
{
    const CalculoCD::TListaCD saltar = CalculoCD::ListaCDs(QStringLiteral("Teste de Saltar"), fonte);
    ASSERT_EQ(saltar.basesProgressivas.size(), 1);
    EXPECT_TRUE(saltar.basesProgressivas[0].quantidades.isEmpty());
    // A step of 0 divides nothing.
    EXPECT_EQ(CalculoCD::CalculaCD(saltar, {-1, 0, 30, false, 0, {}}), 10);

    // Four ways to end up empty: a skill that does not exist, one without DC rows, a roll without
    // the "Teste de " prefix, and a prefix without a name.
    for (const char *tipo : {"Teste de Voar", "Teste de Ouvir", "Iniciativa", "Teste de "}) {
        const CalculoCD::TListaCD l = CalculoCD::ListaCDs(QString::fromUtf8(tipo), fonte);
        EXPECT_TRUE(l.vazia()) << tipo;
    }
    EXPECT_EQ(CalculoCD::ListaCDs(QStringLiteral("Teste de Voar"), fonte).idPericia, 0);
    // A step of zero or below gives an empty list, not an endless one. A maximum that is no
    // multiple of the step is not reached: 4 up to 10 stops at 8.
    EXPECT_EQ(CalculoCD::Quantidades(5, 0), QList<int>());
    EXPECT_EQ(CalculoCD::Quantidades(-1, 10), QList<int>());
    EXPECT_EQ(CalculoCD::Quantidades(4, 10), QList<int>({0, 4, 8}));
}

TEST_F(CalculoCDTest, MoreRowsThanTheDesignHadControlsAreAllListed)
{
    const CalculoCD::TListaCD l = CalculoCD::ListaCDs(QStringLiteral("Teste de Nadar"), fonte);
    EXPECT_EQ(l.basesFixas.size(), 40);
    EXPECT_EQ(l.modificadoresFixos.size(), 12);
    // Also shows that the order is numeric, since sorted as text the last base would be 9.
    EXPECT_EQ(l.basesFixas.last().valor, 40);
    // Index 39 is the base worth 40 and index 11 the modifier worth 12.
    EXPECT_EQ(CalculoCD::CalculaCD(l, {39, -1, 0, false, 0, {11}}), 52);
}

// At a width of 300, a line holds up to 270. One line keeps the height passed in; beyond that it
// is 15 per line, so 540 takes two lines (30) and 541 takes three (45).
TEST(CalculoCD, LongTextsGrowTheirRowInStepsOf15)
{
    EXPECT_EQ(CalculoCD::AlturaOpcao(100, 300, 19), 19);
    EXPECT_EQ(CalculoCD::AlturaOpcao(270, 300, 19), 19);
    EXPECT_EQ(CalculoCD::AlturaOpcao(271, 300, 19), 30);
    EXPECT_EQ(CalculoCD::AlturaOpcao(540, 300, 25), 30);
    EXPECT_EQ(CalculoCD::AlturaOpcao(541, 300, 25), 45);
}

TEST(CalculoCDReal, EverySkillWithOptionsListsFromTheBuiltDatabase)
{
    QTemporaryDir pasta;
    const QString copia = CopiaBancoRegras(pasta);
    // Skips before the module is touched, so there is nothing to put back on this path.
    if (copia.isEmpty())
        GTEST_SKIP() << "the rules database has not been built";
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Uteis::LimpaCacheLookup();
    CalculoCD::TFonteCDRegras fonte;
    int comOpcoes = 0;
    {
        BancoMemoria b(copia);
        // Gives each skill that has DC rows along with its row count, the upper limit for what the
        // lists may hold.
        Sql::Comando q = b.Prepara(QStringLiteral(
            "SELECT DISTINCT p.PERICIA, (SELECT count(*) FROM per_cd c WHERE c.ID_PRC = p.ID) FROM pericias p"
            " WHERE EXISTS (SELECT 1 FROM per_cd c WHERE c.ID_PRC = p.ID)"));
        while (q.step()) {
            const QString nome = q.texto(0);
            const int linhas = q.texto(1).toInt();
            const CalculoCD::TListaCD l = CalculoCD::ListaCDs(QStringLiteral("Teste de ") + nome, fonte);
            const int listadas = int(l.basesFixas.size() + l.basesProgressivas.size() + l.modificadoresFixos.size())
                                 + (l.modificadorProgressivo ? 1 : 0);
            EXPECT_GT(l.idPericia, 0) << nome.toStdString();
            EXPECT_GT(listadas, 0) << nome.toStdString();
            // Fewer may be listed than stored, because one progressive modifier is shown even when
            // the skill has several.
            EXPECT_LE(listadas, linhas) << nome.toStdString();
            ++comOpcoes;
        }
    }
    // Without this, a query returning no rows would skip the loop and pass.
    EXPECT_GT(comOpcoes, 10);
    EXPECT_EQ(FrmModulo->Falhas(), 0);
    // There is no fixture here, so the cleanup is done by hand. The checks after the set-up are
    // EXPECT and not ASSERT, so a failed one still gets this far.
    delete FrmModulo;
    FrmModulo = nullptr;
    TFrmModulo::PastaBanco().clear();
    Uteis::LimpaCacheLookup();
}
