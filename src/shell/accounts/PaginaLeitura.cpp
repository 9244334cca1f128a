/*
 * Shows a reading page in a QTextBrowser under one of two picture policies. MostrarTexto and
 * CarregarArquivo each reset the per-page state, set vTexto to choose the policy and only then
 * call setHtml, because parsing and layout ask loadResource for pictures. loadResource answers at
 * once from data, resources or files, and passes web addresses to Baixar, which fetches in the
 * background, stores the picture in the document and marks it for a new layout. Imprimir works on
 * a clone, to which it hands the same pictures.
 */
#include "PaginaLeitura.h"

#include "Ligacoes.h"
#include "Pagina.h"
#include "PaginaFundo.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

namespace {

bool Web(const QUrl &url)
{
    const QString s = url.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

bool WebComHost(const QUrl &url)
{
    return url.isValid() && Web(url) && !url.host().isEmpty();
}

// The parchment the page builder puts behind every page of the first theme.
const QUrl &FundoDoConstrutor()
{
    // Built once, since loadResource compares picture names with this address.
    static const QUrl u(QStringLiteral("data:image/png;base64,") + QLatin1String(Uteis::kFundoPergaminho));
    return u;
}

// "data:[type][;base64],payload"
QByteArray DadosDoEndereco(const QUrl &url)
{
    // The fully encoded form keeps the payload in ASCII, so toLatin1 loses nothing and the percent
    // decoding happens exactly once.
    const QString texto = url.toString(QUrl::FullyEncoded);
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return {};
    const QString cabeca = texto.left(virgula);
    const QByteArray corpo = QByteArray::fromPercentEncoding(texto.mid(virgula + 1).toLatin1());
    // "data:image/png;base64,QUI=" has a header ending in ";base64" and yields the bytes "AB";
    // "data:,a%20b" has no such ending and yields "a b".
    return cabeca.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(corpo) : corpo;
}

// A picture that shows nothing.
QImage Vazia()
{
    QImage img(1, 1, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so it must be filled before use.
    img.fill(Qt::transparent);
    return img;
}

// Every picture a document names: inline images and the page background.
QList<QUrl> ImagensDaPagina(QTextDocument *doc)
{
    QList<QUrl> urls;
    // The background is a property of the root frame, not a fragment in the text, so the walk over
    // the blocks would miss it.
    const QVariant fundo = doc->rootFrame()->frameFormat().property(QTextFormat::BackgroundImageUrl);
    if (fundo.isValid())
        urls << QUrl(fundo.toString());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                urls << QUrl(f.toImageFormat().name());
        }
    return urls;
}

}

TPaginaLeitura::TPaginaLeitura(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("WebBrowser"));
    // With both link options off a click only emits anchorClicked, so Clicado alone decides what
    // opens and the view never navigates away.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TPaginaLeitura::Clicado);
    vLimite = LimitePadrao();
}

qint64 TPaginaLeitura::LimitePadrao()
{
    bool ok = false;
    const qint64 n = Shell::LerConfig(QStringLiteral("Leitura"), QStringLiteral("LimiteImagem")).trimmed().toLongLong(&ok);
    // An unset key, "abc", "0" and "-5" all end in the default of 2097152 bytes.
    return ok && n > 0 ? n : 2 * 1024 * 1024;
}

void TPaginaLeitura::MostrarTexto(const QString &html, const QList<QUrl> &imagens)
{
    vPedidos.clear();
    vMostradas.clear();
    vPermitidas.clear();
    for (const QUrl &u : imagens)
        if (WebComHost(u) || u.scheme() == QLatin1String("qrc"))
            vPermitidas << u;
    vTexto = true;
    document()->clear();
    // Drops the folder of a file shown before, so that a relative name in this text does not
    // resolve against it.
    document()->setBaseUrl(QUrl());
    setHtml(html);
}

bool TPaginaLeitura::Carregar(const QString &nome)
{
    return CarregarArquivo(Uteis::ArquivoPagina(nome));
}

bool TPaginaLeitura::CarregarArquivo(const QString &caminho)
{
    QFile f(caminho);
    // Opened before the state is touched: a file that cannot be read leaves the current page as it
    // was.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    vPedidos.clear();
    vMostradas.clear();
    vPermitidas.clear();
    vTexto = false;
    document()->clear();
    // The final slash marks the path as a folder. Against "/a/b/" the name "x.png" resolves to
    // "/a/b/x.png"; against "/a/b" it would become "/a/x.png".
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(caminho).absolutePath() + QLatin1Char('/')));
    setHtml(QString::fromUtf8(f.readAll()));
    return true;
}

void TPaginaLeitura::Clicado(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("lnk"), Qt::CaseInsensitive) == 0) {
        // The address is decoded whole and cut after its first colon: "lnk:Um%20Dois:3" emits "Um
        // Dois:3".
        const QString texto = QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
        emit Link(texto.mid(texto.indexOf(QLatin1Char(':')) + 1));
    } else if (Web(url)) {
        QDesktopServices::openUrl(url);
    }
    // Anything else (files, scripts, other schemes) opens nothing.
}

