// The program-wide exception handler.

#include "Ausencia.h"
#include "FrmInter.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Trace.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Gives every test a blank session, an empty error buffer and a hub that the global FrmInter
// points at. Session, buffer and links belong to the whole process, so a test that skipped this
// would see the previous one's state.
class FrmInterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Uteis::ErrorBuffer().clear();
        hub = new TFrmInter;
        FrmInter = hub;
    }
    void TearDown() override
    {
        FrmInter = nullptr;
        delete hub;
        // The links hold lambdas that capture a test's local variables by reference. Those are
        // gone once the test body returns, so the links are emptied here.
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
    }
    TFrmInter *hub = nullptr;
};

TEST_F(FrmInterTest, ConnectionLikeMessages)
{
    // "CONNECTION LOST" is the telling case: the word "connection" alone doesn't make a message a
    // connection failure.
    const struct { const char *mensagem; bool conexao; } casos[] = {
        {"Connection reset by peer", true},
        {"Socket Timeout Error #10060", true},
        {"READ ERROR on socket", true},
        {"CONNECTION LOST", false},
        {"Access violation", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TFrmInter::MensagemDeConexao(QLatin1String(c.mensagem)), c.conexao) << c.mensagem;
}

TEST_F(FrmInterTest, HandlerHandsConnectionFailuresToTheServerNoticeAndShowsOtherErrors)
{
    TMensagem dialogo;
    Mensagem = &dialogo;
    int recriado = 0;
    bool online = true;
    Shell::Ligacoes().RecriarModulo = [&] { ++recriado; };
    Shell::Ligacoes().IsOnline = [&] { return online; };
    Uteis::ProcAtual() = QStringLiteral("TFrmCampanha.Salvar");
    QWidget campanha;
    campanha.show();
    QApplication::setActiveWindow(&campanha);

    // While IsOnline answers true, a connection failure rebuilds the module once and shows
    // nothing.
    TFrmInter::ManipulaExcecoes(QStringLiteral("Connection closed gracefully"));
    EXPECT_EQ(recriado, 1);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(Uteis::ErrorBuffer().startsWith(
        QStringLiteral("Procedimento: TFrmCampanha.Salvar\rConnection closed gracefully\rProcedimento Anterior: ")));

    // The server gone: polls failing every half second raise no dialog at all.
    online = false;
    // A hundred failures stand for fifty seconds of polling, run without the wait.
    for (int i = 0; i < 100; ++i)
        TFrmInter::ManipulaExcecoes(QStringLiteral("read error"));
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(Shell::Ausencia().Ausente());
    ASSERT_TRUE(Shell::Ausencia().Aviso());
    EXPECT_EQ(Shell::Ausencia().Aviso()->window(), &campanha);
    // Ends the absence before an unrelated error is tried.
    Shell::Ausencia().Reiniciar();

    TFrmInter::ManipulaExcecoes(QStringLiteral("Access violation"));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.LbPergunta->text(), QStringLiteral("Access violation"));
    EXPECT_EQ(dialogo.IconeAtual, 1);
    // The global points at a local dialog, so it is cleared before that dialog goes out of scope.
    Mensagem = nullptr;
}

}
