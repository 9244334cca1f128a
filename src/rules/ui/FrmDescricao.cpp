/*
 * Builds the rules browser window with its three stacked pages (reading, list, extra) and runs its
 * life from opening to closing. The installed opener has NovaInstancia replace the form held in
 * FrmDescricao, stores the request or the reading flag in the new one and only then shows it,
 * because showing runs FormShow, which reads that state and starts TShow for the rest of the
 * set-up. MontaLeitura fills the reading page and leaves behind what later clicks need: vIdClasse
 * for a click on a level row and vTextoLeitura for the translation button. The request lives for
 * one opening and is emptied on close.
 */
#include "FrmDescricao.h"
#include "FrmDescricaoInterno.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "MontaLeitura.h"
#include "PaginasClasse.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Trace.h"
#include "Traducao.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// Being a QPointer, it turns null by itself when the form is destroyed, so NovaInstancia can test
// it without tracking the form's end.
QPointer<TFrmDescricao> FrmDescricao;

namespace {

using namespace DescricaoInterno;

QTableWidget *grade(QWidget *pai, const char *nome, int colunas)
{
    auto *g = nomeado(new QTableWidget(1, colunas, pai), nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

}

// Builds the widgets page by page. The order matters at the end: CriaPaginaLista needs
// TabDescricoes, and FormCreate selects that page and enables BtnOuvir, so both must exist by
// then.
TFrmDescricao::TFrmDescricao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDescricao"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QHBoxLayout;
    LbTopo = nomeado(new QLabel(kTitulo, this), "LbTopo");
    LbTopo->setAlignment(Qt::AlignCenter);
    QFont f = LbTopo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    LbTopo->setFont(f);
    LbCount = nomeado(new QLabel(QStringLiteral("(0)"), this), "LbCount");
    BtnClose = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BtnClose");
    topo->addWidget(LbTopo, 1);
    topo->addWidget(LbCount);
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    TabControl1 = nomeado(new QStackedWidget(this), "TabControl1");
    raiz->addWidget(TabControl1, 1);

    // Reading page.
    TabLeitura = nomeado(new QWidget(TabControl1), "TabLeitura");
    auto *leitura = new QVBoxLayout(TabLeitura);
    auto *barra = new QHBoxLayout;
    BtnVolta = nomeado(new QPushButton(QStringLiteral("Voltar"), TabLeitura), "BtnVolta");
    LbListar = nomeado(new QLabel(TabLeitura), "LbListar");
    LbListar->setAlignment(Qt::AlignCenter);
    // The title comes from rules data, so plain text keeps any markup-like characters in it
    // visible as typed.
    LbListar->setTextFormat(Qt::PlainText);
    BtnOuvir = nomeado(new QPushButton(QStringLiteral("Traduzir"), TabLeitura), "BtnOuvir");
    BtnOuvir->setToolTip(QStringLiteral("Abrir a descrição traduzida para o inglês"));
    barra->addWidget(BtnVolta);
    barra->addWidget(LbListar, 1);
    barra->addWidget(BtnOuvir);
    leitura->addLayout(barra);
    // The page and, under a class page, its tables scroll together.
    ScrollBox1 = nomeado(new QScrollArea(TabLeitura), "ScrollBox1");
    // The content follows the viewport's width; its heights are fixed by AjustaLeitura and
    // MostraTabelasClasse, and what exceeds the viewport scrolls.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto *conteudo = new QWidget(ScrollBox1);
    auto *rolagem = new QVBoxLayout(conteudo);
    rolagem->setContentsMargins(0, 0, 0, 0);
    LayLeitura = nomeado(new QWidget(conteudo), "LayLeitura");
    auto *layLeitura = new QVBoxLayout(LayLeitura);
    layLeitura->setContentsMargins(0, 0, 0, 0);
    Leitor = nomeado(new TPaginaLeitura(LayLeitura), "Leitor");
    layLeitura->addWidget(Leitor);
    rolagem->addWidget(LayLeitura);
    LayLeitGrd = nomeado(new QWidget(conteudo), "LayLeitGrd");
    auto *grades = new QVBoxLayout(LayLeitGrd);
    grades->setContentsMargins(0, 0, 30, 0); // the right margin leaves room to scroll by touch
    grades->setSpacing(0);
    GridCLA = grade(LayLeitGrd, "GridCLA", 6);
    // Columns 0 to 4 are narrow; the sixth starts at 300 and then stretches over whatever width is
    // left.
    for (int c = 0; c < 5; ++c)
        GridCLA->setColumnWidth(c, 25);
    GridCLA->setColumnWidth(5, 300);
    GridCLA->horizontalHeader()->setStretchLastSection(true);
    GridDia = grade(LayLeitGrd, "GridDia", 11);
    GridCon = grade(LayLeitGrd, "GridCon", 11);
    LbDia = nomeado(new QLabel(QStringLiteral("Magias por dia"), LayLeitGrd), "LbDia");
    LbCon = nomeado(new QLabel(QStringLiteral("Magias conhecidas"), LayLeitGrd), "LbCon");
    for (QTableWidget *g : {GridCLA, GridDia, GridCon}) {
        // The tables have no scrolling of their own: rows get heights set in code, each table is
        // made as tall as its rows, and ScrollBox1 moves them together with the page.
        g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setSelectionMode(QAbstractItemView::NoSelection);
    }
    grades->addWidget(GridCLA);
    grades->addSpacing(10);
    grades->addWidget(LbDia);
    grades->addWidget(GridDia);
    grades->addWidget(LbCon);
    grades->addWidget(GridCon);
    grades->addStretch(1);
    LayLeitGrd->hide();
    rolagem->addWidget(LayLeitGrd);
    rolagem->addStretch(1);
    ScrollBox1->setWidget(conteudo);
    // Installed after the widgets AjustaLeitura touches have been created, since a resize of the
    // viewport leads straight there. EdtContendo is still null here, so its branch in eventFilter
    // cannot match yet.
    ScrollBox1->viewport()->installEventFilter(this);
    leitura->addWidget(ScrollBox1, 1);
    TabControl1->addWidget(TabLeitura);

    // List page.
    TabDescricoes = nomeado(new QWidget(TabControl1), "TabDescricoes");
    TabControl1->addWidget(TabDescricoes);
    CriaPaginaLista();

    // Extra page.
    TabExtra = nomeado(new QWidget(TabControl1), "TabExtra");
    auto *extra = new QVBoxLayout(TabExtra);
    auto *barraExtra = new QHBoxLayout;
    BtnVolta2 = nomeado(new QPushButton(QStringLiteral("Voltar"), TabExtra), "BtnVolta2");
    LbExtra = nomeado(new QLabel(TabExtra), "LbExtra");
    LbExtra->setTextFormat(Qt::PlainText);
    barraExtra->addWidget(BtnVolta2);
    barraExtra->addWidget(LbExtra, 1);
    extra->addLayout(barraExtra);
    WBTal = nomeado(new TPaginaLeitura(TabExtra), "WBTal");
    extra->addWidget(WBTal, 1);
    TabControl1->addWidget(TabExtra);

    TShow = Shell::Temporizador(this, "TShow", 200);
    connect(TShow, &QTimer::timeout, this, &TFrmDescricao::TShowTimer);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmDescricao::BtnCloseClick);
    connect(BtnVolta, &QPushButton::clicked, this, &TFrmDescricao::BtnVoltaClick);
    connect(BtnVolta2, &QPushButton::clicked, this, &TFrmDescricao::BtnVolta2Click);
    connect(BtnOuvir, &QPushButton::clicked, this, &TFrmDescricao::BtnOuvirClick);
    connect(GridCLA, &QTableWidget::cellClicked, this, [this](int row, int) { GridCLACellClick(row); });

