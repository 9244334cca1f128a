/*
 * Runs the side quest library: a stack of three pages with the quest list and its filters, the
 * form for one quest, and a page of links. Abrir creates the form and picks the page, showing it
 * calls FormShow, and a short timer then fills the combos, lists the quests and raises
 * Sessao().FormReady. That flag and vPreenchendo keep signals fired by the code's own filling from
 * being taken for the user's choices. vIdQuest ties the edit page together: saving, rating and
 * copying to the notes act on the quest it holds, and "0" stands for one not saved yet. Quests and
 * ratings are read from the server's tables, while the status of each quest comes from the
 * master's own notes.
 */
#include "FrmQuests.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "Campos.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "PaginaLinks.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <stdexcept>

// Owned by the QuestsUi functions at the end: Abrir replaces the instance and Destruir deletes it
// and clears the pointer.
TFrmQuests *FrmQuests = nullptr;

namespace {

// Returns the widget it names, so that creating, naming and storing it fit in one expression
// without losing its type.
template <typename T>
T *nomeadoQuests(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A world's or city's id read back from the places the caller may read; 0 when none.
qint64 IdLugarQuests(const QString &condicao)
{
    // The condition is passed on as given, so callers quote names with QuotedStr. When several
    // places match, the first row returned wins.
    Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID"),
                                            condicao, QString()));
    return l.next() ? l.value(u"ID").toLongLong() : 0;
}

// Five stars, gold for the part left of the right margin (`porEstrela` pixels a star).
QString Estrelas(int margem, int porEstrela)
{
    // Adding half a star before dividing rounds to the nearest whole star. With 12 pixels a star,
    // a margin of 30 gives (30 + 6) / 12 = 3 empty stars and so 2 gold; a margin of 0 gives 5 gold
    // and 60 gives none. The clamp keeps both repeat counts from going negative when a margin is
    // out of range.
    const int gold = std::clamp(5 - (margem + porEstrela / 2) / porEstrela, 0, 5);
    return QString(gold, QChar(0x2605)) + QString(5 - gold, QChar(0x2606));
}

// A quest id as the edit page keeps it: a whole number above 0, or nothing.
qint64 IdMissaoQuests(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // Zero, negative and overflowing numbers give 0, and so does text that parses but that
    // DigitsOnly would change, such as one with a sign. Place and user ids pass through here as
    // well, so callers need to test just for a value above 0.
    return ok && n > 0 && Uteis::DigitsOnly(t) == t ? n : 0;
}

}

