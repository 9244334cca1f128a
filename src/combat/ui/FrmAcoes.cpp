/*
 * Runs the actions window, where the user picks a category or searches, opens an action's panel,
 * marks targets and confirms. Showing happens in two steps: FormShow prepares the look and the
 * owner, then TShowTimer fills the lists and sets FormReady, which most handlers here test before
 * reacting. Confirming copies the panel into a plain record for the confirmation code, which
 * reaches back through callbacks. Other windows are reached through the functions in vizinhos,
 * filled when Formulario first builds the one form and tested before use, so an unset one is
 * skipped or reported. Leaving by hide or by close goes through Saida, which refreshes whichever
 * form called this one.
 */
#include "FrmAcoes.h"

#include "Alvos.h"
#include "Conexao.h"
#include "Trace.h"
#include "Listas.h"
#include "Municao.h"
#include "FontesBase.h"
#include "SaidaEnvio.h"
#include "Vizinhos.h"
#include "VizinhosRolagem.h"
#include "Aparencia.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmRolagens.h"
#include "PonteAcoes.h"
#include "Stores.h"
#include "Temas.h"
#include "FrmINI.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "VizinhosCombate.h"
#include "ServicoAcoes.h"
#include "Sessao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// One button of the strip. The caixa number, not the position in the table, indexes BoxTop,
// BtnTop, LbTop and GTop, so it must be unique and fit those arrays. An empty form means Navega
// has no page to open for that box.
struct TBotaoFaixa {
    int caixa;
    const char *nome, *rotulo, *dica, *form;
    int glifo; // in the theme's "ImgIComuns" list, as the sheet's strip shows it
};
// In the strip's order: the dice and turn-end boxes sit before the tabletop.
const TBotaoFaixa Faixa[] = {
    {1, "BtnTPER", "Características do Personagem", "Características do Personagem", "FrmPersona", 25},
    {2, "BtnTNIV", "Experiência     e Níveis", "Experiência e Níveis", "FrmNiveis", 24},
    {3, "BtnTITM", "Itens e Recursos", "Itens e Recursos", "FrmItens", 28},
    {4, "BtnTESP", "Espaços no Corpo", "Espaços no Corpo", "FrmItens", 13},
    {5, "BtnTATQ", "Ataques do Personagem", "Ataques do Personagem", "FrmItens", 4},
    {6, "BtnTFIC", "Ficha do Personagem", "Ficha do Personagem", "FrmFichas", 17},
    {7, "BtnTFRM", "Alterações e Formas", "Alterações e Formas", "FrmFormas", 18},
    {8, "BtnTPET", "Animais e Companheiro", "Animais e Companheiros", "FrmAliados", 16},
    {9, "BtnTACT", "Ações Especiais", "Ações Especiais", "", 0},
    {10, "BtnTMAG", "Magias e Similares", "Magias e Similares", "FrmMagias", 19},
    {14, "BtnRola", "Rolagens", "Rolagem de Dados", "FrmRolagens", 9},
    {15, "BtnFinaliza", "Finalizar o Turno", "Finalizar seu Turno", "", 14},
    {11, "BtnVTT", "Tabuleiro Virtual", "Tabuleiro Virtual", "FrmVTT", 33},
    {12, "BtnTCMP", "Regras da Campanha", "Regras de Campanha", "FrmPersona", 5},
    {13, "BtnDesc", "Informações    e Descrições", "Informações e Descrições", "FrmDescricao", 20},
};

// The result refers to the static table, so it stays valid for the whole run. A number that
// matches no row falls back to the first row instead of failing, so a caller can't tell a wrong
// box from box 1.
const TBotaoFaixa &BotaoDaCaixa(int caixa)
{
    for (const TBotaoFaixa &b : Faixa)
        if (b.caixa == caixa)
            return b;
    return Faixa[0];
}

// The list is looked up by the session's current theme on each call, so running Tamanhos again
// after a theme change is enough to swap the pictures.
QPixmap GlifoFaixa(int indice)
{
    return Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgIComuns"), Sessao().vTema), indice);
}

// One category button. Its tag is what BtnATQClick hands to the rules to find the title and the
// list, so changing a tag changes what the button lists, whatever its label says.
struct TBotaoCategoria {
    int tag;
    const char *nome, *rotulo;
};
// Three rows of four, laid out as written here. The search button isn't in the table: it sends tag
// 90 by itself, so that number can't be reused for a category.
const TBotaoCategoria Categorias[3][4] = {
    {{0, "BtnATV", "Ativas"}, {1, "BtnACT", "Ações"}, {2, "BtnATQ", "Combate"}, {3, "BtnSTS", "Status"}},
    {{5, "BtnESP", "Especiais"}, {6, "BtnITM", "Itens"}, {7, "BtnMAG", "Magias"}, {8, "BtnMOV", "Movimento"}},
    {{9, "BtnROT", "Rotina"}, {10, "BtnTST", "Testes"}, {97, "BtnDEF", "Talentos"}, {99, "BtnFAV", "Favoritos"}},
};

// Pads to two digits for the object names: 3 gives "03" and 15 stays "15", so box 3 is named
// BoxTop03.
QString Nome2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}

