// The poll form against a real server: a voter's clicks make his answer, the counts show
// by the poll's setting, and the master's editor saves, starts and closes polls.

#include "JogadoresFixture.h"

#include "Aparencia.h"
#include "Enquete.h"
#include "FrmQuiz.h"
#include "Vigia.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class FrmQuizTest : public JogadoresFixture<FrmQuizTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        JogadoresFixture::SetUp();
        for (const char *t : {"DELETE FROM campanha.quiz", "DELETE FROM campanha.respquiz"})
            W().server.sql(t);
    }
    void TearDown() override
    {
        delete FrmQuiz;
        Sessao().vCallDano.clear();
        Sessao().CallingFormName.clear();
        JogadoresFixture::TearDown();
    }
    // The master's running poll with three options, player one invited.
    static QString Enquete(const char *rsp, const char *prc, const char *eu = "Sim")
    {
        Enquete::TTexto t;
        t.idUsu = QString::number(W().mestre);
        t.rsp = QString::fromLatin1(rsp);
        t.prc = QString::fromLatin1(prc);
        t.eu = QString::fromLatin1(eu);
        t.pergunta = QStringLiteral("Onde?");
        t.opcoes = {{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}, {QStringLiteral("C"), {}},
                    {QStringLiteral("D"), {}}};
        const int64_t id = W().server.insert(
            "INSERT INTO campanha.quiz (ID_CMP, ID_USU, NOME, STS, DATA, QUIZ) VALUES (" + S(W().cmp) + ", " +
            S(W().mestre) + ", 'Onde', 1, '2099/01/01 00:00:00', '" + Enquete::Escreve(t).toStdString() + "')");
        W().server.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (" + S(id) + ", " +
                       S(W().cmp) + ", " + S(W().jog1) + ", '')");
        return QString::number(id);
    }
    // The answering view as the hub opens it.
    static TFrmQuiz *Responder(const QString &id)
    {
        Sessao().CallingFormName = QStringLiteral("FrmInter");
        Sessao().vID_QUIZ = id;
        TFrmQuiz *f = EnquetesUi::Abrir();
        f->show();
        return f;
    }
    static std::string Resp(int64_t usu) { return Db("SELECT RESP FROM campanha.respquiz WHERE ID_USU = " + S(usu)); }
};

}

TEST_F(FrmQuizTest, OneAnswerIsReplacedSeveralAccumulate)
{
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    TFrmQuiz *f = Responder(Enquete("Uma", "Antes"));
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabQuiz);
    ASSERT_EQ(f->Itens().size(), 4);
    f->Itens()[2]->click();
    f->Itens()[0]->click();
    EXPECT_EQ(Resp(W().jog1), "|0|");
    EXPECT_TRUE(f->Marcado(0));
    EXPECT_FALSE(f->Marcado(2));
    EXPECT_EQ(f->ContagemTexto(0), "1");
    EXPECT_EQ(f->ContagemTexto(2), "0");
    delete f;

    W().server.sql("DELETE FROM campanha.respquiz");
    f = Responder(Enquete("Multi", "Antes"));
    for (int i : {1, 3, 1})
        f->Itens()[i]->click();
    EXPECT_EQ(Resp(W().jog1), "|1|3|1|");
    EXPECT_TRUE(f->Marcado(1) && f->Marcado(3));
    EXPECT_EQ(f->ContagemTexto(1), "1");
    EXPECT_EQ(f->ContagemTexto(3), "1");
}

// A vote cast on another copy shows in the open poll's counts without reopening it.
TEST_F(FrmQuizTest, AVoteOnAnotherCopyShowsInTheOpenPoll)
{
    const int antes = TVigia::Intervalo();
    TVigia::Intervalo() = 50;
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    const QString id = Enquete("Uma", "Antes");
    TFrmQuiz *f = Responder(id);
    ASSERT_EQ(f->Itens().size(), 4);
    EXPECT_EQ(f->ContagemTexto(2), "0");
    W().server.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (" + id.toStdString() + ", " +
                   S(W().cmp) + ", " + S(W().mestre) + ", '|2|')");
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->Itens().size() == 4 && f->ContagemTexto(2) == "1"; }, 10000));
    EXPECT_TRUE(f->ContagemVisivel(2));
    TVigia::Intervalo() = antes;
}

