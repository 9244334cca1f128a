/*
 * Builds and runs the combat tracker window: toolbar, roster list, initiative grid and side panels
 * around one shared model, grade. Opening runs in steps: FormShow resets the view with the toolbar
 * disabled, TShowTimer restores the stored combat, and TResizeTimer sizes everything and enables
 * the toolbar again. While a valid campaign is set, TRetorno drives a poll that rearms itself
 * after each run. Clicks in the roster list become rows through elenco, turn presses go to turnos,
 * and other windows open through the hooks in VizinhosCombate. Questions to the user are answered
 * later through handlers registered by number in Respostas, so the key of the affected entry
 * travels with the question.
 */
#include "FrmINI.h"

#include "AberturaDescricao.h"
#include "Ausencia.h"
#include "Alvos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Consulta.h"
#include "CriaturasPreparadas.h"
#include "EsperaChamada.h"
#include "FrmInter.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "ListaAcoes.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sondagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "VizinhosCombate.h"
#include "Vizinhos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The one tracker of the program. The INI hook in LigarAbridores creates it on first use and the
// destructor clears it, so the handlers and hooks that go through this pointer test it for null
// first.
TFrmINI *FrmINI = nullptr;

// The table of hooks to neighbouring windows. As a function static it is built on first use, so
// other code can fill it in at any point of start-up. Entries may stay empty, and the callers here
// test a hook before they use it.
TVizinhosCombate &VizinhosCombate()
{
    static TVizinhosCombate v;
    return v;
}

namespace {

// Serves as the window's object name, as the owner key of the handlers registered in Respostas and
// as the CallingFormName left for other windows. The destructor removes the handlers by this same
// key, so registration and removal must keep sharing it.
const QString kDono = QStringLiteral("FrmINI");
const QString kTitulo = QStringLiteral("Iniciativas/Combate - Sessão/Campanha - ");
// Tied to the heights set in alturasGuia: two lines of 24 with the gaps that posiciona leaves take
// 1 + 24 + 1 + 24 = 50, the height of a wrapped row. The taller button of an unbroken row ends at
// 1 + 30 = 31, inside its 32. Change the numbers together.
constexpr int kAlturaBotao = 24;
// From this width the captioned toolbar takes at most two lines a row.
constexpr int kLarguraLegendas = 900;
// A button on an unbroken row has room for a two-line caption.
constexpr int kAlturaBotaoLinha = 30;

void trace(const char *passo)
{
    Uteis::Trace(QStringLiteral("TFrmINI.") + QLatin1String(passo));
}

// Reads from the in-memory INI document: the operation letter L reads, while G in BtnRolaClick
// stores and D in ExcluiAliado deletes. The roster lists call LerINI before they come here.
QString valorINI(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), secao, chave);
}

}

