/*
 * Builds and runs the window where a game master manages one campaign, with menu, settings, log,
 * notes and item pages. Opening goes in steps: FormShow, then TShowTimer, which may call Montar,
 * then TResizeTimer, which enables the pages. PoeControles and Controles carry the settings
 * between the widgets and a TControles value, loaded by Montar and stored by Salvar. Sessao()
 * holds the campaign id and the FormReady flag; change handlers return early while that flag is
 * down, so filling the controls does not count as editing.
 */
#include "FrmCampanha.h"

#include "FrmConvites.h"
#include "PainelJogadores.h"

#include "Abridores.h"
#include "Anotacoes.h"
#include "Aparencia.h"
#include "Enquadramento.h"
#include "Banidos.h"
#include "Campanha.h"
#include "Campos.h"
#include "ConfigCampanha.h"
#include "Consulta.h"
#include "Ausencia.h"
#include "FrmInter.h"
#include "FrmModulo.h"
#include "HubListas.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "RegrasCampanha.h"
#include "Respostas.h"
#include "ServidorCampanha.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabItens.h"
#include "Texto.h"
#include "Trace.h"
#include "Vigia.h"
#include "Vizinhos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

// Null while no campaign form exists. novaInstancia sets it and the destructor clears it, so code
// that runs later, such as the answer to question 35, has to test it before use.
TFrmCampanha *FrmCampanha = nullptr;

