/*
 * Shows generated HTML in numbered tabs and lets the first tab fetch a web address. The
 * constructor builds tab 1 at once, because the notice strip sits in it and AbreEndereco uses its
 * view without a null check; AddPage creates other numbers on demand. The number in the object
 * names, not the tab's position, ties a tab to its view. Fetching is asynchronous: AbreEndereco
 * raises vPedido and its callbacks compare their own copy with it, so a reply overtaken by a newer
 * request or by AddPage on page 1 is dropped.
 */
#include "FrmWeb.h"

#include "Aparencia.h"
#include "CarregaImagens.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Trace.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kPrefixoAba = QStringLiteral("TB_");
const QString kPrefixoVista = QStringLiteral("WB_");
// Where the fetched picture lives in page 1's document: never an address the page could
// ask for itself.
const QUrl kImagemWeb(QStringLiteral("tavro-web:imagem"));

// A caption as given: "&" is no shortcut mark.
QString LegendaWeb(const QString &titulo)
{
    // QTabWidget takes a single "&" as a mnemonic and hides it; doubled, it is drawn once, so "Sol
    // & Lua" is passed as "Sol && Lua" and reads as given.
    return QString(titulo).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The page with each picture's address made whole against the page's own, and the
// pictures of http or https it may load.
QString PaginaComFiguras(const QString &html, const QUrl &base, QList<QUrl> *figuras)
{
    // Group 1 is everything up to the value, group 2 the opening quote and group 3 the address; \2
    // demands the same quote at the end. An unquoted src does not match and stays as written.
    static const QRegularExpression img(QStringLiteral("(<img\\b[^>]*\\bsrc\\s*=\\s*)([\"'])([^\"']*)\\2"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString saida;
    // End of the last match already copied; the text between matches goes to the output unchanged.
    qsizetype ultimo = 0;
    auto it = img.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A relative address is completed from the page's own: with the page at /a/b.html, "c.png"
        // becomes /a/c.png on the same host.
        const QUrl u = base.resolved(QUrl(m.captured(3).trimmed()));
        const bool web = Imagens::EnderecoAceito(u.toString());
        // A picture repeated in the page enters the list once, though each of its tags is
        // rewritten.
        if (web && !figuras->contains(u))
            figuras->append(u);
        // A refused picture keeps its tag but gets an empty src, so the address written in the
        // page does not reach the view. An accepted one is escaped again because it goes back
        // inside an attribute.
        saida += html.mid(ultimo, m.capturedStart() - ultimo) + m.captured(1) + m.captured(2)
                 + (web ? u.toString(QUrl::FullyEncoded).toHtmlEscaped() : QString()) + m.captured(2);
        ultimo = m.capturedEnd();
    }
    // The tail after the last match; with no match at all this is the whole page.
    return saida + html.mid(ultimo);
}

int NumeroAbaWeb(const QWidget *aba)
{
    // Zero means "no page" to the caller, which works because AddPage refuses numbers below 1.
    // "TB_12" gives 12; a null tab, another prefix or a non-numeric rest gives 0.
    if (!aba || !aba->objectName().startsWith(kPrefixoAba))
        return 0;
    bool ok = false;
    const int n = aba->objectName().mid(kPrefixoAba.size()).toInt(&ok);
    return ok ? n : 0;
}

}

TFrmWeb::TFrmWeb(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmWeb"));
    // Closing the window only hides it, so the tabs and their pages are still there when it is
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);

    auto *barra = new QHBoxLayout;
    BtnImp = new QToolButton(this);
    BtnImp->setObjectName(QStringLiteral("BtnImp"));
    BtnImp->setText(QStringLiteral("Imprimir"));
    BtnImp->setToolTip(QStringLiteral("Imprime a página da aba ativa"));
    barra->addWidget(BtnImp);
    barra->addStretch(1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Fechar"));
    barra->addWidget(SpeedButton1);
    raiz->addLayout(barra);

    TabWeb = new QTabWidget(this);
    TabWeb->setObjectName(QStringLiteral("TabWeb"));
    raiz->addWidget(TabWeb, 1);
    // Must come before the strip below, which is built inside TabWeb->widget(0) and added to that
    // tab's layout.
    NovaPagina(1);

    // Under page 1: what it could not show and the way out to the browser.
    LayExterno = new QWidget(TabWeb->widget(0));
    LayExterno->setObjectName(QStringLiteral("LayExterno"));
    auto *ext = new QHBoxLayout(LayExterno);
    ext->setContentsMargins(0, 0, 0, 0);
    LblEndereco = new QLabel(LayExterno);
    LblEndereco->setObjectName(QStringLiteral("LblEndereco"));
    LblEndereco->setTextFormat(Qt::PlainText);
    LblEndereco->setWordWrap(true);
    LblEndereco->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ext->addWidget(LblEndereco, 1);
    BtnNavegador = new QPushButton(QStringLiteral("Abrir no Navegador"), LayExterno);
    BtnNavegador->setObjectName(QStringLiteral("BtnNavegador"));
    ext->addWidget(BtnNavegador);
    // The cast holds because NovaPagina gives each tab a QVBoxLayout. The view was added with
    // stretch 1, so the strip takes only its own height beneath it.
    static_cast<QVBoxLayout *>(TabWeb->widget(0)->layout())->addWidget(LayExterno);
    LayExterno->hide();

    connect(BtnImp, &QToolButton::clicked, this, &TFrmWeb::BtnImpClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmWeb::BtnCloseClick);
    connect(BtnNavegador, &QPushButton::clicked, this, [this] {
        // Only what the viewer itself accepted goes out to the desktop.
        if (Imagens::EnderecoAceito(vEndereco))
            QDesktopServices::openUrl(QUrl(vEndereco.trimmed()));
    });
}

TPaginaLeitura *TFrmWeb::NovaPagina(int n)
{
    // Does not look for an existing tab n: the caller must have done so, or two views would share
    // a name and Pagina would find just one of them. The caption is left empty for the caller to
    // set.
    auto *aba = new QWidget(TabWeb);
    aba->setObjectName(kPrefixoAba + QString::number(n));
    auto *lay = new QVBoxLayout(aba);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *vista = new TPaginaLeitura(aba);
    vista->setObjectName(kPrefixoVista + QString::number(n));
    lay->addWidget(vista, 1);
    TabWeb->addTab(aba, QString());
    return vista;
}

TPaginaLeitura *TFrmWeb::Pagina(int n) const
{
    // findChild searches all descendants, which is needed because the view is a child of the tab's
    // widget and not of TabWeb itself.
    return TabWeb->findChild<TPaginaLeitura *>(kPrefixoVista + QString::number(n));
}

TPaginaLeitura *TFrmWeb::PaginaAtiva() const
{
    const int n = NumeroAbaWeb(TabWeb->currentWidget());
    return n > 0 ? Pagina(n) : nullptr;
}

void TFrmWeb::AddPage(const QString &Titulo, const QString &Html, int Pag, const QList<QUrl> &imagens)
{
    Uteis::Trace(QStringLiteral("TFrmWeb.AddPage ") + QString::number(Pag));
    if (Pag < 1)
        return;
    TPaginaLeitura *vista = Pagina(Pag);
    if (Pag == 1) {
        // A page given as text ends whatever address page 1 was fetching.
        ++vPedido;
        vCarregando = false;
        LayExterno->hide();
    }
    if (!vista)
        vista = NovaPagina(Pag);
    // The position is looked up from the view's parent, as it need not follow the number: after
    // pages 1 and 5, page 5 sits at index 1.
    TabWeb->setTabText(TabWeb->indexOf(vista->parentWidget()), LegendaWeb(Titulo));
    vista->MostrarTexto(Html, imagens);
}

void TFrmWeb::Externo(const QString &mensagem)
{
    // Reads vEndereco for both the label and the button, so the address must be stored before this
    // is called. For a refused address the button is hidden and the text alone remains.
    vErro = mensagem;
    LblEndereco->setText(mensagem + QLatin1Char('\n') + vEndereco);
    BtnNavegador->setVisible(Imagens::EnderecoAceito(vEndereco));
    LayExterno->show();
}

bool TFrmWeb::AbreEndereco(const QString &Titulo, const QString &endereco)
{
    Uteis::Trace(QStringLiteral("TFrmWeb.AbreEndereco"));
    TPaginaLeitura *vista = Pagina(1);
    TabWeb->setTabText(0, LegendaWeb(Titulo));
    TabWeb->setCurrentIndex(0);
    // The old page is emptied before the fetch, so that it does not stand under the new caption
    // while the answer is awaited.
    vista->MostrarTexto(QString());
    vEndereco = endereco.trimmed();
    vErro.clear();
    const int pedido = ++vPedido;
    LayExterno->hide();
    // trimmed() drops line breaks only at the ends, so one inside the address is looked for
    // separately.
    if (!Imagens::EnderecoAceito(vEndereco) || vEndereco.contains(QLatin1Char('\n'))
        || vEndereco.contains(QLatin1Char('\r'))) {
        vCarregando = false;
        Externo(QStringLiteral("Só endereços http ou https podem ser abertos."));
        // Emitted before this method returns, so a listener has to be connected before the call to
        // hear of a refusal.
        emit Carregado();
        return false;
    }
    vCarregando = true;
    QPointer<TPaginaLeitura> alvo(vista);
    const QUrl base(vEndereco);
    Imagens::Carregador().BaixaPagina(vEndereco, this, [this, alvo, pedido, base](const QByteArray &dados,
                                                                                  const QString &tipo,
                                                                                  const QString &erro) {
        // An overtaken reply leaves vCarregando alone, since the flag now belongs to the newer
        // request, and emits nothing. The QPointer turns null if the view was destroyed meanwhile.
        if (pedido != vPedido || !alvo)
            return;
        // Parameters are cut off before comparing: "Text/HTML; charset=utf-8" becomes "text/html".
        const QString t = tipo.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        if (!erro.isEmpty() || !(t.startsWith(QLatin1String("image/")) || t == QLatin1String("text/html")
                                 || t == QLatin1String("text/plain"))) {
            vCarregando = false;
            // A document, a video site or a failure: the desktop's browser may show it.
            Externo(erro.isEmpty() ? QStringLiteral("Este endereço não pode ser exibido aqui; abra-o no navegador.")
                                   : erro);
            emit Carregado();
            return;
        }
        if (t.startsWith(QLatin1String("image/"))) {
            // Decoding is a second wait, during which vCarregando stays true; the request may be
            // overtaken here as well, hence the same test again inside.
            Imagens::Decodifica(dados, this, [this, alvo, pedido](const QImage &img, const QString &e) {
                if (pedido != vPedido || !alvo)
                    return;
                vCarregando = false;
                if (img.isNull()) {
                    Externo(e);
                } else {
                    alvo->MostrarTexto(QString());
                    // The picture is registered under its internal name before the HTML that
                    // refers to it is set, so the document finds it without a fetch.
                    alvo->document()->addResource(QTextDocument::ImageResource, kImagemWeb, img);
                    alvo->setHtml(QStringLiteral("<p align=\"center\"><img src=\"") + kImagemWeb.toString()
                                  + QStringLiteral("\"></p>"));
                }
                emit Carregado();
            });
            return;
        }
        vCarregando = false;
        const QString texto = QString::fromUtf8(dados);
        if (t == QLatin1String("text/plain")) {
            // Escaping makes "<b>" in a text file appear as typed, and <pre> keeps its line breaks
            // and spacing.
            alvo->MostrarTexto(QStringLiteral("<pre>") + texto.toHtmlEscaped() + QStringLiteral("</pre>"));
        } else {
            // Rich text runs no script; of the web only the page's own pictures are loaded.
            QList<QUrl> figuras;
            const QString html = PaginaComFiguras(texto, base, &figuras);
            alvo->MostrarTexto(html, figuras);
        }
        emit Carregado();
    });
    // True means only that the fetch was started; the outcome comes later through Carregado and
    // Erro().
    return true;
}

bool TFrmWeb::ImprimeAtiva(QPrinter *printer)
{
    TPaginaLeitura *vista = PaginaAtiva();
    if (!vista || !printer)
        return false;
    vista->Imprimir(printer);
    return true;
}

void TFrmWeb::BtnImpClick()
{
    Uteis::Trace(QStringLiteral("TFrmWeb.BtnImpClick"));
    if (TPaginaLeitura *vista = PaginaAtiva())
        vista->ImprimirComDialogo();
}

void TFrmWeb::BtnCloseClick()
{
    hide();
}

void TFrmWeb::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Runs on each show, so the title, theme and size are applied again whenever the hidden window
    // returns.
    FormShow();
}

void TFrmWeb::FormShow()
{
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    // A link opened full screen keeps the whole screen.
    if (isFullScreen())
        return;
    Aparencia::SetSize(this);
    // Only the width is fixed; the height is the one in force after SetSize. A maximized window is
    // left as it is.
    if (!isMaximized())
        resize(680, height());
}