// Builds every widget once; later openings only reset them. The roster logic receives emCurso as a
// callback rather than a value, because the state changes during the window's life and the label
// it is read from does not exist yet at this point. Signals are connected late, after most
// defaults are set, so that building the window does not run the handlers.
TFrmINI::TFrmINI(QWidget *parent) : QWidget(parent), elenco(grade, nullptr, [this] { return emCurso(); }), turnos(grade)
{
    setObjectName(kDono);
    setWindowTitle(QStringLiteral("Tavro"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(2);

    // Title line.
    Lay01Topo = new QWidget(this);
    Lay01Topo->setObjectName(QStringLiteral("Lay01Topo"));
    auto *topo = new QHBoxLayout(Lay01Topo);
    topo->setContentsMargins(0, 0, 0, 0);
    LabTopo = new QLabel(kTitulo, Lay01Topo);
    LabTopo->setObjectName(QStringLiteral("LabTopo"));
    QFont f = LabTopo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    LabTopo->setFont(f);
    EdtTurno = new QLineEdit(Lay01Topo);
    EdtTurno->setObjectName(QStringLiteral("EdtTurno"));
    EdtTurno->setFixedWidth(40);
    LbTurno = new QLabel(QStringLiteral("º Turno)"), Lay01Topo);
    LbTurno->setObjectName(QStringLiteral("LbTurno"));
    LbEditavel = new QLabel(QStringLiteral("* Campos Alteráveis"), Lay01Topo);
    LbEditavel->setObjectName(QStringLiteral("LbEditavel"));
    topo->addWidget(LabTopo);
    topo->addWidget(EdtTurno);
    topo->addWidget(LbTurno);
    // The countdown field sits inside its toolbar button: its refusals are told up here.
    LbTurNota = Campos::LinhaDeNotas(Lay01Topo, "LbTurNota");
    LbTurNota->setWordWrap(false); // the row has room; wrapping would push the toolbar down
    topo->addWidget(LbTurNota);
    topo->addStretch(1);
    topo->addWidget(LbEditavel);
    raiz->addWidget(Lay01Topo);

    // Toolbar: three rows of buttons.
    Layout1 = new QWidget(this);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    auto *guias = new QVBoxLayout(Layout1);
    guias->setContentsMargins(0, 0, 0, 0);
    guias->setSpacing(2);
    // Makes one toolbar row and fills the two member pointers passed by reference. The inner list
    // gets no layout of its own: posiciona moves its children by hand, in the order they were
    // created, so the order of the creation calls below is the order on screen.
    auto guia = [&](QWidget *&lay, QWidget *&lista, const char *nomeLay, const char *nomeLista) {
        lay = new QWidget(Layout1);
        lay->setObjectName(QLatin1String(nomeLay));
        lista = new QWidget(lay);
        lista->setObjectName(QLatin1String(nomeLista));
        auto *l = new QHBoxLayout(lay);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(lista);
        guias->addWidget(lay);
    };
    guia(LayGuia, ListBox1, "LayGuia", "ListBox1");
    guia(LayGuia2, ListBox2, "LayGuia2", "ListBox2");
    guia(LayGuia3, ListBox3, "LayGuia3", "ListBox3");
    guias->addStretch(1);
    raiz->addWidget(Layout1);

    using SP = QStyle::StandardPixmap;
    // The empty title makes botao fix the button at 20 by 20 inside a 26-wide frame called
    // BoxClose, without a caption label. The calls below lift both limits before the width is
    // taken from the word itself. The name also keeps this frame out of the BoxTop resizing done
    // by BtnExpClick and BtnRedzClick.
    BtnClose = botao(ListBox1, "BtnClose", 0, QString(), QStringLiteral("Fechar o controle de iniciativas e voltar à campanha"),
                     SP::SP_ArrowBack);
    // Says what it does: an arrow alone is a dot in some styles.
    BtnClose->setText(QStringLiteral("Voltar"));
    BtnClose->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BtnClose->setMinimumSize(0, 0);
    BtnClose->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    BtnClose->parentWidget()->setMinimumWidth(0);
    BtnClose->parentWidget()->setMaximumWidth(QWIDGETSIZE_MAX);
    // Room for the word in either theme's font and padding.
    BtnClose->parentWidget()->setFixedWidth(BtnClose->fontMetrics().horizontalAdvance(BtnClose->text()) + 28);
    BtnPDJ = botao(ListBox1, "BtnPDJ", 1, QStringLiteral("PDJs"),
                   QStringLiteral("Adicionar os Personagens dos Jogadores ao grid de iniciativas"),
                   SP::SP_DirHomeIcon);
    BtnAliados = botao(ListBox1, "BtnAliados", 2, QStringLiteral("Aliados"),
                       QStringLiteral("Listar Aliados dos Personagens dos Jogadores"), SP::SP_FileDialogListView);
    // Shares the frame of the allies button, so it moves with it in the toolbar. It is hidden at
    // each opening and shown once an ally has been clicked in the roster list, because it acts on
    // the row selected there.
    BtnDelAli = new QToolButton(BtnAliados->parentWidget());
    BtnDelAli->setObjectName(QStringLiteral("BtnDelAli"));
    BtnDelAli->setIcon(style()->standardIcon(SP::SP_DialogDiscardButton));
    BtnDelAli->setToolTip(QStringLiteral("Excluir o Aliado da Lista de Iniciativas"));
    BtnDelAli->setAutoRaise(true);
    BtnAliados->parentWidget()->layout()->addWidget(BtnDelAli);
    BtnPDM = botao(ListBox1, "BtnPDM", 3, QStringLiteral("Preparadas"),
                   QStringLiteral("Listar Criaturas Preparadas"), SP::SP_FileDialogDetailedView);
    BtnCRI = botao(ListBox1, "BtnCRI", 4, QStringLiteral("Criaturas"), QStringLiteral("Preparar Criaturas"),
                   SP::SP_FileDialogNewFolder);
    BtnDel = botao(ListBox1, "BtnDel", 5, QStringLiteral("Remover"),
                   QStringLiteral("Remover o Selecionado do Grid de iniciativas"), SP::SP_TrashIcon);
    BtnLimpa = botao(ListBox1, "BtnLimpa", 6, QStringLiteral("Limpar Iniciativas"),
                     QStringLiteral("Limpar o grid de iniciativas sem distribuir XP nem PO"), SP::SP_DialogResetButton);
    BtnFim = botao(ListBox1, "BtnFim", 7, QStringLiteral("Finalizar Combate"),
                   QStringLiteral("Finalizar o Combate e distribuir o XP"), SP::SP_DialogApplyButton);
    BtnFinal = botao(ListBox1, "BtnFinal", 8, QStringLiteral("Finalizar Sessão"),
                     QStringLiteral("Finalizar a Sessão e distribuir o XP"), SP::SP_DialogSaveButton);
    BtnVTT = botao(ListBox1, "BtnVTT", 9, QStringLiteral("Tabuleiro Virtual"),
                   QStringLiteral("Tabuleiro Virtual (VTT)"), SP::SP_DesktopIcon);
    ListBFim = new QWidget(ListBox1);
    ListBFim->setObjectName(QStringLiteral("ListBFim"));
    ListBFim->setFixedSize(1, 1);

    // These two are made without botao, so they are not in Caixas and keep their width of 30 when
    // the others are expanded or reduced. BtnExpClick and BtnRedzClick show one and hide the
    // other.
    BtnExp = new QToolButton(ListBox2);
    BtnExp->setObjectName(QStringLiteral("BtnExp"));
    BtnExp->setIcon(style()->standardIcon(SP::SP_ArrowRight));
    BtnExp->setToolTip(QStringLiteral("Expandir os Botões"));
    BtnRedz = new QToolButton(ListBox2);
    BtnRedz->setObjectName(QStringLiteral("BtnRedz"));
    BtnRedz->setIcon(style()->standardIcon(SP::SP_ArrowLeft));
    BtnRedz->setToolTip(QStringLiteral("Mostrar apenas os ícones"));
    for (QToolButton *b : {BtnExp, BtnRedz}) {
        b->setAutoRaise(true);
        b->setFixedSize(kAlturaBotao + 6, kAlturaBotao);
    }
    BtnINI = botao(ListBox2, "BtnINI", 10, QStringLiteral("Iniciar Combate"),
                   QStringLiteral("Iniciar o Combate / Próximo a agir"), SP::SP_MediaPlay);
    // Works because botao has just appended this button's label to Rotulos; a button created in
    // between would put the wrong label here. The caption is more than text: emCurso reads it to
    // tell whether a combat is running.
    LbTop10 = Rotulos.last();
    BtnFrcTur = botao(ListBox2, "BtnFrçTur", 11, QStringLiteral("Forçar Turno"),
                      QStringLiteral("Forçar o turno para o selecionado"), SP::SP_MediaSeekForward);
    BtnAcoes = botao(ListBox2, "BtnAcoes", 12, QStringLiteral("Ações"), QStringLiteral("Definir as Ações do selecionado"),
                     SP::SP_CommandLink);
    BtnMagia = botao(ListBox2, "BtnMagia", 13, QStringLiteral("Magias"),
                     QStringLiteral("Magias do Selecionado ou do Mestre"), SP::SP_DialogHelpButton);
    BtnBonus = botao(ListBox2, "BtnBonus", 14, QStringLiteral("Bônus do Mestre"),
                     QStringLiteral("Bônus e Penalidades do Mestre"), SP::SP_DialogYesButton);
    BtnRola = botao(ListBox2, "BtnRola", 15, QStringLiteral("Rolagens"), QStringLiteral("Rolagens"),
                    SP::SP_BrowserReload);
    BtnDia = botao(ListBox2, "BtnDia", 16, QStringLiteral("Novo Dia"),
                   QStringLiteral("Determinar um Novo dia na Campanha"), SP::SP_DialogOpenButton);
    {
        // Number 17 holds two radio buttons instead of a tool button. It copies the BoxTop name
        // and joins Caixas by hand so that the expand and reduce loops treat it like the frames
        // made by botao.
        auto *caixa = new QFrame(ListBox2);
        caixa->setObjectName(QStringLiteral("BoxTop17"));
        auto *l = new QVBoxLayout(caixa);
        l->setContentsMargins(4, 0, 2, 0);
        l->setSpacing(0);
        RbLstNm = new QRadioButton(QStringLiteral("Listar por Nomes"), caixa);
        RbLstNm->setObjectName(QStringLiteral("RbLstNm"));
        RbLstNm->setToolTip(QStringLiteral("Listar inimigos para os jogadores com nomes completos"));
        RbLstPDM = new QRadioButton(QStringLiteral("ou PDM_00"), caixa);
        RbLstPDM->setObjectName(QStringLiteral("RbLstPDM"));
        RbLstPDM->setToolTip(QStringLiteral("Manter os inimigos desconhecidos aos jogadores, apenas PDM_XX"));
        RbLstPDM->setChecked(true);
        // In the captions' size: the theme's sheet would set their font over a font given here.
        for (QRadioButton *rb : {RbLstNm, RbLstPDM}) {
            rb->setProperty("legenda", true);
            l->addWidget(rb);
        }
        Caixas << caixa;
        // One connection covers both choices: the two radio buttons exclude each other, so picking
        // the other one toggles this one off and passes false. It is made after the default is
        // checked, so the grid is first told when FormCreate or the user changes the choice.
        connect(RbLstNm, &QRadioButton::toggled, this, [this](bool v) { grade.SetListarPorNomes(v); });
    }
    BtnRefresh = botao(ListBox2, "BtnRefresh", 18, QStringLiteral("Atualizar"),
                       QStringLiteral("Forçar a Atualização da Comunicação"), SP::SP_BrowserReload);

    BtnNotas = botao(ListBox3, "BtnNotas", 19, QStringLiteral("Anotações"), QStringLiteral("Anotações da Campanha"),
                     SP::SP_FileIcon);
    BtnLogs = botao(ListBox3, "BtnLogs", 20, QStringLiteral("Logs dos Turnos"), QStringLiteral("Logs dos Turnos"),
                    SP::SP_FileDialogContentsView);
    BtnLogPer = botao(ListBox3, "BtnLogPer", 21, QStringLiteral("Logs das Fichas"),
                      QStringLiteral("Logs das Alterações nas fichas dos personagens"), SP::SP_FileDialogInfoView);
    BtnLocais = botao(ListBox3, "BtnLocais", 22, QStringLiteral("Locais e Comércio"),
                      QStringLiteral("Planos, Mundos, Cidades e Comércios"), SP::SP_DriveNetIcon);
    BtnQuest = botao(ListBox3, "BtnQuest", 23, QStringLiteral("Missões"),
                     QStringLiteral("Missões Secundárias"), SP::SP_MessageBoxQuestion);
    BtnLink = botao(ListBox3, "BtnLink", 24, QStringLiteral("Enviar Links"),
                    QStringLiteral("Enviar Links Externos"), SP::SP_ArrowUp);
    BtnDesc = botao(ListBox3, "BtnDesc", 25, QStringLiteral("Descrição"), QStringLiteral("Descrições Gerais"),
                    SP::SP_FileDialogDetailedView);
    BtnQuiz = botao(ListBox3, "BtnQuiz", 26, QStringLiteral("Enquete"), QStringLiteral("Enquete com os Jogadores"),
                    SP::SP_MessageBoxInformation);
    BtnTruros = botao(ListBox3, "BtnTruros", 27, QStringLiteral("Turnos"),
                      QStringLiteral("Contagem regressiva de Turnos para o Selecionado"), SP::SP_MediaSeekBackward);
    EdtTur = new QLineEdit(BtnTruros->parentWidget());
    EdtTur->setObjectName(QStringLiteral("EdtTur"));
    EdtTur->setFixedWidth(26);
    BtnTruros->parentWidget()->layout()->addWidget(EdtTur);
    // The upper bound of three digits is also what larguraTurnos measures when it sizes the field;
    // a larger bound needs a wider sample there.
    Campos::Numerico(EdtTur, 0, 999);
    Campos::NotaEm(EdtTur, LbTurNota, QStringLiteral("Turnos"));
    BoxEspaco = new QWidget(ListBox3);
    BoxEspaco->setObjectName(QStringLiteral("BoxEspaco"));
    BoxEspaco->setFixedSize(20, kAlturaBotao);

    // The centre: roster list, grid and the panels of other parts.
    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    // The content does not follow the viewport by itself: TResizeTimer sizes LayGeral, never below
    // 700 by 300, and the scroll bars appear when the window is smaller than that.
    ScrollBox2->setWidgetResizable(false);
    LayGeral = new QWidget;
    LayGeral->setObjectName(QStringLiteral("LayGeral"));
    auto *geral = new QVBoxLayout(LayGeral);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->setSpacing(4);

    LayGridPDM = new QWidget(LayGeral);
    LayGridPDM->setObjectName(QStringLiteral("LayGridPDM"));
    auto *gp = new QVBoxLayout(LayGridPDM);
    gp->setContentsMargins(0, 0, 0, 0);
    LayOpcCri = new QWidget(LayGridPDM);
    LayOpcCri->setObjectName(QStringLiteral("LayOpcCri"));
    auto *opc = new QHBoxLayout(LayOpcCri);
    opc->setContentsMargins(0, 0, 0, 0);
    opc->addWidget(new QLabel(QStringLiteral("Listar"), LayOpcCri));
    auto radio = [&](const char *nome, const QString &t) {
        auto *r = new QRadioButton(t, LayOpcCri);
        r->setObjectName(QLatin1String(nome));
        opc->addWidget(r);
        // Switching between two radio buttons emits toggled twice, once for the one going off and
        // once for the one coming on. Reacting to the second alone reloads the list once per
        // change.
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbALLChange();
        });
        return r;
    };
    RbALL = radio("RbALL", QStringLiteral("Todos"));
    RbPDM = radio("RbPDM", QStringLiteral("PDMs"));
    RbCRI = radio("RbCRI", QStringLiteral("Criaturas"));
    RbTRP = radio("RbTRP", QStringLiteral("Tropas"));
    {
        // Without the blocker this default would run RbALLChange and through it BtnPDMClick, which
        // fills GridPDM, and that table is not created until further down.
        QSignalBlocker b(RbALL);
        RbALL->setChecked(true);
    }
    ChkBando = new QCheckBox(QStringLiteral("Inserir Criaturas como Bando de Guerra (Minions)"), LayOpcCri);
    ChkBando->setObjectName(QStringLiteral("ChkBando"));
    opc->addWidget(ChkBando);
    BtnInfBando = new QToolButton(LayOpcCri);
    BtnInfBando->setObjectName(QStringLiteral("BtnInfBando"));
    BtnInfBando->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    BtnInfBando->setToolTip(QStringLiteral("Bando de Guerra (Batalhas Campais)"));
    BtnInfBando->setAutoRaise(true);
    connect(BtnInfBando, &QToolButton::clicked, this, &TFrmINI::BtnInfBanClick);
    opc->addWidget(BtnInfBando);
    opc->addWidget(new QLabel(QStringLiteral("Unidades"), LayOpcCri));
    EdtQTD = new QLineEdit(QStringLiteral("10"), LayOpcCri);
    EdtQTD->setObjectName(QStringLiteral("EdtQTD"));
    EdtQTD->setFixedWidth(48);
    opc->addWidget(EdtQTD);
    opc->addStretch(1);
    gp->addWidget(LayOpcCri);
    GridPDM = new QTableWidget(0, 5, LayGridPDM);
    GridPDM->setObjectName(QStringLiteral("GridPDM"));
    GridPDM->horizontalHeader()->hide();
    GridPDM->verticalHeader()->hide();
    GridPDM->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPDM->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPDM->setSelectionMode(QAbstractItemView::SingleSelection);
    // The hidden columns still carry data: 0 the id, 2 the key of the entry and 3 a creature name,
    // title or kind, depending on the source. linhaRoster reads all five, and GridPDMCellClick
    // chooses the action by the text in column 4.
    for (int c : {0, 2, 3})
        GridPDM->setColumnHidden(c, true);
    gp->addWidget(GridPDM);
    geral->addWidget(LayGridPDM);

    Grid = new QTableView(LayGeral);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(&grade);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    Grid->setWordWrap(false);
    Grid->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 2px; }"));
    Grid->installEventFilter(this);
    aplicaColunas();
    geral->addWidget(Grid);

    // Each panel starts hidden and takes its place in the column by the order of these calls. The
    // widget must exist before its content is built, which is why criaPainelBando comes after the
    // call for pBando.
    auto painel = [&](QWidget *&w, const char *nome) {
        w = new QWidget(LayGeral);
        w->setObjectName(QLatin1String(nome));
        w->hide();
        geral->addWidget(w);
    };
    painel(LayLogs, "LayLogs");
    painel(LayNotas, "LayNotas");
    painel(LayBtnLogs, "LayBtnLogs");
    painel(PNome, "PNome");
    painel(pBando, "pBando");
    criaPainelBando();
    painel(LayResumo, "LayResumo");
    ChkNewInst = new QCheckBox(QStringLiteral("Nova Instância"), LayResumo);
    ChkNewInst->setObjectName(QStringLiteral("ChkNewInst"));
    criaBloco();
    criaPainelLogs();
    criaPainelNome();
    criaFerramentas();
    geral->addStretch(1);
    // LayGeral was created without a parent; the scroll area takes ownership of it here and
    // deletes it with the window.
    ScrollBox2->setWidget(LayGeral);
    ScrollBox2->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    raiz->addWidget(ScrollBox2, 1);

    TShow = Shell::Temporizador(this, "TShow", 100);
    TRetorno = Shell::Temporizador(this, "TRetorno", 500);
    TResize = Shell::Temporizador(this, "TResize", 500);
    // The poller is a repeating timer, yet each tick stops it first and starts it again when the
    // work is done, so a slow poll is not followed at once by ticks that piled up behind it.
    TRetorno->setSingleShot(false);
    connect(TShow, &QTimer::timeout, this, &TFrmINI::TShowTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmINI::TResizeTimer);
    connect(TRetorno, &QTimer::timeout, this, &TFrmINI::TRetornoTimer);
    // The action list slows this poller while it reads the rules.
    Acoes::RetornosPrograma().rastreador = [this](int ms) {
        // The new pace holds for a single wait, since TRetornoTimer sets the interval back to 500
        // at its next tick. The callback captures this window, and the destructor therefore has to
        // clear it.
        TRetorno->stop();
        TRetorno->setInterval(ms);
        TRetorno->start();
    };

    connect(BtnClose, &QToolButton::clicked, this, &TFrmINI::BtnCloseClick);
    connect(BtnPDJ, &QToolButton::clicked, this, &TFrmINI::BtnPDJClick);
    connect(BtnAliados, &QToolButton::clicked, this, &TFrmINI::BtnAliadosClick);
    connect(BtnDelAli, &QToolButton::clicked, this, &TFrmINI::BtnDelAliClick);
    connect(BtnPDM, &QToolButton::clicked, this, &TFrmINI::BtnPDMClick);
    connect(BtnCRI, &QToolButton::clicked, this, &TFrmINI::BtnCRIClick);
    connect(BtnDel, &QToolButton::clicked, this, &TFrmINI::BtnDelClick);
    connect(BtnFim, &QToolButton::clicked, this, &TFrmINI::BtnFimClick);
    connect(BtnFinal, &QToolButton::clicked, this, &TFrmINI::BtnFinalClick);
    connect(BtnVTT, &QToolButton::clicked, this, &TFrmINI::BtnVTTClick);
    connect(BtnExp, &QToolButton::clicked, this, &TFrmINI::BtnExpClick);
    connect(BtnRedz, &QToolButton::clicked, this, &TFrmINI::BtnRedzClick);
    connect(BtnINI, &QToolButton::clicked, this, &TFrmINI::BtnINIClick);
    connect(BtnAcoes, &QToolButton::clicked, this, &TFrmINI::BtnAcoesClick);
    connect(BtnMagia, &QToolButton::clicked, this, &TFrmINI::BtnMagiaClick);
    connect(BtnBonus, &QToolButton::clicked, this, &TFrmINI::BtnBonusClick);
    connect(BtnRola, &QToolButton::clicked, this, &TFrmINI::BtnRolaClick);
    connect(GridPDM, &QTableWidget::cellClicked, this, [this](int, int) { GridPDMCellClick(); });
    // Row 0 of the grid is the caption row and combatants begin at 1, so 0 doubles as "nobody
    // selected" when the selection becomes invalid. The selection model exists only once setModel
    // has run; setting another model later would replace it and lose this connection.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { grade.SetSelecionada(atual.isValid() ? atual.row() : 0); });
    // The stat block shown follows its combatant's row: hit points changed by an edit, a
    // blow or a player's sheet show at once. Changes in one pass are shown once.
    TBloco = Shell::Temporizador(this, "TBloco", 0);
    connect(TBloco, &QTimer::timeout, this, &TFrmINI::AtualizaBloco);
    TEfeitos = Shell::Temporizador(this, "TEfeitos", 0);
    connect(TEfeitos, &QTimer::timeout, this, &TFrmINI::AtualizaEfeitos);
    connect(&grade, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &de, const QModelIndex &ate) {
                const int linha = linhaBloco();
                // The picture column is the page's own finding, written while it is built.
                const bool soImagem = de.column() == ColunaGrade::Imagem && ate.column() == ColunaGrade::Imagem;
                // The changed range has to include the row of the block shown. With the block on
                // row 3, a change over rows 2 to 5 refreshes it and one over rows 4 to 5 does not.
                // Changes to the picture column alone are left out because building the block
                // writes that column, and the refresh would keep setting itself off again.
                if (linha > 0 && de.row() <= linha && linha <= ate.row() && !soImagem)
                    TBloco->start(0);
            });

    Combate::RegistraEstado();
    // Other parts of the program reach the grid through these raw pointers into this window. The
    // destructor takes them back, otherwise they would point into a deleted object.
    EstadoCombate().grade = &grade;
    EstadoBeneficios().grade = &grade;
    TRespostas &r = Respostas();
    // The number links a question to its answer: BtnDelAliClick asks with 50 and BtnDelClick with
    // 189, and the text they put in TagString arrives here as tagString. The handlers look the
    // window up through FrmINI instead of capturing it, so an answer that comes after the tracker
    // is gone does nothing.
    r.Registrar(50, 1, kDono, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->ExcluiAliado(c.tagString);
    });
    r.Registrar(189, 1, kDono, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->RemoverCriatura(c.tagString);
    });
    r.Registrar(205, 1, kDono, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->MudaLado(c.tagString);
    });
    ligaTurnos();
    ligaCanal();
    ligaPV();
    // Comes last because it may check RbLstNm, and that signal goes straight into the grid.
    FormCreate();
}