// Builds the widgets first and the callbacks after them, since the callbacks use the widgets. The
// functions in vizinhos are still unset at this point, because Formulario fills them once the
// constructor returns. That is why the lambdas look them up when they run and not here.
TFrmAcoes::TFrmAcoes(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrmAcoes"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);

    LayGuia = new QWidget(this);
    LayGuia->setObjectName(QStringLiteral("LayGuia"));
    auto *guia = new QHBoxLayout(LayGuia);
    guia->setContentsMargins(0, 0, 0, 0);
    guia->setSpacing(0);
    BtnClose = new QToolButton(LayGuia);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    // With no focus policy, a click on the strip leaves the keyboard focus where it was, for
    // example in the search box.
    BtnClose->setFocusPolicy(Qt::NoFocus);
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    connect(BtnClose, &QToolButton::clicked, this, &TFrmAcoes::BtnCloseClick);
    guia->addWidget(BtnClose);
    BtnExp = new QToolButton(LayGuia);
    BtnExp->setObjectName(QStringLiteral("BtnExp"));
    BtnExp->setFocusPolicy(Qt::NoFocus);
    BtnExp->setToolTip(QStringLiteral("Expandir"));
    connect(BtnExp, &QToolButton::clicked, this, &TFrmAcoes::BtnExpClick);
    guia->addWidget(BtnExp);
    BtnRedz = new QToolButton(LayGuia);
    BtnRedz->setObjectName(QStringLiteral("BtnRedz"));
    BtnRedz->setFocusPolicy(Qt::NoFocus);
    BtnRedz->setToolTip(QStringLiteral("Reduzir"));
    connect(BtnRedz, &QToolButton::clicked, this, &TFrmAcoes::BtnRedzClick);
    guia->addWidget(BtnRedz);
    for (const TBotaoFaixa &b : Faixa) {
        // A plain widget: only the button and its label show, as on the sheet's strip.
        auto *caixa = new QWidget(LayGuia);
        caixa->setObjectName(QStringLiteral("BoxTop") + Nome2(b.caixa));
        auto *v = new QHBoxLayout(caixa);
        v->setContentsMargins(1, 0, 1, 0);
        v->setSpacing(2);
        auto *botao = new QToolButton(caixa);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setCursor(Qt::PointingHandCursor);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *glifo = new QLabel(botao);
        glifo->setObjectName(QStringLiteral("GTop") + Nome2(b.caixa));
        glifo->setScaledContents(true);
        // The picture is a label lying over the button, so without this it would take the clicks
        // meant for the button underneath.
        glifo->setAttribute(Qt::WA_TransparentForMouseEvents);
        GTop[b.caixa] = glifo;
        // Some labels in the table carry runs of spaces; simplified() reduces each run to one, so
        // "Informações    e Descrições" is shown with single spaces and wraps by words.
        auto *rotulo = new QLabel(QString::fromUtf8(b.rotulo).simplified(), caixa);
        rotulo->setObjectName(QStringLiteral("LbTop") + Nome2(b.caixa));
        rotulo->setWordWrap(true);
        QFont fonte = rotulo->font();
        fonte.setPointSizeF(7.5);
        rotulo->setFont(fonte);
        v->addWidget(botao);
        v->addWidget(rotulo);
        BoxTop[b.caixa] = caixa;
        BtnTop[b.caixa] = botao;
        LbTop[b.caixa] = rotulo;
        guia->addWidget(caixa);
        // The number is copied because the lambda runs long after the loop ended. Boxes 11, 13, 14
        // and 15 have handlers of their own; the remaining ones share Navega, which finds their
        // page in the table.
        const int n = b.caixa;
        connect(botao, &QToolButton::clicked, this, [this, n] {
            if (n == 15)
                BtnFinalizaClick();
            else if (n == 11)
                BtnVTTClick();
            else if (n == 13)
                Detalhe->BtnDescClick();
            else if (n == 14)
                BtnRolaClick();
            else
                Navega(n);
        });
    }
    // Hidden until FormShow, whose loop over boxes 1 to 14 shows it again if the owner's rules
    // include box 11.
    BoxTop[11]->hide();
    guia->addStretch(1);
    // The expanded strip is wider than the window: it scrolls sideways, never widens it.
    RolGuia = new QScrollArea(this);
    RolGuia->setObjectName(QStringLiteral("ListBox1"));
    RolGuia->setFrameShape(QFrame::NoFrame);
    RolGuia->setWidgetResizable(true);
    // The vertical bar is off because Tamanhos fixes the strip's height itself and adds the room a
    // horizontal bar needs.
    RolGuia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RolGuia->setWidget(LayGuia);
    // The form's background shows through the strip.
    RolGuia->viewport()->setAutoFillBackground(false);
    RolGuia->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    raiz->addWidget(RolGuia);

    for (const auto &linha : Categorias) {
        auto *h = new QHBoxLayout;
        for (const TBotaoCategoria &c : linha) {
            auto *b = new QPushButton(QString::fromUtf8(c.rotulo), this);
            b->setObjectName(QString::fromLatin1(c.nome));
            const int tag = c.tag;
            connect(b, &QPushButton::clicked, this, [this, tag] { BtnATQClick(tag); });
            h->addWidget(b);
        }
        raiz->addLayout(h);
    }
    auto *busca = new QHBoxLayout;
    EdtContendo = new QLineEdit(this);
    EdtContendo->setObjectName(QStringLiteral("EdtContendo"));
    // The filter lets eventFilter see the keys typed here before the edit box does, which is how
    // Enter starts a search.
    EdtContendo->installEventFilter(this);
    auto *BtnBuscar = new QPushButton(QStringLiteral("Buscar"), this);
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    connect(BtnBuscar, &QPushButton::clicked, this, [this] { BtnATQClick(90); });
    busca->addWidget(EdtContendo, 1);
    busca->addWidget(BtnBuscar);
    raiz->addLayout(busca);

    LbTitulo = new QLabel(this);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
    raiz->addWidget(LbTitulo);
    lbGrid = new TLbGrid(this);
    lbGrid->setObjectName(QStringLiteral("lbGrid"));
    raiz->addWidget(lbGrid, 1);

    // The action panel: the detail and the confirmation fill it; the targets live here.
    PSetAcao = new QFrame(this);
    PSetAcao->setObjectName(QStringLiteral("PSetAcao"));
    auto *painel = new QVBoxLayout(PSetAcao);
    Detalhe = new TPainelAcao(PSetAcao);
    painel->addWidget(Detalhe, 1);
    auto *filtros = new QHBoxLayout;
    // The switch picture belongs to the detail panel; the form only resets it on show.
    ImgAtiva = Detalhe->ImgAtiva;
    RbAlvIni = new QRadioButton(QStringLiteral("Inimigos"), PSetAcao);
    RbAlvAll = new QRadioButton(QStringLiteral("Todos"), PSetAcao);
    RbAlvAli = new QRadioButton(QStringLiteral("Aliados"), PSetAcao);
    RbAlvIni->setObjectName(QStringLiteral("RbAlvIni"));
    RbAlvAll->setObjectName(QStringLiteral("RbAlvAll"));
    RbAlvAli->setObjectName(QStringLiteral("RbAlvAli"));
    // Checked before the signals are connected, so building the form reads no targets. FormShow
    // moves the choice to RbAlvAll at each opening.
    RbAlvAli->setChecked(true);
    auto *grupo = new QButtonGroup(PSetAcao);
    grupo->setObjectName(QStringLiteral("GrpAlvos"));
    for (QRadioButton *r : {RbAlvIni, RbAlvAll, RbAlvAli}) {
        grupo->addButton(r);
        filtros->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            // Changing the choice fires toggled twice, once for the button going off and once for
            // the one going on; testing marcado rebuilds the list once. The FormReady test skips
            // the change FormShow makes itself, since TShowTimer fills the list afterwards.
            if (marcado && !Sessao().Crinado && Sessao().FormReady)
                MontaAlvos();
        });
    }
    painel->addLayout(filtros);
    // The columns are the mark, the name, the type and the id, in the order MontaAlvos writes
    // them. The table is a picture of linhasAlvo: row i shows entry i, so sorting the table on its
    // own would break the clicks.
    GridPlays = new QTableWidget(0, 4, PSetAcao);
    GridPlays->setObjectName(QStringLiteral("GridPlays"));
    GridPlays->horizontalHeader()->hide();
    GridPlays->verticalHeader()->hide();
    GridPlays->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPlays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPlays->setColumnWidth(0, 15);
    GridPlays->setColumnWidth(1, 219);
    GridPlays->setColumnWidth(2, 40);
    GridPlays->setColumnWidth(3, 10);
    connect(GridPlays, &QTableWidget::cellClicked, this, [this](int linha, int) { GridPlaysCellClick(linha); });
    painel->addWidget(GridPlays);
    LayFala = new QWidget(PSetAcao);
    LayFala->setObjectName(QStringLiteral("LayFala"));
    auto *fala = new QVBoxLayout(LayFala);
    LbFala = new QLabel(QStringLiteral("Mensagem Falada"), LayFala);
    LbFala->setObjectName(QStringLiteral("LbFala"));
    Fala = new QPlainTextEdit(LayFala);
    Fala->setObjectName(QStringLiteral("Fala"));
    connect(Fala, &QPlainTextEdit::textChanged, this, &TFrmAcoes::FalaChange);
    fala->addWidget(LbFala);
    fala->addWidget(Fala);
    painel->addWidget(LayFala);
    raiz->addWidget(PSetAcao);

    lbGrid->AoClicar = [this](const Acoes::TItemLista &item) { Detalhe->ListBoxClick(item); };
    // The three filters and the grid go together. BtnConfirmaClick later reads the grid's hidden
    // state to learn whether the action takes targets, so this switch also decides what is
    // confirmed.
    Detalhe->MostraAlvos = [this](bool v) {
        for (QWidget *w : std::initializer_list<QWidget *>{RbAlvIni, RbAlvAll, RbAlvAli, GridPlays})
            w->setVisible(v);
    };
    Detalhe->MostraFala = [this](bool v) { LayFala->setVisible(v); };
    Detalhe->MostraPainel = [this] {
        // The other three columns take 15 + 40 + 10 = 65, and 80 is set aside to leave some slack.
        // A panel 400 wide gives the name 320; one 100 wide would give 20, so the floor of 60
        // applies.
        GridPlays->setColumnWidth(1, std::max(60, PSetAcao->width() - 80));
        PSetAcao->show();
    };
    Detalhe->Listar = [this](const QString &raiz) { lbGrid->Listar(raiz); };
    Detalhe->Alerta = [this](const QString &t) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(t);
    };
    Detalhe->Confirmar = [this] { BtnConfirmaClick(); };
    Detalhe->Cancelar = [this] { BtnCancelaClick(); };
    // Starts from the program's own set, and the assignments below replace the entries that must
    // act on this form's widgets. Moving this line after them would lose those replacements.
    confirma = Confirma::VizinhosPrograma();
    confirma.Alerta = [this](const QString &t) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(t);
    };
    confirma.FocoValor = [this] {
        Detalhe->CmbVal->setFocus();
        Detalhe->CmbVal->showPopup();
    };
    confirma.RolaDados = [this] { Detalhe->BtnSortClick(); };
    // An attack action opens the dice form as the "Rolagens" button does.
    confirma.Ataque = [this] { BtnRolaClick(); };
    confirma.CelulaINI = [this](int coluna) { return vizinhos.CelulaINI ? vizinhos.CelulaINI(coluna) : QString(); };
    // A tracker combatant's skills are the totals its grid row lists.
    confirma.Contexto = [this, programa = confirma.Contexto] {
        // The program's function was copied into the lambda before this one took its place.
        // Calling confirma.Contexto here instead would call this same lambda again without end.
        Presets::TContexto c = programa();
        if (FrmAcoesRegras::Chamador(Sessao().CallingFormName, QStringLiteral("FrmINI")) && vizinhos.CelulaINI)
            c.criatura.textoPericias = vizinhos.CelulaINI(14);
        return c;
    };

    // FormShow replaces this interval with the session's vTimer before each start, so 250 is no
    // more than a starting value.
    TShow = Shell::Temporizador(this, "TShow", 250);
    connect(TShow, &QTimer::timeout, this, &TFrmAcoes::TShowTimer);
    TResize = Shell::Temporizador(this, "TResize", 250);
    connect(TResize, &QTimer::timeout, this, &TFrmAcoes::TResizeTimer);
}

