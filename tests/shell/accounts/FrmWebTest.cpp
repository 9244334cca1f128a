/*
 * Exercises the window that shows pages and web addresses in tabs. One group of tests hands it
 * HTML directly and looks at tab numbering, printing and what becomes of scripts. The other opens
 * addresses served by a small local shop server, waits until loading is over and checks either the
 * picture or text on page 1 or the panel that explains the failure. The loader's size and time
 * limits are shared by the whole process, so the fixture saves them before each test and puts them
 * back afterwards.
 */
#include "CarregaImagens.h"
#include "Espera.h"
#include "FrmWeb.h"
#include "Loja.h"
#include "PaginaLeitura.h"
#include "Sessao.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Noise keeps a large picture large once compressed.
QByteArray PngFrmWeb(int lado, QColor cor, bool ruido = false)
{
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(cor);
    // The noise overwrites the fill colour pixel by pixel, with each channel wrapped to 0..255. At
    // x=1, y=0 the red value is 7919 % 256 = 239, green is 0 and blue is 1. For sides of a few
    // hundred pixels the products stay well inside an int.
    if (ruido)
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x)
                img.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y * 31) % 256, (x ^ y) % 256));
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return dados;
}

// Imagens::Limites() gives access to the one shared set of limits. A test may lower them freely,
// since the copy taken in SetUp is written back even when the test fails.
class FrmWebTest : public ::testing::Test {
protected:
    Imagens::TLimites limites;
    void SetUp() override { limites = Imagens::Limites(); }
    void TearDown() override { Imagens::Limites() = limites; }
};

}

TEST_F(FrmWebTest, PageOneTakesTheFirstTabAndFurtherPagesGetTheirNumberedTabs)
{
    TFrmWeb w;
    // A new window already owns one empty tab. Page 1 fills it instead of adding another, so the
    // count must not change below.
    ASSERT_EQ(w.TabWeb->count(), 1);
    w.AddPage(QStringLiteral("Página 1"), QStringLiteral("<p>primeira</p>"), 1);
    ASSERT_EQ(w.TabWeb->count(), 1) << "page 1 added a tab";
    EXPECT_EQ(w.TabWeb->tabText(0), QStringLiteral("Página 1"));
    EXPECT_EQ(w.TabWeb->widget(0)->objectName(), QStringLiteral("TB_1"));
    ASSERT_TRUE(w.Pagina(1));
    EXPECT_TRUE(w.Pagina(1)->toPlainText().contains(QStringLiteral("primeira")));

    // Any title; only the tab's name carries the number.
    w.AddPage(QStringLiteral("Ataque & Defesa"), QStringLiteral("<p>segunda</p>"), 2);
    w.AddPage(QStringLiteral("3"), QStringLiteral("<p>terceira</p>"), 3);
    ASSERT_EQ(w.TabWeb->count(), 3);
    // Page numbers start at 1 and tab indexes at 0, hence the i + 1. Each page must also sit
    // directly in the tab that carries its number.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.TabWeb->widget(i)->objectName(), QStringLiteral("TB_%1").arg(i + 1));
        ASSERT_TRUE(w.Pagina(i + 1));
        EXPECT_EQ(w.Pagina(i + 1)->parentWidget(), w.TabWeb->widget(i));
    }
    // Qt reads a single & in a tab title as the mark of a shortcut letter, so it has to be doubled
    // to appear as one.
    EXPECT_EQ(w.TabWeb->tabText(1), QStringLiteral("Ataque && Defesa"));

    // A number already in use replaces that tab's page; no second tab of the same name.
    w.AddPage(QStringLiteral("Nova 2"), QStringLiteral("<p>outra</p>"), 2);
    EXPECT_EQ(w.TabWeb->count(), 3);
    EXPECT_EQ(w.TabWeb->tabText(1), QStringLiteral("Nova 2"));
    EXPECT_TRUE(w.Pagina(2)->toPlainText().contains(QStringLiteral("outra")));
}