// Undoes what the constructor registered outside the window. The shared grid pointers and FrmINI
// are cleared just when they still refer to this object, so a pointer that was set to something
// else in the meantime is left alone.
TFrmINI::~TFrmINI()
{
    Respostas().Remover(kDono);
    Acoes::RetornosPrograma().rastreador = nullptr;
    if (EstadoCombate().grade == &grade)
        EstadoCombate().grade = nullptr;
    if (EstadoBeneficios().grade == &grade)
        EstadoBeneficios().grade = nullptr;
    if (FrmINI == this)
        FrmINI = nullptr;
}

// Makes a frame with a tool button and, when there is a title, a caption label beside it. The
// return value is the button; callers that need the frame, to add a second control or change its
// width, go through parentWidget. The frame joins Caixas and the label Rotulos, and their names,
// built from the number, are what the expand and reduce loops search for.
QToolButton *TFrmINI::botao(QWidget *lista, const char *nome, int numero, const QString &titulo, const QString &dica,
                            int icone)
{
    auto *caixa = new QFrame(lista);
    caixa->setObjectName(titulo.isEmpty() ? QStringLiteral("BoxClose") : QStringLiteral("BoxTop") + QString::number(numero));
    if (titulo.isEmpty())
        caixa->setFixedWidth(26);
    caixa->setFrameShape(QFrame::StyledPanel);
    caixa->setToolTip(dica);
    auto *l = new QHBoxLayout(caixa);
    l->setContentsMargins(1, 0, 2, 0);
    l->setSpacing(1);
    auto *b = new QToolButton(caixa);
    // Decoded as UTF-8 because one of the names, BtnFrçTur, has a letter outside ASCII; a Latin-1
    // conversion would turn it into two characters.
    b->setObjectName(QString::fromUtf8(nome));
    b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icone)));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setProperty("titulo", titulo);
    b->setIconSize(QSize(16, 16));
    if (titulo.isEmpty())
        b->setFixedSize(20, 20);
    l->addWidget(b);
    if (!titulo.isEmpty()) {
        auto *rot = new QLabel(titulo, caixa);
        rot->setObjectName(QStringLiteral("LbTop") + QString::number(numero));
        rot->setWordWrap(true);
        rot->setProperty("legenda", true);
        rot->setToolTip(dica);
        rot->installEventFilter(this);
        // Lets the caption act as part of its button: eventFilter finds the button through this
        // property when the mouse is released over the label.
        rot->setProperty("botao", QVariant::fromValue<QObject *>(b));
        l->addWidget(rot, 1);
        Rotulos << rot;
    }
    Caixas << caixa;
    return b;
}

