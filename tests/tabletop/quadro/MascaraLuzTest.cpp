// The light mask pixel by pixel: the darkness, the holes with their rims, lights that
// overlap or leave the image, the setters' thresholds and indexes, and rebuilds of only the
// touched rectangle giving the image of a whole rebuild.
#include "MascaraLuz.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

int alfaLuz(const QImage &img, int x, int y) { return qAlpha(img.pixel(x, y)); }

// The alpha of the pixel at distance d to the right of a centre on a pixel centre.
int aDistanciaLuz(const QVector<TLightSpot> &luzes, float dark, int d)
{
    QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
    Luz::Rasteriza(img, dark, luzes, img.rect());
    return alfaLuz(img, 100 + d, 100);
}

QImage inteiraLuz(const QVector<TLightSpot> &luzes, float dark, const QSize &s = QSize(240, 160))
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    Luz::Rasteriza(img, dark, luzes, img.rect());
    return img;
}

TLightSpot spotLuz(double x, double y, float r, float f, float h = 0)
{
    TLightSpot s;
    s.Center = QPointF(x, y);
    s.Radius = r;
    s.Feather = f;
    s.HoleOpacity = h;
    return s;
}

}

TEST(MascaraLuz, OExemploERaiosEBordas)
{
    EXPECT_EQ(Luz::Alfa(0.75f), 191);
    EXPECT_EQ(Luz::Alfa(0.85f), 217);
    EXPECT_EQ(Luz::Alfa(1.0f), 255);
    struct Caso {
        TLightSpot luz;
        float dark;
        int d, alfa;
    };
    const Caso casos[] = {
        // Radius 60, feather 30, hole 0: clear out to 30, 95.5 -> 96 at 45, dark from 60.
        {spotLuz(100.5, 100.5, 60, 30), 0.75f, 0, 0},
        {spotLuz(100.5, 100.5, 60, 30), 0.75f, 30, 0},
        {spotLuz(100.5, 100.5, 60, 30), 0.75f, 45, 96},
        {spotLuz(100.5, 100.5, 60, 30), 0.75f, 60, 191},
        {spotLuz(100.5, 100.5, 60, 30), 0.75f, 61, 191},
        // Feather 0: a hard disc.
        {spotLuz(100.5, 100.5, 20, 0), 1.0f, 20, 0},
        {spotLuz(100.5, 100.5, 20, 0), 1.0f, 21, 255},
        // Feather at or past the radius: a fade from the centre.
        {spotLuz(100.5, 100.5, 40, 80), 1.0f, 0, 0},
        {spotLuz(100.5, 100.5, 40, 80), 1.0f, 10, 64},
        {spotLuz(100.5, 100.5, 40, 40), 1.0f, 20, 128},
        // A hole lighter than the dark changes nothing; a half-dark hole.
        {spotLuz(100.5, 100.5, 40, 0, 0.9f), 0.5f, 0, 128},
        {spotLuz(100.5, 100.5, 40, 0, 0.5f), 1.0f, 0, 128},
        // Radius 0 or below: nothing.
        {spotLuz(100.5, 100.5, 0, 0), 1.0f, 0, 255},
        {spotLuz(100.5, 100.5, -5, 0), 1.0f, 0, 255},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(aDistanciaLuz({k.luz}, k.dark, k.d), k.alfa) << k.luz.Radius << "/" << k.luz.Feather << " at " << k.d;
}

TEST(MascaraLuz, SemLuzesForaDaImagemESobreposicoes)
{
    const QImage vazia = inteiraLuz({}, 0.85f);
    const QImage clara = inteiraLuz({}, 0);
    for (const QPoint p : {QPoint(0, 0), QPoint(120, 80), QPoint(239, 159)}) {
        EXPECT_EQ(alfaLuz(vazia, p.x(), p.y()), 217);
        EXPECT_EQ(clara.pixel(p), 0u);
        EXPECT_EQ(qRed(vazia.pixel(p)), 0);
    }
    // Wholly outside: nothing; partly: only its part.
    EXPECT_EQ(inteiraLuz({spotLuz(-100, -100, 50, 10)}, 0.85f), vazia);
    const QImage parte = inteiraLuz({spotLuz(-10, 80, 30, 0)}, 1.0f);
    EXPECT_EQ(alfaLuz(parte, 0, 80), 0);
    EXPECT_EQ(alfaLuz(parte, 25, 80), 255);
    // Two overlapping lights in both orders: the lower alpha per pixel.
    const TLightSpot a = spotLuz(90, 80, 50, 30), b = spotLuz(140, 70, 40, 40, 0.2f);
    const QImage ab = inteiraLuz({a, b}, 0.85f), ba = inteiraLuz({b, a}, 0.85f);
    EXPECT_EQ(ab, ba);
    for (const QPoint p : {QPoint(120, 75), QPoint(150, 70), QPoint(100, 80)})
        EXPECT_EQ(alfaLuz(ab, p.x(), p.y()),
                  std::min(alfaLuz(inteiraLuz({a}, 0.85f), p.x(), p.y()), alfaLuz(inteiraLuz({b}, 0.85f), p.x(), p.y())));
}

TEST(MascaraLuz, AddLightValoresPadraoLimitesEIndices)
{
    TLightMask m;
    int repinturas = 0;
    m.Repinta = [&] { ++repinturas; };
    m.SetDefaultFeather(30);
    EXPECT_EQ(repinturas, 1);
    const int i = m.AddLight({100.5, 100.5}, 10, -1, -1);
    EXPECT_EQ(i, 0);
    EXPECT_FLOAT_EQ(m.Lights()[0].Feather, 30);  // stored as given, drawn as 10
    ASSERT_TRUE(m.Rebuild({300, 200}));
    // Drawn with feather 10: half way out, 217 / 2 = 108.5 rounds to the even 108.
    EXPECT_EQ(alfaLuz(m.Mask(), 105, 100), 108);
    EXPECT_EQ(repinturas, 2);
    // Within the thresholds, or out of range: no repaint, nothing stored.
    m.SetDarkOpacity(0.8505f);
    m.SetDefaultFeather(30.005f);
    m.SetDefaultHoleOpacity(0.0005f);
    m.SetLightCenter(0, {100.505, 100.495});
    m.SetLightRadius(0, 10.005f);
    m.SetLightFeather(-1, 3);
    m.SetLightHoleOpacity(m.LightsCount(), 0.5f);
    m.SetLightCenter(1, {0, 0});
    EXPECT_EQ(repinturas, 2);
    EXPECT_FALSE(m.Dirty());
    // A radius below the feather lowers it; raising the radius leaves it.
    m.SetLightRadius(0, 5);
    EXPECT_FLOAT_EQ(m.Lights()[0].Feather, 5);
    m.SetLightRadius(0, 20);
    EXPECT_FLOAT_EQ(m.Lights()[0].Feather, 5);
    m.SetLightRadius(0, 20, 40);
    EXPECT_FLOAT_EQ(m.Lights()[0].Feather, 20);
    m.SetDarkOpacity(3);
    EXPECT_FLOAT_EQ(m.DarkOpacity(), 1);
    EXPECT_EQ(repinturas, 6);
    // A zero-sized mask stays dirty and draws nothing.
    EXPECT_FALSE(m.Rebuild({0, 100}));
    EXPECT_TRUE(m.Dirty());
    QImage tela(10, 10, QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::white);
    QPainter p(&tela);
    m.Paint(p, QRectF(0, 0, 10, 10), QSize(0, 0));
    p.end();
    EXPECT_EQ(tela.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(MascaraLuz, ReconstrucoesParciaisIgualamAInteira)
{
    const QSize s(400, 300);
    const auto inicial = [] {
        return QVector<TLightSpot>{spotLuz(60, 60, 50, 20), spotLuz(200, 150, 80, 30, 0.3f), spotLuz(330, 240, 40, 40)};
    };
    const auto inteiraDe = [&](const TLightMask &m) { return inteiraLuz(m.Lights(), m.DarkOpacity(), s); };
    TLightMask m;
    for (const TLightSpot &l : inicial())
        m.AddLight(l.Center, l.Radius, l.Feather, l.HoleOpacity);
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    // One moved, far and near.
    m.SetLightCenter(1, {260, 120});
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    m.SetLightCenter(0, {345, 230});
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    // One added, one shrunk to nothing (as a deleted light is), one's rim and hole changed.
    m.AddLight({120, 220}, 70, 10, 0);
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    m.SetLightRadius(2, 0);
    m.SetLightFeather(1, 5);
    m.SetLightHoleOpacity(3, 0.6f);
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    // A resize rebuilds the whole.
    ASSERT_TRUE(m.Rebuild(QSize(500, 320)));
    EXPECT_EQ(m.Mask(), inteiraLuz(m.Lights(), m.DarkOpacity(), QSize(500, 320)));
}