namespace {

// One text serves three purposes: the form's object name, the CallingFormName left in the session,
// and the key under which the answer handlers are registered and removed. Changing it changes all
// three together.
const QString kDono = QStringLiteral("FrmCampanha");
const QString kFalhaSalvar = QStringLiteral("Falha ao salvar. Tente novamente.");
// Item data on the source tree. A row carries the index of its scenario and the index of its book
// inside vArvore; a book index of -1 marks the scenario row itself.
constexpr int PapelCenario = Qt::UserRole;
constexpr int PapelLivro = Qt::UserRole + 1;

void trace(const char *nome) { Uteis::Trace(QStringLiteral("TFrmCampanha.") + QLatin1String(nome)); }

// An empty result means that the session holds no usable campaign id. Montar and Salvar take that
// as a campaign not yet created, while the log and notes handlers use it to avoid addressing a row
// that does not exist.
std::optional<qint64> idCampanha() { return Uteis::IdValido(Sessao().vID_CMP); }

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// stored in one expression. The object names matter beyond debugging: the style sheet in
// CriaConfig selects LayScroll and LayFundo by name.
template <class T> T *nomeado(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

QComboBox *combo(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->addItems(itens);
    return c;
}

QCheckBox *check(QWidget *pai, const char *nome, const QString &texto)
{
    return nomeado(new QCheckBox(texto, pai), nome);
}

// The id given here is the value that checkedId() later returns and Controles() puts in the
// settings. It is independent of the order on screen: the initiative group adds 1 before 0.
// Renumbering a button would therefore change the meaning of settings already saved.
QRadioButton *radio(QButtonGroup *g, int id, QWidget *pai, const char *nome, const QString &texto)
{
    auto *r = nomeado(new QRadioButton(texto, pai), nome);
    g->addButton(r, id);
    return r;
}

// A group with nothing checked needs exclusivity off for a moment.
void marca(QButtonGroup *g, int id)
{
    // A known id checks its button and the exclusive group releases the previous one. An id
    // without a button, such as -1, falls through to the lines below, which leave the group empty
    // so that checkedId() gives -1 again.
    if (QAbstractButton *b = g->button(id)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked directly, so the loop would
    // leave that one on. Exclusivity has to come back afterwards, or the user could check several
    // options at once.
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

// Groups whose "none" is not -1 (the template group uses -1 for "no templates").
constexpr int kSemModelo = 3;

QGroupBox *bloco(QVBoxLayout *pai, QWidget *dono, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, dono);
    pai->addWidget(g);
    return g;
}

}

// Returns a reference to a function held in a static, so the default, which hands the address to
// the desktop, can be replaced from outside. The replacement applies to later calls of
// AbreTutorial, and emptying it makes AbreTutorial return false.
std::function<bool(const QUrl &)> &TFrmCampanha::AbreEndereco()
{
    static std::function<bool(const QUrl &)> f = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    return f;
}

// The video's address is the operator's to publish: [Tutorial] Campanha of Config.ini.
QString TFrmCampanha::EnderecoTutorial()
{
    return Shell::LerConfig(QStringLiteral("Tutorial"), QStringLiteral("Campanha"));
}

// Creates the pages, the wait panel, the timers and the connections, but reads no campaign data;
// that waits for the form to be shown. The page builders have to run before the connections below
// them, because they fill the member pointers those connections use.
TFrmCampanha::TFrmCampanha(QWidget *parent) : QWidget(parent)
{
    setObjectName(kDono);
    setWindowTitle(QStringLiteral("Campanha"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    LbTopo = nomeado(new QLabel(QStringLiteral("Campanha"), this), "LbTopo");
    LbTopo->setAlignment(Qt::AlignCenter);
    QFont f = LbTopo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    LbTopo->setFont(f);
    raiz->addWidget(LbTopo);

    TabControl1 = nomeado(new QStackedWidget(this), "TabControl1");
    TabCampanha = CriaCampanha();
    TabConfig = CriaConfig();
    // The log and notes pages share one builder, which hands the text box and the buttons back
    // through its reference parameters. The builder names just the return button, so the page, the
    // text box and the action button get their names here.
    TabLogs = CriaTextoPagina(QStringLiteral("Logs da Campanha"), MemoLogs, BtnDelLog, QStringLiteral("Excluir Logs"),
                              SpeedButton1, "SpeedButton1");
    TabLogs->setObjectName(QStringLiteral("TabLogs"));
    MemoLogs->setObjectName(QStringLiteral("MemoLogs"));
    MemoLogs->setReadOnly(true);
    BtnDelLog->setObjectName(QStringLiteral("BtnDelLog"));
    TabNotas = CriaTextoPagina(QStringLiteral("Anotações do Mestre"), MemoNotas, BtnSalvaNotas, QStringLiteral("Salvar"),
                               SpeedButton2, "SpeedButton2");
    TabNotas->setObjectName(QStringLiteral("TabNotas"));
    MemoNotas->setObjectName(QStringLiteral("MemoNotas"));
    BtnSalvaNotas->setObjectName(QStringLiteral("BtnSalvaNotas"));
    // Notes start with nothing to save. MemoNotasChange enables the button on the first edit, and
    // BtnAnotacoesClick and a finished save disable it again.
    BtnSalvaNotas->setEnabled(false);
    TabControl1->addWidget(TabCampanha);
    TabControl1->addWidget(TabConfig);
    TabControl1->addWidget(TabLogs);
    TabControl1->addWidget(TabNotas);
    // The items object is itself a page and also owns a second one, TabConserta, so both are added
    // to the stack. It gets BtnVoltaClick as a callback to return to the menu page. BtnItens is
    // connected here and not in CriaCampanha because Itens does not exist at that point.
    Itens = new TTabItens(TabControl1, [this] { BtnVoltaClick(); }, this);
    TabControl1->addWidget(Itens);
    TabControl1->addWidget(Itens->TabConserta);
    connect(BtnItens, &QPushButton::clicked, Itens, &TTabItens::BtnItensClick);
    raiz->addWidget(TabControl1, 1);
    // The settings page's long options need more than the hub's width: the window widens
    // to hold the page it turns to, as far as the screen allows.
    connect(TabControl1, &QStackedWidget::currentChanged, this, [this] {
        if (isVisible())
            Aparencia::AmpliarAoConteudo(this);
    });

    // The wait panel belongs to the form and not to a layout, so it can float over the pages.
    // FormShow gives it a position and raises it, and the timer handlers hide it.
    PAguarde = nomeado(new QFrame(this), "PAguarde");
    PAguarde->setFrameShape(QFrame::StyledPanel);
    auto *ag = new QVBoxLayout(PAguarde);
    lblStatus = nomeado(new QLabel(PAguarde), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    ag->addWidget(lblStatus);
    PAguarde->hide();

    connect(BtnDelLog, &QPushButton::clicked, this, &TFrmCampanha::BtnDelLogClick);
    connect(BtnSalvaNotas, &QPushButton::clicked, this, &TFrmCampanha::BtnSalvaNotasClick);
    connect(MemoNotas, &QPlainTextEdit::textChanged, this, &TFrmCampanha::MemoNotasChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFrmCampanha::BtnVoltaClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrmCampanha::BtnVoltaClick);

    // Both handlers stop their own timer first, so a start leads to one pass. TShow continues the
    // opening after FormShow has returned to the event loop, and TResize ends the opening and also
    // follows later changes of size.
    TShow = Shell::Temporizador(this, "TShow", 100);
    TResize = Shell::Temporizador(this, "TResize", 500);
    connect(TShow, &QTimer::timeout, this, &TFrmCampanha::TShowTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmCampanha::TResizeTimer);

    // Question 35's "Sim" clears the log of the campaign that asked.
    Respostas().Remover(kDono);
    // The handler goes through the global pointer instead of capturing this, so an answer that
    // arrives after the form is gone finds null and does nothing. The removal just above keeps a
    // repeated registration under the same owner from piling up.
    Respostas().Registrar(35, 1, kDono, [](const TContextoResposta &) {
        if (FrmCampanha)
            FrmCampanha->ApagaLogs();
    });
    TabControl1->setCurrentWidget(TabCampanha);
    resize(1000, 700);
}

// Takes the answer handlers away with the form. The global is cleared only when it still points to
// this object, so destroying an older form cannot wipe the pointer to a newer one.
TFrmCampanha::~TFrmCampanha()
{
    Respostas().Remover(kDono);
    if (FrmCampanha == this)
        FrmCampanha = nullptr;
}

// Builds the start page: the menu on the left, and on the right the campaign summary and the
// confirmation panel, which take turns in the same column. It also connects the menu buttons,
// except BtnItens, which the constructor connects once the item pages exist.
QWidget *TFrmCampanha::CriaCampanha()
{
    auto *pag = nomeado(new QWidget(this), "TabCampanha");
    auto *l = new QHBoxLayout(pag);
    auto *menu = new QVBoxLayout;
    // Creates a menu button and appends it at once, so the order of the calls below is the order
    // on screen. The stretch added before BtnClose pushes that button to the bottom of the column.
    auto botao = [&](const char *nome, const QString &texto) {
        auto *b = nomeado(new QPushButton(texto, pag), nome);
        b->setMinimumHeight(32);
        menu->addWidget(b);
        return b;
    };
    BtnConfig = botao("BtnConfig", QStringLiteral("Configurações"));
    BtnAnotacoes = botao("BtnAnotacoes", QStringLiteral("Anotações"));
    BtnLogs = botao("BtnLogs", QStringLiteral("Logs das Fichas"));
    BtnItens = botao("BtnItens", QStringLiteral("Itens dos Personagens"));
    BtnMonstros = botao("BtnMonstros", QStringLiteral("Criaturas / PDMs"));
    BtnLocais = botao("BtnLocais", QStringLiteral("Mundo, Cidades e Comércio"));
    BtnOrgs = botao("BtnOrgs", QStringLiteral("Guildas e Organizações"));
    BtnQuest = botao("BtnQuest", QStringLiteral("Missões Secundárias"));
    BtnCarDef = botao("BtnCarDef", QStringLiteral("Características e Defeitos"));
    BtnAgenda = botao("BtnAgenda", QStringLiteral("Agenda do Grupo"));
    BtnQuiz = botao("BtnQuiz", QStringLiteral("Enquetes"));
    BtnINI = botao("BtnINI", QStringLiteral("Sessão e Iniciativas"));
    menu->addStretch(1);
    BtnClose = botao("BtnClose", QStringLiteral("Fechar Campanha"));
    l->addLayout(menu);

    auto *direita = new QVBoxLayout;
    MemoInfos = nomeado(new QPlainTextEdit(pag), "MemoInfos");
    MemoInfos->setReadOnly(true);
    // Zero means no limit on the number of lines in Qt, so a long rules summary is kept whole.
    MemoInfos->setMaximumBlockCount(0);
    direita->addWidget(MemoInfos, 1);

    // One panel serves both deletion and transfer. BtnExcluirClick and BtnTransfClick write their
    // warning into Memo and record the chosen operation in vTagConfirma, which BtnConfirmaClick
    // reads. While the panel is shown MemoInfos is hidden, and the handlers that close it have to
    // show MemoInfos again.
    LayExclui = nomeado(new QFrame(pag), "PExclui");
    LayExclui->setFrameShape(QFrame::StyledPanel);
    auto *ex = new QVBoxLayout(LayExclui);
    Memo = nomeado(new QPlainTextEdit(LayExclui), "Memo");
    Memo->setReadOnly(true);
    ex->addWidget(Memo, 1);
    ex->addWidget(new QLabel(QStringLiteral("Digite \"confirmo\" para prosseguir:"), LayExclui));
    EdtConfirma = nomeado(new QLineEdit(LayExclui), "EdtConfirma");
    ex->addWidget(EdtConfirma);
    // Holds the reason for a refused deletion or transfer inside the panel. It stays hidden until
    // BtnConfirmaClick has something to report, and opening or cancelling the panel hides it
    // again.
    LbErroExclui = nomeado(new QLabel(LayExclui), "LbErroExclui");
    LbErroExclui->setWordWrap(true);
    LbErroExclui->setStyleSheet(QStringLiteral("color: #C0392B; font-weight: bold;"));
    LbErroExclui->hide();
    ex->addWidget(LbErroExclui);
    auto *bt = new QHBoxLayout;
    BtnCancela = nomeado(new QPushButton(QStringLiteral("Cancelar"), LayExclui), "BtnCancela");
    BtnConfirma = nomeado(new QPushButton(QStringLiteral("Concluir"), LayExclui), "BtnConfirma");
    bt->addStretch(1);
    bt->addWidget(BtnCancela);
    bt->addWidget(BtnConfirma);
    ex->addLayout(bt);
    LayExclui->hide();
    direita->addWidget(LayExclui, 1);
    l->addLayout(direita, 1);

    connect(BtnConfig, &QPushButton::clicked, this, &TFrmCampanha::BtnConfigClick);
    connect(BtnAnotacoes, &QPushButton::clicked, this, &TFrmCampanha::BtnAnotacoesClick);
    connect(BtnLogs, &QPushButton::clicked, this, &TFrmCampanha::BtnLogsClick);
    connect(BtnMonstros, &QPushButton::clicked, this, &TFrmCampanha::BtnMonstrosClick);
    connect(BtnLocais, &QPushButton::clicked, this, &TFrmCampanha::BtnLocaisClick);
    connect(BtnOrgs, &QPushButton::clicked, this, &TFrmCampanha::BtnOrgsClick);
    connect(BtnQuest, &QPushButton::clicked, this, &TFrmCampanha::BtnQuestClick);
    connect(BtnCarDef, &QPushButton::clicked, this, &TFrmCampanha::BtnCarDefClick);
    connect(BtnAgenda, &QPushButton::clicked, this, &TFrmCampanha::BtnAgendaClick);
    connect(BtnQuiz, &QPushButton::clicked, this, &TFrmCampanha::BtnQuizClick);
    connect(BtnINI, &QPushButton::clicked, this, &TFrmCampanha::BtnINIClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmCampanha::BtnCloseClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCampanha::BtnConfirmaClick);
    connect(BtnCancela, &QPushButton::clicked, this, &TFrmCampanha::BtnCancelaClick);
    // Enter in the confirmation field does the same as pressing Concluir, and goes through the
    // same check of the typed word.
    connect(EdtConfirma, &QLineEdit::returnPressed, this, &TFrmCampanha::BtnConfirmaClick);
    return pag;
}

// Builds a page with a return button, a centred title, an action button and a wrapping text box.
// The three pointers are passed by reference and are set here, so they must not be used before the
// call returns. The caller connects the buttons and adds the page to the stack.
QWidget *TFrmCampanha::CriaTextoPagina(const QString &titulo, QPlainTextEdit *&memo, QPushButton *&acao,
                                        const QString &rotulo, QPushButton *&volta, const char *nomeVolta)
{
    auto *pag = new QWidget(this);
    auto *l = new QVBoxLayout(pag);
    auto *topo = new QHBoxLayout;
    volta = nomeado(new QPushButton(QStringLiteral("Voltar"), pag), nomeVolta);
    topo->addWidget(volta);
    auto *t = new QLabel(titulo, pag);
    t->setAlignment(Qt::AlignCenter);
    topo->addWidget(t, 1);
    acao = new QPushButton(rotulo, pag);
    topo->addWidget(acao);
    l->addLayout(topo);
    memo = new QPlainTextEdit(pag);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    l->addWidget(memo, 1);
    return pag;
}

// Makes a small help button whose topic, title and type are copied into its click handler, so they
// outlive this call. The button is parented to the form until a layout moves it to its group, and
// it is also kept in BotoesInfo.
QToolButton *TFrmCampanha::Info(const char *nome, const QString &topico, const QString &titulo, int tipo)
{
    auto *b = nomeado(new QToolButton(this), nome);
    b->setText(QStringLiteral("?"));
    b->setToolTip(titulo);
    connect(b, &QToolButton::clicked, this, [this, topico, titulo, tipo] { BtnInfClick(topico, titulo, tipo); });
    BotoesInfo.append(b);
    return b;
}

// Builds the settings page group by group and connects it at the end, after the starting values
// are set. The position of an entry in a combo box and the id of a radio button are what
// Controles() reads, so reordering entries or ids changes how stored settings are understood. A
// new setting also needs a line in both Controles() and PoeControles().
QWidget *TFrmCampanha::CriaConfig()
{
    auto *pag = nomeado(new QWidget(this), "TabConfig");
    auto *l = new QVBoxLayout(pag);
    l->setContentsMargins(0, 0, 0, 0);

    LayScroll = nomeado(new QScrollArea(pag), "LayScroll");
    LayScroll->setWidgetResizable(true);
    // The theme paints the form; the settings page lets it show through.
    LayScroll->setFrameShape(QFrame::NoFrame);
    LayScroll->setStyleSheet(QStringLiteral("QScrollArea#LayScroll { background: transparent; border: none; }"
                                            " QWidget#LayFundo { background: transparent; }"));
    LayScroll->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget below passes ownership to the scroll area. Its
    // layout is installed before that call, and the groups added later grow the scrolled content.
    LayFundo = nomeado(new QWidget, "LayFundo");
    auto *v = new QVBoxLayout(LayFundo);
    LayScroll->setWidget(LayFundo);
    l->addWidget(LayScroll, 1);

    // Puts the widgets side by side in a new row and appends the row to the given box layout. By
    // default a stretch at the end keeps them to the left; with fim false the stretch is left out,
    // so the caller can give the free space to one widget through the returned row.
    auto linha = [](QLayout *dentro, std::initializer_list<QWidget *> ws, bool fim = true) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws)
            h->addWidget(w);
        if (fim)
            h->addStretch(1);
        if (auto *box = qobject_cast<QBoxLayout *>(dentro))
            box->addLayout(h);
        return h;
    };
    auto rotulo = [this](const QString &t) { return new QLabel(t, this); };

    // Name and the field's own error line.
    EdtNome = nomeado(new QLineEdit(LayFundo), "EdtNome");
    EdtNome->setMaxLength(40);
    EdtNome->setPlaceholderText(QStringLiteral("Nome da Campanha"));
    LbNomeErro = nomeado(new QLabel(LayFundo), "LbNomeErro");
    LbNomeErro->setStyleSheet(QStringLiteral("color: #C0392B;"));
    LbNomeErro->hide();
    v->addWidget(EdtNome);
    v->addWidget(LbNomeErro);

    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Sistema / Cenário Principal"));
        auto *gl = new QHBoxLayout(g);
        // Display only: the box is disabled, PoeControles always selects its first entry, and
        // Controles() does not read it. Salvar uses its text just for the summary.
        CmbSistema = combo(g, "CmbSistema", Itens::Sistemas());
        CmbSistema->setEnabled(false);
        CmbCenario = combo(g, "CmbCenario", Itens::Cenarios());
        gl->addWidget(rotulo(QStringLiteral("Sistema")));
        gl->addWidget(CmbSistema);
        gl->addWidget(rotulo(QStringLiteral("Cenário Principal")));
        gl->addWidget(CmbCenario, 1);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Cenários e Livros Permitidos"));
        auto *gl = new QVBoxLayout(g);
        ChkPermitir = check(g, "ChkPermitir", QStringLiteral("Fontes Permitidas (Classes, Itens, Talentos, Magias,...)"));
        // Checked before the connections are made further down, so this first state does not run
        // ChkPermitirChange.
        ChkPermitir->setChecked(true);
        ArvoreW = nomeado(new QTreeWidget(g), "Arvore");
        ArvoreW->setHeaderHidden(true);
        ArvoreW->setMinimumHeight(225);
        gl->addWidget(ChkPermitir);
        gl->addWidget(ArvoreW);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Banições Distintas"));
        auto *gl = new QVBoxLayout(g);
        // Starts with nothing selected, and BtnBaneClick refuses to go on until a type is chosen.
        CmbBans = combo(g, "CmbBans", Banidos::Tipos());
        CmbBans->setCurrentIndex(-1);
        BtnBane = nomeado(new QPushButton(QStringLiteral("Procurar e Banir"), g), "BtnBane");
        BtnLibera = nomeado(new QPushButton(QStringLiteral("Liberar"), g), "BtnLibera");
        linha(gl, {rotulo(QStringLiteral("Tipo:")), CmbBans, BtnBane});
        // Until the campaign is saved, this grid is where changes to the bans live: Banir adds
        // rows, BtnLiberaClick removes them and LinhasBanidos reads them back. The hidden first
        // column carries the id, so it has to stay even though the user never sees it.
        GridBanidos = nomeado(new QTableWidget(0, 3, g), "GridBanidos");
        GridBanidos->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Tipo"), QStringLiteral("Banidos")});
        GridBanidos->setColumnHidden(0, true);
        GridBanidos->setSelectionBehavior(QAbstractItemView::SelectRows);
        GridBanidos->setSelectionMode(QAbstractItemView::SingleSelection);
        GridBanidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GridBanidos->verticalHeader()->hide();
        GridBanidos->horizontalHeader()->setStretchLastSection(true);
        gl->addWidget(GridBanidos);
        linha(gl, {BtnLibera});
        connect(BtnBane, &QPushButton::clicked, this, &TFrmCampanha::BtnBaneClick);
        connect(BtnLibera, &QPushButton::clicked, this, &TFrmCampanha::BtnLiberaClick);
    }
    EdtDesc = nomeado(new QLineEdit(LayFundo), "EdtDesc");
    EdtDesc->setMaxLength(40);
    EdtDesc->setPlaceholderText(QStringLiteral("Breve Descrição da Campanha"));
    v->addWidget(EdtDesc);
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Convites para Campanha"));
        auto *gl = new QHBoxLayout(g);
        EdtPDJQDT = nomeado(new QLineEdit(g), "EdtPDJQDT");
        EdtPDJQDT->setPlaceholderText(QStringLiteral("0"));
        EdtPDJQDT->setMaximumWidth(60);
        // Zero and 99 are the limits handed to the numeric field helper. Salvar accepts an empty
        // field here, but tests any other text with Campos::Numero before writing.
        Campos::Numerico(EdtPDJQDT, 0, 99);
        EdtURL = nomeado(new QLineEdit(g), "EdtURL");
        EdtURL->setPlaceholderText(QStringLiteral("URL de Imagem do convite"));
        gl->addWidget(rotulo(QStringLiteral("Máximo de PDJs")));
        gl->addWidget(EdtPDJQDT);
        gl->addWidget(EdtURL, 1);
        gl->addWidget(Info("BtnInfConvites", QStringLiteral("151"), QStringLiteral("Convites Para Campanha"), 12));
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Outras Regras e Descrições"));
        auto *gl = new QVBoxLayout(g);
        MemoRegras = nomeado(new QPlainTextEdit(g), "MemoRegras");
        MemoRegras->setMinimumHeight(90);
        gl->addWidget(MemoRegras);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Sorteio ou definição de Atributos"));
        auto *gl = new QHBoxLayout(g);
        CmbAtrPDJ = combo(g, "CmbAtrPDJ", Itens::AtrPDJ());
        // The points field sits in its own container so that it can be shown and hidden as one
        // piece. It is visible for entry 6 of CmbAtrPDJ, and Salvar validates it only while it is
        // visible.
        LayValPdJ = nomeado(new QWidget(g), "LayValPdJ");
        auto *lv = new QHBoxLayout(LayValPdJ);
        lv->setContentsMargins(0, 0, 0, 0);
        EdtAtrPDJ = nomeado(new QLineEdit(QStringLiteral("32"), LayValPdJ), "EdtAtrPDJ");
        EdtAtrPDJ->setMaximumWidth(60);
        Campos::Numerico(EdtAtrPDJ, 0, 999);
        lv->addWidget(EdtAtrPDJ);
        LayValPdJ->hide();
        gl->addWidget(CmbAtrPDJ);
        gl->addWidget(LayValPdJ);
        gl->addStretch(1);
        gl->addWidget(Info("BtnInfAtribs", QStringLiteral("82"), QStringLiteral("Valores de Atributos Iniciais"), 12));
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Raças e NEP"));
        auto *gl = new QVBoxLayout(g);
        GrpRacas = new QButtonGroup(g);
        GrpNEP = new QButtonGroup(g);
        GrpModelo = new QButtonGroup(g);
        linha(gl, {radio(GrpRacas, 0, g, "RacBase", QStringLiteral("Apenas Raças Básicas")),
                   radio(GrpRacas, 1, g, "RacComp", QStringLiteral("Todas, se com informações completas")),
                   radio(GrpRacas, 2, g, "RacAll", QStringLiteral("Todas"))});
        CmbNEP = combo(g, "CmbNEP", Itens::UmA(20));
        linha(gl, {radio(GrpNEP, 0, g, "RacSNEP", QStringLiteral("Sem Ajustes")),
                   radio(GrpNEP, 1, g, "RacCNEP", QStringLiteral("NEP até")), CmbNEP,
                   Info("BtnInfNEP", QStringLiteral("83"), QStringLiteral("Nível Efetivo de Personagem"), 12)});
        ChkIdmRac = check(g, "ChkIdmRac", QStringLiteral("Não Limitar Idioma à Raça (Não Oficial)"));
        gl->addWidget(ChkIdmRac);
        gl->addWidget(radio(GrpModelo, 0, g, "RbModelo0", QStringLiteral("PDJs podem ter Modelos que tenham Ajuste de Nível")));
        linha(gl, {radio(GrpModelo, 1, g, "RbModelo1",
                         QStringLiteral("PDJs podem ter Modelo e Considerar ND como Ajuste de Nível se Não houver")),
                   Info("BtnInfND", QStringLiteral("301"), QStringLiteral("Criaturas e Modelos Desproporcionais"), 12)});
        gl->addWidget(radio(GrpModelo, 2, g, "RbModelo2", QStringLiteral("PDJs podem ter qualquer Modelo, mesmo sem ajuste")));
        gl->addWidget(radio(GrpModelo, kSemModelo, g, "RbSemModelo", QStringLiteral("PDJs NÃO podem ter Modelos")));
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Sucessos e Falhas Automáticas"));
        auto *gl = new QVBoxLayout(g);
        GrpSucesso = new QButtonGroup(g);
        gl->addWidget(radio(GrpSucesso, 0, g, "RbSucessoAuto", QStringLiteral("20 Sempre Acerta e 1 Sempre erra (Acertos e Testes)")));
        gl->addWidget(radio(GrpSucesso, 1, g, "RbSomaAcerto", QStringLiteral("20 Vale 30 e 1 vale -10 (Acertos e Testes)")));
        gl->addWidget(radio(GrpSucesso, 2, g, "RbMisto",
                            QStringLiteral("Acerto: 20 Sempre Acerta e 1 sempre erra | Testes: 20 Vale 30 e 1 vale -10 ")));
        linha(gl, {radio(GrpSucesso, 3, g, "RbNormal", QStringLiteral("Considerar 1 e 20 números normais")),
                   Info("BtnIntSucFail", QStringLiteral("85"), QStringLiteral("Sucessos e Falhas Automáticas"), 12)});
        ChkReduzMargem = check(g, "ChkReduzMargem", QStringLiteral("Reduzir Margem de Decisivo"));
        ChkInstaKill = check(g, "ChkInstaKill", QStringLiteral("Morte Instantânea (20 + 20 + Acerto)"));
        ChkFail = check(g, "ChkFail", QStringLiteral("Falhas Críticas (Trapalhadas)"));
        ChkReduzMulti = check(g, "ChkReduzMulti", QStringLiteral("Reduzir Multiplicador de Dano"));
        linha(gl, {ChkReduzMargem, ChkInstaKill});
        linha(gl, {ChkFail, ChkReduzMulti,
                   Info("BtnInfCriticos", QStringLiteral("86"), QStringLiteral("Variação em Sucessos Decisivos"), 12)});
        ChkVantagem = check(g, "ChkVantagem", QStringLiteral("Usar Mecânica de Vantagem e Desvantagem nas Rolagens"));
        gl->addWidget(ChkVantagem);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("BBA e Resistências, Dados Vida, CA e CD"));
        auto *gl = new QGridLayout(g);
        CmbDvs = combo(g, "CmbDvs", Itens::Dvs());
        CmbCA = combo(g, "CmbCA", Itens::CA());
        CmbCD = combo(g, "CmbCD", Itens::CD());
        CmbNegativos = combo(g, "CmbNegativos", Itens::Negativos());
        CmbMorrendo = combo(g, "CmbMorrendo", Itens::Morrendo());
        CmbFracao = combo(g, "CmbFracao", Itens::Fracao());
        int r = 0;
        // Places a label, a combo box and a help button on the current grid row, then moves on.
        // The row counter is captured by reference, so the order of the calls is the order of the
        // rows.
        auto poe = [&](const QString &t, QComboBox *c, QToolButton *i) {
            gl->addWidget(rotulo(t), r, 0);
            gl->addWidget(c, r, 1);
            gl->addWidget(i, r, 2);
            ++r;
        };
        poe(QStringLiteral("PV por Nível:"), CmbDvs, Info("BtnInfDVs", QStringLiteral("87"), QStringLiteral("Variação para Pontos de Vida"), 12));
        poe(QStringLiteral("Classe de Armadura"), CmbCA, Info("BtnInfCA", QStringLiteral("88"), QStringLiteral("Variação Classe de Armadura"), 12));
        poe(QStringLiteral("CD das Magias"), CmbCD, Info("BtnInfCD", QStringLiteral("89"), QStringLiteral("Variação Jogada de Magia"), 12));
        poe(QStringLiteral("Níveis Negativos e Dados de vida Adicionais:"), CmbNegativos,
            Info("BtnInfNV", QStringLiteral("95"), QStringLiteral("Variação Níveis Negativos"), 12));
        poe(QStringLiteral("Variação Morrendo"), CmbMorrendo, Info("BtnInfMore", QStringLiteral("146"), QStringLiteral("Morrendo"), 0));
        poe(QStringLiteral("Sucessos e Falhas Críticas"), CmbFracao,
            Info("BtnInfFracao", QStringLiteral("139"), QStringLiteral("Variação Bônus Base de Ataque e Resistências"), 12));
        gl->setColumnStretch(3, 1);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Efeitos de Danos"));
        auto *gl = new QGridLayout(g);
        // Each entry holds the address of a member pointer, so the loop below can create the check
        // box and store it in the right member. A new effect needs an entry here and lines in
        // Controles() and PoeControles(); the change signal is connected by the general loop at
        // the end of the method.
        const struct {
            QCheckBox **chk;
            const char *nome, *texto, *info, *topico, *titulo;
        } efeitos[] = {
            {&ChkAturdido, "ChkAturdido", "Aturdido (Dano maior que a Metade do PV Atual)", "BtnInfAtur", "91", "Variação Aturdido"},
            {&ChkMccTam, "ChkMccTam", "Dano Maciço conforme Tamanho", "BtnInfMccTam", "92", "Morte por Dano Maciço Conforme o Tamanho"},
            {&ChkDnPntEsp, "ChkDnPntEsp", "Dano para Áreas Específicas", "BtnInfDnPntEsp", "93", "Variação Dano Para Áreas Específicas"},
            {&ChkDnMcc, "ChkDnMcc", "Morte por Dano Maciço", "BtninfDnMcc", "92", "Morte por Dano Maciço"},
            {&ChkCober, "ChkCober", "Atingir quem dá Cobertura", "BtnInfCober", "94", "Variação Atingindo a Cobertura no Lugar do Alvo"},
            {&ChkRaspao, "ChkRaspao", "Acerto de Raspão (Acerto=CA 50% do Dano)", "BtnInfRaspao", "191", "Acerto de Raspão"},
            {&ChkDnCons, "ChkDnCons", "Dano ou Consequência (Não Oficial)", "BtnInfDnCons", "312", "Dano ou Consequência"},
        };
        int r = 0;
        for (const auto &e : efeitos) {
            *e.chk = check(g, e.nome, QString::fromUtf8(e.texto));
            // Two effects share a grid row, each taking a column for the check box and one for its
            // help button. For r = 3 this gives row 1 with columns 2 and 3; the seventh effect, r
            // = 6, stands alone in row 3 with columns 0 and 1.
            gl->addWidget(*e.chk, r / 2, (r % 2) * 2);
            gl->addWidget(Info(e.info, QString::fromUtf8(e.topico), QString::fromUtf8(e.titulo), 12), r / 2, (r % 2) * 2 + 1);
            ++r;
        }
        gl->setColumnStretch(0, 1);
        gl->setColumnStretch(2, 1);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Data real do Início da Campanha / Data atual dentro do Jogo (no seu mundo)"));
        auto *gl = new QHBoxLayout(g);
        DataInicio = nomeado(new QDateEdit(g), "DataInicio");
        DataCamp = nomeado(new QDateEdit(g), "DataCamp");
        for (QDateEdit *d : {DataInicio, DataCamp}) {
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // QDateEdit's own lower limit lies in 1752, so without this line an in-game date such
            // as the year 1372 would be moved up to that limit.
            d->setMinimumDate(QDate(100, 1, 1));
        }
        gl->addWidget(DataInicio);
        gl->addWidget(DataCamp);
        gl->addStretch(1);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Nível Inicial e Progressões"));
        auto *gl = new QVBoxLayout(g);
        CmbNvIni = combo(g, "CmbNvIni", Itens::UmA(20));
        linha(gl, {rotulo(QStringLiteral("XP Para iniciar no Nível (NEP)")), CmbNvIni});
        LbComb = nomeado(new QLabel(QStringLiteral("Combate 50%"), g), "LbComb");
        LbInter = nomeado(new QLabel(QStringLiteral("50% Sessão"), g), "LbInter");
        DistibXP = nomeado(new QSlider(Qt::Horizontal, g), "DistibXP");
        // The slider has eleven positions, 0 to 10. The middle one, 5, matches the starting labels
        // of 50% on both sides; afterwards RotuloCombate and RotuloSessao supply the texts.
        DistibXP->setRange(0, 10);
        DistibXP->setValue(5);
        // The advice about the chosen split is given when the slider loses focus. QSlider has no
        // signal for that, so eventFilter watches for it.
        DistibXP->installEventFilter(this);
        auto *h = linha(gl, {rotulo(QStringLiteral("Distribuição de XP")), LbComb, DistibXP, LbInter,
                             Info("BtnInfDistXP", QStringLiteral("173"), QStringLiteral("Distribuição de XP no App"), 12)},
                        false);
        // Item 2 of the row is the slider, after the caption and LbComb. It takes the free width,
        // which is why this row was made without the closing stretch. Adding a widget before the
        // slider would shift this index.
        h->setStretch(2, 1);
        CmbSecDe = combo(g, "CmbSecDe", Itens::UmA(9));
        CmbSecA = combo(g, "CmbSecA", Itens::UmA(9));
        linha(gl, {rotulo(QStringLiteral("Média de Sessões por Nível de")), CmbSecDe, rotulo(QStringLiteral("a")), CmbSecA});
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Iniciativa"));
        auto *gl = new QVBoxLayout(g);
        // The ids are the values stored as iniOpcao and do not follow the order on screen: the
        // first row shows 1 and 0, the second 2 and 3.
        GrpIni = new QButtonGroup(g);
        ChkIni = check(g, "ChkIni", QStringLiteral("Iniciativa a cada Rodada"));
        linha(gl, {ChkIni, Info("BtnInfIni", QStringLiteral("90"), QStringLiteral("Variação Jogue Iniciativa a Cada Rodada"), 12)});
        linha(gl, {radio(GrpIni, 1, g, "RbIniAli", QStringLiteral("Mestre Rola iniciativa dos Aliados")),
                   radio(GrpIni, 0, g, "RbIniAll", QStringLiteral("Mestre Rola todas as iniciativas"))});
        linha(gl, {radio(GrpIni, 2, g, "RbIniJunto", QStringLiteral("Aliados agem junto com PDJ")),
                   radio(GrpIni, 3, g, "RbIniSep", QStringLiteral("Jogador Rola a iniciativa do Aliado"))});
        ChkBlocos = check(g, "ChkBlocos", QStringLiteral("Iniciativas em 2 Blocos, pela média (PDMs x PDJs)"));
        gl->addWidget(ChkBlocos);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Compra de Itens, Dano em Armas e Armaduras e Escudos, Recursos Iniciais"));
        auto *gl = new QVBoxLayout(g);
        GrpCompra = new QButtonGroup(g);
        ChkMundanos = check(g, "ChkMundanos", QStringLiteral("Permitidos itens mundanos de todos livros"));
        gl->addWidget(ChkMundanos);
        gl->addWidget(radio(GrpCompra, 0, g, "RbCompraNormal", QStringLiteral("Normal (Todos os itens permitidos)")));
        gl->addWidget(radio(GrpCompra, 1, g, "RbCompraLoja", QStringLiteral("Apenas de Lojas nas Cidades")));
        gl->addWidget(radio(GrpCompra, 2, g, "RbLojaSemOP",
                            QStringLiteral("Apenas de Lojas nas Cidades sem Lei de Oferta e Procura")));
        ChkQuebra = check(g, "ChkQuebra", QStringLiteral("Ataques falhos podem causar dano em armas e armaduras"));
        linha(gl, {ChkQuebra, Info("BtnInfDnAr", QStringLiteral("190"), QStringLiteral("Dano em Armas e Armaduras"), 12)});
        ChkCmpDel = check(g, "ChkCmpDel", QStringLiteral("Jogadores podem Excluir Itens (facilita fraudes)"));
        ChkCstAll = check(g, "ChkCstAll", QStringLiteral("Jogadores podem Customizar itens"));
        gl->addWidget(ChkCmpDel);
        gl->addWidget(ChkCstAll);
        CmbPVenda = combo(g, "CmbPVenda", Itens::PVenda());
        linha(gl, {rotulo(QStringLiteral("Venda de Itens por")), CmbPVenda, rotulo(QStringLiteral("% do valor de compra")),
                   Info("BtnInfVenda", QStringLiteral("150"), QStringLiteral("Negociando os Espólios"), 12)});
        CmbRecurso = combo(g, "CmbRecurso", Itens::Recurso());
        EdtRecurso = nomeado(new QLineEdit(g), "EdtRecurso");
        EdtRecurso->setPlaceholderText(QStringLiteral("PO"));
        EdtRecurso->setMaximumWidth(100);
        linha(gl, {CmbRecurso, EdtRecurso, Info("BtnInfRecur", QStringLiteral("84"), QStringLiteral("Recursos Iniciais"), 12)});
        ChkEco = check(g, "ChkEco", QStringLiteral("Melhorar Recursos e Economia do Mundo"));
        linha(gl, {ChkEco, Info("BtnInfEco", QStringLiteral("203"),
                                QStringLiteral("Problema Encontrado nos Recursos e Economia em D&D"), 12)});
        ChkMont = check(g, "ChkMont", QStringLiteral("Considerar Montarias como bens de Troca"));
        linha(gl, {ChkMont, Info("BtnInfMont", QStringLiteral("202"), QStringLiteral("Bens de Troca"), 12)});
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Morrendo e Defesa"));
        auto *gl = new QVBoxLayout(g);
        ChkPerdaDV = check(g, "ChkPerdaDV", QStringLiteral("Perder apenas 1 PV por Minuto (10 Rodadas)"));
        ChkDefTer = check(g, "ChkDefTer", QStringLiteral("Jogada Defensiva, Defender Adjacentes"));
        // This option depends on the armour class variation. It stays disabled while CmbCA is on
        // its first entry or on none; PoeControles and EdtNomeChange keep that rule.
        ChkDefTer->setEnabled(false);
        gl->addWidget(ChkPerdaDV);
        gl->addWidget(ChkDefTer);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Características e Defeitos"));
        auto *gl = new QVBoxLayout(g);
        CmbCaract = combo(g, "CmbCaract", Itens::ZeroA3());
        CmbDefeito = combo(g, "CmbDefeito", Itens::ZeroA3());
        linha(gl, {rotulo(QStringLiteral("Quantidade de Características")), CmbCaract,
                   rotulo(QStringLiteral("Quantidade de Defeitos")), CmbDefeito,
                   Info("BtnInfCarac", QStringLiteral("303"), QStringLiteral("Características e Defeitos"), 12)});
        ChkCarDefOut = check(g, "ChkCarDefOut", QStringLiteral("Permitir Características e Defeitos de Outros Mestres"));
        gl->addWidget(ChkCarDefOut);
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Conhecimento do Jogador e Metajogo"));
        auto *gl = new QVBoxLayout(g);
        GrpMapa = new QButtonGroup(g);
        GrpLista = new QButtonGroup(g);
        GrpRM = new QButtonGroup(g);
        linha(gl, {rotulo(QStringLiteral("Mapa da Campanha:")),
                   Info("BtnInfMap", QStringLiteral("311"), QStringLiteral("Conhecimento do Jogador e Metajogo"), 12)});
        linha(gl, {radio(GrpMapa, 1, g, "RbMapParc", QStringLiteral("Acessível, Com informações Restritas")),
                   radio(GrpMapa, 0, g, "RbMapAll", QStringLiteral("Acessível e Igual pra Todos")),
                   radio(GrpMapa, 2, g, "RbSemMap", QStringLiteral("Apenas para o Mestre"))});
        gl->addWidget(rotulo(QStringLiteral("Tipo de Listagem de Alvos Padrão:")));
        linha(gl, {radio(GrpLista, 1, g, "RbListaNomes", QStringLiteral("Listar Nomes das Criaturas")),
                   radio(GrpLista, 0, g, "RbListaPDM", QStringLiteral("Sem identificação prévia (PDM_00)"))});
        gl->addWidget(rotulo(QStringLiteral("Teste de RM para Magias:")));
        gl->addWidget(radio(GrpRM, 0, g, "RbRMAll",
                            QStringLiteral("Rolar Teste de Conjurador para superar a RM sempre que a magia permitir")));
        gl->addWidget(radio(GrpRM, 1, g, "RbRMSe", QStringLiteral("Somente quando um ou mais alvos tiver RM")));
    }
    {
        auto *g = bloco(v, LayFundo, QStringLiteral("Pontos de Ação e Pontos de Fé"));
        auto *gl = new QVBoxLayout(g);
        GrpPD = new QButtonGroup(g);
        gl->addWidget(radio(GrpPD, 0, g, "RbSemPd", QStringLiteral("Não Permitir Pontos de Ação ou Pontos de Fé")));
        gl->addWidget(radio(GrpPD, 1, g, "RbPdNormal", QStringLiteral("Permitir Antes das Rolagens (Regra Normal)")));
        linha(gl, {radio(GrpPD, 2, g, "RbPdBom", QStringLiteral("Permitir após Fracasso entre 1 e 6 pontos (Regra Alternativa)")),
                   Info("BtnInfPD", QStringLiteral("314"), QStringLiteral("Bastidores dos Pontos de Ação e Pontos de Fé"), 12)});
    }
    // Created after the rule groups so that it comes at the end of the scrolled page. The watcher
    // below calls it through this member, so it has to exist first.
    Jogadores = new TPainelJogadores(this, LayFundo);
    v->addWidget(Jogadores);
    // The first function produces a text that describes the invitations and player characters of
    // the campaign, and the second rebuilds the list in the players panel. Montar and TShowTimer
    // call Marca after they have built the list themselves.
    VigiaJogadores = new TVigia(
        this,
        [] {
            // The id is reduced to digits before it enters the conditions. Without a positive id
            // the function returns an empty text and sends no query, which covers a campaign that
            // has not been saved.
            const QString cmp = Uteis::DigitsOnly(Sessao().vID_CMP);
            if (cmp.isEmpty() || cmp.toLongLong() <= 0)
                return QString();
            // The two results are joined into one text, so a difference in either shows up in it.
            // Sorting by ID keeps the text the same while the rows are the same. For campaign 57
            // the condition reads ID_CMP = 057, which is the number 57.
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("ID,ID_USU,SIT"),
                                     QStringLiteral("ID_CMP = 0") + cmp + QStringLiteral(" order by ID"), QString()) +
                   Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                     QStringLiteral("ID,ID_USU,NOME"),
                                     QStringLiteral("TP = 'PDJ' and ID_CMP = 0") + cmp + QStringLiteral(" order by ID"),
                                     QString());
        },
        [this] { Jogadores->MontaConvites(); });
    v->addStretch(1);

    // The save bar stays below the scrolling page, always on screen.
    auto *barra = nomeado(new QFrame(pag), "LaySalvar");
    auto *bl = new QHBoxLayout(barra);
    BtnVoltaC = nomeado(new QPushButton(QStringLiteral("Voltar"), barra), "BtnVoltaC");
    BtnTutoria = nomeado(new QPushButton(QStringLiteral("Tutorial"), barra), "BtnTutoria");
    BtnExcluir = nomeado(new QPushButton(QStringLiteral("Excluir Campanha"), barra), "BtnExcluir");
    BtnSalvar = nomeado(new QPushButton(QStringLiteral("Salvar"), barra), "BtnSalvar");
    // Starts disabled and is switched through HabilitaSalvar: change handlers turn it on, while
    // loading and the start of a save turn it off.
    BtnSalvar->setEnabled(false);
    bl->addWidget(BtnVoltaC);
    bl->addWidget(BtnTutoria);
    bl->addStretch(1);
    bl->addWidget(BtnExcluir);
    bl->addWidget(BtnSalvar);
    l->addWidget(barra);

    connect(BtnVoltaC, &QPushButton::clicked, this, &TFrmCampanha::BtnVoltaClick);
    connect(BtnTutoria, &QPushButton::clicked, this, &TFrmCampanha::BtnTutoriaClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCampanha::BtnExcluirClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmCampanha::Salvar);
    // Qt sends itemChanged for check marks set by code as well as by the user. PintaArvore
    // therefore raises vAtualizandoArvore while it paints, or this handler would react to its own
    // repaint.
    connect(ArvoreW, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *i, int) { ArvoreChangeCheck(i); });
    // These controls have handlers of their own, which enable saving besides their extra work, so
    // ChkPermitir and the combo boxes connected here are left out of the LigaMudanca loops below.
    // CmbBans is in neither place, since picking a type does not change the campaign.
    connect(ChkPermitir, &QCheckBox::toggled, this, &TFrmCampanha::ChkPermitirChange);
    connect(CmbCenario, &QComboBox::currentIndexChanged, this, &TFrmCampanha::CmbCenarioChange);
    connect(CmbRecurso, &QComboBox::currentIndexChanged, this, &TFrmCampanha::CmbRecursoChange);
    connect(CmbAtrPDJ, &QComboBox::currentIndexChanged, this, &TFrmCampanha::CmbAtrPDJChange);
    connect(DistibXP, &QSlider::valueChanged, this, &TFrmCampanha::DistibXPChange);
    // A new starting level refills a fixed starting wealth.
    connect(CmbNvIni, &QComboBox::currentIndexChanged, this, [this] {
        // An index of 0 stands for the fixed amount in CmbRecurso. In the other modes the value in
        // EdtRecurso is left as it is when the level changes.
        if (Pronto() && CmbRecurso->currentIndex() == 0)
            CmbRecursoChange();
    });

    // The casts give the list elements one common type, which a braced list in a range for needs.
    // LigaMudanca finds the real type again with qobject_cast.
    for (QObject *w : {static_cast<QObject *>(EdtNome), static_cast<QObject *>(EdtDesc),
                       static_cast<QObject *>(EdtPDJQDT), static_cast<QObject *>(EdtURL),
                       static_cast<QObject *>(EdtAtrPDJ), static_cast<QObject *>(EdtRecurso),
                       static_cast<QObject *>(MemoRegras), static_cast<QObject *>(DataInicio),
                       static_cast<QObject *>(DataCamp)})
        LigaMudanca(w);
    for (QComboBox *c : {CmbNEP, CmbDvs, CmbCA, CmbCD, CmbNegativos, CmbMorrendo, CmbFracao, CmbNvIni, CmbSecDe,
                         CmbSecA, CmbPVenda, CmbCaract, CmbDefeito})
        LigaMudanca(c);
    // Finds the check boxes and radio buttons by walking the page, so a new one placed in a group
    // is connected without being listed here. The loop must stay after the groups have been built.
    // Push buttons and help buttons also match QAbstractButton and are filtered out by the casts.
    for (QAbstractButton *b : LayFundo->findChildren<QAbstractButton *>())
        if ((qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) && b != ChkPermitir)
            LigaMudanca(b);
    return pag;
}