// Handles two things: a click on a caption label, passed on to its button, and the Delete key on
// the grid. Objects without the "botao" property give a null pointer and fall through to the next
// test.
bool TFrmINI::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::MouseButtonRelease) {
        if (auto *b = qobject_cast<QToolButton *>(obj->property("botao").value<QObject *>())) {
            // The label is not a button and must respect the disabled state itself. Disabling
            // Layout1 during a load also disables the buttons inside it, so a caption clicked then
            // does nothing, and the release is still consumed.
            if (b->isEnabled() && b->window()->isEnabled())
                b->click();
            return true;
        }
    }
    if (obj == Grid && ev->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(ev);
        // While a cell is being edited the focus is in the editor and not in the grid, so deleting
        // text there does not ask to remove a combatant. The row test leaves out the caption row
        // at 0.
        if (k->key() == Qt::Key_Delete && Grid->hasFocus() && grade.CurrentRow() >= 1 && grade.Combatentes() >= 1) {
            BtnDelClick();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// Runs in the constructor and again in FormShow, because the captions are measured in the grid's
// font and the theme can change it. ensurePolished makes the style's font available before it is
// measured.
void TFrmINI::aplicaColunas()
{
    const auto &cols = Grade::Colunas();
    Grid->ensurePolished();
    const QFontMetrics fm(Grid->font());
    for (int c = 0; c < cols.size(); ++c) {
        Grid->setColumnHidden(c, !cols[c].visivel);
        // A column never cuts its caption in the first row; the narrow ND column stays so.
        const int legenda = cols[c].largura > 12 ? fm.horizontalAdvance(cols[c].titulo) + 14 : 0;
        // The largest of three widths wins. A column set to 40 whose caption measures 50 gets 50 +
        // 14 = 64, and one set to 10 gets the minimum of 12. Columns with a width of zero or less
        // are left as they are.
        if (cols[c].visivel && cols[c].largura > 0)
            Grid->setColumnWidth(c, std::max({cols[c].largura, 12, legenda}));
    }
}

// Falls back to the error log when the message form does not exist, so the text is kept even with
// nothing to show it; erro follows the same path.
void TFrmINI::alerta(const QString &texto)
{
    if (Mensagem)
        Mensagem->Alerta(texto);
    else
        Uteis::AppendError(texto);
}

void TFrmINI::erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
    else
        Uteis::AppendError(texto);
}

// Lays the buttons of each row one after another, wrapping onto a second line when the
// row is too narrow; the end marker sits where one unbroken first row would end.
void TFrmINI::posiciona()
{
    // The button height comes from the row height already in force, not from the wrapping worked
    // out below. That is why alturasGuia calls this method again after it changes the row heights.
    const int altura = LayGuia->height() >= 50 ? kAlturaBotao : kAlturaBotaoLinha;
    for (QWidget *lista : {ListBox1, ListBox2, ListBox3}) {
        // The floor of 200 keeps a list that has no real width yet from putting every button on a
        // line of its own. In a list 1000 wide with frames of 140, seven fit up to 980 and the
        // eighth starts again at x = 0, with y = 1 + 24 + 1 = 26 for buttons of 24.
        const int largura = std::max(lista->width(), 200);
        int x = 0, y = 1;
        for (QObject *o : lista->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w == ListBFim || w->isHidden())
                continue;
            const int l = w->width();
            if (x > 0 && x + l > largura) {
                x = 0;
                y += altura + 1;
            }
            w->move(x, y);
            w->resize(l, altura);
            x += l;
        }
    }
    int fim = 0;
    for (QObject *o : ListBox1->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w != ListBFim && !w->isHidden())
            fim += w->width();
    ListBFim->move(fim, 0);
}

// Needs two passes: the first places the end marker that tells whether the first row fits, and the
// second places the buttons with the height that follows from the answer. The first row decides
// for all three: a marker at 1400 in a window of 1420 gives 1425, so every row becomes 50 high.
// Three rows of 50 and their gaps of 2 fit in the 174 of the toolbar, as three of 32 do in 120.
void TFrmINI::alturasGuia()
{
    posiciona();
    const bool quebra = ListBFim->x() + 25 > width();
    for (QWidget *g : {LayGuia, LayGuia2, LayGuia3})
        g->setFixedHeight(quebra ? 50 : 32);
    Layout1->setFixedHeight(quebra ? 174 : 120);
    posiciona();
}

// The two branches meet without a jump: 1304 gives 250 and 1305 gives 251. Beyond that each extra
// pixel of the grid goes to the name, so a grid of 1600 gives it 546.
int TFrmINI::LarguraNome(int larguraGrade)
{
    return larguraGrade > 1304 ? larguraGrade - 1054 : 250;
}

// A list of 1460 gives (1460 - 100) / 9 = 151. One of 1000 would give 100 and gets the minimum of
// 140, in which case the nine no longer fit on one line and posiciona wraps them.
int TFrmINI::LarguraBotao(int larguraLista)
{
    // Nine buttons a row beside the labelled way back.
    const int w = (larguraLista - 100) / 9;
    return w > 140 ? w : 140;
}

void TFrmINI::FormCreate()
{
    // The look comes from the program's themes; no style file is read from disk.
    const QString listar = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                           QStringLiteral("Listar"));
    // Any other stored value, or none, leaves the default set in the constructor, where enemies
    // are listed without their names. Checking the button also tells the grid, through its toggled
    // signal.
    if (listar == QLatin1String("Nomes"))
        RbLstNm->setChecked(true);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Running FormShow for those would reset the view and reload the combat in the middle of
// play.
void TFrmINI::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!ev->spontaneous())
        FormShow();
}

// First step of opening. It disables the toolbar and hides the panels, then leaves the loading to
// TShowTimer so the window can appear first. The toolbar stays disabled until TResizeTimer ends,
// and any new path through the opening must reach that point.
void TFrmINI::FormShow()
{
    trace("FormShow");
    Aparencia::Tema(this);
    // Captions in a size that fits one line of the toolbar's buttons.
    setStyleSheet(styleSheet() + QStringLiteral("\nQLabel[legenda=\"true\"], QRadioButton[legenda=\"true\"] { font-size: 8pt; padding: 0px; }"));
    // The theme's font decides how wide the captions in the first row are.
    aplicaColunas();
    larguraTurnos();
    Layout1->setEnabled(false);
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    LabTopo->setText(kTitulo + Campanha().vNomeCampanha);
    if (QScreen *s = screen())
        resize(s->availableGeometry().width(), height());
    Layout1->show();
    Grid->show();
    for (QWidget *w : {LayLogs, LayGridPDM, LayResumo, LayNotas, PNome, static_cast<QWidget *>(BtnDelAli),
                       LayBtnLogs, static_cast<QWidget *>(EdtTurno), static_cast<QWidget *>(LbTurno),
                       static_cast<QWidget *>(ChkNewInst), pBando, static_cast<QWidget *>(LbEditavel)})
        w->hide();
    ChkNewInst->setChecked(false);
    vPessoasListadas = false;
    Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
    // The counter starts over only when the grid is about to be reloaded. After a close that could
    // not save, the same combat goes on and its count has to continue with it.
    if (!vNaoGravado)
        EstadoCombate().contador = 1;
    Sessao().vID_PER = QStringLiteral("0");
    TShow->start();
    BtnExpClick();
    trace("FormShow_End");
}

