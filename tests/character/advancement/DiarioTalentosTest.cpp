// Daily feat uses: the counter spent by the marker's cost, the question past the limit,
// the overuse line and the master's notice, and the class block the marker is read from.
#include "BancoMemoria.h"
#include "Comando.h"
#include "DiarioTalentos.h"
#include "EstadoPersonagem.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace DiarioTalentos;

namespace {

// Builds a feat row at its full width first, so the cells can be set by column index and those not
// set stay empty.
QStringList Linha(const QString &id, const QString &origem, const QString &usos)
{
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Id] = id;
    l[ColTalento::Origem] = origem;
    l[ColTalento::Texto] = QStringLiteral("Fúria");
    l[ColTalento::UsosDia] = usos;
    return l;
}

// Replaces the services with lambdas over the fixture's own members. They read beneficio and dia
// at the time of the call, so a test can change either between two uses without wiring the
// services again.
class Diario : public ::testing::Test {
protected:
    QMap<QString, QString> dia;
    QStringList logs, perguntas, avisos;
    QString beneficio = QStringLiteral("<ATV>1|[D-1]");
    TServicosDiario s;

    void SetUp() override
    {
        // Row 0 is a blank one that holds no feat. Feat 12 sits in row 1 with three uses per day.
        s.talentos = {QStringList(ColTalento::Colunas), Linha("12", "Bárbaro_1", "3")};
        s.personagem = QStringLiteral("Kara");
        s.campanha = QStringLiteral("7");
        s.Talento = [](const QString &, const QString &c) {
            return c == QLatin1String("TALENTO") ? QStringLiteral("Fúria") : QString();
        };
        s.TextoClasse = [this](const QString &, const QString &) { return beneficio; };
        // A key not yet written reads as an empty string, which is how a feat not used today
        // looks: counting then starts from the uses per day.
        s.LeDia = [this](const QString &k) { return dia.value(k); };
        s.GravaDia = [this](const QString &k, const QString &v) { dia[k] = v; };
        s.LogTurn = [this](const QString &t) { logs << t; };
        s.Pergunta = [this](const QString &t, const QString &id) { perguntas << id + "|" + t; };
        s.AvisaMestre = [this](const QString &c, const QString &t) { avisos << c + "|" + t; };
    }
};

}

TEST_F(Diario, OneUseAtATimeThenTheQuestionThenTheOveruse)
{
    // Three uses at a cost of 1 leave 2, 1 and 0. The use that reaches 0 is still an ordinary
    // counted one.
    for (const char *resta : {"2", "1", "0"}) {
        EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
        EXPECT_EQ(dia.value("TAL_12"), resta);
        EXPECT_EQ(logs.last(), QString::fromUtf8("usou o talento Talento Fúria restam: ") + resta);
    }
    // With 0 left, an unconfirmed use only asks. The counter must stay at 0, since the player may
    // still answer no.
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Perguntou);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QString::fromUtf8("12|Seu limite diário para Fúria acabou,\rDeseja prosseguir?"));
    EXPECT_EQ(dia.value("TAL_12"), "0");

    // "Sim": the feat id came back with the answer.
    EXPECT_EQ(BaixaTalDia("12", true, s), TResultado::Excedido);
    EXPECT_EQ(logs.last(), QString::fromUtf8("#ATENÇÃO# Talento Fúria usado além do limite diário"));
    EXPECT_EQ(dia.value("TAL_12"), "-1");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "7|" + AvisoExcesso(QString::fromUtf8("Fúria"), "Kara"));
    // Names holding the channel's separators arrive whole, as text.
    const Canal::TComando c = Canal::TComando::Ler(AvisoExcesso(QString::fromUtf8("Fúria|x"), "<PER>Kara")).ComCabeca(1);
    EXPECT_EQ(c.Cabeca(), QStringList{"MSG"});
    EXPECT_EQ(c.QtdCampos(), 1);
    EXPECT_EQ(c.Campo(0), QString::fromUtf8("#Atenção# Talento Fúria|x usado por <PER>Kara além do limite diário"));

    // The master using the feat past the limit logs it and tells nobody.
    s.mestre = true;
    EXPECT_EQ(BaixaTalDia("12", true, s), TResultado::Excedido);
    EXPECT_EQ(dia.value("TAL_12"), "-2");
    EXPECT_EQ(avisos.size(), 1);
}

