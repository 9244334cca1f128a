#include "LadrilhosVTT.h"

#include <QAtomicInt>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <cmath>

namespace {

QAtomicInt cortesLadrilhos;

// Receives the cut on the interface thread; gone with the item's scene.
class TRecebeLadrilhos : public QObject {
public:
    using QObject::QObject;
};

}

TFundoLadrilhos::TFundoLadrilhos(QGraphicsItem *pai) : QGraphicsItem(pai)
{
    setFlag(ItemUsesExtendedStyleOption);
}

TFundoLadrilhos::~TFundoLadrilhos() { delete m_receptor.data(); }

void TFundoLadrilhos::SetTamanho(const QSizeF &tamanho)
{
    prepareGeometryChange();
    m_tamanho = tamanho;
}

std::shared_ptr<const TFundoLadrilhos::TNiveis> TFundoLadrilhos::Corta(const QImage &img)
{
    auto niveis = std::make_shared<TNiveis>();
    if (img.isNull())
        return niveis;
    cortesLadrilhos.fetchAndAddRelaxed(1);
    QImage nivel = img;
    // Levels down to 25 % (the smallest zoom), or until one tile holds the picture.
    for (int n = 0; n < 3; ++n) {
        TNivel l;
        l.tamanho = nivel.size();
        l.colunas = (nivel.width() + Lado - 1) / Lado;
        l.linhas = (nivel.height() + Lado - 1) / Lado;
        l.ladrilhos.reserve(l.colunas * l.linhas);
        for (int r = 0; r < l.linhas; ++r)
            for (int c = 0; c < l.colunas; ++c)
                l.ladrilhos << nivel.copy(c * Lado, r * Lado, qMin(Lado, nivel.width() - c * Lado),
                                          qMin(Lado, nivel.height() - r * Lado));
        niveis->append(std::move(l));
        if (nivel.width() <= Lado && nivel.height() <= Lado)
            break;
        nivel = nivel.scaled(qMax(1, nivel.width() / 2), qMax(1, nivel.height() / 2), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    return niveis;
}

int TFundoLadrilhos::Cortes() { return cortesLadrilhos.loadRelaxed(); }

void TFundoLadrilhos::SetNiveis(std::shared_ptr<const TNiveis> niveis)
{
    m_niveis = std::move(niveis);
    // What a driver of the program reads: the picture is on the board.
    setData(2, Pronto() ? QStringLiteral("desenhado") : QString());
    update();
}

void TFundoLadrilhos::SetImagem(const QImage &img, std::function<void()> pronto)
{
    const int geracao = ++m_geracao;
    m_niveis.reset();
    setData(2, QString());
    update();
    if (!scene())
        return;
    // The receiver lives with the scene and this item: a cut that ends after either is gone
    // is dropped.
    delete m_receptor.data();
    auto *receptor = new TRecebeLadrilhos(scene());
    m_receptor = receptor;
    QPointer<TRecebeLadrilhos> alvo(receptor);
    QThreadPool::globalInstance()->start([img, alvo, this, geracao, pronto] {
        auto niveis = Corta(img);
        if (!alvo)
            return;
        QMetaObject::invokeMethod(
            alvo.data(),
            [alvo, niveis, this, geracao, pronto] {
                alvo->deleteLater();
                // A newer picture replaced this one meanwhile.
                if (geracao != m_geracao)
                    return;
                SetNiveis(niveis);
                if (pronto)
                    pronto();
            },
            Qt::QueuedConnection);
    });
}

int TFundoLadrilhos::NivelPara(qreal zoom) const
{
    const int max = m_niveis ? int(m_niveis->size()) - 1 : 0;
    if (zoom >= 1 || max <= 0)
        return 0;
    // The smallest level still at least as large as the screen wants it.
    const int n = int(std::floor(std::log2(1.0 / zoom) + 1e-9));
    return qBound(0, n, max);
}

QVector<QPoint> TFundoLadrilhos::Expostos(int nivel, const QRectF &area) const
{
    QVector<QPoint> t;
    if (!m_niveis || nivel < 0 || nivel >= m_niveis->size() || m_tamanho.isEmpty())
        return t;
    const TNivel &l = m_niveis->at(nivel);
    // Scene units per tile pixel.
    const qreal sx = m_tamanho.width() / l.tamanho.width(), sy = m_tamanho.height() / l.tamanho.height();
    const QRectF a = area.intersected(boundingRect());
    if (a.isEmpty())
        return t;
    const int c0 = qMax(0, int(a.left() / (Lado * sx))), c1 = qMin(l.colunas - 1, int(a.right() / (Lado * sx)));
    const int r0 = qMax(0, int(a.top() / (Lado * sy))), r1 = qMin(l.linhas - 1, int(a.bottom() / (Lado * sy)));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            t << QPoint(c, r);
    return t;
}

QRectF TFundoLadrilhos::boundingRect() const { return QRectF(QPointF(0, 0), m_tamanho); }

void TFundoLadrilhos::paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *)
{
    m_desenhados.clear();
    if (!Pronto())
        return;
    const qreal zoom = QStyleOptionGraphicsItem::levelOfDetailFromTransform(p->worldTransform());
    const int n = NivelPara(zoom);
    const TNivel &l = m_niveis->at(n);
    const qreal sx = m_tamanho.width() / l.tamanho.width(), sy = m_tamanho.height() / l.tamanho.height();
    m_nivelDesenhado = n;
    m_desenhados = Expostos(n, op->exposedRect);
    const QTransform mundo = p->worldTransform();
    // A tile pixel on a screen pixel (the level fits the zoom, no rotation): a plain blit
    // in device coordinates, the raster engine's fastest path.
    const bool direto = mundo.type() <= QTransform::TxScale && qAbs(mundo.m11() * sx - 1) < 1e-6
        && qAbs(mundo.m22() * sy - 1) < 1e-6;
    if (direto) {
        p->save();
        p->resetTransform();
        for (const QPoint &t : std::as_const(m_desenhados)) {
            const QImage &img = l.ladrilhos[t.y() * l.colunas + t.x()];
            const QPointF canto = mundo.map(QPointF(t.x() * Lado * sx, t.y() * Lado * sy));
            p->drawImage(QPoint(qRound(canto.x()), qRound(canto.y())), img);
        }
        p->restore();
        return;
    }
    // Between two levels the nearer larger one is shrunk by at most half: nearest pixels
    // keep that fast (a filtered scale of a full screen cost a zoom step 50-100 ms).
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QPoint &t : std::as_const(m_desenhados)) {
        const QImage &img = l.ladrilhos[t.y() * l.colunas + t.x()];
        p->drawImage(QRectF(t.x() * Lado * sx, t.y() * Lado * sy, img.width() * sx, img.height() * sy), img);
    }
}

