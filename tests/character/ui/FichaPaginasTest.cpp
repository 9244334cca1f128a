// The sheet form's pages offscreen: the front page of an open character shown in the form's
// view and printed on one A4 sheet, its picture fetched under the view's rules, the back
// and detailed pages, and the page the character window asked for.
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmFichas.h"
#include "Guia.h"
#include "Loja.h"
#include "Manobras.h"
#include "PaginaLeitura.h"
#include "PaginasFicha.h"
#include "Detalhe.h"
#include "QuadroPaginas.h"
#include "Sessao.h"
#include "Stores.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds a square PNG whose colours change from pixel to pixel, so its size in bytes grows clearly
// with the side. The pattern is fixed: two calls with the same side give the same bytes, which
// lets a test derive a size limit from Png(8).
QByteArray Png(int lado)
{
    QImage img(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return dados;
}

// Gives the raw bytes of a front page fixture, or an empty array when it cannot be opened. The
// caller then works on empty text, so a missing fixture shows up as failed checks on the page.
QByteArray Fixture(const char *nome)
{
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/paginas/frente/") + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the sheet form on a made-up character with its outside links replaced by recorders.
// Stores, session and links are global, so they are filled before the form is built and put back
// after it is deleted. Tests call Mostra first, then press buttons and wait for the page.
class FichaPaginas : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QStringList navegou, erros, detalhes;
    TFrmFichas *f = nullptr;

    void SetUp() override
    {
        // Comes first because Ficha, further down, writes into one of these stores.
        Uteis::CreateStores();
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vUsuario = "Joana";
        s.vPDJ = true;
        s.vTimer = 1;
        // The slash at the end lets a file name be appended directly. The temporary folder
        // disappears with the fixture, and the page copies in it do too.
        s.vPasta = pasta.path() + '/';
        s.vVisaoFicha = "Frente";
        Uteis::LimpaEstadoPersonagem();
        TEstadoPersonagem &e = EstadoPersonagem();
        // The tag has to reach the reader as plain text, in the view and in the saved copy.
        e.PerNome = "Thorin <script>alert(1)</script>";
        e.nomeRaca = "Anão";
        e.linhaStatus = "NEP: 5 - Anão - Guerreiro 5";
        // The first row holds the headings. The last has no id and stands for a language not yet
        // chosen, which the page must leave out.
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", "Básico"}, {"", "* Escolher *", "Bônus de Int"}};
        // A full skill list: the page must still fit its sheet.
        for (int i = 0; i < 48; ++i) {
            // Creates the row at full width with empty texts, so the columns can be set by index
            // and the ones not set stay empty.
            QStringList l(ColTotalPericia::Colunas);
            l[ColTotalPericia::Id] = QString::number(i + 1);
            l[ColTotalPericia::Nome] = QStringLiteral("Conhecimento");
            l[ColTotalPericia::Especialidade] = QStringLiteral("Área %1").arg(i + 1);
            l[ColTotalPericia::Graduacoes] = QString::number(i % 6);
            l[ColTotalPericia::Atributo] = QStringLiteral("Int");
            e.totaisPericias << l;
        }
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 30;
        // 22 of 30 is a loss of 8, which the front page shows as "-8=22".
        EstadoBeneficios().pv.PV_ATU = 22;
        Ficha(QString());
        TLigacoesFichas &l = TFrmFichas::Ligacoes();
        // Drops the links set before, so one that is not replaced below stays empty instead of
        // reaching the real program.
        l = TLigacoesFichas{};
        l.Erro = [this](const QString &m) { erros << m; };
        // Alerts and errors share one list, so a single check for an empty list covers both.
        l.Alerta = [this](const QString &m) { erros << m; };
        l.Turno = [](qint64) { return QStringLiteral("PDJ_7"); };
        l.ListaTransformacoes = [] { return QString(); };
        // Records the entry asked for and opens no window.
        l.Navega = [this](int entrada, QWidget *) { navegou << QString::number(entrada); };
        l.CalculoAtivos = [] {};
        l.Municao = [](qint64) {
            // An item name carrying a tag, sent unescaped inside the record: the page must show it
            // as text and not load a picture.
            return QStringLiteral("<Reg_0001><ITEM>Virotes <img src=x></ITEM><ATUAL>5</ATUAL></Reg_0001>");
        };
        // The back and detailed pages' rows: a few of each, no server.
        PaginasFicha::FontesSubstitutas() = [this] {
            // The sources are made on request by this function, which holds the fixture. That is
            // why TearDown has to clear it.
            TFontesPaginas fp;
            fp.Consulta = [](const QString &, const QString &tabela, const QString &campos, const QString &,
                             const QString &) -> QString {
                // Two queries go to the same table and differ in their columns. The one for names
                // and amounts must be tested first, because the next condition accepts any query
                // on that table.
                if (tabela == QLatin1String("itens") && campos == QLatin1String("ITEM,ATUAL"))
                    return QStringLiteral("<Reg_0001><ITEM>Corda <b></ITEM><ATUAL>2</ATUAL></Reg_0001>"
                                          "<Reg_0002><ITEM>Tocha</ITEM><ATUAL>1</ATUAL></Reg_0002>");
                if (tabela == QLatin1String("itens"))
                    return QStringLiteral("<Reg_0001><VALOR>150</VALOR></Reg_0001>");
                return QString();
            };
            fp.Nome = [](const QString &, const QString &, qint64) { return QStringLiteral("Nome"); };
            // Keeps the text instead of sending it, so a test can count how often the detailed
            // page is saved.
            fp.GravaDetalhes = [this](qint64, const QString &corpo) {
                detalhes << corpo;
                return true;
            };
            fp.GravaFicha = [] { return true; };
            fp.Erro = [this](const QString &l) { erros << l; };
            return fp;
        };
        // The cache is shared by the whole process. Emptying it keeps descriptions found in one
        // test out of the next.
        Detalhe::Cache() = Detalhe::TCache();
        FrmFichas = f = new TFrmFichas;
        f->resize(1366, 768);
    }
    void TearDown() override
    {
        // The form goes before the links are put back, so that nothing it does while closing
        // reaches the default ones.
        delete f;
        PaginasFicha::FontesSubstitutas() = nullptr;
        Detalhe::Cache() = Detalhe::TCache();
        TFrmFichas::Ligacoes() = TFrmFichas::LigacoesPadrao();
        Uteis::LimpaEstadoPersonagem();
        Sessao() = TSessao{};
    }
    // The open character's sheet: the dwarf fixture with this picture address.
    void Ficha(const QString &link)
    {
        QString texto = QString::fromUtf8(Fixture("anao.ini"));
        // The pattern stops at the line end, so the address is replaced and the lines after it are
        // kept. An empty link leaves "Link=" with no value.
        texto.replace(QRegularExpression(QStringLiteral("Link=[^\n]*")), QStringLiteral("Link=") + link);
        Uteis::Store(Uteis::Doc::Ficha).doc.setText(texto);
    }
    // Shows the form; the first showing ends on the page of vVisaoFicha.
    bool Mostra()
    {
        f->show();
        // Pages are built in steps from the event loop, so this waits instead of checking once.
        // Stage 5 is the finished front page, 7 the back and 8 the detailed one. False means the
        // time ran out, so callers assert on it.
        return QTest::qWaitFor([this] { return f->Quadro().Estagio() == 5 && f->WBPersona->isVisible(); }, 30000);
    }
};

// Counts page objects by their type entry in the raw PDF. The character after "/Page" is part of
// each pattern because the page tree's "/Type /Pages" would otherwise count as one more page.
int PaginasPdf(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
               pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

}

TEST_F(FichaPaginas, TheFrontPageShowsInTheViewAndPrintsOnOneA4Sheet)
{
    ASSERT_TRUE(Mostra());
    EXPECT_FALSE(f->PAguarde->isVisible());
    const QString texto = f->WBPersona->toPlainText();
    EXPECT_TRUE(texto.contains("Thorin <script>alert(1)</script>"));
    EXPECT_TRUE(texto.contains("Virotes <img src=x>"));
    EXPECT_TRUE(texto.contains("-8=22"));
    // The last of the 48 skills, so the list was not cut short to fit the sheet.
    EXPECT_TRUE(texto.contains("Conhecimento (Área 48)"));
    EXPECT_FALSE(texto.contains("* Escolher *"));
    // Looks for a word between two bars, the form of a template field that was left unfilled.
    EXPECT_FALSE(QRegularExpression("\\|[A-Za-z0-9_Ç]+\\|").match(texto).hasMatch());
    EXPECT_GE(f->width(), 840);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The program's two logos are the only pictures a sheet without a link shows.
    EXPECT_TRUE(QTest::qWaitFor([this] { return f->WBPersona->ImagensMostradas().size() == 2; }, 3000));

    // The copy in the program folder, as UTF-8.
    QFile copia(pasta.filePath("Frente.html"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The file holds the name escaped, while the view's plain text above gives it back with its
    // angle brackets.
    EXPECT_TRUE(QString::fromUtf8(copia.readAll()).contains("Thorin &lt;script&gt;alert(1)&lt;/script&gt; Frente</title>"));

    const QString arquivo = pasta.filePath("frente.pdf");
    {
        // The inner block destroys the printer before the file is opened for reading, so the PDF
        // is read only when its writer is gone.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        f->WBPersona->Imprimir(&printer);
    }
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray dados = pdf.readAll();
    EXPECT_EQ(PaginasPdf(dados), 1);
    // A4 is 210 x 297 mm, about 595 x 842 points. The variants allow for a width written whole or
    // with decimals just above or below 595.
    EXPECT_TRUE(dados.contains("/MediaBox [0 0 595 842]") || dados.contains("/MediaBox [0 0 595.") ||
                dados.contains("/MediaBox [0 0 594."))
        << "not A4";
}

TEST_F(FichaPaginas, TheButtonsStartTheirPages)
{
    ASSERT_TRUE(Mostra());
    f->BtnVerso->click();
    // Must follow the click directly: the wait panel is up at once, while the page itself is built
    // later, once the event loop runs.
    EXPECT_TRUE(f->PAguarde->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return f->Quadro().Estagio() == 7; }, 5000));
    const QString verso = f->WBPersona->toPlainText();
    EXPECT_TRUE(verso.contains("Equipamentos"));
    EXPECT_TRUE(verso.contains("Corda <b>"));
    EXPECT_TRUE(verso.contains("0,000PO"));
    EXPECT_EQ(Sessao().vVisaoFicha, "Verso");
    f->BtnDetalhe->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return f->Quadro().Estagio() == 8; }, 5000));
    const QString detalhe = f->WBPersona->toPlainText();
    EXPECT_TRUE(detalhe.contains("Thorin <script>alert(1)</script>"));
    EXPECT_TRUE(detalhe.contains("Descrição dos Talentos:"));
    // A marker of the page's template, which must not remain in the finished text.
    EXPECT_FALSE(detalhe.contains("#Inicio#"));
    // One visit to the detailed page saves its text exactly once.
    EXPECT_EQ(detalhes.size(), 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    f->BtnFrente->click();
    // Stage and end of building are both awaited, because the text is read straight afterwards.
    ASSERT_TRUE(QTest::qWaitFor([this] { return f->Quadro().Estagio() == 5 && !f->Quadro().Montando(); }, 5000));
    EXPECT_TRUE(f->WBPersona->toPlainText().contains("Habilidades"));
}

