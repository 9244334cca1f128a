/*
 * Closes a play session: it proposes an experience amount for each character, lets the master
 * adjust it by scores or by hand, pays it and ends the session, and also edits the history of past
 * awards. m_linhas is the state behind GridPDJ, CmbPer and the criteria bars, row for row, and
 * mostraLinha copies an entry to the grid. A moved bar goes through TrackBar1Change to quantia; a
 * typed amount goes through GridPDJEditingDone and is remembered in m_digitadas. m_ocupado and
 * signal blockers keep the program's own changes from running these handlers. m_premio survives
 * between clicks, so an interrupted award can continue.
 */
#include "FrmXP_SEC.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "Combate.h"
#include "GradeIniciativa.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

// The form now open, or null; closeEvent and the destructor clear it so that Abrir makes a new
// one.
TFrmXP_SEC *FrmXP_SEC = nullptr;

namespace {

const QString kDonoXPSEC = QStringLiteral("FrmXP_SEC");

// One column per title, no rows yet. The caller chooses the edit triggers.
QTableWidget *gradeXPSEC(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// The table owns the new item and deletes the old one. Setting an item emits cellChanged, so
// callers block the grid's signals first; otherwise the change would look like the master's
// typing.
void celulaXPSEC(QTableWidget *g, int linha, int coluna, const QString &texto, bool editavel = false)
{
    auto *it = new QTableWidgetItem(texto);
    if (!editavel)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(linha, coluna, it);
}

// A cell without an item reads as empty text.
QString textoXPSEC(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *it = g->item(linha, coluna);
    return it ? it->text() : QString();
}

QSlider *barraXPSEC(QWidget *pai)
{
    auto *b = new QSlider(Qt::Horizontal, pai);
    // Tenths: the scale runs from 0 to 10 without steps.
    b->setRange(0, 100);
    b->setSingleStep(1);
    // A page step is one whole point and a single step a tenth of it.
    b->setPageStep(10);
    // The middle of the scale, read as a score of 5.0.
    b->setValue(50);
    b->setMinimumWidth(160);
    return b;
}

}

// Builds the configuration, the character grid, the criteria and the hidden history panel, and
// connects the signals only at the end, so that setting initial values here runs no handler.
// Nothing is loaded until the form is first shown.
TFrmXP_SEC::TFrmXP_SEC(QWidget *parent)
    : QWidget(parent), fontes(SessaoXP::FontesSessaoPadrao()), servicos(ServicosSessaoPadrao())
{
    setObjectName(kDonoXPSEC);
    // Closing deletes the form, so a pointer to it must not be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QHBoxLayout;
    LbTitulo = new QLabel(QString::fromUtf8("Experiência da Sessão de "), this);
    QFont ft = LbTitulo->font();
    ft.setPointSize(ft.pointSize() + 4);
    ft.setBold(true);
    LbTitulo->setFont(ft);
    DataSec = new QDateEdit(this);
    DataSec->setObjectName(QStringLiteral("DataSec"));
    DataSec->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DataSec->setCalendarPopup(true);
    BtnClose = new QPushButton(QStringLiteral("Fechar"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    topo->addWidget(LbTitulo);
    topo->addWidget(DataSec);
    topo->addStretch(1);
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);
    v->setContentsMargins(0, 0, 0, 0);

    // The campaign's split and the method.
    auto *config = new QGroupBox(QString::fromUtf8("Sua Configuração Distribuição de XP"), conteudo);
    auto *cg = new QGridLayout(config);
    LbComb = new QLabel(config);
    LbInter = new QLabel(config);
    DistibXP = barraXPSEC(config);
    DistibXP->setObjectName(QStringLiteral("DistibXP"));
    // A slider has no signal for losing focus; the filter catches that event and calls
    // DistibXPExit.
    DistibXP->installEventFilter(this);
    BtnInf = new QPushButton(QStringLiteral("?"), config);
    BtnInf->setObjectName(QStringLiteral("BtnInf"));
    BtnInf->setToolTip(QString::fromUtf8("Distribuição de XP no App"));
    BtnInf->setMinimumWidth(40);
    cg->addWidget(LbComb, 0, 0);
    cg->addWidget(DistibXP, 0, 1);
    cg->addWidget(LbInter, 0, 2);
    cg->addWidget(BtnInf, 0, 3);
    auto *secoes = new QHBoxLayout;
    CmbSecDe = new QComboBox(config);
    CmbSecA = new QComboBox(config);
    // The text is always the index plus one: index 2 is "3". With no selection the index is -1,
    // which the calculations test before reading the text.
    for (int i = 1; i <= 9; ++i) {
        CmbSecDe->addItem(QString::number(i));
        CmbSecA->addItem(QString::number(i));
    }
    secoes->addWidget(new QLabel(QString::fromUtf8("Sessões por Nível: de"), config));
    secoes->addWidget(CmbSecDe);
    secoes->addWidget(new QLabel(QStringLiteral("a"), config));
    secoes->addWidget(CmbSecA);
    secoes->addStretch(1);
    cg->addLayout(secoes, 1, 0, 1, 4);
    auto *metodo = new QGroupBox(QStringLiteral("Metodo"), config);
    auto *mh = new QHBoxLayout(metodo);
    RbProp = new QRadioButton(QStringLiteral("XP Proporcional ao NEP"), metodo);
    RbMedia = new QRadioButton(QStringLiteral("XP Pela Média de NEP"), metodo);
    RbProp->setChecked(true);
    mh->addWidget(RbProp);
    mh->addWidget(RbMedia);
    cg->addWidget(metodo, 2, 0, 1, 4);
    auto *igual = new QHBoxLayout;
    ChkIgual = new QCheckBox(QStringLiteral("Ignorar tudo e distribuir o mesmo XP por sessão para todos"), config);
    EdtXP = new QLineEdit(QStringLiteral("0"), config);
    EdtXP->setObjectName(QStringLiteral("EdtXP"));
    EdtXP->setMaximumWidth(100);
    // Takes the limits 0 and 1000000; BtnXPClick checks the field again before using it.
    Campos::Numerico(EdtXP, 0, 1000000);
    ChkIgual->setObjectName(QStringLiteral("ChkIgual"));
    RbProp->setObjectName(QStringLiteral("RbProp"));
    RbMedia->setObjectName(QStringLiteral("RbMedia"));
    CmbSecDe->setObjectName(QStringLiteral("CmbSecDe"));
    CmbSecA->setObjectName(QStringLiteral("CmbSecA"));
    LbComb->setObjectName(QStringLiteral("LbComb"));
    LbInter->setObjectName(QStringLiteral("LbInter"));
    igual->addWidget(ChkIgual);
    igual->addWidget(EdtXP);
    igual->addStretch(1);
    cg->addLayout(igual, 3, 0, 1, 4);

    // The characters beside their criteria.
    auto *meio = new QHBoxLayout;
    LayPDJ = new QWidget(conteudo);
    auto *pdj = new QVBoxLayout(LayPDJ);
    pdj->setContentsMargins(0, 0, 0, 0);
    pdj->addWidget(config);
    // The titles stand in the same order as the array in mostraLinha, which fills the columns by
    // position.
    GridPDJ = gradeXPSEC(LayPDJ, {QStringLiteral("ID_PER"), QStringLiteral("Personagem"), QStringLiteral("NEP"),
                                  QStringLiteral("XP Atual"), QString::fromUtf8("XP Sessão"), QStringLiteral("Novo XP"),
                                  QStringLiteral("Proximo NV"), QStringLiteral("Anterior"), QStringLiteral("XPs"),
                                  QString()});
    GridPDJ->setObjectName(QStringLiteral("GridPDJ"));
    // Every trigger may open an editor, but mostraLinha makes only the XP cell of an unpaid
    // character editable.
    GridPDJ->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // These columns are filled like the others but never shown.
    for (int c : {int(ScID_PER), int(ScAnterior), int(ScXPs), int(ScEdit)})
        GridPDJ->setColumnHidden(c, true);
    GridPDJ->setColumnWidth(ScPersonagem, 170);
    for (int c = ScNV; c <= ScProximo; ++c)
        GridPDJ->setColumnWidth(c, c == ScNV ? 50 : 90);
    GridPDJ->setMinimumHeight(160);
    pdj->addWidget(GridPDJ, 1);
    meio->addWidget(LayPDJ, 3);

    FundoCriterios = new QFrame(conteudo);
    FundoCriterios->setObjectName(QStringLiteral("FundoCriterios"));
    FundoCriterios->setFrameShape(QFrame::StyledPanel);
    // One background under all ten rows.
    FundoCriterios->setAutoFillBackground(true);
    auto *crit = new QGridLayout(FundoCriterios);
    crit->setVerticalSpacing(2);
    auto *sel = new QHBoxLayout;
    LbCriterios = new QLabel(QString::fromUtf8("Critérios para o XP de: "), FundoCriterios);
    CmbPer = new QComboBox(FundoCriterios);
    CmbPer->setObjectName(QStringLiteral("CmbPer"));
    CmbPer->setMinimumWidth(180);
    sel->addWidget(LbCriterios);
    sel->addWidget(CmbPer, 1);
    crit->addLayout(sel, 0, 0, 1, 3);
    int linha = 1;
    // Here i is the criterion's own index, not its place on screen. The bar is stored under i, so
    // TrackBars[i] always matches notas[i] whatever the display order.
    for (int i : SessaoXP::OrdemNaTela()) {
        const SessaoXP::TCriterio &c = SessaoXP::Criterios()[std::size_t(i)];
        auto *rotulo = new QLabel(c.rotulo, FundoCriterios);
        QFont fb = rotulo->font();
        fb.setBold(true);
        rotulo->setFont(fb);
        crit->addWidget(rotulo, linha, 0, 1, 3);
        auto *esq = new QLabel(c.esquerda, FundoCriterios);
        // Only two texts fit beside the bar, so a middle caption is joined to the right one as
        // "middle / right".
        auto *dir = new QLabel(c.meio.isEmpty() ? c.direita : c.meio + QStringLiteral(" / ") + c.direita, FundoCriterios);
        dir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QSlider *b = barraXPSEC(FundoCriterios);
        // Object names count from 1: criterion 0 is TrackBar1.
        b->setObjectName(QStringLiteral("TrackBar%1").arg(i + 1));
        if (!c.dica.isEmpty()) {
            b->setToolTip(c.dica);
            rotulo->setToolTip(c.dica);
        }
        TrackBars[std::size_t(i)] = b;
        crit->addWidget(esq, linha + 1, 0);
        crit->addWidget(b, linha + 1, 1);
        crit->addWidget(dir, linha + 1, 2);
        // Each criterion takes two grid rows, the title above and the bar below: the first uses
        // rows 1 and 2, the second 3 and 4.
        linha += 2;
    }
    crit->setColumnStretch(1, 1);
    meio->addWidget(FundoCriterios, 2);
    v->addLayout(meio, 1);

    auto *botoes = new QHBoxLayout;
    BtnHist = new QPushButton(QString::fromUtf8("Histórico"), conteudo);
    BtnHist->setObjectName(QStringLiteral("BtnHist"));
    BtnEncerra = new QPushButton(QStringLiteral("Apenas Encerrar"), conteudo);
    BtnEncerra->setObjectName(QStringLiteral("BtnEncerra"));
    BtnEncerra->setToolTip(QString::fromUtf8("Encerra a sessão sem XP de interpretação"));
    BtnXP = new QPushButton(QString::fromUtf8("Distribuir o XP e Encerrar a Sessão"), conteudo);
    BtnXP->setObjectName(QStringLiteral("BtnXP"));
    botoes->addWidget(BtnHist);
    botoes->addStretch(1);
    botoes->addWidget(BtnEncerra);
    botoes->addWidget(BtnXP);
    v->addLayout(botoes);
    raiz->addWidget(Aparencia::Rolagem(conteudo, this), 1);

    // The history panel covers the whole form.
    PHisto = new QFrame(this);
    // The panel is a child of the form but belongs to no layout, so its size has to be set by
    // hand, in BtnHistClick and again in FormResize.
    PHisto->setObjectName(QStringLiteral("PHisto"));
    PHisto->setAutoFillBackground(true);
    auto *h = new QVBoxLayout(PHisto);
    auto *ht = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Histórico / Ajustes no XP"), PHisto);
    titulo->setFont(ft);
    BtnFechaHist = new QPushButton(QStringLiteral("Fechar"), PHisto);
    BtnFechaHist->setObjectName(QStringLiteral("BtnFechaHist"));
    ht->addWidget(titulo, 1);
    ht->addWidget(BtnFechaHist);
    h->addLayout(ht);
    Historico = gradeXPSEC(PHisto, {QStringLiteral("TIPO"), QStringLiteral("DATA")});
    Historico->setObjectName(QStringLiteral("Historico"));
    Historico->setEditTriggers(QAbstractItemView::AllEditTriggers);
    h->addWidget(Historico, 1);
    auto *hb = new QHBoxLayout;
    BtnSalvaHist = new QPushButton(QStringLiteral("Salvar"), PHisto);
    BtnSalvaHist->setObjectName(QStringLiteral("BtnSalvaHist"));
    hb->addStretch(1);
    hb->addWidget(BtnSalvaHist);
    h->addLayout(hb);
    PHisto->hide();

    connect(BtnClose, &QPushButton::clicked, this, &TFrmXP_SEC::BtnCloseClick);
    connect(BtnInf, &QPushButton::clicked, this, &TFrmXP_SEC::BtnInfClick);
    connect(BtnXP, &QPushButton::clicked, this, &TFrmXP_SEC::BtnXPClick);
    connect(BtnEncerra, &QPushButton::clicked, this, &TFrmXP_SEC::BtnEncerraClick);
    connect(BtnHist, &QPushButton::clicked, this, &TFrmXP_SEC::BtnHistClick);
    // Shares the form's close handler, which only hides the panel while it is visible.
    connect(BtnFechaHist, &QPushButton::clicked, this, &TFrmXP_SEC::BtnCloseClick);
    connect(BtnSalvaHist, &QPushButton::clicked, this, &TFrmXP_SEC::BtnSalvaHistClick);
    connect(CmbPer, &QComboBox::currentIndexChanged, this, [this] { CmbPerChange(); });
    for (QSlider *b : TrackBars)
        connect(b, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // Switching the method makes both radio buttons emit toggled; reacting only to the one turned
    // on recalculates once instead of twice.
    connect(RbProp, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            RbPropChange();
    });
    connect(RbMedia, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            RbPropChange();
    });
    // Dragging changes just the two captions. The amounts follow when the slider loses focus.
    connect(DistibXP, &QSlider::valueChanged, this, [this] { rotulos(); });
    connect(GridPDJ, &QTableWidget::cellClicked, this, [this](int r, int c) { GridPDJCellClick(c, r); });
    // This signal also fires when the program writes a cell, hence the blockers wherever the grid
    // is filled.
    connect(GridPDJ, &QTableWidget::cellChanged, this, &TFrmXP_SEC::GridPDJEditingDone);
    connect(Historico, &QTableWidget::cellChanged, this, &TFrmXP_SEC::HistoricoEditingDone);
    // The history's own row and column play no part: the combo goes to the character of GridPDJ's
    // current row. With no current row the index is -1 and nothing happens.
    connect(Historico, &QTableWidget::cellClicked, this, [this](int r, int c) {
        Q_UNUSED(r);
        Q_UNUSED(c);
        GridPDJCellClick(ScPersonagem, GridPDJ->currentRow());
    });

    resize(1280, 720);
}

// A newer form may already hold the global pointer, so it is cleared only when it still names this
// object.
TFrmXP_SEC::~TFrmXP_SEC()
{
    if (FrmXP_SEC == this)
        FrmXP_SEC = nullptr;
}

// Theme 0 gives #D99C6F and any other value #DAD6CC.
QColor TFrmXP_SEC::CorCabecalho(int tema)
{
    return tema != 0 ? QColor(0xDA, 0xD6, 0xCC) : QColor(0xD9, 0x9C, 0x6F);
}

// A grid set from outside wins over the open tracker's; the result may be null, and it is passed
// on to the award as it is.
const IGradeIniciativa *TFrmXP_SEC::tracker() const
{
    return grade ? grade : EstadoCombate().grade;
}

// Later show events, such as restoring a minimised window, must not load everything again and
// discard the master's scores; m_pronto lets FormShow run once.
void TFrmXP_SEC::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!m_pronto)
        FormShow();
}