// Takes a snapshot of the panel and runs the confirmation from it, so later changes to the widgets
// don't alter the values in the record. Errors derived from std::exception become an alert and the
// form stays usable.
void TFrmAcoes::BtnConfirmaClick()
{
    Confirma::TPainel p;
    // isHidden() tells whether this widget itself was hidden, whereas isVisible() would also be
    // false when a parent is not on screen. The panel's choices are what matter here, so the first
    // is used throughout.
    p.condicaoVisivel = !Detalhe->LayCond->isHidden();
    p.rotuloCondicao = Detalhe->LbCond->text();
    // With nothing selected the index is -1 and the value goes out as empty text, so an editable
    // text left in the box isn't taken for a choice.
    p.valor = Detalhe->CmbVal->currentIndex() >= 0 ? Detalhe->CmbVal->currentText() : QString();
    p.alvosVisiveis = !GridPlays->isHidden();
    p.alvos = ParaServico(linhasAlvo);
    p.dadosVisivel = !Detalhe->BtnSort->isHidden();
    p.rotuloAtivar = Detalhe->LbAtivar->text();
    // A grant is named by its own row; any other action by the panel's title.
    p.rotuloAcao = Detalhe->nomeLinha.isEmpty() ? Detalhe->LbAcao->text() : Detalhe->nomeLinha;
    p.titulo = LbTitulo->text();
    p.fala = Fala->toPlainText();
    p.idLinha = Detalhe->idLinha;
    // A hidden duration row counts as 0 rounds, so a number left in the field by an earlier action
    // is not sent.
    p.rodadas = Detalhe->LayRod->isHidden() ? 0 : Detalhe->EdtRodadas->value();
    // Disabled while the confirmation runs, so a second click arriving meanwhile can't confirm the
    // same action twice. It is enabled again after the catch, which covers the reported failures
    // too.
    Detalhe->BtnConfirma->setEnabled(false);
    try {
        Confirma::TConfirmacao(ServicoAcoes(), confirma).Executa(p);
    } catch (const std::exception &e) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(QStringLiteral("Não foi possível confirmar a ação: ") + MotivoErro(e));
    }
    Detalhe->BtnConfirma->setEnabled(true);
}

void TFrmAcoes::BtnCancelaClick()
{
    PSetAcao->hide();
}

// A plain hide leaves through Saida(true). After a close, the flag set by closeEvent is used up
// here, so that the next ordinary hide runs the leaving steps again.
void TFrmAcoes::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // A window closing hides too: its close already ran the same steps.
    if (m_fechando) {
        m_fechando = false;
        return;
    }
    Saida(true);
}

// Runs the leaving steps while the form is still shown, then sets the flag for the hide that
// follows. If the form was already hidden, no such hide comes, and isVisible() keeps the flag
// false so a later hide isn't skipped by mistake.
void TFrmAcoes::closeEvent(QCloseEvent *e)
{
    // Only hidden, never released: the one form serves every later opening.
    Saida(false);
    // The hide that follows a close of a shown form skips the steps just run.
    m_fechando = isVisible();
    e->accept();
}

