// A page shown from memory: it loads the web pictures it allows and nothing else, each
// in the background, within the byte cap.
#include "Loja.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "Sessao.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The same side length gives the same bytes each time, so the tests can use the size of a
// generated picture as the byte cap for a served one.
QByteArray png(int lado)
{
    QImage img(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256)); // does not compress away
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return dados;
}

// Builds a page with one picture per address and returns its HTML from FecharPagina, so nothing
// has to be saved under a name or loaded from a folder.
QString pagina(const QStringList &enderecos)
{
    Uteis::BuildPage("Iniciar");
    Uteis::BuildPage("Titulo", "Figuras");
    for (const QString &e : enderecos)
        Uteis::BuildPage("Imagem", e);
    return Uteis::FecharPagina();
}

// The local shop serves a small picture, a large one and a broken one. Theme 2 is used because
// theme 1 adds a background picture, which would be counted among the pictures shown; TearDown
// goes back to theme 1.
class PaginaTexto : public ::testing::Test {
protected:
    test::Loja loja;
    void SetUp() override
    {
        Sessao().vTema = 2;
        loja.arquivos["/pequena.png"] = {200, png(8), -1, "image/png"};
        loja.arquivos["/grande.png"] = {200, png(200), -1, "image/png"};
        // Answered with status 200 and an image type, but the body cannot be decoded, so the
        // failure comes after a successful download.
        loja.arquivos["/quebrada.png"] = {200, "isto não é figura", -1, "image/png"};
    }
    void TearDown() override { Sessao().vTema = 1; }
    QUrl url(const char *caminho) const { return QUrl(loja.endereco() + QLatin1String(caminho)); }
    // The view needs a size and must be drawn once, because its pictures are asked for during
    // layout. grab() forces that without waiting for a paint event.
    static void Mostrar(TPaginaLeitura &v, const QString &html, const QList<QUrl> &permitidas)
    {
        v.resize(500, 400);
        v.MostrarTexto(html, permitidas);
        v.show();
        v.grab();
    }
};

}

TEST_F(PaginaTexto, LoadsOnlyTheWebPicturesItAllows)
{
    QTemporaryDir pasta;
    const QString local = pasta.filePath("local.png");
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png(8));
    f.close();
    const QUrl pequena = url("/pequena.png");
    // Seven addresses are on the page: two on the web, a file URL, a bare path, an embedded
    // picture, a program resource and a script. The small web picture is the one that is both
    // allowed and fetchable.
    const QString html = pagina({pequena.toString(), url("/grande.png").toString(), QUrl::fromLocalFile(local).toString(),
                                 local, "data:image/png;base64," + QString::fromLatin1(png(8).toBase64()),
                                 ":/temas/img/fundo.png", "javascript:alert(1)"});
    TPaginaLeitura v;
    // Addresses that are not http or https with a host are dropped even when allowed.
    Mostrar(v, html, {pequena, QUrl::fromLocalFile(local), QUrl("javascript:alert(1)"), QUrl("http:///x.png")});
    EXPECT_TRUE(v.ImagensMostradas().isEmpty()); // the page is on show before any picture arrives
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.ImagensMostradas().isEmpty(); }, 5000));
    // Waiting until no request is under way gives a second, unwanted picture the time to show up
    // before the lists are compared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.PedidosEmCurso() == 0; }, 5000));
    EXPECT_EQ(v.ImagensMostradas(), QList<QUrl>{pequena});
    EXPECT_EQ(v.PedidosWeb(), QList<QUrl>{pequena});
    // The shop's own log confirms from the other side that the large picture, on the page but not
    // allowed, was never requested.
    ASSERT_EQ(loja.pedidos.size(), 1);
    EXPECT_TRUE(loja.pedidos[0].startsWith("GET /pequena.png"));
}

TEST_F(PaginaTexto, PicturesThatFailOrPassTheCapShowNothing)
{
    const QList<QUrl> urls = {url("/grande.png"), url("/quebrada.png"), url("/falta.png")};
    TPaginaLeitura v;
    // The cap lies ten bytes above the 8-pixel picture. The 200-pixel one exceeds it, the broken
    // one fits but does not decode, and the third address has no file behind it.
    v.SetLimiteImagem(png(8).size() + 10);
    const QString html = pagina({urls[0].toString(), urls[1].toString(), urls[2].toString()});
    Mostrar(v, html, urls);
    // All three requests must reach the shop first. Otherwise an empty result could simply mean
    // that nothing had been asked for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return loja.pedidos.size() == 3; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.PedidosEmCurso() == 0; }, 5000)) << "every answer was read";
    EXPECT_TRUE(v.ImagensMostradas().isEmpty());

    // Within the cap the same picture shows.
    TPaginaLeitura maior;
    // The cap equals the picture's size exactly, so a picture as large as the cap is still
    // accepted.
    maior.SetLimiteImagem(png(200).size());
    Mostrar(maior, pagina({urls[0].toString()}), {urls[0]});
    EXPECT_TRUE(QTest::qWaitFor([&] { return maior.ImagensMostradas().size() == 1; }, 5000));
}

// The builder's own parchment stays behind pages of the first theme.
TEST_F(PaginaTexto, TheBuildersBackgroundStays)
{
    // The page has no addresses and allows none, yet one picture is shown. The background is
    // embedded as a data address and needs neither permission nor a request.
    Sessao().vTema = 1;
    TPaginaLeitura v;
    Mostrar(v, pagina({}), {});
    ASSERT_EQ(v.ImagensMostradas().size(), 1);
    EXPECT_EQ(v.ImagensMostradas()[0].scheme(), "data");
}