// Connects the change signal that fits the widget's type to EdtNomeChange and passes the widget
// along as the sender. A type that matches none of the branches is left unconnected without
// notice, so a new kind of control needs its own branch.
void TFrmCampanha::LigaMudanca(QObject *w)
{
    auto mudou = [this, w] { EdtNomeChange(w); };
    if (auto *e = qobject_cast<QLineEdit *>(w))
        connect(e, &QLineEdit::textChanged, this, mudou);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        connect(m, &QPlainTextEdit::textChanged, this, mudou);
    else if (auto *d = qobject_cast<QDateEdit *>(w))
        connect(d, &QDateEdit::dateChanged, this, mudou);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        connect(c, &QComboBox::currentIndexChanged, this, mudou);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        connect(b, &QAbstractButton::toggled, this, mudou);
}

// True when changes may be taken as the user's. Both flags live in the session: FormShow lowers
// FormReady before the controls are filled, and the timer handlers raise it afterwards. A handler
// that skips this test would enable saving just because a campaign was loaded.
bool TFrmCampanha::Pronto() const { return !Sessao().Crinado && Sessao().FormReady; }

void TFrmCampanha::HabilitaSalvar(bool on) { BtnSalvar->setEnabled(on); }

// Shows a notice if the message form exists and otherwise does nothing, so callers need no test of
// their own.
void TFrmCampanha::Alerta(const QString &texto)
{
    if (Mensagem)
        Mensagem->Alerta(texto);
}