void TFrmAcoes::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (Sessao().Crinado)
        return;
    // Starting a running timer restarts its countdown, so dragging the window's edge leads to one
    // new layout when the movement pauses, not one per resize event.
    if (Sessao().FormReady && isVisible())
        TResize->start();
}

// Stopping the timer first makes it fire once per resize. The reduce button is shown just in
// expanded mode, so its hidden flag is enough to tell which mode to lay out again.
void TFrmAcoes::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
    // The strip keeps its mode across resizes.
    Tamanhos(!BtnRedz->isHidden());
    BtnTop[12]->setEnabled(FrmAcoesRegras::Campanha(Sessao().vID_CMP).has_value());
}

// Settles what the caller needs after this form: the rules look at the caller, the pending flag
// and vPDJ, and answer with the new caller text, the flags to clear and at most one refresh. The
// parameter is true for a hide and false for a close.
void TFrmAcoes::Saida(bool esconder)
{
    TSessao &s = Sessao();
    try {
        if (esconder)
            Aparencia::GetSize(this);
        // A reference, so clearing it below changes the shared state that the sheet and
        // BtnRolaClick also use.
        bool &pendente = EstadoPersonagem().fichaAlterada;
        const FrmAcoesRegras::TSaida r = FrmAcoesRegras::Saida(s.CallingFormName, pendente, s.vPDJ, esconder);
        // The caller text is replaced before the refresh runs, so the refreshing code already sees
        // the session as this form leaves it.
        s.CallingFormName = r.callingFormName;
        if (r.limpaPDJ)
            s.vPDJ = false;
        const auto chama = [](const std::function<void()> &f) {
            if (f)
                f();
        };
        switch (r.refresco) {
        case FrmAcoesRegras::TRefresco::LinhaRastreador: chama(vizinhos.AtualizaLinhaINI); break;
        case FrmAcoesRegras::TRefresco::ImpressaoFicha: chama(vizinhos.ImprimeFicha); break;
        case FrmAcoesRegras::TRefresco::MontaAliado:
            // Marks a rebuild in progress; BtnATQClick returns at once while it is set. The catch
            // below also clears it, or a failed rebuild would leave the category buttons dead.
            s.vMontando = true;
            chama(vizinhos.MontaAliado);
            s.vMontando = false;
            break;
        case FrmAcoesRegras::TRefresco::MudaForma: chama(vizinhos.RefazForma); break;
        case FrmAcoesRegras::TRefresco::Nada: break;
        }
        // Cleared after the refresh and not before: if the refresh throws, this line is skipped
        // and the change stays pending.
        if (r.limpaPendente)
            pendente = false;
    } catch (...) {
        // Leaving the form never fails: a refresh that failed is done at the caller's next show.
        s.vMontando = false;
    }
}

// Opens the page behind a box by one of two ways: the character window's guide when the rules give
// an entry, otherwise the form named in the table. It does nothing until the form has finished
// showing, so early clicks are dropped.
void TFrmAcoes::Navega(int caixa)
{
    TSessao &s = Sessao();
    if (!s.FormReady)
        return;
    const int entrada = FrmAcoesRegras::EntradaGuia(caixa, s.vFichaPendente);
    // Guide entries count from 0 and boxes from 1, so entry 5 stands for box 6. A negative entry
    // means the guide has no part in it, and the clicked box is used as it is.
    const TBotaoFaixa &b = BotaoDaCaixa(entrada >= 0 ? entrada + 1 : caixa);
    if (!*b.form)
        return;
    if (vizinhos.Retornos)
        vizinhos.Retornos(6000);
    if (entrada >= 0 && vizinhos.Guia) {
        // The character window prepares its page, hides this form and shows the page.
        vizinhos.Guia(entrada);
        return;
    }
    // The description opens beside this form; every other page takes its place.
    const bool sai = b.caixa != 13;
    Aparencia::GetSize(this);
    // Turned off before the next page opens, so handlers here that fire meanwhile do nothing.
    // After a successful move it stays off until TShowTimer runs at the next opening; when no page
    // opens it is restored below.
    if (sai)
        s.FormReady = false;
    if (vizinhos.Mostrar && vizinhos.Mostrar(QString::fromLatin1(b.form))) {
        // Hiding comes after the next page is up and triggers hideEvent, so Saida runs with that
        // page already shown.
        if (sai)
            hide();
        return;
    }
    // The program's start-up sets the guide and every form shown here: only a form built
    // alone gets this far.
    s.FormReady = true;
    Vizinhos::SemLigacao(LbTop[b.caixa]->text());
}

void TFrmAcoes::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

bool TFrmAcoes::eventFilter(QObject *alvo, QEvent *e)
{
    // Enter alone searches; every other key types as usual.
    if (alvo == EdtContendo && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true stops the
        // key there, so the edit box doesn't handle it as well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtnATQClick(90);
            return true;
        }
    }
    return QWidget::eventFilter(alvo, e);
}

// The first half of an opening, kept light so the window can appear: owner, strip boxes, theme and
// size. Reading the lists waits for TShowTimer. FormReady goes off first because the changes below
// fire signals that would otherwise act on the previous owner's data.
void TFrmAcoes::FormShow()
{
    TSessao &s = Sessao();
    s.FormReady = false;
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + s.vNomePer);
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    const FrmAcoesRegras::TDono d = FrmAcoesRegras::Dono(s.CallingFormName, s.vID_PER, s.vTPINI, s.vID_CMP);
    s.vID_PER = d.idPersonagem;
    // Box 15 is left out of this loop: whether the turn can be ended depends on the tracker and
    // the other pages, which TShowTimer asks.
    for (int i = 1; i <= 14; ++i)
        BoxTop[i]->setVisible(d.caixas.contains(i));
    BtnTop[12]->setEnabled(d.regrasCampanha);
    LayFala->hide();
    ImgAtiva->setPixmap(Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgRaros"), s.vTema), 2));
    PSetAcao->hide();
    RbAlvAll->setChecked(true);
    TShow->setInterval(s.vTimer);
    TShow->start();
}

// The second half of an opening. It lists tag 0, the active effects, fills the targets and lays
// the strip out reduced, whatever mode it had before. FormReady is set last, so the signals raised
// by these steps are ignored and later ones are the user's.
void TFrmAcoes::TShowTimer()
{
    TShow->stop();
    TSessao &s = Sessao();
    // The dice form marks the tracker's last target of this combatant.
    if (FrmAcoesRegras::Chamador(s.CallingFormName, QStringLiteral("FrmINI")) && vizinhos.CelulaINI)
        EstadoRolagem().UltimoAlvo = vizinhos.CelulaINI(32);
    BoxTop[15]->setVisible(FrmAcoesRegras::FimTurnoVisivel(s.CallingFormName,
                                           vizinhos.RotuloCombateINI ? vizinhos.RotuloCombateINI() : QString(),
                                           vizinhos.FimTurnoFicha && vizinhos.FimTurnoFicha(),
                                           vizinhos.FimTurnoAliados && vizinhos.FimTurnoAliados()));
    BtnATQClick(0);
    BtnTop[12]->setEnabled(FrmAcoesRegras::Campanha(s.vID_CMP).has_value());
    MontaAlvos();
    BtnRedzClick();
    s.FormReady = true;
}