// Deletion after a close waits for the event loop, so the pointer is dropped now and Abrir cannot
// pick up a dying form.
void TFrmXP_SEC::closeEvent(QCloseEvent *ev)
{
    // The next session's close gets a fresh form.
    if (FrmXP_SEC == this)
        FrmXP_SEC = nullptr;
    QWidget::closeEvent(ev);
}

void TFrmXP_SEC::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    FormResize();
}

// Only observes: the event still goes on to the slider, which needs it for its own focus handling.
bool TFrmXP_SEC::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DistibXP && ev->type() == QEvent::FocusOut)
        DistibXPExit();
    return QWidget::eventFilter(obj, ev);
}

// Shows an error or an alert, or writes to the error log when there is no message window.
void TFrmXP_SEC::aviso(const QString &texto, bool erro)
{
    if (!Mensagem) {
        Uteis::AppendError(texto);
        return;
    }
    if (erro)
        Mensagem->Erro(texto);
    else
        Mensagem->Alerta(texto);
}

// Turns the slider's tenths into the 0 to 10 scale: position 73 is 7.3.
double TFrmXP_SEC::Distrib() const
{
    return DistibXP->value() / 10.0;
}

// Inverse of Distrib. Rounding comes before the conversion because int() alone would cut a product
// lying just under a whole number to the position below.
void TFrmXP_SEC::SetDistrib(double p)
{
    DistibXP->setValue(int(Uteis::ArredondaPar(p * 10)));
}