    FormCreate();
}

// Returns a reference to one static function object, so assigning to the result changes the opener
// for the whole process. It may be set to an empty function, which BtnOuvirClick checks for.
std::function<bool(const QUrl &)> &TFrmDescricao::AbreEndereco()
{
    static std::function<bool(const QUrl &)> f = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    return f;
}

QString TFrmDescricao::EnderecoTraducaoConfig()
{
    return Shell::LerConfig(QStringLiteral("Leitura"), QStringLiteral("Traducao"));
}

void TFrmDescricao::FormCreate()
{
    trace("FormCreate");
    // The themes are compiled in: FormShow paints this one.
    move(0, 0);
    ReadingOnly = false;
    vPedido = Descricoes::TPedidoEscolha{};
    LbTopo->setText(kTitulo);
    TabControl1->setCurrentWidget(TabDescricoes);
    // The button is usable only when the configured value yields a valid address. This is decided
    // at creation, so a changed setting is seen by the next form.
    BtnOuvir->setEnabled(Descricoes::EnderecoTraducao(EnderecoTraducaoConfig(), QString()).isValid());
    trace("FormCreate_End");
}

void TFrmDescricao::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Running FormShow for them would wipe the user's list and filters.
    if (!ev->spontaneous())
        FormShow();
}

// Runs on each programmatic show. It resets the list at once and leaves the work that depends on
// real widget sizes to TShowTimer. FormReady goes up last, so until then resizes do not start
// TResize and the check boxes do not start a listing.
void TFrmDescricao::FormShow()
{
    trace("FormShow");
    resize(width(), 680);
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    if (ReadingOnly)
        TabControl1->setCurrentWidget(TabLeitura);
    LbTopo->setText(kTitulo);
    PreparaLista();
    TShow->start();
    Sessao().FormReady = true;
    trace("FormShow_End");
}