// Derives the strip's sizes from one number, the side of a button, and sets them on each box. It
// can be called again at will, since it replaces fixed sizes and style sheets and adds no widgets.
void TFrmAcoes::Tamanhos(bool expandir)
{
    m_expandido = expandir;
    BtnExp->setVisible(!expandir);
    BtnRedz->setVisible(expandir);
    // Before the first layout the viewport may have no width yet; the form's own width then stands
    // in for it.
    const double largura = RolGuia->viewport()->width() > 0 ? RolGuia->viewport()->width() : width();
    const double s = expandir ? FrmAcoesRegras::TamanhoExpandido(largura) : FrmAcoesRegras::TamanhoReduzido(largura);
    // The fraction is dropped and 20 is the floor: 31.9 gives 31, and 17.6 gives 20. The floor
    // keeps the sizes computed below positive.
    const int lado = std::max(20, int(s));
    // Themes other than Medieval are drawn as Outline, so the sizes and colours below need just
    // two cases.
    const int tema = Sessao().vTema == Temas::Medieval ? Temas::Medieval : Temas::Outline;
    const bool medieval = tema == Temas::Medieval;
    // Medieval's light glyphs sit on the brown face, Outline's dark ones on paper.
    const auto folha = [&](int altura) {
        const int raio = int(FrmAcoesRegras::RaioBotao(altura, tema));
        return medieval
                   ? QStringLiteral("QToolButton { background: #753810; border: 2px solid #3D1C05; border-radius: %1px; }"
                                    "QToolButton:disabled { background: #C79A73; border-color: #A98C73; }"
                                    "QToolButton:hover { border-color: #E7B68F; }")
                         .arg(raio)
                   : QStringLiteral("QToolButton { background: #ECE9E1; border: 2px solid #000000; border-radius: %1px; }"
                                    "QToolButton:disabled { background: #F4F2ED; border-color: #9A9A9A; }"
                                    "QToolButton:hover { border-color: #0000FF; }")
                         .arg(raio);
    };
    const FrmAcoesRegras::TGlifo g = FrmAcoesRegras::Glifo(lado, tema);
    // Three lines of a label need a little more than a button.
    const int alto = expandir ? lado + 8 : lado;
    // Close and expand share the 70 units the strip sizes leave them.
    const int fixo = std::min(lado, 35);
    const int margem = int(g.margem);
    for (const TBotaoFaixa &b : Faixa) {
        const int i = b.caixa;
        LbTop[i]->setVisible(expandir);
        LbTop[i]->setFixedWidth(97);
        LbTop[i]->setStyleSheet(QStringLiteral("QLabel { font-size: 7pt; }"));
        // The box has to hold its margins, button, gap and label. With a side of 40 that is 1 + 38
        // + 2 + 97 + 1 = 139, within the 140 given. Reduced, the hidden label and its gap drop out
        // and 1 + 38 + 1 fills the 40 exactly.
        BoxTop[i]->setFixedSize(expandir ? lado + 100 : lado, alto);
        BtnTop[i]->setFixedSize(lado - 2, lado - 2);
        BtnTop[i]->setStyleSheet(folha(lado - 2));
        // The picture is placed by hand inside the button, as no layout manages it. With a side of
        // 40 and a margin of 4 its height is 38 - 8 = 30. Outline takes 2 off the width as well.
        GTop[i]->setGeometry(margem, margem, int(g.largura) - (medieval ? 0 : 2), lado - 2 - 2 * margem);
        GTop[i]->setPixmap(GlifoFaixa(b.glifo));
    }
    const struct {
        QToolButton *botao;
        int glifo;
    } fixos[] = {{BtnClose, 32}, {BtnExp, 2}, {BtnRedz, 29}};
    for (const auto &f : fixos) {
        f.botao->setFixedSize(fixo - 2, fixo - 2);
        f.botao->setIconSize(QSize(fixo - 8, fixo - 8));
        f.botao->setStyleSheet(folha(fixo - 2));
        f.botao->setIcon(QIcon(GlifoFaixa(f.glifo)));
    }
    // The height below uses the strip's size hint, which depends on the boxes just resized, so
    // this has to follow the loop.
    LayGuia->adjustSize();
    // The strip is a little higher when it runs to the form's edge: room for its scroll bar.
    LayGuia->setFixedHeight(int(FrmAcoesRegras::AlturaFaixa(alto, LayGuia->sizeHint().width(), width())));
    // When the boxes need more width than is in view, a horizontal bar appears inside the scroll
    // area. Its height is added to the area so it doesn't cover the lower edge of the buttons.
    const bool rola = LayGuia->minimumSizeHint().width() > RolGuia->viewport()->width();
    RolGuia->setFixedHeight(LayGuia->height() + (rola ? RolGuia->horizontalScrollBar()->sizeHint().height() : 0));
}

void TFrmAcoes::BtnExpClick()
{
    Tamanhos(true);
}

void TFrmAcoes::BtnRedzClick()
{
    Tamanhos(false);
}

// Lists a category or, with tag 90, the result of a search. The action panel is hidden first,
// since the action it shows may not belong to the new list. A tag the rules don't know leaves the
// title and the list as they were.
void TFrmAcoes::BtnATQClick(int tag)
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    const auto c = FrmAcoesRegras::Categoria(tag, EdtContendo->text());
    // Keeps a second call from starting while this one lists. It is reset after the catch, so a
    // reported failure doesn't block the buttons.
    s.vMontando = true;
    PSetAcao->hide();
    if (c) {
        LbTituloTag = c->tagTitulo;
        LbTitulo->setText(c->titulo);
        try {
            // The typed text reaches the list for a search alone; the category buttons pass an
            // empty filter, so text left in the box doesn't narrow them.
            lbGrid->Listar(c->raiz, tag == 90 ? EdtContendo->text() : QString());
        } catch (const std::exception &e) {
            if (vizinhos.Alerta)
                vizinhos.Alerta(QStringLiteral("Não foi possível listar as ações: ") + QString::fromUtf8(e.what()));
        }
    }
    s.vMontando = false;
}