// Hands over the dates of a campaign about to be created. It has to be called before the form is
// shown, because Montar runs shortly after showing and takes the dates from these two members; the
// values put in the editors here would otherwise be overwritten.
void TFrmCampanha::DatasNovas(const QDate &inicio, const QDate &dataCamp)
{
    vInicioNovo = inicio;
    vDataCampNova = dataCamp;
    DataInicio->setDate(inicio);
    DataCamp->setDate(dataCamp);
}

// A spontaneous event comes from the window system, for example when a minimised window is
// restored. Those are ignored, since the content is still there; only being shown by the program
// starts FormShow.
void TFrmCampanha::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!ev->spontaneous())
        FormShow();
}

// First step of opening: lowers FormReady, locks the pages, shows the wait panel and builds the
// source tree if it is not there yet. The reading of the campaign is left to TShow, so the show
// event can finish and the panel can be painted before the queries begin.
void TFrmCampanha::FormShow()
{
    trace("FormShow");
    AtualizaTutorial();
    vFechando = false;
    Aparencia::Tema(this);
    TabControl1->setEnabled(false);
    // Centres the wait panel over the middle of the form. At 1000 x 700 the margins are 250 at the
    // sides and 233 above and below, which leaves a panel of 500 x 234.
    PAguarde->setGeometry(rect().adjusted(width() / 4, height() / 3, -width() / 4, -height() / 3));
    PAguarde->raise();
    PAguarde->show();
    lblStatus->setText(QStringLiteral("Montando Formulário"));
    Sessao().CallingFormName = kDono;
    Sessao().vMestre = true;
    // Has to be down before the theme, the tree and the controls are touched, so that their change
    // signals are ignored. TShowTimer raises it again.
    Sessao().FormReady = false;
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::SetSize(this);
    // The list of sources is read once per form object, and later showings keep the tree. Without
    // a provider, or after a failure, which is logged, the list may be empty and the form still
    // opens.
    if (!vArvoreMontada) {
        vAtualizandoArvore = true;
        try {
            vArvore.cenarios = RegrasCampanha().Cenarios ? RegrasCampanha().Cenarios() : QList<TCenarioFonte>{};
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.FormShow - Cenarios: ") + QString::fromUtf8(e.what()));
        }
        vArvore.MarcaTudo(true);
        ArvoreW->clear();
        for (int c = 0; c < vArvore.cenarios.size(); ++c) {
            // Rows are created in the same order as vArvore, and their indices are stored in the
            // items. PintaArvore depends on that match, so the tree must not be sorted or filtered
            // apart from the model.
            auto *ci = new QTreeWidgetItem(ArvoreW, {vArvore.cenarios[c].texto});
            ci->setData(0, PapelCenario, c);
            ci->setData(0, PapelLivro, -1);
            ci->setFlags(ci->flags() | Qt::ItemIsUserCheckable);
            for (int l = 0; l < vArvore.cenarios[c].livros.size(); ++l) {
                auto *li = new QTreeWidgetItem(ci, {vArvore.cenarios[c].livros[l].texto});
                li->setData(0, PapelCenario, c);
                li->setData(0, PapelLivro, l);
                li->setFlags(li->flags() | Qt::ItemIsUserCheckable);
            }
        }
        PintaArvore();
        vAtualizandoArvore = false;
        vArvoreMontada = true;
    }
    HabilitaSalvar(false);
    lblStatus->setText(QStringLiteral("Buscando Informações"));
    TShow->start();
    trace("FormShow_End");
}

