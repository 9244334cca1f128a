// The server going away and coming back: one notice instead of a dialog per failed call,
// probes further and further apart, and one message for a save that could not be made.

#include "Ausencia.h"
#include "FalhaLigacao.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AusenciaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vServidor = QStringLiteral("http://mesa.exemplo:6600");
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        Shell::Ligacoes().IsOnline = [this] { ++sondas; return online; };
        Shell::Ligacoes().RecriarModulo = [this] { ++recriado; };
        janela.setObjectName(QStringLiteral("FrmCampanha"));
        janela.resize(800, 600);
        janela.show();
        QApplication::setActiveWindow(&janela);
    }
    void TearDown() override
    {
        Shell::Ausencia().Reiniciar();
        Mensagem = nullptr;
        delete dialogo;
        Shell::Ligacoes() = Shell::TLigacoes{};
    }

    TMensagem *dialogo = nullptr;
    QWidget janela;
    bool online = false;
    int sondas = 0;
    int recriado = 0;
};

TEST_F(AusenciaTest, FailedPollsShowOneNoticeThatNamesTheServerAndNoDialog)
{
    for (int i = 0; i < 100; ++i)
        Shell::Ausencia().Falhou(false);
    EXPECT_TRUE(Shell::Ausencia().Ausente());
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->vFila.isEmpty());
    EXPECT_EQ(sondas, 1); // the first failure asks; the rest wait for the probe
    const QList<QLabel *> avisos = janela.findChildren<QLabel *>(QStringLiteral("AvisoServidor"));
    ASSERT_EQ(avisos.size(), 1);
    QLabel *aviso = avisos.first();
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("mesa.exemplo"))) << aviso->text().toStdString();
    EXPECT_FALSE(aviso->text().contains(QStringLiteral("Internet")));
    // On the window's bottom edge, across it, and clicks reach the controls under it.
    EXPECT_EQ(aviso->geometry().bottom(), janela.rect().bottom());
    EXPECT_EQ(aviso->width(), janela.width());
    EXPECT_TRUE(aviso->testAttribute(Qt::WA_TransparentForMouseEvents));
    janela.resize(700, 500);
    EXPECT_EQ(aviso->geometry().bottom(), janela.rect().bottom());
}

TEST_F(AusenciaTest, ProbesGrowFurtherApartAndTheNoticeGoesWhenTheServerAnswers)
{
    Shell::Ausencia().Falhou(false);
    const int esperado[] = {2000, 4000, 8000, 16000, 30000, 30000};
    for (int espera : esperado) {
        Shell::Ausencia().Sondar();
        EXPECT_EQ(Shell::Ausencia().Espera(), espera);
    }
    EXPECT_TRUE(Shell::Ausencia().Aviso()->text().contains(QStringLiteral("30 s")));
    EXPECT_EQ(recriado, 0);

    QSignalSpy voltou(&Shell::Ausencia(), &Shell::TAusencia::Voltou);
    online = true;
    Shell::Ausencia().Reiniciar();
    online = false;
    Shell::Ausencia().Falhou(false);
    online = true;
    // The probe's own timer finds the server again.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Shell::Ausencia().Ausente(); }, 5000));
    EXPECT_EQ(voltou.count(), 1);
    EXPECT_EQ(recriado, 1);
    EXPECT_FALSE(Shell::Ausencia().Aviso());
    EXPECT_TRUE(janela.findChildren<QLabel *>(QStringLiteral("AvisoServidor")).isEmpty());
    EXPECT_EQ(Shell::Ausencia().Espera(), Shell::TAusencia::kPrimeira);
}

// The notice counts down to the next probe second by second, and starts again from the
// longer wait after a probe that found no server.
TEST_F(AusenciaTest, TheNoticeCountsDownTruly)
{
    Shell::Ausencia().Falhou(false);
    for (int i = 0; i < 3; ++i)
        Shell::Ausencia().Sondar(); // the next probe in 8 s
    QLabel *aviso = Shell::Ausencia().Aviso();
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("em 8 s"))) << aviso->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([aviso] { return aviso->text().contains(QStringLiteral("em 6 s")); }, 4000))
        << aviso->text().toStdString();
    EXPECT_GE(Shell::Ausencia().Restante(), 5);
    EXPECT_LE(Shell::Ausencia().Restante(), 6);
    Shell::Ausencia().Sondar();
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("em 16 s"))) << aviso->text().toStdString();
}

TEST_F(AusenciaTest, ADroppedCallWhileTheServerAnswersOnlyRebuildsTheLink)
{
    online = true;
    Shell::Ausencia().Falhou(false);
    EXPECT_FALSE(Shell::Ausencia().Ausente());
    EXPECT_EQ(recriado, 1);
    EXPECT_FALSE(Shell::Ausencia().Aviso());
}

