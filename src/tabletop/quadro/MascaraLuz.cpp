#include "MascaraLuz.h"

#include "Numeros.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace Luz {

namespace {

float limitaLuz(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

// Rounding a value of 0..255 to the nearest whole number, halves to the even one: adding
// and taking away 1.5 x 2^23 leaves the float rounded in the default rounding mode, with
// no call and no branch, so the rim's loop vectorizes.
inline int paridadeLuz(float v)
{
    constexpr float magico = 12582912.0f;
    return int((v + magico) - magico);
}

}

int Alfa(float opacidade)
{
    return int(Uteis::ArredondaPar(double(limitaLuz(opacidade, 0, 1)) * 255.0));
}

QRect Quadrado(const TLightSpot &s)
{
    const double r = std::max(0.0f, s.Radius);
    const int x0 = int(std::floor(s.Center.x() - r)), x1 = int(std::ceil(s.Center.x() + r));
    const int y0 = int(std::floor(s.Center.y() - r)), y1 = int(std::ceil(s.Center.y() + r));
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

namespace {

// The bands' loops built twice, for AVX2 and for any x86-64, the processor choosing at load:
// eight lanes where it has them. AVX2 brings no fused multiply-add, and the file is built
// without contraction, so both give the same floats.
#if defined(__x86_64__) && defined(__linux__) && (defined(__clang__) || defined(__GNUC__))
#define LUZ_VETORES __attribute__((target_clones("avx2", "default")))
#define LUZ_DENTRO __attribute__((always_inline)) inline
#else
#define LUZ_VETORES
#define LUZ_DENTRO inline
#endif

// One light as the raster lays it: its square within the area and the rim's terms.
struct FeixeLuz {
    QRect q;
    float cx, cy, r2, i2, inner, largura, delta, hole;
    bool borda;
    quint32 buraco;
};

// The rim between columns de and ate of one row: the alpha from the distance, rounded
// halves to even, kept where lower. No branch and no library call in the loop (the file
// is built without errno on sqrt), so it runs on vector lanes; each lane does the same
// float operations in the same order as one pixel at a time would.
LUZ_DENTRO void bordaLuz(quint32 *linha, int de, int ate, float dy2, const FeixeLuz &s)
{
    const float cx = s.cx, inner = s.inner, largura = s.largura, delta = s.delta, hole = s.hole;
    for (int x = de; x <= ate; ++x) {
        const float dx = float(x) + 0.5f - cx;
        const float d = std::sqrt(dx * dx + dy2);
        float t = (d - inner) / largura;
        t = t < 0.0f ? 0.0f : t;
        t = 1.0f < t ? 1.0f : t;
        const float v = hole + delta * t;
        const quint32 n = quint32(paridadeLuz(v)) << 24;
        linha[x] = linha[x] < n ? linha[x] : n;
    }
}

LUZ_DENTRO void buracoLuz(quint32 *linha, int de, int ate, quint32 buraco)
{
    for (int x = de; x <= ate; ++x)
        linha[x] = linha[x] < buraco ? linha[x] : buraco;
}

// Rows y0..y1 (inside the area) filled with the dark, then every light crossing them laid.
LUZ_VETORES void faixaLuz(quint32 *base, qsizetype passo, const QRect &a, int y0, int y1, quint32 escuro,
              const std::vector<FeixeLuz> &feixes)
{
    for (int y = y0; y <= y1; ++y)
        std::fill(base + y * passo + a.left(), base + y * passo + a.right() + 1, escuro);
    for (const FeixeLuz &s : feixes) {
        const int ya = std::max(y0, s.q.top()), yb = std::min(y1, s.q.bottom());
        for (int y = ya; y <= yb; ++y) {
            const float dy = float(y) + 0.5f - s.cy, dy2 = dy * dy;
            if (dy2 > s.r2)
                continue;
            // Only the columns inside the circle, the inner disc's found apart: there the
            // alpha is the hole's, with no square root.
            const float meia = std::sqrt(s.r2 - dy2);
            const int x0 = std::max(s.q.left(), int(std::ceil(s.cx - 0.5f - meia)));
            const int x1 = std::min(s.q.right(), int(std::floor(s.cx - 0.5f + meia)));
            if (x0 > x1)
                continue;
            int i0 = x0, i1 = x1;
            if (s.borda) {
                if (dy2 <= s.i2) {
                    const float mi = std::sqrt(s.i2 - dy2);
                    i0 = std::max(x0, int(std::ceil(s.cx - 0.5f - mi)));
                    i1 = std::min(x1, int(std::floor(s.cx - 0.5f + mi)));
                } else {
                    i0 = x1 + 1;
                    i1 = x1;
                }
            }
            quint32 *linha = base + y * passo;
            bordaLuz(linha, x0, std::min(i0 - 1, x1), dy2, s);
            buracoLuz(linha, i0, i1, s.buraco);
            bordaLuz(linha, std::max(i1 + 1, x0), x1, dy2, s);
        }
    }
}

}

void Rasteriza(QImage &img, float darkOpacity, const QVector<TLightSpot> &luzes, const QRect &area)
{
    const QRect a = area.intersected(img.rect());
    if (a.isEmpty())
        return;
    const int darkA = Alfa(darkOpacity);
    std::vector<FeixeLuz> feixes;
    feixes.reserve(size_t(luzes.size()));
    for (const TLightSpot &s : luzes) {
        const float r = std::max(0.0f, s.Radius);
        if (!(r > 0))
            continue;
        const int holeA = Alfa(s.HoleOpacity);
        // A hole no clearer than the dark lowers nothing.
        if (holeA >= darkA)
            continue;
        FeixeLuz k;
        k.q = Quadrado(s).intersected(a);
        if (k.q.isEmpty())
            continue;
        const float f = std::min(std::max(0.0f, s.Feather), r);
        k.inner = std::max(0.0f, r - f);
        k.r2 = r * r;
        k.i2 = k.inner * k.inner;
        k.cx = float(s.Center.x());
        k.cy = float(s.Center.y());
        k.borda = f > 0;
        k.largura = f > 0 ? f : 1;
        k.delta = float(darkA - holeA);
        k.hole = float(holeA);
        k.buraco = quint32(holeA) << 24;
        feixes.push_back(k);
    }
    const quint32 escuro = quint32(darkA) << 24;
    const qsizetype passo = img.bytesPerLine() / 4;
    auto *base = reinterpret_cast<quint32 *>(img.bits());
    // Bands of rows small enough to stay in the cache while every light crossing them is
    // laid; a large area's bands run on the pool, each band's rows its own.
    constexpr int altura = 32;
    const int bandas = (a.height() + altura - 1) / altura;
    const auto faixa = [&](int b) {
        const int y0 = a.top() + b * altura;
        faixaLuz(base, passo, a, y0, std::min(a.bottom(), y0 + altura - 1), escuro, feixes);
    };
    if (qint64(a.width()) * a.height() >= (qint64(1) << 20) && bandas > 1) {
        QVector<int> ordem(bandas);
        std::iota(ordem.begin(), ordem.end(), 0);
        QtConcurrent::blockingMap(ordem, faixa);
    } else {
        for (int b = 0; b < bandas; ++b)
            faixa(b);
    }
}

}

namespace {

// The mask's image. A whole map's mask is tens of megabytes, and its first build touches
// every page of it: on Linux it asks for huge pages, each one fault where small pages
// would take hundreds, which on some machines cost more than the raster itself.
QImage imagemLuz(const QSize &s)
{
#ifdef Q_OS_LINUX
    const qsizetype linha = qsizetype(s.width()) * 4;
    const size_t n = size_t(linha) * size_t(s.height());
    constexpr size_t pagina = size_t(2) << 20;
    if (n >= 4 * pagina) {
        void *p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            madvise(p, n, MADV_HUGEPAGE);
            struct Bloco {
                void *p;
                size_t n;
            };
            return QImage(static_cast<uchar *>(p), s.width(), s.height(), linha, QImage::Format_ARGB32_Premultiplied,
                          [](void *b) {
                              munmap(static_cast<Bloco *>(b)->p, static_cast<Bloco *>(b)->n);
                              delete static_cast<Bloco *>(b);
                          },
                          new Bloco{p, n});
        }
    }
#endif
    return QImage(s, QImage::Format_ARGB32_Premultiplied);
}

}