// Builds the pages first and connects most signals at the end, so the initial ticks and items set
// on the way do not start a listing. The edit page has to exist before the connections, since they
// use its buttons.
TFrmQuests::TFrmQuests(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmQuests"));
    Tinicia = new QTimer(this);
    // The short single shot lets the show event finish before the database reads begin.
    Tinicia->setSingleShot(true);
    Tinicia->setInterval(10);
    TCheck = new QTimer(this);
    TCheck->setSingleShot(true);
    TCheck->setInterval(10);
    TResize = new QTimer(this);
    // Each resize restarts this timer, so the size is taken half a second after the last change
    // and not at every step of a drag.
    TResize->setSingleShot(true);
    TResize->setInterval(500);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    Topo = nomeadoQuests(new QWidget(this), "Topo");
    auto *topo = new QHBoxLayout(Topo);
    topo->setContentsMargins(0, 0, 0, 0);
    BtnClose = nomeadoQuests(new QToolButton(this), "BtnClose");
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    auto *titulo = new QLabel(QStringLiteral("Missões Secundárias"), this);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);
    topo->addWidget(titulo, 1);
    raiz->addWidget(Topo);
    TabControl = nomeadoQuests(new QStackedWidget(this), "TabControl");
    raiz->addWidget(TabControl, 1);

    // The page is created without a parent; TabControl becomes its owner when it is added below.
    // The edit and links pages work the same way.
    TabAbre = nomeadoQuests(new QWidget, "TabAbre");
    auto *v = new QVBoxLayout(TabAbre);
    auto *listas = new QHBoxLayout;
    RbAll = nomeadoQuests(new QRadioButton(QStringLiteral("Todas"), TabAbre), "RbAll");
    RbMy = nomeadoQuests(new QRadioButton(QStringLiteral("Minhas"), TabAbre), "RbMy");
    RbFavs = nomeadoQuests(new QRadioButton(QStringLiteral("Favoritas"), TabAbre), "RbFavs");
    RbFeitas = nomeadoQuests(new QRadioButton(QStringLiteral("Feitas"), TabAbre), "RbFeitas");
    // Radio buttons with the same parent exclude one another by default. The list, order and
    // status choices all sit on TabAbre, so each set needs its own group to keep a selection of
    // its own.
    auto *grupoLista = new QButtonGroup(TabAbre);
    for (QRadioButton *r : {RbAll, RbMy, RbFavs, RbFeitas}) {
        grupoLista->addButton(r);
        listas->addWidget(r);
    }
    RbAll->setChecked(true);
    listas->addSpacing(24);
    RbAlfa = nomeadoQuests(new QRadioButton(QStringLiteral("Ordem Alfabética"), TabAbre), "RbAlfa");
    RbMelhor = nomeadoQuests(new QRadioButton(QStringLiteral("Ordenar por Melhores"), TabAbre), "RbMelhor");
    auto *grupoOrdem = new QButtonGroup(TabAbre);
    grupoOrdem->addButton(RbAlfa);
    grupoOrdem->addButton(RbMelhor);
    RbAlfa->setChecked(true);
    listas->addWidget(RbAlfa);
    listas->addWidget(RbMelhor);
    listas->addStretch();
    v->addLayout(listas);
    auto *filtros = new QHBoxLayout;
    // Places a caption and its combo side by side in the filter row and returns the combo to be
    // stored.
    auto combo = [&](const char *nome, const QString &rotulo) {
        filtros->addWidget(new QLabel(rotulo, TabAbre));
        auto *c = nomeadoQuests(new QComboBox(TabAbre), nome);
        filtros->addWidget(c);
        return c;
    };
    CmbMundo = combo("CmbMundo", QStringLiteral("Mundo:"));
    CmbCidade = combo("CmbCidade", QStringLiteral("Cidade:"));
    CmbAmbiente = combo("CmbAmbiente", QStringLiteral("Ambiente:"));
    // filtro takes index 0 of every filter combo as no restriction, so the entry meaning "all" has
    // to come first in the lists from Missoes.
    CmbAmbiente->addItems(Missoes::Ambientes());
    CmbNVi = combo("CmbNVi", QStringLiteral("Nível Desafio:"));
    CmbNVf = combo("CmbNVf", QStringLiteral("A"));
    CmbNVi->addItems(Missoes::NiveisDe());
    CmbNVf->addItems(Missoes::NiveisA());
    filtros->addStretch(1);
    v->addLayout(filtros);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Contendo:"), TabAbre));
    EdtContendo = nomeadoQuests(new QLineEdit(TabAbre), "EdtContendo");
    busca->addWidget(EdtContendo, 1);
    BtnLista = nomeadoQuests(new QPushButton(QStringLiteral("Missões"), TabAbre), "BtnLista");
    busca->addWidget(BtnLista);
    BtnAdd = nomeadoQuests(new QPushButton(QStringLiteral("Nova Missão"), TabAbre), "BtnAdd");
    BtnLoc = nomeadoQuests(new QPushButton(QStringLiteral("Abrir Missão"), TabAbre), "BtnLoc");
    busca->addWidget(BtnAdd);
    busca->addWidget(BtnLoc);
    v->addLayout(busca);
    auto *corpo = new QHBoxLayout;
    Grid = nomeadoQuests(new QTableWidget(0, 5, TabAbre), "Grid");
    Grid->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Missão"), QStringLiteral("ID_USU"),
                                     QStringLiteral("Resumo"), QStringLiteral("Situação")});
    // Hidden columns carry the id and the summary along with the row. Other methods read cells by
    // column number (0 id, 1 title, 3 summary, 4 status), so a change of order must be made there
    // and in BtnListaClick too.
    for (int c : {0, 2, 3})
        Grid->setColumnHidden(c, true);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    corpo->addWidget(Grid, 3);
    auto *detalhe = new QVBoxLayout;
    LbTitulo = nomeadoQuests(new QLabel(TabAbre), "LbTitulo");
    LbTitulo->setWordWrap(true);
    detalhe->addWidget(LbTitulo);
    auto *linhaAval = new QHBoxLayout;
    ImgAvalia = nomeadoQuests(new QLabel(TabAbre), "ImgAvalia");
    linhaAval->addWidget(ImgAvalia);
    LbQtd = nomeadoQuests(new QLabel(QStringLiteral("(0)"), TabAbre), "LbQtd");
    linhaAval->addWidget(LbQtd);
    linhaAval->addStretch();
    detalhe->addLayout(linhaAval);
    MemResumo = nomeadoQuests(new QPlainTextEdit(TabAbre), "MemResumo");
    MemResumo->setReadOnly(true);
    detalhe->addWidget(MemResumo, 1);
    RbNull = nomeadoQuests(new QRadioButton(QStringLiteral("Sem Interesse"), TabAbre), "RbNull");
    RbFav = nomeadoQuests(new QRadioButton(QStringLiteral("Favoritar"), TabAbre), "RbFav");
    RbOk = nomeadoQuests(new QRadioButton(QStringLiteral("Meu Grupo Completou"), TabAbre), "RbOk");
    RbFail = nomeadoQuests(new QRadioButton(QStringLiteral("O Grupo Falhou"), TabAbre), "RbFail");
    auto *grupoStatus = new QButtonGroup(TabAbre);
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail}) {
        grupoStatus->addButton(r);
        detalhe->addWidget(r);
        // The status choices stay disabled until GridCellClick shows a quest they can apply to.
        r->setEnabled(false);
        // Every choice stores its status, not only "Sem Interesse".
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // Choosing one button also switches the previous one off, and that second signal is
            // ignored here. vPreenchendo mutes the handler while GridCellClick is merely showing
            // the stored status.
            if (ligado && !vPreenchendo)
                TCheck->start();
        });
    }
    // Should this tick start TCheck, nothing is stored, because TCheckTimer gives up when no row
    // is current.
    RbNull->setChecked(true);
    corpo->addLayout(detalhe, 2);
    v->addLayout(corpo, 1);
    TabControl->addWidget(TabAbre);

    montaEdicao();

    TabLinks = nomeadoQuests(new QWidget, "TabLinks");
    auto *vl = new QVBoxLayout(TabLinks);
    vl->setContentsMargins(0, 0, 0, 0);
    PaginaLinks = new TPaginaLinks(TabLinks);
    vl->addWidget(PaginaLinks);
    TabControl->addWidget(TabLinks);
    connect(PaginaLinks, &TPaginaLinks::Fechar, this, &TFrmQuests::BtnCloseClick);

    connect(Tinicia, &QTimer::timeout, this, &TFrmQuests::TiniciaTimer);
    connect(TCheck, &QTimer::timeout, this, &TFrmQuests::TCheckTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmQuests::TResizeTimer);
    connect(BtnClose, &QToolButton::clicked, this, &TFrmQuests::BtnCloseClick);
    connect(BtnLista, &QPushButton::clicked, this, &TFrmQuests::BtnListaClick);
    connect(EdtContendo, &QLineEdit::returnPressed, this, &TFrmQuests::BtnListaClick);
    connect(CmbMundo, &QComboBox::currentIndexChanged, this, &TFrmQuests::CmbMundoChange);
    for (QRadioButton *r : {RbAll, RbMy, RbFavs, RbFeitas, RbAlfa, RbMelhor})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // Changing the choice toggles two buttons, and listing just for the one switched on
            // avoids running the query twice. Before FormReady, TiniciaTimer does the first
            // listing itself.
            if (ligado && Sessao().FormReady)
                BtnListaClick();
        });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(r); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // BtnLocClick works on the current row, so the row double-clicked is made current first;
        // column 1 is the visible title.
        Grid->setCurrentCell(r, 1);
        BtnLocClick();
    });
    connect(BtnAdd, &QPushButton::clicked, this, &TFrmQuests::BtnAddClick);
    connect(BtnLoc, &QPushButton::clicked, this, &TFrmQuests::BtnLocClick);
    connect(BtnVolta, &QToolButton::clicked, this, &TFrmQuests::BtnVoltaClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmQuests::BtnAddClick);
    connect(CmbEdtMUN, &QComboBox::currentIndexChanged, this, &TFrmQuests::CmbEdtMUNChange);
    // Connected to the end of editing and not to each keystroke, so the title is not rewritten
    // under the cursor.
    connect(EdtTitulo, &QLineEdit::editingFinished, this, &TFrmQuests::EdtTituloChange);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmQuests::BtnSalvarClick);
    connect(BtnNpcAnota, &QPushButton::clicked, this, &TFrmQuests::BtnNpcAnotaClick);
    // The index is captured by value, so each button keeps its own number; buttons 0 to 4 send
    // ratings 1 to 5.
    for (int n = 0; n < 5; ++n)
        connect(ImgU[n], &QToolButton::clicked, this, [this, n] { ImgU1Click(n + 1); });
}

