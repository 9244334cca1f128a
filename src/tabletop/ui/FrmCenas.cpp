/*
 * Shows the shared scene library in a window of its own: a filtered list in pages, a preview of
 * the clicked row, and buttons that load the entry into the board or, on the user's own entries,
 * edit or delete it. BuscaMapa fills the list from the server; a click copies the row into the
 * fields and keeps its id in m_id, which the action buttons work on. Loading overwrites the
 * current scene in the local store and restarts the board's load. Editing and deleting change the
 * server's table, then search again from the first page.
 */
#include "FrmCenas.h"

#include "Aparencia.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "CompartilhaVTT.h"
#include "ConfigVTT.h"
#include "Consulta.h"
#include "Documento.h"
#include "FrmVTT.h"
#include "Janelas.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include "../../shell/dialogs/Campos.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

// The open library window, or null. Abrir sets it, and both the destructor and Destruir clear it.
TFrmCenas *FrmCenas = nullptr;

namespace {

// Also the prefix of each window's owner name in the answer registry, by which a newer window
// recognises an older one's entry.
const QString kDono = QStringLiteral("FrmCenas");
// The order here, in kTitulos and in Coluna must stay the same, because cells are filled by
// position: cGRD is 8, and field 8 counted from zero is GRD. A field added to one has to be added
// to all three, before cColunas, which is their count.
const QString kCampos = QStringLiteral("ID,ID_USU,NOME,TIPO,WDT,HGT,LFT,TOP,GRD,DESCRICAO,LINK");
const char *const kTitulos[] = {"ID",   "ID_USU", "Nome do Cenário", "Classificação", "Width",    "Height",
                                "Left", "Top",    "Grade",           "Descrição",     "Link"};
enum Coluna { cID, cUSU, cNOME, cTIPO, cWDT, cHGT, cLFT, cTOP, cGRD, cDESC, cLINK, cColunas };
// Sets the rows' height and is also the divisor in linhasPorPagina, so the two agree.
const int kAlturaLinha = 22;

QLineEdit *campo(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QPushButton *botao(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumHeight(28);
    return b;
}

}

// Only builds and connects the widgets. The first search waits for FormShow, because the page size
// is worked out from the height the list has once it is laid out.
TFrmCenas::TFrmCenas(TFrmVTT &f, QWidget *parent) : QWidget(parent, Qt::Window), m_f(&f)
{
    setObjectName(QStringLiteral("FrmCenas"));
    resize(1200, 700);
    setMinimumSize(640, 420);
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("LayCenas"));
    // Larger than the window's own minimum, so a small window scrolls the content instead of
    // squeezing it.
    conteudo->setMinimumSize(960, 560);
    fora->addWidget(Aparencia::Rolagem(conteudo, this));
    auto *col = new QVBoxLayout(conteudo);
    col->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Cenários da Comunidade"), conteudo);
    titulo->setObjectName(QStringLiteral("LbTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    titulo->setFont(fonte);
    topo->addWidget(titulo);
    topo->addSpacing(16);
    topo->addWidget(new QLabel(QStringLiteral("Classificação"), conteudo));
    CmbBscTp = new QComboBox(conteudo);
    CmbBscTp->setObjectName(QStringLiteral("CmbBscTp"));
    CmbBscTp->addItem(Biblioteca::kTodos);
    CmbBscTp->addItems(Biblioteca::Tipos());
    topo->addWidget(CmbBscTp);
    EdtBusca = campo("EdtBusca", conteudo);
    EdtBusca->setPlaceholderText(QStringLiteral("Buscar pelo Nome"));
    topo->addWidget(EdtBusca, 1);
    BtnBusca = botao("BtnBusca", QStringLiteral("Buscar"), conteudo);
    topo->addWidget(BtnBusca);
    BtnClose = botao("BtnClose", QStringLiteral("Fechar"), conteudo);
    topo->addWidget(BtnClose);
    col->addLayout(topo);

    auto *meio = new QHBoxLayout;
    auto *lista = new QWidget(conteudo);
    lista->setObjectName(QStringLiteral("LayLista"));
    auto *lc = new QVBoxLayout(lista);
    lc->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the titles as ordinary cells, since both headers are hidden. Records therefore
    // start at row 1, and a row count of 1 means an empty list.
    GrdBsc = new QTableWidget(1, cColunas, lista);
    GrdBsc->setObjectName(QStringLiteral("GrdBsc"));
    GrdBsc->horizontalHeader()->hide();
    GrdBsc->verticalHeader()->hide();
    GrdBsc->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    GrdBsc->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdBsc->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdBsc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hidden, not left out: the click and the load read the id, owner, position, description and
    // link back from these cells.
    for (int c : {int(cID), int(cUSU), int(cLFT), int(cTOP), int(cDESC), int(cLINK)})
        GrdBsc->setColumnHidden(c, true);
    GrdBsc->horizontalHeader()->setSectionResizeMode(cNOME, QHeaderView::Stretch);
    GrdBsc->setColumnWidth(cTIPO, 130);
    for (int c : {int(cWDT), int(cHGT), int(cGRD)})
        GrdBsc->setColumnWidth(c, 62);
    for (int c = 0; c < cColunas; ++c)
        GrdBsc->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(kTitulos[c])));
    lc->addWidget(GrdBsc, 1);
    auto *paginas = new QHBoxLayout;
    BtnLast = botao("BtnLast", QStringLiteral("<< Anterior"), lista);
    LbPagina = new QLabel(lista);
    LbPagina->setObjectName(QStringLiteral("LbPagina"));
    LbPagina->setAlignment(Qt::AlignCenter);
    BtnNext = botao("BtnNext", QStringLiteral("Próxima >>"), lista);
    paginas->addWidget(BtnLast);
    paginas->addWidget(LbPagina, 1);
    paginas->addWidget(BtnNext);
    lc->addLayout(paginas);
    meio->addWidget(lista, 1);