TEST_F(FrmWebTest, PrintingPrintsOnlyTheActiveTabsPage)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TFrmWeb w;
    // Pages of very different lengths: the PDF's page count tells which one was printed.
    QString longa;
    // 400 paragraphs run over many sheets. Pages 1 and 2 are both long, so printing either of
    // them, or all tabs together, would give a different page count from the short page 3.
    for (int i = 0; i < 400; ++i)
        longa += QStringLiteral("<p>linha %1</p>").arg(i);
    w.AddPage(QStringLiteral("Página 1"), longa, 1);
    w.AddPage(QStringLiteral("Página 2"), longa, 2);
    w.AddPage(QStringLiteral("Página 3"), QStringLiteral("<p>curta</p>"), 3);
    // Index 2 is the third tab. Printing follows the current tab and not the page added last,
    // although here they are the same one.
    w.TabWeb->setCurrentIndex(2);
    EXPECT_EQ(w.PaginaAtiva(), w.Pagina(3));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pasta.filePath("ativa.pdf"));
    ASSERT_TRUE(w.ImprimeAtiva(&printer));
    // The file is read back through the printer's own file name, after ImprimeAtiva has reported
    // success.
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray dados = pdf.readAll();
    EXPECT_TRUE(dados.startsWith("%PDF"));
    EXPECT_TRUE(dados.contains("/Count 1")) << "more than the short third page was printed";
}

TEST_F(FrmWebTest, AScriptInAPageShowsAsNothingButText)
{
    TFrmWeb w;
    w.AddPage(QStringLiteral("x"),
              QStringLiteral("<p>antes</p><script>document.title='pego'</script><p onclick=\"alert(1)\">depois</p>"), 1);
    const QString texto = w.Pagina(1)->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("antes")));
    EXPECT_TRUE(texto.contains(QStringLiteral("depois")));
    // An attribute such as onclick would not appear in the plain text even if it were kept, so the
    // document's HTML is searched as well.
    EXPECT_FALSE(w.Pagina(1)->toHtml().contains(QStringLiteral("<script")));
    EXPECT_FALSE(w.Pagina(1)->toHtml().contains(QStringLiteral("onclick")));
}