void TLightMask::tudo()
{
    m_dirty = true;
    m_tudo = true;
    if (Repinta)
        Repinta();
}

void TLightMask::area(const QRect &r) { area(r, QRect()); }

void TLightMask::area(const QRect &antes, const QRect &depois)
{
    m_dirty = true;
    m_area += antes;
    m_area += depois;
    if (Repinta)
        Repinta();
}

void TLightMask::SetDarkOpacity(float v)
{
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0;
    if (std::fabs(v - m_dark) <= 0.001f)
        return;
    m_dark = v;
    tudo();
}

void TLightMask::SetDefaultFeather(float v)
{
    v = std::isfinite(v) ? std::max(0.0f, v) : 0;
    if (std::fabs(v - m_defFeather) <= 0.01f)
        return;
    m_defFeather = v;
    tudo();
}

void TLightMask::SetDefaultHoleOpacity(float v)
{
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0;
    if (std::fabs(v - m_defHole) <= 0.001f)
        return;
    m_defHole = v;
    tudo();
}

int TLightMask::AddLight(const QPointF &centro, float raio, float feather, float holeOpacity)
{
    TLightSpot s;
    s.Center = centro;
    s.Radius = std::isfinite(raio) ? std::max(0.0f, raio) : 0;
    s.Feather = feather < 0 || !std::isfinite(feather) ? m_defFeather : feather;
    s.HoleOpacity = holeOpacity < 0 || !std::isfinite(holeOpacity) ? m_defHole : std::clamp(holeOpacity, 0.0f, 1.0f);
    m_spots.append(s);
    area(Luz::Quadrado(s));
    return int(m_spots.size()) - 1;
}