// Builds the edit page and puts it in its empty state. The constructor calls it once, before the
// page's signals are connected, so filling the combos here does not load any cities.
void TFrmQuests::montaEdicao()
{
    TabEdit = nomeadoQuests(new QWidget, "TabEdit");
    auto *v = new QVBoxLayout(TabEdit);
    auto *topo = new QHBoxLayout;
    BtnVolta = nomeadoQuests(new QToolButton(TabEdit), "BtnVolta");
    BtnVolta->setText(QStringLiteral("Voltar"));
    topo->addWidget(BtnVolta);
    LbMissao = nomeadoQuests(new QLabel(QStringLiteral("Cadastro de Missão"), TabEdit), "LbMissao");
    QFont f = LbMissao->font();
    f.setBold(true);
    LbMissao->setFont(f);
    topo->addWidget(LbMissao, 1);
    SpeedButton2 = nomeadoQuests(new QToolButton(TabEdit), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("Nova Missão"));
    topo->addWidget(SpeedButton2);
    v->addLayout(topo);

    LaySets = nomeadoQuests(new QWidget(TabEdit), "LaySets");
    auto *g = new QGridLayout(LaySets);
    g->setContentsMargins(0, 0, 0, 0);
    EdtTitulo = nomeadoQuests(new QLineEdit(LaySets), "EdtTitulo");
    EdtTitulo->setMaxLength(100);
    g->addWidget(new QLabel(QStringLiteral("Título:"), LaySets), 0, 0);
    g->addWidget(EdtTitulo, 0, 1, 1, 7);
    // Each field takes two grid columns, the caption in `coluna` and the combo in the next. Pairs
    // starting at 0, 2 and 4 therefore put the combos in columns 1, 3 and 5, the ones stretched
    // below.
    auto combo = [&](const char *nome, const QString &rotulo, int linha, int coluna) {
        g->addWidget(new QLabel(rotulo, LaySets), linha, coluna);
        auto *c = nomeadoQuests(new QComboBox(LaySets), nome);
        g->addWidget(c, linha, coluna + 1);
        return c;
    };
    CmbEdtMUN = combo("CmbEdtMUN", QStringLiteral("Mundo:"), 1, 0);
    CmbEdtCIT = combo("CmbEdtCIT", QStringLiteral("Cidade:"), 1, 2);
    CmbEdtAMB = combo("CmbEdtAMB", QStringLiteral("Ambiente:"), 1, 4);
    CmbEdtAMB->addItems(Missoes::Ambientes());
    CmbEdtNDi = combo("CmbEdtNDi", QStringLiteral("Nível Desafio:"), 2, 0);
    CmbEdtNDf = combo("CmbEdtNDf", QStringLiteral("A"), 2, 2);
    CmbEdtNDi->addItems(Missoes::NiveisDe());
    CmbEdtNDf->addItems(Missoes::NiveisA());
    // Index 0 is the "no place chosen" entry in both combos. TiniciaTimer clears the lists and
    // puts it back before adding the worlds it reads.
    CmbEdtMUN->addItem(QStringLiteral("Todos"));
    CmbEdtCIT->addItem(QStringLiteral("Todas"));
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    v->addWidget(LaySets);

    v->addWidget(new QLabel(QStringLiteral("Resumo:"), TabEdit));
    MemEdtRes = nomeadoQuests(new QPlainTextEdit(TabEdit), "MemEdtRes");
    MemEdtRes->setMaximumHeight(90);
    v->addWidget(MemEdtRes);
    v->addWidget(new QLabel(QStringLiteral("Descrição:"), TabEdit));
    MemEdtDes = nomeadoQuests(new QPlainTextEdit(TabEdit), "MemEdtDes");
    v->addWidget(MemEdtDes, 1);

    auto *baixo = new QHBoxLayout;
    Layout19 = nomeadoQuests(new QWidget(TabEdit), "Layout19");
    auto *aval = new QHBoxLayout(Layout19);
    aval->setContentsMargins(0, 0, 0, 0);
    aval->addWidget(new QLabel(QStringLiteral("Avalie:"), Layout19));
    for (int n = 0; n < 5; ++n) {
        // The buttons are named ImgU1 to ImgU5. The temporary byte array lasts until the end of
        // the whole expression, long enough for the name to be copied.
        ImgU[n] = nomeadoQuests(new QToolButton(Layout19), QStringLiteral("ImgU%1").arg(n + 1).toLatin1().constData());
        ImgU[n]->setAutoRaise(true);
        ImgU[n]->setToolTip(n == 0 ? QStringLiteral("1 estrela") : QStringLiteral("%1 estrelas").arg(n + 1));
        aval->addWidget(ImgU[n]);
    }
    ImgUAvalia = nomeadoQuests(new QLabel(Layout19), "ImgUAvalia");
    ImgUAvalia->hide();
    baixo->addWidget(Layout19);
    baixo->addSpacing(24);
    baixo->addWidget(new QLabel(QStringLiteral("Geral:"), TabEdit));
    ImgGAvalia = nomeadoQuests(new QLabel(TabEdit), "ImgGAvalia");
    baixo->addWidget(ImgGAvalia);
    LbGer = nomeadoQuests(new QLabel(QStringLiteral("(0) Geral"), TabEdit), "LbGer");
    baixo->addWidget(LbGer);
    baixo->addStretch(1);
    BtnNpcAnota = nomeadoQuests(new QPushButton(QStringLiteral("Anotar"), TabEdit), "BtnNpcAnota");
    BtnNpcAnota->setToolTip(QStringLiteral("Copia a missão para as anotações da campanha"));
    baixo->addWidget(BtnNpcAnota);
    LaySalv = nomeadoQuests(new QWidget(TabEdit), "LaySalv");
    auto *salv = new QHBoxLayout(LaySalv);
    salv->setContentsMargins(0, 0, 0, 0);
    BtnSalvar = nomeadoQuests(new QPushButton(QStringLiteral("Salvar"), LaySalv), "BtnSalvar");
    salv->addWidget(BtnSalvar);
    baixo->addWidget(LaySalv);
    v->addLayout(baixo);
    TabControl->addWidget(TabEdit);
    // A margin of 75 is five stars of 15 pixels, all empty: not rated yet.
    mostraPropria(75);
    mostraGeral(0, QStringLiteral("0"));
}

