// The item pricing form against a real tavro-server and the rules database the build
// makes: a player's customised item with a negative additional value, confirmed for the
// items form, leaves its line in the campaign's log.

#include "CopiaBancoRegras.h"
#include "FrmCustom.h"
#include "FrmModulo.h"
#include "ServerHarness.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "World.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the confirm path through to the server's database. The session gets a player's token and
// campaign, the item is written into Sessao().vItem, and CustomUi::Abrir opens the form on it. The
// click on BtnConfirma must call the callback once and make the server store a log line, which is
// read back by SQL from the campaign's row. Session, database folder and caches have to be ready
// before the form opens.
TEST(FrmCustomServidor, ANegativeAdditionalValueGoesToTheCampaignLog)
{
    QTemporaryDir pasta;
    // The skip comes before World is built, so no server is started for a test that cannot run.
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    test::World world;
    TSessao &s = Sessao();
    s = TSessao{};
    s.vPlataforma = QStringLiteral("Linux");
    s.vServidor = QStringLiteral("http://127.0.0.1:%1").arg(world.server.port());
    s.vToken = QString::fromStdString(world.tJog1);
    s.vID_USU = QString::number(world.jog1);
    s.vUsuario = QStringLiteral("Jogador Um");
    s.vNomePer = QStringLiteral("Aria");
    s.vID_CMP = QString::number(world.cmp);
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Uteis::LimpaCachesRegras();

    TItemEntregue &h = s.vItem;
    h.vCstOrigem = QStringLiteral("FrmItens");
    h.vCstItem = QStringLiteral("Camisão de Cota de Malha");
    h.vCstIdItem = QStringLiteral("119");
    h.vCstClassif = QStringLiteral("Armadura Leve");
    h.vCstValor = 750;
    // <VLR>-500 is the additional value; it reaches EdtArdVlr as -500 and later the text of the
    // log.
    h.vCstCodigo = QStringLiteral("<BF>|<BTP>26|<TAM>4|<CA>1||<VLR>-500|");
    h.vModoItem = QStringLiteral("Edit");
    int confirmados = 0;
    CustomUi::Abrir(nullptr, [&] { ++confirmados; });
    ASSERT_TRUE(FrmCustom);
    EXPECT_EQ(FrmCustom->Aba(), 2);
    EXPECT_EQ(FrmCustom->EdtArdVlr->text(), "-500");
    FrmCustom->BtnConfirma->click();
    // No event loop runs here, so a form waiting for its deferred deletion is destroyed at this
    // call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(confirmados, 1);
    EXPECT_EQ(s.vItem.vCstItem, "Camisão de Cota de Malha");
    const std::string log = world.server.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + world.s(world.cmp));
    EXPECT_NE(log.find("Customizou o Item Camisão de Cota de Malha com o valor diferenciado negativo de -500"), std::string::npos)
        << log;
    s = TSessao{};
    Uteis::LimpaCachesRegras();
}