void TFrmDescricao::TShowTimer()
{
    TShow->stop();
    // A reading-only form already has its page filled by the time this fires; going on would hide
    // the class tables under it.
    if (ReadingOnly)
        return;
    // The class tables go under the page.
    LayLeitGrd->hide();
    AjustaLeitura();
    MostraLista();
}

// Fills the reading page for one entry. When no page could be built it returns early and leaves
// the current page, text and tables as they were.
void TFrmDescricao::MontaLeitura(const QString &id, const QString &nome, int tipo, int origem)
{
    trace("MontaLeitura");
    const Descricoes::TPaginaLida p = Descricoes::MontaLeitura(id, nome, tipo, origem, ReadingOnly);
    if (!p.montada)
        return;
    LbListar->setText(p.titulo);
    // Clears away the tables of an earlier class; MostraTabelasClasse shows the block again when
    // this entry has its own.
    LayLeitGrd->hide();
    vTextoLeitura = p.textoLeitura;
    // An entry that brings no class id leaves the previous vIdClasse in place.
    if (!p.idClasse.isEmpty())
        vIdClasse = p.idClasse;
    if (p.tabelas.classe)
        MostraTabelasClasse(p.tabelas);
    AjustaLeitura();
    Leitor->MostrarTexto(p.html, p.imagens);
    TabControl1->setCurrentWidget(TabLeitura);
    trace("MontaLeitura_End");
}

namespace {

void Copia(QTableWidget *g, const Descricoes::TGrade &linhas)
{
    // The grid takes the row count of the data but keeps its own columns: surplus cells are
    // dropped, and a short row leaves cells without an item, so readers must test item() for null.
    g->clearContents();
    g->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size() && c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
}

}

void TFrmDescricao::GridDiaDrawColumnCell(QTableWidget *grid)
{
    // The values are 0xAARRGGBB, both opaque: grey for a non-zero theme, orange for theme 0. Both
    // are light enough for the black text set below.
    const QColor fundo = QColor::fromRgba(Sessao().vTema != 0 ? 0xFFDAD6CC : 0xFFD99C6F);
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem *it = grid->item(0, c)) {
            it->setBackground(fundo);
            it->setForeground(Qt::black);
        }
}

