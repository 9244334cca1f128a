/*
 * BuildPage works on one shared page through named commands: Iniciar starts it with the HTML
 * frame, the others append lines, and Salvar writes it to the session's folder and lets it go.
 * FecharPagina ends the page too, but hands back its text instead of writing a file. The tests
 * read the growing page through PaginaAtual, or the finished one from disk or memory. Page, folder
 * and theme are shared between tests, so the fixture sets them up before each test and puts the
 * session values back after it.
 */
#include "Pagina.h"
#include "QtPrint.h"
#include "Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Uteis;

namespace {

// Gives each test its own temporary folder and the outline theme, which keeps the embedded picture
// out of the page unless a test asks for it.
class Pagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The folder setting carries its own trailing slash, here and in the test that points it
        // at a folder not yet made.
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Sessao().vTema = 2;
    }
    void TearDown() override
    {
        // A page a test left open is started afresh, so its lines do not reach the next test. This
        // must come before the folder and theme are reset.
        if (PaginaEmConstrucao())
            BuildPage("Iniciar");
        Sessao().vPasta.clear();
        Sessao().vTema = 1;
    }
    // The lines one command appends to a fresh page.
    static QStringList linhasDe(const QString &comando, const QString &texto, const QString &valor = QString())
    {
        BuildPage("Iniciar");
        // The frame's length is taken first, so mid() hands back just what the command added,
        // whatever the frame holds.
        const qsizetype antes = PaginaAtual().size();
        BuildPage(comando, texto, valor);
        return PaginaAtual().mid(antes);
    }
};

}

