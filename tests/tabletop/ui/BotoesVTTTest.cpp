// The board's top-bar buttons and its roll-log panel offscreen, the opener's forms faked:
// the forwarding table of "Rolagens" and "Ações", "Magias e Similares", the master's and
// the player's "Finalizar o Turno", "Sinalizar a Todos", the log panel's show rule, its
// sizes, strips, font, colour and reload.
#include "Aparencia.h"
#include "BotoesVTT.h"
#include "ItemToken.h"
#include "LogVTT.h"
#include "MapaVTT.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosCombate.h"
#include "ZoomVTT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The real token items; the log's reload counted.
class TPecasContadas : public TPecasMapa {
public:
    // Read back through the fixture's pecas pointer to tell how often the log was reloaded.
    int logs = 0;
    // Replaces the reload of the base class, so a press of the reload button only raises the
    // counter and leaves the memo's text as it was.
    void VTTLog(TFrmVTT &) override { ++logs; }
};

// Each test works on a real form that is not shown, while the forms around it are callbacks that
// write their names into one list. Comparing that whole list checks which neighbours ran, how
// often and in what order. The board's state is process-wide, so SetUp saves or resets it and
// TearDown puts it back.
class BotoesVTTTest : public ::testing::Test {
protected:
    // Copies of the process-wide session and combat neighbours, taken before SetUp changes
    // anything and written back by TearDown.
    TSessao sessao;
    TVizinhosCombate combate;
    std::unique_ptr<TFrmVTT> form;
    // Not owned: the object belongs to the form, so this pointer is good only while the form built
    // in SetUp lives.
    TPecasContadas *pecas = nullptr;
    // The names of the faked callbacks in the order they ran, and the texts of the notices the
    // form raised.
    QStringList chamadas, alertas;

