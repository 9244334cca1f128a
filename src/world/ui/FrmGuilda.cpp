/*
 * Runs the guild and organisation window, a stack of two pages: a search list and a form for one
 * entry. A search fills the grid from Guildas::Buscar. Opening a row copies its id and bank into
 * vIdOrg and vBanco, from which MontaOrg loads the form, and saving sends the form back through
 * Guildas::Salvar. Both pages can also attach an entry to the campaign or, when the window was
 * opened from the places form with a city, to that city. vIdOrg, vBanco and entrada describe the
 * entry on the form and must change together. GuildaUi::Abrir replaces the window on each opening
 * and hands over the city before showing it.
 */
#include "FrmGuilda.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Conexao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// The one window instance: Abrir deletes and replaces it, and Destruir deletes it and sets it back
// to null.
TFrmGuilda *FrmGuilda = nullptr;

namespace {

// Compared with the session's CallingFormName in daCidade, so it must match that form's name
// exactly.
const QString kLocais = QStringLiteral("FrmLocais");

// Returns the same pointer it was given, so a widget can be created, named and stored in one
// expression with its own type kept.
template <typename T>
T *nomeadoGuilda(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The size is relative to the widget's font, so the title follows the application font: 9 points
// become 13.
QLabel *tituloGuilda(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}

// Builds and connects the widgets without reading any entries; the first search waits for
// FormShow, by which time Abrir has set the city.
TFrmGuilda::TFrmGuilda(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmGuilda"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    BtnClose = nomeadoGuilda(new QToolButton(this), "BtnClose");
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    topo->addWidget(tituloGuilda(QStringLiteral("Guildas e Organizações"), this), 1);
    BtnInfDistXP = nomeadoGuilda(new QToolButton(this), "BtnInfDistXP");
    BtnInfDistXP->setText(QStringLiteral("?"));
    BtnInfDistXP->setToolTip(QStringLiteral("Ajuda"));
    topo->addWidget(BtnInfDistXP);
    raiz->addLayout(topo);
    TabControl = nomeadoGuilda(new QStackedWidget(this), "TabControl");
    raiz->addWidget(TabControl, 1);

    // Search.
    TabLoc = nomeadoGuilda(new QWidget, "TabLoc");
    auto *vl = new QVBoxLayout(TabLoc);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Contendo:"), TabLoc));
    EdtContendo = nomeadoGuilda(new QLineEdit(TabLoc), "EdtContendo");
    // Lets eventFilter start the search when Enter is pressed in this box.
    EdtContendo->installEventFilter(this);
    busca->addWidget(EdtContendo, 1);
    BtnLoc = nomeadoGuilda(new QPushButton(QStringLiteral("Localizar"), TabLoc), "BtnLoc");
    busca->addWidget(BtnLoc);
    vl->addLayout(busca);
    auto *org = new QHBoxLayout;
    RbTodas = nomeadoGuilda(new QRadioButton(QStringLiteral("Todas"), TabLoc), "RbTodas");
    RbComum = nomeadoGuilda(new QRadioButton(QStringLiteral("Comunidade"), TabLoc), "RbComum");
    RbMinhas = nomeadoGuilda(new QRadioButton(QStringLiteral("Minhas"), TabLoc), "RbMinhas");
    RbLivros = nomeadoGuilda(new QRadioButton(QStringLiteral("Livros"), TabLoc), "RbLivros");
    auto *grupo = new QButtonGroup(TabLoc);
    for (QRadioButton *r : {RbTodas, RbComum, RbMinhas, RbLivros}) {
        grupo->addButton(r);
        org->addWidget(r);
    }
    RbTodas->setChecked(true);
    org->addStretch();
    vl->addLayout(org);
    GridLoc = nomeadoGuilda(new QTableWidget(0, 5, TabLoc), "GridLoc");
    GridLoc->setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("LISTA"), QStringLiteral("BANCO"), QStringLiteral("ID_USU")});
    // Only the name stays visible. The hidden columns still carry data: column 0 (id) and column 3
    // (bank) are read back through celula when a row is opened or attached.
    for (int c : {0, 2, 3, 4})
        GridLoc->setColumnHidden(c, true);
    GridLoc->verticalHeader()->hide();
    GridLoc->horizontalHeader()->setStretchLastSection(true);
    GridLoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLoc->setSelectionMode(QAbstractItemView::SingleSelection);
    vl->addWidget(GridLoc, 1);
    auto *botoes = new QHBoxLayout;
    BtnAbrir = nomeadoGuilda(new QPushButton(QStringLiteral("Abrir"), TabLoc), "BtnAbrir");
    BtnNovo = nomeadoGuilda(new QPushButton(QStringLiteral("Nova"), TabLoc), "BtnNovo");
    BtnCmp01 = nomeadoGuilda(new QPushButton(QStringLiteral("Permitir aos meus jogadores"), TabLoc), "BtnCmp01");
    BtnCit01 = nomeadoGuilda(new QPushButton(QStringLiteral("Adicionar à Minha Cidade"), TabLoc), "BtnCit01");
    for (QPushButton *b : {BtnAbrir, BtnNovo, BtnCmp01, BtnCit01})
        botoes->addWidget(b);
    botoes->addStretch();
    vl->addLayout(botoes);
    TabControl->addWidget(TabLoc);