void TFrmXP_SEC::rotulos()
{
    LbComb->setText(SessaoXP::TextoCombate(Distrib()));
    LbInter->setText(SessaoXP::TextoSessao(Distrib()));
}

void TFrmXP_SEC::pintaCabecalhos()
{
    const QString cor = CorCabecalho(Sessao().vTema).name();
    for (QTableWidget *g : {GridPDJ, Historico})
        g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: "
                                                            "#202020; padding: 3px; border: 1px solid #a09a8c; }")
                                                 .arg(cor));
}

// Loads the configuration and fills the form, with m_ocupado set for the whole run so that the
// controls being set trigger no recalculation.
void TFrmXP_SEC::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.FormShow"));
    m_ocupado = true;
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QStringLiteral(")"));
    Aparencia::Tema(this);
    pintaCabecalhos();
    const auto conf = [](const char *k) {
        return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"), QLatin1String(k));
    };
    bool ok = false;
    const double p = QString(conf("DistibXP")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    SetDistrib(ok ? std::clamp(p, 0.0, 10.0) : 5.0);
    CmbSecDe->setCurrentIndex(SessaoXP::IndiceSecoes(conf("SeccoesDe"), 2));
    CmbSecA->setCurrentIndex(SessaoXP::IndiceSecoes(conf("SeccoesA"), 2));
    rotulos();
    // The stored text has to match dd/MM/yyyy exactly; an empty or unreadable date falls back to
    // today.
    const QDate ultima = QDate::fromString(Campanha().vUltima, QStringLiteral("dd/MM/yyyy"));
    DataSec->setDate(ultima.isValid() ? ultima : QDate::currentDate());
    m_pronto = true;
    // m_digitadas holds the identifiers of characters whose amount was typed by hand, which a
    // change of the split must leave alone.
    m_digitadas.clear();
    MontaGrid();
    // Has to follow MontaGrid, because the suggestion is drawn from the characters in m_linhas.
    CalculaXPIgual();
    // The handlers test both flags: FormReady, which Abrir turned off, and m_ocupado, released
    // next.
    Sessao().FormReady = true;
    m_ocupado = false;
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.FormShow_End"));
}

