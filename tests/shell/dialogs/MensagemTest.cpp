// The message dialog driven offscreen: queueing, answer codes, the quantity chooser and
// how answers reach the steps registered for them.

#include "Janelas.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each test gets a fresh session, its own dialog and its own table of steps. The dialog is
// published through the global Mensagem, as other code expects to find it, and texts of steps that
// threw end up in falhas. An answer's code is the question number plus the button (1 to 3), so
// button 2 of question 60 gives 62.
class MensagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is shared by the whole process and some tests write to it (vQtdGrupo,
        // vPlataforma), so it starts over before each one.
        Sessao() = TSessao{};
        dialogo = new TMensagem;
        // The dialog is handed the table's address. The table is a fixture member and the dialog
        // is deleted in TearDown, so the table outlives it.
        dialogo->SetRespostas(&tabela);
        dialogo->SetTela(QSize(1280, 1024));
        Mensagem = dialogo;
        // The handler captures this fixture, so it has to be taken out again before the fixture is
        // destroyed.
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
    }
    // The handler and the global pointer go first and the dialog last, so neither can lead to a
    // dialog that is already deleted.
    void TearDown() override
    {
        Shell::InstalarManipulador(nullptr);
        Mensagem = nullptr;
        delete dialogo;
    }
    // Reads the label itself, so the checks see what is on screen and not what is still in the
    // queue.
    QString Texto() const { return dialogo->LbPergunta->text(); }
    // The step of one button records the code it was resumed with.
    void Anotar(int pergunta, int botao)
    {
        // A failed ASSERT leaves just this helper, not the calling test. The failure is still
        // recorded, but the test runs on without the step.
        ASSERT_TRUE(tabela.Registrar(pergunta, botao, QStringLiteral("Teste"), [this](const TContextoResposta &c) {
            passos << c.codigo;
        }));
    }

    TRespostas tabela;
    // Owned by the fixture: made in SetUp, deleted in TearDown.
    TMensagem *dialogo = nullptr;
    QStringList falhas;
    // Codes in the order the steps ran; empty means that no step registered through Anotar was
    // resumed.
    QList<int> passos;
};

// The first message takes the screen at once and the other two wait in vFila. Each OK brings up
// the next in the order raised, and the last one hides the dialog.
TEST_F(MensagemTest, MessagesRaisedInARowAreShownOnePerOkThenTheDialogHides)
{
    dialogo->Alerta(QStringLiteral("primeira"));
    dialogo->OK(QStringLiteral("segunda"));
    dialogo->Erro(QStringLiteral("terceira"));

    // The kind of message picks the icon: Alerta 12, OK 32, Erro 1.
    const struct { const char *texto; int icone; } esperado[] = {{"primeira", 12}, {"segunda", 32}, {"terceira", 1}};
    for (const auto &e : esperado) {
        ASSERT_TRUE(dialogo->isVisible());
        EXPECT_EQ(Texto(), QLatin1String(e.texto));
        EXPECT_EQ(dialogo->IconeAtual, e.icone);
        // isHidden tells whether this button itself was hidden, whatever the state of its parents.
        // A plain message offers the middle button alone.
        EXPECT_FALSE(dialogo->Btn02->isHidden());
        EXPECT_TRUE(dialogo->Btn01->isHidden());
        EXPECT_TRUE(dialogo->Btn03->isHidden());
        dialogo->Btn02->click();
    }
    EXPECT_EQ(dialogo->vCodResposta, -8); // -10 + 2: no step answers it
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->vExibindo);
    EXPECT_TRUE(dialogo->vFila.isEmpty());
}