void TFrmAcoes::BtnFinalizaClick()
{
    const TSessao &s = Sessao();
    // The rules compare the acting combatant's key with the open owner and answer whose turn is to
    // be ended, or Nada, in which case the click has no effect.
    const FrmAcoesRegras::TFimTurno f = FrmAcoesRegras::FimTurno(s.CallingFormName, vizinhos.ChaveAtuante ? vizinhos.ChaveAtuante() : QString(),
                                 s.vID_PER, s.vTPINI);
    if (f != FrmAcoesRegras::TFimTurno::Nada && vizinhos.Finalizar)
        vizinhos.Finalizar(f);
}

// Brings the values up to date before a player's roll, in the way the caller calls for. Errors are
// passed on, and BtnRolaClick reports them.
void TFrmAcoes::Prepara(FrmAcoesRegras::TPreparo preparo)
{
    TSessao &s = Sessao();
    switch (preparo) {
    case FrmAcoesRegras::TPreparo::CalculoFicha:
        if (vizinhos.CalculoFicha)
            vizinhos.CalculoFicha();
        break;
    case FrmAcoesRegras::TPreparo::MontaAliado:
        s.vMontando = true;
        try {
            if (vizinhos.MontaAliado)
                vizinhos.MontaAliado();
        } catch (...) {
            // Resets the flag before passing the error on. Otherwise the category buttons would
            // stay blocked after a failed rebuild.
            s.vMontando = false;
            throw;
        }
        s.vMontando = false;
        break;
    case FrmAcoesRegras::TPreparo::FinalizaForma:
        // The effects are ended before the shape is rebuilt, so the rebuilt values come after that
        // change.
        ServicoAcoes().Finalizar(0, s.vTPINI, true);
        if (vizinhos.RefazForma)
            vizinhos.RefazForma();
        break;
    case FrmAcoesRegras::TPreparo::Nada: break;
    }
}

// Opens the dice form with values as fresh as possible. A player's copy recalculates according to
// the caller, and the master's refreshes the tracker's row when the rules ask for it. The mode
// starts as the automatic one in the roll state and either branch may replace it.
void TFrmAcoes::BtnRolaClick()
{
    TSessao &s = Sessao();
    // Before the sheet has shown once there is nothing to roll with: the sheet first.
    if (s.vFichaPendente) {
        Navega(6);
        return;
    }
    if (vizinhos.Retornos)
        vizinhos.Retornos(6000);
    bool &pendente = EstadoPersonagem().fichaAlterada;
    QString modo = EstadoRolagem().rAuto;
    if (s.vPDJ) {
        const FrmAcoesRegras::TRolagemJogador r = FrmAcoesRegras::RolagemJogador(s.CallingFormName, pendente);
        // An empty answer means the origin already in the session is to be kept.
        if (!r.orgPDJ.isEmpty())
            s.OrgPDJ = r.orgPDJ;
        try {
            Prepara(r.preparo);
        } catch (const std::exception &e) {
            // The dice still open; the values are those of the last recalculation.
            if (vizinhos.Alerta)
                vizinhos.Alerta(QStringLiteral("Não foi possível recalcular antes da rolagem: ") + QString::fromUtf8(e.what()));
        }
        // Set outside the try, so the mode for this caller holds even when the recalculation
        // failed.
        modo = r.modo;
    } else if (s.vMestre) {
        // A missing tracker counts as no rows and an empty type, which the rules receive like any
        // other values.
        const int linhas = vizinhos.LinhasINI ? vizinhos.LinhasINI() : 0;
        const QString tipo = vizinhos.CelulaINI ? vizinhos.CelulaINI(6) : QString();
        const FrmAcoesRegras::TRolagemMestre r = FrmAcoesRegras::RolagemMestre(s.vIniPendente, linhas, tipo, pendente, modo);
        if (r.atualizaLinha && vizinhos.AtualizaLinhaINI)
            vizinhos.AtualizaLinhaINI();
        modo = r.modo;
    }
    // Cleared here for both branches, after the values were prepared, so that Saida doesn't later
    // see the same change as still pending.
    pendente = false;
    Aparencia::GetSize(this);
    s.FormReady = false;
    if (!vizinhos.Rolagens || !vizinhos.Rolagens(modo)) {
        // The program's start-up makes the dice form: only a form built alone lacks it.
        s.FormReady = true;
        Vizinhos::SemLigacao(LbTop[14]->text());
    }
}

void TFrmAcoes::BtnCloseClick()
{
    const TSessao &s = Sessao();
    static const char *const forms[] = {"FrmMagias", "FrmFormas", "FrmAliados", "FrmFichas", "FrmINI", ""};
    // The answer's number picks the name, so this list must keep the order of the values
    // RetornoFechar returns. The last entry is empty: nothing else is shown and the form just
    // hides.
    const char *form = forms[int(FrmAcoesRegras::RetornoFechar(s.CallingFormName, s.vPDJ, s.vMestre))];
    if (*form && vizinhos.Mostrar)
        vizinhos.Mostrar(QString::fromLatin1(form));
    // Comes last because hiding runs Saida, which may change the caller and vPDJ that
    // RetornoFechar has just read.
    hide();
}

FrmAcoesRegras::TFiltroAlvos TFrmAcoes::Filtro() const
{
    if (RbAlvAll->isChecked())
        return FrmAcoesRegras::TFiltroAlvos::Todos;
    if (RbAlvAli->isChecked())
        return FrmAcoesRegras::TFiltroAlvos::Aliados;
    return FrmAcoesRegras::TFiltroAlvos::Inimigos;
}

// Rebuilds linhasAlvo from the campaign's characters and the combat targets under the chosen
// filter, then copies it to the grid. A failure to read the characters leaves that part empty and
// still lists the others.
void TFrmAcoes::MontaAlvos()
{
    QList<FrmAcoesRegras::TPersonagemCampanha> personagens;
    try {
        if (vizinhos.Personagens)
            personagens = vizinhos.Personagens();
    } catch (const std::exception &e) {
        // The list still offers the combat targets; the user learns why the characters are missing.
        if (vizinhos.Alerta)
            vizinhos.Alerta(QStringLiteral("Não foi possível ler os personagens da campanha: ") + QString::fromUtf8(e.what()));
    }
    linhasAlvo = FrmAcoesRegras::MontaAlvos(Filtro(), personagens, vizinhos.Alvos ? vizinhos.Alvos() : QVector<QStringList>());
    // Going to zero rows first makes the table delete its old items, so nothing from a longer
    // earlier list remains.
    GridPlays->setRowCount(0);
    GridPlays->setRowCount(int(linhasAlvo.size()));
    for (int i = 0; i < linhasAlvo.size(); ++i) {
        const FrmAcoesRegras::TLinhaAlvo &l = linhasAlvo.at(i);
        GridPlays->setItem(i, 0, new QTableWidgetItem(l.marca));
        GridPlays->setItem(i, 1, new QTableWidgetItem(l.nome));
        GridPlays->setItem(i, 2, new QTableWidgetItem(l.tipo));
        GridPlays->setItem(i, 3, new QTableWidgetItem(QString::number(l.id)));
    }
}

