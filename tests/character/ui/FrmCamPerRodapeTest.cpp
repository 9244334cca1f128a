// The character window's foot offscreen with a fake server: the confirmation word, the
// calls each mode makes, the transfer list and its choice, and the "Limpar Ativos" answer.
#include "Conexao.h"
#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "Respostas.h"
#include "RespostasPersonagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the foot of TFrmCamPer by clicking and typing on its widgets, while lambdas that append
// to string lists replace the server and the window's links. SetUp resets the global session and
// character state, installs those lambdas and ends in novo(), so a test starts with a shown and
// enabled window. A press then travels through the form to the fake server, which records it as
// "Method(arguments)", and on to the message lists the test compares. The session is shared by
// form and tests, so a test that goes on after a window has closed sets the ids again before
// reusing them.
class Rodape : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QStringList chamadas, alertas, erros, oks, hub, locais, perguntas;
    int listas = 0;
    QJsonArray membros;
    // Checked after the call is recorded, so a refused call still appears in chamadas. Left unset,
    // it refuses nothing.
    QString recusa; // a method the fake server refuses
    TFrmCamPer *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vID_USU = "1";
        s.vMestre = true;
        Uteis::CreateStores();
        EstadoPersonagem().registroPersonagem = "<Reg_1><ID>7</ID><ID_USU>5</ID_USU></Reg_1>";
        Uteis::SetServerCallFake([this](const QString &m, const QJsonArray &p) -> QJsonValue {
            QStringList a;
            // toString() gives an empty string for a JSON value that is not a string, so
            // "TransferirPersonagem(7,0)" also proves that both arguments travel as text.
            for (const QJsonValue &v : p)
                a << v.toString();
            chamadas << m + "(" + a.join(',') + ")";
            if (m == recusa)
                throw EServidor(QStringLiteral("Sem permissão para alterar este personagem."), 403);
            if (m == "ListarMembros")
                return membros;
            return true;
        });
        TLigacoesCamPer &l = TFrmCamPer::Ligacoes();
        l.fabrica = nullptr;
        l.calculo = nullptr;
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.OK = [this](const QString &t) { oks << t; };
        l.MostrarHub = [this] { hub << "mostra"; };
        l.FecharHub = [] {};
        l.CampoAdm = [] { return QString(); };
        l.EnviaCallBack = [](const QString &, const QString &, const QString &, const QString &, const QString &) {};
        l.ListaCP = [this] { ++listas; };
        l.AposApagar = [this](const QString &id) { locais << id; };
        l.Pergunta = [this](const QString &t, int n, int tag) { perguntas << QStringLiteral("%1|%2|%3").arg(t).arg(n).arg(tag); };
        l.Servicos = [](IFormMontagem *, IFormulariosMontagem *) { return TServicosEtapas{}; };
        novo();
    }
    void TearDown() override
    {
        // The window goes first, while the fake server and the links it may still use are in
        // place.
        delete f;
        Uteis::SetServerCallFake({});
        // The links hold lambdas that capture this fixture. Without the defaults back, a later
        // window would call into a destroyed object.
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        EstadoPersonagem() = TEstadoPersonagem{};
        Sessao() = TSessao{};
    }
    // Replaces the window with a fresh one. SetUp calls it with f still null, which delete
    // accepts, and tests call it again once a run has closed the previous window.
    void novo()
    {
        delete f;
        f = new TFrmCamPer;
        // The widget counts as visible without being put on a screen, so the isVisible() checks
        // work.
        f->setAttribute(Qt::WA_DontShowOnScreen);
        // The qualified name turns off virtual dispatch, so QWidget's own version runs even if the
        // form overrides it.
        f->QWidget::setVisible(true);
        // The assembly is not under test here.
        f->TShow->stop();
        f->resize(1366, 768);
        // The assembly was stopped above, so the foot has to be enabled by hand.
        f->Habilita();
    }
    // Builds one row of the fake ListarMembros answer. An invitation is a row with per 0 and an
    // empty name, since it has a user but no character yet.
    static QJsonObject membro(int per, const char *nome, int usu, const char *usuario)
    {
        return QJsonObject{{"ID_PER", per}, {"NOME", nome}, {"ID_USU", usu}, {"USUARIO", usuario}};
    }
};

}