void TFrmQuests::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow on them would go back to the first page and reread everything.
    if (!ev->spontaneous())
        FormShow();
}

void TFrmQuests::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Resizes before the form is ready come from the opening itself, SetSize included, and must
    // not be recorded as the user's size.
    if (Sessao().FormReady)
        TResize->start();
}

// The size the user gave the library is the one the next form opens with.
void TFrmQuests::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
}

// Shows an error when the message form exists; without one the text is dropped, so callers need no
// null test of their own.
void TFrmQuests::erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
}

void TFrmQuests::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.FormShow"));
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    try {
        // The listing looks up every quest's status in the master's notes, so they are read before
        // Tinicia is started. A failed read is reported and the form still opens.
        Uteis::LerMST();
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as anotações do mestre: ") + MotivoErro(e));
    }
    // vAbaQuest has to be set before the form is shown; any value other than "TabLinks" opens the
    // quest list.
    TabControl->setCurrentWidget(vAbaQuest == QLatin1String("TabLinks") ? TabLinks : TabAbre);
    // The links page has its own title and close button.
    Topo->setVisible(vAbaQuest != QLatin1String("TabLinks"));
    Tinicia->start();
    Uteis::Trace(QStringLiteral("TFrmQuests.FormShow_End"));
}

// Second half of the opening, run once the window is up. It fills the world combos and makes the
// first listing, or loads just the links when that page was asked for.
void TFrmQuests::TiniciaTimer()
{
    Tinicia->stop();
    if (vAbaQuest == QLatin1String("TabLinks")) {
        try {
            PaginaLinks->LerLinks();
        } catch (const std::exception &e) {
            erro(QStringLiteral("Não foi possível ler os links: ") + MotivoErro(e));
        }
        // Set even when the links could not be read, or resizes of the window would go on being
        // ignored.
        Sessao().FormReady = true;
        return;
    }
    // Clearing and refilling CmbMundo changes its current index, and this flag stops that from
    // loading cities. CmbEdtMUN is held by FormReady instead, which Abrir lowered.
    vPreenchendo = true;
    CmbMundo->clear();
    CmbMundo->addItem(QStringLiteral("Todos"));
    CmbCidade->clear();
    CmbCidade->addItem(QStringLiteral("Todas"));
    CmbEdtMUN->clear();
    CmbEdtMUN->addItem(QStringLiteral("Todos"));
    CmbEdtCIT->clear();
    CmbEdtCIT->addItem(QStringLiteral("Todas"));
    try {
        // Only the worlds the caller may read: his campaigns', his own and the shared ones.
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("NOME"),
                                                QStringLiteral("TIPO = 'Mundo' order by NOME"), QString()));
        while (l.next()) {
            CmbMundo->addItem(l.value(u"NOME"));
            CmbEdtMUN->addItem(l.value(u"NOME"));
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler os mundos: ") + MotivoErro(e));
    }
    vPreenchendo = false;
    // Called directly, since the signals that normally lead here are still muted. It also runs
    // when the worlds could not be read, so the quests can be listed without them.
    BtnListaClick();
    // Raised last: from here on changes in the combos, the radio buttons and the window size count
    // as the user's.
    Sessao().FormReady = true;
}

