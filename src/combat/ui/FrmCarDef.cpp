/*
 * Lists the traits and defects a user may see, edits one of them and composes its bonuses, on
 * three pages of one stacked widget. GridCellClick or BtnAdicionarClick fills `entrada` and the
 * controls; BtnBonPenClick takes one statement out of the benefit text for Painel,
 * BtnConfirmaClick puts it back, and BtnSalvarClick gathers the controls into a new entry and
 * stores it. m_lendo silences the name checks while the controls are being filled.
 * Sessao().FormReady and vMontando are shared with the rest of the program, so they are set and
 * restored in a fixed order. The functions in CarDefUi own the single form.
 */
#include "FrmCarDef.h"

#include "Aparencia.h"
#include "Enquadramento.h"
#include "Conexao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "PainelBeneficio.h"
#include "Sessao.h"
#include "Texto.h"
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
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// The one instance: Abrir replaces it, and Destruir deletes it and sets it back to null.
TFrmCarDef *FrmCarDef = nullptr;

namespace {

// Gives back the same pointer with its type kept, so a control is made, named and stored in one
// statement.
template <typename T>
T *nomeadoCarDef(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLabel *titulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QToolButton *voltar(const char *nome, QWidget *pai)
{
    auto *b = nomeadoCarDef(new QToolButton(pai), nome);
    b->setArrowType(Qt::LeftArrow);
    b->setToolTip(QStringLiteral("Voltar"));
    return b;
}

// What went wrong with a server call, in the user's words.
}

// Builds the pages in the order list, edit, benefit, which BtnVoltaClick relies on. Nearly every
// signal is connected at the end, so the initial values set on the way do not run the slots.
TFrmCarDef::TFrmCarDef(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCarDef"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    TabControl1 = nomeadoCarDef(new QStackedWidget(this), "TabControl1");
    // The benefit editor is wider than the list: the window widens to hold the page it
    // turns to, as far as the screen allows.
    connect(TabControl1, &QStackedWidget::currentChanged, this, [this] {
        // Adding the first page already emits currentChanged, at a time when the form is hidden
        // and has no size worth adjusting.
        if (isVisible())
            Aparencia::AmpliarAoConteudo(this);
    });
    raiz->addWidget(TabControl1);

    // List.
    TabLista = nomeadoCarDef(new QWidget, "TabLista");
    auto *vl = new QVBoxLayout(TabLista);
    auto *topo = new QHBoxLayout;
    BtnClose = nomeadoCarDef(new QToolButton(TabLista), "BtnClose");
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    topo->addWidget(titulo(QStringLiteral("Características ou Defeitos"), TabLista), 1);
    BtnAdicionar = nomeadoCarDef(new QPushButton(QStringLiteral("Adicionar"), TabLista), "BtnAdicionar");
    topo->addWidget(BtnAdicionar);
    vl->addLayout(topo);
    auto *filtros = new QHBoxLayout;
    RbAll = nomeadoCarDef(new QRadioButton(QStringLiteral("Todas"), TabLista), "RbAll");
    RbCar = nomeadoCarDef(new QRadioButton(QStringLiteral("Características"), TabLista), "RbCar");
    RbDef = nomeadoCarDef(new QRadioButton(QStringLiteral("Defeitos"), TabLista), "RbDef");
    auto *grupoFiltro = new QButtonGroup(TabLista);
    for (QRadioButton *r : {RbAll, RbCar, RbDef}) {
        grupoFiltro->addButton(r);
        filtros->addWidget(r);
    }
    RbAll->setChecked(true);
    filtros->addSpacing(24);
    filtros->addWidget(new QLabel(QStringLiteral("Contendo:"), TabLista));
    EdtContendo = nomeadoCarDef(new QLineEdit(TabLista), "EdtContendo");
    EdtContendo->setPlaceholderText(QStringLiteral("Enter para buscar"));
    // Enter in this field is caught by eventFilter, which runs the search.
    EdtContendo->installEventFilter(this);
    filtros->addWidget(EdtContendo, 1);
    vl->addLayout(filtros);
    Grid = nomeadoCarDef(new QTableWidget(0, 3, TabLista), "Grid");
    Grid->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Tipo"), QStringLiteral("Nome")});
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setColumnWidth(0, 50);
    Grid->setColumnWidth(1, 110);
    Grid->horizontalHeader()->setStretchLastSection(true);
    vl->addWidget(Grid, 1);
    TabControl1->addWidget(TabLista);

    // Edit.
    TabEdita = nomeadoCarDef(new QWidget, "TabEdita");
    auto *ve = new QVBoxLayout(TabEdita);
    auto *topoE = new QHBoxLayout;
    BtnVolta = voltar("BtnVolta", TabEdita);
    topoE->addWidget(BtnVolta);
    topoE->addWidget(titulo(QStringLiteral("Característica ou Defeito"), TabEdita), 1);
    ve->addLayout(topoE);
    auto *g = new QGridLayout;
    g->setColumnStretch(1, 1);
    // Current grid row. The last item placed in a row advances it, so a new row can be put in
    // between without renumbering the others.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Nome:"), TabEdita), l, 0, Qt::AlignRight);
    auto *linhaNome = new QHBoxLayout;
    EdtNome = nomeadoCarDef(new QLineEdit(TabEdita), "EdtNome");
    RbEdtCarac = nomeadoCarDef(new QRadioButton(QStringLiteral("Característica"), TabEdita), "RbEdtCarac");
    RbEdtDef = nomeadoCarDef(new QRadioButton(QStringLiteral("Defeito"), TabEdita), "RbEdtDef");
    auto *grupoTipo = new QButtonGroup(TabEdita);
    grupoTipo->addButton(RbEdtCarac);
    grupoTipo->addButton(RbEdtDef);
    linhaNome->addWidget(EdtNome, 1);
    linhaNome->addWidget(RbEdtCarac);
    linhaNome->addWidget(RbEdtDef);
    g->addLayout(linhaNome, l++, 1);
    LbNomeAviso = nomeadoCarDef(new QLabel(TabEdita), "LbNomeAviso");
    LbNomeAviso->setStyleSheet(QStringLiteral("color: #c0392b;"));
    LbNomeAviso->hide();
    g->addWidget(LbNomeAviso, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Fonte:"), TabEdita), l, 0, Qt::AlignRight);
    auto *linhaFonte = new QHBoxLayout;
    CmbFonte = nomeadoCarDef(new QComboBox(TabEdita), "CmbFonte");
    // The order of these items matters: PosicaoFonte and IdFonte translate between position and
    // stored id, and CmbFonteChange treats position 1 as the magazine.
    CmbFonte->addItems(CarDef::Fontes());
    LbEdi = new QLabel(QStringLiteral("Edição"), TabEdita);
    EdtEdi = nomeadoCarDef(new QLineEdit(TabEdita), "EdtEdi");
    EdtEdi->setMaximumWidth(70);
    EdtPag = nomeadoCarDef(new QLineEdit(TabEdita), "EdtPag");
    EdtPag->setMaximumWidth(70);
    linhaFonte->addWidget(CmbFonte);
    linhaFonte->addSpacing(12);
    linhaFonte->addWidget(LbEdi);
    linhaFonte->addWidget(EdtEdi);
    linhaFonte->addSpacing(12);
    linhaFonte->addWidget(new QLabel(QStringLiteral("Página"), TabEdita));
    linhaFonte->addWidget(EdtPag);
    linhaFonte->addStretch();
    g->addLayout(linhaFonte, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), TabEdita), l, 0, Qt::AlignRight | Qt::AlignTop);
    MemDesc = nomeadoCarDef(new QPlainTextEdit(TabEdita), "MemDesc");
    g->addWidget(MemDesc, l, 1);
    g->setRowStretch(l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Bônus e Penalidades:"), TabEdita), l, 0, Qt::AlignRight);
    auto *linhaBen = new QHBoxLayout;
    EdtBenef = nomeadoCarDef(new QLineEdit(TabEdita), "EdtBenef");
    CmbBen = nomeadoCarDef(new QComboBox(TabEdita), "CmbBen");
    CmbBen->setToolTip(QStringLiteral("Declaração a editar"));
    BtnBonPen = nomeadoCarDef(new QPushButton(QStringLiteral("Editar"), TabEdita), "BtnBonPen");
    BtnLmpBen = nomeadoCarDef(new QPushButton(QStringLiteral("Limpar"), TabEdita), "BtnLmpBen");
    linhaBen->addWidget(EdtBenef, 1);
    linhaBen->addWidget(CmbBen);
    linhaBen->addWidget(BtnBonPen);
    linhaBen->addWidget(BtnLmpBen);
    g->addLayout(linhaBen, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Compartilhar:"), TabEdita), l, 0, Qt::AlignRight);
    auto *linhaComum = new QHBoxLayout;
    CmbComum = nomeadoCarDef(new QComboBox(TabEdita), "CmbComum");
    // The position in this list is itself the stored value of `comum`, with no translation, so
    // reordering the items would change the meaning of saved entries.
    CmbComum->addItems(CarDef::Compartilhar());
    linhaComum->addWidget(CmbComum);
    linhaComum->addStretch();
    g->addLayout(linhaComum, l++, 1);
    ve->addLayout(g, 1);
    auto *rodape = new QHBoxLayout;
    LbSalvar = nomeadoCarDef(new QLabel(TabEdita), "LbSalvar");
    LbSalvar->setWordWrap(true);
    rodape->addWidget(LbSalvar, 1);
    BtnSalvar = nomeadoCarDef(new QPushButton(QStringLiteral("Salvar"), TabEdita), "BtnSalvar");
    BtnSalvar->setMinimumWidth(120);
    rodape->addWidget(BtnSalvar);
    ve->addLayout(rodape);
    TabControl1->addWidget(TabEdita);

    // Benefit: the editor panel, then the entry's action guide, maximum and automation.
    TabBeneficio = nomeadoCarDef(new QWidget, "TabBeneficio");
    auto *vb = new QVBoxLayout(TabBeneficio);
    vb->setContentsMargins(0, 0, 0, 0);
    auto *topoB = new QHBoxLayout;
    SpeedButton1 = voltar("SpeedButton1", TabBeneficio);
    topoB->addWidget(SpeedButton1);
    topoB->addWidget(titulo(QStringLiteral("Bônus e Penalidades"), TabBeneficio), 1);
    vb->addLayout(topoB);
    Painel = new TPainelBeneficio(EditorBeneficio::Variante::Catalogo);
    Painel->SetEdtNome(EdtNome);
    vb->addWidget(Aparencia::Rolagem(Painel, TabBeneficio), 1);
    auto *baixo = new QHBoxLayout;
    baixo->setContentsMargins(4, 0, 4, 4);
    baixo->addWidget(new QLabel(QStringLiteral("Automação:"), TabBeneficio));
    RbTot = nomeadoCarDef(new QRadioButton(QStringLiteral("Totalmente"), TabBeneficio), "RbTot");
    RbParc = nomeadoCarDef(new QRadioButton(QStringLiteral("Parcialmente"), TabBeneficio), "RbParc");
    RbNao = nomeadoCarDef(new QRadioButton(QStringLiteral("Manual / Nenhuma"), TabBeneficio), "RbNao");
    auto *grupoAuto = new QButtonGroup(TabBeneficio);
    for (QRadioButton *r : {RbTot, RbParc, RbNao}) {
        grupoAuto->addButton(r);
        baixo->addWidget(r);
    }
    RbNao->setChecked(true);
    baixo->addStretch();
    BtnConfirma = nomeadoCarDef(new QPushButton(QStringLiteral("Confirmar"), TabBeneficio), "BtnConfirma");
    BtnConfirma->setMinimumWidth(120);
    baixo->addWidget(BtnConfirma);
    vb->addLayout(baixo);
    TabControl1->addWidget(TabBeneficio);

    connect(BtnClose, &QToolButton::clicked, this, &TFrmCarDef::BtnCloseClick);
    connect(BtnAdicionar, &QPushButton::clicked, this, &TFrmCarDef::BtnAdicionarClick);
    for (QRadioButton *r : {RbAll, RbCar, RbDef})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // A change of filter toggles two buttons, one off and one on; listing for the one
            // turned on gives one query. FormReady holds it back until FormShow has done its own
            // listing.
            if (ligado && Sessao().FormReady)
                Listar();
        });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(r); });
    connect(BtnVolta, &QToolButton::clicked, this, &TFrmCarDef::BtnVoltaClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmCarDef::BtnVoltaClick);
    connect(EdtNome, &QLineEdit::textChanged, this, &TFrmCarDef::EdtNomeChange);
    for (QRadioButton *r : {RbEdtCarac, RbEdtDef})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // Names are compared within a kind, so changing the kind can make a name taken or free
            // without a key being typed.
            if (ligado && !m_lendo)
                confereNome();
        });
    connect(EdtEdi, &QLineEdit::textChanged, this, &TFrmCarDef::EdtEdiChange);
    connect(EdtPag, &QLineEdit::textChanged, this, &TFrmCarDef::EdtEdiChange);
    connect(CmbFonte, &QComboBox::currentIndexChanged, this, &TFrmCarDef::CmbFonteChange);
    connect(EdtBenef, &QLineEdit::textChanged, this, &TFrmCarDef::EdtBenefChange);
    connect(BtnBonPen, &QPushButton::clicked, this, &TFrmCarDef::BtnBonPenClick);
    connect(BtnLmpBen, &QPushButton::clicked, this, &TFrmCarDef::BtnLmpClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmCarDef::BtnSalvarClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCarDef::BtnConfirmaClick);
    // The panel's own "Limpar" reads the statement back here instead of emptying it.
    disconnect(Painel->BtnLmp, &QPushButton::clicked, Painel, nullptr);
    connect(Painel->BtnLmp, &QPushButton::clicked, this, &TFrmCarDef::BtnLmpClick);

    // The three calls set the starting state by hand, since the controls were filled before their
    // signals were connected: edition hidden, statement list built from an empty text, list page
    // in front.
    CmbFonteChange();
    EdtBenefChange();
    TabControl1->setCurrentWidget(TabLista);
}