    // One entry.
    TabView = nomeadoGuilda(new QWidget, "TabView");
    auto *g = new QGridLayout(TabView);
    g->setColumnStretch(1, 1);
    // Current grid row; the last widget placed in a row advances it with l++, so a new field must
    // keep that pattern.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Nome:"), TabView), l, 0, Qt::AlignRight);
    EdtNome = nomeadoGuilda(new QLineEdit(TabView), "EdtNome");
    g->addWidget(EdtNome, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), TabView), l, 0, Qt::AlignRight);
    auto *linhaTipo = new QHBoxLayout;
    CmbTipo = nomeadoGuilda(new QComboBox(TabView), "CmbTipo");
    CmbTipo->addItems(Guildas::Tipos());
    linhaTipo->addWidget(CmbTipo);
    linhaTipo->addSpacing(16);
    linhaTipo->addWidget(new QLabel(QStringLiteral("Compartilhar:"), TabView));
    CmbComum = nomeadoGuilda(new QComboBox(TabView), "CmbComum");
    CmbComum->addItems(Guildas::Compartilhar());
    linhaTipo->addWidget(CmbComum);
    linhaTipo->addStretch();
    g->addLayout(linhaTipo, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), TabView), l, 0, Qt::AlignRight | Qt::AlignTop);
    MemDesc = nomeadoGuilda(new QPlainTextEdit(TabView), "MemDesc");
    g->addWidget(MemDesc, l, 1);
    // Uses the description's own row before moving on, so the description takes the spare height.
    g->setRowStretch(l++, 1);
    auto *rodape = new QHBoxLayout;
    LbSalvar = nomeadoGuilda(new QLabel(TabView), "LbSalvar");
    LbSalvar->setWordWrap(true);
    rodape->addWidget(LbSalvar, 1);
    BtnCmp02 = nomeadoGuilda(new QPushButton(QStringLiteral("Permitir aos meus jogadores"), TabView), "BtnCmp02");
    BtnCit02 = nomeadoGuilda(new QPushButton(QStringLiteral("Adicionar à Minha Cidade"), TabView), "BtnCit02");
    BtnSalvar = nomeadoGuilda(new QPushButton(QStringLiteral("Salvar"), TabView), "BtnSalvar");
    for (QPushButton *b : {BtnCmp02, BtnCit02, BtnSalvar})
        rodape->addWidget(b);
    g->addLayout(rodape, l++, 0, 1, 2);
    TabControl->addWidget(TabView);

    // Delays the search after a source button is clicked; see RbTodasMouseUp.
    TLoc = new QTimer(this);
    TLoc->setSingleShot(true);
    TLoc->setInterval(50);

    connect(BtnClose, &QToolButton::clicked, this, &TFrmGuilda::BtnCloseClick);
    connect(BtnInfDistXP, &QToolButton::clicked, this, &TFrmGuilda::BtnInfDistXPClick);
    connect(BtnLoc, &QPushButton::clicked, this, &TFrmGuilda::BtnLocClick);
    // clicked comes only from the user and once per press. toggled would also fire for the button
    // being unchecked and for setChecked calls in code.
    for (QRadioButton *r : {RbTodas, RbComum, RbMinhas, RbLivros})
        connect(r, &QRadioButton::clicked, this, &TFrmGuilda::RbTodasMouseUp);
    connect(TLoc, &QTimer::timeout, this, &TFrmGuilda::BtnLocClick);
    connect(GridLoc, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { GridLocCellDblClick(r); });
    connect(GridLoc, &QTableWidget::currentCellChanged, this, [this] { linhaEscolhida(); });
    connect(BtnAbrir, &QPushButton::clicked, this, &TFrmGuilda::BtnAbrirClick);
    connect(BtnNovo, &QPushButton::clicked, this, &TFrmGuilda::BtnNovoClick);
    connect(BtnCmp01, &QPushButton::clicked, this, &TFrmGuilda::BtnCmp01Click);
    connect(BtnCit01, &QPushButton::clicked, this, &TFrmGuilda::BtnCit01Click);
    connect(EdtNome, &QLineEdit::textChanged, this, &TFrmGuilda::EdtNomeChange);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmGuilda::BtnSalvarClick);
    connect(BtnCmp02, &QPushButton::clicked, this, &TFrmGuilda::BtnCmp02Click);
    connect(BtnCit02, &QPushButton::clicked, this, &TFrmGuilda::BtnCit02Click);
    TabControl->setCurrentWidget(TabLoc);
    // No row exists yet, so this leaves the row buttons disabled from the start.
    linhaEscolhida();
}