TEST_F(Pagina, FrameFollowsScrollArgumentAndTheme)
{
    // The argument is matched with its exact case: NotScroll hides the scroll bars, notscroll does
    // not. On the list itself contains() compares whole lines; the joined text is needed to find
    // part of one.
    const QString semBarras = "::-webkit-scrollbar { display: none; }";
    BuildPage("Iniciar", "NotScroll");
    EXPECT_TRUE(PaginaAtual().contains(semBarras));
    BuildPage("Iniciar", "notscroll");
    EXPECT_FALSE(PaginaAtual().contains(semBarras));

    // Outline: no body block and no picture.
    EXPECT_FALSE(PaginaAtual().join('\n').contains("background-image"));
    EXPECT_FALSE(PaginaAtual().contains("body { "));
    EXPECT_EQ(PaginaAtual().first(), "<html>");
    EXPECT_EQ(PaginaAtual().last(), "<div class=WordSection1>");
    EXPECT_TRUE(PaginaAtual().contains("<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">"));

    // Medieval: the parchment, a real 200 x 294 PNG.
    Sessao().vTema = 1;
    // The theme is read when the page starts, so it is changed before Iniciar and not after.
    BuildPage("Iniciar");
    const QString pagina = PaginaAtual().join('\n');
    const QString prefixo = "background-image: url('data:image/png;base64,";
    const qsizetype i = pagina.indexOf(prefixo);
    ASSERT_GE(i, 0);
    const qsizetype fim = pagina.indexOf("');", i);
    // The picture's base64 text runs from the end of the prefix to the closing quote, hence the
    // prefix length taken off the span.
    const QByteArray png = QByteArray::fromBase64(pagina.mid(i + prefixo.size(), fim - i - prefixo.size()).toLatin1());
    ASSERT_GT(png.size(), 24);
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // Reads a big-endian 32-bit number. A PNG has 8 signature bytes, then the first chunk's length
    // and type, 4 bytes each, so the width stands at 16 and the height at 20. The size check above
    // keeps these reads inside the data, and uchar stops bytes over 127 from turning negative.
    auto grande = [&](int at) {
        return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) | uchar(png[at + 3]);
    };
    EXPECT_EQ(grande(16), 200u);
    EXPECT_EQ(grande(20), 294u);
}

TEST_F(Pagina, CommandLines)
{
    // The expected lines break in the middle of tags because the page is compared line by line:
    // moving a break fails the test even where a browser would show the same page.
    EXPECT_EQ(linhasDe("Titulo", "Magias"),
              QStringList({"", "<p class=MsoNormal style=\"text-align:center\">",
                           "<b><u><span style='font-size:24.0pt;mso-bidi-font-size:21.0pt;",
                           "font-family:\"Calisto MT\",\"serif\"'>Magias</span></u></b><span",
                           "style='font-size:24.0pt;mso-bidi-font-size:21.0pt'><o:p></o:p></span></p>"}));
    EXPECT_EQ(linhasDe("CampoValor", "Nível", "3"),
              QStringList({"", "<p class=MsoNormal style='margin-bottom:0cm;margin-bottom:.0001pt;line-height:",
                           "normal'><b><span style='font-family:\"Calisto MT\",\"serif\"'>Nível</span></b><span",
                           "style='font-family:\"Calisto MT\",\"serif\"'> 3</span></p>"}));
    // The field on one line with ":", the value on the next.
    const QStringList campoLinha = linhasDe("CampoLinha", "Efeito", "Cura 1d8");
    ASSERT_EQ(campoLinha.size(), 7);
    EXPECT_EQ(campoLinha[3], "style='font-family:\"Calisto MT\",\"serif\"'>:</span></p>");
    EXPECT_EQ(campoLinha[6], "normal'><span style='font-family:\"Calisto MT\",\"serif\"'>Cura 1d8</span></p>");
    EXPECT_EQ(campoLinha.filter("<p ").size(), 2);

    EXPECT_EQ(linhasDe("Centro", "PV", "12").last(), "style='font-family:\"Calisto MT\",\"serif\"'> 12</span></p>");
    EXPECT_EQ(linhasDe("SaltodeLinha", "ignorado").last(),
              "normal'><span style='font-family:\"Calisto MT\",\"serif\"'>&nbsp;</span></p>");
    EXPECT_EQ(linhasDe("ImgLink", "a.png", "lnk:12"),
              QStringList({"<a href=\"lnk:12\"><img src=\"a.png\" width=\"450\" style=\"float:right\"></a>"}));
    // An unknown command adds nothing and does not throw.
    EXPECT_TRUE(linhasDe("Desconhecido", "x").isEmpty());
}

TEST_F(Pagina, Descriptions)
{
    // CR LF, LF and CR each end a paragraph, and a line of blanks becomes a non-breaking space so
    // that it keeps its height.
    EXPECT_EQ(linhasDe("Descricao", "Um\r\n  \nDois\rTrês"),
              QStringList({"<p class=MsoNormal>Um</p>", "<p class=MsoNormal>&nbsp;</p>", "<p class=MsoNormal>Dois</p>",
                           "<p class=MsoNormal>Três</p>"}));
    EXPECT_EQ(linhasDe("Descricao", "Alcance: Pessoal"), QStringList({"<p class=MsoNormal>Alcance: Pessoal</p>"}));

    // These two texts stand on either side of the limit for a bold label: the colon may be the
    // 99th character at the latest. Only the first colon of a line counts, so 1 min: 2 stays
    // plain.
    const QString em99 = QString(98, 'a') + ": x";  // ":" is the 99th character
    const QString em100 = QString(99, 'a') + ": x"; // ":" is the 100th
    EXPECT_EQ(linhasDe("Descricao:", "Alcance: Pessoal\n\nDuração: 1 min: 2"),
              QStringList({"<p class=MsoNormal><b>Alcance:</b> Pessoal</p>", "<p class=MsoNormal>&nbsp;</p>",
                           "<p class=MsoNormal><b>Duração:</b> 1 min: 2</p>"}));
    EXPECT_EQ(linhasDe("Descricao:", em99), QStringList({"<p class=MsoNormal><b>" + QString(98, 'a') + ":</b> x</p>"}));
    EXPECT_EQ(linhasDe("Descricao:", em100), QStringList({"<p class=MsoNormal>" + em100 + "</p>"}));
}

// Other users' names and texts reach these pages: markup in them stays text.
TEST_F(Pagina, TextsAndAddressesAreEscaped)
{
    const QString ataque = "<script>alert('x')</script><b>&";
    BuildPage("Iniciar");
    for (const char *c : {"Titulo", "Centro", "LinhaSimples", "LinhaNegrito", "CampoValor", "CampoLinha", "Descricao",
                          "Descricao:"})
        BuildPage(c, ataque, ataque);
    // The quote in the address would end the attribute and start a new one; escaped, it remains
    // part of the address.
    BuildPage("Imagem", "x.png\" onerror=\"y");
    BuildPage("ImgLink", "a.png", "lnk:1\"><script>");
    const QString pagina = PaginaAtual().join('\n');
    EXPECT_FALSE(pagina.contains("<script")) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains("<b>&")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&lt;b&gt;&amp;"));
    EXPECT_TRUE(pagina.contains("<img src=\"x.png&quot; onerror=&quot;y\" width=\"450\""));
    EXPECT_TRUE(pagina.contains("<a href=\"lnk:1&quot;&gt;&lt;script&gt;\">"));
}

TEST_F(Pagina, SaveWritesUtf8FileAndReleasesThePage)
{
    BuildPage("Iniciar");
    BuildPage("Titulo", "Poção de Cura");
    // PaginaAtual gives the live list, so a line added to it is saved as it stands, without
    // escaping.
    PaginaAtual() << "<table><tr><td>1</td></tr></table>"; // a caller's own line
    BuildPage("Salvar", "Leitura");
    EXPECT_FALSE(PaginaEmConstrucao());
    // Once saved there is no page to add to, and a command other than Iniciar throws instead of
    // quietly starting one.
    EXPECT_THROW(BuildPage("Titulo", "x"), std::logic_error);

    QFile f(pasta.filePath("Leitura.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    EXPECT_TRUE(dados.contains(QString("Poção de Cura").toUtf8()));
    EXPECT_TRUE(dados.contains("charset=utf-8"));
    EXPECT_TRUE(dados.contains("<table><tr><td>1</td></tr></table>\r\n"));
    EXPECT_TRUE(dados.endsWith("\r\n\r\n</body>\r\n\r\n</html>\r\n"));
    // A blank line is CR LF CR LF, so two LF in a row would show a line ended without its CR.
    EXPECT_FALSE(dados.contains("\n\n")); // every line ends with CR LF

    // An existing file is replaced.
    BuildPage("Iniciar");
    BuildPage("Titulo", "Outra");
    BuildPage("Salvar", "Leitura");
    // The file has to be closed first, since a QFile that is already open refuses to open again.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray nova = f.readAll();
    EXPECT_TRUE(nova.contains("Outra"));
    EXPECT_FALSE(nova.contains("Cura"));
}

TEST_F(Pagina, FailedSaveKeepsThePageForAnotherTry)
{
    Sessao().vPasta = pasta.filePath("nao-existe") + '/';
    BuildPage("Iniciar");
    BuildPage("Titulo", "Guardada");
    EXPECT_THROW(BuildPage("Salvar", "Leitura"), std::runtime_error);
    // The page must outlive the failed write with its lines intact, because the second Salvar
    // below starts nothing anew.
    ASSERT_TRUE(PaginaEmConstrucao());

    ASSERT_TRUE(QDir(pasta.path()).mkdir("nao-existe"));
    BuildPage("Salvar", "Leitura");
    QFile f(pasta.filePath("nao-existe/Leitura.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    EXPECT_TRUE(dados.contains("Guardada"));
    // One closing tag shows that the failed try left no footer lines behind in the page.
    EXPECT_EQ(dados.count("</html>"), 1);
}

TEST_F(Pagina, ClosedInMemoryWithoutAFile)
{
    // This needs no page open on entry, which holds when the test runs alone or after the one
    // above, which ends with a successful Salvar.
    EXPECT_THROW(FecharPagina(), std::logic_error);
    BuildPage("Iniciar");
    BuildPage("Titulo", "Em memória");
    const QString texto = FecharPagina();
    EXPECT_FALSE(PaginaEmConstrucao());
    EXPECT_TRUE(texto.contains("Em memória"));
    EXPECT_TRUE(texto.endsWith("</div>\r\n\r\n</body>\r\n\r\n</html>\r\n"));
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// Labels of the builder's own stay markup; data joined to them is escaped all the same.
TEST_F(Pagina, MarkupAwareValueEscapesItsData)
{
    const QStringList linhas = [] {
        BuildPage("Iniciar");
        const qsizetype antes = PaginaAtual().size();
        // The label is passed as plain text and is escaped whole, while the value is built from
        // parts: Texto escapes its piece and keeps its double blank, and Negrito escapes its piece
        // before putting the bold tags around it.
        BuildPage("CampoValor", "Fonte: <i>",
                  THtml::Texto("Livro <script>  ") + THtml::Negrito("Pag:") + THtml::Texto(" 12 & <b>13</b>"));
        return PaginaAtual().mid(antes);
    }();
    const QString l = linhas.join('\n');
    EXPECT_TRUE(l.contains("Fonte: &lt;i&gt;")) << l.toStdString();
    EXPECT_TRUE(l.contains(" Livro &lt;script&gt;  <b>Pag:</b> 12 &amp; &lt;b&gt;13&lt;/b&gt;</span></p>")) << l.toStdString();
    EXPECT_EQ(THtml::Negrito("<x>").html(), "<b>&lt;x&gt;</b>");
}