void TFrmAcoes::GridPlaysCellClick(int linha)
{
    // The mark changes in the list first and the cell is then copied from it. The confirmation and
    // the service read the list, so text changed in the grid alone would select nobody.
    AlternaMarca(linhasAlvo, linha);
    if (linha >= 0 && linha < linhasAlvo.size())
        GridPlays->item(linha, 0)->setText(linhasAlvo.at(linha).marca);
}

// Lets the rules weigh whether the tabletop is already open, whether this is the master's copy and
// which scene is open, and either warns or opens it. The form isn't hidden and FormReady is left
// alone.
void TFrmAcoes::BtnVTTClick()
{
    // No readiness test here: the tabletop opens beside the form, which stays as it is.
    const FrmAcoesRegras::TTabuleiro t = FrmAcoesRegras::Tabuleiro(vizinhos.VTTVisivel && vizinhos.VTTVisivel(), Sessao().vMestre,
                                   vizinhos.CenaAberta ? vizinhos.CenaAberta() : QString());
    if (t == FrmAcoesRegras::TTabuleiro::Alerta) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(FrmAcoesRegras::AlertaVTT);
        return;
    }
    // The program's start-up sets the tabletop's opener: only a form built alone lacks it.
    if (!vizinhos.Mostrar || !vizinhos.Mostrar(QStringLiteral("FrmVTT")))
        Vizinhos::SemLigacao(LbTop[11]->text());
}

void TFrmAcoes::FalaChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    // size() counts UTF-16 units, so an emoji outside the basic range adds 2 to the number handed
    // to the label.
    LbFala->setText(FrmAcoesRegras::RotuloFala(int(Fala->toPlainText().size())));
}