void TFrmGuilda::showEvent(QShowEvent *ev)
{
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Skipping them keeps the list and selection instead of searching again.
    QWidget::showEvent(ev);
    if (!ev->spontaneous())
        FormShow();
}

void TFrmGuilda::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // FormReady is false while the window is being opened, so the resizes caused by SetSize and
    // the first layout don't reach GetSize.
    if (Sessao().FormReady && isVisible())
        Aparencia::GetSize(this);
}

// Handles both the main and the keypad Enter, and returns true so that the key goes no further.
bool TFrmGuilda::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == EdtContendo && ev->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(ev)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtnLocClick();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// Before the message service exists the text is dropped, so callers can report without checking.
void TFrmGuilda::erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
}

// Needs both the calling form and a city pointer. adicionarCidade relies on this check before it
// dereferences cidade.
bool TFrmGuilda::daCidade() const
{
    return Sessao().CallingFormName == kLocais && cidade;
}

void TFrmGuilda::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmGuilda.FormShow"));
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    Aparencia::SetSize(this);
    BtnLocClick();
    // Set last, after sizing and the first search, because from here on resizeEvent passes sizes
    // to GetSize.
    s.FormReady = true;
    Uteis::Trace(QStringLiteral("TFrmGuilda.FormShow_End"));
}

// Todas has no test of its own: it is the answer when none of the other three is checked.
Guildas::Fonte TFrmGuilda::fonte() const
{
    if (RbComum->isChecked())
        return Guildas::Fonte::Comunidade;
    if (RbMinhas->isChecked())
        return Guildas::Fonte::Minhas;
    if (RbLivros->isChecked())
        return Guildas::Fonte::Livros;
    return Guildas::Fonte::Todas;
}

