// Banner pictures come only from an address that answers as an image.

#include "FrmInter.h"
#include "Loja.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

using test::Loja;

TEST(WebImg, OnlyAnImageAnsweringHeadWith200IsLoaded)
{
    Loja loja;
    QPixmap p(4, 4);
    p.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    p.save(&b, "PNG");
    loja.arquivos[QStringLiteral("/a.png")] = {200, png, -1, "image/png"};
    loja.arquivos[QStringLiteral("/pagina")] = {200, "<html>", -1, "text/html"};
    const QString base = loja.endereco();
    QLabel img;
    EXPECT_TRUE(TFrmInter::WebImg(&img, QStringLiteral("  ") + base + QStringLiteral("/a.png ")));
    EXPECT_FALSE(img.pixmap().isNull());
    EXPECT_EQ(img.property("original").value<QPixmap>().size(), QSize(4, 4));
    QLabel outra;
    for (const QString &u : {base + QStringLiteral("/pagina"), base + QStringLiteral("/nada.png"), QStringLiteral("a.png"),
                             QString()})
        EXPECT_FALSE(TFrmInter::WebImg(&outra, u)) << u.toStdString();
    // Not a web address, though it holds "http" and "/": refused before any request.
    EXPECT_FALSE(TFrmInter::VerificarImagem(QStringLiteral("file:///http/x")));
    EXPECT_FALSE(TFrmInter::VerificarImagem(QStringLiteral("ftp://127.0.0.1/http/a.png")));
    EXPECT_TRUE(outra.pixmap().isNull());
    // A host that cannot be reached is the caller's failure to handle.
    loja.close();
    EXPECT_THROW(TFrmInter::VerificarImagem(base + QStringLiteral("/a.png")), std::exception);
}

}
