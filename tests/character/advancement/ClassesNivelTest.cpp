// The class of each level: the grid rewritten when a class is applied or a level deleted,
// the completion of a typed name and the classes the picker offers.
#include "BancoMemoria.h"
#include "ClassesNivel.h"
#include "LeituraRegras.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace ClassesNivel;

namespace {

const QStringList kCabecalho{"", "DV", "NV", "Classe", "PV"};

Tabela Grade(const QList<QStringList> &linhas)
{
    Tabela t{kCabecalho};
    for (const QStringList &l : linhas)
        t << l;
    return t;
}

QStringList Coluna(const Tabela &t, int c)
{
    QStringList r;
    for (int i = 1; i < t.size(); ++i)
        r << t[i].value(c);
    return r;
}

class ClassesBanco : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into classe (ID, CLASSE, TIPO, DV, ID_FON, BUSCA) values "
            "(1, 'Guerreiro', 'Inicial', 'd10', 1, 'guerreiro'),"
            "(2, 'Guerreiro Místico', 'Prestígio', 'd8', 2, 'guerreiro mistico'),"
            "(3, 'Guerrilheiro', 'Inicial', 'd8', 1, 'guerrilheiro'),"
            "(4, 'Mago', 'Inicial', 'd4', 1, 'mago'),"
            "(5, 'Mago_X', 'Épico', 'd4', 3, 'mago_x'),"
            "(6, 'Anão', 'Raça', 'd8', 1, 'anao'),"
            "(7, 'Magnata', 'Prestígio', 'd6', 1, 'magnata');")));
        Uteis::LimpaCachesRegras();
    }
    void TearDown() override { Uteis::LimpaCachesRegras(); }
};

}