void TFrmGuilda::BtnLocClick()
{
    // Cancels a search still waiting from a source button, so pressing Localizar within those 50
    // ms searches once, not twice.
    TLoc->stop();
    TabControl->setCurrentWidget(TabLoc);
    // Emptied before the query, so a failed search leaves an empty list rather than the previous
    // results.
    GridLoc->setRowCount(0);
    QList<Guildas::TLinha> linhas;
    try {
        linhas = Guildas::Buscar(fonte(), Sessao().vID_USU, EdtContendo->text());
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível buscar as organizações: ") + MotivoErro(e));
    }
    GridLoc->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const auto &l = linhas[r];
        // The order must match the grid's headers, since other methods read the cells by column
        // number.
        const QStringList cel = {l.id, l.nome, l.lista, l.banco, l.idUsu};
        for (int c = 0; c < cel.size(); ++c)
            GridLoc->setItem(r, c, new QTableWidgetItem(cel[c]));
    }
    // Leaves no row chosen after a search. If none was current before, no change signal is sent,
    // hence the direct call to linhaEscolhida.
    GridLoc->setCurrentCell(-1, -1);
    linhaEscolhida();
}

// Each click restarts the 50 ms wait, so quick changes between sources end in one search, with the
// last source chosen.
void TFrmGuilda::RbTodasMouseUp()
{
    TLoc->start();
}

// Gives an empty string for row -1 or a cell without an item, so callers need no null check.
QString TFrmGuilda::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = linha >= 0 ? GridLoc->item(linha, coluna) : nullptr;
    return i ? i->text() : QString();
}

// Keeps the list's buttons in step with the current row. Attaching to the campaign also needs the
// row's bank to be Comum, and attaching to the city needs daCidade.
void TFrmGuilda::linhaEscolhida()
{
    const int r = GridLoc->currentRow();
    const bool linha = r >= 0 && r < GridLoc->rowCount();
    BtnAbrir->setEnabled(linha);
    BtnCmp01->setEnabled(linha && celula(r, 3) == QLatin1String(Guildas::Comum));
    BtnCit01->setEnabled(linha && daCidade());
}

void TFrmGuilda::GridLocCellDblClick(int linha)
{
    if (linha < 0 || linha >= GridLoc->rowCount())
        return;
    // BtnAbrirClick works from the current row, so the double-clicked row is made current first.
    GridLoc->setCurrentCell(linha, 1);
    linhaEscolhida();
    BtnAbrirClick();
}

void TFrmGuilda::BtnAbrirClick()
{
    const int r = GridLoc->currentRow();
    if (r < 0 || r >= GridLoc->rowCount())
        return;
    // Both must be set before MontaOrg, which reads the entry from them.
    vIdOrg = celula(r, 0);
    vBanco = celula(r, 3);
    MontaOrg();
    TabControl->setCurrentWidget(TabView);
}

void TFrmGuilda::BtnNovoClick()
{
    // Id "0" marks an entry not stored yet: MontaOrg skips the read and shows a blank form, and
    // the buttons that attach it stay refused until a save gives it an id.
    vIdOrg = QStringLiteral("0");
    vBanco = QString::fromLatin1(Guildas::Comum);
    MontaOrg();
    TabControl->setCurrentWidget(TabView);
}

