// The player's sheet against a real tavro-server: opened through the character window,
// it announces a copy started for the character once and withdraws it once on closing;
// the end-of-turn button follows the campaign's TURNO and ends the turn with its log
// line; outside a campaign the board and rules entries are hidden; the board stays
// closed until the master opens the scene.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmInter.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

template <class F>
bool Espera(F cond, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class FichaServidor : public WorldSuite<FichaServidor> {
public:
    static inline const std::string kSettings;

    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        // Whose turn it is arrives with the turn engine's migration; until then this suite
        // adds the column and starts the server again so that its catalogue knows it.
        try {
            world->server.scalar("SELECT count(TURNO) FROM campanha.campanha");
        } catch (const std::exception &) {
            world->server.sql("ALTER TABLE campanha.campanha ADD COLUMN TURNO TEXT");
            world->server.stop();
            world->server.start();
        }
    }

protected:
    // A character whose identity and levels are filled in, as the program stores its sheet
    // (CRLF lines): its assembly ends on the sheet, not on the identity page.
    static void Completa(int64_t id)
    {
        std::string ficha;
        for (char c : std::string("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\n"
                                  "[Raça]\nID_RAC=1\n"
                                  "[Niveis]\nXP=3000\nNível=3\nSimulado=3\nNv1=6|1|Guerreiro|10\nNv2=6|2|Guerreiro|7\n"
                                  "Nv3=8|1|Mago|3\nAtributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n"))
            ficha += c == '\n' ? std::string("\r\n") : std::string(1, c);
        world->server.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 3 - Humano', FICHA = '" + ficha +
                          "' WHERE ID = " + std::to_string(id));
    }

    QTemporaryDir banco, pasta;
    QWidget *janela = nullptr;
    int fimPrograma = 0;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("UPDATE campanha.campanha SET TURNO = NULL, TURNOS = NULL, VTT = NULL");
        Completa(world->per1);
        clienteservidor::Liga(banco.path(), world->server.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        janela = new QWidget;
        TFrmCamPer::Ligacoes().MostrarHub = [this] { janela->show(); };
        TFrmCamPer::Ligacoes().FecharHub = [this] { ++fimPrograma; };
    }
    void TearDown() override
    {
        delete FrmFichas;
        FrmFichas = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        delete janela;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        TFrmFichas::Ligacoes() = TFrmFichas::LigacoesPadrao();
        if (world)
            clienteservidor::Desliga();
    }

    // The character assembled by the character window, then its sheet shown to the end
    // of its staged showing.
    void Abre(int64_t per)
    {
        Sessao().vID_PER = QString::number(per);
        Sessao().FormReady = false;
        PersonagemUi::AbrirPersonagem();
        ASSERT_TRUE(Espera([] {
            return FrmCamPer && !FrmCamPer->TShow->isActive() && !FrmCamPer->Etapas().EmAndamento() &&
                   FrmCamPer->Etapas().Estagio() > 0;
        }));
        ASSERT_TRUE(FrmFichas) << "the assembly creates the sheet form";
        EXPECT_TRUE(Sessao().vFichaPendente);
        FrmCamPer->BtnTFICClick();
        ASSERT_TRUE(Espera([] {
            return FrmFichas->isVisible() && !FrmFichas->TShow->isActive() && FrmFichas->Etapas().Estagio() == 4 &&
                   !FrmFichas->PAguarde->isVisible();
        }));
        EXPECT_FALSE(Sessao().vFichaPendente);
        EXPECT_TRUE(Sessao().FormReady);
    }
    int Conta(const std::string &comando)
    {
        return std::stoi(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO = '" + comando + "'"));
    }
    std::string Turno() const { return "PDJ_" + world->s(world->per1); }
};

}