TEST_F(FichaPaginas, TheWordLeftByTheCharacterWindowOpensTheBoardOnce)
{
    // Set before the form is shown, since the first showing is what uses it.
    Sessao().vPaginaFicha = "VTT";
    ASSERT_TRUE(Mostra());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !navegou.isEmpty(); }, 3000));
    // Builds the front page a second time. If the word were still there, the board would be opened
    // again and the list below would have two entries.
    f->BtnFrente->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f->Quadro().Montando(); }, 5000));
    EXPECT_EQ(navegou, QStringList{QString::number(Guia::VTT)});
}

TEST_F(FichaPaginas, ThePictureComesFromTheWebOnlyAndWithinTheCap)
{
    // A small web server inside the test: arquivos holds what it serves, and pedidos the requests
    // it received.
    test::Loja loja;
    loja.arquivos["/retrato.png"] = {200, Png(8), -1, "image/png"};
    loja.arquivos["/grande.png"] = {200, Png(300), -1, "image/png"};
    const QUrl retrato(loja.endereco() + "/retrato.png");
    // The address must be in the sheet before Mostra, because the page takes it from there while
    // being built.
    Ficha(retrato.toString());
    ASSERT_TRUE(Mostra());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->WBPersona->ImagensMostradas().contains(retrato); }, 20000));

    // A picture file and a data address that would decode: neither is read.
    QFile local(pasta.filePath("retrato.png"));
    // A real, readable PNG, so its absence from the page comes from the view's rule and not from a
    // broken file.
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(Png(8));
    local.close();
    const QString dados = "data:image/png;base64," + QString::fromLatin1(Png(8).toBase64());
    for (const QString &link : {QStringLiteral("file:///etc/passwd"), QUrl::fromLocalFile(local.fileName()).toString(), dados,
                                QStringLiteral("javascript:alert(1)")}) {
        Ficha(link);
        f->BtnFrente->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f->Quadro().Montando(); }, 30000));
        f->WBPersona->grab(); // laid out and drawn: every picture it names has been asked for
        EXPECT_TRUE(f->WBPersona->PedidosWeb().isEmpty()) << link.left(40).toStdString();
        // Only the program's own pictures, which have the qrc scheme, may be on the page.
        for (const QUrl &u : f->WBPersona->ImagensMostradas())
            EXPECT_EQ(u.scheme(), "qrc") << link.left(40).toStdString();
        const QVariant r = f->WBPersona->document()->resource(QTextDocument::ImageResource, QUrl(link));
        QImage img = r.value<QImage>();
        // The document may hold the resource as an image or as undecoded bytes. Both are turned
        // into an image so that neither form escapes the check.
        if (r.userType() == QMetaType::QByteArray)
            img.loadFromData(r.toByteArray());
        // Nothing, or a picture one pixel wide, is accepted. The test's own picture is 8 wide and
        // would fail.
        EXPECT_TRUE(img.isNull() || img.width() == 1) << link.left(40).toStdString();
    }
    // The single request is the portrait from the start; the four other addresses added none.
    EXPECT_EQ(loja.pedidos.size(), 1);

    const QUrl grande(loja.endereco() + "/grande.png");
    Ficha(grande.toString());
    // The limit is 10 bytes above the small picture, so that one would pass and the one of 300
    // pixels a side does not. It is set before the click that starts the request.
    f->WBPersona->SetLimiteImagem(Png(8).size() + 10);
    f->BtnFrente->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f->Quadro().Montando(); }, 30000));
    // First the request must arrive, then it must end. Only after both does a missing picture mean
    // that it was refused and not that it is late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loja.pedidos.size() == 2; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->WBPersona->PedidosEmCurso() == 0; }, 20000)) << "its answer was read";
    EXPECT_FALSE(f->WBPersona->ImagensMostradas().contains(grande));
}