// Second step of opening. An empty vNomeCampanha means that no campaign is loaded yet, so the grid
// is emptied and Montar fills the form. With a name present the controls keep what they hold and
// just the invitations are brought up to date.
void TFrmCampanha::TShowTimer()
{
    TShow->stop();
    const bool deNovo = !Campanha().vNomeCampanha.isEmpty();
    if (!deNovo) {
        GridBanidos->setRowCount(0);
        Montar();
    }
    Sessao().FormReady = true;
    // Shown again (back from the tracker): what the players answered meanwhile is told now,
    // once. Left for the watcher, an answer missed while hidden was told only at the next
    // change, alongside that one: one acceptance, two identical notices.
    if (deNovo) {
        try {
            Jogadores->MontaConvites();
            VigiaJogadores->Marca();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.MontaConvites: ") + QString::fromUtf8(e.what()));
        }
    }
    PAguarde->hide();
    lblStatus->setText(QStringLiteral("Redimensionando"));
    // The last step is left to TResizeTimer, which enables the pages that FormShow locked. Without
    // this start the form would stay visible but not usable.
    TResize->start();
}

// Starting a running QTimer begins its interval again, so the many events of one drag end in a
// single pass of TResizeTimer. Changes of size during the opening are ignored, because TShowTimer
// starts the timer anyway.
void TFrmCampanha::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    if (!Sessao().Crinado && Sessao().FormReady)
        TResize->start();
}

// Ends the opening and also runs after a change of size. It sets the height of the ban grid,
// unlocks the pages and hides the wait panel, and it can repeat without harm to the form's
// content.
void TFrmCampanha::TResizeTimer()
{
    TResize->stop();
    if (isVisible())
        Aparencia::GetSize(this);
    RegraGrade();
    TabControl1->setEnabled(true);
    PAguarde->hide();
    Sessao().FormReady = true;
}

// Gives the grid a fixed height that fits its rows, so the page scrolls and not the grid. Beyond
// the header it takes 24 per row, a filler that shrinks as rows are added, and 4 more: 24 when
// empty, 72 + 17 + 4 = 93 with three rows, and no filler from 20 rows on. It has to be called
// after rows are added or removed.
void TFrmCampanha::RegraGrade()
{
    const int linhas = GridBanidos->rowCount();
    GridBanidos->setFixedHeight(GridBanidos->horizontalHeader()->sizeHint().height() + 24 * linhas
                                + std::max(0, 20 - linhas) + 4);
}

// Copies the marks from vArvore to the tree widget; the model decides and the widget follows. The
// guard is put back to its earlier value instead of to false, so a caller that had already raised
// it, such as ArvoreChangeCheck, stays protected after this returns.
void TFrmCampanha::PintaArvore()
{
    const bool antes = vAtualizandoArvore;
    vAtualizandoArvore = true;
    for (int c = 0; c < ArvoreW->topLevelItemCount(); ++c) {
        QTreeWidgetItem *ci = ArvoreW->topLevelItem(c);
        ci->setCheckState(0, vArvore.cenarios[c].marcado ? Qt::Checked : Qt::Unchecked);
        for (int l = 0; l < ci->childCount(); ++l)
            ci->child(l)->setCheckState(0, vArvore.cenarios[c].livros[l].marcado ? Qt::Checked : Qt::Unchecked);
    }
    vAtualizandoArvore = antes;
}