void TFrmCarDef::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Running FormShow then would list again and turn an open edit page back to the list.
    if (!ev->spontaneous())
        FormShow();
}

void TFrmCarDef::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    FormResize();
}

bool TFrmCarDef::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == EdtContendo && ev->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(ev)->key();
        // Key_Enter is the one on the numeric keypad. Returning true stops the key here, so the
        // field and its parents do not act on it as well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Listar();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// FormReady is set last. Until then, the resize events that SetSize causes do not reach GetSize in
// FormResize, and the filter buttons do not list.
void TFrmCarDef::FormShow()
{
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    Listar();
    // The raw string is support's to type by hand.
    Painel->EdtBen->setReadOnly(s.vAcesso < 5);
    s.FormReady = true;
}

void TFrmCarDef::FormResize()
{
    if (Sessao().FormReady && isVisible())
        Aparencia::GetSize(this);
    // The name column asks for the grid's width less 130, but at least 120: a grid of 700 gives
    // 570, while one of 200 would give 70 and gets 120.
    Grid->setColumnWidth(2, qMax(120, Grid->width() - 130));
    Painel->GridPRC->verticalHeader()->setDefaultSectionSize(18);
}

// Does nothing when Mensagem is not set, so a form used without the message window goes on
// silently.
void TFrmCarDef::erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
}

