// The hub opens a character through its hook: the character window assembles it from the
// real server and lands on the identity page of a character still without one; a
// character the server does not let the user read is refused with one message and the
// hub stays usable.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmInter.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "HubListas.h"
#include "Mensagem.h"
#include "Montagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

class AbrirPersonagemServidor : public WorldSuite<AbrirPersonagemServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;
    QWidget *janela = nullptr;
    THubListas *hub = nullptr;

    void SetUp() override
    {
        // A skip here ends SetUp early, yet TearDown still runs. The window pointers start as null
        // so that deleting them then does nothing.
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // There is no WHERE clause, so every character loses its sheet. This puts the first test's
        // character back to never filled in, whatever ran before.
        world->server.sql("UPDATE campanha.personagem SET FICHA = NULL");
        clienteservidor::Liga(banco.path(), world->server.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        janela = new QWidget;
        hub = new THubListas(janela);
        janela->resize(700, 500);
        janela->show();
        // The hub reaches the character window through this hook, and the window gets back to the
        // hub through MostrarHub. Together they form the round trip the first test follows.
        TFrmInter::Ganchos().AbrirPersonagem = &PersonagemUi::AbrirPersonagem;
        TFrmCamPer::Ligacoes().MostrarHub = [this] { janela->show(); };
    }
    void TearDown() override
    {
        delete FrmPersona;
        FrmPersona = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        // The hub list is a child of this widget and is deleted along with it.
        delete janela;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmInter::Ganchos().AbrirPersonagem = nullptr;
        // The MostrarHub hook captured this fixture, so the default hooks are put back before the
        // fixture goes away.
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        // The world may be null when the suite could not be started, and then there is no
        // connection to undo.
        if (world)
            clienteservidor::Desliga();
    }

    // Returns null when the hub does not list the character, which the second test uses to show
    // that a hidden one is absent.
    QListWidgetItem *itemDe(int64_t id) const
    {
        for (int i = 0; i < hub->lbGrid->count(); ++i)
            if (hub->lbGrid->item(i)->data(THubListas::PapelID).toString() == QString::number(id))
                return hub->lbGrid->item(i);
        return nullptr;
    }
    // An assembly not yet started is also not running, so the stage must be above zero for it to
    // count as finished. The show timer must be idle too, because it may still be about to start
    // the work.
    static bool montado()
    {
        return FrmCamPer && !FrmCamPer->TShow->isActive() && !FrmCamPer->Etapas().EmAndamento()
               && FrmCamPer->Etapas().Estagio() > 0;
    }
};

}

TEST_F(AbrirPersonagemServidor, TheHubsListOpensTheCharacterAndClosingReturnsToIt)
{
    hub->SetModo('P');
    hub->ListaCP();
    QListWidgetItem *item = itemDe(world->per1);
    // The item is passed to the click handler next, so a missing one has to end the test here.
    ASSERT_TRUE(item);
    hub->ListBoxItem1Click(item);
    ASSERT_TRUE(FrmCamPer);
    // The hub is hidden as part of the click, before the assembly has finished.
    EXPECT_FALSE(janela->isVisible());
    ESPERA_QUE(montado(), 20000);

    EXPECT_EQ(Sessao().vID_PER, QString::number(world->per1));
    EXPECT_EQ(Sessao().vID_CMP, QString::number(world->cmp));
    EXPECT_TRUE(FrmCamPer->LbTopo->text().contains("Aria")) << FrmCamPer->LbTopo->text().toStdString();
    EXPECT_FALSE(FrmCamPer->PAguarde->isVisible());
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "STS"), "Open");
    // A sheet never filled in: only the identity entries are open, and the assembly ends
    // on the identity page.
    EXPECT_FALSE(FrmCamPer->BtnTop[1]->isEnabled());
    ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady, 20000);
    EXPECT_FALSE(FrmCamPer->isVisible());
    EXPECT_EQ(FrmPersona->EdtNome->text(), "Aria");

    // Closing from the identity page has to undo the opening: the hub returns, and the character's
    // ID leaves both the session and the stored settings.
    FrmPersona->LayGuia->BtnClose->click();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(Sessao().vID_PER.isEmpty());
    EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "ID", "x"), "");
}

TEST_F(AbrirPersonagemServidor, ACharacterTheServerHidesIsNotOpened)
{
    // The hub does not list this character, so the ID is placed in the session by hand and the
    // hook is called directly, without the click that normally leads to it.
    Sessao().vID_PER = QString::number(world->perOther);
    Sessao().FormReady = false;
    janela->hide();
    TFrmInter::Ganchos().AbrirPersonagem();
    // A refused character also brings the assembly to its end, so the same condition serves for
    // the wait.
    ESPERA_QUE(montado(), 20000);
    EXPECT_FALSE(FrmCamPer->isVisible());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(Mensagem->LbPergunta->text(), Montagem::SemAcesso);
    // The refusal must leave nothing of the other player's character in the shared state.
    EXPECT_TRUE(EstadoPersonagem().PerNome.isEmpty());
    EXPECT_FALSE(Sessao().vMontando);

    // The hub still lists and opens the user's own character.
    hub->SetModo('P');
    hub->ListaCP();
    ASSERT_TRUE(itemDe(world->per1));
    EXPECT_FALSE(itemDe(world->perOther));
    hub->ListBoxItem1Click(itemDe(world->per1));
    ESPERA_QUE(montado(), 20000);
    ESPERA_QUE(FrmPersona && FrmPersona->isVisible(), 20000);
}