// Turns the state of the widgets into a filter for Missoes. A combo left on its first entry does
// not touch its field, which keeps the default of TFiltroMissao.
Missoes::TFiltroMissao TFrmQuests::filtro() const
{
    Missoes::TFiltroMissao f;
    f.lista = RbMy->isChecked()       ? Missoes::Lista::Minhas
              : RbFavs->isChecked()   ? Missoes::Lista::Favoritas
              : RbFeitas->isChecked() ? Missoes::Lista::Feitas
                                      : Missoes::Lista::Todas;
    // The combos hold names and not ids, so the chosen world is looked up again at each listing.
    if (CmbMundo->currentIndex() > 0)
        f.idMundo = IdLugarQuests(QStringLiteral("TIPO = 'Mundo' and NOME = ") + Uteis::QuotedStr(CmbMundo->currentText()));
    // A city is searched inside its world, because the same name may exist in several. If the
    // world gave no id, the city choice is left out.
    if (CmbCidade->currentIndex() > 0 && f.idMundo > 0)
        f.idCidade = IdLugarQuests(QStringLiteral("ID_MUN = ") + QString::number(f.idMundo) + QStringLiteral(" and NOME = ") +
                                   Uteis::QuotedStr(CmbCidade->currentText()));
    if (CmbAmbiente->currentIndex() > 0)
        f.ambiente = CmbAmbiente->currentText();
    if (CmbNVi->currentIndex() > 0)
        f.de = CmbNVi->currentText().toInt();
    if (CmbNVf->currentIndex() > 0)
        f.ate = CmbNVf->currentText().toInt();
    f.texto = EdtContendo->text();
    f.melhores = RbMelhor->isChecked();
    return f;
}

// Rebuilds the list from the current filters. The grid and the details are emptied first, so a
// failed query never leaves old rows that look like its result; rows added before an error in
// mid-read do stay.
void TFrmQuests::BtnListaClick()
{
    Grid->setRowCount(0);
    LbTitulo->clear();
    MemResumo->clear();
    // No quest is selected after a new listing, so there is nothing for a status to apply to.
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail})
        r->setEnabled(false);
    try {
        const Missoes::TFiltroMissao f = filtro();
        const QString condicao = Missoes::Condicao(f, Sessao().vID_USU);
        // An empty condition means there is nothing to ask for; the list stays empty and no query
        // is sent.
        if (condicao.isEmpty())
            return;
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("sidequest"),
                                                QStringLiteral("ID,ID_USU,TITULO,RESUMO"), condicao, QString()));
        while (l.next()) {
            const QString id = l.value(u"ID");
            // The status is kept in the master's notes under "Missoes", with the quest id as key,
            // and not in the sidequest table. That is why the chosen list is checked row by row
            // here and not just in the query's condition.
            const QString status = Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("Missoes"), id);
            if (!Missoes::Mantida(f.lista, status))
                continue;
            const int r = Grid->rowCount();
            Grid->insertRow(r);
            // Same order as the columns of Grid; the status goes in column 4.
            const QStringList cel = {id, l.value(u"TITULO"), l.value(u"ID_USU"), l.value(u"RESUMO"), status};
            for (int c = 0; c < cel.size(); ++c)
                Grid->setItem(r, c, new QTableWidgetItem(cel[c]));
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível listar as missões: ") + MotivoErro(e));
    }
}

void TFrmQuests::CmbMundoChange()
{
    // Both guards are needed: vPreenchendo covers the refill in TiniciaTimer, and FormReady the
    // rest of the opening.
    if (vPreenchendo || !Sessao().FormReady)
        return;
    cidades(CmbCidade, CmbMundo->currentIndex() > 0 ? CmbMundo->currentText() : QString());
}

// `cmb` back to "Todas" and the cities of the world so named that the caller may read.
void TFrmQuests::cidades(QComboBox *cmb, const QString &mundo)
{
    // The reset comes before any reading, so "Todas" is at index 0 even when no world is given,
    // the world is not found or the read fails. filtro, BtnLocClick and BtnSalvarClick rely on
    // index 0 meaning no city.
    cmb->clear();
    cmb->addItem(QStringLiteral("Todas"));
    if (mundo.isEmpty())
        return;
    try {
        const qint64 id = IdLugarQuests(QStringLiteral("TIPO = 'Mundo' and NOME = ") + Uteis::QuotedStr(mundo));
        if (id <= 0)
            return;
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("NOME"),
                                                QStringLiteral("ID_MUN = ") + QString::number(id) +
                                                    QStringLiteral(" order by NOME"),
                                                QString()));
        while (l.next())
            cmb->addItem(l.value(u"NOME"));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as cidades: ") + MotivoErro(e));
    }
}

// A negative row, which is what an empty selection gives, or a missing cell reads as empty text,
// so callers can pass currentRow() without testing it.
QString TFrmQuests::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = linha >= 0 ? Grid->item(linha, coluna) : nullptr;
    return i ? i->text() : QString();
}

// Shows the details of one row: title, summary, average rating and stored status. BtnLocClick
// calls it too, because the general rating on the edit page is filled from here.
void TFrmQuests::GridCellClick(int linha)
{
    if (linha < 0 || linha >= Grid->rowCount())
        return;
    const QString id = celula(linha, 0);
    LbTitulo->setText(celula(linha, 1));
    MemResumo->setPlainText(celula(linha, 3));
    QString media, qtd;
    try {
        // The count and the average come back in a single row. The id is turned into a number
        // before it joins the condition, so text that is no number becomes 0.
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("avalia"),
                                                QStringLiteral("COUNT(ID) QTD, AVG(NOTA) AVAL"),
                                                QStringLiteral("ID_SD = ") + QString::number(id.toLongLong()), QString()));
        if (l.next()) {
            media = l.value(u"AVAL");
            qtd = l.value(u"QTD");
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as avaliações: ") + MotivoErro(e));
    }
    // Reached with an empty count when the read failed; the quest is then shown as having no
    // ratings.
    if (qtd.trimmed().isEmpty())
        qtd = QStringLiteral("0");
    // The average arrives as text. Media turns it into a number and Margem into the right margin
    // that Estrelas draws at 12 pixels a star.
    vMargem = Missoes::Margem(Missoes::Media(media));
    ImgAvalia->setText(Estrelas(vMargem, 12));
    LbQtd->setText(QLatin1Char('(') + qtd + QLatin1Char(')'));
    mostraGeral(Missoes::Media(media), qtd);
    // Ticking the stored status would otherwise start TCheck and write back the same value just
    // read.
    vPreenchendo = true;
    switch (Missoes::DaPalavra(celula(linha, 4))) {
    case Missoes::Status::Favorita: RbFav->setChecked(true); break;
    case Missoes::Status::Completa: RbOk->setChecked(true); break;
    case Missoes::Status::Falha: RbFail->setChecked(true); break;
    case Missoes::Status::Nenhum: RbNull->setChecked(true); break;
    }
    vPreenchendo = false;
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail})
        r->setEnabled(true);
}

