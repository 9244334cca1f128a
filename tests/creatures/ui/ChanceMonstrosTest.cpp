// The bestiary's combat balance report offscreen against a real tavro-server, on the real
// rules database: the catalogue's ogre built in the pane against the campaign's two player
// characters, whose summaries are in the campaign's combat document on the server. The
// page is kept as a golden file (TAVRO_GABARITOS=1 rewrites it).
#include "World.h"
#include "../../campaign/ui/FormServidor.h"
#include "CopiaBancoRegras.h"

#include "ChanceMonstros.h"
#include "EstadoCriatura.h"
#include "FrmModulo.h"
#include "FrmMonstros.h"
#include "IniStore.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Stores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Aria fights with a longsword (and a dagger she never picks), Bran with a light crossbow;
// Cyr plays in another campaign.
const char *const kResumoAria =
    "<PV>24</PV><CA>18 T:11 S:17</CA><FRT>5</FRT><REF>2</REF><VON>1</VON><BBA>6</BBA><FOR>16</FOR><DES>12</DES>"
    "<ATQ><AR1>|72||BA|F|0|0|1.00||1|</AR1>|<AR2>|41||BA|DF|0|0|1.00||1|</AR2>|</ATQ>";
const char *const kResumoBran = "<PV>14</PV><CA>13 T:12 S:11</CA><FRT>2</FRT><REF>3</REF><VON>6</VON><BBA>2</BBA>"
                                "<FOR>8</FOR><DES>14</DES><RM>12</RM><ATQ><AR1>|55||BA|D|0|0|0.00||1|</AR1>|</ATQ>";
const char *const kResumoCyr = "<PV>99</PV><CA>30</CA><BBA>20</BBA>";

class ChanceMonstrosTest : public test::WorldSuite<ChanceMonstrosTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::MestreNoServidor(pasta, *world);
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        VizinhosBestiario() = TVizinhosBestiario{};
        ChanceUi::Ligar();
        auto &db = world->server;
        db.sql("UPDATE campanha.personagem SET NOME = 'Aria' WHERE ID = " + world->s(world->per1));
        const auto chave = [&](int64_t id, const char *resumo) {
            return "PDJ_" + world->s(id) + "=" + resumo + "\r\n";
        };
        const std::string doc = "[PDJ]\r\n" + chave(world->per1, kResumoAria) + chave(world->per2, kResumoBran) +
                                chave(world->perOther, kResumoCyr);
        db.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + doc + "' WHERE ID = " + world->s(world->cmp));
    }
    void TearDown() override
    {
        MonstrosUi::Destruir();
        VizinhosBestiario() = TVizinhosBestiario{};
        EstadoCriatura() = TEstadoCriatura();
        Sessao().Crinado = false;
        Sessao().vMontando = false;
        if (dialogo)
            test::DesfazFormServidor(dialogo);
    }
    // The bestiary on the catalogue's ogre, built in the pane.
    static TFrmMonstros &AbreOgro()
    {
        MonstrosUi::Abrir();
        TFrmMonstros &f = *FrmMonstros;
        f.BtnListarClick();
        int linha = -1;
        for (int i = 0; i < f.Grid->rowCount(); ++i)
            if (f.Grid->item(i, 1)->text() == QStringLiteral("Ogro"))
                linha = i;
        EXPECT_GE(linha, 0);
        f.GridCellClick(1, linha);
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
        return f;
    }
    static TTabChance &Aba() { return TTabChance::De(FrmMonstros); }
};

}

TEST_F(ChanceMonstrosTest, TheOgreAgainstThePartyOfTheCampaign)
{
    TFrmMonstros &f = AbreOgro();
    const QString titulo = f.LbTopo->text();
    Sessao().vMontando = true;
    f.BtnMonPer->click();
    ASSERT_EQ(f.TCFichas->currentWidget(), &Aba());
    EXPECT_EQ(f.LbTopo->text(), QStringLiteral("Balanceamento de Combate"));
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(dialogo->isHidden()) << dialogo->LbPergunta->text().toStdString();

    const QString atual = Aba().WebChance->toPlainText() + QLatin1Char('\n');
    EXPECT_FALSE(atual.contains(QStringLiteral("Cyr")));
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/creatures/dados/chance-ogro.txt");
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QFile g(caminho);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(atual.toUtf8());
    } else {
        QFile g(caminho);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << caminho.toStdString() << " (TAVRO_GABARITOS=1 writes it)";
        EXPECT_EQ(atual.toStdString(), QString::fromUtf8(g.readAll()).toStdString());
    }
    // The report's labels are bold; the names are data.
    const QString html = Aba().WebChance->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700;\">Aria</span>")) ||
                html.contains(QStringLiteral("font-weight:600;\">Aria</span>")))
        << html.toStdString();

    // Voltar goes back to the pane, with its title.
    f.BtnColoseClick();
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_EQ(f.LbTopo->text(), titulo);
}

TEST_F(ChanceMonstrosTest, TheTrackersUnsavedChangesSurviveTheReport)
{
    ASSERT_TRUE(Uteis::LerINI());
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "Rodada", "7");
    world->server.sql("UPDATE campanha.personagem SET NOME = '<b>Aria</b>' WHERE ID = " + world->s(world->per1));
    TFrmMonstros &f = AbreOgro();
    f.BtnMonPer->click();
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, "L", "Iniciativas", "Rodada"), "7");
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Ini).alteracoes().size(), 1);
    // A name that looks like markup is shown as it was typed.
    EXPECT_TRUE(Aba().WebChance->toPlainText().contains(QStringLiteral("para derrubar <b>Aria</b>.")));
}

TEST_F(ChanceMonstrosTest, AServerThatCannotAnswerIsSaidAndLowersTheFlag)
{
    TFrmMonstros &f = AbreOgro();
    const QString token = Sessao().vToken;
    Sessao().vToken = QStringLiteral("sessao-encerrada");
    Sessao().vMontando = true;
    f.BtnMonPer->click();
    Sessao().vToken = token;
    EXPECT_FALSE(Sessao().vMontando);
    // The party could not be read: the report says so and shows no page.
    EXPECT_FALSE(dialogo->isHidden());
    EXPECT_TRUE(dialogo->LbPergunta->text().startsWith(QStringLiteral("Não foi possível montar o relatório de chances")))
        << dialogo->LbPergunta->text().toStdString();
    EXPECT_TRUE(Aba().WebChance->toPlainText().isEmpty());
}

// Pictures for a person to look at: the report of the ogre against the party, from its top
// and further down, both themes, at 1366×768. Only with TAVRO_CAPTURA set:
//   xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb TAVRO_CAPTURA=/tmp/shots
//   tavro_creatures_ui_tests --gtest_filter='*ChanceMonstros*Captura*' --gtest_also_run_disabled_tests
TEST_F(ChanceMonstrosTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    Sessao().vVersao = QStringLiteral("26.12.14");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmMonstros &f = AbreOgro();
        f.resize(1366, 728);
        f.BtnMonPer->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/chance-tema%2.png").arg(saida).arg(tema)));
        Aba().WebChance->verticalScrollBar()->setValue(Aba().WebChance->verticalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/chance-fim-tema%2.png").arg(saida).arg(tema)));
        MonstrosUi::Destruir();
    }
}
