#include "MascaraLuz.h"

#include "Numeros.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

void Rasteriza(QImage &img, float darkOpacity, const QVector<TLightSpot> &luzes, const QRect &area)
{
    const QRect a = area.intersected(img.rect());
    if (a.isEmpty())
        return;
    const int darkA = Alfa(darkOpacity);
    const quint32 escuro = quint32(darkA) << 24;
    const qsizetype passo = img.bytesPerLine() / 4;
    auto *base = reinterpret_cast<quint32 *>(img.bits());
    for (int y = a.top(); y <= a.bottom(); ++y)
        std::fill(base + y * passo + a.left(), base + y * passo + a.right() + 1, escuro);
    for (const TLightSpot &s : luzes) {
        const float r = std::max(0.0f, s.Radius);
        if (!(r > 0))
            continue;
        const float f = std::min(std::max(0.0f, s.Feather), r);
        const float inner = std::max(0.0f, r - f);
        const float r2 = r * r, i2 = inner * inner;
        const int holeA = Alfa(s.HoleOpacity);
        // A hole no clearer than the dark lowers nothing.
        if (holeA >= darkA)
            continue;
        const QRect q = Quadrado(s).intersected(a);
        if (q.isEmpty())
            continue;
        const float cx = float(s.Center.x()), cy = float(s.Center.y());
        const quint32 buraco = quint32(holeA) << 24;
        for (int y = q.top(); y <= q.bottom(); ++y) {
            const float dy = float(y) + 0.5f - cy, dy2 = dy * dy;
            if (dy2 > r2)
                continue;
            // Only the columns inside the circle, the inner disc's found apart: there the
            // alpha is the hole's, with no square root.
            const float meia = std::sqrt(r2 - dy2);
            const int x0 = std::max(q.left(), int(std::ceil(cx - 0.5f - meia)));
            const int x1 = std::min(q.right(), int(std::floor(cx - 0.5f + meia)));
            if (x0 > x1)
                continue;
            int i0 = x0, i1 = x1;
            if (f > 0) {
                if (dy2 <= i2) {
                    const float mi = std::sqrt(i2 - dy2);
                    i0 = std::max(x0, int(std::ceil(cx - 0.5f - mi)));
                    i1 = std::min(x1, int(std::floor(cx - 0.5f + mi)));
                } else {
                    i0 = x1 + 1;
                    i1 = x1;
                }
            }
            quint32 *linha = base + y * passo;
            // Every pixel is black with its alpha in the top byte: the lower alpha is the
            // lower word, so the rim keeps the clearer value without a branch.
            const float delta = float(darkA - holeA), largura = f > 0 ? f : 1;
            const auto borda = [&](int de, int ate) {
                for (int x = de; x <= ate; ++x) {
                    const float dx = float(x) + 0.5f - cx;
                    const float d = std::sqrt(dx * dx + dy2);
                    const float v = float(holeA) + delta * std::clamp((d - inner) / largura, 0.0f, 1.0f);
                    linha[x] = std::min(linha[x], quint32(paridadeLuz(v)) << 24);
                }
            };
            borda(x0, std::min(i0 - 1, x1));
            for (int x = i0; x <= i1; ++x)
                linha[x] = std::min(linha[x], buraco);
            borda(std::max(i1 + 1, x0), x1);
        }
    }
}

}

void TLightMask::tudo()
{
    m_dirty = true;
    m_tudo = true;
    if (Repinta)
        Repinta();
}

void TLightMask::area(const QRect &r)
{
    m_dirty = true;
    m_area = m_area.isNull() ? r : m_area.united(r);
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
    area(antes.united(Luz::Quadrado(s)));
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
    area(antes.united(Luz::Quadrado(s)));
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
    area(antes.united(Luz::Quadrado(s)));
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
        m_mask = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
        if (m_mask.isNull())
            return false;
    }
    Luz::Rasteriza(m_mask, m_dark, m_spots, m_tudo ? m_mask.rect() : m_area);
    m_dirty = m_tudo = false;
    m_area = QRect();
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