// Stores the chosen status for the current row. It runs just after the click, when the radio group
// has settled, and reads the buttons afresh instead of being told which one changed.
void TFrmQuests::TCheckTimer()
{
    TCheck->stop();
    const int linha = Grid->currentRow();
    if (linha < 0 || linha >= Grid->rowCount())
        return;
    const Missoes::Status s = RbFav->isChecked()    ? Missoes::Status::Favorita
                              : RbOk->isChecked()   ? Missoes::Status::Completa
                              : RbFail->isChecked() ? Missoes::Status::Falha
                                                    : Missoes::Status::Nenhum;
    try {
        // A false return and an exception end the same way for the grid: the cell keeps its old
        // word, so the list does not show a status that was not stored.
        if (!Missoes::GravaStatus(celula(linha, 0), s)) {
            erro(QStringLiteral("A situação da missão não foi gravada."));
            return;
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("A situação da missão não foi gravada: ") + MotivoErro(e));
        return;
    }
    // Just the cell is updated. Whether the row still belongs in the chosen list is decided at the
    // next BtnListaClick.
    if (QTableWidgetItem *i = Grid->item(linha, 4))
        i->setText(Missoes::Palavra(s));
}

void TFrmQuests::BtnCloseClick()
{
    close();
}

// Draws the user's own rating from a right margin of 0 to 75 pixels, 15 a star. A margin of 30
// gives (75 - 30) / 15 = 3, so the first three buttons turn gold; 75 leaves all of them empty.
void TFrmQuests::mostraPropria(int margem)
{
    vMargemU = margem;
    const int gold = (75 - margem) / 15;
    for (int n = 0; n < 5; ++n)
        ImgU[n]->setText(n < gold ? QString(QChar(0x2605)) : QString(QChar(0x2606)));
    ImgUAvalia->setText(Estrelas(margem, 15));
}

// Draws the average of all users at 12 pixels a star, unlike the 15 of the user's own rating. The
// count is taken as text because it can come from a query cell or from the server's answer.
void TFrmQuests::mostraGeral(double media, const QString &quantidade)
{
    vMargemG = Missoes::Margem(media);
    ImgGAvalia->setText(Estrelas(vMargemG, 12));
    LbGer->setText(QLatin1Char('(') + quantidade + QStringLiteral(") Geral"));
}

// Loads the current row's quest into the edit page and switches to it at the very end, so an error
// during the reads leaves the user on the list. With no row selected the id is 0 and nothing
// happens.
void TFrmQuests::BtnLocClick()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.BtnLocClick"));
    const int linha = Grid->currentRow();
    const qint64 id = IdMissaoQuests(celula(linha, 0));
    if (id <= 0)
        return;
    // The general rating comes from the row's details.
    GridCellClick(linha);
    try {
        Uteis::RecordReader l(Uteis::SelectRows(
            QStringLiteral("comum"), QStringLiteral("sidequest"),
            QStringLiteral("ID_USU,ID_MUN,ID_CIT,TITULO,RESUMO,DESCRICAO,ND_DE,ND_A,AMBIENTE"),
            QStringLiteral("ID = ") + QString::number(id), QString()));
        if (!l.next()) {
            erro(QStringLiteral("A missão não foi encontrada."));
            return;
        }
        // From here on saving, rating and noting act on this quest.
        vIdQuest = QString::number(id);
        LbMissao->setText(QStringLiteral("Detalhes da Missão"));
        // The test for an empty user id matters: a quest without an owner would otherwise match a
        // session without a user and be open for editing.
        const bool dono = l.value(u"ID_USU").trimmed() == Sessao().vID_USU.trimmed() && !Sessao().vID_USU.trimmed().isEmpty();
        LaySets->setEnabled(dono);
        LaySalv->setEnabled(dono);
        // The texts are made read-only and not disabled, so someone who does not own the quest can
        // still scroll and copy them. Rating and noting stay open to him.
        MemEdtRes->setReadOnly(!dono);
        MemEdtDes->setReadOnly(!dono);
        Layout19->setEnabled(true);
        BtnNpcAnota->setEnabled(true);
        // Removes the mark that a refused level range may have left on this combo.
        Campos::Limpar(CmbEdtNDf);
        EdtTitulo->setText(l.value(u"TITULO"));
        // Text that is not in the list gives -1, which max turns into 0, the first entry. A stored
        // level missing from its combo therefore shows as unrestricted.
        const auto escolhe = [](QComboBox *c, const QString &texto) {
            const int i = c->findText(texto.trimmed());
            c->setCurrentIndex(std::max(i, 0));
        };
        // The quest stores place ids while the combos list names, so each id is translated here. A
        // blank or zero id, or a place that the query does not return, gives an empty name, and
        // escolhe then falls back to the first entry.
        const auto nomeLugar = [](const QString &idLugar) {
            const qint64 n = IdMissaoQuests(idLugar);
            if (n <= 0)
                return QString();
            Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                    QStringLiteral("NOME"), QStringLiteral("ID = ") + QString::number(n),
                                                    QString()));
            return r.next() ? r.value(u"NOME") : QString();
        };
        const bool pronto = Sessao().FormReady;
        // Lowered so that choosing the world does not make CmbEdtMUNChange load the cities as
        // well. They are loaded once by the explicit call below, which must come before the city
        // is chosen.
        Sessao().FormReady = false;
        escolhe(CmbEdtMUN, nomeLugar(l.value(u"ID_MUN")));
        Sessao().FormReady = pronto;
        cidades(CmbEdtCIT, CmbEdtMUN->currentIndex() > 0 ? CmbEdtMUN->currentText() : QString());
        escolhe(CmbEdtCIT, nomeLugar(l.value(u"ID_CIT")));
        const int amb = CmbEdtAMB->findText(l.value(u"AMBIENTE").trimmed());
        CmbEdtAMB->setCurrentIndex(amb);
        escolhe(CmbEdtNDi, l.value(u"ND_DE"));
        escolhe(CmbEdtNDf, l.value(u"ND_A"));
        MemEdtRes->setPlainText(l.value(u"RESUMO"));
        MemEdtDes->setPlainText(l.value(u"DESCRICAO"));
        // The caller's own rating; who else rated is not his to read.
        Uteis::RecordReader a(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("avalia"), QStringLiteral("NOTA"),
                                                QStringLiteral("ID_SD = ") + vIdQuest + QStringLiteral(" and ID_USU = ") +
                                                    QString::number(IdMissaoQuests(Sessao().vID_USU)),
                                                QString()));
        // Without a rating of his own the value passed on is 0.
        mostraPropria(Missoes::MargemPropria(a.next() ? a.value(u"NOTA").trimmed().toInt() : 0));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível abrir a missão: ") + MotivoErro(e));
        return;
    }
    TabControl->setCurrentWidget(TabEdit);
}

