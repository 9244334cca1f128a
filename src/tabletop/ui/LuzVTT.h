#pragma once
// The board's light mask as one item ("RLuz") over the whole map in scene units (zoom
// 100 %), so pans and zooms never rebuild it; its lights in scene pixels. A map larger
// than 8,190 pixels a side gets a coarser raster, drawn stretched. GetLuzes reads the
// scene's [Luzes<scene>] keys into the lights' rows and cuts the holes; LuzesTokens
// places the token lights and visions. Light passes through walls.

#include "LuzesQuadro.h"
#include "MascaraLuz.h"

#include <QGraphicsItem>

class TFrmVTT;

class TItemLuz : public QGraphicsItem {
public:
    explicit TItemLuz(QGraphicsItem *pai = nullptr);
    // The map's size in scene units; the raster follows it (at most 8,190 a side).
    void SetArea(const QSizeF &mapa);
    double Escala() const { return m_escala; }
    QSize Raster() const;
    TLightMask &Mascara() { return m_mascara; }
    // A change's repaint: the touched squares only (a moved light is a small part of the
    // view), the whole item when the whole mask changed.
    void RepintaMudanca();
    QRectF boundingRect() const override { return m_area; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *w) override;

private:
    QRectF m_area;
    double m_escala = 1;
    TLightMask m_mascara;
};

namespace LuzVTT {

// The item, made on first use (hidden until the scene is lit).
TItemLuz *Item(TFrmVTT &f);
// The lights' rows as the last GetLuzes read them (the panel's grid).
QVector<Luzes::TLinhaLuz> &Linhas();
// A hole at (x, y) scene pixels from metres: made (indice -1) or updated; its index, -1 none.
int AddLuz(TFrmVTT &f, const QPointF &centro, double raio, bool esmaecer, double escuro, bool penumbra, int indice);
void GetLuzes(TFrmVTT &f);
void LuzesTokens(TFrmVTT &f);
// "Salvar": the rows into [Luzes<scene>] (LUAR, TOKENS, FIXOS) and [<scene>] Luz, the
// scene document saved (the master's board only), then "|VTT|LUZ|" to the players while
// the scene is open. False when the save was refused (its message already shown).
bool Salva(TFrmVTT &f, bool comLuz, bool luar);
// The scene section the lights belong to ("Cena1" ...).
QString Cena();
// The mask's holes of the token with this key.
QVector<int> LuzesDoToken(const QString &tpini);

}