// Shows the class tables at full height and adds up in altura what the block needs. An absent
// spell table is hidden with its caption and adds nothing.
void TFrmDescricao::MostraTabelasClasse(const Descricoes::TTabelasClasse &t)
{
    int altura = 0;
    const auto magias = [&](QLabel *rotulo, QTableWidget *g, const Descricoes::TGrade &linhas) {
        const bool tem = !linhas.isEmpty();
        rotulo->setVisible(tem);
        g->setVisible(tem);
        if (!tem)
            return;
        Copia(g, linhas);
        GridDiaDrawColumnCell(g);
        for (int r = 0; r < g->rowCount(); ++r)
            g->setRowHeight(r, 24);
        // Three rows give 24 * 3 = 72 pixels plus the frame on both sides, so no row is cut off
        // with the scroll bar disabled.
        g->setFixedHeight(24 * g->rowCount() + 2 * g->frameWidth());
        // setFixedHeight resizes the widget at once, so height() already returns the new value
        // here.
        altura += g->height() + rotulo->sizeHint().height();
    };
    magias(LbDia, GridDia, t.dia);
    magias(LbCon, GridCon, t.con);

    Copia(GridCLA, t.niveis);
    GridDiaDrawColumnCell(GridCLA);
    for (int r = 0; r < GridCLA->rowCount(); ++r)
        GridCLA->setRowHeight(r, 25);
    GridCLA->setFixedHeight(25 * GridCLA->rowCount() + 2 * GridCLA->frameWidth());
    // The 10 matches the spacing the constructor put below GridCLA; change both together.
    altura += GridCLA->height() + 10;
    LayLeitGrd->setFixedHeight(altura);
    LayLeitGrd->show();
}

void TFrmDescricao::AjustaLeitura()
{
    // With a viewport 603 high, the four fifths come to qRound(120.6) * 4 = 484, and a page
    // without tables gets 602. The qMax keeps a viewport of height 0 from giving a negative
    // height.
    const int h = ScrollBox1->viewport()->height();
    // Under a class page the page keeps four fifths, so the tables peek out below it.
    LayLeitura->setFixedHeight(LayLeitGrd->isVisibleTo(this) ? qRound(h / 5.0) * 4 : qMax(h - 1, 0));
    // Eleven columns of one twelfth each leave a margin: at width 600 they are 50 wide and take
    // 550.
    const int coluna = qRound(LayLeitura->width() / 12.0);
    for (QTableWidget *g : {GridDia, GridCon})
        for (int c = 0; c < 11; ++c)
            g->setColumnWidth(c, coluna);
}