TGradeVTT::TGradeVTT(QGraphicsItem *pai) : QGraphicsItem(pai)
{
    setFlag(ItemUsesExtendedStyleOption);
    // The grid never takes the pointer: what lies under it does.
    setAcceptedMouseButtons(Qt::NoButton);
}

void TGradeVTT::Define(int colunas, int linhas, qreal passo, const QColor &cor)
{
    prepareGeometryChange();
    m_colunas = qMax(0, colunas);
    m_linhas = qMax(0, linhas);
    m_passo = passo > 0 ? passo : 30;
    m_cor = cor;
    update();
}

QRectF TGradeVTT::boundingRect() const
{
    // One pixel more for the pen of the last edges.
    return QRectF(0, 0, m_colunas * m_passo + 1, m_linhas * m_passo + 1);
}

void TGradeVTT::paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *)
{
    m_pintados = 0;
    if (m_colunas == 0 || m_linhas == 0 || m_cor.alpha() == 0)
        return;
    const QRectF a = op->exposedRect;
    const int c0 = qMax(0, int(std::floor(a.left() / m_passo)) - 1);
    const int c1 = qMin(m_colunas - 1, int(std::floor(a.right() / m_passo)));
    const int r0 = qMax(0, int(std::floor(a.top() / m_passo)) - 1);
    const int r1 = qMin(m_linhas - 1, int(std::floor(a.bottom() / m_passo)));
    if (c0 > c1 || r0 > r1)
        return;
    m_pintados = (c1 - c0 + 1) * (r1 - r0 + 1);
    // The right edges of the exposed columns and the bottom edges of the exposed rows,
    // each as one line over the exposed squares.
    const qreal topo = r0 * m_passo, base = (r1 + 1) * m_passo;
    const qreal esq = c0 * m_passo, dir = (c1 + 1) * m_passo;
    const QTransform mundo = p->worldTransform();
    if (mundo.type() <= QTransform::TxScale) {
        // One screen pixel wide, in device pixels: the columns' dots as one row tiled down
        // each band between two rows, the rows filled whole. A translucent cosmetic pen (or
        // a thin rectangle per line) went through the painter's generic paths line by line,
        // 35-70 ms a frame at 25 %; a picture of the whole exposed area cleared and blended
        // on every frame still cost a few.
        const QRect area = mundo.mapRect(QRectF(esq, topo, dir - esq, base - topo)).toAlignedRect()
                               .intersected(mundo.mapRect(a).toAlignedRect().adjusted(-1, -1, 1, 1));
        if (area.isEmpty())
            return;
        const QRgb cor = qPremultiply(m_cor.rgba());
        const int w = area.width(), h = area.height();
        QImage pontos(w, 1, QImage::Format_ARGB32_Premultiplied);
        pontos.fill(Qt::transparent);
        auto *linha = reinterpret_cast<QRgb *>(pontos.scanLine(0));
        for (int c = c0; c <= c1; ++c) {
            const int x = int(std::floor(mundo.map(QPointF((c + 1) * m_passo, 0)).x())) - area.left();
            if (x >= 0 && x < w)
                linha[x] = cor;
        }
        QVector<bool> linhaCheia(h, false);
        for (int r = r0; r <= r1; ++r) {
            const int y = int(std::floor(mundo.map(QPointF(0, (r + 1) * m_passo)).y())) - area.top();
            if (y >= 0 && y < h)
                linhaCheia[y] = true;
        }
        const QBrush colunas(pontos);
        p->save();
        p->resetTransform();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setBrushOrigin(area.topLeft());
        int inicio = 0;
        for (int y = 0; y <= h; ++y) {
            if (y < h && !linhaCheia[y])
                continue;
            if (y > inicio)
                p->fillRect(QRect(area.left(), area.top() + inicio, w, y - inicio), colunas);
            if (y < h)
                p->fillRect(QRect(area.left(), area.top() + y, w, 1), m_cor);
            inicio = y + 1;
        }
        p->restore();
        return;
    }
    QPen caneta(m_cor, 1);
    caneta.setCosmetic(true);
    p->setPen(caneta);
    p->setRenderHint(QPainter::Antialiasing, false);
    QVector<QLineF> linhas;
    linhas.reserve((c1 - c0 + 1) + (r1 - r0 + 1));
    for (int c = c0; c <= c1; ++c)
        linhas << QLineF((c + 1) * m_passo, topo, (c + 1) * m_passo, base);
    for (int r = r0; r <= r1; ++r)
        linhas << QLineF(esq, (r + 1) * m_passo, dir, (r + 1) * m_passo);
    p->drawLines(linhas);
}