TEST_F(FrmQuizTest, CountsShowByThePollsSetting)
{
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    TFrmQuiz *f = Responder(Enquete("Uma", "Depois"));
    EXPECT_FALSE(f->ContagemVisivel(0));
    f->Itens()[1]->click();
    EXPECT_TRUE(f->ContagemVisivel(0));
    delete f;
    W().server.sql("DELETE FROM campanha.respquiz");
    f = Responder(Enquete("Uma", "Nunca"));
    f->Itens()[1]->click();
    EXPECT_FALSE(f->ContagemVisivel(1));
    // The results view shows them and marks the most voted.
    f->SetResultados(true);
    f->MontaQuiz();
    EXPECT_TRUE(f->ContagemVisivel(1));
    EXPECT_TRUE(f->Marcado(1));
    // A click there changes nothing.
    f->Itens()[2]->click();
    EXPECT_EQ(Resp(W().jog1), "|1|");
}

TEST_F(FrmQuizTest, ACreatorWhoDoesNotVoteSeesHisAnnouncedPollClose)
{
    const QString id = Enquete("Uma", "Antes", "Nao");
    Sessao().vCallDano = QStringLiteral("|ALL|QST|") + id + QLatin1Char('|');
    Sessao().vID_QUIZ = id;
    TFrmQuiz *f = EnquetesUi::Abrir();
    f->show();
    EXPECT_FALSE(f->PodeVotar());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 2000));
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
}

// A player's sheet opens the announced poll; left open, it does not keep the sheet's channel
// busy (the master's next damage or test would wait on it), and it still answers as announced.
TEST_F(FrmQuizTest, AnAnnouncedPollLeftOpenDoesNotHoldTheSheetsChannel)
{
    const QString id = Enquete("Uma", "Antes", "Nao");
    Sessao().vCallDano = QStringLiteral("|ALL|QST|") + id + QLatin1Char('|');
    Sessao().vID_QUIZ = id;
    TFrmQuiz *f = EnquetesUi::Abrir();
    f->show();
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabQuiz);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(FrmQuizTest, TheMasterSavesStartsAndClosesAPoll)
{
    Sessao().vID_CMP = QString::number(W().cmp);
    Sessao().CallingFormName = QStringLiteral("FrmCampanha");
    Sessao().vID_QUIZ.clear();
    TFrmQuiz *f = EnquetesUi::Abrir();
    f->show();
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabCadastro);
    f->EdtNome->setText(QStringLiteral("Pão & Vinho"));
    f->MemoPergunta->setPlainText(QStringLiteral("Quem traz </R1>?"));
    for (const char *o : {"Eu <EQT>", "Você & ela"}) {
        f->EdtResp->setText(QString::fromUtf8(o));
        f->BtnSalvRespClick();
    }
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
    LimpaAvisos();
    f->BtnEncerraClick();
    EXPECT_TRUE(Avisos().contains("Defina a Enquete")) << Avisos().toStdString();
    f->BtnSalvarClick();
    EXPECT_TRUE(Avisos().contains("Enquete Salva com sucesso!")) << Avisos().toStdString();
    const std::string id = Sessao().vID_QUIZ.toStdString();
    ASSERT_FALSE(id.empty());
    // The saved poll is in the list at once, the editor still on it.
    ASSERT_EQ(f->GridQuiz->rowCount(), 1);
    EXPECT_EQ(f->GridQuiz->item(0, 1)->text(), "Pão & Vinho");
    EXPECT_EQ(f->EdtNome->text(), "Pão & Vinho");
    const Enquete::TTexto lido = Enquete::Le(QString::fromStdString(Db("SELECT QUIZ FROM campanha.quiz WHERE ID = " + id)));
    EXPECT_EQ(lido.pergunta, "Quem traz </R1>?");
    ASSERT_EQ(lido.opcoes.size(), 2);
    EXPECT_EQ(lido.opcoes[0].texto, "Eu <EQT>");
    EXPECT_EQ(lido.opcoes[1].texto, "Você & ela");
    LimpaAvisos();
    f->BtnEncerraClick();
    EXPECT_TRUE(Avisos().contains("Essa Enquete não foi iniciada!")) << Avisos().toStdString();
    f->BtnIniciarClick();
    EXPECT_EQ(Db("SELECT STS FROM campanha.quiz WHERE ID = " + id), "1");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + id), "2");
    // Started from the campaign form, not the tracker: every player's character is told too.
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ' AND COMANDO = '|ALL|QST|" + id + "|'"),
              Db("SELECT COUNT(*) FROM campanha.personagem WHERE TP = 'PDJ' AND ID_CMP = " + S(W().cmp)));
    // The master votes too: his answering view opens, the "&" of an option shown as typed.
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabQuiz);
    ASSERT_EQ(f->Itens().size(), 2);
    EXPECT_TRUE(f->Itens()[1]->text().startsWith(QStringLiteral("Você && ela"))) << f->Itens()[1]->text().toStdString();
    // Saving a running poll sets it back to not started; starting again asks question 169.
    f->MontaCadastro();
    f->GridQuizCellClick(0);
    f->EdtNome->setText(QStringLiteral("Pão e Vinho"));
    f->BtnSalvarClick();
    EXPECT_EQ(Db("SELECT STS || NOME FROM campanha.quiz WHERE ID = " + id), "0Pão e Vinho");
    LimpaAvisos();
    f->BtnIniciarClick();
    EXPECT_TRUE(Avisos().contains("Deseja apagar as respostas")) << Avisos().toStdString();
    dialogo->Btn01Click();
    EXPECT_EQ(Db("SELECT STS FROM campanha.quiz WHERE ID = " + id), "1");
    f->BtnEncerraClick();
    EXPECT_EQ(Db("SELECT STS FROM campanha.quiz WHERE ID = " + id), "2");
    LimpaAvisos();
    f->BtnEncerraClick();
    EXPECT_TRUE(Avisos().contains("Essa Enquete já foi Encerrada!")) << Avisos().toStdString();
}