// Empties the grid before asking, so a failed query leaves no old rows that look current. It ends
// by turning to the list page, whoever called it, which is how a successful save leaves the edit
// page.
void TFrmCarDef::Listar()
{
    Grid->setRowCount(0);
    const TSessao &s = Sessao();
    const CarDef::Filtro f = RbCar->isChecked() ? CarDef::Filtro::Caracteristicas : RbDef->isChecked() ? CarDef::Filtro::Defeitos : CarDef::Filtro::Todas;
    QList<CarDef::TLinha> linhas;
    try {
        linhas = CarDef::Listar(CarDef::CondicaoLista(s.vID_USU, s.vAcesso, f, EdtContendo->text()));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível listar as características: ") + MotivoErro(e));
    }
    // The rows must exist before the cells are set, because setItem does not add rows.
    Grid->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const QStringList cel = {linhas[r].id, linhas[r].tipo, linhas[r].nome};
        for (int c = 0; c < 3; ++c)
            Grid->setItem(r, c, new QTableWidgetItem(cel[c]));
    }
    TabControl1->setCurrentWidget(TabLista);
}

// Reads the entry again by the id in column 0 instead of trusting the row, which may be older than
// the stored data. A failed call throws and a missing entry comes back empty; both leave the list
// page and `entrada` as they were.
void TFrmCarDef::GridCellClick(int row)
{
    if (row < 0 || row >= Grid->rowCount() || !Grid->item(row, 0))
        return;
    std::optional<CarDef::TEntrada> e;
    try {
        e = CarDef::Ler(Grid->item(row, 0)->text());
    } catch (const std::exception &ex) {
        erro(QStringLiteral("Não foi possível abrir a entrada: ") + MotivoErro(ex));
        return;
    }
    if (!e) {
        erro(QStringLiteral("Esta entrada não existe mais ou não pode ser lida."));
        return;
    }
    // Kept whole, because the id and the owner have no control on the page and BtnSalvarClick
    // takes them from here.
    entrada = *e;
    // While this is set, changes of name and kind skip the duplicate check. It would otherwise
    // query with half of the entry loaded; confereNome runs once after the filling instead.
    m_lendo = true;
    EdtNome->setText(entrada.nome);
    (Grid->item(row, 1)->text() == QStringLiteral("Característica") ? RbEdtCarac : RbEdtDef)->setChecked(true);
    CmbFonte->setCurrentIndex(CarDef::PosicaoFonte(entrada.idFon));
    EdtEdi->setText(entrada.edicao);
    EdtPag->setText(entrada.pagina);
    MemDesc->setPlainText(entrada.descricao);
    // Brings a stored value outside the list to its nearest end: 7 selects position 3 and -1
    // selects 0.
    CmbComum->setCurrentIndex(qBound(0, entrada.comum, 3));
    // Not silenced by m_lendo: the change runs EdtBenefChange, which rebuilds CmbBen for the
    // loaded text.
    EdtBenef->setText(entrada.beneficios);
    const QString acao = entrada.idAcao > 0
                             ? EditorBeneficio::ConsultasRegras().NomeAcao(QString::number(entrada.idAcao))
                             : QString();
    // The entry stores the action's id while the list holds names. No action, or a name the list
    // lacks (findText gives -1), falls back to position 0.
    Painel->CmbAcao->setCurrentIndex(acao.isEmpty() ? 0 : qMax(0, Painel->CmbAcao->findText(acao)));
    Painel->EdtMax->setText(entrada.max);
    (entrada.automacao == 0 ? RbTot : entrada.automacao == 1 ? RbParc : RbNao)->setChecked(true);
    m_lendo = false;
    confereNome();
    LbSalvar->clear();
    TabControl1->setCurrentWidget(TabEdita);
}

