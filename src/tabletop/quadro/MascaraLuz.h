#pragma once
// The board's darkness with round, soft-edged holes where light falls, without a window:
// the raster on a premultiplied ARGB32 image and TLightMask, its lights and settings.
// Light passes through walls: nothing here knows of walls, tokens or the grid; centres
// and radii are pixels of the mask's own image.
//
//   TLightMask m;
//   m.SetDarkOpacity(0.75f);                        // darkA 191
//   const int i = m.AddLight({120, 90}, 60, 30, 0); // clear out to 30, 96 at 45, 191 from 60
//   m.SetLightCenter(i, {300, 90});                 // dirty: only the touched squares redone
//   m.Paint(painter, alvo, QSize(800, 600));        // rebuilds once, draws smoothed

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QVector>
#include <functional>

class QPainter;

struct TLightSpot {
    QPointF Center;
    float Radius = 0, Feather = 0, HoleOpacity = 0;
};

namespace Luz {

// 0..1 opacity to an alpha byte, halves to the even neighbour (0.75 -> 191).
int Alfa(float opacidade);
// The pixels a light may touch: its bounding square (floor and ceil of centre ± radius).
QRect Quadrado(const TLightSpot &s);
// Fills `area` of the image (clipped to it) with black at darkA, then lays every light
// that crosses it, keeping the lower alpha per pixel: a partial pass equals a whole one.
void Rasteriza(QImage &img, float darkOpacity, const QVector<TLightSpot> &luzes, const QRect &area);

}

class TLightMask {
public:
    // Asked once for each taken change (the item's update()).
    std::function<void()> Repinta;

    int LightsCount() const { return int(m_spots.size()); }
    const QVector<TLightSpot> &Lights() const { return m_spots; }
    float DarkOpacity() const { return m_dark; }
    float DefaultFeather() const { return m_defFeather; }
    float DefaultHoleOpacity() const { return m_defHole; }
    void SetDarkOpacity(float v);
    void SetDefaultFeather(float v);
    void SetDefaultHoleOpacity(float v);

    int AddLight(const QPointF &centro, float raio, float feather, float holeOpacity);
    void ClearLights();
    void SetLightCenter(int i, const QPointF &centro);
    void SetLightRadius(int i, float raio);
    void SetLightRadius(int i, float raio, float feather);
    void SetRadius(int i, float raio) { SetLightRadius(i, raio); }
    void SetRadius(int i, float raio, float feather) { SetLightRadius(i, raio, feather); }
    void SetLightFeather(int i, float feather);
    void SetLightHoleOpacity(int i, float holeOpacity);

    bool Dirty() const { return m_dirty; }
    // What the next rebuild redoes: the whole image, or only the touched squares, whose
    // bounding rectangle (image pixels) is all a view needs to repaint.
    bool TudoMudou() const { return m_dirty && m_tudo; }
    QRect AreaMudada() const { return m_area.boundingRect(); }
    const QImage &Mask() const { return m_mask; }
    // Rebuilds for a w x h image when dirty or resized: only the touched squares when that
    // is all that changed, else the whole; false when the size is below 1 (stays dirty).
    bool Rebuild(const QSize &tamanho);
    // Rebuilds when needed, then draws the image stretched onto `alvo` with smoothing.
    void Paint(QPainter &p, const QRectF &alvo, const QSize &tamanho);

private:
    bool valido(int i) const { return i >= 0 && i < m_spots.size(); }
    // A change of the whole (settings, clearing) or of some squares (a light's old and new).
    void tudo();
    void area(const QRect &r);
    void area(const QRect &antes, const QRect &depois);

    QVector<TLightSpot> m_spots;
    QImage m_mask;
    bool m_dirty = true;
    bool m_tudo = true;
    // The squares touched since the last rebuild, as disjoint rectangles: a light carried far
    // redoes its two squares, not the box around both.
    QRegion m_area;
    float m_dark = 0.85f, m_defFeather = 0, m_defHole = 0;
};