void TFrmINI::TShowTimer()
{
    TShow->stop();
    TSessao &s = Sessao();
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    // Polling starts only for a valid campaign id above zero, and the connection timer of FrmInter
    // is stopped at the same moment. Without a campaign neither happens and the tracker simply
    // stays quiet.
    if (cmp && *cmp > 0) {
        TRetorno->setInterval(500);
        TRetorno->start();
        if (FrmInter && FrmInter->TConexao)
            FrmInter->TConexao->stop();
    }
    if (vNaoGravado) {
        // The last close could not save: this grid is newer than the stored combat.
        mostraCombate(grade.Combatentes() > 0);
    } else {
        // Set before the restore. While it is set and there are combatants, ModoRolagem opens the
        // dice form for initiatives, whatever row is selected.
        s.vIniPendente = true;
        grade.Limpa();
        // The restored rows ask their sheets to announce themselves again.
        CanalMestre::Relay().clear();
        const Combate::TRestauro r = Combate::Restaura(grade);
        mostraCombate(r.emCurso);
    }
    TResize->start();
    trace("TShowTimer_End");
}

// Puts the combat state on screen, and also stores it: the caption written here is the one emCurso
// compares. The title gets the round number only when a combat is running; otherwise it keeps what
// FormShow wrote.
void TFrmINI::mostraCombate(bool emCurso)
{
    if (emCurso) {
        LbTop10->setText(QStringLiteral("Próximo"));
        LabTopo->setText(kTitulo + Campanha().vNomeCampanha + QStringLiteral(" ( ")
                         + QString::number(Sessao().vRodada) + QStringLiteral("º Turno)"));
        Grid->show();
        LayGridPDM->hide();
    } else {
        LbTop10->setText(QStringLiteral("Iniciar Combate"));
    }
}

void TFrmINI::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Put to icons beside the board, the toolbar gets its captions back once the window is
    // widened again.
    if (!vExpandido && ev->oldSize().width() < kLarguraLegendas && width() >= kLarguraLegendas)
        BtnExpClick();
    // Each resize event starts the timer afresh, so dragging the border leads to one layout after
    // it pauses. FormReady stays false until the first layout is done, and the events raised while
    // the window opens are ignored here because TShowTimer starts that first layout itself.
    if (Sessao().FormReady && isVisible())
        TResize->start();
}

void TFrmINI::TResizeTimer()
{
    TResize->stop();
    const QSize vista = ScrollBox2->viewport()->size();
    LayGeral->resize(std::max(vista.width(), 700), std::max(vista.height(), 300));
    if (LayLogs->isVisibleTo(this))
        layoutLogs();
    // With the stat block open its own layout decides the heights, and with the roster list open
    // the halves set by preparaLista stay. The grid takes the full height only when neither is
    // shown.
    if (LayResumo->isVisibleTo(this))
        layoutBloco();
    else if (!LayGridPDM->isVisibleTo(this))
        Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
    Grid->setColumnWidth(ColunaGrade::Nome, LarguraNome(Grid->width()));
    GridPDM->setColumnWidth(1, std::max(width() - 90, 50));
    GridPDM->setColumnWidth(4, 50);
    alturasGuia();
    // The end of the opening sequence: only now are the widths and heights settled, so the toolbar
    // can take clicks and later resize events may start this timer.
    Layout1->setEnabled(true);
    Sessao().FormReady = true;
}

void TFrmINI::larguraTurnos()
{
    // Narrower, its "Qtd" shows as "…" and the field passes for a button that does nothing.
    EdtTur->ensurePolished();
    const QFontMetrics fm(EdtTur->font());
    const int texto = std::max(fm.horizontalAdvance(EdtTur->placeholderText()), fm.horizontalAdvance(QStringLiteral("999")));
    // The hint's width is 17 x's inside the style's frame, padding and margins.
    const int moldura = EdtTur->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    // Being fixed, this width is also the field's maximum width, and BtnRedzClick reads it from
    // there to size the frame that holds the field. With text of 21 and a frame of 12 the field is
    // 35 wide.
    EdtTur->setFixedWidth(texto + moldura + 2);
}

void TFrmINI::BtnExpClick()
{
    vExpandido = true;
    BtnExp->hide();
    BtnRedz->show();
    const int w = LarguraBotao(ListBox1->width());
    // Finds its targets by name, so the names given in botao must keep their prefixes. The window
    // title is called LabTopo, which does not contain "LbTop", and the way back sits in BoxClose,
    // so both are left out.
    for (QLabel *l : findChildren<QLabel *>())
        if (l->objectName().contains(QLatin1String("LbTop")))
            l->show();
    for (QFrame *c : Caixas)
        if (c->objectName().contains(QLatin1String("BoxTop")))
            c->setFixedWidth(w);
    RbLstNm->setText(QStringLiteral("Listar por Nomes"));
    RbLstPDM->setText(QStringLiteral("ou Desconhecidos"));
    BoxEspaco->show();
    alturasGuia();
}

void TFrmINI::BtnRedzClick()
{
    vExpandido = false;
    BtnExp->show();
    BtnRedz->hide();
    for (QLabel *l : findChildren<QLabel *>())
        if (l->objectName().contains(QLatin1String("LbTop")))
            l->hide();
    for (QFrame *c : Caixas)
        if (c->objectName().contains(QLatin1String("BoxTop")))
            c->setFixedWidth(30);
    RbLstNm->setText(QString());
    RbLstPDM->setText(QString());
    // Its icon and the whole countdown field.
    if (auto *b27 = findChild<QFrame *>(QStringLiteral("BoxTop27")))
        b27->setFixedWidth(b27->frameWidth() * 2 + 4 + BtnTruros->sizeHint().width() + EdtTur->maximumWidth());
    if (auto *b17 = findChild<QFrame *>(QStringLiteral("BoxTop17")))
        b17->setFixedWidth(50);
    BoxEspaco->hide();
    alturasGuia();
}

// The timer is stopped before anything is asked, and both ways out start it again: the early
// return here and the end of Retorno. A new return path that forgot this would silence the poll
// for good.
void TFrmINI::TRetornoTimer()
{
    // An opener may have stretched the wait once; every tick goes back to the pace.
    TRetorno->stop();
    TRetorno->setInterval(500);
    // While the server is away only its probe asks it; the poll resumes when it answers.
    // Fired while some call waits for its answer, what the poll brings would run in the
    // middle of that call's handler: the next tick asks.
    if (Uteis::EmEspera() || !Canal::Tique() || Shell::Ausencia().Ausente()) {
        TRetorno->start();
        return;
    }
    Retorno();
}

void TFrmINI::Retorno()
{
    const auto rearma = [this] {
        Uteis::Trace(QStringLiteral("TFrmINI.Retorno_End"));
        TRetorno->stop();
        TRetorno->setInterval(500);
        TRetorno->start();
    };
    // A failed run goes to the program-wide handler here, not up through the timer: the
    // poll goes on either way.
    try {
        // A hook set by another part takes the place of the tracker's own poll; the two do not
        // both run. Either one may throw, and the timer is rearmed after the handlers below in
        // every case.
        if (VizinhosCombate().Retorno)
            VizinhosCombate().Retorno();
        else
            canal->Retorno();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    } catch (...) {
        Shell::TratarExcecao(QStringLiteral("Erro desconhecido."));
    }
    rearma();
}

// Gives a window being opened a quiet minute instead of a poll every half second. The delay
// applies once, as TRetornoTimer returns to 500 at its next tick.
void TFrmINI::adiaRetorno()
{
    TRetorno->stop();
    TRetorno->setInterval(60000);
    TRetorno->start();
}

// An empty function means that the window is not connected: the user is told its name and the
// result is false. The window's size is taken with GetSize before the opener runs, while the
// tracker is still as the user left it.
bool TFrmINI::abre(const std::function<void()> &abrir, const QString &oQue)
{
    if (!abrir) {
        Vizinhos::SemLigacao(oQue);
        return false;
    }
    Aparencia::GetSize(this);
    abrir();
    return true;
}

// Roster lists.

void TFrmINI::preparaLista()
{
    // Leaves the toolbar disabled on purpose; each list method enables it again after its last
    // row, so a second list cannot be started while one is loading. A new caller has to do the
    // same.
    Layout1->setEnabled(false);
    LbEditavel->show();
    // Splits the centre between the grid and the roster list: with 600 available each gets 300 -
    // 45 = 255, and neither goes below 60.
    const int h = LayGeral->height() / 2 - 45;
    Grid->setFixedHeight(std::max(h, 60));
    LayGridPDM->setFixedHeight(std::max(h, 60));
    LayGridPDM->show();
    LayResumo->hide();
    GridPDM->setColumnWidth(1, std::max(width() - 90, 50));
    GridPDM->setColumnWidth(4, 50);
    GridPDM->setRowCount(0);
}