// Starts from a default entry owned by the current user. Clearing EdtBenef also empties CmbBen
// through EdtBenefChange, and clearing Painel's fields keeps the previous entry's benefit out of
// the new one.
void TFrmCarDef::BtnAdicionarClick()
{
    entrada = CarDef::TEntrada{};
    entrada.idUsu = Sessao().vID_USU;
    m_lendo = true;
    CmbFonte->setCurrentIndex(2);
    CmbComum->setCurrentIndex(2);
    Painel->CmbAcao->setCurrentIndex(0);
    for (QLineEdit *e : {EdtNome, EdtEdi, EdtPag, Painel->EdtBen, Painel->EdtMax, EdtBenef})
        e->clear();
    MemDesc->clear();
    RbNao->setChecked(true);
    m_lendo = false;
    // The clearing above ran with the check silenced, so a warning left by the previous entry has
    // to be hidden by hand.
    LbNomeAviso->hide();
    LbSalvar->clear();
    TabControl1->setCurrentWidget(TabEdita);
}

// 0 stands for a Característica and 1 for a Defeito, the numbers that the duplicate check, the
// messages and the saved entry share.
int TFrmCarDef::tipoEditado() const
{
    return RbEdtCarac->isChecked() ? 0 : 1;
}

// Asks whether another entry of this kind has the name and shows or hides the warning to match.
// The entry's own id goes along so that an entry already saved is not taken for its own duplicate.
// It runs at each change of the name, so a query that throws counts as free and does not interrupt
// the typing.
bool TFrmCarDef::confereNome()
{
    bool livre = true;
    try {
        livre = !CarDef::Duplicado(tipoEditado(), EdtNome->text(), entrada.id);
    } catch (const std::exception &) {
        // Saving asks again and says why it failed.
    }
    LbNomeAviso->setText(livre ? QString() : CarDef::MensagemDuplicado(tipoEditado()));
    LbNomeAviso->setVisible(!livre);
    return livre;
}