// Empties the edit page for a new quest. Nothing reaches the server until BtnSalvarClick.
void TFrmQuests::BtnAddClick()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.BtnAddClick"));
    // "0" marks the quest as unsaved: ServerSave receives it in place of an id, and rating and
    // noting are refused until it changes.
    vIdQuest = QStringLiteral("0");
    LbMissao->setText(QStringLiteral("Cadastro de Missão"));
    EdtTitulo->clear();
    const bool pronto = Sessao().FormReady;
    // Keeps the reset of CmbEdtMUN from loading cities; the call to cidades below, with no world,
    // empties that combo.
    Sessao().FormReady = false;
    for (QComboBox *c : {CmbEdtMUN, CmbEdtAMB, CmbEdtNDi, CmbEdtNDf})
        c->setCurrentIndex(0);
    Sessao().FormReady = pronto;
    cidades(CmbEdtCIT, QString());
    for (QPlainTextEdit *m : {MemEdtRes, MemEdtDes}) {
        m->clear();
        m->setReadOnly(false);
    }
    Campos::Limpar(CmbEdtNDf);
    mostraGeral(0, QStringLiteral("0"));
    mostraPropria(75);
    // A quest of another owner may have left these disabled. The cast gives the braced list a
    // single type, which the loop needs because a button and a plain widget differ.
    for (QWidget *w : {LaySets, LaySalv, Layout19, static_cast<QWidget *>(BtnNpcAnota)})
        w->setEnabled(true);
    TabControl->setCurrentWidget(TabEdit);
    EdtTitulo->setFocus();
}

void TFrmQuests::BtnVoltaClick()
{
    // The list is not read again, so the selected row stays; a save has already refreshed it.
    TabControl->setCurrentWidget(TabAbre);
}

void TFrmQuests::CmbEdtMUNChange()
{
    // Index -1 is what clearing the combo produces, and it is no choice of the user.
    if (!Sessao().FormReady || CmbEdtMUN->currentIndex() < 0)
        return;
    cidades(CmbEdtCIT, CmbEdtMUN->currentIndex() > 0 ? CmbEdtMUN->currentText() : QString());
}

void TFrmQuests::EdtTituloChange()
{
    const QString limpo = Missoes::TituloLimpo(EdtTitulo->text());
    // The text is set just when cleaning changed it, because setText moves the cursor to the end.
    // It does not emit editingFinished, so the method does not call itself.
    if (limpo != EdtTitulo->text())
        EdtTitulo->setText(limpo);
}