    auto *dir = new QWidget(conteudo);
    dir->setObjectName(QStringLiteral("LayPrevia"));
    dir->setFixedWidth(430);
    auto *dc = new QVBoxLayout(dir);
    dc->setContentsMargins(0, 0, 0, 0);
    ImgBsc = new QLabel(dir);
    ImgBsc->setObjectName(QStringLiteral("ImgBsc"));
    ImgBsc->setFixedSize(430, 250);
    ImgBsc->setAlignment(Qt::AlignCenter);
    ImgBsc->setFrameShape(QFrame::StyledPanel);
    dc->addWidget(ImgBsc);
    LbBscUSU = new QLabel(dir);
    LbBscUSU->setObjectName(QStringLiteral("LbBscUSU"));
    dc->addWidget(LbBscUSU);
    auto *g = new QGridLayout;
    EdtBscNm = campo("EdtBscNm", dir);
    EdtBscNm->setReadOnly(true);
    g->addWidget(new QLabel(QStringLiteral("Nome"), dir), 0, 0);
    g->addWidget(EdtBscNm, 0, 1, 1, 5);
    EdtBscW = campo("EdtBscW", dir);
    EdtBscH = campo("EdtBscH", dir);
    EdtBscQ = campo("EdtBscQ", dir);
    // Counts grid columns, two for each pair: the labels land in 0, 2 and 4 and the fields in 1, 3
    // and 5, the width the name field spans above them.
    int coluna = 0;
    for (const auto &[rotulo, e] : {std::pair{"Largura", EdtBscW}, std::pair{"Altura", EdtBscH}, std::pair{"Grade", EdtBscQ}}) {
        Campos::Numerico(e, 1, 100000);
        g->addWidget(new QLabel(QString::fromLatin1(rotulo), dir), 1, coluna++);
        g->addWidget(e, 1, coluna++);
    }
    dc->addLayout(g);
    dc->addWidget(new QLabel(QStringLiteral("Descrição"), dir));
    MemBscDsc = new QPlainTextEdit(dir);
    MemBscDsc->setObjectName(QStringLiteral("MemBscDsc"));
    MemBscDsc->setReadOnly(true);
    MemBscDsc->setFixedHeight(70);
    dc->addWidget(MemBscDsc);
    EdtImg = campo("EdtImg", dir);
    EdtImg->setPlaceholderText(QStringLiteral("Link da Imagem"));
    EdtImg->setReadOnly(true);
    dc->addWidget(EdtImg);
    auto *acoes = new QHBoxLayout;
    BtnBscOK = botao("BtnBscOK", QStringLiteral("Usar este mapa"), dir);
    BtnEdit = botao("BtnEdit", QStringLiteral("Editar"), dir);
    BtnDel = botao("BtnDel", QStringLiteral("Excluir"), dir);
    acoes->addWidget(BtnBscOK, 1);
    acoes->addWidget(BtnEdit);
    acoes->addWidget(BtnDel);
    dc->addLayout(acoes);
    dc->addStretch(1);
    meio->addWidget(dir);
    col->addLayout(meio, 1);