// Keeps the open history panel as large as the form. A hidden one needs nothing, as BtnHistClick
// sizes it on opening.
void TFrmXP_SEC::FormResize()
{
    if (!Sessao().FormReady || m_ocupado)
        return;
    if (PHisto && PHisto->isVisible())
        PHisto->setGeometry(rect());
}

// Reads the characters again and rebuilds the grid, the combo and the bars together, so that row
// r, combo entry r and m_linhas[r] remain the same character.
void TFrmXP_SEC::MontaGrid()
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.MontaGrid"));
    // The former value is put back at the end, so a caller that was already busy, such as
    // FormShow, stays busy after this returns.
    const bool antes = m_ocupado;
    m_ocupado = true;
    {
        // Clearing and refilling the combo would emit currentIndexChanged at every step, while
        // m_linhas does not match it yet.
        const QSignalBlocker b1(CmbPer), b2(GridPDJ);
        CmbPer->clear();
        if (servicos.LerConf)
            servicos.LerConf();
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
        // An invalid campaign identifier gives an empty list, and the form then shows no
        // characters.
        m_linhas = cmp ? SessaoXP::MontaLinhas(*cmp, fontes) : QList<SessaoXP::TPersonagemSessao>{};
        // The bars start at their middle for everybody: what they show is each one's amount
        // already, so a master who agrees with it has nothing to move.
        if (CmbSecDe->currentIndex() >= 0 && CmbSecA->currentIndex() >= 0)
            for (SessaoXP::TPersonagemSessao &p : m_linhas)
                if (!p.pago) {
                    // The whole list is already loaded at this point, which the average method
                    // needs: quantia reads every entry of m_linhas. Characters already paid keep
                    // their values as read.
                    p.sessao = quantia(p);
                    p.novo = SessaoXP::NovoXP(p, p.sessao);
                }
        GridPDJ->setRowCount(int(m_linhas.size()));
        for (int r = 0; r < m_linhas.size(); ++r) {
            mostraLinha(r);
            CmbPer->addItem(m_linhas[r].nome);
        }
        // The combo's index is -1 when nobody is listed, and the handlers take that as no
        // selection.
        CmbPer->setCurrentIndex(m_linhas.isEmpty() ? -1 : 0);
        for (QSlider *b : TrackBars) {
            const QSignalBlocker bb(b);
            b->setValue(50);
        }
    }
    // A new list starts with a new award object. DistibXPExit saves the former one beforehand and
    // puts it back if someone was already paid.
    m_premio = TPremioSessao();
    m_ocupado = antes;
}