TEST_F(AusenciaTest, ASaveThatFailsSaysSoOnceForItsManyCalls)
{
    Shell::Ausencia().Falhou(false); // a poll noticed first
    {
        Shell::TAcaoUsuario salvar;
        for (int i = 0; i < 3; ++i)
            Shell::Ausencia().Falhou(Shell::TAcaoUsuario::Ativa());
    }
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->TextoAtual(), Shell::TAusencia::TextoFalhaAcao());
    EXPECT_TRUE(dialogo->TextoAtual().contains(QStringLiteral("mesa.exemplo")));
    EXPECT_TRUE(dialogo->vFila.isEmpty());
    dialogo->Btn02->click();
    EXPECT_FALSE(dialogo->isVisible());
    // Polls failing afterwards stay quiet; the user's next try is told again.
    Shell::Ausencia().Falhou(false);
    EXPECT_FALSE(dialogo->isVisible());
    {
        Shell::TAcaoUsuario deNovo;
        Shell::Ausencia().Falhou(Shell::TAcaoUsuario::Ativa());
    }
    EXPECT_TRUE(dialogo->isVisible());
}

TEST_F(AusenciaTest, ATimerInsideAClickIsNotTheUsersAction)
{
    Shell::TAcaoUsuario clique;
    EXPECT_TRUE(Shell::TAcaoUsuario::Ativa());
    {
        Shell::TAcaoUsuario::TPausa timer;
        EXPECT_FALSE(Shell::TAcaoUsuario::Ativa());
    }
    EXPECT_TRUE(Shell::TAcaoUsuario::Ativa());
}

}

// Forms that report each failed step of an edit with the link's words: under one click
// they make one dialog, in Portuguese, and the notice; other messages still show.
TEST_F(AusenciaTest, FormMessagesAboutTheLinkBecomeTheOutagesNotice)
{
    namespace F = Uteis::FalhaLigacao;
    for (const QString &t : {F::Conexao(), F::Encerrada(), F::Comunicacao(), F::SemResposta(), F::Interrompida(),
                             F::Invalida(), F::Endereco(QStringLiteral("mesa"))}) {
        EXPECT_TRUE(F::Eh(QStringLiteral("Pontos de vida: não foi possível gravar a ficha: ") + t)) << t.toStdString();
        for (const char *ingles : {"onnection", "error", "failed", "timeout"})
            EXPECT_FALSE(t.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << t.toStdString();
    }
    EXPECT_FALSE(F::Eh(QStringLiteral("Sem permissão para gravar este registro.")));
    EXPECT_FALSE(F::Eh(Shell::TAusencia::TextoFalhaAcao()));
    EXPECT_FALSE(F::Eh(Shell::TAusencia::TextoFalhaGuardada()));

    {
        Shell::TAcaoUsuario editar;
        dialogo->Erro(QStringLiteral("Pontos de vida: não foi possível gravar o PV atual: ") + F::Conexao());
        dialogo->Erro(QStringLiteral("Pontos de vida: não foi possível gravar a ficha: ") + F::Conexao());
        dialogo->Alerta(QStringLiteral("Pontos de vida: o Mestre não foi avisado: ") + F::Conexao());
    }
    EXPECT_TRUE(Shell::Ausencia().Ausente());
    ASSERT_TRUE(Shell::Ausencia().Aviso());
    EXPECT_TRUE(Shell::Ausencia().Aviso()->isVisible());
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->TextoAtual(), Shell::TAusencia::TextoFalhaAcao());
    EXPECT_TRUE(dialogo->vFila.isEmpty());
    dialogo->Btn02->click();
    // A poll's failure told the same way raises nothing; a refusal is still shown.
    dialogo->Erro(F::Encerrada());
    EXPECT_FALSE(dialogo->isVisible());
    dialogo->Erro(QStringLiteral("Sem permissão para gravar este registro."));
    EXPECT_TRUE(dialogo->isVisible());
}

// A change kept while the server is away goes once it answers, the last of a key winning;
// one whose window closed is dropped, and one that meets the server away again waits on.
TEST_F(AusenciaTest, AKeptChangeIsSentWhenTheServerAnswersAgain)
{
    Shell::Ausencia().Falhou(false);
    QStringList enviados;
    auto *outra = new QObject;
    Shell::Ausencia().Pendente(QStringLiteral("PV"), &janela, [&] { enviados << "28"; return true; });
    Shell::Ausencia().Pendente(QStringLiteral("PV"), &janela, [&] { enviados << "27"; return true; });
    Shell::Ausencia().Pendente(QStringLiteral("nota"), outra, [&] { enviados << "nota"; return true; });
    {
        Shell::TAcaoUsuario editar;
        Shell::Ausencia().Falhou(Shell::TAcaoUsuario::Ativa());
    }
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->TextoAtual(), Shell::TAusencia::TextoFalhaGuardada());
    dialogo->Btn02->click();
    delete outra;
    EXPECT_EQ(Shell::Ausencia().Pendentes(), 2);

    // The server answers the probe but stops again under the first change.
    online = true;
    int tentativas = 0;
    Shell::Ausencia().Pendente(QStringLiteral("inventário"), &janela, [&] {
        if (++tentativas == 1) {
            online = false;
            Shell::Ausencia().Falhou(false);
            return false;
        }
        enviados << "inventário";
        return true;
    });
    Shell::Ausencia().Sondar();
    EXPECT_EQ(enviados, QStringList{"27"});
    EXPECT_TRUE(Shell::Ausencia().Ausente());
    EXPECT_EQ(Shell::Ausencia().Pendentes(), 1);
    online = true;
    Shell::Ausencia().Sondar();
    EXPECT_FALSE(Shell::Ausencia().Ausente());
    EXPECT_EQ(enviados, (QStringList{"27", "inventário"}));
    EXPECT_EQ(Shell::Ausencia().Pendentes(), 0);
}
