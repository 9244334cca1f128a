/*
 * Runs the picture picker from folder choice to delivery of an address. A change in the combos
 * leads to Listar, which queries the matching rows and starts a short timer that draws them as a
 * gallery; a click there goes to Previa, which loads the picture asynchronously, and
 * BtnEscolherClick routes the previewed address to its destination. Sessao().CallingFormName ties
 * it together: it must be filled before Abrir, because showing the window already reads it to
 * guess a creature type, and the final choice reads it again to find the receiver.
 */
#include "FrmTokens.h"

#include "Aparencia.h"
#include "CarregaImagens.h"
#include "Consulta.h"
#include "EstadoQuadro.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "Listas.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

// Closing the window does not clear this pointer; the hidden picker stays reachable until Destruir
// or the next Abrir.
TFrmTokens *FrmTokens = nullptr;

namespace {

// Upper limit, in pixels, for the side of the square the preview is fitted into; a smaller label
// lowers it.
const int kLadoPrevia = 400;

QComboBox *CaixaBusca(const char *nome, const QStringList &itens, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    // Filling an empty combo box selects its first item. Index -1 stands for "nothing chosen yet",
    // which the change handlers test before listing.
    c->setCurrentIndex(-1);
    c->setMinimumWidth(150);
    return c;
}

QLabel *RotuloBusca(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}

// Only builds and wires the widgets. The signals are connected last, so filling the combos here
// runs no handler, and the theme and the first selection wait for FormShow.
TFrmTokens::TFrmTokens(const QString &modo, QWidget *parent) : QWidget(parent, Qt::Window), m_modo(modo)
{
    setObjectName(QStringLiteral("FrmTokens"));
    // close() therefore only hides the form, and Destruir decides when it is deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(500, 720);
    setMinimumSize(360, 420);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(6);

    auto *topo = new QHBoxLayout;
    LbBusca = new QLabel(QStringLiteral("Busca de Imagens"), this);
    LbBusca->setObjectName(QStringLiteral("LbBusca"));
    QFont f = LbBusca->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    LbBusca->setFont(f);
    BtnClose = new QPushButton(QStringLiteral("Fechar"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    topo->addWidget(LbBusca, 1);
    topo->addWidget(BtnClose);
    col->addLayout(topo);

    LayTokens = new QWidget(this);
    LayTokens->setObjectName(QStringLiteral("LayTokens"));
    auto *lt = new QHBoxLayout(LayTokens);
    lt->setContentsMargins(0, 0, 0, 0);
    CmbTipo = CaixaBusca("CmbTipo", BuscaTokens::Tipos(), LayTokens);
    CmbSub = CaixaBusca("CmbSub", {}, LayTokens);
    lt->addWidget(RotuloBusca(QStringLiteral("Tipo"), LayTokens));
    lt->addWidget(CmbTipo, 1);
    lt->addWidget(RotuloBusca(QStringLiteral("Subtipo"), LayTokens));
    lt->addWidget(CmbSub, 1);
    col->addWidget(LayTokens);

    LayAssets = new QWidget(this);
    LayAssets->setObjectName(QStringLiteral("LayAssets"));
    auto *la = new QHBoxLayout(LayAssets);
    la->setContentsMargins(0, 0, 0, 0);
    CmbTpAssets = CaixaBusca("CmbTpAssets", BuscaTokens::TiposAssets(), LayAssets);
    la->addWidget(RotuloBusca(QStringLiteral("Tipo:"), LayAssets));
    la->addWidget(CmbTpAssets, 1);
    col->addWidget(LayAssets);

    LbErro = new QLabel(this);
    LbErro->setObjectName(QStringLiteral("LbErro"));
    LbErro->setWordWrap(true);
    LbErro->hide();
    col->addWidget(LbErro);

    // The gallery scrolls inside the browser; the preview takes its place.
    WBView = new TPaginaLeitura(this);
    WBView->setObjectName(QStringLiteral("WBView"));
    WBView->setMinimumHeight(120);
    col->addWidget(WBView, 1);

    PEscolhe = new QFrame(this);
    PEscolhe->setObjectName(QStringLiteral("PEscolhe"));
    auto *pe = new QVBoxLayout(PEscolhe);
    pe->setContentsMargins(6, 6, 6, 6);
    ImgTok = new QLabel(PEscolhe);
    ImgTok->setObjectName(QStringLiteral("ImgTok"));
    ImgTok->setAlignment(Qt::AlignCenter);
    ImgTok->setMinimumSize(120, 120);
    ImgTok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pe->addWidget(ImgTok, 1);
    auto *botoes = new QHBoxLayout;
    botoes->setObjectName(QStringLiteral("LayEscolhe"));
    BtnVolta = new QPushButton(QStringLiteral("Voltar"), PEscolhe);
    BtnVolta->setObjectName(QStringLiteral("BtnVolta"));
    BtnEscolher = new QPushButton(QStringLiteral("Escolher"), PEscolhe);
    BtnEscolher->setObjectName(QStringLiteral("BtnEscolher"));
    botoes->addWidget(BtnVolta);
    botoes->addStretch(1);
    botoes->addWidget(BtnEscolher);
    pe->addLayout(botoes);
    col->addWidget(PEscolhe, 1);
    PEscolhe->hide();

    // Single shot with a 100 ms delay: a new start replaces the pending one, so two listings in
    // quick succession draw just the second.
    TMostra = new QTimer(this);
    TMostra->setObjectName(QStringLiteral("TMostra"));
    TMostra->setSingleShot(true);
    TMostra->setInterval(100);

    connect(BtnClose, &QPushButton::clicked, this, &TFrmTokens::BtnCloseClick);
    // Both type combos share one handler, which looks at m_modo to know which of them counts. The
    // signal also fires when the index becomes -1.
    connect(CmbTipo, &QComboBox::currentIndexChanged, this, &TFrmTokens::CmbTipoChange);
    connect(CmbTpAssets, &QComboBox::currentIndexChanged, this, &TFrmTokens::CmbTipoChange);
    connect(CmbSub, &QComboBox::currentIndexChanged, this, &TFrmTokens::CmbSubChange);
    connect(TMostra, &QTimer::timeout, this, &TFrmTokens::TMostraTimer);
    connect(WBView, &TPaginaLeitura::Link, this, &TFrmTokens::Previa);
    connect(BtnVolta, &QPushButton::clicked, this, &TFrmTokens::BtnVoltaClick);
    connect(BtnEscolher, &QPushButton::clicked, this, &TFrmTokens::BtnEscolherClick);
}

TFrmTokens::~TFrmTokens()
{
    // Deletion is deferred, so by now the global may already point to a newer picker; that one
    // must not be cleared.
    if (FrmTokens == this)
        FrmTokens = nullptr;
}

QString TFrmTokens::Loja()
{
    return BuscaTokens::Loja(Shell::LerConfig(QStringLiteral("Loja"), QStringLiteral("Endereco")), Sessao().vServidor);
}

void TFrmTokens::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time a hidden window is shown again. The flag keeps FormShow to
    // the first, so a later show does not reset the user's selection.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFrmTokens::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AjustaPrevia();
}

// An empty text also hides the line, which is how Listar removes an old message after a successful
// query.
void TFrmTokens::Erro(const QString &texto)
{
    LbErro->setText(texto);
    LbErro->setVisible(!texto.isEmpty());
}

// Works out the type from the openers named in CallingFormName, the later test overriding the
// earlier: the bestiary wins over the identity form, and in token mode an open board that is
// listed wins over both. TipoInicial makes the final choice from that type and the mode. The query
// may throw, and FormShow catches it.
QString TFrmTokens::TipoCriatura() const
{
    const QString &chamadores = Sessao().CallingFormName;
    const auto tem = [&](const char *nome) {
        return Uteis::ListContains(QString::fromLatin1(nome), chamadores, true, true, true);
    };
    QString tipo;
    if (tem("FrmPersona") && BuscaTokensUi::Vizinhos().TipoPersona)
        tipo = BuscaTokensUi::Vizinhos().TipoPersona();
    if (tem("FrmMonstros") && BuscaTokensUi::Vizinhos().TipoMonstros)
        tipo = BuscaTokensUi::Vizinhos().TipoMonstros();
    if (tem("FrmVTT") && FrmVTT) {
        if (m_modo != BuscaTokens::kToken)
            return BuscaTokens::TipoInicial(m_modo, tipo);
        const int t = EstadoQuadro().vTokenMudado;
        bool ok = false;
        const qint64 id = EstadoQuadro().tokens.Linha(t).value(ColToken::ID_MON).trimmed().toLongLong(&ok);
        // From here only the changed token counts, so a type taken from another opener is dropped.
        // An ID_MON of "12" queries "ID = 12"; a blank, "abc" or "0" runs no query and leaves the
        // type empty.
        tipo.clear();
        if (ok && id > 0)
            tipo = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("TIPO"),
                                                   QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1")),
                                 QStringLiteral("TIPO"));
    }
    return BuscaTokens::TipoInicial(m_modo, tipo);
}

void TFrmTokens::FormShow()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmTokens.FormShow");
    Uteis::TraceProc();
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    // The preview stays white in both themes, as the pictures are drawn for it.
    PEscolhe->setStyleSheet(QStringLiteral("#PEscolhe { background-color: white; border: 1px solid #888; border-radius: 12px; }"
                                           " #ImgTok { background-color: white; color: black; }"));
    {
        // The reset runs no handlers, and it leaves the index at -1, so the selection at the end
        // counts as a change even when it is the first item.
        const QSignalBlocker b1(CmbTipo), b2(CmbSub), b3(CmbTpAssets);
        CmbTipo->setCurrentIndex(-1);
        CmbSub->clear();
        CmbTpAssets->setCurrentIndex(-1);
    }
    Sessao().FormReady = true;
    PEscolhe->hide();
    WBView->show();
    const bool assets = m_modo == BuscaTokens::kAssets;
    LayTokens->setVisible(!assets);
    LayAssets->setVisible(assets);
    // Object kinds have no default: the gallery stays as it is until the user picks one.
    if (assets)
        return;
    QString tipo;
    try {
        tipo = TipoCriatura();
    } catch (const std::exception &) {
        // Without the creature's type the user picks the folder himself.
    }
    // This selection starts the first listing, through CmbTipoChange. If the folder is not in the
    // list, findText gives -1, the index does not change and nothing is listed.
    CmbTipo->setCurrentIndex(CmbTipo->findText(BuscaTokens::PastaPadrao(tipo)));
}