    void SetUp() override
    {
        sessao = Sessao();
        combate = VizinhosCombate();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(QString());
        EstadoQuadro() = TEstadoQuadro{};
        // The token store gets a callback that answers 1 whatever it is asked, so creating tokens
        // needs nothing behind it.
        EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        // A fixed screen of 1366 by 768 keeps the expected positions and sizes independent of the
        // machine that runs the tests.
        Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
        ZoomVTT::DefinirTelas({QRect(0, 0, 1366, 768)});
        BotoesVTT::TVizinhosBotoes &v = BotoesVTT::Vizinhos();
        // Builds a callback that appends its name to chamadas. It keeps the bare character
        // pointer, so the name must outlive it, as a string literal does.
        const auto anota = [this](const char *o) { return [this, o] { chamadas << QString::fromLatin1(o); }; };
        v.INI = {anota("INI.Rola"), anota("INI.Acoes")};
        v.Ficha = {anota("Ficha.Rola"), anota("Ficha.Acoes")};
        v.Formas = {anota("Formas.Rola"), anota("Formas.Acoes")};
        v.Aliados = {anota("Aliados.Rola"), anota("Aliados.Acoes")};
        v.FrenteRolagens = anota("FrenteRolagens");
        v.FrenteAcoes = anota("FrenteAcoes");
        v.FinalizaFicha = anota("FinalizaFicha");
        v.FinalizaAliado = anota("FinalizaAliado");
        // The same key as the ally's case in the end-of-turn test. The third case there, PDJ_8,
        // matches neither this key nor the player's own PDJ_7.
        v.DonoAgindo = [] { return QStringLiteral("ANI_12_7"); };
        // True reports that the page was shown. The spells test swaps in callbacks that return
        // false, throw or are empty.
        v.MostraMagias = [this] {
            chamadas << QStringLiteral("MostraMagias");
            return true;
        };
        auto p = std::make_unique<TPecasContadas>();
        // Taken before the move, which leaves p empty.
        pecas = p.get();
        form = std::make_unique<TFrmVTT>(std::move(p));
        // Notices are gathered as text, so a test can compare both their wording and their number.
        form->alerta = [this](const QString &t) { alertas << t; };
        form->resize(1366, 720);
        // As the loader's last stage leaves it.
        form->PBotoes->setEnabled(true);
        form->BarraRolagem->setEnabled(true);
        Sessao().FormReady = true;
        Sessao().vMontando = false;
        Sessao().Crinado = false;
    }
    void TearDown() override
    {
        // The form goes first, so that none of its widgets is alive while the globals it works on
        // are being replaced.
        form.reset();
        TokensVisuais::Limpa();
        // These callbacks hold the fixture's this pointer and the table outlives the fixture, so
        // leaving them in place would let a later call reach a destroyed object.
        BotoesVTT::Vizinhos() = BotoesVTT::TVizinhosBotoes{};
        // Also drops the turn callback of the master's test, which refers to that test's local
        // variables.
        VizinhosCombate() = combate;
        EstadoQuadro() = TEstadoQuadro{};
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        ZoomVTT::DefinirTelas({});
        Aparencia::DefinirAreaUtil(QRect());
        // The label source set by the master's test refers to a local string as well, so it must
        // not stay behind.
        TabuleiroUi::Fontes() = TFontesVTT{};
        Sessao() = sessao;
    }
    // The opener is FrmINI, so forwarded presses go to the INI callbacks.
    static void comoMestre()
    {
        TSessao &s = Sessao();
        s.vMestre = true;
        s.vPDJ = false;
        s.vID_PER = QString();
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    // The id 7 is what makes PDJ_7 this player's own turn in the tests below.
    static void comoJogador()
    {
        TSessao &s = Sessao();
        s.vMestre = false;
        s.vPDJ = true;
        s.vID_PER = QStringLiteral("7");
        s.CallingFormName = QStringLiteral("FrmFichas");
    }
    // Adds a row to the token store and then its item on the board, and returns the row's index.
    // Every token gets ID_PER 7, even the MON ones, so that field alone cannot tell the player's
    // token from the others.
    int token(const QString &chave, const QString &ali)
    {
        TNovoToken n;
        n.Nome = chave;
        n.ALI = ali;
        n.TPINI = chave;
        n.ID_PER = QStringLiteral("7");
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        n.Ver = QStringLiteral("S");
        TTokensVTT &tk = EstadoQuadro().tokens;
        const int t = tk.CriaToken(n);
        // PX follows the index, so token 0 gets 1 and token 1 gets 2, and no two tokens share the
        // same PX and PY.
        tk.SetCampo(t, ColToken::PX, QString::number(t + 1));
        tk.SetCampo(t, ColToken::PY, QStringLiteral("1"));
        tk.SetCampo(t, ColToken::PROPORCAO, QStringLiteral("100"));
        // Comes last, once the row holds its position and proportion for the item to be made from.
        form->Pecas().CriaItemToken(*form, t);
        return t;
    }
    // Counts the trail's points that belong to token t. The trail stores the token number as a
    // floating value, hence the rounding before the comparison, whose true adds one.
    int pontos(int t) const
    {
        int n = 0;
        for (const Movimento::TPonto &p : form->Entrada().vTrilha.Pontos())
            n += std::lround(p.token) == t;
        return n;
    }
    // Gives null when the bar has no item of that name or the item is not a tool button.
    QToolButton *botao(const char *nome) { return qobject_cast<QToolButton *>(form->ItemBarra(QString::fromLatin1(nome))); }
    // Finds a widget at any depth below the form by its object name and type, and gives null when
    // there is none.
    template <class T>
    T *peca(const char *nome)
    {
        return form->findChild<T *>(QString::fromLatin1(nome));
    }
};

TEST_F(BotoesVTTTest, RollsAndActionsRunTheButtonOfTheFirstKnownOpenerAndBringTheirFormForward)
{
    // In the first row FrmFichas stands first in the list, yet INI runs, so the place in the list
    // does not decide. FrmFichasX runs nothing, which shows that a name must match whole and not
    // just by its beginning. A null means that no opener's button is expected.
    const struct {
        const char *lista, *rola, *acoes;
    } casos[] = {
        {"FrmFichas,FrmINI", "INI.Rola", "INI.Acoes"},
        {"FrmFichas", "Ficha.Rola", "Ficha.Acoes"},
        {"FrmFormas,FrmVTT", "Formas.Rola", "Formas.Acoes"},
        {"FrmAliados", "Aliados.Rola", "Aliados.Acoes"},
        {"FrmFichasX", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto &c : casos) {
        Sessao().CallingFormName = QString::fromLatin1(c.lista);
        chamadas.clear();
        botao("BtnTop04")->click();
        QStringList esperado;
        if (c.rola)
            esperado << QString::fromLatin1(c.rola);
        // The whole list is compared, so the opener's button must run once and before its form
        // comes forward. With no known opener the form still comes forward.
        EXPECT_EQ(chamadas, esperado + QStringList{QStringLiteral("FrenteRolagens")}) << c.lista;
        // Emptied so that the second button is judged without the calls of the first.
        chamadas.clear();
        botao("BtnTop05")->click();
        esperado.clear();
        if (c.acoes)
            esperado << QString::fromLatin1(c.acoes);
        EXPECT_EQ(chamadas, esperado + QStringList{QStringLiteral("FrenteAcoes")}) << c.lista;
    }
    EXPECT_TRUE(alertas.isEmpty());
    // A button the start-up always wires, missing here: the log names it, and the roll form
    // still comes forward.
    BotoesVTT::Vizinhos().Formas.Rola = nullptr;
    // Only the roll callback of this opener was emptied, so the missing link is met through a name
    // that is otherwise known.
    Sessao().CallingFormName = QStringLiteral("FrmFormas");
    chamadas.clear();
    BotoesVTT::BtnRolaClick(*form);
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("FrenteRolagens")});
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A página de formas")));
}