// Writes one entry of m_linhas to the grid. Without the blocker each cell would come back through
// GridPDJEditingDone, and a calculated amount would be recorded as typed.
void TFrmXP_SEC::mostraLinha(int r)
{
    const QSignalBlocker b(GridPDJ);
    const SessaoXP::TPersonagemSessao &p = m_linhas[r];
    // The position in the array is the column. A character without a next-level value shows 0
    // there.
    const QString cel[] = {p.id,     p.nome, QString::number(p.nep), p.atual,
                           p.sessao, p.novo, QString::number(p.proximo.value_or(0)),
                           QString::number(p.anterior), p.xps, QString::fromUtf8("Não")};
    // Once paid, the XP cell can no longer be edited.
    for (int c = 0; c < ColunasPDJ; ++c)
        celulaXPSEC(GridPDJ, r, c, cel[c], c == ScXP && !p.pago);
}

// Replaces the text of EdtXP with a suggested equal amount, drawn from the average gap of the
// listed characters, the split and the sessions per level.
void TFrmXP_SEC::CalculaXPIgual()
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.CalculaXPIgual"));
    EdtXP->setText(QString::number(SessaoXP::Sugestao(SessaoXP::VaoMedio(m_linhas), Distrib(),
                                                      SessaoXP::Secoes(CmbSecDe->currentText()),
                                                      SessaoXP::Secoes(CmbSecA->currentText()))));
    Campos::Limpar(EdtXP);
}

// Loads the chosen character's scores into the bars, a score of 7.5 becoming position 75, and then
// recalculates the amount through TrackBar1Change.
void TFrmXP_SEC::CmbPerChange()
{
    if (!Sessao().FormReady || m_ocupado)
        return;
    const int r = CmbPer->currentIndex();
    if (r < 0 || r >= m_linhas.size())
        return;
    m_ocupado = true;
    for (int i = 0; i < SessaoXP::NCriterios; ++i) {
        // Unblocked, the first bar to move would store all ten positions, and the ones not yet set
        // still belong to the previous character.
        const QSignalBlocker b(TrackBars[std::size_t(i)]);
        TrackBars[std::size_t(i)]->setValue(int(Uteis::ArredondaPar(m_linhas[r].notas[std::size_t(i)] * 10)));
    }
    // Released before the call below, which returns at once while the flag is set.
    m_ocupado = false;
    TrackBar1Change();
}

// Stores every bar in the chosen character's scores and derives the amount from them. It does
// nothing without a selected character or session range, or when the character is already paid.
void TFrmXP_SEC::TrackBar1Change()
{
    const int r = CmbPer->currentIndex();
    if (m_ocupado || r < 0 || r >= m_linhas.size() || CmbSecDe->currentIndex() < 0 || CmbSecA->currentIndex() < 0)
        return;
    SessaoXP::TPersonagemSessao &p = m_linhas[r];
    if (p.pago)
        return;
    m_ocupado = true;
    for (int i = 0; i < SessaoXP::NCriterios; ++i)
        p.notas[std::size_t(i)] = TrackBars[std::size_t(i)]->value() / 10.0;
    p.sessao = quantia(p);
    // The amount comes from the scores again, so it stops counting as typed and follows later
    // changes of the split.
    m_digitadas.remove(p.id);
    p.novo = SessaoXP::NovoXP(p, p.sessao);
    mostraLinha(r);
    m_ocupado = false;
}