// Loads the entry, works out the user's rights and then fills the form. After a failed read the
// fields are blank, but vIdOrg keeps the requested id.
void TFrmGuilda::MontaOrg()
{
    LbSalvar->clear();
    std::optional<Guildas::TEntrada> lida;
    if (vIdOrg != QLatin1String("0")) {
        try {
            lida = Guildas::Ler(vBanco, vIdOrg);
        } catch (const std::exception &e) {
            erro(QStringLiteral("Não foi possível ler a organização: ") + MotivoErro(e));
        }
    }
    entrada = lida.value_or(Guildas::TEntrada{});
    entrada.banco = vBanco;
    // An entry the server does not show reads as nothing to change.
    if (!lida && vIdOrg != QLatin1String("0"))
        entrada.id = vIdOrg, entrada.idUsu = QStringLiteral("?");
    // Must follow the lines that complete entrada, because the rights depend on its bank, id and
    // owner.
    const Guildas::TDireitos d = Guildas::Direitos(entrada, Sessao().vID_USU, Sessao().vAcesso);
    CmbTipo->setEnabled(d.tipoNomeNivel);
    CmbComum->setEnabled(d.tipoNomeNivel);
    EdtNome->setReadOnly(!d.tipoNomeNivel);
    MemDesc->setReadOnly(!d.descricao);
    BtnSalvar->setEnabled(d.salvar);
    BtnCmp02->setEnabled(d.anexar);
    BtnCit02->setEnabled(vIdOrg != QLatin1String("0") && daCidade());
    const int tipo = CmbTipo->findText(entrada.lista);
    // A type missing from the list gives -1 and shows the first one instead.
    CmbTipo->setCurrentIndex(tipo < 0 ? 0 : tipo);
    // Also triggers EdtNomeChange, so a stored name is cleaned as it is shown.
    EdtNome->setText(entrada.nome);
    CmbComum->setCurrentIndex(entrada.comum);
    MemDesc->setPlainText(entrada.descricao);
}

void TFrmGuilda::EdtNomeChange()
{
    const QString limpo = Uteis::StripQuotesCommas(EdtNome->text());
    if (limpo != EdtNome->text()) {
        // Without the blocker, setText would call this method again from inside itself.
        const QSignalBlocker b(EdtNome);
        // Read before setText, which moves the cursor to the end. If cleaning cuts five characters
        // to four with the cursor at 5, it is put back at 4.
        const int pos = EdtNome->cursorPosition();
        EdtNome->setText(limpo);
        EdtNome->setCursorPosition(qMin(pos, int(limpo.size())));
    }
}

void TFrmGuilda::BtnSalvarClick()
{
    LbSalvar->clear();
    // Entries of the Dados bank are not edited here; the user is sent to the other program and
    // nothing is written.
    if (vBanco == QLatin1String(Guildas::Dados)) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Edite essa organização no programa de Cadastros"));
        return;
    }
    EdtNomeChange();
    if (EdtNome->text().trimmed().isEmpty()) {
        LbSalvar->setText(QStringLiteral("Descreva um nome"));
        erro(QStringLiteral("Descreva um nome"));
        return;
    }
    // Starts from the loaded entry so that fields without a widget, such as bank and owner, are
    // kept. entrada itself changes only once the save succeeds.
    Guildas::TEntrada e = entrada;
    e.id = vIdOrg;
    e.lista = CmbTipo->currentText();
    e.nome = EdtNome->text();
    // A combo with nothing selected returns -1, which is stored as 0.
    e.comum = qMax(0, CmbComum->currentIndex());
    e.descricao = MemDesc->toPlainText();
    int id = 0;
    try {
        id = Guildas::Salvar(e, Sessao().vID_USU);
    } catch (const std::exception &ex) {
        // The page keeps what was typed for another try.
        const QString t = QStringLiteral("Não foi gravado: ") + MotivoErro(ex);
        LbSalvar->setText(t);
        erro(t);
        return;
    }
    // Keeps the id returned by the save. After a first save sent as "0" returns 12, the next save
    // goes out as "12" and so names the same entry.
    vIdOrg = QString::number(id);
    e.id = vIdOrg;
    // A new entry has no owner, so the current user becomes it; an entry that already has one
    // keeps it.
    if (e.idUsu.isEmpty())
        e.idUsu = e.idCmp = Sessao().vID_USU;
    entrada = e;
    // The entry now has a real id, so it can be attached without being reopened.
    BtnCmp02->setEnabled(true);
    BtnCit02->setEnabled(daCidade());
    LbSalvar->setText(QStringLiteral("Organização salva."));
}