void TLightMask::ClearLights()
{
    m_spots.clear();
    tudo();
}

void TLightMask::SetLightCenter(int i, const QPointF &centro)
{
    if (!valido(i))
        return;
    TLightSpot &s = m_spots[i];
    if (std::fabs(centro.x() - s.Center.x()) <= 0.01 && std::fabs(centro.y() - s.Center.y()) <= 0.01)
        return;
    const QRect antes = Luz::Quadrado(s);
    s.Center = centro;
    area(antes, Luz::Quadrado(s));
}

void TLightMask::SetLightRadius(int i, float raio)
{
    if (!valido(i))
        return;
    TLightSpot &s = m_spots[i];
    raio = std::isfinite(raio) ? std::max(0.0f, raio) : 0;
    if (std::fabs(raio - s.Radius) <= 0.01f)
        return;
    const QRect antes = Luz::Quadrado(s);
    s.Radius = raio;
    if (s.Feather > raio)
        s.Feather = raio;
    area(antes, Luz::Quadrado(s));
}

void TLightMask::SetLightRadius(int i, float raio, float feather)
{
    if (!valido(i))
        return;
    TLightSpot &s = m_spots[i];
    raio = std::isfinite(raio) ? std::max(0.0f, raio) : 0;
    feather = std::isfinite(feather) ? std::clamp(feather, 0.0f, raio) : 0;
    if (std::fabs(raio - s.Radius) <= 0.01f && std::fabs(feather - s.Feather) <= 0.01f)
        return;
    const QRect antes = Luz::Quadrado(s);
    s.Radius = raio;
    s.Feather = feather;
    area(antes, Luz::Quadrado(s));
}

void TLightMask::SetLightFeather(int i, float feather)
{
    if (!valido(i))
        return;
    TLightSpot &s = m_spots[i];
    feather = std::isfinite(feather) ? std::clamp(feather, 0.0f, std::max(0.0f, s.Radius)) : 0;
    if (std::fabs(feather - s.Feather) <= 0.01f)
        return;
    s.Feather = feather;
    area(Luz::Quadrado(s));
}

void TLightMask::SetLightHoleOpacity(int i, float holeOpacity)
{
    if (!valido(i))
        return;
    TLightSpot &s = m_spots[i];
    holeOpacity = std::isfinite(holeOpacity) ? std::clamp(holeOpacity, 0.0f, 1.0f) : 0;
    if (std::fabs(holeOpacity - s.HoleOpacity) <= 0.001f)
        return;
    s.HoleOpacity = holeOpacity;
    area(Luz::Quadrado(s));
}

bool TLightMask::Rebuild(const QSize &tamanho)
{
    if (m_mask.size() != tamanho)
        m_dirty = m_tudo = true;
    if (!m_dirty)
        return true;
    if (tamanho.width() < 1 || tamanho.height() < 1)
        return false;
    if (m_mask.size() != tamanho) {
        m_mask = imagemLuz(tamanho);
        if (m_mask.isNull())
            return false;
    }
    if (m_tudo) {
        Luz::Rasteriza(m_mask, m_dark, m_spots, m_mask.rect());
    } else {
        for (const QRect &r : m_area.intersected(m_mask.rect()))
            Luz::Rasteriza(m_mask, m_dark, m_spots, r);
    }
    m_dirty = m_tudo = false;
    m_area = QRegion();
    return true;
}

void TLightMask::Paint(QPainter &p, const QRectF &alvo, const QSize &tamanho)
{
    if (!Rebuild(tamanho) || m_mask.width() < 1 || m_mask.height() < 1)
        return;
    p.save();
    p.setOpacity(1);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(alvo, m_mask, QRectF(m_mask.rect()));
    p.restore();
}