TEST_F(BotoesVTTTest, SpellsWaitForAnOpeningFormSetTheirContextAndGiveTheFlagBackWhenThePageCannotShow)
{
    comoMestre();
    // While the form is not ready the press must do nothing at all: the page is not called and the
    // opener's list keeps its value.
    Sessao().FormReady = false;
    BotoesVTT::BtnTMAGClick(*form);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));

    Sessao().FormReady = true;
    // Filled beforehand, so that the empty value expected below proves the master's press clears
    // it.
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    botao("BtnTop07")->click();
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("MostraMagias")});
    // The board adds its own name after the opener, turning FrmINI into FrmINI,FrmVTT.
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI,FrmVTT"));
    EXPECT_EQ(Sessao().OrgPDJ, QString());
    // The page gives the flag back once shown, not the board.
    EXPECT_FALSE(Sessao().FormReady);

    comoJogador();
    // Must be set again, since the successful press above left the flag down and another press
    // would be ignored.
    Sessao().FormReady = true;
    BotoesVTT::BtnTMAGClick(*form);
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Ficha"));
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmFichas,FrmVTT"));

    // A page that cannot show, fails or is missing leaves the board's buttons alive.
    BotoesVTT::TVizinhosBotoes &v = BotoesVTT::Vizinhos();
    // In order: a page that reports it was not shown, one that throws, and an empty function.
    const std::function<bool()> falhas[] = {[] { return false; },
                                            []() -> bool { throw std::runtime_error("sem página"); }, nullptr};
    // One that cannot show or fails tells the user the other way in; a missing one (the
    // start-up always sets it) goes to the log.
    for (const auto &falha : falhas) {
        v.MostraMagias = falha;
        // Each round starts ready, so the true expected after the press means the board took the
        // flag down and gave it back.
        Sessao().FormReady = true;
        alertas.clear();
        BotoesVTT::BtnTMAGClick(*form);
        EXPECT_TRUE(Sessao().FormReady);
        // An empty std::function counts as false, so the first two cases expect the notice and the
        // third expects none.
        if (falha)
            EXPECT_EQ(alertas, QStringList{QStringLiteral("A página de magias não abriu pelo tabuleiro: abra-a pela "
                                                          "janela do personagem.")});
        else
            EXPECT_TRUE(alertas.isEmpty());
    }
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A página de magias")));
}