// Applies the new method to everyone by walking the combo through the rows, each one loading its
// own scores and recalculating. The combo ends on the last character.
void TFrmXP_SEC::RbPropChange()
{
    if (!Sessao().FormReady || m_ocupado)
        return;
    for (int r = 0; r < m_linhas.size(); ++r) {
        {
            // The handler is called explicitly below; blocking the signal keeps it from running
            // twice, and the explicit call also covers the row that was already selected.
            const QSignalBlocker b(CmbPer);
            CmbPer->setCurrentIndex(r);
        }
        CmbPerChange();
    }
}

// Applies a changed split once the slider loses focus: shows any advice, rebuilds the rows and
// merges the former state back into them.
void TFrmXP_SEC::DistibXPExit()
{
    if (m_ocupado || !m_pronto)
        return;
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.DistibXPExit"));
    rotulos();
    const QString conselho = SessaoXP::Conselho(Distrib());
    if (!conselho.isEmpty())
        aviso(conselho, false);
    // The grid is read again, but what the master gave a character still listed stays: its
    // scores, a typed amount, a paid award. Only amounts drawn from the scores follow the split.
    const QList<SessaoXP::TPersonagemSessao> antes = m_linhas;
    // Kept by name because MontaGrid empties the combo, and copied before that call for the same
    // reason as the rows and the award.
    const QString atual = CmbPer->currentText();
    const TPremioSessao premio = m_premio;
    bool algumPago = false;
    MontaGrid();
    // MontaGrid has just restored the flag to false, so it is set again for the merge.
    m_ocupado = true;
    for (int r = 0; r < m_linhas.size(); ++r) {
        SessaoXP::TPersonagemSessao &p = m_linhas[r];
        // Matched by identifier and not by row, as the new reading may have added, removed or
        // reordered characters. One without an earlier entry keeps its fresh values.
        const auto a = std::find_if(antes.begin(), antes.end(), [&p](const auto &x) { return x.id == p.id; });
        if (a == antes.end())
            continue;
        p.notas = a->notas;
        p.pago = a->pago;
        algumPago = algumPago || p.pago;
        if (p.pago) {
            // A paid character keeps both figures exactly, whatever the new split would give.
            p.sessao = a->sessao;
            p.novo = a->novo;
        } else if (m_digitadas.contains(p.id) || a->sessao.isEmpty()) {
            // A typed 300 stays 300, and an emptied amount stays empty; only the new total is
            // worked out again, from the values just read.
            p.sessao = a->sessao;
            p.novo = SessaoXP::NovoXP(p, p.sessao);
        } else {
            // Amounts drawn from the scores are recalculated with the new split.
            p.sessao = quantia(p);
            p.novo = SessaoXP::NovoXP(p, p.sessao);
        }
        mostraLinha(r);
    }
    // Brings back the award in progress, so that the next click goes on with it instead of
    // beginning another.
    if (algumPago)
        m_premio = premio;
    // The bars show the character in the combo: the same one when still listed.
    const int i = std::max(0, CmbPer->findText(atual));
    // A name no longer found gives -1, raised to 0, so the first character is shown; with an empty
    // list the test fails and the bars are left alone.
    if (i < m_linhas.size()) {
        const QSignalBlocker b(CmbPer);
        CmbPer->setCurrentIndex(i);
        for (int c = 0; c < SessaoXP::NCriterios; ++c) {
            const QSignalBlocker bb(TrackBars[std::size_t(c)]);
            TrackBars[std::size_t(c)]->setValue(int(Uteis::ArredondaPar(m_linhas[i].notas[std::size_t(c)] * 10)));
        }
    }
    m_ocupado = false;
    // The equal amount depends on the split as well, so it is suggested anew.
    CalculaXPIgual();
}

// The method decides the gap: by average, all characters share the mean gap of the list and differ
// only by their scores; otherwise each one uses its own. The split and the session range enter the
// same way in both cases.
QString TFrmXP_SEC::quantia(const SessaoXP::TPersonagemSessao &p) const
{
    const float vao = RbMedia->isChecked() ? SessaoXP::VaoMedio(m_linhas) : float(SessaoXP::Vao(p));
    return QString::number(SessaoXP::Quantia(vao, Distrib(), SessaoXP::Secoes(CmbSecDe->currentText()),
                                             SessaoXP::Secoes(CmbSecA->currentText()), p.notas));
}

// Any column will do: the click selects the character in the combo, whose signal loads the bars
// through CmbPerChange.
void TFrmXP_SEC::GridPDJCellClick(int coluna, int linha)
{
    Q_UNUSED(coluna);
    if (linha < 0 || linha >= GridPDJ->rowCount())
        return;
    const int i = CmbPer->findText(textoXPSEC(GridPDJ, linha, ScPersonagem));
    if (i >= 0 && i != CmbPer->currentIndex())
        CmbPer->setCurrentIndex(i);
}