TEST_F(Diario, MarkerCostCountersAndFeatsWithoutALimit)
{
    // A cost of 2 against 3 uses goes 3, 1, -1. The second use passes although only 1 is left,
    // because the limit is reached when the counter is at zero or below, not when it is less than
    // the cost.
    beneficio = QStringLiteral("[D-2]");
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
    EXPECT_EQ(dia.value("TAL_12"), "1");
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
    EXPECT_EQ(dia.value("TAL_12"), "-1");
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Perguntou);

    // The new day erases [Dia]: counting starts again from the uses per day.
    dia.clear();
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
    EXPECT_EQ(dia.value("TAL_12"), "1");

    // Cases with nothing to count: a text without the marker, a feat with no row in the list, and
    // IDs that are not plain numbers. None may write a counter or a log line.
    const struct {
        const char *id, *beneficio;
    } semLimite[] = {{"12", "<ATV>1|"}, {"13", "[D-1]"}, {"12x", "[D-1]"}, {"1) or (1=1", "[D-1]"}, {"", "[D-1]"}};
    for (const auto &c : semLimite) {
        dia.clear();
        logs.clear();
        beneficio = QString::fromUtf8(c.beneficio);
        EXPECT_EQ(BaixaTalDia(c.id, false, s), TResultado::SemLimite) << c.id << c.beneficio;
        EXPECT_TRUE(dia.isEmpty());
        EXPECT_TRUE(logs.isEmpty());
    }
    // The single question is the one asked earlier in this test; the loop added none.
    EXPECT_TRUE(perguntas.size() == 1 && avisos.isEmpty());
    // A marker whose cost cannot be read costs 1, while text without the "[D-" form costs 0,
    // meaning no limit.
    EXPECT_EQ(Custo("[D-x]"), 1);
    EXPECT_EQ(Custo("[D-3]"), 3);
    EXPECT_EQ(Custo("[D3]"), 0);
}

TEST_F(Diario, TheLastRowOfTheFeatGivesItsUsesAndItsOrigin)
{
    QStringList origens;
    // Records the origin asked for. Comparing with a one-entry list also shows that the text is
    // fetched just once.
    s.TextoClasse = [&origens](const QString &, const QString &o) {
        origens << o;
        return QStringLiteral("[D-1]");
    };
    // A second row for feat 12, with 5 uses: the count goes to 5 - 1 = 4, not 3 - 1 = 2.
    s.talentos << Linha("12", "Bárbaro_11", "5");
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
    EXPECT_EQ(dia.value("TAL_12"), "4");
    EXPECT_EQ(origens, QStringList{QString::fromUtf8("Bárbaro_11")});
}

// The marker lives in the barbarian's block of the feat's description: it is read for a
// use from any page, whichever class the advancement page has selected.
TEST(DiarioBanco, MarkerOfTheFeatsOwnClassBlock)
{
    BancoMemoria banco;
    // The schema is found through the source directory macro, so the test does not depend on the
    // working directory.
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    // Done before the rows are read and again at the end, so that rules cached from one database
    // do not answer for another.
    Uteis::LimpaCachesRegras();
    // The general BENEFICIOS text has no marker, and neither has the Mago block. A counted use can
    // therefore come only from the Bárbaro block of DESCRICAO.
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(
        "insert into classe (ID, CLASSE) values (1, 'Bárbaro'), (2, 'Mago');"
        "insert into talento (ID, TALENTO, BUSCA, BENEFICIOS, DESCRICAO) values (12, 'Fúria', 'furia', '<ATV>1|',"
        " 'Texto.----Mago----{<ATV>2|}----Bárbaro----{<ATV>1|[D-1]}');")));
    QMap<QString, QString> dia;
    // The standard services are kept for reading the feat's texts, so the real lookup is under
    // test. Only the day's counter and the log are redirected to local variables.
    TServicosDiario s = ServicosPadrao();
    s.talentos = {QStringList(ColTalento::Colunas), Linha("12", QString::fromUtf8("Bárbaro_1"), "2")};
    s.LeDia = [&dia](const QString &k) { return dia.value(k); };
    s.GravaDia = [&dia](const QString &k, const QString &v) { dia[k] = v; };
    QStringList logs;
    s.LogTurn = [&logs](const QString &t) { logs << t; };
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::Contado);
    EXPECT_EQ(dia.value("TAL_12"), "1");
    EXPECT_EQ(logs, QStringList{QString::fromUtf8("usou o talento Talento Fúria restam: 1")});

    // The same feat granted by the wizard's block has no limit.
    s.talentos[1][ColTalento::Origem] = QStringLiteral("Mago_3");
    dia.clear();
    EXPECT_EQ(BaixaTalDia("12", false, s), TResultado::SemLimite);
    Uteis::LimpaCachesRegras();
}