TEST_F(BotoesVTTTest, TheMastersEndOfTurnPassesTheTurnAtOnceAndAsksToOpenTheScene)
{
    comoMestre();
    TMensagem dialogo;
    TMensagem *antes = Mensagem;
    // The board reaches the dialog through this global pointer. The local dialog takes its place,
    // and the old pointer returns at the end of the test, before the local one is destroyed.
    Mensagem = &dialogo;
    QString rotulo = QStringLiteral("Iniciar Combate");
    int turnos = 0;
    QList<int> perguntas;
    // Takes the place of the combat form's turn button. It records the question number at the
    // moment it runs, which is how the test sees the order of the two steps.
    VizinhosCombate().BtnINIClick = [&] {
        ++turnos;
        // The question is on screen before the turn passes, without waiting for it.
        perguntas << dialogo.vNumPergunta;
        rotulo = QStringLiteral("Próximo a Agir");
    };
    TabuleiroUi::Fontes().RotuloINI = [&] { return rotulo; };
    // A closed scene is what makes the press ask question 39.
    Sessao().vVTTAberto = false;
    botao("BtnTop06")->click();
    // One entry with the value 39 means that the turn passed once and that the question was
    // already set by then.
    EXPECT_EQ(perguntas, QList<int>{39});
    EXPECT_EQ(dialogo.vNumPergunta, 39);
    EXPECT_TRUE(dialogo.vExibindo);
    // The label changes inside the turn callback, so the new text can only appear if the button
    // reads it again after the turn has passed.
    EXPECT_EQ(form->LbTop06->text(), QStringLiteral("Próximo a Agir"));
    // "Sim" runs the configuration panel's opening, which wants the scene saved first.
    const auto sim = Respostas().Passo(39, 1);
    // The answer's handler is looked up and run directly, without a click. The next line
    // dereferences it, so the test stops here if there is none.
    ASSERT_TRUE(sim);
    (*sim)(TContextoResposta{39, 1, 40});
    EXPECT_TRUE(alertas.contains(QStringLiteral("Salve e Defina o Cenário antes de prosseguir"))) << alertas.join('|').toStdString();
    dialogo.PPerguntaDblClick();

    // With the scene open nothing is asked; the player's keys play no part.
    Sessao().vVTTAberto = true;
    // A marker value: if it is still there after the press, no question was asked.
    dialogo.vNumPergunta = -10;
    BotoesVTT::BtnFinalizaClick(*form);
    EXPECT_EQ(turnos, 2);
    EXPECT_EQ(dialogo.vNumPergunta, -10);
    // Neither the sheet's nor the ally's end of turn ran for the master in either press.
    EXPECT_TRUE(chamadas.isEmpty());
    Mensagem = antes;
}

TEST_F(BotoesVTTTest, APlayersEndOfTurnEndsHisOwnOrHisAllysTurnAndAlwaysRestartsHisTokensTrail)
{
    comoJogador();
    EstadoQuadro().vGrade = 50;
    const int outro = token(QStringLiteral("MON_3"), QStringLiteral("MON"));
    const int proprio = token(QStringLiteral("PDJ_7"), QStringLiteral("PDJ"));
    // The player's own turn, his ally's turn and somebody else's turn. The last expects no call,
    // yet his trail must still restart.
    const struct {
        const char *turno, *finaliza;
    } casos[] = {{"PDJ_7", "FinalizaFicha"}, {"ANI_12_7", "FinalizaAliado"}, {"PDJ_8", nullptr}};
    for (const auto &c : casos) {
        // Gives both tokens three points, at 0, 50 and 100, before each press.
        for (int t : {outro, proprio})
            for (int i = 0; i < 3; ++i)
                form->Entrada().vTrilha.Move(50.0 * i, 50, t, 1, 50);
        Sessao().vTPINI = QString::fromLatin1(c.turno);
        chamadas.clear();
        BotoesVTT::BtnFinalizaClick(*form);
        EXPECT_EQ(chamadas, c.finaliza ? QStringList{QString::fromLatin1(c.finaliza)} : QStringList()) << c.turno;
        // The dropped points give way to the token's present place as its start.
        EXPECT_EQ(pontos(proprio), 1) << c.turno;
        // The other token keeps its three points, so the press clears the trail of the player's
        // token and not the whole trail.
        EXPECT_EQ(pontos(outro), 3) << c.turno;
        // Without this the other token would carry its points into the next round and the count of
        // 3 would no longer hold.
        form->Entrada().vTrilha.Limpa();
    }
}