TEST_F(FrmQuizTest, TheAnswerViewTakesItsContentsSizeAndLeavesTheSharedOne)
{
    // The hub's size, shared by the other windows, is the whole screen.
    const TGeometria antes = Aparencia::Geometria();
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Aparencia::Geometria() = TGeometria{0, 0, 0, 768, 1366};
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    TFrmQuiz *f = Responder(Enquete("Uma", "Antes"));
    QApplication::processEvents();
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabQuiz);
    EXPECT_LT(f->width(), 800);
    EXPECT_LT(f->height(), 600);
    // Every option shows whole without scrolling.
    for (QPushButton *b : f->Itens())
        EXPECT_TRUE(QRect(QPoint(0, 0), f->size()).contains(QRect(b->mapTo(f, QPoint(0, 0)), b->size())))
            << b->objectName().toStdString();
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(f->geometry()));
    // Resized by hand, it keeps the shared size as it was.
    f->resize(f->width() + 30, f->height() + 20);
    f->TResizeTimer();
    EXPECT_EQ(Aparencia::Geometria().largura, 1366);
    EXPECT_EQ(Aparencia::Geometria().altura, 768);
    delete FrmQuiz;
    Aparencia::Geometria() = antes;
}

// Started from the tracker or from the campaign form, a poll is announced alike: one
// "|ALL|QST|" for every player's character of the campaign.
TEST_F(FrmQuizTest, BothAdministeringFormsAnnounceTheStartedPoll)
{
    Sessao().vID_CMP = QString::number(W().cmp);
    for (const char *origem : {"FrmINI", "FrmCampanha"}) {
        SCOPED_TRACE(origem);
        const QString id = Enquete("Uma", "Antes");
        Sessao().CallingFormName = QString::fromLatin1(origem);
        Sessao().vID_QUIZ.clear();
        TFrmQuiz *f = EnquetesUi::Abrir();
        f->show();
        ASSERT_EQ(f->TabControl->currentWidget(), f->TabCadastro);
        Sessao().vID_QUIZ = id;
        f->IniciarEnquete(false);
        EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ' AND COMANDO = '|ALL|QST|" +
                     id.toStdString() + "|'"),
                  "2");
        delete f;
    }
}