void TFrmCarDef::EdtNomeChange()
{
    const QString limpo = Uteis::StripQuotesCommas(EdtNome->text());
    if (limpo != EdtNome->text()) {
        // setText sends the cursor to the end, so its place is worked out first: with the cursor
        // at 4 and one character dropped, it goes back to 3. The blocker keeps setText from
        // calling this slot again.
        const int cursor = EdtNome->cursorPosition();
        const int tirados = int(EdtNome->text().size() - limpo.size());
        const QSignalBlocker b(EdtNome);
        EdtNome->setText(limpo);
        EdtNome->setCursorPosition(qMax(0, cursor - tirados));
    }
    // Comes after the cleaning, so a name being loaded is cleaned too and just the duplicate check
    // is skipped.
    if (m_lendo)
        return;
    confereNome();
}

void TFrmCarDef::EdtEdiChange()
{
    for (QLineEdit *e : {EdtEdi, EdtPag}) {
        const QString d = Uteis::DigitsOnly(e->text());
        // Both fields share this slot. A field is written back when cleaning changed it, because
        // setText would move the cursor in the one being typed in.
        if (d != e->text()) {
            const QSignalBlocker b(e);
            e->setText(d);
        }
    }
}

void TFrmCarDef::CmbFonteChange()
{
    const bool revista = CmbFonte->currentIndex() == 1;
    EdtEdi->setVisible(revista);
    LbEdi->setVisible(revista);
}