TEST_F(BotoesVTTTest, SignallingIsRefusedWhileTheSceneIsClosedAndThenArmsTheBoardAndEveryToken)
{
    comoJogador();
    EstadoQuadro().vGrade = 50;
    // SetUp emptied the store, so these three tokens take the indexes 0 to 2 that the loop below
    // walks through.
    for (const char *k : {"PDJ_7", "MON_3", "MON_4"})
        token(QString::fromLatin1(k), QStringLiteral("MON"));
    Sessao().vVTTAberto = false;
    botao("BtnTop08")->click();
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Apenas para o Cenário Ativo")});
    // The refusal must leave the board as it was, in mode 0 and without the pointing hand.
    EXPECT_EQ(form->Entrada().vModo, 0);
    EXPECT_NE(form->Vista()->viewport()->cursor().shape(), Qt::PointingHandCursor);

    Sessao().vVTTAberto = true;
    BotoesVTT::BtnClickClick(*form);
    EXPECT_EQ(form->Entrada().vModo, 7);
    EXPECT_EQ(form->Vista()->viewport()->cursor().shape(), Qt::PointingHandCursor);
    for (int t = 0; t < 3; ++t) {
        QGraphicsItem *i = form->Itens().Acha(NomeQuadro::Token(t));
        ASSERT_NE(i, nullptr);
        // Checks that the cursor was set on the item itself and not merely on the viewport behind
        // it.
        EXPECT_TRUE(i->hasCursor()) << t;
        EXPECT_EQ(i->cursor().shape(), Qt::PointingHandCursor) << t;
    }
    // Still the one notice from the refused press: the accepted one adds none.
    EXPECT_EQ(alertas.size(), 1);

    // The status panel's close.
    form->PStatus->show();
    peca<QToolButton>("BtnCloseSts")->click();
    EXPECT_TRUE(form->PStatus->isHidden());
}