namespace AcoesUi {

// Declared ahead because Formulario, further up than the definition, needs it.
void LigaConfirmacao(Confirma::TVizinhosConfirma &c);

// Null until the first call of Formulario. Functions installed at start-up can run before that, so
// those that use this pointer test it.
TFrmAcoes *FrmAcoes = nullptr;

namespace {

// One set of neighbours for every opening: the tracker's when it exists, the open
// character's through the program's bridge (empty on the master's copy without one).
void Liga(TVizinhosFrmAcoes &v)
{
    // The answer tells the caller whether a page was opened. A name without a match, or whose
    // opener isn't set, gives false, and Navega then restores FormReady and reports it.
    v.Mostrar = [](const QString &form) {
        if (form == QStringLiteral("FrmINI") && FrmINI) {
            // A tracker already on screen is left as it is, and the answer is still true.
            if (!FrmINI->isVisible())
                Shell::MostrarFormulario(FrmINI);
            return true;
        }
        if (form == QStringLiteral("FrmFichas"))
            return Shell::PonteAcoes().MostraFicha && Shell::PonteAcoes().MostraFicha();
        if (form == QStringLiteral("FrmVTT") && VizinhosCombate().VTT) {
            VizinhosCombate().VTT();
            return true;
        }
        if (form == QStringLiteral("FrmAliados") && BotoesVizinhos().mostraAliados) {
            BotoesVizinhos().mostraAliados();
            return true;
        }
        return false;
    };
    v.Guia = [](int entrada) {
        if (Shell::PonteAcoes().Navega)
            Shell::PonteAcoes().Navega(entrada, FrmAcoes);
    };
    v.FimTurnoFicha = [] { return Shell::PonteAcoes().FimTurnoFicha && Shell::PonteAcoes().FimTurnoFicha(); };
    v.RotuloCombateINI = [] { return FrmINI && FrmINI->LbTop10 ? FrmINI->LbTop10->text() : QString(); };
    // On a player's copy the last turn announced left its owner key here.
    v.ChaveAtuante = [] { return Sessao().vTPINI; };
    // An ally's turn without an installed handler is reported to the user, while the tracker and
    // the sheet without theirs do nothing. The order matters: the last test for the ally is
    // reached just when the one before found no handler.
    v.Finalizar = [](FrmAcoesRegras::TFimTurno f) {
        if (f == FrmAcoesRegras::TFimTurno::Rastreador && VizinhosCombate().BtnINIClick)
            VizinhosCombate().BtnINIClick();
        else if (f == FrmAcoesRegras::TFimTurno::Ficha && Shell::PonteAcoes().FinalizaFicha)
            Shell::PonteAcoes().FinalizaFicha();
        else if (f == FrmAcoesRegras::TFimTurno::Aliado && BotoesVizinhos().finalizaAliado)
            BotoesVizinhos().finalizaAliado();
        else if (f == FrmAcoesRegras::TFimTurno::Aliado)
            Vizinhos::SemLigacao(QStringLiteral("A página de aliados"));
    };
    // The ally is the allies page's: its end-of-turn box and its rebuild, program-wide.
    v.FimTurnoAliados = [] { return VizinhosRolagem().aliados.fimTurno && VizinhosRolagem().aliados.fimTurno(); };
    v.MontaAliado = [] {
        if (ServicoAcoes().vizinhos.MontaAliado)
            ServicoAcoes().vizinhos.MontaAliado();
    };
    v.Personagens = [] { return FrmAcoesRegras::PersonagensCampanha(Sessao().vID_CMP); };
    v.Alvos = [] { return vAlvos(); };
    v.VTTVisivel = [] { return VizinhosCombate().VTTAberto && VizinhosCombate().VTTAberto(); };
    v.CenaAberta = [] {
        Uteis::LerVTT();
        return Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Open"));
    };
    v.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    v.Rolagens = [](const QString &modo) {
        if (!FrmRolagens)
            return false;
        DadosUi::AbrirDasAcoes(modo);
        return true;
    };
    v.Retornos = [](int ms) {
        if (Shell::PonteAcoes().RetornoFicha)
            Shell::PonteAcoes().RetornoFicha(ms);
        if (FrmINI && FrmINI->TRetorno) {
            // Stopping and starting again makes the countdown begin anew from ms, so a return that
            // was about to fire is put off by the full time.
            FrmINI->TRetorno->stop();
            FrmINI->TRetorno->setInterval(ms);
            FrmINI->TRetorno->start();
        }
    };
    v.LinhasINI = [] { return FrmINI ? FrmINI->grade.RowCount() : 0; };
    // Rows count from 1, so a current row of 0 or less means no combatant is chosen and the cell
    // reads as empty text.
    v.CelulaINI = [](int coluna) {
        return FrmINI && FrmINI->grade.CurrentRow() > 0 ? FrmINI->grade.Cell(coluna, FrmINI->grade.CurrentRow())
                                                        : QString();
    };
    v.AtualizaLinhaINI = [] {
        if (FrmINI)
            FrmINI->GridClick(false);
    };
    v.CalculoFicha = [] {
        if (Shell::PonteAcoes().CalculoAtivos)
            Shell::PonteAcoes().CalculoAtivos();
    };
    v.ImprimeFicha = [] {
        if (Shell::PonteAcoes().ArmaImpressaoFicha)
            Shell::PonteAcoes().ArmaImpressaoFicha();
    };
    // The shape's stat block is the shapes page's, set in the start-up on the service.
    v.RefazForma = [] {
        if (ServicoAcoes().vizinhos.RefazForma)
            ServicoAcoes().vizinhos.RefazForma();
    };
}

// Builds the form at the first request and returns the same one afterwards. Both sets of
// neighbours are filled before it is handed out, so its first show already finds them.
TFrmAcoes *Formulario()
{
    if (!FrmAcoes) {
        FrmAcoes = new TFrmAcoes();
        Liga(FrmAcoes->vizinhos);
        // Adds to the set the constructor prepared: the entries that act on the panel, such as
        // Contexto and Ataque, are left in place.
        LigaConfirmacao(FrmAcoes->confirma);
    }
    return FrmAcoes;
}

}

// The dice form written from a prepared special attack.
void PoeDados(const Presets::TDados &d)
{
    if (!FrmRolagens)
        return;
    // Text that begins with this five-character prefix loses it: "AE_Ø Sopro" is opened as
    // "Sopro". Other text is passed whole.
    const QString prefixo = QStringLiteral("AE_\u00D8 ");
    DadosUi::AbrirAtaqueEspecial(d.tipo.startsWith(prefixo) ? d.tipo.mid(prefixo.size()) : d.tipo);
    TFrmRolagens &f = *FrmRolagens;
    f.RbSortNor->setChecked(true);
    // A negative index means the attack asks for no save, and the difficulty is then not written
    // either.
    if (d.salvamento >= 0) {
        f.RbSim->setChecked(true);
        f.CmbTST->setCurrentIndex(d.salvamento);
        f.EdtCD->setText(d.cd);
    }
    // Text the list doesn't have gives -1, which leaves the box with nothing selected instead of
    // keeping an earlier effect.
    if (d.efeito)
        f.CmbEFT->setCurrentIndex(f.CmbEFT->findText(*d.efeito));
    if (d.tipoDano >= 0)
        f.CmbTpDano->setCurrentIndex(d.tipoDano);
    f.DnAdd(d.dano);
    // The second row of dice is written after DnAdd, because the size test needs the rows as they
    // stand once the damage is in. With fewer than two rows the touch part is skipped, including
    // its radio button.
    if (d.toque && f.Dados.size() > 1) {
        f.Dados[1].qd->setText(QStringLiteral("1"));
        f.Dados[1].sd->setText(QString::number(d.modificador));
        (d.rbToque ? f.RbTQ : f.RbNR)->setChecked(true);
    }
}

void LigaConfirmacao(Confirma::TVizinhosConfirma &c)
{
    c.NomeAliado = [] { return Envio::VizinhosEnvio().nomeAliado ? Envio::VizinhosEnvio().nomeAliado() : QString(); };
    c.Pericia2Criatura = [] {
        return ServicoAcoes().vizinhos.Pericia2Criatura ? ServicoAcoes().vizinhos.Pericia2Criatura() : 0;
    };
    c.rolagens.AtaqueEspecial = PoeDados;
    c.rolagens.Teste = [](const Presets::TTeste &t) {
        TSessao &s = Sessao();
        TPedidoTeste &q = EstadoRolagem().teste;
        // Without a rule the title and bonus already in the request are kept; the difficulty is
        // replaced either way.
        if (t.regra) {
            q.TstTit = t.nome;
            q.TstBonus = t.modificador;
        }
        q.TstCD = t.cd;
        q.TstRes = -99;
        // Adds this form's name to the callers already listed, so the names put there by earlier
        // forms aren't lost. It must be in place before the test form is shown.
        s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmAcoes"), s.CallingFormName);
        s.FormReady = false;
        if (VizinhosRolagem().teste.mostrar)
            VizinhosRolagem().teste.mostrar();
    };
    c.rolagens.Expulsar = [] {
        if (FrmRolagens)
            DadosUi::AbrirExpulsar();
    };
    c.GastaCarga = [](qint64 per, qint64 item) {
        // An empty result from the ammunition code becomes -1, so the caller can tell a failed use
        // from a count of 0.
        return Rolagem::ConsumirMunicao(QString::number(per), QString::number(item)).value_or(-1);
    };
}

// Installs the functions that other parts of the program use to reach this form. It doesn't build
// the form: that happens when the strip or the tracker first asks for it.
void LigarAbridores()
{
    TPainelAcao::RegistraRespostas();
    // The actions form's own part of what the service and the confirmation call.
    TVizinhosAcoes &va = ServicoAcoes().vizinhos;
    va.EscondePainel = [] {
        if (FrmAcoes)
            FrmAcoes->PSetAcao->hide();
    };
    va.ListaDeNovo = [] {
        // Lists again just when the form is on screen with a category chosen. A hidden form needs
        // no refresh here, as its next opening lists anew.
        if (FrmAcoes && FrmAcoes->isVisible() && !FrmAcoes->lbGrid->Categoria().isEmpty())
            FrmAcoes->lbGrid->Listar(FrmAcoes->lbGrid->Categoria());
    };
    // A function installed earlier is kept, so the order in which the start-up steps run decides
    // which one is used.
    if (!va.AdicionaDano)
        va.AdicionaDano = [](const QString &entrada) {
            if (!FrmRolagens)
                return;
            // The dice form is opened in attack mode first and the entry added after, so that the
            // opening can't discard it.
            DadosUi::AbrirDasAcoes(QStringLiteral("Ataque"));
            FrmRolagens->DnAdd(entrada);
        };
    // The actions service sends an action to the rows marked in this form's target grid.
    ServicoAcoes().vizinhos.Alvos = [] { return FrmAcoes ? ParaServico(FrmAcoes->linhasAlvo) : QList<TAlvoAcao>(); };
    // What the service tells the user (a failed test's effect, a grant taken away) is shown.
    ServicoAcoes().vizinhos.Mensagem = [](const QString &texto) {
        if (Mensagem)
            Mensagem->OK(texto);
    };
    // The sheet's strip: its entry sets CallingFormName and OrgPDJ and shows the form.
    Shell::PonteAcoes().Acoes = [] { return static_cast<QWidget *>(Formulario()); };
    VizinhosCombate().Acoes = [](int) {
        // The form is obtained first, but the owner key is set before it is shown, because
        // FormShow reads vTPINI to decide the owner and the boxes. With no current row the key
        // already in the session stays.
        TFrmAcoes *f = Formulario();
        // The acting combatant's owner key: whose actions the form lists.
        if (FrmINI && FrmINI->grade.CurrentRow() > 0)
            Sessao().vTPINI = FrmINI->grade.ChaveDono(FrmINI->grade.CurrentRow());
        Aparencia::SetSize(f);
        Shell::MostrarFormulario(f);
    };
}

}