    // The edit panel covers the lower part of the list while it is open.
    PCompartilha = new QFrame(lista);
    // A child of the list's widget but in no layout, so it can lie over the table; BtnEditClick
    // works out its place each time.
    PCompartilha->setObjectName(QStringLiteral("PCompartilha"));
    PCompartilha->setFrameShape(QFrame::StyledPanel);
    PCompartilha->setAutoFillBackground(true);
    auto *pc = new QGridLayout(PCompartilha);
    auto *pt = new QLabel(QStringLiteral("Editar Dados de Compartilhamento"), PCompartilha);
    pt->setObjectName(QStringLiteral("LbEditar"));
    BtnCompClose = botao("BtnCompClose", QStringLiteral("X"), PCompartilha);
    BtnCompClose->setToolTip(QStringLiteral("Fechar"));
    BtnCompClose->setFixedWidth(32);
    pc->addWidget(pt, 0, 0, 1, 2);
    pc->addWidget(BtnCompClose, 0, 2, Qt::AlignRight);
    EdtCompNm = campo("EdtCompNm", PCompartilha);
    EdtCompNm->setPlaceholderText(QStringLiteral("Nome"));
    CmbCompTp = new QComboBox(PCompartilha);
    CmbCompTp->setObjectName(QStringLiteral("CmbCompTp"));
    CmbCompTp->addItems(Biblioteca::Tipos());
    // Filling an empty combo box selects its first item. Going back to -1 keeps "no type chosen"
    // apart from a real choice, which BtnCompartilhaClick checks.
    CmbCompTp->setCurrentIndex(-1);
    pc->addWidget(EdtCompNm, 1, 0, 1, 2);
    pc->addWidget(CmbCompTp, 1, 2);
    MemCompDesc = new QPlainTextEdit(PCompartilha);
    MemCompDesc->setObjectName(QStringLiteral("MemCompDesc"));
    MemCompDesc->setFixedHeight(60);
    pc->addWidget(MemCompDesc, 2, 0, 1, 3);
    BtnCompartilha = botao("BtnCompartilha", QStringLiteral("Compartilhar"), PCompartilha);
    pc->addWidget(BtnCompartilha, 3, 2);
    PCompartilha->hide();

