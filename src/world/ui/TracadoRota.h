#pragma once
// Route measuring on the world map: the route mode the map's ruler button starts, the
// transparent cover that takes the pointer over the picture while the route is drawn, the
// route itself (one green line over the picture that grows with every move and goes when
// another action of the map restores the clean picture) and, on release, the travel page.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class TFrmMapa;

class TRotaMapa : public QObject {
    Q_OBJECT
public:
    // `fundo` is the map's picture: the cover and the route are drawn in its pixels.
    TRotaMapa(TFrmMapa *form, QGraphicsItem *fundo);

    // Route mode on: an earlier route goes, the cover lies over the whole picture.
    void Inicia();
    bool Ativa() const { return vAtiva; }
    // A route is on the picture (from its first point until a restoring action).
    bool Desenhada() const { return vTracado != nullptr; }
    // The travel page of this route has been shown.
    bool Medida() const { return vMedida; }
    // The clean picture: the drawn route goes.
    void Limpa();

    // The cover's pointer events, in window coordinates.
    void Pressiona(QPoint janela, Qt::MouseButton botao);
    void Move(QPoint janela, Qt::MouseButtons botoes);
    void Solta(QPoint janela, Qt::MouseButton botao);

    // The route's points in picture pixels, and the kilometres of the last one measured.
    const QList<QPointF> &Pontos() const { return vPontos; }
    double Quilometros() const { return vKm; }
    // Where the last route was released, in the window: the page is placed by it.
    QPoint Soltura() const { return vSoltura; }
    // The route's line: its colour, width and path are what shows.
    const QGraphicsPathItem *Tracado() const { return vTracado; }
    const QGraphicsRectItem *Tampa() const { return pTampa; }

private:
    void DesenhaRota();

    TFrmMapa *vForm;
    QGraphicsItem *vFundo;
    QGraphicsRectItem *pTampa = nullptr;
    QGraphicsPathItem *vTracado = nullptr;
    QList<QPointF> vPontos;
    bool vAtiva = false, vMedida = false;
    double vKm = 0;
    QPoint vSoltura;
};