TEST_F(FrmWebTest, AnAddressShowsItsPictureOrSaysWhyNot)
{
    test::Loja loja;
    // A flat 40-pixel picture compresses to well under the 4000 bytes allowed below, while the
    // 400-pixel noise picture goes over them. The two differ in size and not in type, so the limit
    // alone decides.
    loja.arquivos[QStringLiteral("/mapa.png")] = {200, PngFrmWeb(40, Qt::red), -1, "image/png"};
    loja.arquivos[QStringLiteral("/grande.png")] = {200, PngFrmWeb(400, Qt::blue, true), -1, "image/png"};
    // The picture address is relative. Seen from /docs/pagina, "../mapa.png" leads to /mapa.png,
    // and that full address is what the page must ask for.
    loja.arquivos[QStringLiteral("/docs/pagina")] = {
        200, "<html><body><p>oi</p><script>document.write('pego')</script><img src=\"../mapa.png\"></body></html>", -1,
        "text/html; charset=utf-8"};
    loja.arquivos[QStringLiteral("/livro.pdf")] = {200, "%PDF-1.4", -1, "application/pdf"};
    // A server that takes the connection and never answers.
    QTcpServer mudo;
    // Port 0 lets the system choose a free port. Connections are accepted by the operating system
    // but never answered by the test, so only the time limit can end the request.
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost, 0));
    const QString enderecoMudo = QStringLiteral("http://127.0.0.1:%1/lento.png").arg(mudo.serverPort());
    // Lowered to keep the stalled request short. The fixture restores both limits after the test.
    Imagens::Limites().tempoMs = 400;
    Imagens::Limites().bytes = 4000;

    {
        TFrmWeb w;
        ASSERT_TRUE(w.AbreEndereco(QStringLiteral("Mapa"), loja.endereco() + QStringLiteral("/mapa.png")));
        // Loading goes on in the background and needs the event loop, so the test waits for its
        // end, at most ten seconds, before looking at the result.
        ESPERA_QUE(!w.Carregando(), 10000);
        EXPECT_TRUE(w.Erro().isEmpty()) << w.Erro().toStdString();
        EXPECT_EQ(w.TabWeb->tabText(0), QStringLiteral("Mapa"));
        EXPECT_FALSE(w.LayExterno->isVisibleTo(&w));
        QTextDocument *doc = w.Pagina(1)->document();
        bool achou = false;
        // A picture in a QTextDocument is a text fragment with an image format, whose name is the
        // key of the stored image resource. If no such fragment exists, achou stays false; a
        // missing resource gives a null image of width 0 and fails the size comparison.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QString nome = it.fragment().charFormat().toImageFormat().name();
                    const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(nome)).value<QImage>();
                    achou = img.width() == 40 && img.pixelColor(0, 0) == QColor(Qt::red);
                }
        EXPECT_TRUE(achou) << "the picture is not on page 1";
    }
    {
        // A page as rich text: its own pictures, its script not run.
        TFrmWeb w;
        ASSERT_TRUE(w.AbreEndereco(QStringLiteral("Página"), loja.endereco() + QStringLiteral("/docs/pagina")));
        ESPERA_QUE(!w.Carregando(), 10000);
        EXPECT_TRUE(w.Erro().isEmpty()) << w.Erro().toStdString();
        EXPECT_FALSE(w.LayExterno->isVisibleTo(&w));
        EXPECT_TRUE(w.Pagina(1)->toPlainText().contains(QStringLiteral("oi")));
        EXPECT_FALSE(w.Pagina(1)->toPlainText().contains(QStringLiteral("pego")));
        w.resize(600, 400);
        w.show();
        w.Pagina(1)->grab(); // lays the page out: every picture is asked for now
        // The request is noted while the page is laid out, so a shown window with a real size is
        // needed first.
        ESPERA_QUE(w.Pagina(1)->PedidosWeb().size() == 1, 5000);
        EXPECT_EQ(w.Pagina(1)->PedidosWeb().value(0), QUrl(loja.endereco() + QStringLiteral("/mapa.png")));
    }
    // Four ways for a fetch to fail after the address itself was accepted. In each of them the
    // browser button is offered, unlike for the refused addresses of the next test.
    const struct {
        const char *nome;
        QString endereco;
        bool navegador;
    } casos[] = {
        {"past the size limit", loja.endereco() + QStringLiteral("/grande.png"), true},
        {"past the time limit", enderecoMudo, true},
        {"a document", loja.endereco() + QStringLiteral("/livro.pdf"), true},
        {"not found", loja.endereco() + QStringLiteral("/nada.png"), true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TFrmWeb w;
        ASSERT_TRUE(w.AbreEndereco(QStringLiteral("t"), c.endereco));
        ESPERA_QUE(!w.Carregando(), 10000);
        EXPECT_FALSE(w.Erro().isEmpty());
        // The window is never shown here, so isVisible() would be false for all its children.
        // isVisibleTo tells whether the panel would appear if the window did.
        EXPECT_TRUE(w.LayExterno->isVisibleTo(&w));
        EXPECT_TRUE(w.LblEndereco->text().contains(c.endereco));
        EXPECT_EQ(w.BtnNavegador->isVisibleTo(&w), c.navegador);
    }
}

TEST_F(FrmWebTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    // Covers other schemes, a network share, a drive path, a script, an http address without a
    // host and an https address with a line break inside.
    for (const char *u : {"file:///etc/passwd", "ftp://exemplo.com/a.png", "\\\\servidor\\share\\a.png", "C:/a.png",
                          "javascript:alert(1)", "http://", "https://exemplo.com/a\n.png"}) {
        SCOPED_TRACE(u);
        TFrmWeb w;
        EXPECT_FALSE(w.AbreEndereco(QStringLiteral("t"), QString::fromUtf8(u)));
        // The refusal comes at once: nothing is loading, and the shared loader has no request
        // under way, so there is nothing to wait for.
        EXPECT_FALSE(w.Carregando());
        EXPECT_TRUE(w.LayExterno->isVisibleTo(&w));
        EXPECT_FALSE(w.BtnNavegador->isVisibleTo(&w)) << "a refused address offered to the browser";
        EXPECT_EQ(Imagens::Carregador().EmCurso(), 0);
    }
}