void TFrmCarDef::EdtBenefChange()
{
    // The current choice is read before clear() below discards it, so that ListaBen can work out
    // which item to select in the new list.
    const CarDef::TListaBen l = CarDef::ListaBen(EdtBenef->text(), CmbBen->currentText());
    const QSignalBlocker b(CmbBen);
    CmbBen->clear();
    CmbBen->addItems(l.entradas);
    CmbBen->setCurrentIndex(l.selecionada);
}

// Opens the benefit editor on one statement of the text. `declaracao` and `divisao` remember which
// one it was and what surrounds it, for BtnConfirmaClick to put the result in the same place.
void TFrmCarDef::BtnBonPenClick()
{
    // Statements count from 1. With nothing in the list toInt gives 0, which becomes 1, so an
    // empty text opens the editor on its first statement.
    declaracao = qMax(1, CmbBen->currentText().toInt());
    divisao = CarDef::Divide(EdtBenef->text(), declaracao);
    // The panel's lists are filled at the first opening and kept for the later ones.
    if (!m_listasProntas) {
        Painel->SetPerms();
        m_listasProntas = true;
    }
    TSessao &s = Sessao();
    // The old value is put back instead of false, so a caller that had already raised vMontando
    // does not lose it.
    const bool antes = s.vMontando;
    s.vMontando = true;
    // A statement without the <BF> mark counts as temporary, an empty one included. The mode is
    // set before GetBon reads the statement into the panel.
    Painel->SetTemporario(!divisao.declaracao.contains(QLatin1String("<BF>")));
    s.vMontando = antes;
    Painel->GetBon(divisao.declaracao);
    TabControl1->setCurrentWidget(TabBeneficio);
}

void TFrmCarDef::BtnConfirmaClick()
{
    // Setting the text runs EdtBenefChange, which refreshes the list of statements. The next line
    // splits the new text again so that `divisao` matches it. Action, maximum and automation are
    // not part of this text: they stay in their controls until BtnSalvarClick reads them.
    EdtBenef->setText(Junta(divisao, declaracao, Painel->Texto()));
    divisao = CarDef::Divide(EdtBenef->text(), declaracao);
    TabControl1->setCurrentWidget(TabEdita);
}