TEST_F(BotoesVTTTest, TheLogPanelShowsForTheMasterAndForPlayersOnlyWhileAllowed)
{
    comoJogador();
    form->Estado().vVerLog = false;
    botao("BtnTop09")->click();
    // The form is not shown, so isVisible would be false for every child. The tests ask isHidden
    // instead, which tells whether the widget itself is set hidden.
    EXPECT_TRUE(form->PLog->isHidden());
    EXPECT_TRUE(form->PCtrl->isHidden());
    // Shown while allowed, then the master's switch off: the next press hides it.
    form->Estado().vVerLog = true;
    LogVTT::BtnLogsClick(*form);
    EXPECT_FALSE(form->PLog->isHidden());
    form->Estado().vVerLog = false;
    LogVTT::BtnLogsClick(*form);
    EXPECT_TRUE(form->PLog->isHidden());
    EXPECT_TRUE(form->PCtrl->isHidden());

    comoMestre();
    // Opened beforehand to prove that showing the panel closes a strip left open.
    form->PLogFnt->show();
    LogVTT::BtnLogsClick(*form);
    EXPECT_FALSE(form->PLog->isHidden());
    EXPECT_FALSE(form->PCtrl->isHidden());
    EXPECT_TRUE(form->PLogFnt->isHidden());
    EXPECT_TRUE(form->PlogSet->isHidden());
    // Docked under the bar, 20 pixels from the right edge, at its design size.
    const int barra = form->AlturaBarra();
    // The left edge comes to 1066, which leaves the panel ending at 1346 in a form 1366 wide.
    EXPECT_EQ(form->PLog->geometry(), QRect(1366 - 280 - 20, barra, 280, 640));
    EXPECT_EQ(form->PCtrl->geometry(), QRect(1366 - 105 - 20, barra, 105, 20));
    // The strip sits over the panel's top right, above the memo's first line, not on it.
    // The form is not shown here: the panel's content is laid out at the panel's size.
    form->PLog->widget()->resize(form->PLog->size());
    form->PLog->widget()->layout()->setGeometry(QRect(QPoint(0, 0), form->PLog->size()));
    QPlainTextEdit *memo = LogVTT::Memo(*form);
    ASSERT_NE(memo, nullptr);
    // The memo is nested inside the panel, so its place is mapped to the form, the frame in which
    // the strip's geometry is given.
    const QRect memoNoForm(memo->mapTo(form.get(), QPoint(0, 0)), memo->size());
    // An empty rectangle intersects nothing, so without these two size checks the overlap check
    // below could pass on a memo that was not laid out.
    EXPECT_GT(memoNoForm.width(), 105);
    EXPECT_GT(memoNoForm.height(), 0);
    EXPECT_FALSE(memoNoForm.intersects(form->PCtrl->geometry()))
        << "memo from y " << memoNoForm.y() << ", strip down to y " << form->PCtrl->geometry().bottom();
    LogVTT::BtnLogsClick(*form);
    EXPECT_TRUE(form->PLog->isHidden());
}

TEST_F(BotoesVTTTest, TheLogPanelsStripsSizesFontColourSwitchAndReload)
{
    comoMestre();
    form->resize(1366, 720);
    // A fixed bar height of 32 lets the expected positions below be plain numbers.
    form->DefineAlturaBarra(32);
    LogVTT::BtnLogsClick(*form);
    // The strips exclude each other; the same button again hides its own.
    peca<QToolButton>("BtnLogF")->click();
    EXPECT_FALSE(form->PLogFnt->isHidden());
    // This puts the strip at 1246 and 52, with the 20 pixels below the bar left for the control
    // strip.
    EXPECT_EQ(form->PLogFnt->pos(), QPoint(1366 - 100 - 20, 32 + 20));
    peca<QToolButton>("BtnLogQ")->click();
    EXPECT_TRUE(form->PLogFnt->isHidden());
    EXPECT_FALSE(form->PlogSet->isHidden());
    EXPECT_EQ(form->PlogSet->pos(), QPoint(1366 - 160 - 20, 32 + 20));
    peca<QToolButton>("BtnLogQ")->click();
    EXPECT_TRUE(form->PlogSet->isHidden());
    EXPECT_TRUE(form->PLogFnt->isHidden());

    // Width and height by their arrows; the right edge stays docked.
    QList<int> larguras;
    // Each press adds 40 to the design width of 280, and the fourth press shows that the width
    // stops at 400.
    for (int i = 0; i < 4; ++i) {
        peca<QToolButton>("BtnLogPnLf")->click();
        larguras << form->PLog->width();
        // QRect::right gives the last pixel inside the rectangle, hence the extra 1: a panel
        // ending at 1346 reports 1345.
        EXPECT_EQ(form->PLog->geometry().right(), 1366 - 20 - 1);
    }
    EXPECT_EQ(larguras, (QList<int>{320, 360, 400, 400}));
    peca<QToolButton>("BtnLogPnDw")->click();
    EXPECT_EQ(form->PLog->height(), 628);
    peca<QToolButton>("BtnLogPnUp")->click();
    // One press up takes 80 off, from 628 to 548.
    EXPECT_EQ(form->PLog->height(), 548);

    // The font: colour and size by item; "18" is 18, the empty tenth item 42; nothing
    // while the form is not ready.
    QPlainTextEdit *memo = LogVTT::Memo(*form);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->font().pointSize(), 10);
    auto *tamanho = peca<QComboBox>("CmbLogFntSz");
    tamanho->setCurrentText(QStringLiteral("18"));
    EXPECT_EQ(memo->font().pointSize(), 18);
    tamanho->setCurrentIndex(9);
    EXPECT_EQ(memo->font().pointSize(), 42);
    peca<QComboBox>("CorLogFnt")->setCurrentIndex(3);
    EXPECT_EQ(memo->palette().color(QPalette::Text), peca<QComboBox>("CorLogFnt")->itemData(3).value<QColor>());
    // The combo box still changes its item while the form is not ready, but its handler must leave
    // the memo at 42.
    Sessao().FormReady = false;
    tamanho->setCurrentIndex(0);
    EXPECT_EQ(memo->font().pointSize(), 42);
    Sessao().FormReady = true;

    // The alpha byte A4 is the same in both colours, so choosing item 1 turns white to black and
    // keeps the translucency.
    EXPECT_EQ(LogVTT::CorPainel(*form), QColor::fromRgba(0xA4FFFFFFu));
    peca<QComboBox>("CorLogPnl")->setCurrentIndex(1);
    EXPECT_EQ(LogVTT::CorPainel(*form), QColor::fromRgba(0xA4000000u));

    peca<QCheckBox>("SwMen")->setChecked(false);
    EXPECT_FALSE(form->PLog->isEnabled());
    peca<QCheckBox>("SwMen")->setChecked(true);
    EXPECT_TRUE(form->PLog->isEnabled());

    peca<QToolButton>("BtnLogRef")->click();
    // The counter starts with the form, so a total of 1 also shows that opening the panel and
    // changing its size, font and colour did not reload the log.
    EXPECT_EQ(pecas->logs, 1);
    // Other users' texts are characters, never markup.
    memo->setPlainText(QStringLiteral("<b>x</b>"));
    // A memo that read the text as markup would give back only x.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("<b>x</b>"));
}