// Shared by both pages, which differ only in the text for an entry already in the campaign. A
// result of Nada shows no message.
void TFrmGuilda::anexar(const QString &idOrg, const QString &jaAdicionada)
{
    Guildas::Anexo a = Guildas::Anexo::Nada;
    try {
        a = Guildas::Anexar(idOrg, Sessao().vID_CMP);
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível adicionar à campanha: ") + MotivoErro(e));
        return;
    }
    if (!Mensagem)
        return;
    if (a == Guildas::Anexo::JaEstava)
        Mensagem->OK(jaAdicionada);
    else if (a == Guildas::Anexo::Anexada)
        Mensagem->OK(QStringLiteral("Organização adicionada a Campanha"));
}

void TFrmGuilda::BtnCmp01Click()
{
    const int r = GridLoc->currentRow();
    // Checks the row and bank again rather than relying on the button being disabled.
    if (r < 0 || r >= GridLoc->rowCount() || celula(r, 3) == QLatin1String(Guildas::Dados))
        return;
    anexar(celula(r, 0), QStringLiteral("Esta Organização já está adicionada à campanha."));
}

void TFrmGuilda::BtnCmp02Click()
{
    if (vIdOrg == QLatin1String("0") || vBanco == QLatin1String(Guildas::Dados))
        return;
    anexar(vIdOrg, QStringLiteral("Esta Organização já está adicionada a Campanha"));
}

// Both pages end here. Without a city nothing happens, and a failure is reported without closing
// or changing the page.
void TFrmGuilda::adicionarCidade(const QString &nome, const QString &idOrg, const QString &banco)
{
    if (!daCidade())
        return;
    try {
        Guildas::AdicionaCidade(*cidade, nome, idOrg, banco, Sessao().vID_CMP);
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível adicionar à campanha: ") + MotivoErro(e));
    }
}

void TFrmGuilda::BtnCit01Click()
{
    const int r = GridLoc->currentRow();
    if (r < 0 || r >= GridLoc->rowCount())
        return;
    adicionarCidade(celula(r, 1), celula(r, 0), celula(r, 3));
}

void TFrmGuilda::BtnCit02Click()
{
    if (vIdOrg == QLatin1String("0"))
        return;
    // The name is taken from the edit box, so it is the text on screen, whether or not it has been
    // saved.
    adicionarCidade(EdtNome->text(), vIdOrg, vBanco);
}

// On the form it goes back to the list through a new search, which picks up a name just saved;
// only on the list does it close the window.
void TFrmGuilda::BtnCloseClick()
{
    if (TabControl->currentWidget() == TabView) {
        BtnLocClick();
        return;
    }
    close();
}

void TFrmGuilda::BtnInfDistXPClick()
{
    // Stops resizeEvent from calling GetSize while the help opens; the size is passed on
    // explicitly just below. FormShow sets the flag again on the next show.
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("45"), QStringLiteral("Guildas e Organizações"), 12);
}

namespace GuildaUi {

// A null city is allowed and leaves the city buttons disabled. Nothing here deletes cidade, so the
// caller must keep it alive while the window can use it.
TFrmGuilda *Abrir(Guildas::ICidadeOrgs *cidade)
{
    delete FrmGuilda;
    FrmGuilda = new TFrmGuilda;
    FrmGuilda->cidade = cidade;
    // Cleared before showing, so that resizes during opening are ignored until FormShow has
    // finished.
    Sessao().FormReady = false;
    Shell::MostrarFormulario(FrmGuilda);
    return FrmGuilda;
}

void LigarAbridores()
{
    // The campaign's opener passes no city, so this route offers only the campaign buttons.
    VizinhosCampanha().Guilda = [] { Abrir(nullptr); };
}

void Destruir()
{
    delete FrmGuilda;
    // Without the reset, a later Abrir or a second Destruir would delete the same window twice.
    FrmGuilda = nullptr;
}

}
