// The invitation questions of a loaded character on the real message dialog: each "Sim"
// joins the invitation its own question carried, "Não" does nothing, and a refusal is
// shown with nothing changed.
#include "RespostasPersonagem.h"

#include "EstadoPersonagem.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Wires the real dialog to a table of registered answers, with recording lambdas in place of the
// services, so a click on a button runs the whole path from question to effect.
class RespostasPersonagem : public ::testing::Test {
protected:
    TRespostas tabela;
    TMensagem *dialogo = nullptr;
    QStringList falhas, entradas, logs;
    int leiturasConf = 0;
    bool recusa = false;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "0";
        Sessao().vUsuario = "ana";
        EstadoPersonagem().PerNome = "Aldo";
        dialogo = new TMensagem;
        dialogo->SetRespostas(&tabela);
        dialogo->SetTela(QSize(1280, 1024));
        Mensagem = dialogo;
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
        // The lambdas read the fixture's members when an answer runs, so a test can set recusa
        // after SetUp. A refusal throws before anything is recorded.
        PersonagemUi::RegistrarRespostas(tabela, [this] {
            TServicosMontagem s;
            s.EntrarCampanha = [this](qint64 id, const QString &per) {
                if (recusa)
                    throw std::runtime_error("Este convite não é seu.");
                entradas << QString::number(id) + ":" + per;
            };
            s.LogCampaign = [this](const QString &cmp, const QString &, const QString &, const QString &t) {
                logs << cmp + "|" + t;
            };
            s.LerConf = [this] { ++leiturasConf; };
            return s;
        });
    }
    // The handler goes first because it captures this fixture. The dialog is deleted while tabela,
    // whose address it was given, is still alive.
    void TearDown() override
    {
        Shell::InstalarManipulador(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        Sessao() = TSessao{};
        EstadoPersonagem() = TEstadoPersonagem();
    }
};

}

TEST_F(RespostasPersonagem, EachSimJoinsTheInvitationItsQuestionCarried)
{
    // The blanks around the 9 are deliberate: the session must end up with "9".
    PersonagemUi::PerguntaConvite(*dialogo, 135, "Convite para Vale?", 31, " 9 ");
    // A second load asks again before the first answer: it waits, with its own ids.
    PersonagemUi::PerguntaConvite(*dialogo, 138, "Associar a Serra?", 44, "12");
    // Tag already holds the second question's 44, yet the first click must join 31, so the answer
    // can't take its invitation from Tag.
    EXPECT_EQ(dialogo->Tag, 44);
    ASSERT_TRUE(dialogo->Btn01->isVisible());
    EXPECT_FALSE(dialogo->Btn02->isVisible());

    dialogo->Btn01->click();
    // Each entry is the invitation id, then the session's character id.
    EXPECT_EQ(entradas, QStringList{"31:7"});
    EXPECT_EQ(Sessao().vID_CMP, "9");
    EXPECT_EQ(logs, QStringList{"9|Entrou da Campanha e associou o personagem"});

    dialogo->Btn01->click();
    EXPECT_EQ(entradas, (QStringList{"31:7", "44:7"}));
    EXPECT_EQ(Sessao().vID_CMP, "12");
    EXPECT_EQ(logs.last(), "12|Associou seu Personagem");
    EXPECT_EQ(leiturasConf, 2);
    EXPECT_TRUE(falhas.isEmpty());
}

TEST_F(RespostasPersonagem, NaoAndRefusalChangeNothing)
{
    for (int pergunta : {135, 138}) {
        PersonagemUi::PerguntaConvite(*dialogo, pergunta, "Convite?", 31, "9");
        dialogo->Btn03->click();
    }
    EXPECT_TRUE(entradas.isEmpty());

    // The join throws, so the campaign id, the log and the configuration reading must all wait
    // until it has succeeded. The message reaches falhas instead of escaping from the click, and
    // the dialog still closes.
    recusa = true;
    PersonagemUi::PerguntaConvite(*dialogo, 135, "Convite?", 50, "13");
    dialogo->Btn01->click();
    EXPECT_EQ(falhas, QStringList{"Este convite não é seu."});
    EXPECT_EQ(Sessao().vID_CMP, "0");
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(leiturasConf, 0);
    EXPECT_FALSE(dialogo->isVisible());
}