// A picture of the board with the log panel docked and its settings strip open (not a
// test), in both themes. TAVRO_CAPTURA names the folder.
TEST_F(BotoesVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    comoMestre();
    // The theme is set before the form is built, and each theme gets a form of its own.
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasContadas>());
        // Notices are dropped here, as this run compares nothing.
        form->alerta = [](const QString &) {};
        form->resize(1366, 728);
        form->show();
        // Stopped before any events are processed, so that this timer does not fire while the
        // picture is being prepared.
        form->TShow->stop();
        form->PAguarde->hide();
        // A new form needs the same ready state that SetUp gave the first one.
        Sessao().FormReady = true;
        form->PBotoes->setEnabled(true);
        form->BarraRolagem->setEnabled(true);
        // A plain coloured rectangle serves as the map, so the panel's translucency has something
        // to show against.
        form->Fundo()->setRect(0, 0, 1300, 700);
        form->Fundo()->setBrush(QColor(120, 150, 90));
        form->Fundo()->show();
        ZoomVTT::BtnExpClick(*form);
        LogVTT::BtnLogsClick(*form);
        QStringList linhas;
        for (int i = 1; i <= 30; ++i)
            linhas << QStringLiteral("Rodada %1 - Aria rolou 1d20+5 = %2 <b>ataque</b>").arg(i).arg(10 + i % 10);
        LogVTT::Memo(*form)->setPlainText(linhas.join(QLatin1Char('\n')));
        LogVTT::BtnLogQClick(*form);
        // Handling events can post new ones, such as layout and paint requests, so several passes
        // are made before the picture is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        form->grab().save(destino + QStringLiteral("/log_tema%1.png").arg(tema));
        // Opening the font strip closes the settings strip, so the second picture shows the other
        // one. The two themes give four files in all.
        LogVTT::BtnLogFClick(*form);
        QCoreApplication::processEvents();
        form->grab().save(destino + QStringLiteral("/log_fonte_tema%1.png").arg(tema));
    }
}

}