void TFrmINI::linhaLista(const QStringList &celulas)
{
    const int r = GridPDM->rowCount();
    GridPDM->insertRow(r);
    // value(c) gives an empty string past the end of the list, so a short row still fills all five
    // columns. The table takes ownership of the items.
    for (int c = 0; c < 5; ++c)
        GridPDM->setItem(r, c, new QTableWidgetItem(celulas.value(c)));
}

void TFrmINI::BtnPDJClick()
{
    trace("BtnPDJClick");
    preparaLista();
    LayOpcCri->hide();
    try {
        // The id enters the condition as a number already accepted by IdValido. Without a valid
        // campaign the query is skipped and the list stays empty; if the query fails, the message
        // is shown and the toolbar is still enabled below.
        if (const auto cmp = Uteis::IdValido(Sessao().vID_CMP)) {
            Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                     QStringLiteral("ID,NOME"),
                                                     QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp),
                                                     QString()));
            while (rr.next())
                linhaLista({rr.value(u"ID"), rr.value(u"NOME"), QString(), QString(), QStringLiteral("PDJ")});
        }
    } catch (const std::exception &e) {
        erro(QString::fromUtf8(e.what()));
    }
    Layout1->setEnabled(true);
}

void TFrmINI::BtnAliadosClick()
{
    trace("BtnAliadosClick");
    preparaLista();
    LayOpcCri->hide();
    ServicosCombate().LerINI();
    const QStringList chaves = valorINI(QStringLiteral("Aliados"), QStringLiteral("Aliados"))
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &k0 : chaves) {
        const QString k = k0.trimmed();
        const QString v = valorINI(QStringLiteral("Aliados"), k);
        // The section holds a comma-separated list of keys and one tagged entry for each.
        // ExcluiAliado deletes the entry and does not touch the list of keys itself, so a key
        // without an entry has to be passed over here.
        if (k.isEmpty() || v.trimmed().isEmpty())
            continue;
        const QString cria = Uteis::GetTag(v, QStringLiteral("CRIA"));
        linhaLista({Uteis::GetTag(v, QStringLiteral("ID")),
                    Uteis::GetTag(v, QStringLiteral("NM")) + QStringLiteral(" (") + cria + QLatin1Char(')'), k, cria,
                    QStringLiteral("Aliado")});
    }
    Layout1->setEnabled(true);
}

void TFrmINI::RbALLChange()
{
    BtnPDMClick();
}

// Fills the roster from up to three sources, chosen by the radio buttons. Column 2 has a different
// meaning in each: a row number for a PDM, the number of the MON entry for a creature and the
// section name for a troop. A failed query for the first source does not stop the other two.
void TFrmINI::BtnPDMClick()
{
    trace("BtnPDMClick");
    preparaLista();
    LayOpcCri->show();
    ServicosCombate().LerINI();
    const bool todos = RbALL->isChecked();
    try {
        if (todos || RbPDM->isChecked()) {
            if (const auto cmp = Uteis::IdValido(Sessao().vID_CMP)) {
                Uteis::RecordReader rr(
                    Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("ID,NOME"),
                                      QStringLiteral("TP = 'PDM' and ID_CMP = ") + QString::number(*cmp), QString()));
                // The row count is read before the new row is inserted, so the number stored in
                // column 2 is the index that row is about to get.
                while (rr.next())
                    linhaLista({rr.value(u"ID"), rr.value(u"NOME"), QString::number(GridPDM->rowCount()),
                                QStringLiteral("PDM"), QStringLiteral("PDM")});
            }
        }
    } catch (const std::exception &e) {
        erro(QString::fromUtf8(e.what()));
    }
    if (todos || RbCRI->isChecked()) {
        const int n = TGradeIniciativa::Inteiro(valorINI(QStringLiteral("Criaturas"), QStringLiteral("Criaturas")), 0);
        // Both ends are included and gaps are allowed: a count of 3 tries MON_0 to MON_3 and
        // passes over those that are blank. A count that cannot be read falls back to 0, which
        // still tries MON_0.
        for (int i = 0; i <= n; ++i) {
            const QString v = valorINI(QStringLiteral("Criaturas"), QStringLiteral("MON_") + QString::number(i));
            if (v.trimmed().isEmpty())
                continue;
            const Bestiario::TCriaturaPreparada c = Bestiario::LeMON(v);
            linhaLista({c.id, c.nome.trimmed().isEmpty() ? c.cria : c.nome + QLatin1Char(' ') + c.cria,
                        QString::number(i), c.tit, QStringLiteral("Criatura")});
        }
    }
    if (todos || RbTRP->isChecked()) {
        const QStringList tropas =
            valorINI(QStringLiteral("Tropas"), QStringLiteral("Tropas")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &m0 : tropas) {
            // The key list gives the suffix of the section: the key 3 leads to Tropa_3, and that
            // whole name goes into column 2. A section without a Monstro entry is not listed.
            const QString secao = QStringLiteral("Tropa_") + m0.trimmed();
            const QString monstro = valorINI(secao, QStringLiteral("Monstro"));
            if (monstro.trimmed().isEmpty())
                continue;
            linhaLista({Uteis::GetTag(monstro, QStringLiteral("ID")),
                        Uteis::GetTag(valorINI(secao, QStringLiteral("Tropa")), QStringLiteral("NOME")), secao,
                        Uteis::GetTag(monstro, QStringLiteral("CRIA")), QStringLiteral("Tropa")});
        }
    }
    Layout1->setEnabled(true);
}

// Returns five strings in every case, empty ones when no row is selected or a cell has no item, so
// callers can index the result without checking its size.
QStringList TFrmINI::linhaRoster() const
{
    QStringList linha;
    const int r = GridPDM->currentRow();
    for (int c = 0; c < 5; ++c)
        linha << (r >= 0 && GridPDM->item(r, c) ? GridPDM->item(r, c)->text() : QString());
    return linha;
}

// The state lives in the caption itself: anything other than the text for starting a combat counts
// as running. Rewording that caption in mostraCombate or in the constructor without changing it
// here would make every grid look like a combat in progress. The null test covers calls made
// before the toolbar is built.
bool TFrmINI::emCurso() const
{
    return LbTop10 && LbTop10->text() != QLatin1String("Iniciar Combate");
}

// Sends the clicked row to the method for its type. The compared texts are the ones the list
// methods write into the last column, so they have to change together, and a row of an unknown
// type does nothing.
void TFrmINI::GridPDMCellClick()
{
    Grid->show();
    // The warband being set up is finished by its panel before anything else joins.
    if (pBando->isVisibleTo(this))
        return;
    const int r = GridPDM->currentRow();
    if (r < 0)
        return;
    const QStringList linha = linhaRoster();
    const QString tipo = linha[4];
    if (tipo == QLatin1String("PDJ"))
        return AddPDJ();
    if (tipo == QLatin1String("Criatura"))
        return AddCria();
    if (tipo == QLatin1String("Aliado"))
        return AddAliado();
    // The board can come and go while the tracker is open, so its pointer is asked for again
    // before each addition instead of being kept. Null means there is no board to update.
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    if (tipo == QLatin1String("PDM"))
        elenco.AddPDM(linha);
    else if (tipo == QLatin1String("Tropa"))
        elenco.AddTROPA(linha);
}

void TFrmINI::AddPDJ()
{
    LayOpcCri->hide();
    LayResumo->hide();
    Grid->show();
    LbEditavel->show();
    BtnDelAli->hide();
    Layout1->setEnabled(false);
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    elenco.AddPDJ(linhaRoster());
    Layout1->setEnabled(true);
}

void TFrmINI::AddAliado()
{
    BtnDelAli->show();
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    elenco.AddAliado(linhaRoster());
}

// The result decides what follows: an error ends here, a notice is shown and the addition goes on,
// and abreBando opens the warband panel with the creature's values filled in. In that last case
// the addition is unfinished until BtnSalvaBanClick or BtnCancBanClick ends it.
void TFrmINI::AddCria()
{
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    const TElenco::TResultadoCria r = elenco.AddCria(linhaRoster(), ChkBando->isChecked(), EdtQTD->text());
    if (!r.erro.isEmpty()) {
        alerta(r.erro);
        return;
    }
    if (!r.aviso.isEmpty())
        alerta(r.aviso);
    if (!r.abreBando)
        return;
    LbGrupo->setText(r.grupo);
    BanCA->setText(r.bando.ca);
    BanVon->setText(r.bando.von);
    BanRef->setText(r.bando.ref);
    BanFort->setText(r.bando.fort);
    BanRM->setText(r.bando.rm);
    BanRD->setText(r.bando.rd);
    BanPV->setText(r.bando.pv);
    mostraBando(true);
}