TEST_F(FichaServidor, ACopyStartedForTheCharacterAnnouncesItOnceAndWithdrawsItOnClosing)
{
    world->server.sql("UPDATE campanha.campanha SET TURNO = '" + Turno() + "' WHERE ID = " + world->s(world->cmp));
    Sessao().vParamPer = QString::number(world->per1);
    Abre(world->per1);
    const std::string id = world->s(world->per1);
    EXPECT_EQ(Conta("|ADD|<RED>" + id + "</RED>"), 1);
    EXPECT_EQ(world->server.scalar("SELECT DEST || ':' || ID_DEST FROM campanha.callback"), "MST:0");
    EXPECT_TRUE(FrmFichas->BoxTop15->isVisible());

    FrmFichas->BtnClose->click();
    EXPECT_EQ(Conta("|RMV|<RED>" + id + "</RED>"), 1);
    EXPECT_EQ(Conta("|ADD|<RED>" + id + "</RED>"), 1);
    EXPECT_EQ(fimPrograma, 1);
    EXPECT_FALSE(FrmFichas->isVisible());
}

TEST_F(FichaServidor, TheEndOfTurnFollowsTurnoAndEndsTheTurnWithItsLogLine)
{
    const std::string id = world->s(world->per1);
    world->server.sql("UPDATE campanha.campanha SET TURNO = 'PDJ_" + world->s(world->per2) + "' WHERE ID = " +
                      world->s(world->cmp));
    world->server.sql("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ACAO, ALVOS) VALUES (" + id + ", " +
                      world->s(world->cmp) + ", 'PDJ_" + id + "', 'Abençoar', 'Bran')");
    world->server.sql("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ACAO, ALVOS) VALUES (" +
                      world->s(world->per2) + ", " + world->s(world->cmp) + ", 'PDJ_" + world->s(world->per2) +
                      "', 'Fúria', '')");
    Abre(world->per1);
    EXPECT_FALSE(FrmFichas->BoxTop15->isVisible());
    // Not a copy started for the character: nothing announced.
    EXPECT_EQ(Conta("|ADD|<RED>" + id + "</RED>"), 0);

    world->server.sql("UPDATE campanha.campanha SET TURNO = '" + Turno() + "' WHERE ID = " + world->s(world->cmp));
    FrmFichas->BtnRefresh->click();
    EXPECT_TRUE(FrmFichas->BoxTop15->isVisible());

    FrmFichas->BtnFinaliza->click();
    EXPECT_EQ(Conta("|END|TRN|<PER>" + id + "</PER>"), 1);
    EXPECT_FALSE(FrmFichas->BoxTop15->isVisible());
    const std::string turnos = world->server.scalar("SELECT TURNOS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    EXPECT_NE(turnos.find("Aria: Ativos: Abençoar(Bran), "), std::string::npos) << turnos;
    EXPECT_EQ(turnos.find("Fúria"), std::string::npos) << turnos;
    world->server.sql("DELETE FROM campanha.ativos");
}

TEST_F(FichaServidor, TheBoardStaysClosedUntilTheMasterOpensTheScene)
{
    Abre(world->per1);
    EXPECT_TRUE(FrmFichas->BoxTop11->isVisible());
    FrmFichas->BtnVTT->click();
    EXPECT_EQ(Mensagem->LbPergunta->text(),
              "O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto.");
    EXPECT_TRUE(FrmFichas->isVisible());
}

TEST_F(FichaServidor, OutsideACampaignTheBoardAndRulesEntriesAreHidden)
{
    const int64_t solo = world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                              world->s(world->jog1) + ", 0, 'PDJ', 'Solo')");
    Completa(solo);
    Abre(solo);
    EXPECT_FALSE(FrmFichas->BoxTop11->isVisible());
    EXPECT_FALSE(FrmFichas->BoxTop12->isVisible());
    EXPECT_FALSE(FrmFichas->BtnTCMP->isEnabled());
    EXPECT_FALSE(FrmFichas->BoxTop15->isVisible());
    world->server.sql("DELETE FROM campanha.personagem WHERE ID = " + world->s(solo));
}
