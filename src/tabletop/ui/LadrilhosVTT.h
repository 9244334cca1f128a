#pragma once
// The map's two drawn layers. TFundoLadrilhos: the background picture cut once (off the
// interface thread) into 512-pixel tiles, with half-size levels for zooms under 100 %;
// a frame draws only the tiles of the level its zoom needs that the frame exposes.
// TGradeVTT: the square grid as one item painting, for the exposed squares only, each
// square's bottom and right edge with a one-pixel cosmetic pen.
//
//   auto *fundo = new TFundoLadrilhos(f.Fundo());
//   fundo->SetTamanho({1400, 1000});
//   fundo->SetImagem(img);           // cut on the pool; drawn when the tiles arrive

#include <QGraphicsItem>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>

class TFundoLadrilhos : public QGraphicsItem {
public:
    static constexpr int Lado = 512;
    // Level n holds the picture at 1 / 2^n of its size.
    struct TNivel {
        QSize tamanho;
        int colunas = 0, linhas = 0;
        QVector<QImage> ladrilhos; // row by row
    };
    using TNiveis = QVector<TNivel>;

    explicit TFundoLadrilhos(QGraphicsItem *pai = nullptr);
    ~TFundoLadrilhos() override;

    // The map's size in scene units (the picture is stretched over it).
    void SetTamanho(const QSizeF &tamanho);
    QSizeF Tamanho() const { return m_tamanho; }
    // Cuts on the thread pool; pronto runs on the interface thread once the tiles are in.
    void SetImagem(const QImage &img, std::function<void()> pronto = {});
    // The same, now (tests and the bench).
    void SetNiveis(std::shared_ptr<const TNiveis> niveis);
    static std::shared_ptr<const TNiveis> Corta(const QImage &img);
    bool Pronto() const { return m_niveis && !m_niveis->isEmpty(); }
    std::shared_ptr<const TNiveis> Niveis() const { return m_niveis; }
    // Pictures cut by this process (each cut counts once).
    static int Cortes();

    // The level a zoom draws: 0 from 100 %, 1 from 50 %, 2 from 25 % ...
    int NivelPara(qreal zoom) const;
    // What the last frame drew: its level and the tiles (column, row).
    int NivelDesenhado() const { return m_nivelDesenhado; }
    const QVector<QPoint> &Desenhados() const { return m_desenhados; }
    // The tiles of a level under a rectangle in scene units.
    QVector<QPoint> Expostos(int nivel, const QRectF &area) const;

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *w) override;

private:
    QSizeF m_tamanho;
    std::shared_ptr<const TNiveis> m_niveis;
    int m_geracao = 0;
    // Receives the cut in flight; deleting it drops the cut.
    QPointer<QObject> m_receptor;
    int m_nivelDesenhado = -1;
    QVector<QPoint> m_desenhados;
};

class TGradeVTT : public QGraphicsItem {
public:
    explicit TGradeVTT(QGraphicsItem *pai = nullptr);
    // Columns and rows of squares of side passo (scene units) from the item's origin.
    void Define(int colunas, int linhas, qreal passo, const QColor &cor);
    int Colunas() const { return m_colunas; }
    int Linhas() const { return m_linhas; }
    qreal Passo() const { return m_passo; }
    QColor Cor() const { return m_cor; }
    // Squares painted by the last frame.
    int Pintados() const { return m_pintados; }

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *w) override;

private:
    int m_colunas = 0, m_linhas = 0;
    qreal m_passo = 30;
    QColor m_cor;
    int m_pintados = 0;
};