TEST(ClassesNivel, ApplyingAClassCountsItsLevelsFromTheTop)
{
    const Tabela antes = Grade({{"1", "1", "1", "Guerreiro", "10"},
                                {"4", "2", "1", "Mago", "3"},
                                {"1", "3", "2", "Guerreiro", "7"},
                                {"", "4", "", "", ""}});
    // Level 2 becomes Fighter: the later Fighter row is now his third level.
    const TAplicacao a = Aplica(antes, 2, {"1", "Guerreiro", "6"}, 1);
    EXPECT_EQ(Coluna(a.niveis, 2), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(a.niveis[2], (QStringList{"1", "2", "2", "Guerreiro", "6"}));
    EXPECT_EQ(a.acrescimoPV, 7);
    // A new level 4 in Wizard; an unreadable hit point cell counts 1.
    const TAplicacao b = Aplica(antes, 4, {"4", "Mago", "x"}, -3);
    EXPECT_EQ(b.niveis[4], (QStringList{"4", "4", "2", "Mago", "x"}));
    EXPECT_EQ(b.acrescimoPV, -2);
    EXPECT_EQ(Coluna(b.niveis, 1), (QStringList{"1", "2", "3", "4"}));
    // A level past the grid grows it.
    EXPECT_EQ(Aplica(Grade({}), 1, {"1", "Guerreiro", "10"}, 0).niveis.size(), 2);
}

TEST(ClassesNivel, ReplacingALevelsClassCountsTheOldClasssLaterLevelsAgain)
{
    const Tabela antes = Grade({{"1", "1", "1", "Guerreiro", "10"},
                                {"1", "2", "2", "Guerreiro", "6"},
                                {"1", "3", "3", "Guerreiro", "7"},
                                {"4", "4", "1", "Mago", "3"}});
    // Level 2 becomes Wizard: the Fighter of level 3 is his second Fighter level now, and
    // the Wizard of level 4 his second Wizard level.
    const TAplicacao a = Aplica(antes, 2, {"4", "Mago", "4"}, 0);
    EXPECT_EQ(Coluna(a.niveis, 3), (QStringList{"Guerreiro", "Mago", "Guerreiro", "Mago"}));
    EXPECT_EQ(Coluna(a.niveis, 2), (QStringList{"1", "1", "2", "2"}));
    // The same class again changes no count.
    EXPECT_EQ(Coluna(Aplica(antes, 2, {"1", "Guerreiro", "8"}, 0).niveis, 2), (QStringList{"1", "2", "3", "1"}));
}

TEST(ClassesNivel, DeletingAMiddleLevelRenumbersTheLaterRowsOfItsClass)
{
    const Tabela t = Exclui(Grade({{"1", "1", "1", "Guerreiro", "10"},
                                   {"1", "2", "2", "Guerreiro", "6"},
                                   {"1", "3", "3", "Guerreiro", "7"},
                                   {"9", "4", "1", "Ladino", "4"}}),
                            2);
    EXPECT_EQ(Coluna(t, 3), (QStringList{"Guerreiro", "Guerreiro", "Ladino"}));
    EXPECT_EQ(Coluna(t, 2), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(Coluna(t, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Coluna(t, 4), (QStringList{"10", "7", "4"}));
    // Out of range: unchanged.
    EXPECT_EQ(Exclui(t, 0), t);
    EXPECT_EQ(Exclui(t, 4), t);
}

TEST(ClassesNivel, LevelOneAndPickerTypes)
{
    EXPECT_TRUE(TipoPrimeiroNivel("Inicial"));
    EXPECT_TRUE(TipoPrimeiroNivel(QString::fromUtf8("Raça")));
    EXPECT_FALSE(TipoPrimeiroNivel(QString::fromUtf8("Prestígio")));
    const struct {
        const char *tipo;
        bool primeiro;
        int linhas;
        bool oferece;
    } casos[] = {
        {"Inicial", true, 1, true},      {"Prestígio", true, 1, false},  {"Raça", true, 1, false},
        {"Prestígio", false, 19, true},  {"Épico", false, 19, false},    {"Épico", false, 20, true},
        {"Raça", false, 20, false},      {"Prestígio", false, 25, true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TipoNoSeletor(QString::fromUtf8(c.tipo), c.primeiro, c.linhas), c.oferece)
            << c.tipo << " " << c.linhas;
}

// The question about a class change carries its answer's data through the dialog and back:
// a bar in the hit points cannot shift the fields, one in the name stays in the name.
TEST(ClassesNivel, AClassChangeAskedAboutReadsBackAsItWasAsked)
{
    const struct {
        const char *pv;
        bool reseta;
        const char *nome;
        const char *lido;
    } casos[] = {
        {"7", true, "Mago", "7"},
        {"", false, "Guerreiro", ""},
        {"1|2", false, "Ladino", "12"},
        {"4", true, "Clérigo|Sombrio", "4"},
    };
    for (const auto &c : casos) {
        const TPedidoClasse p = LePedido(TextoPedido(QString::fromUtf8(c.pv), c.reseta, QString::fromUtf8(c.nome)));
        EXPECT_EQ(p.pv, QString::fromUtf8(c.lido)) << c.nome;
        EXPECT_EQ(p.reseta, c.reseta) << c.nome;
        EXPECT_EQ(p.nome, QString::fromUtf8(c.nome));
    }
    // A bare name, as an older question carried it.
    const TPedidoClasse nome = LePedido(QStringLiteral("Bardo"));
    EXPECT_EQ(nome.nome, QStringLiteral("Bardo"));
    EXPECT_TRUE(nome.pv.isEmpty());
    EXPECT_FALSE(nome.reseta);
}

TEST(ClassesNivel, SearchPatternTakesWildcardsLiterally)
{
    EXPECT_EQ(PadraoBusca(QString::fromUtf8("GUERRÉ")), "guerre%");
    EXPECT_EQ(PadraoBusca("a%b_c\\"), "a\\%b\\_c\\\\%");
}

TEST(ClassesNivel, CompletionPrefersAClassTheCharacterHas)
{
    const Tabela grade = Grade({{"1", "1", "1", "", ""}, {"3", "2", "1", "Guerrilheiro", "5"}});
    const QStringList r{"Guerreiro", "Guerreiro Místico", "Guerrilheiro"};
    EXPECT_EQ(Completa("Gue", r, grade), "Guerrilheiro");
    EXPECT_EQ(Completa("Gue", r, Grade({})), "Gue");
    EXPECT_EQ(Completa("guerreiro", r, Grade({})), "Guerreiro");
    EXPECT_EQ(Completa("Guerreiro", r, Grade({})), "Guerreiro");
    EXPECT_EQ(Completa("Mag", {"Mago"}, Grade({})), "Mago");
    EXPECT_EQ(Completa("Xyz", {}, grade), "Xyz");
}

TEST_F(ClassesBanco, NamesHonourBansSourcesAndLiteralWildcards)
{
    EXPECT_EQ(Nomes(PadraoBusca("gue"), "", ""),
              (QStringList{"Guerreiro", QString::fromUtf8("Guerreiro Místico"), "Guerrilheiro"}));
    // A ban list "3,x" reads as 3; a source list keeps to its books.
    EXPECT_EQ(Nomes(PadraoBusca("gue"), "3,x", ""), (QStringList{"Guerreiro", QString::fromUtf8("Guerreiro Místico")}));
    EXPECT_EQ(Nomes(PadraoBusca("gue"), "3,x", "1"), (QStringList{"Guerreiro"}));
    EXPECT_TRUE(Nomes(PadraoBusca("gue"), "", "x").isEmpty());
    // "_" is a letter to look for, not any letter.
    EXPECT_EQ(Nomes(PadraoBusca("mag"), "", ""), (QStringList{"Magnata", "Mago", "Mago_X"}));
    EXPECT_EQ(Nomes(PadraoBusca("mago_"), "", ""), (QStringList{"Mago_X"}));
    EXPECT_TRUE(Nomes(PadraoBusca("ma_o"), "", "").isEmpty());
    EXPECT_TRUE(Nomes(PadraoBusca("' or 1=1 --"), "", "").isEmpty());
}

TEST_F(ClassesBanco, PickerOffersTheTypesOfTheLevelAmongTheMetClasses)
{
    EXPECT_EQ(ClassesDoSeletor(true, 2, "1,2,3,4,5,6,7"), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(ClassesDoSeletor(false, 5, "1,2,4,5,6"), (QList<qint64>{1, 2, 4}));
    EXPECT_EQ(ClassesDoSeletor(false, 20, "1,2,4,5,6"), (QList<qint64>{1, 2, 4, 5}));
    EXPECT_TRUE(ClassesDoSeletor(false, 5, "").isEmpty());
}