// All three buttons have a step, so a click that resolved to the wrong button would leave a wrong
// code in passos instead of nothing.
TEST_F(MensagemTest, YesNoQuestionAnswersItsNumberPlusTheButton)
{
    Anotar(60, 1);
    Anotar(60, 2);
    Anotar(60, 3);
    // Pointers to members let one loop press each button in turn: 60 + 1, 60 + 2 and 60 + 3.
    const struct { QPushButton *TMensagem::*botao; int codigo; } casos[] = {
        {&TMensagem::Btn01, 61}, {&TMensagem::Btn02, 62}, {&TMensagem::Btn03, 63}};
    for (const auto &caso : casos) {
        // Cleared each round so that the comparison below also catches a step that ran twice or
        // one left from the round before.
        passos.clear();
        dialogo->Pergunta(QStringLiteral("Aceitar o convite?"), QStringLiteral("Aceitar"), QStringLiteral("Sim e Criar"),
                          QStringLiteral("Não"), 60);
        EXPECT_EQ(dialogo->IconeAtual, 17);
        (dialogo->*caso.botao)->click();
        EXPECT_EQ(dialogo->vCodResposta, caso.codigo);
        EXPECT_EQ(passos, QList<int>{caso.codigo});
        EXPECT_FALSE(dialogo->isVisible());
    }

    // "Sim", empty, "Não": two buttons, the middle one hidden.
    dialogo->Pergunta(QStringLiteral("Excluir?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 20);
    EXPECT_FALSE(dialogo->Btn01->isHidden());
    EXPECT_TRUE(dialogo->Btn02->isHidden());
    EXPECT_FALSE(dialogo->Btn03->isHidden());
    EXPECT_EQ(dialogo->Btn01->text(), QStringLiteral("Sim"));
    EXPECT_EQ(dialogo->Btn03->text(), QStringLiteral("Não"));
    // Focus is held only in an active window, and an offscreen run may not activate the dialog, so
    // the focus is checked just when it is active.
    EXPECT_TRUE(dialogo->Btn01->hasFocus() || !dialogo->isActiveWindow());
}

// The order proved here is: the answer's step runs, then whatever that step raised is shown, then
// the older queue.
TEST_F(MensagemTest, AlertRaisedWhileAQuestionIsUpWaitsUntilTheAnswersWorkHasRun)
{
    QString naTela;
    // The step notes the text on screen while it runs, which shows that the question is still up
    // until its work is done.
    ASSERT_TRUE(tabela.Registrar(199, 1, QStringLiteral("FrmINI"), [&](const TContextoResposta &) {
        naTela = Texto();
        // The resumed step asks its own question: shown right after, before older messages.
        dialogo->Pergunta(QStringLiteral("Gerar o clima do dia?"), QStringLiteral("Sim"), QString(),
                          QStringLiteral("Não"), 200);
    }));
    dialogo->Pergunta(QStringLiteral("Novo dia?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 199);
    dialogo->Alerta(QStringLiteral("mais antiga"));
    EXPECT_EQ(Texto(), QStringLiteral("Novo dia?"));

    dialogo->Btn01->click();
    EXPECT_EQ(naTela, QStringLiteral("Novo dia?"));
    EXPECT_EQ(Texto(), QStringLiteral("Gerar o clima do dia?"));
    // 200 is the number of the new question. The first answer's code was also 200 (199 + 1), so
    // the text is checked as well to tell the two apart.
    EXPECT_EQ(dialogo->vNumPergunta, 200);
    dialogo->Btn03->click(); // no step for 203 here: nothing runs, the queue moves on
    EXPECT_EQ(Texto(), QStringLiteral("mais antiga"));
    dialogo->Btn02->click();
    EXPECT_FALSE(dialogo->isVisible());
}

// Tag and TagString belong to the shared dialog and are overwritten before the first question is
// even shown. Each question therefore has to keep the values it was asked with.
TEST_F(MensagemTest, QueuedQuestionIsShownOnceAndAnsweredOnceWithItsOwnContext)
{
    QList<TContextoResposta> vistos;
    auto anota = [&](const TContextoResposta &c) { vistos << c; };
    ASSERT_TRUE(tabela.Registrar(40, 1, QStringLiteral("FrmCampanha"), anota));
    ASSERT_TRUE(tabela.Registrar(45, 1, QStringLiteral("FrmCenas"), anota));

    dialogo->Alerta(QStringLiteral("na tela"));
    dialogo->Tag = 5;
    dialogo->TagString = QStringLiteral("personagem 5");
    dialogo->Pergunta(QStringLiteral("Remover?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 40);
    dialogo->Tag = 7; // another form prepares its own question meanwhile
    dialogo->TagString = QStringLiteral("cena 7");
    dialogo->Pergunta(QStringLiteral("Excluir a cena?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 45);
    // The alert on screen is not counted; the queue holds just the two waiting questions.
    EXPECT_EQ(dialogo->vFila.size(), 2);

    dialogo->Btn02->click();
    EXPECT_EQ(Texto(), QStringLiteral("Remover?"));
    dialogo->Btn01->click();
    EXPECT_EQ(Texto(), QStringLiteral("Excluir a cena?"));
    dialogo->Btn01->click();

    ASSERT_EQ(vistos.size(), 2);
    // 40 + 1, with tag 5, although Tag was already 7 when this question came on screen.
    EXPECT_EQ(vistos[0].codigo, 41);
    EXPECT_EQ(vistos[0].tag, 5);
    EXPECT_EQ(vistos[0].tagString, QStringLiteral("personagem 5"));
    EXPECT_EQ(vistos[1].codigo, 46);
    EXPECT_EQ(vistos[1].tag, 7);
    EXPECT_EQ(vistos[1].tagString, QStringLiteral("cena 7"));
    EXPECT_FALSE(dialogo->isVisible());
}

// A GRP mark in the first button's text turns the question into a chooser with that many entries.
// The same 5 preselects the last entry (index 4) for one text and the first (index 0) for the
// Bando de Guerra. A mark without a number gives an empty list and index -1.
TEST_F(MensagemTest, QuantityQuestionOffersOneToNAndAnswersWithTheRightHandButton)
{
    int escolha = -1;
    tabela.Registrar(241, 3, QStringLiteral("FrmRolagens"), [&](const TContextoResposta &c) { escolha = c.indiceQtd; });

    const struct { const char *texto; const char *btn1; int itens; int selecao; } casos[] = {
        {"Quantos atacam?", "<GRP>5</GRP>", 5, 4},
        {"Quantos do Bando de Guerra?", "<GRP>5</GRP>", 5, 0},
        {"Quantos?", "<GRP>x</GRP>", 0, -1},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        // Set to a value other than 1, so the check after the call proves that asking the question
        // resets it.
        Sessao().vQtdGrupo = 9;
        dialogo->Pergunta(QLatin1String(caso.texto), QLatin1String(caso.btn1), QString(), QStringLiteral("OK"), 241);
        EXPECT_EQ(Sessao().vQtdGrupo, 1);
        EXPECT_FALSE(dialogo->LayQTD->isHidden());
        EXPECT_TRUE(dialogo->Btn01->isHidden());
        EXPECT_TRUE(dialogo->Btn02->isHidden());
        EXPECT_FALSE(dialogo->Btn03->isHidden());
        ASSERT_EQ(dialogo->CmbQtd->count(), caso.itens);
        EXPECT_EQ(dialogo->CmbQtd->currentIndex(), caso.selecao);
        // An empty list has no last entry to compare.
        if (caso.itens) {
            EXPECT_EQ(dialogo->CmbQtd->itemText(caso.itens - 1), QString::number(caso.itens));
        }
        dialogo->Btn03->click();
        // 241 + 3: the right-hand button is the third even though it is the one button shown.
        EXPECT_EQ(dialogo->vCodResposta, 244);
    }

    dialogo->Pergunta(QStringLiteral("Quantos?"), QStringLiteral("<GRP>8</GRP>"), QString(), QStringLiteral("OK"), 241);
    // The index counts from 0 and the step receives the index, not the number shown: 2 stands for
    // the third entry. The loop above ran the same step, so it is this last answer that counts.
    dialogo->CmbQtd->setCurrentIndex(2);
    dialogo->Btn03->click();
    EXPECT_EQ(escolha, 2) << "the chosen count reaches the answer step";
}

// The code is a plain sum, so neighbouring questions can share one. A step has to be found by its
// question and button, not by the code alone.
TEST_F(MensagemTest, AnswerResumesOnlyTheStepOfTheQuestionThatAsked)
{
    // Question 138's "Não" and question 140's "Sim" both give the code 141.
    Anotar(140, 1);
    dialogo->Pergunta(QStringLiteral("Associar o personagem?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 138);
    dialogo->Btn03->click();
    EXPECT_EQ(dialogo->vCodResposta, 141);
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_FALSE(dialogo->isVisible());

    // The same code now comes from the question that owns the step, which proves the step was
    // registered and was rightly left alone before.
    dialogo->Pergunta(QStringLiteral("Regenerar?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 140);
    dialogo->Btn01->click();
    EXPECT_EQ(passos, QList<int>{141});
}

// Every button has a step, so a close that counted as any answer would show up in passos.
TEST_F(MensagemTest, DoubleClickCloseShowsTheNextWaitingMessageAndAnswersNothing)
{
    Anotar(30, 1);
    Anotar(30, 2);
    Anotar(30, 3);
    dialogo->Pergunta(QStringLiteral("Devolver?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 30);
    dialogo->Alerta(QStringLiteral("esperando"));

    QTest::mouseDClick(dialogo->PPergunta, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(Texto(), QStringLiteral("esperando"));

    // Closed with nothing waiting: the dialog hides and the next message shows at once.
    QTest::mouseDClick(dialogo->PPergunta, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dialogo->isVisible());
    // While vExibindo is set new messages wait in the queue, so if it stayed set after the close
    // the next message would not appear.
    EXPECT_FALSE(dialogo->vExibindo);
    dialogo->OK(QStringLiteral("depois"));
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(Texto(), QStringLiteral("depois"));
    EXPECT_TRUE(passos.isEmpty());
}

// A step that throws still counts as the answer: its text goes to the installed handler, the
// question leaves the screen and the queue moves on.
TEST_F(MensagemTest, FailingStepRunsOnceAndDoesNotLeaveTheQuestionUp)
{
    int execucoes = 0;
    ASSERT_TRUE(tabela.Registrar(20, 1, QStringLiteral("FrmCampanha"), [&](const TContextoResposta &) {
        // Counted before the throw, so a second run would be seen even though the step never
        // finishes.
        ++execucoes;
        throw std::runtime_error("Falha ao gravar o item");
    }));
    dialogo->Pergunta(QStringLiteral("Excluir o item?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 20);
    dialogo->Alerta(QStringLiteral("seguinte"));

    dialogo->Btn01->click();
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(falhas, QStringList{QStringLiteral("Falha ao gravar o item")});
    EXPECT_NE(Texto(), QStringLiteral("Excluir o item?"));
    EXPECT_EQ(Texto(), QStringLiteral("seguinte"));
    // In Qt, click() works on a hidden button as long as it is enabled, so this press does reach
    // the dialog.
    dialogo->Btn01->click(); // hidden button of an alert: nothing to answer again
    dialogo->Btn02->click();
    EXPECT_EQ(execucoes, 1);
    EXPECT_FALSE(dialogo->isVisible());
}

TEST_F(MensagemTest, FailingStepsErrorIsShownBeforeOlderMessagesWhenTheHandlerShowsIt)
{
    // Replaces the handler from SetUp with one that raises a message on the same dialog while the
    // answer is still being handled; TearDown removes it too.
    Shell::InstalarManipulador([this](const QString &m) { dialogo->Erro(m); });
    ASSERT_TRUE(tabela.Registrar(20, 1, QStringLiteral("FrmCampanha"), [](const TContextoResposta &) {
        throw std::runtime_error("sem conexão com o banco");
    }));
    dialogo->Pergunta(QStringLiteral("Excluir o item?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 20);
    dialogo->Alerta(QStringLiteral("seguinte"));
    dialogo->Btn01->click();
    // Raised last but shown first: what comes out of the answer goes ahead of "seguinte", which
    // was already waiting.
    EXPECT_EQ(Texto(), QStringLiteral("sem conexão com o banco"));
    EXPECT_EQ(dialogo->IconeAtual, 1);
    dialogo->Btn02->click();
    EXPECT_EQ(Texto(), QStringLiteral("seguinte"));
}

// MostrarAgora puts its message on screen at once, in place of the question being answered. When
// the step returns, the dialog must not move on to the queue, or the message would vanish unread.
TEST_F(MensagemTest, StepThatShowsItsOwnMessageKeepsItUntilItsOk)
{
    ASSERT_TRUE(tabela.Registrar(29, 3, QStringLiteral("FrmVTT"), [this](const TContextoResposta &) {
        dialogo->MostrarAgora(QStringLiteral("Alerta"), QStringLiteral("Os jogadores foram Expulsos"));
    }));
    dialogo->Pergunta(QStringLiteral("Manter os jogadores?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 29);
    dialogo->Alerta(QStringLiteral("depois"));
    dialogo->Btn03->click();
    EXPECT_EQ(Texto(), QStringLiteral("Os jogadores foram Expulsos"));
    // Still set after the step returned, which is what makes the OK below wait its turn.
    EXPECT_TRUE(dialogo->vExibindo);
    dialogo->OK(QStringLiteral("ainda depois")); // waits behind the kept message
    EXPECT_EQ(Texto(), QStringLiteral("Os jogadores foram Expulsos"));
    dialogo->Btn02->click();
    EXPECT_EQ(Texto(), QStringLiteral("depois"));
    dialogo->Btn02->click();
    EXPECT_EQ(Texto(), QStringLiteral("ainda depois"));
}

// The signal hangs on both the text of the message and the press of its button.
TEST_F(MensagemTest, NotThisTimePutsThePollOffOnlyOnItsSecondButton)
{
    QSignalSpy adiado(dialogo, &TMensagem::QuizAdiado);
    dialogo->OK(QStringLiteral("Outra coisa"));
    dialogo->Btn02->click();
    dialogo->OK(QStringLiteral("Não foi desta vez!"));
    // Covers two cases at once: the OK of another message gave no signal, and neither did merely
    // showing this one.
    EXPECT_EQ(adiado.count(), 0);
    dialogo->Btn02->click();
    EXPECT_EQ(adiado.count(), 1);
}

// A page's refusal sits over the page, though another of the user's windows is active; the
// next message, asked for by no one, goes back to the active window.
TEST_F(MensagemTest, AMessageAskedOverAPageSitsOverItWhicheverWindowIsActive)
{
    // The page reaches x 1300 and y 700, so it needs a screen larger than the 1280 wide one from
    // SetUp.
    dialogo->SetTela(QSize(1366, 768));
    QWidget hub, pagina;
    // The hub ends at x 420 and the page begins at 800. They do not overlap, so the dialog's
    // centre can lie in one of them at most.
    hub.setGeometry(20, 40, 400, 300);
    pagina.setGeometry(800, 300, 500, 400);
    pagina.show();
    hub.show();
    QApplication::setActiveWindow(&hub);
    // Activation is a request that the window system answers later, and the test means nothing
    // until the hub is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hub));
    const auto centro = [this] { return dialogo->frameGeometry().center(); };
    // Sobre applies to the next message raised, so it is called again before each one that belongs
    // to the page.
    dialogo->Sobre(&pagina);
    dialogo->Erro(QStringLiteral("Falta definir o tipo no talento ou ganho por nível 1!"));
    EXPECT_TRUE(pagina.frameGeometry().contains(centro())) << centro().x() << "," << centro().y();
    // Queued behind another message, it keeps its window.
    dialogo->Sobre(&pagina);
    dialogo->Alerta(QStringLiteral("Segunda"));
    dialogo->Btn02->click();
    ASSERT_EQ(Texto(), QStringLiteral("Segunda"));
    EXPECT_TRUE(pagina.frameGeometry().contains(centro())) << centro().x() << "," << centro().y();
    dialogo->Btn02->click();
    ASSERT_FALSE(dialogo->isVisible());
    QApplication::setActiveWindow(&hub);
    dialogo->OK(QStringLiteral("Terceira"));
    // Raised without Sobre, so the page asked for by earlier messages must not stick.
    EXPECT_FALSE(pagina.frameGeometry().contains(centro())) << centro().x() << "," << centro().y();
    dialogo->Btn02->click();
}

// The height follows the text but stays between 130 and the screen height. When the text is too
// long the font shrinks first, from 17 down to no less than 11.
TEST_F(MensagemTest, DialogFitsTheTextBetween130AndTheScreenHeight)
{
    dialogo->SetTela(QSize(800, 600));
    dialogo->Alerta(QStringLiteral("Curta."));
    EXPECT_EQ(dialogo->height(), 130);
    EXPECT_EQ(dialogo->TamanhoFonte(), 17);
    EXPECT_EQ(dialogo->x(), (800 - dialogo->width()) / 2);
    // Centred: (600 - 130) / 2 puts the top at 235.
    EXPECT_EQ(dialogo->y(), (600 - 130) / 2);
    dialogo->Btn02->click();

    QString longo;
    for (int i = 0; i < 120; ++i)
        longo += QStringLiteral("Linha %1 de um texto muito longo\r").arg(i);
    dialogo->Alerta(longo);
    EXPECT_LT(dialogo->TamanhoFonte(), 17);
    EXPECT_GE(dialogo->TamanhoFonte(), 11);
    // The text would need more than the screen, so the height stops at 600 and the centred top
    // becomes 0.
    EXPECT_EQ(dialogo->height(), 600);
    EXPECT_EQ(dialogo->y(), 0);
    // Each of the 120 lines ends in a carriage return, and the label holds a line feed for each.
    EXPECT_EQ(Texto().count(QLatin1Char('\n')), 120);
}

}

TEST_F(MensagemTest, TextIsShownAsTypedNeverAsMarkup)
{
    dialogo->OK(QStringLiteral("<b>x</b><img src=\"a.png\"><a href=\"http://a.b\">c</a>\rlinha 2"));
    // A QLabel left on its automatic format would guess rich text from such tags and render them,
    // so the format is fixed to plain text.
    EXPECT_EQ(dialogo->LbPergunta->textFormat(), Qt::PlainText);
    EXPECT_EQ(Texto(), QStringLiteral("<b>x</b><img src=\"a.png\"><a href=\"http://a.b\">c</a>\nlinha 2"));
}

// Dialogs stay answerable around forms that block the rest of the program.
class MensagemModalTest : public MensagemTest {
protected:
    void SetUp() override
    {
        // The base goes first: it replaces the session and would wipe a vPlataforma set before it.
        MensagemTest::SetUp();
        Sessao().vPlataforma = QStringLiteral("Windows");
        form.setObjectName(QStringLiteral("FrmConvites"));
        form.resize(400, 300);
    }
    // Closes the form as soon as it is on screen, as its user would.
    void FecharQuandoAberto()
    {
        auto *t = new QTimer(&form);
        QObject::connect(t, &QTimer::timeout, &form, [this] {
            if (form.isVisible())
                form.hide();
        });
        t->start(5);
    }
    QWidget form;
};

// A form opened while a question waits opens beside it: the question keeps the input
// and is answered as usual.
TEST_F(MensagemModalTest, AFormOpenedWhileAQuestionWaitsLeavesTheQuestionAnswerable)
{
    Anotar(60, 1);
    dialogo->Pergunta(QStringLiteral("Aceitar o convite?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 60);
    Shell::MostrarFormulario(&form);
    EXPECT_TRUE(form.isVisible());
    // A modal form shown after the question would take the input from it, and the question could
    // not be answered until the form closed.
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), dialogo);
    dialogo->Btn01->click();
    EXPECT_EQ(passos, QList<int>{61});
    EXPECT_FALSE(dialogo->isVisible());
    form.hide();
}

TEST_F(MensagemModalTest, AMessageRaisedInsideAFormAStepOpenedCanBeAnswered)
{
    bool alertaNoTopo = false;
    ASSERT_TRUE(tabela.Registrar(70, 1, QStringLiteral("FrmINI"), [&](const TContextoResposta &) {
        Shell::MostrarFormulario(&form);
        dialogo->Alerta(QStringLiteral("Falta Rodar as Iniciativas!"));
    }));
    dialogo->Pergunta(QStringLiteral("Rolar os dados?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 70);
    dialogo->Btn01->click();
    // The event loop is given up to two seconds for the alert to appear, since it is raised from
    // within the step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo->isVisible(); }, 2000));
    // Read before the OK hides the dialog and checked afterwards, so the dialog is dismissed
    // whatever the result.
    alertaNoTopo = QApplication::activeModalWidget() == dialogo;
    EXPECT_EQ(Texto(), QStringLiteral("Falta Rodar as Iniciativas!"));
    dialogo->Btn02->click();
    EXPECT_TRUE(alertaNoTopo);
    EXPECT_FALSE(dialogo->isVisible());
    // Answering the alert closes the alert alone; the form the step opened stays.
    EXPECT_TRUE(form.isVisible());
    form.hide();
}

TEST_F(MensagemModalTest, TheNextMessageComesBackOverAModalFormShownMeanwhile)
{
    dialogo->Alerta(QStringLiteral("primeira"));
    dialogo->Alerta(QStringLiteral("segunda"));
    // Modality is set before show(), since Qt applies a change to a visible window only after it
    // is hidden and shown again.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    // The starting point: the form was shown later, so it now holds the input above the dialog.
    ASSERT_EQ(QApplication::activeModalWidget(), &form);
    // Pressed from code, which works although the form keeps real clicks from reaching the dialog.
    dialogo->Btn02->click();
    EXPECT_EQ(Texto(), QStringLiteral("segunda"));
    // The dialog was already visible, so changing its text is not enough: it must come back on top
    // of the modal form, or its OK could not be pressed.
    EXPECT_EQ(QApplication::activeModalWidget(), dialogo);
    dialogo->Btn02->click();
    form.hide();
}
