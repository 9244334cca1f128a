/*
 * Checks the view that displays pages put together by Uteis::BuildPage. Pages are started with
 * "Iniciar", filled piece by piece, stored under a name with "Salvar" and then loaded into a view
 * by that name. The tests look at how markup inside texts is shown, where clicked links end up,
 * whether web pictures are requested and what a printout contains. The folder in the session is
 * shared state, so each test gets a temporary one.
 */
#include "Abertos.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "Sessao.h"

#include <QDesktopServices>
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PaginaLeitura : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The session keeps its folder with a trailing slash, which QTemporaryDir::path() does not
        // supply.
        Sessao().vPasta = pasta.path() + '/';
    }
    void TearDown() override { Sessao().vPasta.clear(); }
};

}

TEST_F(PaginaLeitura, MarkupInTextsShowsAsText)
{
    Uteis::BuildPage("Iniciar");
    Uteis::BuildPage("Titulo", "<script>alert(1)</script>");
    Uteis::BuildPage("CampoValor", "Dono", "<b>Ana</b> & <i>Bia</i>");
    Uteis::BuildPage("Descricao:", "Alcance: <u>Pessoal</u>");
    Uteis::BuildPage("Salvar", "Leitura");

    TPaginaLeitura view;
    // A name that was never saved gives false instead of an empty page.
    EXPECT_FALSE(view.Carregar("Inexistente"));
    ASSERT_TRUE(view.Carregar("Leitura"));
    const QString texto = view.toPlainText();
    EXPECT_TRUE(texto.contains("<script>alert(1)</script>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Dono <b>Ana</b> & <i>Bia</i>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Alcance: <u>Pessoal</u>")) << texto.toStdString();
    EXPECT_FALSE(view.toHtml().contains("<script>"));
}

TEST_F(PaginaLeitura, LinksGoToTheCallerOrTheBrowserOnly)
{
    TPaginaLeitura view;
    QSignalSpy links(&view, &TPaginaLeitura::Link);
    test::Abertos abertos;

    // Six clicks are simulated by emitting the signal. The lnk address reaches the caller without
    // its prefix, as "Magia|12", the http and https ones go to the browser, and the other three
    // lead nowhere.
    for (const char *u : {"lnk:Magia|12", "https://exemplo.com/a", "http://exemplo.com/b", "file:///etc/passwd",
                          "javascript:alert(1)", "outro:x"})
        emit view.anchorClicked(QUrl(QString::fromUtf8(u)));
    // URL handlers belong to the whole process. They are removed before the ASSERT lines, which
    // leave the function when they fail.
    for (const char *s : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(s);

    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0][0].toString(), "Magia|12");
    ASSERT_EQ(abertos.urls.size(), 2);
    EXPECT_EQ(abertos.urls[0].toString(), "https://exemplo.com/a");
    EXPECT_EQ(abertos.urls[1].toString(), "http://exemplo.com/b");
    EXPECT_TRUE(view.source().isEmpty()); // the view never navigates itself
}

// A page of other users' content makes no request to the web; the system's own may.
TEST_F(PaginaLeitura, WebPicturesOnlyOnTheSystemsOwnPages)
{
    QTcpServer servidor;
    // The server merely listens, which is enough: a connection arriving is the proof that the
    // picture was asked for.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const QString endereco = QString("http://127.0.0.1:%1/a.png").arg(servidor.serverPort());
    Uteis::BuildPage("Iniciar");
    Uteis::BuildPage("Imagem", endereco);
    Uteis::BuildPage("Salvar", "Web");

    TPaginaLeitura alheia;
    alheia.resize(400, 300);
    ASSERT_TRUE(alheia.Carregar("Web"));
    alheia.show();
    alheia.grab(); // lays the page out and paints it: every picture is asked for now
    EXPECT_TRUE(alheia.PedidosWeb().isEmpty());

    TPaginaLeitura propria;
    // Both views load the same saved page; this flag is the one thing that lets the second request
    // its picture.
    propria.SetPaginaPropria(true);
    propria.resize(400, 300);
    ASSERT_TRUE(propria.Carregar("Web"));
    propria.show();
    propria.grab();
    EXPECT_EQ(propria.PedidosWeb(), QList<QUrl>{QUrl(endereco)});
    // The connection may already have been taken in before the wait begins, so one that is pending
    // counts too.
    EXPECT_TRUE(servidor.waitForNewConnection(5000) || servidor.hasPendingConnections());
}

TEST_F(PaginaLeitura, PrintsWithPictures)
{
    Sessao().vTema = 1; // the parchment is a picture of the page itself
    Uteis::BuildPage("Iniciar");
    Uteis::BuildPage("Titulo", "Impressa");
    Uteis::BuildPage("Salvar", "Impressa");
    // The theme changes after the page was saved. The picture found in the printout must therefore
    // come from the saved page and not from the theme in force while it is loaded.
    Sessao().vTema = 2;

    TPaginaLeitura view;
    ASSERT_TRUE(view.Carregar("Impressa"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pasta.filePath("impressa.pdf"));
    view.Imprimir(&printer);
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray dados = pdf.readAll();
    EXPECT_TRUE(dados.startsWith("%PDF"));
    // PDF marks an embedded picture with this subtype, and the page holds no picture besides its
    // background.
    EXPECT_TRUE(dados.contains("/Subtype /Image")) << "the parchment was not printed";
}