// The panel takes its room from the roster list (or the grid when the list is closed), and
// gives it back when it closes.
void TFrmINI::mostraBando(bool mostrar)
{
    QWidget *cede = LayGridPDM->isVisibleTo(this) ? LayGridPDM : static_cast<QWidget *>(Grid);
    if (mostrar) {
        const int falta = pBando->sizeHint().height() + 4;
        // Remembers which widget gave up its room and how high it was, so that closing restores
        // that same widget even if the roster list has been hidden since. A list of 255 and a
        // panel that needs 124 leave 131; the floor is 80 for the list and 120 for the grid.
        vAlturaCedida = {cede, cede->height()};
        cede->setFixedHeight(std::max(cede->height() - falta, cede == Grid ? 120 : 80));
        pBando->show();
        ScrollBox2->ensureWidgetVisible(pBando);
        return;
    }
    pBando->hide();
    if (vAlturaCedida.first)
        vAlturaCedida.first->setFixedHeight(vAlturaCedida.second);
    // Cleared so that a second close finds no widget and does not put an old height back over a
    // newer layout.
    vAlturaCedida = {};
}

void TFrmINI::criaPainelBando()
{
    auto *moldura = new QVBoxLayout(pBando);
    moldura->setContentsMargins(6, 4, 6, 4);
    moldura->setSpacing(4);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Definições do Grupo"), pBando);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    topo->addWidget(titulo);
    BtnInfBan = new QToolButton(pBando);
    BtnInfBan->setObjectName(QStringLiteral("BtnInfBan"));
    BtnInfBan->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    BtnInfBan->setToolTip(QStringLiteral("Bando de Guerra (Batalhas Campais)"));
    BtnInfBan->setAutoRaise(true);
    connect(BtnInfBan, &QToolButton::clicked, this, &TFrmINI::BtnInfBanClick);
    topo->addWidget(BtnInfBan);
    LbGrupo = new QLabel(QStringLiteral("Unidades"), pBando);
    LbGrupo->setObjectName(QStringLiteral("LbGrupo"));
    topo->addSpacing(12);
    topo->addWidget(LbGrupo, 1);
    moldura->addLayout(topo);

    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(6);
    campos->setVerticalSpacing(2);
    int coluna = 0;
    // Adds a label in row 0 and its field right below in row 1, then moves the shared column
    // counter on, so the order of the calls is the order of the fields. After seven calls the
    // counter is 7, and the stretch given to that empty column keeps the fields packed to the
    // left.
    auto campo = [&](QLineEdit *&e, const char *nome, const QString &rotulo, const QString &texto, int largura) {
        campos->addWidget(new QLabel(rotulo, pBando), 0, coluna);
        e = new QLineEdit(texto, pBando);
        e->setObjectName(QLatin1String(nome));
        e->setMinimumWidth(largura);
        campos->addWidget(e, 1, coluna++);
    };
    campo(BanCA, "BanCA", QStringLiteral("CA"), QStringLiteral("17 T:12 S:14"), 110);
    BanCA->setToolTip(QStringLiteral("Formato = CA_Normal T: CA_de_Toque S: CA_Surpreendido"));
    campo(BanFort, "BanFort", QStringLiteral("Fort"), QStringLiteral("18"), 40);
    campo(BanRef, "BanRef", QStringLiteral("Ref"), QStringLiteral("18"), 40);
    campo(BanVon, "BanVon", QStringLiteral("Von"), QStringLiteral("18"), 40);
    campo(BanPV, "BanPV", QStringLiteral("PV por Unidade"), QStringLiteral("99"), 60);
    campo(BanRD, "BanRD", QStringLiteral("RD"), QStringLiteral("5/Mágica"), 110);
    campo(BanRM, "BanRM", QStringLiteral("RM"), QStringLiteral("18"), 40);
    campos->setColumnStretch(coluna, 1);
    moldura->addLayout(campos);

    auto *base = new QHBoxLayout;
    BanSupRD = new QCheckBox(QStringLiteral("As Unidades Superam  a RD de algum dos Jogadores"), pBando);
    BanSupRD->setObjectName(QStringLiteral("BanSupRD"));
    base->addWidget(BanSupRD);
    auto *nota = new QLabel(QStringLiteral("* Caso os jogadores possam superar a RD o melhor é apagá-la"), pBando);
    nota->setEnabled(false);
    base->addWidget(nota, 1);
    BtnSalvaBan = new QPushButton(QStringLiteral("Confirma"), pBando);
    BtnSalvaBan->setObjectName(QStringLiteral("BtnSalvaBan"));
    BtnCancBan = new QPushButton(QStringLiteral("Cancelar"), pBando);
    BtnCancBan->setObjectName(QStringLiteral("BtnCancBan"));
    connect(BtnSalvaBan, &QPushButton::clicked, this, &TFrmINI::BtnSalvaBanClick);
    connect(BtnCancBan, &QPushButton::clicked, this, &TFrmINI::BtnCancBanClick);
    base->addWidget(BtnSalvaBan);
    base->addWidget(BtnCancBan);
    moldura->addLayout(base);
    pBando->setAutoFillBackground(true);
    // The selector names the panel, so the border is drawn around it and not around each control
    // inside. It depends on the object name given when the panel was created.
    pBando->setStyleSheet(QStringLiteral("#pBando { border: 1px solid palette(mid); border-radius: 3px; }"));
}

// Hands the fields over as typed and leaves the checking to SalvaBando. When that refuses, its
// message is shown and the panel stays open with the entries as they were, so the user can correct
// them. The number of units comes from the field above the roster list, not from the panel.
void TFrmINI::BtnSalvaBanClick()
{
    TCamposBando b;
    b.unidades = EdtQTD->text();
    b.ca = BanCA->text();
    b.fort = BanFort->text();
    b.ref = BanRef->text();
    b.von = BanVon->text();
    b.pv = BanPV->text();
    b.rd = BanRD->text();
    b.rm = BanRM->text();
    b.superaRD = BanSupRD->isChecked();
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    QString msg;
    if (!elenco.SalvaBando(b, &msg)) {
        erro(msg);
        return;
    }
    mostraBando(false);
}

void TFrmINI::BtnCancBanClick()
{
    // The pending warband is ended in elenco first and the panel closes afterwards; hiding the
    // panel alone would leave the addition begun by AddCria open.
    elenco.SetQuadro(VizinhosCombate().Quadro ? VizinhosCombate().Quadro() : nullptr);
    elenco.FinalizaBando();
    mostraBando(false);
}

void TFrmINI::BtnInfBanClick()
{
    trace("BtnInfBanClick");
    abre(Descricoes::Abridor() ? std::function<void()>([this] {
        Descricoes::Ler(this, QStringLiteral("310"), QStringLiteral("Bando de Guerra (Batalhas Campais)"), 12);
    })
                               : std::function<void()>(),
         QStringLiteral("O navegador de regras"));
}

// Only asks the question. The key of the entry, from column 2, waits in TagString, and the answer
// with number 50 leads to ExcluiAliado. Without a message form nothing can be asked, and nothing
// is removed.
void TFrmINI::BtnDelAliClick()
{
    const int r = GridPDM->currentRow();
    if (r < 0 || !GridPDM->item(r, 2) || !Mensagem)
        return;
    Mensagem->TagString = GridPDM->item(r, 2)->text();
    Mensagem->Pergunta(QStringLiteral("Confirma Excluir o Aliado da Lista de Iniciativas"), QStringLiteral("Sim"),
                       QString(), QStringLiteral("Não"), 50);
}

// Deletes the entry from the document in memory and then writes the document out. If the write
// fails the user is told, and in both cases the list is built again, starting with LerINI. A blank
// key ends the method before anything is deleted.
void TFrmINI::ExcluiAliado(const QString &chave)
{
    trace("ExcluiAliado");
    if (chave.trimmed().isEmpty())
        return;
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("D"), QStringLiteral("Aliados"), chave);
    Sessao().CallingFormName = kDono;
    if (!ServicosCombate().GravaINI())
        erro(QStringLiteral("O aliado não foi excluído no servidor.\r") + Uteis::FalhaGravacao());
    BtnAliadosClick();
}

// Removal.