QVariant TPaginaLeitura::loadResource(int type, const QUrl &name)
{
    if (vTexto) {
        // An empty answer lets the document read the address itself (files, data
        // addresses): what this page may not load gets a value that shows nothing instead.
        if (type != QTextDocument::ImageResource)
            return QByteArray();
        // Tested before the allowed list, so the builder's background shows even when the caller
        // allowed no picture.
        if (name == FundoDoConstrutor()) {
            QImage img;
            img.loadFromData(DadosDoEndereco(name));
            if (!vMostradas.contains(name))
                vMostradas << name;
            return img;
        }
        // The whole address must match: the same host with another path or query is not allowed.
        if (!vPermitidas.contains(name))
            return Vazia();
        if (name.scheme() == QLatin1String("qrc")) {
            // Qt opens resources by a path with a leading colon: "qrc:/img/a.png" becomes
            // ":/img/a.png".
            QImage img(QLatin1Char(':') + name.path());
            if (!img.isNull() && !vMostradas.contains(name))
                vMostradas << name;
            return img;
        }
        // Nothing shows until the picture arrives, and nothing if it never does.
        Baixar(name);
        return Vazia();
    }
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        const QByteArray dados = DadosDoEndereco(name);
        if (type == QTextDocument::ImageResource) {
            QImage img;
            img.loadFromData(dados); // the format comes from the bytes, whatever the label says
            return img;
        }
        return dados;
    }
    // The second test catches a relative name that becomes a web address through the base. A page
    // from CarregarArquivo has a folder as base, so its relative names stay local.
    if (Web(name) || Web(document()->baseUrl().resolved(name))) {
        if (vPropria && type == QTextDocument::ImageResource)
            Baixar(name);
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

void TPaginaLeitura::Baixar(const QUrl &url)
{
    // An address stays in vPedidos after its answer, failed or not, so repeated layouts do not
    // fetch it again until another page is shown.
    if (vPedidos.contains(url))
        return;
    vPedidos.insert(url, true);
    if (!vRede)
        vRede = new QNetworkAccessManager(this);
    QNetworkRequest pedido(url);
    // Twenty seconds without data moving, or a fourth redirect, ends the request with an error,
    // which the finished handler drops.
    pedido.setTransferTimeout(20000);
    pedido.setMaximumRedirectsAllowed(3);
    QNetworkReply *r = vRede->get(pedido);
    // Copied, so a later SetLimiteImagem does not change a fetch already under way. The flag is
    // shared because both handlers outlive this call.
    const qint64 limite = vLimite;
    auto grande = std::make_shared<bool>(false);
    connect(r, &QNetworkReply::downloadProgress, r, [r, limite, grande](qint64 recebidos, qint64 total) {
        // The total is -1 while the length is unknown; then the bytes received decide. With a cap
        // of 2097152, an announced total of 5000000 aborts at the first progress report.
        if (recebidos > limite || total > limite) {
            *grande = true;
            // abort() emits finished, so the flag has to be set before it.
            r->abort();
        }
    });
    connect(r, &QNetworkReply::finished, this, [this, r, url, limite, grande] {
        // Scheduled first so that each early return below frees the reply, and deferred because
        // the reply is still emitting this signal.
        r->deleteLater();
        vPedidos[url] = false;
        if (*grande || r->error() != QNetworkReply::NoError)
            return;
        // One byte beyond the cap is enough to tell that the answer is too large, without reading
        // the rest.
        const QByteArray dados = r->read(limite + 1);
        QImage img;
        if (dados.size() > limite || !img.loadFromData(dados))
            return;
        // Stored under the requested address, where the next layout looks for it.
        document()->addResource(QTextDocument::ImageResource, url, img);
        if (!vMostradas.contains(url))
            vMostradas << url;
        // Lay the page out again now that the picture has a size.
        document()->markContentsDirty(0, document()->characterCount());
        viewport()->update();
    });
}

void TPaginaLeitura::Imprimir(QPrinter *printer)
{
    if (!printer)
        return;
    // The printed copy does not ask this view for pictures: hand them over.
    std::unique_ptr<QTextDocument> copia(document()->clone());
    // 794 by 1123 pixels is 210 by 297 mm at 96 dpi. Because the copy has an explicit page size,
    // print() scales that page to the paper instead of laying it out with margins of its own. The
    // view's document keeps its layout.
    if (vFolhaA4) {
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer->setFullPage(true);
        copia->setDocumentMargin(0);
        copia->setPageSize(QSizeF(794, 1123));
    }
    for (const QUrl &url : ImagensDaPagina(document())) {
        // The document's own store comes first, as it holds the web pictures that have arrived.
        // Printing does not wait for those still on their way.
        QVariant r = document()->resource(QTextDocument::ImageResource, url);
        if (!r.isValid())
            r = loadResource(QTextDocument::ImageResource, url);
        if (r.isValid())
            copia->addResource(QTextDocument::ImageResource, url, r);
    }
    copia->print(printer);
}

bool TPaginaLeitura::ImprimirComDialogo()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    Imprimir(&printer);
    return true;
}
