// The light mask pixel by pixel: the darkness, the holes with their rims, lights that
// overlap or leave the image, the setters' thresholds and indexes, and rebuilds of only the
// touched rectangle giving the image of a whole rebuild.
#include "MascaraLuz.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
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
    // What a view repaints: a moved light's two squares; the whole after a setting.
    const QRect antes = Luz::Quadrado(m.Lights()[1]);
    m.SetLightCenter(1, {150, 100});
    EXPECT_FALSE(m.TudoMudou());
    EXPECT_EQ(m.AreaMudada(), antes.united(Luz::Quadrado(m.Lights()[1])));
    m.SetDarkOpacity(0.6f);
    EXPECT_TRUE(m.TudoMudou());
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_FALSE(m.TudoMudou());
    EXPECT_EQ(m.Mask(), inteiraDe(m));
    // A resize rebuilds the whole.
    ASSERT_TRUE(m.Rebuild(QSize(500, 320)));
    EXPECT_EQ(m.Mask(), inteiraLuz(m.Lights(), m.DarkOpacity(), QSize(500, 320)));
}

namespace {

// The rule one pixel at a time, with none of the raster's shortcuts: the dark, then per
// light the distance of the pixel's centre, the hole inside the inner disc, the rim's fade
// rounded halves to even, the lower alpha kept.
QImage regraLuz(const QSize &s, float dark, const QVector<TLightSpot> &luzes)
{
    const int darkA = Luz::Alfa(dark);
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(qRgba(0, 0, 0, darkA));
    for (const TLightSpot &l : luzes) {
        const float r = std::max(0.0f, l.Radius);
        const int holeA = Luz::Alfa(l.HoleOpacity);
        if (!(r > 0) || holeA >= darkA)
            continue;
        const float f = std::min(std::max(0.0f, l.Feather), r), inner = std::max(0.0f, r - f);
        const QRect q = Luz::Quadrado(l).intersected(img.rect());
        for (int y = q.top(); y <= q.bottom(); ++y) {
            auto *linha = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = q.left(); x <= q.right(); ++x) {
                const float dx = float(x) + 0.5f - float(l.Center.x()), dy = float(y) + 0.5f - float(l.Center.y());
                const float dy2 = dy * dy;
                const float d = std::sqrt(dx * dx + dy2);
                if (d > r)
                    continue;
                int a = holeA;
                if (f > 0)
                    a = int(std::nearbyint(float(holeA) + float(darkA - holeA) * std::clamp((d - inner) / f, 0.0f, 1.0f)));
                if (a < qAlpha(linha[x]))
                    linha[x] = qRgba(0, 0, 0, a);
            }
        }
    }
    return img;
}

}

// The raster against the rule over whole images large enough to be split in bands and run
// on the pool, and over areas whose edges fall anywhere in a band: inside the area the
// rule's pixels, outside it what was there.
TEST(MascaraLuz, OsPixelsDaRegraEmFaixasEAreasQuaisquer)
{
    const QVector<TLightSpot> luzes{spotLuz(130.3, 120.7, 95.5f, 40.25f),    spotLuz(600.5, 500.5, 360, 180),
                                    spotLuz(1010.9, 70.1, 150, 0, 0.25f),    spotLuz(-40.2, 880.6, 200, 250),
                                    spotLuz(700.25, 520.75, 44, 30, 0.4f),  spotLuz(1180, 940, 120.6f, 60.3f, 0.1f),
                                    spotLuz(400, 300, 0, 0),                spotLuz(900.5, 880.5, 80, 20, 0.95f)};
    struct Caso {
        float dark;
        QRect area;  // null: the whole image
    };
    const Caso casos[] = {
        {1.0f, QRect()},
        {0.85f, QRect()},
        {0.85f, QRect(517, 33, 611, 871)},
        {0.75f, QRect(-60, 405, 1400, 77)},
        {0.75f, QRect(999, 0, 1, 1000)},
    };
    const QSize tamanho(1100, 960);  // over a million pixels: the pool's bands
    QImage regra;
    float regraDe = -1;
    for (const Caso &k : casos) {
        if (k.dark != regraDe) {
            regra = regraLuz(tamanho, k.dark, luzes);
            regraDe = k.dark;
        }
        const QRgb fundo = qRgba(10, 20, 30, 40);
        QImage img(tamanho, QImage::Format_ARGB32_Premultiplied);
        img.fill(fundo);
        const QRect area = k.area.isNull() ? img.rect() : k.area;
        Luz::Rasteriza(img, k.dark, luzes, area);
        int erradas = 0;
        QPoint primeira(-1, -1);
        const QRect dentro = area.intersected(img.rect());
        for (int y = 0; y < tamanho.height(); ++y) {
            const auto *feita = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            const auto *certa = reinterpret_cast<const QRgb *>(regra.constScanLine(y));
            const bool linhaDentro = y >= dentro.top() && y <= dentro.bottom();
            for (int x = 0; x < tamanho.width(); ++x) {
                const bool naArea = linhaDentro && x >= dentro.left() && x <= dentro.right();
                if (feita[x] != (naArea ? certa[x] : fundo) && erradas++ == 0)
                    primeira = QPoint(x, y);
            }
        }
        EXPECT_EQ(erradas, 0) << "dark " << k.dark << " area " << area.x() << "," << area.y() << " "
                              << area.width() << "x" << area.height() << ": first at " << primeira.x() << ","
                              << primeira.y();
    }
}

// A mask of a large map: a light carried far redoes only its two squares and gives the whole
// rebuild's image; a copy taken by a caller keeps its pixels through later rebuilds and
// outlives the mask.
TEST(MascaraLuz, MascaraGrandeLevadaLongeECopiaGuardada)
{
    const QSize s(2100, 1000);  // past 8 MB: the image on its own pages
    TLightMask m;
    m.SetDarkOpacity(0.85f);
    m.AddLight({150, 150}, 120, 60, 0);
    m.AddLight({1900, 900}, 300, 100, 0.2f);
    m.AddLight({1000, 500}, 90, 0, 0);
    ASSERT_TRUE(m.Rebuild(s));
    const QImage antes = inteiraLuz(m.Lights(), m.DarkOpacity(), s), copia = m.Mask();
    EXPECT_EQ(copia, antes);
    m.SetLightCenter(0, {1950, 900});
    m.SetLightCenter(2, {1003, 498});
    ASSERT_TRUE(m.Rebuild(s));
    EXPECT_EQ(m.Mask(), inteiraLuz(m.Lights(), m.DarkOpacity(), s));
    EXPECT_EQ(alfaLuz(m.Mask(), 150, 150), 217);
    EXPECT_EQ(copia, antes);
    QImage deOutra;
    {
        TLightMask outra;
        outra.AddLight({1100, 550}, 400, 100, 0);
        ASSERT_TRUE(outra.Rebuild(s));
        deOutra = outra.Mask();
    }
    EXPECT_EQ(alfaLuz(deOutra, 1100, 550), 0);
    EXPECT_EQ(alfaLuz(deOutra, 2099, 999), 217);
}