void TFrmINI::BtnDelClick()
{
    const int r = grade.CurrentRow();
    if (Mensagem) {
        // The answer removes this combatant even if the selection moves meanwhile.
        Mensagem->TagString = r >= 1 && r <= grade.Combatentes()
                                  ? grade.ChaveDono(r) + QLatin1Char('|') + grade.Cell(ColunaGrade::IniRow, r)
                                  : QString();
        Mensagem->Pergunta(QStringLiteral("### Atenção ###\rNão remova criaturas da lista, elas são necessárias para "
                                          "que Calcular o XP e Tesouros ao final do embate!\rDeseja Continuar mesmo "
                                          "Assim?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 189);
    }
    Layout1->setEnabled(true);
}

// Searches for the row again by its key, since rows may have moved or gone while the question was
// open. If no row matches, the toolbar is enabled again and nothing changes.
void TFrmINI::RemoverCriatura(const QString &chave)
{
    Layout1->setEnabled(false);
    int linha = -1;
    for (int r = 1; r < grade.RowCount() && linha < 0; ++r)
        if (grade.ChaveDono(r) + QLatin1Char('|') + grade.Cell(ColunaGrade::IniRow, r) == chave)
            linha = r;
    if (linha < 1) {
        Layout1->setEnabled(true);
        return;
    }
    // Read before the removal: afterwards this row index is another combatant or none at all, and
    // the board's token still has to be found by the old number. The token goes only when the
    // removal succeeded.
    const QString chaveLinha = grade.Cell(ColunaGrade::IniRow, linha);
    for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
        w->hide();
    Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
    QString motivo;
    if (Combate::RemoveCombatente(grade, linha, &motivo)) {
        if (VizinhosCombate().ApagaToken)
            VizinhosCombate().ApagaToken(chaveLinha);
    } else {
        erro(QStringLiteral("Não foi possível remover o combatente.\r") + motivo);
    }
    // Delivers the clicks that were waiting while the toolbar is still disabled, so that they are
    // dropped. After it is enabled, an impatient second click would start another action.
    QApplication::processEvents();
    Layout1->setEnabled(true);
}

// Closing.

void TFrmINI::BtnCloseClick()
{
    // The panel closes first, asking about unsaved notes like its own close button.
    if (LayLogs->isVisible()) {
        BtnFechaLogClick();
        return;
    }
    close();
}

void TFrmINI::closeEvent(QCloseEvent *ev)
{
    FormClose();
    QWidget::closeEvent(ev);
}

// Stops the poll first, then saves. Clearing FormReady keeps later resize events from starting a
// layout, and the campaign window is shown last, when the tracker has finished.
void TFrmINI::FormClose()
{
    trace("FormClose");
    TRetorno->stop();
    QString motivo;
    // The flag outlives the close because the window object does too. On the next opening it makes
    // TShowTimer keep this grid instead of loading the stored combat over it, and FormShow keep
    // the counter.
    vNaoGravado = !Combate::GravaCombate(grade, &motivo);
    if (vNaoGravado)
        erro(QStringLiteral("O combate continua aberto no controle de iniciativas, mas não foi gravado.\r") + motivo);
    Sessao().FormReady = false;
    // The board this tracker opened plays from its roster: it does not outlive it.
    if (VizinhosCampanha().FecharVTT)
        VizinhosCampanha().FecharVTT();
    if (VizinhosCombate().Campanha)
        VizinhosCombate().Campanha();
}

// Openers.

void TFrmINI::BtnCRIClick()
{
    // The hook is tested before the panels are hidden and the session flags change, so a press
    // that can open nothing leaves the tracker as it was. The other openers keep the same order.
    if (!VizinhosCombate().Monstros) {
        abre({}, QStringLiteral("O cadastro de criaturas"));
        return;
    }
    for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
        w->hide();
    Sessao().FormReady = false;
    Sessao().CallingFormName = kDono;
    abre(VizinhosCombate().Monstros, QString());
}

void TFrmINI::BtnFimClick()
{
    // Ending a combat needs at least one combatant in the grid; ending the session, in
    // BtnFinalClick, has no such condition.
    if (grade.Combatentes() < 1) {
        grade.SetCell(ColunaGrade::Ind, 0, QStringLiteral("»"));
        erro(QStringLiteral("Não Há um Combate iniciado para ser finalizado"));
        return;
    }
    if (!VizinhosCombate().XP_PO) {
        abre({}, QStringLiteral("A distribuição de experiência e tesouros"));
        return;
    }
    Sessao().FormReady = false;
    abre(VizinhosCombate().XP_PO, QString());
}

void TFrmINI::BtnFinalClick()
{
    if (!VizinhosCombate().XP_SEC) {
        abre({}, QStringLiteral("O encerramento da sessão"));
        return;
    }
    Sessao().FormReady = false;
    abre(VizinhosCombate().XP_SEC, QString());
}

void TFrmINI::BtnVTTClick()
{
    TVizinhosCombate &v = VizinhosCombate();
    // A board that is already open makes the press do nothing. The test itself is a hook and may
    // be unset, in which case the board counts as closed.
    if (v.VTTAberto && v.VTTAberto())
        return;
    if (!v.VTT) {
        abre({}, QStringLiteral("O tabuleiro virtual"));
        return;
    }
    Sessao().CallingFormName = kDono;
    adiaRetorno();
    abre(v.VTT, QString());
}

void TFrmINI::BtnAcoesClick()
{
    const int r = grade.CurrentRow();
    // Three things are refused: the caption row, a row past the last combatant and a row without
    // an owner key. Unlike the spell form, the action form cannot open without someone selected.
    if (r < 1 || r > grade.Combatentes() || grade.ChaveDono(r).isEmpty()) {
        alerta(QStringLiteral("Marque um Personagem ou Criatura no Grid antes de prosseguir!"));
        return;
    }
    if (!VizinhosCombate().Acoes) {
        abre({}, QStringLiteral("O formulário de ações"));
        return;
    }
    // The combatant is passed on by its own number and not by its row, and the number is captured
    // by value, so a later change of selection does not affect the window being opened.
    const int n = TGradeIniciativa::Inteiro(grade.Cell(ColunaGrade::IniRow, r), 0);
    Sessao().vID_PER = QStringLiteral("0");
    Sessao().CallingFormName = kDono;
    Sessao().FormReady = false;
    adiaRetorno();
    abre([n] { VizinhosCombate().Acoes(n); }, QString());
}

void TFrmINI::BtnMagiaClick()
{
    if (!VizinhosCombate().Magias) {
        abre({}, QStringLiteral("O formulário de magias"));
        return;
    }
    const int r = grade.CurrentRow();
    // A selected combatant is optional here. Without one the three ability values go out empty and
    // the form still opens, for the master's own spells.
    const bool ok = r >= 1 && r <= grade.Combatentes();
    const QString i = ok ? grade.Cell(ColunaGrade::INT, r) : QString(),
                  s = ok ? grade.Cell(ColunaGrade::SAB, r) : QString(),
                  c = ok ? grade.Cell(ColunaGrade::CAR, r) : QString();
    Sessao().CallingFormName = kDono;
    Sessao().FormReady = false;
    adiaRetorno();
    abre([i, s, c] { VizinhosCombate().Magias(i, s, c); }, QString());
}

void TFrmINI::BtnBonusClick()
{
    if (!VizinhosCombate().Bonus) {
        abre({}, QStringLiteral("O formulário de bônus do mestre"));
        return;
    }
    adiaRetorno();
    abre(VizinhosCombate().Bonus, QString());
}

// The order of the tests matters. With initiatives pending and three combatants the answer is
// Iniciativas even if a creature is selected. An empty grid gives Clima. After that the selected
// row decides: a PDM gives Ataque, while PDJ, ALI, TP or an empty cell give no mode at all.
QString TFrmINI::ModoRolagem() const
{
    if (Sessao().vIniPendente && grade.Combatentes() > 0)
        return QStringLiteral("Iniciativas");
    if (grade.Combatentes() < 1)
        return QStringLiteral("Clima");
    const QString tp = grade.Cell(ColunaGrade::TP, grade.CurrentRow());
    if (!tp.isEmpty() && tp != QLatin1String("PDJ") && tp != QLatin1String("ALI") && tp != QLatin1String("TP"))
        return QStringLiteral("Ataque");
    return QString();
}

void TFrmINI::BtnRolaClick()
{
    if (!VizinhosCombate().Rolagens) {
        abre({}, QStringLiteral("O formulário de rolagens"));
        return;
    }
    TSessao &s = Sessao();
    s.vLogTurno.clear();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Campanha().vUltima = hoje;
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Ultima"), hoje);
    s.CallingFormName = kDono;
    // Worked out before the opener runs and captured by value, so the form gets the mode that held
    // at the moment of the press. The turn log has been cleared and today's date stored by then,
    // which happens only when the form is connected.
    const QString modo = ModoRolagem();
    s.FormReady = false;
    adiaRetorno();
    abre([modo] { VizinhosCombate().Rolagens(modo); }, QString());
}

void TFrmINI::BtnINIClick()
{
    // turnos keeps its own copy of the state, refreshed from the caption right before each press
    // so that both agree on whether this starts a combat or moves to the next turn.
    turnos.emCurso = emCurso();
    turnos.BtnINIClick();
}

namespace CombateUi {

// Fills in the hooks by which the campaign side opens and pauses the tracker, and keeps the
// function that shows the campaign again when it closes. The window itself is created at the first
// opening. The hooks look FrmINI up each time they run, so they stay valid after the tracker is
// destroyed.
void LigarAbridores(std::function<void()> mostrarCampanha)
{
    VizinhosCombate().Campanha = std::move(mostrarCampanha);
    VizinhosCampanha().INI = [] {
        // One tracker per program: a second press shows the same one.
        if (!FrmINI)
            FrmINI = new TFrmINI;
        Sessao().FormReady = false;
        Aparencia::SetSize(FrmINI);
        Shell::MostrarFormulario(FrmINI);
    };
    // The log clear's refresh is the tracker's own unless something else counts it.
    if (!VizinhosCombate().Refresh)
        VizinhosCombate().Refresh = [] {
            if (FrmINI)
                FrmINI->BtnRefreshClick();
        };
    VizinhosCampanha().PararTracker = [] {
        if (FrmINI)
            FrmINI->TRetorno->stop();
    };
}

// Can be called when the tracker was never opened, since deleting a null pointer does nothing. If
// the INI hook runs after this, it creates a new tracker.
void Destruir()
{
    delete FrmINI;
    FrmINI = nullptr;
}

}