// Fills the form from the stored campaign, or with defaults when the session has no campaign id.
// Progress is written to MemoInfos, which ends up holding the rules summary. An exception leaves
// the remaining steps undone, is logged and does not go further, so TShowTimer carries on.
void TFrmCampanha::Montar()
{
    trace("Montar");
    TCampanha &c = Campanha();
    const bool nova = !idCampanha();
    try {
        MemoInfos->clear();
        MemoInfos->appendPlainText(QStringLiteral("Montar Arvore de Fontes"));
        vArvore.MarcaTudo(false);
        PintaArvore();
        // Refreshes the shared settings before Carrega turns them into control values. In the
        // other order the form could show what was in memory before.
        Uteis::LerConf();
        TControles t = ConfigControles::Carrega(c, Uteis::Store(Uteis::Doc::Conf), QDate::currentDate());
        if (!nova) {
            MemoInfos->appendPlainText(QStringLiteral("lendo Configurações"));
            LbTopo->setText(c.vNomeCampanha);
        } else {
            // A new campaign starts from its opener's dates and an empty summary, never
            // from what the last campaign left in the shared settings.
            MemoInfos->appendPlainText(QStringLiteral("Aplicando as Configurações Padrão"));
            t.nome.clear();
            t.desc.clear();
            // The dates given through DatasNovas win. If they were not set, the start is today and
            // the in-game date comes from DataCampPadrao.
            t.inicio = vInicioNovo.isValid() ? vInicioNovo : QDate::currentDate();
            t.dataCamp = vDataCampNova.isValid() ? vDataCampNova : ConfigCampanha::DataCampPadrao(QDate::currentDate());
            c.vResumoRegras.clear();
            c.vRegras.clear();
            c.vNotas.clear();
            LbTopo->setText(QStringLiteral("Nova Campanha"));
        }
        PoeControles(t);

        MemoInfos->appendPlainText(QStringLiteral("Listando Banidos"));
        // Emptied first because the bans are added one by one; a second run would otherwise list
        // them twice.
        GridBanidos->setRowCount(0);
        if (!nova)
            for (const TBanido &b : Banidos::Linhas(c))
                Banir(b.id, b.tipo, b.nome);
        RegraGrade();

        if (!nova) {
            // The summary is a single text whose lines are separated by carriage returns.
            // MarcaFontes both marks the campaign's sources in vArvore and returns the names
            // listed here, and PintaArvore then carries the marks to the widget. The separators
            // become line feeds when the text goes to MemoInfos.
            c.vResumoRegras += QStringLiteral("\rLivros Permitidos");
            for (const QString &livro : vArvore.MarcaFontes(c.vFontes))
                c.vResumoRegras += QLatin1Char('\r') + livro;
            PintaArvore();
        }
        MemoInfos->appendPlainText(QStringLiteral("Montando Históricos"));
        MemoRegras->setPlainText(c.vRegras);
        // The players list has its own try, so a failure there is logged and the rest of the form
        // is still completed.
        try {
            Jogadores->MontaConvites();
            VigiaJogadores->Marca();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.MontaConvites: ") + QString::fromUtf8(e.what()));
        }
        MemoInfos->appendPlainText(QStringLiteral("Finalizando"));
        BtnSalvaNotas->setEnabled(false);
        // Ends the loading with nothing to save, whatever the filling of the controls has set off.
        HabilitaSalvar(false);
        // The two percentage labels are set by hand because DistibXPChange returns early while the
        // form is being filled.
        const int v = DistibXP->value();
        LbComb->setText(ConfigControles::RotuloCombate(v));
        LbInter->setText(ConfigControles::RotuloSessao(v));
        MemoInfos->setPlainText(QString(c.vResumoRegras).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // A new campaign has no summary worth showing, so the form goes straight to the settings.
        if (nova)
            TabControl1->setCurrentWidget(TabConfig);
    } catch (const std::exception &e) {
        MemoInfos->appendPlainText(QStringLiteral("Erro ao montar a Campanha"));
        Uteis::AppendError(QStringLiteral("TFrmCampanha.Montar: ") + QString::fromUtf8(e.what()));
        PAguarde->hide();
    }
    trace("Montar_End");
}

// Takes a snapshot of the settings page: combo boxes as indices, with -1 for no selection, radio
// groups as button ids and number fields as raw text. It validates nothing; Salvar checks the
// number fields beforehand. Sources and bans are not included and go to ConfigControles::Grava
// separately.
TControles TFrmCampanha::Controles() const
{
    TControles t;
    t.nome = EdtNome->text();
    t.desc = EdtDesc->text();
    t.cenario = CmbCenario->currentText();
    t.inicio = DataInicio->date();
    t.dataCamp = DataCamp->date();
    t.caract = CmbCaract->currentIndex();
    t.defeito = CmbDefeito->currentIndex();
    t.carDefOut = ChkCarDefOut->isChecked();
    t.mundanos = ChkMundanos->isChecked();
    t.compra = GrpCompra->checkedId();
    t.cstAll = ChkCstAll->isChecked();
    t.cmpDel = ChkCmpDel->isChecked();
    t.quebra = ChkQuebra->isChecked();
    t.eco = ChkEco->isChecked();
    t.mont = ChkMont->isChecked();
    t.nvIni = CmbNvIni->currentIndex();
    t.distibXP = DistibXP->value();
    t.secDe = CmbSecDe->currentIndex();
    t.secA = CmbSecA->currentIndex();
    t.racas = GrpRacas->checkedId();
    t.nepTipo = GrpNEP->checkedId();
    t.nep = CmbNEP->currentIndex();
    t.idmRac = ChkIdmRac->isChecked();
    const int m = GrpModelo->checkedId();
    // Keeps "no templates" apart from "nothing chosen". Button 3 becomes -1, an empty group, which
    // Qt reports as -1, becomes -2, and 0 to 2 pass unchanged. PoeControles reverses this: -1
    // selects button 3, and -2 matches no button and so clears the group.
    t.modelo = m == kSemModelo ? -1 : m < 0 ? -2 : m;
    t.atrPDJ = CmbAtrPDJ->currentIndex();
    t.atrPDJVlr = EdtAtrPDJ->text();
    t.recurso = CmbRecurso->currentIndex();
    t.valRecurso = EdtRecurso->text();
    t.pVenda = CmbPVenda->currentIndex();
    t.dvs = CmbDvs->currentIndex();
    t.negativos = CmbNegativos->currentIndex();
    t.sucesso = GrpSucesso->checkedId();
    t.pd = GrpPD->checkedId();
    t.reduzMargem = ChkReduzMargem->isChecked();
    t.reduzMulti = ChkReduzMulti->isChecked();
    t.instaKill = ChkInstaKill->isChecked();
    t.fail = ChkFail->isChecked();
    t.vantagem = ChkVantagem->isChecked();
    t.ca = CmbCA->currentIndex();
    t.cd = CmbCD->currentIndex();
    t.ini = ChkIni->isChecked();
    t.iniOpcao = GrpIni->checkedId();
    t.blocos = ChkBlocos->isChecked();
    t.aturdido = ChkAturdido->isChecked();
    t.dnMcc = ChkDnMcc->isChecked();
    t.mccTam = ChkMccTam->isChecked();
    t.dnPntEsp = ChkDnPntEsp->isChecked();
    t.cober = ChkCober->isChecked();
    t.raspao = ChkRaspao->isChecked();
    t.dnCons = ChkDnCons->isChecked();
    t.defTer = ChkDefTer->isChecked();
    t.morrendo = CmbMorrendo->currentIndex();
    t.perdaDV = ChkPerdaDV->isChecked();
    t.fracao = CmbFracao->currentIndex();
    t.pdjQdt = EdtPDJQDT->text();
    t.url = EdtURL->text();
    t.mapa = GrpMapa->checkedId();
    // Settings with two options are kept as a bool: id 1 is true, and both id 0 and an empty group
    // are false. An empty group therefore comes back as option 0.
    t.listaNomes = GrpLista->checkedId() == 1;
    t.rmSe = GrpRM->checkedId() == 1;
    return t;
}

// The reverse of Controles(). It expects FormReady to be down, since it sets off the change
// signals of nearly the whole page. As the handlers then return early, whatever they would adjust,
// such as visible or enabled fields, is set here directly.
void TFrmCampanha::PoeControles(const TControles &t)
{
    EdtNome->setText(t.nome);
    EdtDesc->setText(t.desc);
    CmbSistema->setCurrentIndex(0);
    // findText gives -1 for a scenario that is not in the list, which leaves the box without a
    // selection instead of picking a wrong one.
    CmbCenario->setCurrentIndex(CmbCenario->findText(t.cenario));
    DataInicio->setDate(t.inicio);
    DataCamp->setDate(t.dataCamp);
    ChkMundanos->setChecked(t.mundanos);
    ChkCmpDel->setChecked(t.cmpDel);
    ChkQuebra->setChecked(t.quebra);
    ChkBlocos->setChecked(t.blocos);
    ChkCstAll->setChecked(t.cstAll);
    marca(GrpCompra, t.compra);
    CmbPVenda->setCurrentIndex(t.pVenda);
    CmbNvIni->setCurrentIndex(t.nvIni);
    marca(GrpRacas, t.racas);
    marca(GrpNEP, t.nepTipo);
    CmbCaract->setCurrentIndex(t.caract);
    CmbDefeito->setCurrentIndex(t.defeito);
    ChkCarDefOut->setChecked(t.carDefOut);
    DistibXP->setValue(t.distibXP);
    CmbSecDe->setCurrentIndex(t.secDe);
    CmbSecA->setCurrentIndex(t.secA);
    CmbNEP->setCurrentIndex(t.nep);
    CmbAtrPDJ->setCurrentIndex(t.atrPDJ);
    // Repeats the rule of CmbAtrPDJChange, which is silent during loading: the points field
    // belongs to entry 6 alone. The two places have to agree.
    LayValPdJ->setVisible(t.atrPDJ == 6);
    EdtAtrPDJ->setText(t.atrPDJVlr);
    marca(GrpModelo, t.modelo == -1 ? kSemModelo : t.modelo);
    ChkIdmRac->setChecked(t.idmRac);
    CmbRecurso->setCurrentIndex(t.recurso);
    EdtRecurso->setText(t.valRecurso);
    ChkEco->setChecked(t.eco);
    ChkMont->setChecked(t.mont);
    CmbDvs->setCurrentIndex(t.dvs);
    CmbNegativos->setCurrentIndex(t.negativos);
    marca(GrpSucesso, t.sucesso);
    ChkVantagem->setChecked(t.vantagem);
    marca(GrpPD, t.pd);
    ChkReduzMargem->setChecked(t.reduzMargem);
    ChkReduzMulti->setChecked(t.reduzMulti);
    ChkInstaKill->setChecked(t.instaKill);
    ChkFail->setChecked(t.fail);
    CmbCA->setCurrentIndex(t.ca);
    CmbCD->setCurrentIndex(t.cd);
    ChkIni->setChecked(t.ini);
    marca(GrpIni, t.iniOpcao);
    ChkAturdido->setChecked(t.aturdido);
    ChkDnMcc->setChecked(t.dnMcc);
    ChkMccTam->setChecked(t.mccTam);
    ChkDnPntEsp->setChecked(t.dnPntEsp);
    ChkCober->setChecked(t.cober);
    ChkRaspao->setChecked(t.raspao);
    ChkDnCons->setChecked(t.dnCons);
    // Same rule as in EdtNomeChange: the defensive option is available when CmbCA is beyond its
    // first entry.
    ChkDefTer->setEnabled(t.ca > 0);
    ChkDefTer->setChecked(t.defTer);
    CmbMorrendo->setCurrentIndex(t.morrendo);
    ChkPerdaDV->setChecked(t.perdaDV);
    CmbFracao->setCurrentIndex(t.fracao);
    EdtPDJQDT->setText(t.pdjQdt);
    EdtURL->setText(t.url);
    marca(GrpMapa, t.mapa);
    marca(GrpLista, t.listaNomes ? 1 : 0);
    marca(GrpRM, t.rmSe ? 1 : 0);
}

QString TFrmCampanha::GetFontes() const
{
    trace("GetFontes");
    return vArvore.GetFontes();
}

// Reads the bans back from the grid for saving, in the order shown. A cell without an item counts
// as an empty text, so a half-filled row does not break the reading.
QList<TBanido> TFrmCampanha::LinhasBanidos() const
{
    QList<TBanido> l;
    for (int r = 0; r < GridBanidos->rowCount(); ++r) {
        auto cel = [&](int col) { return GridBanidos->item(r, col) ? GridBanidos->item(r, col)->text() : QString(); };
        l.append({cel(0), cel(1), cel(2)});
    }
    return l;
}

// Appends a ban, both when Montar loads the stored ones and when the user picks one. Pronto()
// tells the two apart: during loading the row does not enable saving. Nothing is written to the
// server here, and a repeated ban is not filtered out.
void TFrmCampanha::Banir(const QString &id, const QString &tipo, const QString &nome)
{
    const int r = GridBanidos->rowCount();
    GridBanidos->insertRow(r);
    GridBanidos->setItem(r, 0, new QTableWidgetItem(id));
    GridBanidos->setItem(r, 1, new QTableWidgetItem(tipo));
    GridBanidos->setItem(r, 2, new QTableWidgetItem(nome));
    if (Pronto())
        HabilitaSalvar(true);
    RegraGrade();
}

// Asks for a type and then lets the rules browser choose what to ban. The result comes through a
// callback, so this method may return before the row is added. If no browser is linked the user
// gets a notice and nothing changes.
void TFrmCampanha::BtnBaneClick()
{
    if (CmbBans->currentIndex() < 0)
        return Alerta(QStringLiteral("Defina o tipo!"));
    const auto &escolher = VizinhosCampanha().EscolherBanido;
    if (!escolher)
        return Vizinhos::SemLigacao(QStringLiteral("O navegador de regras"));
    const QString tipo = CmbBans->currentText();
    // Change handlers are silenced while the browser has control. The callback raises the flag
    // before calling Banir, because Banir enables saving only when Pronto() is true.
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    escolher(tipo, [this, tipo](const QString &id, const QString &nome) {
        Sessao().FormReady = true;
        Banir(id, tipo, nome);
    });
}

void TFrmCampanha::BtnLiberaClick()
{
    // currentRow() is -1 when no row is selected. The removal affects the grid alone and reaches
    // the stored settings with the next save.
    const int r = GridBanidos->currentRow();
    if (GridBanidos->rowCount() == 0 || r < 0)
        return;
    GridBanidos->removeRow(r);
    HabilitaSalvar(true);
    RegraGrade();
}

// Common change handler for the widgets connected by LigaMudanca. It enables saving, and the
// sender decides about the extra work: cleaning the name and the description, hiding the name
// error, and tying ChkDefTer to CmbCA.
void TFrmCampanha::EdtNomeChange(QObject *sender)
{
    if (!Pronto())
        return;
    HabilitaSalvar(true);
    // Both texts travel in a list of values: quotes and commas go as they are typed.
    if (auto *e = qobject_cast<QLineEdit *>(sender); e && (e == EdtNome || e == EdtDesc)) {
        const QString limpo = Uteis::StripQuotesCommas(e->text());
        if (limpo != e->text()) {
            // Moves the cursor back by the number of characters removed. Typing a comma in the
            // middle of AB gives "A,B" with the cursor at 2; one character goes, so it lands at 1,
            // still between A and B. setText calls this handler again, but by then the text is
            // already stripped and the block is not repeated.
            const int pos = e->cursorPosition() - int(e->text().size() - limpo.size());
            e->setText(limpo);
            e->setCursorPosition(std::max(0, pos));
        }
        if (e == EdtNome && !limpo.trimmed().isEmpty())
            LbNomeErro->hide();
    }
    // Back on the first entry, the dependent option is unchecked as well as disabled, so a setting
    // the user can no longer change is not saved as active.
    if (sender == CmbCA) {
        const bool normal = CmbCA->currentIndex() <= 0;
        if (normal)
            ChkDefTer->setChecked(false);
        ChkDefTer->setEnabled(!normal);
    }
}

// Runs when the user ticks a scenario or a book. The tick is passed to vArvore and the whole tree
// is painted again from it, because a change to one row can affect others. The guard stops the
// repaint from entering this method again.
void TFrmCampanha::ArvoreChangeCheck(QTreeWidgetItem *item)
{
    if (!item || Sessao().Crinado || !Sessao().FormReady || vAtualizandoArvore)
        return;
    vAtualizandoArvore = true;
    const int c = item->data(0, PapelCenario).toInt();
    const int l = item->data(0, PapelLivro).toInt();
    const bool marcado = item->checkState(0) == Qt::Checked;
    // A negative book index identifies a scenario row, as set when FormShow built the tree.
    if (l < 0)
        vArvore.MudaCenario(c, marcado);
    else
        vArvore.MudaLivro(c, l, marcado);
    PintaArvore();
    vAtualizandoArvore = false;
    HabilitaSalvar(true);
}

// Marks or clears all sources at once, following the state of the check box. Individual ticks made
// before are overwritten in both directions.
void TFrmCampanha::ChkPermitirChange()
{
    if (!Pronto())
        return;
    HabilitaSalvar(true);
    vArvore.MarcaTudo(ChkPermitir->isChecked());
    PintaArvore();
}

// Lets vArvore adjust its marks to the chosen main scenario and then repaints the tree. An index
// of -1 has no scenario text to pass on and is ignored.
void TFrmCampanha::CmbCenarioChange()
{
    if (!Pronto() || CmbCenario->currentIndex() < 0)
        return;
    vArvore.EscolhePrincipal(CmbCenario->currentText());
    PintaArvore();
    HabilitaSalvar(true);
}

// Fills in the starting wealth when the fixed amount is selected. Entry 4 of CmbNvIni, for
// example, means level 5, so PODoNivel(5) supplies the text. At level 1, or when no rule is
// linked, the field keeps its content. The change of starting level also leads here.
void TFrmCampanha::CmbRecursoChange()
{
    if (!Pronto())
        return;
    HabilitaSalvar(true);
    const int nivel = CmbNvIni->currentIndex() + 1;
    if (CmbRecurso->currentIndex() == 0 && nivel > 1 && RegrasCampanha().PODoNivel)
        Preenche(RegrasCampanha().PODoNivel(nivel));
}

// An empty answer from the rules leaves the typed amount in place instead of erasing it.
void TFrmCampanha::Preenche(const QString &recurso)
{
    if (!recurso.isEmpty())
        EdtRecurso->setText(recurso);
}

// Shows the points field for entry 6 and hides it for the others. Its text is kept while hidden,
// and Controles() still reads it.
void TFrmCampanha::CmbAtrPDJChange()
{
    if (!Pronto())
        return;
    LayValPdJ->setVisible(CmbAtrPDJ->currentIndex() == 6);
    HabilitaSalvar(true);
}

void TFrmCampanha::DistibXPChange()
{
    if (!Pronto())
        return;
    HabilitaSalvar(true);
    const int v = DistibXP->value();
    LbComb->setText(ConfigControles::RotuloCombate(v));
    LbInter->setText(ConfigControles::RotuloSessao(v));
}

// Called when the slider loses focus, so the advice appears once the user is done and not at each
// step of a drag. An empty text from ConselhoXP means there is nothing to advise.
void TFrmCampanha::DistibXPExit()
{
    if (!Sessao().FormReady)
        return;
    const QString conselho = ConfigControles::ConselhoXP(DistibXP->value());
    if (!conselho.isEmpty())
        Alerta(conselho);
}

// Only observes: the event goes on to the base class, so the slider still handles its own loss of
// focus.
bool TFrmCampanha::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DistibXP && ev->type() == QEvent::FocusOut)
        DistibXPExit();
    return QWidget::eventFilter(obj, ev);
}

