// Readers over a scratch rules database made from the real schema.
#include "BancoMemoria.h"
#include "Experiencia.h"
#include "LeituraRegras.h"
#include "RegrasClasse.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// Gives each test its own database with the real tables. The rule caches are shared by the
// process, so they are cleared on both sides of a test; otherwise rows read in one test could
// answer a query in the next.
class TabelasNiveis : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
    }
    void TearDown() override
    {
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
    }
    // The ASSERT ends just this helper: a failed statement is recorded, but the test goes on with
    // the rows it has.
    void sql(const char *t) { ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(t))); }
};

TEST_F(TabelasNiveis, ProgressBarBetweenThresholdsAndFullPastTheLast)
{
    // Rows out of order: the thresholds are found by value, not by table order.
    sql("insert into xppo (ID, NIVEL, XP) values (3, 3, 3000), (1, 1, 0), (4, 4, 6000), (2, 2, 1000);");
    // The fraction is the way covered between two thresholds: 2000 lies between 1000 and 3000, so
    // 1000 of 2000 is 0.5. With no next threshold the bar is full and the text is "/ " with
    // nothing after it.
    const struct {
        int total;
        int atual;
        std::optional<int> proximo;
        double fracao;
        const char *texto;
    } casos[] = {
        {0, 0, 1000, 0.0, "/ 1000"},
        {2000, 1000, 3000, 0.5, "/ 3000"},
        {3000, 3000, 6000, 0.0, "/ 6000"},
        {6000, 6000, std::nullopt, 1.0, "/ "}, // at the last threshold
        {9000, 6000, std::nullopt, 1.0, "/ "}, // past it
    };
    for (const auto &c : casos) {
        const NivelXP::TLimiares l = NivelXP::Limiares(c.total);
        EXPECT_EQ(l.atual, c.atual) << c.total;
        EXPECT_EQ(l.proximo, c.proximo) << c.total;
        EXPECT_DOUBLE_EQ(NivelXP::Fracao(c.total, l), c.fracao) << c.total;
        EXPECT_EQ(NivelXP::TextoProximo(l), c.texto) << c.total;
    }
}

TEST_F(TabelasNiveis, TwoEqualThresholdsGiveAFullBarWithoutDividingByZero)
{
    // The next threshold must be above the total. The second 1000 is not, so none is found and the
    // bar is full.
    sql("insert into xppo (ID, NIVEL, XP) values (1, 1, 0), (2, 2, 1000), (3, 3, 1000);");
    const NivelXP::TLimiares l = NivelXP::Limiares(1000);
    EXPECT_EQ(l.atual, 1000);
    EXPECT_FALSE(l.proximo.has_value());
    EXPECT_DOUBLE_EQ(NivelXP::Fracao(1000, l), 1.0);
    // Even handed an empty interval directly.
    EXPECT_DOUBLE_EQ(NivelXP::Fracao(1000, {1000, 1000}), 1.0);
    // A reversed interval, with the next threshold below the current one, also gives a full bar
    // rather than a negative fraction.
    EXPECT_DOUBLE_EQ(NivelXP::Fracao(1000, {1000, 900}), 1.0);
}

TEST_F(TabelasNiveis, ClassRowsReadAsTypedValues)
{
    // The weapon rows are mixed on purpose: one belongs to class 1 and one has no weapon id. Just
    // 44 and 31 may be returned for the Druida.
    sql(R"(
insert into classe (ID, CLASSE, ABREV, TIPO, DV, BBA, FORT, REFL, VONT, PRC_NIV, ATRIBUTOS, ARM_SIM, ARM_COM, ARM_EXO)
values (1, 'Guerreiro', 'Gue', 'Inicial', 'd10', 20, '12', '8', '8', 2, '132546', 'sim', 'sim', ''),
       (2, 'Druida', 'Dru', 'Inicial', 'd8', 15, '12', '8', '12', 4, '', 'Lista', '', '');
insert into classe_arm (ID, ID_CLA, ID_ARM) values (1, 2, 44), (2, 2, 31), (3, 1, 99), (4, 2, NULL);
)");
    // A row written without BBA (NULL) reads as 10.
    sql("insert into classe (ID, CLASSE, TIPO, DV) values (3, 'Sem Base', 'Inicial', '6');"
        "update classe set BBA = '' where ID = 3;");

    const std::optional<TClasseRegras> g = RegrasClasse::Classe(1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->nome, "Guerreiro");
    // The die is read with or without its prefix: "d10" gives 10 here and the plain "6" of class 3
    // gives 6.
    EXPECT_EQ(g->dado, 10);
    EXPECT_EQ(g->bba, 20);
    EXPECT_TRUE(g->fortBoa);
    EXPECT_FALSE(g->reflBoa);
    EXPECT_EQ(g->pericias, 2);
    EXPECT_TRUE(RegrasClasse::Armas(*g).isEmpty()); // "sim" is not a list

    const std::optional<TClasseRegras> d = RegrasClasse::Classe(2);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->vontBoa);
    // The order is that of the link rows, not of the weapon ids.
    EXPECT_EQ(RegrasClasse::Armas(*d), (QList<qint64>{44, 31}));

    const std::optional<TClasseRegras> s = RegrasClasse::Classe(3);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->bba, 10);
    EXPECT_EQ(s->dado, 6);
    EXPECT_FALSE(s->fortBoa);

    // An unknown id gives an empty optional, so callers must test it before reading a field.
    EXPECT_FALSE(RegrasClasse::Classe(77));
    for (const char *v : {"", " ", "x"})
        EXPECT_EQ(RegrasClasse::BBA(v), 10) << v;
    // A good save is the exact number 12 once spaces are trimmed; "121" contains it and still does
    // not count.
    for (const char *v : {"8", "", "121", " 12 "})
        EXPECT_EQ(RegrasClasse::SalvaBoa(v), QString(v).trimmed() == "12") << v;
}