void TFrmTokens::CmbTipoChange()
{
    if (m_modo == BuscaTokens::kAssets) {
        if (CmbTpAssets->currentIndex() >= 0)
            Listar();
        return;
    }
    if (CmbTipo->currentIndex() < 0)
        return;
    const QStringList &subtipos = BuscaTokens::Subtipos(CmbTipo->currentText());
    {
        // Without the blocker, addItems would select the first subtype and CmbSubChange would list
        // a folder the user never chose.
        const QSignalBlocker b(CmbSub);
        CmbSub->clear();
        CmbSub->addItems(subtipos);
        CmbSub->setCurrentIndex(-1);
    }
    // Humanoids and the undead wait for a subtype.
    if (subtipos.isEmpty())
        Listar();
}

void TFrmTokens::CmbSubChange()
{
    if (CmbTipo->currentIndex() >= 0 && CmbSub->currentIndex() >= 0)
        Listar();
}

// Turns the current choice into a query condition and keeps the rows for the timer. With no
// condition, a failed query or no rows, m_lista keeps the previous listing, so it still matches
// the gallery.
void TFrmTokens::Listar()
{
    const QString cond = m_modo == BuscaTokens::kAssets
                             ? BuscaTokens::Condicao(m_modo, {}, {}, CmbTpAssets->currentText())
                             : BuscaTokens::Condicao(m_modo, CmbTipo->currentText(),
                                                     CmbSub->currentIndex() >= 0 ? CmbSub->currentText() : QString(), {});
    if (cond.isEmpty())
        return;
    QString texto;
    try {
        texto = Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("buckets"), QStringLiteral("TIPO,URL"), cond,
                                  QString());
    } catch (const std::exception &e) {
        Erro(QStringLiteral("Não foi possível listar as imagens: ") + QString::fromUtf8(e.what()));
        return;
    }
    // Cleared before the check for rows, so a query that succeeds but finds nothing also removes
    // an earlier error.
    Erro(QString());
    const QVector<BuscaTokens::TLinha> linhas = BuscaTokens::Linhas(texto);
    // An empty folder leaves the gallery already on show.
    if (linhas.isEmpty())
        return;
    m_lista = linhas;
    TMostra->start();
}

