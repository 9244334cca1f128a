// The player's sheet against a real tavro-server: opened through the character window,
// it announces a copy started for the character once and withdraws it once on closing;
// the end-of-turn button follows the campaign's TURNO and ends the turn with its log
// line; outside a campaign the board and rules entries are hidden; the board stays
// closed until the master opens the scene. Hit points are written, reported and kept
// through a reload; the notes are the owner's; messages arrive once, as text.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Comando.h"
#include "Consulta.h"
#include "Espera.h"
#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmInter.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

template <class F>
bool Espera(F cond, int ms = 20000)
{
    return test::EsperaAte(cond, ms);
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

// --- Hit points, notes and messages.

TEST_F(FichaServidor, ADamageIsWrittenAndReportedAndTheLostPointSurvivesAReload)
{
    Abre(world->per1);
    const std::string id = world->s(world->per1);
    world->server.sql("DELETE FROM campanha.callback");
    // The Constitution's call recomputes the maximum from its parts and shows it.
    FrmFichas->SetaPV(PontosVidaFicha::Recalculo, "0", QString());
    const TPontosVida &pv = EstadoBeneficios().pv;
    const int max = pv.PV_MAX;
    ASSERT_GT(max, 0) << PontosVidaFicha::Valores(pv).toStdString();
    EXPECT_EQ(FrmFichas->EdtPV->text(), QStringLiteral("%1/%1").arg(max));
    // A hit that leaves the character at -2: written, shown, told to the master once.
    FrmFichas->SetaPV(PontosVidaFicha::Direto, QString::number(max + 2), QString());
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "-2");
    EXPECT_EQ(FrmFichas->EdtPV->text(), QStringLiteral("-2/%1").arg(max));
    EXPECT_EQ(Conta("|RSP|DN|<PER>" + id + "</PER><PV>-2/" + std::to_string(max) + "</PV>"), 1);
    // The one-point question; "Sim" takes the point as damage, at once.
    ASSERT_TRUE(Mensagem->LbPergunta->text().contains("Posso Tirar 1 PV"));
    Mensagem->Btn01->click();
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "-3");
    const std::string dano = std::to_string(max + 3);
    EXPECT_NE(world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + id).find("PV_DN=" + dano),
              std::string::npos);
    ASSERT_TRUE(Uteis::LerPer(QString::fromStdString(id)));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Grupo", "PV_DN").toStdString(), dano);
}

TEST_F(FichaServidor, NotesLoadSaveAndCancelAndStayTheOwners)
{
    const std::string id = world->s(world->per1);
    world->server.sql("UPDATE campanha.personagem SET NOTAS = 'minhas notas' WHERE ID = " + id);
    Abre(world->per1);
    FrmFichas->BtnAnota->click();
    EXPECT_EQ(FrmFichas->MemoAnota->toPlainText(), "minhas notas");
    FrmFichas->MemoAnota->setPlainText("O'Neil, 3 moedas; |MSG|x|");
    FrmFichas->BtnNotas->click();
    EXPECT_EQ(world->server.scalar("SELECT NOTAS FROM campanha.personagem WHERE ID = " + id), "O'Neil, 3 moedas; |MSG|x|");
    EXPECT_FALSE(FrmFichas->MemoAnota->isVisible());
    FrmFichas->BtnAnota->click();
    FrmFichas->MemoAnota->setPlainText("descartadas");
    FrmFichas->BtnFechaNota->click();
    EXPECT_EQ(world->server.scalar("SELECT NOTAS FROM campanha.personagem WHERE ID = " + id), "O'Neil, 3 moedas; |MSG|x|");

    // The master and another player read nothing and are refused a write; a player is
    // refused another character's hit points.
    for (const std::string *token : {&world->tMestre, &world->tJog2}) {
        Sessao().vToken = QString::fromStdString(*token);
        EXPECT_EQ(Uteis::GetTag(Uteis::SelectRows("campanha", "personagem", "NOTAS", "ID = 0" + QString::fromStdString(id), ""),
                                "NOTAS"),
                  "");
        EXPECT_ANY_THROW(Uteis::ServerSave("campanha", "personagem", QString::fromStdString(id), "NOTAS", QStringList{"x"}));
    }
    EXPECT_ANY_THROW(Uteis::ServerSave("campanha", "personagem", QString::fromStdString(id), "PV", QStringList{"1"}));
    Sessao().vToken = QString::fromStdString(world->tJog1);
    EXPECT_EQ(world->server.scalar("SELECT NOTAS FROM campanha.personagem WHERE ID = " + id), "O'Neil, 3 moedas; |MSG|x|");
}

TEST_F(FichaServidor, AMessageArrivesOnceWhereItWasSentAndAsText)
{
    const std::string id = world->s(world->per1), outro = world->s(world->per2);
    Abre(world->per1);
    world->server.sql("DELETE FROM campanha.callback");
    FrmFichas->BtnAnota->click();
    const QString texto = QStringLiteral("Cuidado: |PV|0| <PER>") + QString::fromStdString(outro) + "</PER>";
    FrmFichas->MemoAnota->setPlainText(texto + "\n" + QString(491, 'x'));
    FrmFichas->CmbSendToClick();
    QStringList ids;
    for (const TDestinatario &d : FrmFichas->Destinatarios())
        ids << d.id;
    EXPECT_EQ(ids, (QStringList{"0", QString::fromStdString(outro)}));

    // To the other player's character, then to the master.
    QTextCursor c = FrmFichas->MemoAnota->textCursor();
    c.setPosition(0);
    c.setPosition(int(texto.size()), QTextCursor::KeepAnchor);
    FrmFichas->MemoAnota->setTextCursor(c);
    FrmFichas->CmbSendTo->setCurrentIndex(1);
    FrmFichas->BtnSendTo->click();
    FrmFichas->CmbSendTo->setCurrentIndex(0);
    FrmFichas->BtnSendTo->click();
    const std::string comando = NotasFicha::Comando(texto).toStdString();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'PDJ' AND ID_DEST = " + outro +
                                   " AND COMANDO = '" + comando + "'"),
              "1");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'MST' AND COMANDO = '" +
                                   comando + "'"),
              "1");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "2");
    // What arrives reads back as the one text field, not as a hit-point order.
    const Canal::TComando lido = Canal::TComando::Ler(
        Canal::RestauraBarras(QString::fromStdString(world->server.scalar("SELECT COMANDO FROM campanha.callback WHERE DEST = 'MST'"))));
    EXPECT_EQ(lido.Palavras(), (QStringList{"MSG", texto}));
    EXPECT_TRUE(lido.Tags().isEmpty());

    // 490 characters go, 491 do not.
    c.setPosition(int(texto.size()) + 1);
    c.setPosition(int(texto.size()) + 1 + 490, QTextCursor::KeepAnchor);
    FrmFichas->MemoAnota->setTextCursor(c);
    FrmFichas->BtnSendTo->click();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "3");
    c.setPosition(int(texto.size()) + 1);
    c.setPosition(int(texto.size()) + 1 + 491, QTextCursor::KeepAnchor);
    FrmFichas->MemoAnota->setTextCursor(c);
    FrmFichas->BtnSendTo->click();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "3");
    // The alert waits behind the confirmations on the dialog.
    ASSERT_FALSE(Mensagem->vFila.isEmpty());
    EXPECT_EQ(Mensagem->vFila.last().texto, "A Mensagem não pode ser maior que 490 Caracteres\rAtual: 491");
}
