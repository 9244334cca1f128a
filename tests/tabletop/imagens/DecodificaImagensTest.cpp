// The program's picture decoder on pictures another copy may hand it: the size read from
// the header refuses a picture before any pixel is decoded, a big map comes back scaled
// down, and Qt's own guard stays at what the largest whole picture needs.

#include "CarregaImagens.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

quint32 crc32Png(const QByteArray &dados)
{
    quint32 c = 0xffffffffu;
    for (const char ch : dados) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray pedacoPng(const QByteArray &tipo, const QByteArray &dados)
{
    QByteArray t(4, 0);
    qToBigEndian<quint32>(quint32(dados.size()), t.data());
    QByteArray crc(4, 0);
    qToBigEndian<quint32>(crc32Png(tipo + dados), crc.data());
    return t + tipo + dados + crc;
}

// A few hundred bytes that announce a truecolour picture of largura x altura: what a
// hostile copy serves to make every other copy allocate its pixels.
QByteArray CabecalhoPng(quint32 largura, quint32 altura)
{
    QByteArray ihdr(13, 0);
    qToBigEndian<quint32>(largura, ihdr.data());
    qToBigEndian<quint32>(altura, ihdr.data() + 4);
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // truecolour
    // An empty zlib stream: the rows are missing, as the decoder finds out too late.
    const QByteArray idat = QByteArray::fromHex("789c030000000001");
    return QByteArray::fromHex("89504e470d0a1a0a") + pedacoPng("IHDR", ihdr) + pedacoPng("IDAT", idat) +
           pedacoPng("IEND", {});
}

QByteArray Png(const QImage &img)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

class DecodificaImagens : public ::testing::Test {
protected:
    void SetUp() override { limites = Imagens::Limites(); }
    void TearDown() override { Imagens::Limites() = limites; }
    Imagens::TLimites limites;
};

}

TEST_F(DecodificaImagens, APictureIsRefusedFromItsHeaderPastTheSideOrThePixelCount)
{
    struct Caso {
        const char *nome;
        quint32 largura, altura;
        QString erro;
    } casos[] = {
        {"16384 a side: 1 GiB decoded", 16384, 16384, Imagens::ErroPixels(8192ll * 8192)},
        {"one pixel past the count", 8193, 8192, Imagens::ErroPixels(8192ll * 8192)},
        {"a strip past the side", 16385, 10, Imagens::ErroLado(16384)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray png = CabecalhoPng(c.largura, c.altura);
        QBuffer b;
        b.setData(png);
        b.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&b).size(), QSize(int(c.largura), int(c.altura)));
        QString erro;
        EXPECT_TRUE(Imagens::DecodificaAgora(png, &erro).isNull());
        EXPECT_EQ(erro, c.erro);
    }
    // Qt's guard is what the largest whole picture takes, 256 MiB, not a gigabyte.
    EXPECT_EQ(QImageReader::allocationLimit(), 256);
}

TEST_F(DecodificaImagens, ABigMapComesBackScaledDownWithItsProportions)
{
    Imagens::Limites().pixelsInteiros = 100 * 50;
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int x = 200; x < 400; ++x)
        for (int y = 0; y < 200; ++y)
            img.setPixelColor(x, y, Qt::blue);
    QString erro;
    const QImage lida = Imagens::DecodificaAgora(Png(img), &erro);
    ASSERT_FALSE(lida.isNull()) << erro.toStdString();
    EXPECT_EQ(lida.size(), QSize(100, 50));
    EXPECT_EQ(lida.pixelColor(10, 25), QColor(Qt::red));
    EXPECT_EQ(lida.pixelColor(90, 25), QColor(Qt::blue));
    // At or under the bound it comes whole.
    Imagens::Limites().pixelsInteiros = 400 * 200;
    EXPECT_EQ(Imagens::DecodificaAgora(Png(img), &erro).size(), QSize(400, 200));
}