// Takes the typed text as the amount and marks the character in m_digitadas, so a later change of
// the split keeps it. Other columns and the program's own updates are ignored.
void TFrmXP_SEC::GridPDJEditingDone(int linha, int coluna)
{
    if (m_ocupado || coluna != ScXP || linha < 0 || linha >= m_linhas.size())
        return;
    SessaoXP::TPersonagemSessao &p = m_linhas[linha];
    p.sessao = textoXPSEC(GridPDJ, linha, ScXP);
    m_digitadas.insert(p.id);
    p.novo = SessaoXP::NovoXP(p, p.sessao);
    // Only the new total is rewritten, with signals off so that this write does not come back
    // here.
    const QSignalBlocker b(GridPDJ);
    celulaXPSEC(GridPDJ, linha, ScNovo, p.novo);
}

void TFrmXP_SEC::BtnInfClick()
{
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("173"), QString::fromUtf8("Distribuição de XP no App"), 12);
}

// Pays the characters and ends the session. After a partial failure the form stays open, and
// m_premio with the rows marked paid lets the next click continue.
void TFrmXP_SEC::BtnXPClick()
{
    if (ChkIgual->isChecked()) {
        // The common amount matters only when it is to be used; an unreadable one stops here,
        // before the button is disabled or anything is paid.
        qint64 v = 0;
        if (!Campos::Numero(EdtXP, &v))
            return;
    }
    BtnXP->setEnabled(false);
    // Settings are copied at each click because they may have changed since, while the object
    // itself is kept for a repeated attempt.
    m_premio.servicos = servicos;
    m_premio.idCampanha = Sessao().vID_CMP;
    m_premio.inicio = Campanha().vInicio;
    m_premio.distrib = Distrib();
    m_premio.secoesDe = CmbSecDe->currentText();
    m_premio.secoesA = CmbSecA->currentText();
    const QDate data = DataSec->date();
    const TResultadoSessao r =
        m_premio.Premia(m_linhas, ChkIgual->isChecked(), EdtXP->text(), data, tracker(), Sessao().vLogTurno);
    // Shows the rows as Premia left them and locks the XP cell of whoever is now marked paid.
    for (int l = 0; l < m_linhas.size(); ++l)
        mostraLinha(l);
    BtnXP->setEnabled(true);
    // An alert ends the attempt with the form still open.
    if (!r.alerta.isEmpty())
        return aviso(r.alerta, false);
    // Tested before the error, because a session can be ended and still report one; the date has
    // to be updated then too.
    if (r.encerrada)
        Campanha().vUltima = data.toString(QStringLiteral("dd/MM/yyyy"));
    if (!r.erro.isEmpty()) {
        // With three paid and the session still open, the second sentence is added. With none
        // paid, or the session already ended, there is nothing to continue and the error stands
        // alone.
        aviso(r.erro + (r.encerrada || r.pagos == 0 ? QString()
                                                    : QStringLiteral("\rOs demais já receberam; um novo clique "
                                                                     "continua de onde parou.")),
              true);
        if (!r.encerrada)
            return;
    }
    if (r.encerrada) {
        // After an error the session may still have ended: the form closes, but without the
        // success message.
        if (r.erro.isEmpty() && Mensagem)
            Mensagem->OK(QString::fromUtf8("Experiência distribuída e sessão encerrada."));
        BtnCloseClick();
    }
}

// Ends the session without passing any characters, so no amount from the grid is used.
void TFrmXP_SEC::BtnEncerraClick()
{
    m_premio.servicos = servicos;
    m_premio.idCampanha = Sessao().vID_CMP;
    m_premio.inicio = Campanha().vInicio;
    const QDate data = DataSec->date();
    const TResultadoSessao r = m_premio.Encerra(data, tracker(), Sessao().vLogTurno);
    if (r.encerrada)
        Campanha().vUltima = data.toString(QStringLiteral("dd/MM/yyyy"));
    if (!r.erro.isEmpty())
        aviso(r.erro, true);
    else if (Mensagem)
        Mensagem->OK(QStringLiteral("Sessão encerrada."));
    if (r.encerrada) {
        // The panel goes first; while it is visible BtnCloseClick would only hide it and leave the
        // form open.
        PHisto->hide();
        BtnCloseClick();
    }
}

// Closes one layer at a time: the history panel if it is showing, otherwise the form.
void TFrmXP_SEC::BtnCloseClick()
{
    if (PHisto->isVisible()) {
        PHisto->hide();
        return;
    }
    Aparencia::GetSize(this);
    close();
}