TEST_F(Rodape, OnlyTheConfirmWordRunsTheChosenMode)
{
    struct Caso {
        const char *digitado;
        bool enter;
        int modo; // 0 reset, 1 delete
        // Empty when the typed word must be turned down and nothing may reach the server.
        QString chamada;
    };
    const QList<Caso> casos{
        {"confirmo", false, 1, "ExcluirPersonagem(7)"},
        {"CONFIRMO", true, 0, "ZerarPersonagem(7)"},
        {"ConFirmo", false, 0, "ZerarPersonagem(7)"},
        {"confirma", false, 1, ""},
        {"", true, 0, ""},
        {"confirmo x", false, 1, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        chamadas.clear();
        alertas.clear();
        oks.clear();
        locais.clear();
        listas = 0;
        // An accepted case closes its window and a refused one leaves the panel open, so each case
        // needs a new window.
        novo();
        c.modo == 1 ? f->BtnApagarClick() : f->BtnZerarClick();
        EXPECT_TRUE(f->LayExclui->isVisible());
        EXPECT_FALSE(f->BtnZerar->isVisible());
        EXPECT_TRUE(f->Memo->toPlainText().startsWith("*** ATENÇÃO ***"));
        QTest::keyClicks(f->EdtConfirma, c.digitado);
        // The field lowers what is typed, which is why "CONFIRMO" and "ConFirmo" are accepted.
        EXPECT_EQ(f->EdtConfirma->text(), QString(c.digitado).toLower());
        if (c.enter)
            QTest::keyClick(f->EdtConfirma, Qt::Key_Return);
        else
            f->BtnConfirma->click();
        if (c.chamada.isEmpty()) {
            EXPECT_TRUE(chamadas.isEmpty());
            EXPECT_EQ(alertas, QStringList{"Digite Confirmo na caixa acima"});
            EXPECT_TRUE(f->isVisible());
            continue;
        }
        EXPECT_EQ(chamadas, QStringList{c.chamada});
        // The id reaches AposApagar in both modes, not only when the character is deleted.
        EXPECT_EQ(locais, QStringList{"7"});
        EXPECT_EQ(oks, QStringList{c.modo == 1 ? "O Personagem foi Apagado" : "As Informações do Personagem foram Apagadas"});
        EXPECT_EQ(listas, 1);
        EXPECT_FALSE(f->isVisible());
        // Puts the id back so that the next case acts on character 7 again.
        Sessao().vID_PER = "7";
    }
}

// The server throws before OK or AposApagar is reached, so the text of the exception goes to Erro
// and the local data stays. The panel remains open until it is cancelled, which brings both
// buttons back.
TEST_F(Rodape, ARefusalIsShownAndTheWindowStays)
{
    recusa = "ExcluirPersonagem";
    f->BtnApagarClick();
    QTest::keyClicks(f->EdtConfirma, "confirmo");
    f->BtnConfirma->click();
    EXPECT_EQ(erros, QStringList{"Sem permissão para alterar este personagem."});
    EXPECT_TRUE(oks.isEmpty());
    EXPECT_TRUE(locais.isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->LayExclui->isVisible());
    f->BtnCancela->click();
    EXPECT_FALSE(f->LayExclui->isVisible());
    EXPECT_TRUE(f->BtnZerar->isVisible());
    EXPECT_TRUE(f->BtnApagar->isVisible());
}

TEST_F(Rodape, TransferListHasEachUserOnceAndRowZeroIsTheMaster)
{
    // Player 2 has two characters and an invitation; 5 owns this character.
    membros = {membro(7, "Este", 5, "Dono"), membro(8, "Aria", 2, "Jogador Dois"), membro(9, "Bran", 2, "Jogador Dois"),
               membro(0, "", 4, "Convidada"), membro(0, "", 2, "Jogador Dois")};
    f->BtnTransferirClick();
    EXPECT_EQ(chamadas, QStringList{"ListarMembros(3)"});
    EXPECT_TRUE(f->PTransferir->isVisible());
    ASSERT_EQ(f->GridPlays->rowCount(), 3);
    QStringList linhas;
    for (int r = 0; r < 3; ++r)
        linhas << f->GridPlays->item(r, 0)->text() + ":" + f->GridPlays->item(r, 1)->text();
    // Five members give three rows: user 5 is left out as the present owner, user 2 is listed once
    // for two characters and an invitation, and user 4 comes from an invitation alone.
    EXPECT_EQ(linhas, (QStringList{"1:Mestre - PDM", "2:Jogador Dois", "4:Convidada"}));
    EXPECT_TRUE(f->GridPlays->isColumnHidden(0));

    // No row chosen: the master keeps it.
    chamadas.clear();
    f->BtnTransfConclui->click();
    // With no selection the call sends 0, not the 1 held in the hidden column of row zero.
    EXPECT_EQ(chamadas, QStringList{"TransferirPersonagem(7,0)"});
    EXPECT_EQ(oks, QStringList{"Ficha Transferida"});
    EXPECT_FALSE(f->isVisible());

    // The first transfer closed the window, so session and record are set again before a second
    // one is opened.
    Sessao().vID_PER = "7";
    Sessao().vID_CMP = "3";
    EstadoPersonagem().registroPersonagem = "<Reg_1><ID>7</ID><ID_USU>5</ID_USU></Reg_1>";
    novo();
    f->BtnTransferirClick();
    f->GridPlays->selectRow(2);
    chamadas.clear();
    f->BtnTransfConclui->click();
    // Row 2 holds "4:Convidada", and the id sent is the one in its hidden column.
    EXPECT_EQ(chamadas, QStringList{"TransferirPersonagem(7,4)"});
}

TEST_F(Rodape, ClearingAsksQuestion90AndAnswer91ClearsThenReassembles)
{
    f->Btnlimpa->click();
    // The tag, 7, is the id of the character. It comes back with the answer and tells the steps
    // whose effects to clear.
    EXPECT_EQ(perguntas, QStringList{"Confirma Limpar Todos os Buffs e Debuffs Ativos?|90|7"});

    TRespostas tabela;
    QStringList passos;
    // The three callbacks note their turn, so the comparison below checks their order as well as
    // their arguments.
    PersonagemUi::RegistrarLimparAtivos(tabela, {[&](const QString &id) { passos << "servidor " + id; },
                                                 [&](const QString &id) { passos << "local " + id; },
                                                 [&] { passos << "remontar"; }});
    TContextoResposta r;
    r.pergunta = 90;
    r.botao = 1;
    r.codigo = 91;
    r.tag = 7;
    ASSERT_TRUE(tabela.Passo(90, 1));
    (*tabela.Passo(90, 1))(r);
    EXPECT_EQ(passos, (QStringList{"servidor 7", "local 7", "remontar"}));
    // "Não" does nothing.
    passos.clear();
    // The same answer record is passed, still with botao 1, so it is the step registered for
    // button 3 that does nothing.
    ASSERT_TRUE(tabela.Passo(90, 3));
    (*tabela.Passo(90, 3))(r);
    EXPECT_TRUE(passos.isEmpty());

    // A refusal stops before the local rows and the reassembly.
    TRespostas recusada;
    PersonagemUi::RegistrarLimparAtivos(recusada, {[](const QString &) { throw EServidor("recusado", 403); },
                                                   [&](const QString &) { passos << "local"; }, [&] { passos << "remontar"; }});
    // The exception leaves the step, so the caller has to handle it.
    EXPECT_THROW((*recusada.Passo(90, 1))(r), EServidor);
    EXPECT_TRUE(passos.isEmpty());
}

TEST_F(Rodape, PanelsFitTheSmallestScreenAndTransferIsTheMastersOnly)
{
    // Hidden behind the wait panel while the character is assembled.
    f->hide();
    f->show();
    f->TShow->stop();
    // isVisibleTo(f) ignores whether the form itself is on screen and tells only whether the
    // button is hidden within it.
    EXPECT_FALSE(f->BtnZerar->isVisibleTo(f));
    f->Habilita();
    EXPECT_TRUE(f->BtnZerar->isVisibleTo(f));

    f->BtnZerarClick();
    f->BtnTransferirClick();
    for (QWidget *p : {static_cast<QWidget *>(f->LayExclui), static_cast<QWidget *>(f->PTransferir)}) {
        // The panel must lie inside the form and be no narrower than its contents ask for, or
        // texts and buttons would be cut.
        EXPECT_TRUE(f->rect().contains(p->geometry())) << p->objectName().toStdString();
        EXPECT_GE(p->width(), p->sizeHint().width()) << p->objectName().toStdString();
    }
    for (QPushButton *b : {f->BtnZerar, f->Btnlimpa})
        EXPECT_TRUE(f->rect().contains(b->mapTo(f, QPoint(b->width() - 1, b->height() - 1))));

    f->Habilita();
    EXPECT_TRUE(f->BtnTransferir->isVisibleTo(f));
    Sessao().vMestre = false;
    f->Habilita();
    EXPECT_FALSE(f->BtnTransferir->isVisibleTo(f));
    Sessao().vMestre = true;
    // The campaign id "0" means no campaign, so even a master has nobody to transfer to.
    Sessao().vID_CMP = "0";
    f->Habilita();
    EXPECT_FALSE(f->BtnTransferir->isVisibleTo(f));
}