void TFrmTokens::TMostraTimer()
{
    // Matters when this is called directly: the pending shot is cancelled and the gallery is not
    // drawn twice.
    TMostra->stop();
    Mostrar();
}

void TFrmTokens::Mostrar()
{
    const BuscaTokens::TPagina p = BuscaTokens::Pagina(Loja(), m_lista);
    WBView->MostrarTexto(p.html, p.miniaturas);
}

// Swaps the gallery for the preview panel and requests the picture. m_escolhido has two uses: it
// is the address BtnEscolherClick hands over, and the mark by which the callback recognises its
// own request, so it must be set before Carrega is called.
void TFrmTokens::Previa(const QString &url)
{
    if (!BuscaTokens::UrlAceita(url))
        return;
    const QString completa = BuscaTokens::Completa(Loja(), m_modo, url);
    m_escolhido = completa;
    m_carregada = false;
    ImgTok->setPixmap(QPixmap());
    // Dropping the stored original keeps a resize during loading from bringing the previous
    // picture back.
    ImgTok->setProperty("original", QVariant());
    ImgTok->setText(QStringLiteral("Carregando…"));
    WBView->hide();
    PEscolhe->show();
    PEscolhe->raise();
    QPointer<TFrmTokens> eu(this);
    Imagens::Carregador().Carrega(completa, this, [eu, completa](const QImage &img, const QString &erro) {
        // A later preview, or the form gone, ignores this answer.
        if (!eu || eu->m_escolhido != completa)
            return;
        if (img.isNull()) {
            eu->ImgTok->setText(QStringLiteral("A imagem não pôde ser carregada: ") + erro);
            return;
        }
        eu->ImgTok->setText(QString());
        // The full-size picture is kept on the label so that each resize scales from it and not
        // from an already reduced copy.
        eu->ImgTok->setProperty("original", QPixmap::fromImage(img));
        eu->m_carregada = true;
        eu->AjustaPrevia();
    });
}