// Checks the form, resolves the place names into ids and saves the quest under vIdQuest. When a
// check or the save fails, the page keeps what was typed, ready for another try.
void TFrmQuests::BtnSalvarClick()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.BtnSalvarClick"));
    // The title is cleaned again before the test, so one that cleaning leaves empty is refused as
    // well.
    EdtTituloChange();
    if (EdtTitulo->text().trimmed().isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Dê um título à missão."));
        EdtTitulo->setFocus();
        return;
    }
    Missoes::TMissao m;
    m.titulo = EdtTitulo->text();
    m.resumo = MemEdtRes->toPlainText();
    m.descricao = MemEdtDes->toPlainText();
    m.ambiente = CmbEdtAMB->currentIndex() > 0 ? CmbEdtAMB->currentText() : QStringLiteral("Todos");
    // A level left on the first entry takes the widest bound: 0 for the start and 99 for the end.
    // Choosing just a start of 10 stores 10 to 99, while 10 to 5 is refused below.
    m.de = CmbEdtNDi->currentIndex() > 0 ? CmbEdtNDi->currentText().toInt() : 0;
    m.ate = CmbEdtNDf->currentIndex() > 0 ? CmbEdtNDf->currentText().toInt() : 99;
    // A range whose start passes its end would match no level at all.
    if (m.de > m.ate) {
        Campos::Marcar(CmbEdtNDf, QStringLiteral("O nível final vem antes do inicial."));
        Campos::Conferir({CmbEdtNDf});
        return;
    }
    Campos::Limpar(CmbEdtNDf);
    try {
        if (CmbEdtMUN->currentIndex() > 0) {
            m.idMundo = IdLugarQuests(QStringLiteral("TIPO = 'Mundo' and NOME = ") + Uteis::QuotedStr(CmbEdtMUN->currentText()));
            // The city is looked up within the world just found, as in filtro; without a world id
            // it is left unset.
            if (CmbEdtCIT->currentIndex() > 0 && m.idMundo > 0)
                m.idCidade = IdLugarQuests(QStringLiteral("ID_MUN = ") + QString::number(m.idMundo) +
                                           QStringLiteral(" and NOME = ") + Uteis::QuotedStr(CmbEdtCIT->currentText()));
        }
        const int id = Uteis::ServerSave(QStringLiteral("comum"), QStringLiteral("sidequest"), vIdQuest, Missoes::Campos(),
                                         Missoes::Valores(m, Sessao().vID_USU));
        // Thrown inside the try on purpose: an answer without an id takes the same path as any
        // other failure, and vIdQuest keeps its old value.
        if (id <= 0)
            throw std::runtime_error("o servidor não devolveu a missão");
        // The returned id replaces the "0" of a new quest, so the next save goes to this quest and
        // it can be rated.
        vIdQuest = QString::number(id);
    } catch (const std::exception &e) {
        // The reason goes to the error log, while the user gets a general request to try again.
        Uteis::AppendError(QStringLiteral("TFrmQuests.BtnSalvarClick: ") + MotivoErro(e));
        erro(QStringLiteral("Falha ao Salvar tente Salvar novamente!"));
        return;
    }
    LbMissao->setText(QStringLiteral("Detalhes da Missão"));
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Quest Salva com Sucesso"));
    // Refreshes the list behind the edit page, so a new or renamed quest is there on return. The
    // row selection is lost, but vIdQuest still identifies the quest being edited.
    BtnListaClick();
    Layout19->setEnabled(true);
}

// Sends a rating of 1 to 5 stars for the open quest. The stars are redrawn after the server has
// answered, so a failed call leaves the previous rating on screen.
void TFrmQuests::ImgU1Click(int estrelas)
{
    Uteis::Trace(QStringLiteral("TFrmQuests.ImgU1Click"));
    const qint64 id = IdMissaoQuests(vIdQuest);
    // A quest not saved yet has nothing to rate.
    if (id <= 0) {
        mostraPropria(75);
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Salve a missão antes de avaliá-la."));
        return;
    }
    try {
        const QJsonObject r = Uteis::ServerCall(QStringLiteral("AvaliarMissao"), {QString::number(id), QString::number(estrelas)})
                                  .toObject();
        mostraPropria(Missoes::MargemPropria(estrelas));
        // The answer carries the new average and count, which saves another query. A field missing
        // from it reads as 0.
        mostraGeral(r.value(QStringLiteral("media")).toDouble(),
                    QString::number(r.value(QStringLiteral("quantidade")).toInteger()));
    } catch (const std::exception &e) {
        erro(QStringLiteral("A avaliação não foi gravada: ") + MotivoErro(e));
    }
}

// Copies the open quest into the campaign's notes, on condition that the user has rated it. The
// rating is looked up on the server and not taken from the stars on screen.
void TFrmQuests::BtnNpcAnotaClick()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.BtnNpcAnotaClick"));
    const qint64 id = IdMissaoQuests(vIdQuest);
    try {
        bool avaliada = false;
        // An unsaved quest cannot have a rating, so the query is skipped and the method ends in
        // the request to rate it.
        if (id > 0) {
            Uteis::RecordReader a(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("avalia"), QStringLiteral("NOTA"),
                                                    QStringLiteral("ID_SD = ") + QString::number(id) +
                                                        QStringLiteral(" and ID_USU = ") +
                                                        QString::number(IdMissaoQuests(Sessao().vID_USU)),
                                                    QString()));
            // The row's existence is enough; the value of the rating does not matter.
            avaliada = a.next();
        }
        if (!avaliada) {
            if (Mensagem)
                Mensagem->Alerta(QStringLiteral("Avalie a Missão antes de copiar para suas anotações!"));
            return;
        }
        // Takes the texts as they stand on the page, including changes not saved yet, and writes
        // them to the notes of the session's current campaign.
        Missoes::AnotaNaCampanha(Sessao().vID_CMP, EdtTitulo->text(), MemEdtRes->toPlainText(), MemEdtDes->toPlainText());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmQuests.BtnNpcAnotaClick: ") + MotivoErro(e));
        erro(QStringLiteral("A missão não foi anotada: ") + MotivoErro(e));
        return;
    }
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Quest Anotada"));
}

namespace QuestsUi {

// Opens a fresh library on the requested page. One instance exists at a time: the previous one is
// deleted first, which does nothing when the pointer is null.
TFrmQuests *Abrir(const QString &aba)
{
    delete FrmQuests;
    FrmQuests = new TFrmQuests;
    // Set before the form is shown, because FormShow runs from the show event and reads it. Any
    // other name, an empty one included, opens the quest list.
    FrmQuests->vAbaQuest = aba == QLatin1String("TabLinks") ? aba : QStringLiteral("TabAbre");
    // Stays down until TiniciaTimer has finished, so the signals and resizes of the opening are
    // ignored.
    Sessao().FormReady = false;
    Shell::MostrarFormulario(FrmQuests);
    return FrmQuests;
}

// Registers Abrir with both the shell and the campaign screens. The campaign's opener takes no
// page name, so it leads to the quest list.
void LigarAbridores()
{
    Shell::Abridores().Quests = [](const QString &aba) { Abrir(aba); };
    VizinhosCampanha().Quests = [] { Abrir(QString()); };
}

void Destruir()
{
    delete FrmQuests;
    // Clearing the pointer lets a second call, or a later Abrir, delete it again without harm.
    FrmQuests = nullptr;
}

}