void TFrmCampanha::BtnVoltaClick() { TabControl1->setCurrentWidget(TabCampanha); }
void TFrmCampanha::BtnConfigClick() { TabControl1->setCurrentWidget(TabConfig); }

// Turns the configured text into an address, or into an empty QUrl, which is not valid, when it
// cannot be used. It requires http or https and a host, so a file address or a plain word is
// refused. The visibility of the button and the opening both depend on this one check.
QUrl TFrmCampanha::Tutorial()
{
    const QUrl url(EnderecoTutorial().trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return QUrl();
    return url;
}

// False covers three cases: no usable address, no opener set, or an opener that reported failure.
// BtnTutoriaClick tests the address first, so its notice is given for the last two.
bool TFrmCampanha::AbreTutorial()
{
    const QUrl url = Tutorial();
    return url.isValid() && AbreEndereco() && AbreEndereco()(url);
}

void TFrmCampanha::AtualizaTutorial() { BtnTutoria->setVisible(Tutorial().isValid()); }

void TFrmCampanha::BtnTutoriaClick()
{
    // The button shows only with an address configured: without one it does nothing.
    if (Tutorial().isValid() && !AbreTutorial())
        Alerta(QStringLiteral("Não foi possível abrir o tutorial."));
}

// Opens a help topic in the rules browser. The lambda may capture by reference because AbreVizinho
// calls it before returning. When no reader is linked an empty function is passed, which
// AbreVizinho answers with a notice.
void TFrmCampanha::BtnInfClick(const QString &topico, const QString &titulo, int tipo)
{
    const auto &ler = VizinhosCampanha().MontaLeitura;
    AbreVizinho(ler ? std::function<void()>([&] { ler(topico, titulo, tipo); }) : std::function<void()>(),
                QStringLiteral("O navegador de regras"));
}

// Checks the fields, then writes the campaign row, the settings document and the notes, in that
// order. These are separate writes and are not undone together: a failure leaves the earlier ones
// in place, and Falha enables saving again so that the user can repeat.
void TFrmCampanha::Salvar()
{
    trace("Salvar");
    if (EdtNome->text().trimmed().isEmpty()) {
        LbNomeErro->setText(QStringLiteral("Defina um nome para a Campanha"));
        LbNomeErro->show();
        Alerta(QStringLiteral("Defina um nome para a Campanha"));
        return;
    }
    // A player count that is no number is refused beside its field; nothing is written.
    qint64 maxPdj = 0, pontos = 0;
    if (!EdtPDJQDT->text().trimmed().isEmpty() && !Campos::Numero(EdtPDJQDT, &maxPdj)) {
        Campos::Conferir({EdtPDJQDT});
        return;
    }
    // isVisibleTo asks whether the field would be seen when the form is, so the points are checked
    // only if the chosen method uses them. Leftover text in the hidden field does not block
    // saving.
    if (LayValPdJ->isVisibleTo(this) && !Campos::Numero(EdtAtrPDJ, &pontos)) {
        Campos::Conferir({EdtAtrPDJ});
        return;
    }
    TSessao &s = Sessao();
    TCampanha &c = Campanha();
    // Disabled before the first write, so a second click cannot start another save. It remains so
    // on success; Falha turns it back on.
    HabilitaSalvar(false);
    try {
        const QString nome = EdtNome->text();
        const bool renomeou = nome != c.vNomeCampanha;
        const TControles t = Controles();
        const QString inicio = t.inicio.toString(QStringLiteral("dd/MM/yyyy"));
        const bool nova = !idCampanha();
        // A new campaign has no last-session date yet, so an empty text goes in its place; an
        // existing one passes on the stored vUltima.
        const QString outros = Uteis::OutrosCampanha(inicio, nova ? QString() : c.vUltima);
        const QStringList valores{s.vID_USU, nome, EdtDesc->text(), outros};
        const QString campos = QStringLiteral("ID_USU,NOME,RESUMO,OUTROS");
        if (nova) {
            // Id 0 asks for a new row, and the server's answer is its id. That id goes into the
            // session at once, because the writes below need it and because a retry after a later
            // failure then updates this row instead of creating a second campaign.
            const int id = Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("0"),
                                             campos, valores);
            if (id <= 0) {
                s.vID_CMP = QStringLiteral("0");
                throw std::runtime_error("o servidor não criou a campanha");
            }
            s.vID_CMP = QString::number(id);
        } else {
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), s.vID_CMP, campos, valores);
            // Invitations hold their own copy of the campaign name, so a rename has to reach them
            // too. The id can be dereferenced because this branch runs only when idCampanha() had
            // a value.
            if (renomeou
                && !Uteis::ServerExec(QStringLiteral("update campanha.convite set CAMPANHA = ")
                                      + Uteis::QuotedStr(nome) + QStringLiteral(" Where ID_CMP = ")
                                      + QString::number(*idCampanha())))
                throw std::runtime_error("os convites não foram renomeados");
        }
        // Updated after the invitations were renamed. If that step throws, the old name stays
        // here, so the next attempt still counts as a rename and tries the invitations again.
        c.vNomeCampanha = nome;
        c.vDescricao = EdtDesc->text();
        LbTopo->setText(nome);

        MemoInfos->clear();
        MemoInfos->appendPlainText(QStringLiteral("Informações da Campanha"));
        MemoInfos->appendPlainText(QStringLiteral("Sistema: ") + CmbSistema->currentText());
        MemoInfos->appendPlainText(QStringLiteral("Cenário Principal: ") + CmbCenario->currentText());
        MemoInfos->appendPlainText(QStringLiteral("Início: ") + inicio + QStringLiteral(" Última: ") + c.vUltima);

        // Grava puts the settings, the allowed sources and the bans into the shared document in
        // memory. GravaConf then stores that document, and a false result from it is turned into
        // an exception so that it ends in the same error path as the rest.
        ConfigControles::Grava(t, GetFontes(), LinhasBanidos(), Uteis::Store(Uteis::Doc::Conf), c);
        if (!Uteis::GravaConf())
            throw std::runtime_error("o documento da campanha não foi gravado");
        // Every form of this copy reads the rules from the shared settings: they follow the
        // document just saved, not the ones the form opened with (a new campaign's defaults).
        Uteis::LerConf();
        // The house rules typed here go with the notes already stored.
        c.vRegras = MemoRegras->toPlainText();
        // Rules and notes share the ANOTACOES column, so writing one means writing both. The rules
        // come from the page and the notes from the last stored text; notes still being typed are
        // not included.
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), s.vID_CMP,
                          QStringLiteral("ANOTACOES"), QStringList{Uteis::MontaAnotacoes(c.vRegras, c.vNotas)});
        if (FrmInter && FrmInter->Listas)
            FrmInter->Listas->SetModo(QLatin1Char('C'));
    } catch (const std::exception &e) {
        Falha(QString::fromUtf8(e.what()));
    }
    // Outside the try above on purpose of order: the list is refreshed after a failed save too,
    // since the campaign row may already have been created or renamed. An error here is logged and
    // does not count as a failed save.
    if (FrmInter && FrmInter->Listas) {
        try {
            FrmInter->Listas->ListaCP();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.Salvar - ListaCP: ") + QString::fromUtf8(e.what()));
        }
    }
    trace("Salvar_End");
}

// Common end of a failed save. The technical text goes to the log while the user sees a fixed
// message, and saving is enabled again because the edits are still in the controls.
void TFrmCampanha::Falha(const QString &texto)
{
    Uteis::AppendError(QStringLiteral("TFrmCampanha.Salvar: ") + texto);
    HabilitaSalvar(true);
    // A server that does not answer gets its notice now, not at some poller's next failure.
    if (TFrmInter::MensagemDeConexao(texto))
        Shell::Ausencia().Falhou(false);
    if (Mensagem)
        Mensagem->Erro(kFalhaSalvar);
}

// Loads the stored notes each time the page is opened. FormReady is lowered meanwhile so that
// MemoNotasChange does not take the loading for an edit, and then gets its earlier value back
// instead of a plain true.
void TFrmCampanha::BtnAnotacoesClick()
{
    const bool pronto = Sessao().FormReady;
    Sessao().FormReady = false;
    MemoNotas->setPlainText(Campanha().vNotas);
    Sessao().FormReady = pronto;
    BtnSalvaNotas->setEnabled(false);
    TabControl1->setCurrentWidget(TabNotas);
}

void TFrmCampanha::MemoNotasChange()
{
    if (!Pronto())
        return;
    BtnSalvaNotas->setEnabled(true);
}