// Serves two buttons and tells them apart by the page in front. On the benefit page it drops the
// edits by reading again the statement kept in `divisao`; on the edit page it empties the whole
// benefit text.
void TFrmCarDef::BtnLmpClick()
{
    if (TabControl1->currentWidget() == TabBeneficio) {
        Painel->EdtBen->clear();
        TSessao &s = Sessao();
        const bool antes = s.vMontando;
        s.vMontando = true;
        Painel->SetTemporario(!divisao.declaracao.contains(QLatin1String("<BF>")));
        s.vMontando = antes;
        Painel->GetBon(divisao.declaracao);
        return;
    }
    EdtBenef->clear();
}

// The checks run from the cheapest to the one that queries, and each stops the save with its own
// message.
void TFrmCarDef::BtnSalvarClick()
{
    LbSalvar->clear();
    const int tipo = tipoEditado();
    if (EdtNome->text().trimmed().isEmpty()) {
        erro(QStringLiteral("Descreva um nome"));
        return;
    }
    if (MemDesc->toPlainText().trimmed().isEmpty()) {
        erro(tipo == 0 ? QStringLiteral("Descreva a Característica") : QStringLiteral("Descreva o Defeito"));
        return;
    }
    if (!confereNome()) {
        erro(CarDef::MensagemDuplicado(tipo));
        return;
    }
    // Works on a copy, so a failed save leaves `entrada` as it was loaded. The copy also carries
    // over what has no control on the page.
    CarDef::TEntrada e = entrada;
    e.nome = EdtNome->text();
    e.tipo = tipo;
    e.idFon = CarDef::IdFonte(CmbFonte->currentIndex());
    e.edicao = EdtEdi->text();
    e.pagina = EdtPag->text();
    e.descricao = MemDesc->toPlainText();
    e.beneficios = EdtBenef->text();
    e.comum = qMax(0, CmbComum->currentIndex());
    // Position 0 of the list means no action and is stored as id 0; any other name is translated
    // back to its id.
    const QString acao = Painel->CmbAcao->currentIndex() > 0 ? Painel->CmbAcao->currentText() : QString();
    e.idAcao = acao.isEmpty() ? 0 : EditorBeneficio::ConsultasRegras().IdAcao(acao);
    e.max = Painel->EdtMax->text();
    // The reverse of the choice in GridCellClick. A loaded value other than 0 or 1 shows as RbNao
    // and so is saved as 2.
    e.automacao = RbTot->isChecked() ? 0 : RbParc->isChecked() ? 1 : 2;
    if (e.idUsu.trimmed().isEmpty())
        e.idUsu = Sessao().vID_USU;
    int id = 0;
    try {
        id = CarDef::Salvar(e, Sessao().vID_USU);
    } catch (const std::exception &ex) {
        // The page keeps what was typed for another try.
        const QString t = QStringLiteral("Não foi gravado: ") + MotivoErro(ex);
        LbSalvar->setText(t);
        erro(t);
        return;
    }
    // The id given by Salvar is kept in `entrada`, so a further save or duplicate check from this
    // page refers to the stored entry and not to a new one.
    e.id = QString::number(id);
    entrada = e;
    Listar();
}

// Both back arrows come here. The pages stand in the order 0 list, 1 edit, 2 benefit, so one less
// is the page before, and qMax stops at the list. Leaving the benefit page this way does not write
// the panel's statement into EdtBenef.
void TFrmCarDef::BtnVoltaClick()
{
    const int i = TabControl1->currentIndex();
    TabControl1->setCurrentIndex(qMax(0, i - 1));
}

void TFrmCarDef::BtnCloseClick()
{
    close();
}

namespace CarDefUi {

// Each opening starts with a new form; deleting a null pointer on the first one does nothing. It
// must not be called from a slot of the form itself, which would be deleted while running.
// FormReady is lowered before SetSize so that FormResize does not record the sizes set during
// opening.
void Abrir()
{
    delete FrmCarDef;
    FrmCarDef = new TFrmCarDef;
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmCarDef);
    Shell::MostrarFormulario(FrmCarDef);
}

// Other windows reach this form through the VizinhosCampanha table, without including its header,
// so this must run before they use the entry.
void LigarAbridores()
{
    VizinhosCampanha().CarDef = [] { Abrir(); };
}

// Widgets have to be destroyed before the QApplication. Setting the pointer to null makes a second
// call harmless and lets Abrir make a new form later.
void Destruir()
{
    delete FrmCarDef;
    FrmCarDef = nullptr;
}

}