void TFrmTokens::AjustaPrevia()
{
    if (!ImgTok)
        return;
    const QPixmap p = ImgTok->property("original").value<QPixmap>();
    if (p.isNull())
        return;
    // The smallest of the three sides wins: a 480 by 300 label gives 300, so an 800 by 600 picture
    // is drawn at 300 by 225. Smaller pictures are enlarged to the same square.
    const int lado = std::min({kLadoPrevia, ImgTok->width(), ImgTok->height()});
    ImgTok->setPixmap(p.scaled(QSize(lado, lado), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmTokens::BtnVoltaClick()
{
    PEscolhe->hide();
    WBView->show();
}

// Delivers the previewed address to the destination chosen from the openers, the mode and the
// presence of the board, then closes. An unset neighbour function is skipped, since calling an
// empty std::function throws; the window closes all the same.
void TFrmTokens::BtnEscolherClick()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmTokens.BtnEscolherClick");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    const QString url = m_escolhido;
    TVizinhosBusca &v = BuscaTokensUi::Vizinhos();
    // The Token and Grupo cases use *FrmVTT directly, so Destino must answer with them only when
    // its last argument is true.
    switch (BuscaTokens::Destino(s.CallingFormName, m_modo, FrmVTT != nullptr)) {
    case BuscaTokens::TDestino::Persona:
        if (v.Persona)
            v.Persona(url);
        break;
    case BuscaTokens::TDestino::Monstros:
        if (v.Monstros)
            v.Monstros(url);
        break;
    case BuscaTokens::TDestino::Token: {
        const int t = EstadoQuadro().vTokenMudado;
        // The picker does not block the board, so the index is checked against the token list as
        // it is now.
        if (t >= 0 && t < EstadoQuadro().tokens.Tamanho())
            TokensVisuais::ImagemToken(*FrmVTT, t, url, true, s.vVTTAberto);
        break;
    }
    case BuscaTokens::TDestino::Grupo:
        if (v.GrupoMarcados)
            for (const QString &chave : v.GrupoMarcados()) {
                // Marked rows come as keys and are looked up one by one at this moment; a key that
                // gives a negative index is passed over.
                const int t = EstadoQuadro().tokens.GetToken(chave, QString());
                if (t >= 0)
                    TokensVisuais::ImagemToken(*FrmVTT, t, url, true, s.vVTTAberto);
            }
        break;
    case BuscaTokens::TDestino::NovoToken:
        if (v.NovoToken)
            v.NovoToken(url);
        break;
    case BuscaTokens::TDestino::ImagemCena:
        if (v.ImagemCena)
            v.ImagemCena(url);
        break;
    case BuscaTokens::TDestino::Nenhum:
        break;
    }
    // Done after Destino has read the list. Only the board's entry is taken out; other openers
    // stay.
    s.CallingFormName = Uteis::ListRemove(QStringLiteral("FrmVTT"), s.CallingFormName);
    close();
}

void TFrmTokens::BtnCloseClick()
{
    TSessao &s = Sessao();
    s.CallingFormName = Uteis::ListRemove(QStringLiteral("FrmVTT"), s.CallingFormName);
    close();
}

namespace BuscaTokensUi {

TVizinhosBusca &Vizinhos()
{
    // Built on the first call and shared by reference, so what start-up code sets here is what the
    // later pickers read.
    static TVizinhosBusca v;
    return v;
}

// Order matters: the old picker goes first, FormReady is lowered, and showing the new one runs
// FormShow, which raises it again.
TFrmTokens *Abrir(const QString &modo, const QString &titulo)
{
    Destruir();
    Sessao().FormReady = false;
    FrmTokens = new TFrmTokens(modo);
    FrmTokens->LbBusca->setText(titulo);
    // Its own size, centred on the usable area and fitted into it.
    const QRect area = Aparencia::AreaUtil(FrmTokens);
    QRect r(0, 0, 500, 720);
    // On a usable area of 1920 by 1040 starting at 0,0, the window's corner lands at 710,160.
    r.moveCenter(area.center());
    Aparencia::Colocar(FrmTokens, r);
    Shell::MostrarFormulario(FrmTokens);
    return FrmTokens;
}

TFrmTokens *AbrirDoQuadro(const QString &modo)
{
    TSessao &s = Sessao();
    // Must come before Abrir, because TipoCriatura looks for this name while the form is being
    // shown.
    s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmVTT"), s.CallingFormName);
    return Abrir(modo, modo == BuscaTokens::kAssets ? QStringLiteral("Busca de Objetos on-Line")
                                                    : QStringLiteral("Busca de Tokens on-Line"));
}

void Destruir()
{
    if (!FrmTokens)
        return;
    TFrmTokens *f = FrmTokens;
    // Cleared first, so nobody reaches a form that is waiting to be deleted. deleteLater lets a
    // call coming from the picker's own handlers finish before the object goes, and hide takes it
    // off the screen meanwhile.
    FrmTokens = nullptr;
    f->hide();
    f->deleteLater();
}

}