    // Connected after the combo boxes are filled, so filling them starts no search.
    connect(BtnBusca, &QPushButton::clicked, this, [this] { BtnBuscaClick(); });
    connect(EdtBusca, &QLineEdit::returnPressed, this, [this] { BtnBuscaClick(); });
    connect(CmbBscTp, &QComboBox::currentIndexChanged, this, [this] { CmbBscTpChange(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { BtnNextClick(); });
    connect(BtnLast, &QPushButton::clicked, this, [this] { BtnLastClick(); });
    connect(GrdBsc, &QTableWidget::cellClicked, this, [this](int r, int) { GrdBscCellClick(r); });
    connect(EdtImg, &QLineEdit::textChanged, this, [this] { EdtImgChange(); });
    connect(BtnBscOK, &QPushButton::clicked, this, [this] { BtnBscOKClick(); });
    connect(BtnEdit, &QPushButton::clicked, this, [this] { BtnEditClick(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(BtnCompartilha, &QPushButton::clicked, this, [this] { BtnCompartilhaClick(); });
    connect(BtnCompClose, &QPushButton::clicked, this, [this] { BtnCompCloseClick(); });

    // Question 45's "Sim" deletes on the newest library form.
    if (const QString dono = Respostas().Dono(45, 1); dono.startsWith(kDono))
        Respostas().Remover(dono);
    // The window's address makes the owner name differ between two living windows, so a destructor
    // running late removes its own entry and not that of a newer window.
    m_dono = kDono + QLatin1Char('.') + QString::number(quintptr(this), 16);
    // The tag string is the id that BtnDelClick put on the question, so the answer deletes the
    // entry asked about even if another row has been clicked since.
    Respostas().Registrar(45, 1, m_dono, [this](const TContextoResposta &c) { Exclui(c.tagString); });
}

TFrmCenas::~TFrmCenas()
{
    Respostas().Remover(m_dono);
    // The pointer is cleared only if it still means this window; a newer one may already have
    // taken its place.
    if (FrmCenas == this)
        FrmCenas = nullptr;
}

void TFrmCenas::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Show events also come when a minimised window returns. Only the first runs FormShow, so the
    // page and the filter survive.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFrmCenas::avisa(const QString &texto, const QString &tipo)
{
    Uteis::Trace(QStringLiteral("TFrmCenas.") + tipo + QStringLiteral(" (") + texto + QLatin1Char(')'));
    // A set hook takes the text in place of the dialog, whatever the type. Without hook and dialog
    // the trace above is the only sign.
    if (alerta)
        return alerta(texto);
    if (!Mensagem)
        return;
    Mensagem->Sobre(this);
    if (tipo == QLatin1String("OK"))
        Mensagem->OK(texto);
    else if (tipo == QLatin1String("Erro"))
        Mensagem->Erro(texto);
    else
        Mensagem->Alerta(texto);
}

void TFrmCenas::FormShow()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCenas.FormShow");
    Uteis::TraceProc();
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    BuscaMapa(0);
    editavel(false);
    PCompartilha->hide();
    // Set last, so that CmbBscTpChange ignores changes of the combo box made while the window is
    // being prepared.
    Sessao().FormReady = true;
}

int TFrmCenas::linhasPorPagina() const
{
    if (Linhas > 0)
        return Linhas;
    // One row is taken off for the titles: a viewport 440 pixels high holds 20 rows of 22, so 19
    // records are asked for. A very low list still asks for 1. A positive Linhas replaces the
    // calculation.
    return qMax(1, GrdBsc->viewport()->height() / kAlturaLinha - 1);
}

// A cell without an item reads as empty text, so callers need no null check.
QString TFrmCenas::celula(int linha, int coluna) const
{
    const QTableWidgetItem *it = GrdBsc->item(linha, coluna);
    return it ? it->text() : QString();
}

void TFrmCenas::BuscaMapa(int pagina)
{
    Uteis::Trace(QStringLiteral("TFrmCenas.BuscaMapa"));
    // Zero or less starts over: the page counters go back to the first page. Other page numbers
    // leave the counters to the two paging buttons.
    if (pagina <= 0) {
        pagina = 0;
        m_atual = 0;
        m_proxima = 1;
    }
    // Pages are not reached by an offset. The condition is built from the key m_chaves gives as
    // coming before this page, so the pages before it have to be loaded first.
    const QString condicao = Biblioteca::CondicaoPagina(CmbBscTp->currentText(), EdtBusca->text(), m_chaves.Antes(pagina));
    QString texto;
    try {
        texto = Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cenas"), kCampos, condicao,
                                  QString::number(linhasPorPagina()));
    } catch (const std::exception &e) {
        avisa(QStringLiteral("Não foi possível buscar os Cenários: ") + QString::fromUtf8(e.what()), QStringLiteral("Erro"));
        return;
    }
    // Emptied only once the answer is here, so a failed query leaves the old rows on screen. Row 0
    // with the titles stays.
    GrdBsc->setRowCount(1);
    Uteis::RecordReader r(texto);
    const QStringList campos = kCampos.split(QLatin1Char(','));
    while (r.next()) {
        const int l = GrdBsc->rowCount();
        GrdBsc->insertRow(l);
        for (int c = 0; c < cColunas; ++c)
            GrdBsc->setItem(l, c, new QTableWidgetItem(r.value(campos.at(c))));
    }
    // The last name on the page is kept as the key the following page continues from; a page
    // without records keeps an empty one.
    m_chaves.Define(pagina, GrdBsc->rowCount() > 1 ? celula(GrdBsc->rowCount() - 1, cNOME) : QString());
    LbPagina->setText(QStringLiteral("Página ") + QString::number(pagina + 1));
    // They belong to a clicked row of the user's own, and nothing on the new page has been clicked
    // yet.
    BtnEdit->hide();
    BtnDel->hide();
    GrdBscDrawColumnCell();
}

void TFrmCenas::BtnBuscaClick() { BuscaMapa(0); }

void TFrmCenas::CmbBscTpChange()
{
    const TSessao &s = Sessao();
    // Changes made by the program while a form is being built or prepared are not searches.
    if (s.Crinado || !s.FormReady)
        return;
    BuscaMapa(0);
}

void TFrmCenas::BtnNextClick()
{
    // Pages count from 0, the label from 1. From the first page the counters are 0 and 1: page 1
    // is loaded, they become 1 and 2, and the label shows 2.
    BuscaMapa(m_proxima);
    m_atual = m_proxima;
    m_proxima = m_atual + 1;
    LbPagina->setText(QStringLiteral("Página ") + QString::number(m_atual + 1));
}

void TFrmCenas::BtnLastClick()
{
    // From page 2 the counters become 1 for the current page and 2 for the next. On page 0 nothing
    // is subtracted and the first page is simply read again.
    if (m_atual > 0) {
        m_proxima = m_atual;
        m_atual = m_atual - 1;
    }
    BuscaMapa(m_atual);
}

void TFrmCenas::GrdBscCellClick(int linha)
{
    // A click on the title row selects nothing and leaves the fields as they were.
    if (linha < 1 || linha >= GrdBsc->rowCount())
        return;
    // Kept as the cell's text; every action passes it through Biblioteca::Id first and stops if
    // that gives no number.
    m_id = celula(linha, cID);
    const QString usuario = celula(linha, cUSU).trimmed();
    QString nome;
    try {
        // The account's shown name, decoded by the server: no client reads the accounts.
        if (Biblioteca::Id(usuario))
            nome = Uteis::ServerCall(QStringLiteral("LerNomeUsuario"), {usuario}).toString();
    } catch (const std::exception &) {
        // An unknown sharer leaves the label empty.
    }
    LbBscUSU->setText(nome);
    EdtBscNm->setText(celula(linha, cNOME));
    MemBscDsc->setPlainText(celula(linha, cDESC));
    EdtBscW->setText(celula(linha, cWDT));
    EdtBscH->setText(celula(linha, cHGT));
    EdtBscQ->setText(celula(linha, cGRD));
    // Writing the link fires EdtImgChange, which loads the preview; no separate call is needed.
    EdtImg->setText(celula(linha, cLINK));
    // A row without an owner does not count as the user's own, even when the session has no user
    // id either and the two empty texts would match.
    const bool meu = !usuario.isEmpty() && usuario == Sessao().vID_USU.trimmed();
    BtnEdit->setVisible(meu);
    BtnDel->setVisible(meu);
    // A type that is not in the list gives -1, so the edit panel opens without a choice and asks
    // for one before it saves.
    CmbCompTp->setCurrentIndex(CmbCompTp->findText(celula(linha, cTIPO)));
}

void TFrmCenas::GrdBscDrawColumnCell()
{
    const QColor fundo = QColor::fromRgba(Sessao().vTema != 0 ? 0xFFDAD6CC : 0xFFD99C6F);
    for (int c = 0; c < cColunas; ++c)
        if (QTableWidgetItem *it = GrdBsc->item(0, c)) {
            it->setBackground(fundo);
            it->setForeground(Qt::black);
            // Enabled but not selectable, so the titles cannot be highlighted like a record.
            it->setFlags(Qt::ItemIsEnabled);
        }
}

void TFrmCenas::EdtImgChange()
{
    const QString link = EdtImg->text().trimmed();
    // An empty link keeps the picture shown, and the link already in m_previa is not loaded again,
    // not even after it failed, until another link has been previewed.
    if (link.isEmpty() || link == m_previa)
        return;
    m_previa = link;
    const auto mostra = [this](const QImage &img) {
        ImgBsc->setPixmap(QPixmap::fromImage(img).scaled(ImgBsc->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    QImage img;
    // A cached image is shown at once; the placeholder text and the asynchronous load are for the
    // others.
    if (CacheImagens().GetImg(img, link))
        return mostra(img);
    ImgBsc->setPixmap(QPixmap());
    ImgBsc->setText(QStringLiteral("Carregando…"));
    // mostra uses the window through a plain this, so the answer has to test this guarded pointer
    // before calling it.
    QPointer<TFrmCenas> eu(this);
    Imagens::Carregador().Carrega(link, this, [eu, link, mostra](const QImage &img, const QString &erro) {
        // A later preview, or the form gone, ignores this answer.
        if (!eu || eu->m_previa != link)
            return;
        if (img.isNull())
            return eu->ImgBsc->setText(QStringLiteral("A imagem não pôde ser carregada: ") + erro);
        eu->ImgBsc->setText(QString());
        mostra(img);
    });
}

void TFrmCenas::BtnBscOKClick()
{
    Uteis::Trace(QStringLiteral("TFrmCenas.BtnBscOKClick"));
    const auto id = Biblioteca::Id(m_id);
    if (!id)
        return;
    int linha = -1;
    // Ids are compared as numbers, not as text. The search is needed because m_id outlives a page
    // change and may name an entry no longer listed.
    for (int r = 1; r < GrdBsc->rowCount() && linha < 0; ++r)
        if (Biblioteca::Id(celula(r, cID)) == id)
            linha = r;
    // Only an entry on the list is loaded: the slot is cleared first.
    if (linha < 0 || !m_f)
        return;
    TFrmVTT &f = *m_f;
    TSessao &s = Sessao();
    TPainelConfig &c = *f.Config;
    // With no scene open, the entry goes into the slot chosen in the settings panel.
    const QString cena = Uteis::CenaVTT().isEmpty() ? c.Slot() : Uteis::CenaVTT();
    MarcasVTT::LimpaCena(f, cena);
    // Busy: the panel's change handlers stay quiet and its save offers no share.
    s.vMontando = true;
    c.EdtImg->setText(celula(linha, cLINK));
    c.EdtWidth->setText(celula(linha, cWDT));
    c.EdtHeigth->setText(celula(linha, cHGT));
    c.EdtLeft->setText(celula(linha, cLFT));
    c.EdtTop->setText(celula(linha, cTOP));
    c.EdtGrade->setText(celula(linha, cGRD));
    bool okL = false, okA = false;
    const int largura = celula(linha, cWDT).toInt(&okL), altura = celula(linha, cHGT).toInt(&okA);
    // A width or height that is no whole number falls back to the board window's own size.
    c.DefineTags(okL ? largura : f.width(), okA ? altura : f.height());
    // Set again right before the save, so the flag is on there whatever the calls above did to it.
    s.vMontando = true;
    c.SalvaDaBiblioteca();
    IniStore &store = Uteis::Store(Uteis::Doc::Vtt);
    IniStore biblioteca;
    try {
        // For id 57 the condition reads "ID = 057", which as a number is still 57. The row's INI
        // column holds the scene's layers as one text.
        biblioteca.doc.setText(Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cenas"),
                                                               QStringLiteral("INI"), QStringLiteral("ID = 0") + QString::number(*id),
                                                               QStringLiteral("1")),
                                             QStringLiteral("INI")));
    } catch (const std::exception &e) {
        // The columns are loaded; the layers stay empty.
        Uteis::AppendError(QStringLiteral("TFrmCenas.BtnBscOKClick - ") + QString::fromUtf8(e.what()));
    }
    // After the panel's save: the layers go into the scene LimpaCena emptied, so none of the old
    // scene's remain among them. If the query failed, the source store is empty.
    Cena::DaBiblioteca(biblioteca, store, cena);
    Biblioteca::PreparaCarregada(store, cena);
    // A failed save is reported, yet the board is still reloaded with what the store holds in
    // memory.
    if (!Uteis::GravaVTT())
        avisa(QStringLiteral("As camadas do Cenário NÃO foram salvas: ") + Uteis::FalhaGravacao(), QStringLiteral("Erro"));
    f.ReiniciaCarga();
    // Cleared only after the reload has been asked for, so the change handlers stay quiet up to
    // here.
    s.vMontando = false;
    close();
}

void TFrmCenas::editavel(bool sim)
{
    for (QLineEdit *e : {EdtBscW, EdtBscH, EdtBscQ, EdtImg})
        e->setReadOnly(!sim);
    // Read-only in both modes: the description is edited in MemCompDesc, inside the edit panel,
    // and copied back after the save.
    MemBscDsc->setReadOnly(true);
}

void TFrmCenas::BtnEditClick()
{
    if (!Biblioteca::Id(m_id))
        return;
    QWidget *lista = GrdBsc->parentWidget();
    // At most 325 from the top, higher if the panel would not fit: a list 600 high with a panel of
    // 180 gives 325, one 400 high gives 220. The inner maximum keeps it from going above the list.
    const int y = qMin(325, qMax(0, lista->height() - PCompartilha->sizeHint().height()));
    PCompartilha->setGeometry(GrdBsc->x(), y, GrdBsc->width(), PCompartilha->sizeHint().height());
    PCompartilha->show();
    PCompartilha->raise();
    editavel(true);
    // The panel starts from the previewed row; its type was already chosen when the row was
    // clicked.
    EdtCompNm->setText(EdtBscNm->text());
    MemCompDesc->setPlainText(MemBscDsc->toPlainText());
}

void TFrmCenas::BtnCompartilhaClick()
{
    Uteis::Trace(QStringLiteral("TFrmCenas.BtnCompartilhaClick"));
    const auto id = Biblioteca::Id(m_id);
    if (!id || !m_f)
        return;
    // The name is checked first, then the type, then the numbers. Each failure stops before
    // anything is sent, with the panel still open.
    if (EdtCompNm->text().trimmed().isEmpty()) {
        Campos::Marcar(EdtCompNm, QStringLiteral("Defina um Nome para o Cenário"));
        return avisa(QStringLiteral("Defina um Nome para o Cenário"));
    }
    Campos::Limpar(EdtCompNm);
    if (CmbCompTp->currentIndex() < 0) {
        Campos::Marcar(CmbCompTp, QStringLiteral("Defina o Tipo"));
        return avisa(QStringLiteral("Defina o Tipo"));
    }
    Campos::Limpar(CmbCompTp);
    qint64 w = 0, h = 0, q = 0;
    // The numbers come from the preview's fields, which are editable only while the panel is open.
    if (!Campos::Numero(EdtBscW, &w) || !Campos::Numero(EdtBscH, &h) || !Campos::Numero(EdtBscQ, &q))
        return avisa(QStringLiteral("Confira a Largura, a Altura e a Grade do Cenário"));
    const QString base = Biblioteca::NomeBase(EdtCompNm->text());
    const QString tipo = CmbCompTp->currentText();
    const QString desc = Biblioteca::Descricao(MemCompDesc->toPlainText());
    const QString link = EdtImg->text().trimmed().left(Biblioteca::kLink);
    // Seven values in the order of the column list passed below; the two must change together. It
    // takes the name as an argument because the final one is settled inside GravaNumerado.
    const auto valores = [&](const QString &nome) {
        return QStringList{nome, QString::number(w), QString::number(h), QString::number(q), tipo, desc, link};
    };
    QString nome;
    try {
        // The name actually stored comes back in nome and may differ from the one typed. On an
        // exception the panel stays open with the input in place.
        CompartilhaVTT::GravaNumerado(base, *id, QStringLiteral("NOME,WDT,HGT,GRD,TIPO,DESCRICAO,LINK"), valores, &nome);
    } catch (const std::exception &e) {
        return avisa(QStringLiteral("O Cenário NÃO foi salvo: ") + QString::fromUtf8(e.what()), QStringLiteral("Erro"));
    }
    QString erro;
    if (!CompartilhaVTT::CompCena(*m_f, *id, &erro))
        avisa(QStringLiteral("As camadas do Cenário NÃO foram salvas: ") + erro, QStringLiteral("Erro"));
    // Shows the stored name in both fields, not the typed one.
    EdtCompNm->setText(nome);
    EdtBscNm->setText(nome);
    MemBscDsc->setPlainText(desc);
    BuscaMapa(0);
    editavel(false);
    PCompartilha->hide();
    avisa(QStringLiteral("Cenário salvo com Sucesso!"), QStringLiteral("OK"));
}

void TFrmCenas::BtnCompCloseClick()
{
    PCompartilha->hide();
    // Locks the fields but does not restore them: values typed and not saved stay visible until a
    // row is clicked.
    editavel(false);
}

void TFrmCenas::BtnDelClick()
{
    const auto id = Biblioteca::Id(m_id);
    if (!id)
        return;
    const QString texto = QStringLiteral("Confirma Excluir este Cenário dos Compartilhamentos?");
    // The hook gets the text and the question's number in place of the dialog. Nothing is deleted
    // here in either case; Exclui runs when the answer arrives.
    if (pergunta)
        return pergunta(texto, 45);
    if (!Mensagem)
        return;
    Mensagem->Sobre(this);
    // Has to be set before the question opens, as the registered answer hands this text to Exclui.
    Mensagem->TagString = QString::number(*id);
    Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 45);
}

void TFrmCenas::Exclui(const QString &id)
{
    // The id reaches the statement only as a whole number.
    const auto n = Biblioteca::Id(id);
    if (!n)
        return;
    try {
        // The leading zero does not change the value: 57 is sent as 057.
        Uteis::ServerExec(QStringLiteral("Delete from comum.cenas where ID = 0") + QString::number(*n));
    } catch (const std::exception &e) {
        return avisa(QStringLiteral("O Cenário NÃO foi excluído: ") + QString::fromUtf8(e.what()), QStringLiteral("Erro"));
    }
    // Another row may have been clicked while the question was open; its id is kept, and only the
    // deleted entry's is forgotten.
    if (m_id == QString::number(*n))
        m_id.clear();
    BuscaMapa(0);
}

void TFrmCenas::BtnCloseClick()
{
    close();
}

namespace FrmCenasUi {

// Makes a new window each time, so the search starts at the first page. The old one goes first,
// otherwise the global pointer would lose it.
TFrmCenas *Abrir(TFrmVTT &f)
{
    Destruir();
    FrmCenas = new TFrmCenas(f);
    Shell::MostrarFormulario(FrmCenas);
    return FrmCenas;
}

void Destruir()
{
    // Deletes at once, not through the event loop, so it must not be called from a handler of this
    // same window. With no window open it does nothing.
    delete FrmCenas;
    FrmCenas = nullptr;
}

}