// Saves the notes together with the current text of the house rules, since both share one column.
// The copies in Campanha() change only after the server call went through; on an error the method
// returns early and the button stays enabled for another try.
void TFrmCampanha::BtnSalvaNotasClick()
{
    trace("BtnSalvaNotasClick");
    TCampanha &c = Campanha();
    const QString notas = MemoNotas->toPlainText().trimmed();
    const QString texto = Uteis::MontaAnotacoes(MemoRegras->toPlainText(), notas);
    if (const auto id = idCampanha()) {
        try {
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*id),
                              QStringLiteral("ANOTACOES"), QStringList{texto});
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.BtnSalvaNotasClick: ") + QString::fromUtf8(e.what()));
            if (Mensagem)
                Mensagem->Erro(kFalhaSalvar);
            return;
        }
    } else {
        // Without a campaign there is no row to write to. The user is told, but the notes are
        // still kept in memory below, and the first Salvar writes them with the new campaign.
        Alerta(QStringLiteral("Salve a campanha antes das anotações."));
    }
    c.vNotas = notas;
    c.vRegras = MemoRegras->toPlainText();
    BtnSalvaNotas->setEnabled(false);
    trace("BtnSalvaNotasClick_End");
}

// Empties the box before reading, so a failed read cannot leave an older log on screen. The page
// opens in either case, blank when there is no campaign id.
void TFrmCampanha::BtnLogsClick()
{
    MemoLogs->clear();
    if (const auto id = idCampanha()) {
        try {
            MemoLogs->setPlainText(Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                                     QStringLiteral("LOG"), QString::number(*id)));
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.BtnLogsClick: ") + QString::fromUtf8(e.what()));
            Alerta(QStringLiteral("Não foi possível ler os logs da campanha."));
        }
    }
    TabControl1->setCurrentWidget(TabLogs);
}

// Only asks. The number 35 links the question to the handler registered in the constructor, which
// calls ApagaLogs on answer 1. The two numbers have to be changed together.
void TFrmCampanha::BtnDelLogClick()
{
    if (Mensagem)
        Mensagem->Pergunta(QStringLiteral("Confirma Excluir os Logs da Campanha?"), QStringLiteral("Sim"), QString(),
                           QStringLiteral("Não"), 35);
}

// The id is read again here, when the answer arrives, and without one nothing happens. The text on
// screen is cleared after the server has confirmed, so a refused deletion leaves the log visible.
void TFrmCampanha::ApagaLogs()
{
    const auto id = idCampanha();
    if (!id)
        return;
    try {
        if (!Uteis::ServerExec(QStringLiteral("update campanha.campanha Set LOG = Null Where ID = ")
                               + QString::number(*id)))
            throw std::runtime_error("o servidor não apagou os logs");
        MemoLogs->clear();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmCampanha.ApagaLogs: ") + QString::fromUtf8(e.what()));
        Alerta(QStringLiteral("Os logs não foram excluídos: ") + QString::fromUtf8(e.what()));
    }
}

// Common way to open another form. An empty function gives a notice naming what is not linked and
// returns false, with no state changed. Otherwise FormReady is lowered before the call, so change
// handlers here stay silent until the flag is raised again.
bool TFrmCampanha::AbreVizinho(const std::function<void()> &abrir, const QString &oQue)
{
    if (!abrir) {
        Vizinhos::SemLigacao(oQue);
        return false;
    }
    Aparencia::GetSize(this);
    Sessao().FormReady = false;
    abrir();
    return true;
}

// The caller's name is left in the session before the other form opens, and only if there is one
// to open; an unlinked button leaves CallingFormName alone. The handlers for places, guilds,
// quests, traits, agenda and polls follow the same order.
void TFrmCampanha::BtnMonstrosClick()
{
    if (VizinhosCampanha().Monstros)
        Sessao().CallingFormName = kDono;
    AbreVizinho(VizinhosCampanha().Monstros, QStringLiteral("O bestiário da campanha"));
}

void TFrmCampanha::BtnLocaisClick()
{
    if (VizinhosCampanha().Locais)
        Sessao().CallingFormName = kDono;
    AbreVizinho(VizinhosCampanha().Locais, QStringLiteral("O atlas do mundo"));
}

void TFrmCampanha::BtnOrgsClick()
{
    if (VizinhosCampanha().Guilda)
        Sessao().CallingFormName = kDono;
    AbreVizinho(VizinhosCampanha().Guilda, QStringLiteral("O cadastro de guildas e organizações"));
}

void TFrmCampanha::BtnQuestClick()
{
    if (VizinhosCampanha().Quests)
        Sessao().CallingFormName = kDono;
    AbreVizinho(VizinhosCampanha().Quests, QStringLiteral("O livro de missões"));
}

void TFrmCampanha::BtnCarDefClick()
{
    if (VizinhosCampanha().CarDef)
        Sessao().CallingFormName = kDono;
    AbreVizinho(VizinhosCampanha().CarDef, QStringLiteral("O editor de características e defeitos"));
}

// The agenda takes a title, so the call is wrapped to fit AbreVizinho. The wrapper is built only
// when an agenda is linked, because a lambda around an empty function would pass the test there
// and then throw when called.
void TFrmCampanha::BtnAgendaClick()
{
    const auto &agenda = VizinhosCampanha().Agenda;
    if (agenda)
        Sessao().CallingFormName = kDono;
    AbreVizinho(agenda ? std::function<void()>([&] { agenda(QStringLiteral("Agenda do Grupo")); })
                       : std::function<void()>(),
                QStringLiteral("A agenda do grupo"));
}

// The poll id is cleared before opening, so the form does not start on one left in the session by
// an earlier use.
void TFrmCampanha::BtnQuizClick()
{
    if (VizinhosCampanha().Quiz) {
        Sessao().CallingFormName = kDono;
        Sessao().vID_QUIZ.clear();
    }
    AbreVizinho(VizinhosCampanha().Quiz, QStringLiteral("O formulário de enquetes"));
}

// Hides this form only if the other one was opened; otherwise the user would be left without a
// window. Hiding does not close, so FormClose does not run, and showing the form again takes the
// repeated path in TShowTimer.
void TFrmCampanha::BtnINIClick()
{
    if (AbreVizinho(VizinhosCampanha().INI, QStringLiteral("O controle de sessão e iniciativas")))
        hide();
}

// Prepares the shared confirmation panel for deletion; nothing is deleted yet. The button is on
// the settings page and the panel on the menu page, hence the change of page. The transfer target
// is reset so that none is left from an earlier request.
void TFrmCampanha::BtnExcluirClick()
{
    EdtConfirma->clear();
    LbErroExclui->hide();
    Memo->setPlainText(QStringLiteral("*** ATENÇÃO ***\n* Leia com Atenção *\nAo digitar confirmo abaixo e confirmar, "
                                      "a campanha ")
                       + EdtNome->text().toUpper()
                       + QStringLiteral(" será excluída permanentemente; também serão excluídos os PDMs associados.\n"
                                        "Esse processo é irreversível."));
    vTagConfirma = 1;
    vAlvoTransf = 0;
    TabControl1->setCurrentWidget(TabCampanha);
    MemoInfos->hide();
    LayExclui->show();
    EdtConfirma->setFocus();
}

// Prepares the same panel for handing the campaign to another user. An id that is not positive is
// ignored, and so is the signed-in user's own, since that transfer would change nothing.
void TFrmCampanha::BtnTransfClick(qint64 idUsu, const QString &nome)
{
    const auto meu = Uteis::IdValido(Sessao().vID_USU);
    if (idUsu <= 0 || (meu && *meu == idUsu))
        return;
    EdtConfirma->clear();
    LbErroExclui->hide();
    Memo->setPlainText(QStringLiteral("*** ATENÇÃO ***\n* Leia com Atenção *\nAo digitar confirmo abaixo e confirmar, "
                                      "a campanha ")
                       + EdtNome->text().toUpper() + QStringLiteral(" será Transferida permanentemente, para o Usuário ")
                       + nome + QStringLiteral(".\nSomente Ele poderá reverter o Processo."));
    vTagConfirma = 2;
    // The user named in the warning, whatever is selected when "Concluir" is pressed.
    vAlvoTransf = idUsu;
    TabControl1->setCurrentWidget(TabCampanha);
    MemoInfos->hide();
    LayExclui->show();
    EdtConfirma->setFocus();
}

// Carries out the operation prepared in the panel, once the confirmation word has been typed. On
// success the form closes. A campaign without an id has nothing on the server, so both operations
// are skipped and the form just closes.
void TFrmCampanha::BtnConfirmaClick()
{
    if (!ConfigControles::Confirmado(EdtConfirma->text()))
        return Alerta(QStringLiteral("Digite Confirmo na caixa acima se quiser prosseguir"));
    if (const auto id = idCampanha()) {
        QString erro;
        bool ok = false;
        if (vTagConfirma == 1) {
            const auto &excluir = ServidorCampanha().Excluir;
            // A missing service counts as a refusal: ok stays false, erro stays empty and the
            // general message is shown. The local rows are deleted only after the server has
            // agreed, so a refusal leaves them untouched.
            ok = excluir && excluir(*id, erro);
            if (ok) {
                // The local benefit rows of the campaign's characters and creatures.
                const QString cmp = QString::number(*id);
                Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_CMP = ") + cmp);
                Uteis::Modulo()->ExecDD(QStringLiteral("Delete from benmon Where ID_CMP = ") + cmp);
            }
        } else if (vTagConfirma == 2) {
            const auto &transferir = ServidorCampanha().Transferir;
            ok = transferir && transferir(*id, vAlvoTransf, erro);
        }
        if (!ok) {
            // Nothing changed on the server: the panel stays, with the server's reason.
            LbErroExclui->setText(erro.isEmpty() ? QStringLiteral("O servidor recusou a operação.") : erro);
            LbErroExclui->show();
            return;
        }
    }
    // The campaign may have left the user's list, so it is read again before closing. A failure
    // here is logged and does not keep the form open.
    if (FrmInter && FrmInter->Listas) {
        try {
            FrmInter->Listas->ListaCP();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.BtnConfirmaClick - ListaCP: ") + QString::fromUtf8(e.what()));
        }
    }
    Aparencia::GetSize(this);
    LayExclui->hide();
    MemoInfos->show();
    close();
}

// Leaves the panel without acting. vTagConfirma keeps its value, which does no harm because both
// ways of opening the panel set it anew.
void TFrmCampanha::BtnCancelaClick()
{
    LayExclui->hide();
    LbErroExclui->hide();
    EdtConfirma->clear();
    MemoInfos->show();
}

// close() leads to FormClose, which calls FecharVTT and LimpaCamp again. On this path both
// therefore run twice and have to bear repetition.
void TFrmCampanha::BtnCloseClick()
{
    Aparencia::GetSize(this);
    if (VizinhosCampanha().FecharVTT)
        VizinhosCampanha().FecharVTT();
    Uteis::LimpaCamp();
    close();
}

// Closing through the window frame, through the button or after a deletion comes through here, so
// the session cleanup belongs in FormClose and not in a button handler.
void TFrmCampanha::closeEvent(QCloseEvent *ev)
{
    FormClose();
    QWidget::closeEvent(ev);
}

// Undoes what opening set in the session: the master role and FormReady go down, the main form
// reappears, the tracker is stopped and the campaign data are cleared. An exception ends the
// sequence at the step that threw, while closeEvent still goes on to the base class.
void TFrmCampanha::FormClose()
{
    try {
        TSessao &s = Sessao();
        s.vMestre = false;
        if (VizinhosCampanha().FecharVTT)
            VizinhosCampanha().FecharVTT();
        s.FormReady = false;
        if (FrmInter)
            FrmInter->Reaparece();
        if (VizinhosCampanha().PararTracker)
            VizinhosCampanha().PararTracker();
        Uteis::LimpaCamp();
    } catch (...) {
        // Closing goes on whatever a neighbour does.
    }
}

namespace CampanhaUi {

namespace {
// The old form has to go before the new one is built. Both register their answer handlers under
// the same owner name, so a later destruction of the old form would remove the handlers of the new
// one. Pointers to the earlier form are no longer valid after this call.
TFrmCampanha *novaInstancia()
{
    // Each opening gets a fresh form; the previous one goes.
    delete FrmCampanha;
    FrmCampanha = new TFrmCampanha;
    return FrmCampanha;
}
}

// Installs the functions through which the rest of the program opens this form, for an existing
// campaign or a new one, along with those for the invitations. Until it has run, the openers set
// here are not in place.
void LigarAbridores()
{
    LigarConvites();
    Shell::Abridores().Campanha = [] { Shell::MostrarFormulario(novaInstancia()); };
    Shell::Abridores().NovaCampanha = [](const QDate &inicio, const QDate &dataCamp) {
        TFrmCampanha *f = novaInstancia();
        // The dates go in before the form is shown, because showing it starts the timer that leads
        // to Montar, which reads them.
        f->DatasNovas(inicio, dataCamp);
        Shell::MostrarFormulario(f);
    };
}

}