// Rebuilds the history from the stored logs at each opening, so edits not saved earlier are gone.
void TFrmXP_SEC::BtnHistClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.BtnHistClick"));
    // Sized before it is shown, since FormResize adjusts only a visible panel, and raised above
    // the form's other children.
    PHisto->setGeometry(rect());
    PHisto->show();
    PHisto->raise();
    if (servicos.LerConf)
        servicos.LerConf();
    QStringList ids, nomes, logs;
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    // The three lists grow together, so position c is the same character in all of them; a missing
    // source still adds an empty log to keep them aligned.
    if (cmp && fontes.Personagens)
        for (const auto &[id, nome] : fontes.Personagens(*cmp)) {
            ids << id;
            nomes << nome;
            logs << (fontes.Conf ? fontes.Conf(QStringLiteral("XPs"), id) : QString());
        }
    m_historico = HistoricoXP::Monta(ids, nomes, logs, QDate::currentDate());
    // Filling the table must not set off HistoricoEditingDone, which would total a half-built
    // grid.
    const QSignalBlocker b(Historico);
    // Also removes the headers, because the columns depend on who is in the campaign now.
    Historico->clear();
    Historico->setColumnCount(2 + int(ids.size()));
    QStringList titulos{QStringLiteral("TIPO"), QStringLiteral("DATA")};
    titulos += nomes;
    Historico->setHorizontalHeaderLabels(titulos);
    for (int c = 0; c < ids.size(); ++c) {
        // The key sits in the header item, so a column can be tied to its character without
        // relying on the displayed name.
        Historico->horizontalHeaderItem(2 + c)->setData(Qt::UserRole, QStringLiteral("Per_") + ids[c]);
        Historico->setColumnWidth(2 + c, 60);
    }
    const int n = int(m_historico.linhas.size());
    // One row more than the entries, for the TOTAL at the end.
    Historico->setRowCount(n + 1);
    for (int r = 0; r < n; ++r) {
        const HistoricoXP::TLinha &l = m_historico.linhas[r];
        // The type is fixed, while the date and the amounts can be corrected. An entry with fewer
        // amounts than characters leaves the remaining cells empty.
        celulaXPSEC(Historico, r, 0, l.tipo);
        celulaXPSEC(Historico, r, 1, l.data, true);
        for (int c = 0; c < ids.size(); ++c)
            celulaXPSEC(Historico, r, 2 + c, l.quantias.value(c), true);
    }
    celulaXPSEC(Historico, n, 0, QString());
    celulaXPSEC(Historico, n, 1, QStringLiteral("TOTAL"));
    for (int c = 0; c < ids.size(); ++c)
        celulaXPSEC(Historico, n, 2 + c, QString::number(m_historico.totais.value(c)), true);
}

// Adds up each character's column, leaving out the last row. With three entries the table has four
// rows, so rows 0 to 2 are summed and the result goes into row 3.
void TFrmXP_SEC::totalHistorico()
{
    const int total = Historico->rowCount() - 1;
    if (total < 0)
        return;
    // Writing the totals would otherwise raise cellChanged again for every column.
    const QSignalBlocker b(Historico);
    for (int c = 2; c < Historico->columnCount(); ++c) {
        QStringList col;
        for (int r = 0; r < total; ++r)
            col << textoXPSEC(Historico, r, c);
        celulaXPSEC(Historico, total, c, QString::number(HistoricoXP::Soma(col)), true);
    }
}

// Edits in the last row or in the type column do not start a new sum.
void TFrmXP_SEC::HistoricoEditingDone(int linha, int coluna)
{
    // A typed TOTAL stays as typed; an amount changes it at once.
    if (linha >= Historico->rowCount() - 1 || coluna < 1)
        return;
    totalHistorico();
}

// Collects the table as it stands on screen and saves it. The totals travel separately, so a
// figure typed into TOTAL is saved as typed and not as the sum.
void TFrmXP_SEC::BtnSalvaHistClick()
{
    const int total = Historico->rowCount() - 1;
    if (total < 0)
        return;
    // Starting from the loaded table keeps whatever else it holds; only its lines are replaced by
    // those of the grid.
    HistoricoXP::TTabela t = m_historico;
    t.linhas.clear();
    for (int r = 0; r < total; ++r) {
        HistoricoXP::TLinha l;
        l.tipo = textoXPSEC(Historico, r, 0);
        l.data = textoXPSEC(Historico, r, 1);
        for (int c = 2; c < Historico->columnCount(); ++c)
            l.quantias << textoXPSEC(Historico, r, c);
        t.linhas << l;
    }
    QStringList totais;
    for (int c = 2; c < Historico->columnCount(); ++c)
        totais << textoXPSEC(Historico, total, c);
    const QString erro = HistoricoXP::Salva(t, totais, servicos);
    // The panel stays open after a failure, so the edits are still there for another attempt.
    if (!erro.isEmpty())
        return aviso(erro, true);
    if (Mensagem)
        Mensagem->OK(QString::fromUtf8("Histórico de XP gravado."));
    PHisto->hide();
}

namespace SessaoXPUi {

// Reuses the open form or creates one that lives until closed. FormReady goes false before the
// form appears and FormShow sets it again once the rows are loaded.
void Abrir()
{
    if (!FrmXP_SEC)
        FrmXP_SEC = new TFrmXP_SEC;
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmXP_SEC);
    Shell::MostrarFormulario(FrmXP_SEC);
}

// Must run before the combat side uses its XP_SEC hook, which is how this form is opened from
// there.
void LigarAbridores()
{
    VizinhosCombate().XP_SEC = [] { Abrir(); };
}

}