bool TFrmDescricao::eventFilter(QObject *obj, QEvent *ev)
{
    // Resizes are only observed here; the event still reaches the viewport through the base call.
    if (obj == ScrollBox1->viewport() && ev->type() == QEvent::Resize)
        AjustaLeitura();
    if (obj == EdtContendo && ev->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(ev)->key();
        // Both the main and the keypad Enter start the search. Returning true swallows the key, so
        // the line edit does not handle it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            EdtContendoKeyDown(k);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void TFrmDescricao::GridCLACellClick(int row)
{
    trace("GridCLACellClick");
    // Row 0 holds the column titles, and a short data row may have no item in column 0; neither
    // names a level.
    if (row <= 0 || !GridCLA->item(row, 0)) {
        trace("GridCLACellClick_End");
        return;
    }
    const Descricoes::TPaginaNivel p = Descricoes::MontaNivelClasse(vIdClasse, GridCLA->item(row, 0)->text());
    LbExtra->setText(p.nomes);
    WBTal->MostrarTexto(p.html);
    TabControl1->setCurrentWidget(TabExtra);
    trace("GridCLACellClick_End");
}

// Back means close for a form opened on a single entry, and the list page otherwise. The flag is
// read before it is reset, so swapping those steps would lose the close.
void TFrmDescricao::BtnVoltaClick()
{
    trace("BtnVoltaClick");
    Aparencia::GetSize(this);
    if (ReadingOnly)
        close();
    else
        TabControl1->setCurrentWidget(TabDescricoes);
    ReadingOnly = false;
    trace("BtnVoltaClick_End");
}

void TFrmDescricao::BtnVolta2Click()
{
    TabControl1->setCurrentWidget(TabLeitura);
}

void TFrmDescricao::BtnCloseClick()
{
    LbTopo->setText(kTitulo);
    vPedido.PickKind.clear();
    Aparencia::GetSize(this);
    close();
}

// Closing by button, by window frame or from NovaInstancia passes through here, so the request is
// emptied in each case.
void TFrmDescricao::closeEvent(QCloseEvent *ev)
{
    FormClose();
    QWidget::closeEvent(ev);
}

void TFrmDescricao::FormClose()
{
    // Nothing of this opening's request outlives it.
    vPedido = Descricoes::TPedidoEscolha{};
}

void TFrmDescricao::BtnOuvirClick()
{
    trace("Image1Click");
    const QUrl url = Descricoes::EnderecoTraducao(EnderecoTraducaoConfig(), vTextoLeitura);
    // Calling an empty std::function throws, hence the test of the opener as well as the address.
    if (url.isValid() && AbreEndereco())
        AbreEndereco()(url);
    trace("Image1Click_End");
}

namespace DescricaoUi {

namespace {

// Null for a null caller or one that is not a widget; the openers then skip recording a window's
// geometry.
QWidget *janela(QObject *chamador)
{
    auto *w = qobject_cast<QWidget *>(chamador);
    return w ? w->window() : nullptr;
}

class TAbridorUi : public Descricoes::IAbridorDescricao {
public:
    void Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura) override
    {
        TFrmDescricao *f = NovaInstancia();
        // Must be set before show(), because FormShow picks the page by it and TShowTimer stops
        // early on it.
        f->ReadingOnly = soLeitura;
        Sessao().FormReady = false;
        if (QWidget *w = janela(chamador))
            Aparencia::GetSize(w);
        // A page is read beside the form that asked, whatever the platform.
        f->show();
        f->MontaLeitura(id, nome, tipo, 1);
    }
    void Navegar(QObject *chamador) override { Abrir(chamador, Descricoes::TPedidoEscolha{}); }
    void Escolher(QObject *chamador, const Descricoes::TPedidoEscolha &pedido) override { Abrir(chamador, pedido); }

private:
    void Abrir(QObject *chamador, const Descricoes::TPedidoEscolha &pedido)
    {
        TFrmDescricao *f = NovaInstancia();
        // Stored before the form is shown, as MostraLista reads it to choose between browsing and
        // picking. FormReady goes down next and FormShow raises it again.
        f->vPedido = pedido;
        Sessao().FormReady = false;
        if (QWidget *w = janela(chamador))
            Aparencia::GetSize(w);
        Shell::MostrarFormulario(f);
    }
};

}

// Keeps at most one browser. The pointer is cleared before the old form closes, and deleteLater
// postpones the deletion, so a call coming from one of the old form's own handlers can still
// return. The new form has no parent: the next call here is what releases it.
TFrmDescricao *NovaInstancia()
{
    if (FrmDescricao) {
        TFrmDescricao *antigo = FrmDescricao;
        FrmDescricao = nullptr;
        antigo->close();
        antigo->deleteLater();
    }
    FrmDescricao = new TFrmDescricao;
    return FrmDescricao;
}

void LigarAbridores()
{
    // Static because its address is registered as the opener and must stay valid for the rest of
    // the run; this is also why the lambda needs no capture.
    static TAbridorUi abridor;
    Descricoes::DefinirAbridor(&abridor);
    // The hub has already recorded its geometry.
    Shell::Abridores().Descricao = [] { abridor.Navegar(nullptr); };
}

}
