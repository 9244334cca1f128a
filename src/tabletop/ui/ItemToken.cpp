#include "ItemToken.h"

#include "CacheImagens.h"
#include "Campanha.h"
#include "CarregaImagens.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "ControleToken.h"
#include "EnvioQuadro.h"
#include "Stores.h"
#include "Tags.h"
#include "FrmVTT.h"
#include "LinhaToken.h"
#include "Numeros.h"
#include "Sessao.h"
#include "ZoomQuadro.h"

#include <QCache>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTimer>

#include <cmath>

namespace {

// Shared pictures made so far, of every kind.
int g_feitos = 0;
// Pictures made ahead of need (TItemToken::Prepara): they never push out a kept one, nor
// freshen one kept, so that what the board shows now stays.
bool g_adiantando = false;

QFont fonteRotuloToken(const QString &estilo)
{
    QFont f;
    f.setPixelSize(TokensVisuais::TamanhoFonte(estilo));
    f.setBold(true);
    return f;
}

QFont fonteStatusToken()
{
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

// The outlined condition texts, laid out and drawn once each and shared by every token
// showing them: shaping a text and stroking its outline cost milliseconds (the glyphs'
// outlines come through the font's hinting), a blit microseconds.
struct TStatusPronto {
    QImage imagem;   // null when the text has no outline (blanks)
    QRectF caixa;    // the text's outline box, its origin at the baseline's start
    QPointF origem;  // where the text's origin falls in the picture
};
const TStatusPronto &statusProntoToken(const QString &texto)
{
    static QHash<QString, TStatusPronto> prontos;
    auto it = prontos.constFind(texto);
    if (it != prontos.cend())
        return *it;
    if (prontos.size() > 512)
        prontos.clear();
    // A path of the plain text: no markup a name or a condition may carry is read.
    QPainterPath caminho;
    caminho.addText(0, 0, fonteStatusToken(), texto);
    TStatusPronto pr;
    if (caminho.isEmpty())
        return *prontos.insert(texto, pr);
    pr.caixa = caminho.boundingRect();
    const QRectF r = pr.caixa.adjusted(-3, -3, 3, 3);
    pr.imagem = QImage(r.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    pr.imagem.fill(Qt::transparent);
    pr.origem = -r.topLeft();
    QPainter g(&pr.imagem);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(pr.origem);
    // The outline stands for the four offset copies: one path, stroked then filled.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(caminho);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawPath(caminho);
    g.end();
    return *prontos.insert(texto, pr);
}

// The pictures a token is drawn from, each made once for its look and shared by every
// token with that look: a paint is then a few blits at the device's own scale. The keys
// are numbers, as a paint looks them up for every token on every frame.
struct TChavePronta {
    qint64 a = 0, b = 0, c = 0, d = 0;
    bool operator==(const TChavePronta &o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
};
size_t qHash(const TChavePronta &k, size_t semente = 0)
{
    return qHashMulti(semente, k.a, k.b, k.c, k.d);
}

// Fixed-point hundredths, for the sizes and angles that key a picture.
qint64 centesimos(double v)
{
    return qRound64(v * 100);
}

// Each kind's pictures, kept least-recently-used within its budget in kilobytes.
QCache<TChavePronta, QPixmap> &retratosProntos()
{
    static QCache<TChavePronta, QPixmap> c(64 * 1024);
    return c;
}
QCache<TChavePronta, QPixmap> &circulosProntos()
{
    static QCache<TChavePronta, QPixmap> c(16 * 1024);
    return c;
}
QCache<TChavePronta, QPixmap> &barrasProntas()
{
    static QCache<TChavePronta, QPixmap> c(8 * 1024);
    return c;
}
QCache<TChavePronta, QPixmap> &marcasProntas()
{
    static QCache<TChavePronta, QPixmap> c(8 * 1024);
    return c;
}
struct TRotuloPronto;
QHash<QString, TRotuloPronto> &rotulosProntos();

// A picture drawn once for its key: `caixa` in item pixels (whole numbers) is what it
// covers, so it is blitted back at the caixa's corner. Each kind keeps the pictures last
// used up to a budget in kilobytes: a zoom brings a new size of each, and going back to
// an entry finds its pictures still there.
template <class F>
QPixmap prontoToken(QCache<TChavePronta, QPixmap> &prontos, const TChavePronta &chave, const QRect &caixa,
                    F desenha)
{
    if (g_adiantando) {
        const qsizetype previsto =
            qsizetype(qint64(caixa.width()) * std::max(1, caixa.height()) * 4 / 1024) + 1;
        if (prontos.contains(chave) || prontos.totalCost() + previsto > prontos.maxCost())
            return QPixmap();
    } else if (const QPixmap *p = prontos.object(chave)) {
        return *p;
    }
    ++g_feitos;
    QImage r(caixa.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    r.fill(Qt::transparent);
    QPainter g(&r);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(-caixa.topLeft());
    desenha(g);
    g.end();
    const qsizetype custo = qsizetype(r.sizeInBytes() / 1024) + 1;
    // The picture's own pixels become the pixmap's, not a copy of them.
    const QPixmap pronto = QPixmap::fromImage(std::move(r));
    // One past the budget is drawn and given, not kept.
    prontos.insert(chave, new QPixmap(pronto), custo);
    return pronto;
}

// A picture cut round at a diameter and turned, shared by the tokens of one picture and
// size: clipping to a curve for each token on each paint was the dearest part of a frame.
QPixmap retratoToken(const QPixmap &imagem, int d, double angulo)
{
    QCache<TChavePronta, QPixmap> &prontos = retratosProntos();
    return prontoToken(prontos, {imagem.cacheKey(), d, centesimos(angulo), 0}, QRect(0, 0, d, d),
                       [&](QPainter &g) {
                           g.setRenderHint(QPainter::SmoothPixmapTransform);
                           if (angulo == 0) {
                               // The circle first, then the picture kept only where the
                               // circle is: a clip to a curve made each picture several
                               // times dearer, a frame's worth on a zoom's first visit.
                               g.setPen(Qt::NoPen);
                               g.setBrush(Qt::black);
                               g.drawEllipse(QRectF(0, 0, d, d));
                               g.setCompositionMode(QPainter::CompositionMode_SourceIn);
                               g.drawPixmap(QRectF(0, 0, d, d), imagem, QRectF(imagem.rect()));
                               return;
                           }
                           // Turned, the picture's corners would leave the circle's rim
                           // uncovered in places: clipped.
                           QPainterPath clip;
                           clip.addEllipse(QRectF(0, 0, d, d));
                           g.setClipPath(clip);
                           g.translate(d / 2.0, d / 2.0);
                           g.rotate(angulo);
                           g.drawPixmap(QRectF(-d / 2.0, -d / 2.0, d, d), imagem, QRectF(imagem.rect()));
                       });
}

// The circle with its border.
QPixmap circuloToken(int d, int borda, const QColor &preenchimento, const QColor &corBorda)
{
    QCache<TChavePronta, QPixmap> &prontos = circulosProntos();
    return prontoToken(prontos, {d, borda, preenchimento.rgba(), corBorda.rgba()}, QRect(0, 0, d, d),
                       [&](QPainter &g) {
                           g.setPen(corBorda.alpha() ? QPen(corBorda, borda) : QPen(Qt::NoPen));
                           g.setBrush(preenchimento);
                           g.drawEllipse(QRectF(borda / 2.0, borda / 2.0, d - borda, d - borda));
                       });
}

// The life bar above a token of diameter d: the filled part and the golden frame, whose
// pen passes the frame's edges by half a pixel.
QPixmap barraToken(double d, double h, double largura, const QColor &cor, QRect &caixa)
{
    QCache<TChavePronta, QPixmap> &prontos = barrasProntas();
    caixa = QRect(-1, int(std::floor(-h)) - 1, int(std::ceil(d)) + 2, int(std::ceil(h)) + 3);
    return prontoToken(prontos, {centesimos(d), centesimos(h), centesimos(largura), cor.rgba()}, caixa,
                       [&](QPainter &g) {
                           g.setPen(Qt::NoPen);
                           g.setBrush(cor);
                           g.drawRect(QRectF(0, -h, largura, h));
                           g.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 1));
                           g.setBrush(Qt::NoBrush);
                           g.drawRect(QRectF(0, -h, d, h));
                       });
}

// The movement badge: wings for flying, a downward wedge for burrowing.
QPixmap marcaToken(double d, bool voando, QRect &caixa)
{
    QCache<TChavePronta, QPixmap> &prontos = marcasProntas();
    const double traco = std::max(1.0, d / 30);
    const int m = int(std::ceil(traco)) + 1;
    caixa = QRect(-m, -m, int(std::ceil(d)) + 2 * m, int(std::ceil(d)) + 2 * m);
    return prontoToken(prontos, {centesimos(d), voando, 0, 0}, caixa, [&](QPainter &g) {
        g.setPen(QPen(QColor(40, 40, 40), traco));
        g.setBrush(voando ? QColor(255, 255, 255, 200) : QColor(139, 69, 19, 200));
        QPainterPath marca;
        if (voando) {
            marca.moveTo(d / 2, d * 0.55);
            marca.quadTo(d * 0.15, d * 0.2, 0, d * 0.45);
            marca.quadTo(d * 0.2, d * 0.6, d / 2, d * 0.55);
            marca.quadTo(d * 0.85, d * 0.2, d, d * 0.45);
            marca.quadTo(d * 0.8, d * 0.6, d / 2, d * 0.55);
        } else {
            marca.moveTo(d * 0.3, d * 0.7);
            marca.lineTo(d * 0.7, d * 0.7);
            marca.lineTo(d * 0.5, d);
            marca.closeSubpath();
        }
        g.drawPath(marca);
    });
}

// A label in its style, drawn once for each text and style and shared: its size follows
// the style's font alone, so a zoom that keeps the style draws no label again.
struct TRotuloPronto {
    QPixmap imagem;
    QPointF texto;   // the text's top-left in the picture
    QSizeF tamanho;  // the text's own box, centred on the token
};
QHash<QString, TRotuloPronto> &rotulosProntos()
{
    static QHash<QString, TRotuloPronto> c;
    return c;
}

const TRotuloPronto &rotuloToken(const QString &texto, const QString &estilo)
{
    QHash<QString, TRotuloPronto> &prontos = rotulosProntos();
    const QString chave = estilo + QLatin1Char('/') + texto;
    auto it = prontos.constFind(chave);
    if (it != prontos.cend())
        return *it;
    if (g_adiantando && prontos.size() >= 4096) {
        static const TRotuloPronto nenhum;
        return nenhum;
    }
    ++g_feitos;
    if (prontos.size() > 4096)
        prontos.clear();
    const QFont fonte = fonteRotuloToken(estilo);
    const QFontMetricsF m(fonte);
    TRotuloPronto r;
    r.tamanho = QSizeF(m.horizontalAdvance(texto), m.height());
    // Room for the glyphs that pass their advance on either side.
    const double margem = std::ceil(m.maxWidth() / 4) + 1;
    r.texto = QPointF(margem, margem);
    QImage img(QSizeF(r.tamanho.width() + 2 * margem, r.tamanho.height() + 2 * margem).toSize() + QSize(1, 1),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setFont(fonte);
    g.setPen(estilo.endsWith(QLatin1Char('W')) ? Qt::white : Qt::black);
    g.drawText(QRectF(r.texto, r.tamanho), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, texto);
    g.end();
    r.imagem = QPixmap::fromImage(std::move(img));
    return *prontos.insert(chave, r);
}

void agendaPreparo();

double decimalItemToken(const QString &texto, bool *ok = nullptr)
{
    bool lido = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lido);
    if (ok)
        *ok = lido && std::isfinite(v);
    return lido && std::isfinite(v) ? v : 0;
}

}

TItemToken::TItemToken(int t, QGraphicsItem *pai) : QGraphicsItem(pai), m_t(t)
{
    // The labels' fonts are found and their letters and digits measured once, with the
    // first token: a zoom's first visit to a style would otherwise pay for it in its frame.
    static const bool fontesProntas = [] {
        for (const char *tamanho : {"40", "35", "30", "25", "20", "15"}) {
            const QFontMetricsF m(fonteRotuloToken(QStringLiteral("LbTk") + QLatin1String(tamanho) + QLatin1Char('B')));
            m.maxWidth();
            m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"));
        }
        return true;
    }();
    Q_UNUSED(fontesProntas);
    setData(0, NomeQuadro::Token(t));
    m_limites = limites();
}

namespace {

// Whether two looks draw the same, the life bar and the condition aside.
bool mesmoCorpoToken(const TItemToken::TVisual &a, const TItemToken::TVisual &b)
{
    return a.diametro == b.diametro && a.borda == b.borda && a.preenchimento == b.preenchimento &&
           a.corBorda == b.corBorda && a.tracejada == b.tracejada && a.rotulo == b.rotulo && a.estilo == b.estilo &&
           a.rotuloVisivel == b.rotuloVisivel && a.alturaBarra == b.alturaBarra &&
           a.deslocamento == b.deslocamento && a.imagem.cacheKey() == b.imagem.cacheKey() && a.angulo == b.angulo &&
           a.statusSobre == b.statusSobre && a.margemStatus == b.margemStatus;
}

bool mesmaBarraToken(const TItemToken::TVisual &a, const TItemToken::TVisual &b)
{
    return a.barraVisivel == b.barraVisivel && (!a.barraVisivel || (a.barra.largura == b.barra.largura &&
                                                                     a.barra.cor == b.barra.cor));
}

}

void TItemToken::Define(const TVisual &v)
{
    const bool corpo = !mesmoCorpoToken(m_v, v);
    const bool barra = !mesmaBarraToken(m_v, v);
    const bool status = m_v.status != v.status;
    const QRectF statusAntes = areaStatus();
    m_v = v;
    if (m_v.status != m_statusFeito) {
        m_statusFeito = m_v.status;
        const TStatusPronto pr = m_v.status.isEmpty() ? TStatusPronto{} : statusProntoToken(m_v.status);
        m_imagemStatus = pr.imagem;
        m_caixaStatus = pr.caixa;
        m_origemStatus = pr.origem;
    }
    if (!m_imagemStatus.isNull()) {
        const QRectF &r = m_caixaStatus;
        const double y = m_v.statusSobre ? m_v.diametro / 2 + r.height() / 2 : m_v.margemStatus + r.height();
        m_posStatus = QPointF(m_v.diametro / 2 - r.center().x(), y - r.bottom());
    }
    // A new bound re-files the item in the scene's index; the same one stays where it is.
    const QRectF novos = limites();
    if (novos != m_limites) {
        prepareGeometryChange();
        m_limites = novos;
    }
    // What a viewer reads on the token, for whoever describes the board (label, the life
    // bar's share when shown, the condition).
    QString estado = m_v.rotuloVisivel ? m_v.rotulo : QString();
    if (m_v.barraVisivel)
        estado += QStringLiteral(" %1%").arg(m_v.barra.percentual);
    if (!m_v.status.isEmpty())
        estado += QLatin1Char(' ') + m_v.status;
    setData(2, estado.trimmed());
    // Only what changed is drawn again: hit points repaint the bar, a condition its text.
    if (corpo) {
        update();
        return;
    }
    if (barra)
        update(areaBarra());
    if (status)
        update(statusAntes.united(areaStatus()));
}

QRectF TItemToken::areaBarra() const
{
    // The frame's pen and the antialiasing reach a pixel past the bar.
    return QRectF(0, -m_v.alturaBarra, m_v.diametro, m_v.alturaBarra).adjusted(-2, -2, 2, 2);
}

QRectF TItemToken::areaStatus() const
{
    if (m_imagemStatus.isNull())
        return {};
    return QRectF(m_posStatus - m_origemStatus, QSizeF(m_imagemStatus.size())).adjusted(-1, -1, 1, 1);
}

QRectF TItemToken::limites() const
{
    const double d = m_v.diametro;
    const double b = m_v.borda;
    QRectF r(-b, -m_v.alturaBarra - b, d + 2 * b, d + m_v.alturaBarra + 2 * b);
    if (!m_imagemStatus.isNull())
        r = r.united(m_caixaStatus.translated(m_posStatus).adjusted(-3, -3, 3, 3));
    return r;
}

QVariant TItemToken::itemChange(GraphicsItemChange mudanca, const QVariant &valor)
{
    // A token is drawn from shared pictures, a few blits, with no picture of its own: a
    // zoom would draw every such picture again, 1,000 of them at 25 %. A faded token
    // keeps one, so that it fades as a whole and its label does not show the picture
    // through it.
    if (mudanca == ItemOpacityHasChanged) {
        const CacheMode modo = opacity() < 1 ? DeviceCoordinateCache : NoCache;
        if (cacheMode() != modo)
            setCacheMode(modo);
    }
    return QGraphicsItem::itemChange(mudanca, valor);
}

QRectF TItemToken::boundingRect() const { return m_limites; }

void TItemToken::Prepara(const TVisual &v)
{
    // The same pictures, by the same keys, as paint blits.
    g_adiantando = true;
    const auto fim = qScopeGuard([] { g_adiantando = false; });
    const int lado = std::max(1, int(std::ceil(v.diametro)));
    if (v.imagem.isNull())
        circuloToken(lado, v.borda, v.preenchimento, v.corBorda);
    else
        retratoToken(v.imagem, lado, v.angulo);
    if (v.rotuloVisivel && !v.rotulo.isEmpty())
        rotuloToken(v.rotulo, v.estilo);
    QRect caixa;
    if (v.deslocamento == QLatin1String("E") || v.deslocamento == QLatin1String("V"))
        marcaToken(v.diametro, v.deslocamento == QLatin1String("V"), caixa);
    if (v.barraVisivel)
        barraToken(v.diametro, v.alturaBarra, v.barra.largura, v.barra.cor, caixa);
}

void TItemToken::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    ++m_pinturas;
    const double d = m_v.diametro;
    p->setRenderHint(QPainter::Antialiasing);
    const int lado = std::max(1, int(std::ceil(d)));
    const QRectF quadrado(0, 0, d, d), origem(0, 0, lado, lado);
    // With a picture the circle's colours go transparent; the picture fills the token.
    if (m_v.imagem.isNull())
        p->drawPixmap(quadrado, circuloToken(lado, m_v.borda, m_v.preenchimento, m_v.corBorda), origem);
    else
        p->drawPixmap(quadrado, retratoToken(m_v.imagem, lado, m_v.angulo), origem);
    if (m_v.tracejada) {
        QPen caneta(m_v.corBorda.alpha() ? m_v.corBorda : QColor(Qt::white), std::max(2, m_v.borda), Qt::DashLine);
        p->setPen(caneta);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(quadrado.adjusted(1, 1, -1, -1));
    }
    if (m_v.rotuloVisivel && !m_v.rotulo.isEmpty()) {
        // Centred on the token and cut to its square, as a label laid in the square is.
        const TRotuloPronto &r = rotuloToken(m_v.rotulo, m_v.estilo);
        const QPointF canto(std::round((d - r.tamanho.width()) / 2) - r.texto.x(),
                            std::round((d - r.tamanho.height()) / 2) - r.texto.y());
        const QRectF alvo = QRectF(canto, r.imagem.size()) & quadrado;
        if (!alvo.isEmpty())
            p->drawPixmap(alvo, r.imagem, alvo.translated(-canto));
    }
    QRect caixa;
    if (m_v.deslocamento == QLatin1String("E") || m_v.deslocamento == QLatin1String("V")) {
        const QPixmap marca = marcaToken(d, m_v.deslocamento == QLatin1String("V"), caixa);
        p->drawPixmap(caixa.topLeft(), marca);
    }
    if (m_v.barraVisivel) {
        const QPixmap barra = barraToken(d, m_v.alturaBarra, m_v.barra.largura, m_v.barra.cor, caixa);
        p->drawPixmap(caixa.topLeft(), barra);
    }
    if (!m_imagemStatus.isNull())
        p->drawImage(m_posStatus - m_origemStatus, m_imagemStatus);
    agendaPreparo();
}

namespace {

// What token t's item draws at a square size, from its row and the viewer: the picture,
// the condition and the dragged border stay as the item has them.
TItemToken::TVisual visualToken(const TItemToken &i, int t, const QStringList &l, int grade)
{
    TItemToken::TVisual v = i.Visual();
    v.diametro = AparenciaToken::Diametro(l.value(ColToken::ESPACO), grade, l.value(ColToken::PROPORCAO));
    v.borda = AparenciaToken::Borda(v.diametro);
    v.margemStatus = Zoom::MargemStatus(v.diametro);
    const QString ali = l.value(ColToken::ALI);
    const auto cores =
        AparenciaToken::Cores(ali, AparenciaToken::NumeroEspecie(TokensVisuais::Especies(), ali, l.value(ColToken::ID_MON)));
    v.preenchimento = cores.preenchimento;
    v.corBorda = cores.borda;
    // A row written without its label still shows one.
    v.rotulo = l.value(ColToken::ABREVIADO);
    if (v.rotulo.trimmed().isEmpty())
        v.rotulo = AparenciaToken::Abreviatura(l.value(ColToken::NOME));
    v.estilo = AparenciaToken::EstiloRotulo(v.diametro, cores.rotuloBranco);
    v.alturaBarra = AparenciaToken::AlturaBarra(v.diametro);
    v.barraVisivel = TokensVisuais::Controlador(t);
    v.barra = AparenciaToken::Barra(l.value(ColToken::PV), v.diametro);
    v.deslocamento = l.value(ColToken::DESLOCA);
    bool ok = false;
    v.angulo = decimalItemToken(l.value(ColToken::ANGULO), &ok);
    return v;
}

// The pictures a step of the zoom list would need, made at idle for every token that
// changed: a step's first frame then blits them as any later frame does, instead of making
// hundreds of them (each label, life bar and portrait of the new size). Only the entries up
// to 200 %: there a frame shows most of the board's tokens; past it few, and their
// pictures are large.
struct TPreparo {
    QPointer<TFrmVTT> form;
    QList<int> tokens;
    QSet<int> marcados;
    bool agendado = false, reserva = false;
    // The board painted once at idle, a tile at a time, after a load or a change that adds
    // many items (TokensVisuais::PreparaCena): the scene it was for, its items then, the
    // tiles still to paint and the throwaway picture they go to.
    QPointer<QGraphicsScene> cena;
    int itensCena = 0;
    QList<QRectF> ladrilhos;
    QImage tela;
    // Then the glyphs of the board's text items (the fog labels) at each entry's scale: Qt
    // keeps a font's glyphs per scale, and a step's first frame would make every one of them.
    // Whether they wait for the tiles, and each font and scale still to draw.
    struct TGlifos {
        QRawFont fonte;
        QList<quint32> indices;
        double escala = 1;
    };
    bool glifosPendentes = false;
    QList<TGlifos> glifos;
    // Past 200 %, the entries either side of the view's: each token a step there could
    // show, at that entry's square size (its portrait of that size is the frame's dearest
    // part), and the text items' glyphs at that scale.
    struct TVizinho {
        int token;
        int grade;
    };
    bool vizinhosPendentes = false;
    QList<TVizinho> vizinhos;
};
TPreparo &preparo()
{
    static TPreparo p;
    return p;
}

void preparaFatia();

// Started from a token's paint, queued there: it runs after the frame being drawn, never
// inside it (queued from the change itself, it ran before the frame the change asked
// for). A board whose tokens are all out of sight starts it a little later.
bool haPreparo()
{
    const TPreparo &p = preparo();
    return !p.tokens.isEmpty() || !p.ladrilhos.isEmpty() || p.glifosPendentes || !p.glifos.isEmpty()
        || p.vizinhosPendentes || !p.vizinhos.isEmpty();
}

void agendaPreparo()
{
    TPreparo &p = preparo();
    if (p.agendado || !haPreparo())
        return;
    p.agendado = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &preparaFatia, Qt::QueuedConnection);
}

void reservaPreparo()
{
    TPreparo &p = preparo();
    if (p.reserva || p.agendado)
        return;
    p.reserva = true;
    QTimer::singleShot(100, QCoreApplication::instance(), [] {
        preparo().reserva = false;
        agendaPreparo();
    });
}

// What was queued for another board is dropped.
void formPreparo(TPreparo &p, TFrmVTT &f)
{
    if (p.form != &f) {
        p.form = &f;
        p.tokens.clear();
        p.marcados.clear();
        p.vizinhos.clear();
    }
}

void preparaToken(TFrmVTT &f, int t)
{
    TPreparo &p = preparo();
    formPreparo(p, f);
    if (!p.marcados.contains(t)) {
        p.marcados.insert(t);
        p.tokens << t;
    }
    reservaPreparo();
}

// A few milliseconds of it at a time, so that a pan or a click between slices waits no
// longer.
void preparaFatia()
{
    TPreparo &p = preparo();
    TokensVisuais::Prepara(8);
    if (haPreparo())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &preparaFatia, Qt::QueuedConnection);
    p.agendado = haPreparo();
}

// Tiles of the board through the view, as a frame draws them, into a throwaway picture,
// until the time is up: each item's first paint ever (its pixmaps, a faded token's own
// picture, the fog labels' glyphs) is then done before a zoom out shows them all.
void pintaLadrilhos(TPreparo &p, const QElapsedTimer &relogio, int ms)
{
    QGraphicsView *v = p.form ? p.form->Vista() : nullptr;
    if (!v || !p.cena || v->scene() != p.cena) {
        p.ladrilhos.clear();
        return;
    }
    QPainter pintor;
    while (!p.ladrilhos.isEmpty() && (ms < 0 || relogio.elapsed() < ms)) {
        const QRect origem = v->mapFromScene(p.ladrilhos.takeFirst()).boundingRect();
        if (origem.isEmpty())
            continue;
        // Opaque, as the window is: text on a picture with alpha keeps other glyphs than a
        // frame would use.
        if (p.tela.size() != origem.size())
            p.tela = QImage(origem.size(), QImage::Format_RGB32);
        pintor.begin(&p.tela);
        v->render(&pintor, QRectF(p.tela.rect()), origem, Qt::IgnoreAspectRatio);
        pintor.end();
    }
    if (p.ladrilhos.isEmpty())
        p.tela = QImage();
}

// A zoom entry's square size, as Redimensionar sets it for this map.
int gradeEntrada(const TEstadoQuadro &q, int z)
{
    return int(Uteis::ArredondaPar(Zoom::Campos(q.vMapa[0], Zoom::TamanhoQuadrado(z, q.vMapa[0][4])).grade));
}

// The zoom entries up to 200 % as square sizes.
QList<int> gradesPreparo(const TEstadoQuadro &q)
{
    const int base = q.vMapa[0][4];
    QList<int> grades;
    for (int z = 0; base > 0 && z < Zoom::Lista().size() && Zoom::Percentual(z) <= 200; ++z)
        grades << gradeEntrada(q, z);
    return grades;
}

// The square sizes of the entries past 200 % next to the view's, each with the part of the
// scene a step there could show: stepping in, what the view shows now (whatever point the
// step keeps); stepping out, that grown by the step's ratio on every side.
QList<QPair<int, QRectF>> gradesVizinhas(const TEstadoQuadro &q, const QGraphicsView &v)
{
    QList<QPair<int, QRectF>> r;
    const int base = q.vMapa[0][4];
    if (base <= 0)
        return r;
    const double atual = v.transform().m11();
    QList<int> grades;
    int z = 0;
    for (int k = 0; k < Zoom::Lista().size(); ++k) {
        grades << gradeEntrada(q, k);
        if (std::abs(double(grades[k]) / base - atual) < std::abs(double(grades[z]) / base - atual))
            z = k;
    }
    const QRectF vista = v.mapToScene(v.viewport()->rect()).boundingRect();
    for (const int k : {z + 1, z - 1}) {
        if (k < 0 || k >= grades.size() || Zoom::Percentual(k) <= 200)
            continue;
        const int g = grades[k];
        const double razao = atual * base / g;
        QRectF area = vista;
        if (razao > 1) {
            const double dx = vista.width() * (razao - 1), dy = vista.height() * (razao - 1);
            area.adjust(-dx, -dy, dx, dy);
        }
        r.append({g, area});
    }
    return r;
}

// Each font of the scene's text items with the glyphs it shows, at each entry's scale but
// the view's own (a frame keeps that one). Qt keeps only the last few scales of a font
// fully ready, so the small entries, where a frame shows every label, come last.
QList<TPreparo::TGlifos> glifosCena(const QGraphicsScene &cena, const TEstadoQuadro &q, double atual)
{
    QHash<QRawFont, QSet<quint32>> fontes;
    // Laid out again from its text and font: the text item's own layout gave no glyphs.
    const auto junta = [&](const QString &texto, const QFont &fonte) {
        if (texto.isEmpty())
            return;
        QTextLayout l(QString(texto).replace(QLatin1Char('\n'), QChar::LineSeparator), fonte);
        l.beginLayout();
        while (l.createLine().isValid()) {
        }
        l.endLayout();
        for (const QGlyphRun &g : l.glyphRuns())
            for (const quint32 i : g.glyphIndexes())
                fontes[g.rawFont()].insert(i);
    };
    for (QGraphicsItem *i : cena.items()) {
        // Such an item is drawn at its own size whatever the zoom.
        if (i->flags() & QGraphicsItem::ItemIgnoresTransformations)
            continue;
        if (const auto *t = dynamic_cast<const QGraphicsTextItem *>(i))
            junta(t->toPlainText(), t->font());
        else if (const auto *t = dynamic_cast<const QGraphicsSimpleTextItem *>(i))
            junta(t->text(), t->font());
    }
    QList<TPreparo::TGlifos> r;
    const int base = q.GradeBase();
    QList<int> grades = gradesPreparo(q);
    std::sort(grades.begin(), grades.end(), std::greater<int>());
    for (const int g : grades) {
        const double escala = double(float(g)) / double(base);
        if (escala == atual)
            continue;
        for (auto it = fontes.cbegin(); it != fontes.cend(); ++it) {
            QList<quint32> indices(it.value().cbegin(), it.value().cend());
            std::sort(indices.begin(), indices.end());
            r.append({it.key(), indices, escala});
        }
    }
    return r;
}

// A font's glyphs at a scale, drawn over one another into a small opaque picture (as the
// window is: for a picture with alpha the glyphs are kept apart), at each quarter of a
// pixel a glyph can start at.
void pintaGlifos(TPreparo &p, const QElapsedTimer &relogio, int ms)
{
    QGraphicsView *v = p.form ? p.form->Vista() : nullptr;
    if (!v || !p.cena || v->scene() != p.cena) {
        p.glifosPendentes = false;
        p.glifos.clear();
        return;
    }
    if (p.glifosPendentes) {
        p.glifosPendentes = false;
        p.glifos = glifosCena(*p.cena, EstadoQuadro(), v->transform().m11());
    }
    QImage tela;
    QPainter pintor;
    while (!p.glifos.isEmpty() && (ms < 0 || relogio.elapsed() < ms)) {
        const TPreparo::TGlifos g = p.glifos.takeFirst();
        QGlyphRun run;
        run.setRawFont(g.fonte);
        run.setGlyphIndexes(g.indices);
        run.setPositions(QList<QPointF>(g.indices.size()));
        const double lado = std::ceil(2 * g.fonte.pixelSize() * g.escala) + 8;
        if (tela.width() < lado)
            tela = QImage(int(lado), int(lado), QImage::Format_RGB32);
        pintor.begin(&tela);
        pintor.setRenderHints(v->renderHints());
        pintor.setPen(Qt::white);
        pintor.scale(g.escala, g.escala);
        for (int quarto = 0; quarto < 4; ++quarto)
            pintor.drawGlyphRun(QPointF((4 + (quarto + 0.5) / 4) / g.escala, (lado * 0.7) / g.escala), run);
        pintor.end();
    }
}


// The next step's pictures past 200 %, for the tokens it could show.
void preparaVizinhos(TPreparo &p, TFrmVTT &f, const TEstadoQuadro &q, const QElapsedTimer &relogio, int ms)
{
    QGraphicsView *v = f.Vista();
    if (p.vizinhosPendentes) {
        p.vizinhosPendentes = false;
        p.vizinhos.clear();
        if (!v || !v->scene())
            return;
        for (const auto &[grade, area] : gradesVizinhas(q, *v))
            for (int t = 0; t < q.tokens.Tamanho(); ++t)
                if (const TItemToken *i = TokensVisuais::Item(f, t); i && i->isVisible() && i->sceneBoundingRect().intersects(area))
                    p.vizinhos.append({t, grade});
    }
    while (!p.vizinhos.isEmpty() && (ms < 0 || relogio.elapsed() < ms)) {
        const TPreparo::TVizinho n = p.vizinhos.takeFirst();
        if (const TItemToken *i = TokensVisuais::Item(f, n.token))
            TItemToken::Prepara(visualToken(*i, n.token, q.tokens.Linha(n.token), n.grade));
    }
}

}

namespace TokensVisuais {

int PinturasFeitas()
{
    return g_feitos;
}

void EsquecePinturas()
{
    retratosProntos().clear();
    circulosProntos().clear();
    barrasProntas().clear();
    marcasProntas().clear();
    rotulosProntos().clear();
}

bool Preparando()
{
    return preparo().form && haPreparo();
}

void PreparaCena(TFrmVTT &f)
{
    TPreparo &p = preparo();
    QGraphicsView *v = f.Vista();
    QGraphicsScene *cena = v ? v->scene() : nullptr;
    if (!cena)
        return;
    const int n = f.Itens().Tamanho();
    // A zoom step or a single new item keeps what was painted: its own first paint is small.
    constexpr int kMuitos = 50;
    if (p.form == &f && p.cena == cena && n < p.itensCena + kMuitos) {
        p.itensCena = std::min(p.itensCena, n);
        p.vizinhosPendentes = true;
        reservaPreparo();
        return;
    }
    formPreparo(p, f);
    p.cena = cena;
    p.itensCena = n;
    p.ladrilhos.clear();
    // Tiles of about the size of a small window: each one a few milliseconds at most.
    constexpr double kLado = 512;
    const QRectF r = cena->sceneRect();
    for (double y = r.top(); y < r.bottom(); y += kLado)
        for (double x = r.left(); x < r.right(); x += kLado)
            p.ladrilhos << QRectF(x, y, std::min(kLado, r.right() - x), std::min(kLado, r.bottom() - y));
    p.glifosPendentes = true;
    p.glifos.clear();
    p.vizinhosPendentes = true;
    reservaPreparo();
}

void Prepara(int ms)
{
    TPreparo &p = preparo();
    // The board gone: nothing of it is left to do (or the slices would run on unasked).
    if (!p.form) {
        p.tokens.clear();
        p.marcados.clear();
        p.ladrilhos.clear();
        p.glifosPendentes = false;
        p.glifos.clear();
        p.vizinhosPendentes = false;
        p.vizinhos.clear();
        return;
    }
    TFrmVTT &f = *p.form;
    const TEstadoQuadro &q = EstadoQuadro();
    const QList<int> grades = gradesPreparo(q);
    QElapsedTimer relogio;
    relogio.start();
    while (!p.tokens.isEmpty() && (ms < 0 || relogio.elapsed() < ms)) {
        const int t = p.tokens.takeFirst();
        p.marcados.remove(t);
        const TItemToken *i = Item(f, t);
        if (!i)
            continue;
        const QStringList l = q.tokens.Linha(t);
        for (const int g : grades)
            TItemToken::Prepara(visualToken(*i, t, l, g));
    }
    if (p.tokens.isEmpty())
        preparaVizinhos(p, f, q, relogio, ms);
    // The board's tiles after the tokens' pictures, in the slices only: a test or a
    // benchmark asking for everything at once wants the pictures.
    if (ms >= 0 && p.tokens.isEmpty() && p.vizinhos.isEmpty()) {
        pintaLadrilhos(p, relogio, ms);
        if (p.ladrilhos.isEmpty())
            pintaGlifos(p, relogio, ms);
    }
}


QStringList &Especies()
{
    static QStringList e;
    return e;
}

int TamanhoFonte(const QString &estilo)
{
    static const QHash<QString, int> tamanhos = {{QStringLiteral("40"), 20}, {QStringLiteral("35"), 17},
                                                {QStringLiteral("30"), 15}, {QStringLiteral("25"), 12},
                                                {QStringLiteral("20"), 10}, {QStringLiteral("15"), 8}};
    return tamanhos.value(estilo.mid(4, 2), 8);
}

TItemToken *Item(TFrmVTT &f, int t)
{
    return dynamic_cast<TItemToken *>(f.Itens().Acha(NomeQuadro::Token(t)));
}

bool Controlador(int t)
{
    const TSessao &s = Sessao();
    if (s.vMestre && !EstadoQuadro().vTransmitir)
        return true;
    bool ok = false;
    const qint64 per = s.vID_PER.trimmed().toLongLong(&ok);
    return ok && per > 0 &&
           IdsControle(EstadoQuadro().tokens.Linha(t).value(ColToken::CONTROLE)).contains(per);
}

TItemToken *Cria(TFrmVTT &f, int t)
{
    TEstadoQuadro &q = EstadoQuadro();
    if (t < 0 || t >= q.tokens.Tamanho())
        return nullptr;
    if (TItemToken *i = Item(f, t))
        return i;
    auto *i = new TItemToken(t, f.Fundo());
    f.Itens().Registra(NomeQuadro::Token(t), i);
    const QStringList l = q.tokens.Linha(t);
    const int j = q.GradeBase();
    bool okx = false, oky = false;
    double px = decimalItemToken(l.value(ColToken::PX), &okx);
    double py = decimalItemToken(l.value(ColToken::PY), &oky);
    if (!Sessao().vMontando && (!okx || !oky)) {
        // A single new token waits beside the configuration panel.
        const QPoint v = AparenciaToken::Estacionamento(t, f.PConfig ? f.PConfig->width() : 0, j);
        px = v.x();
        py = v.y();
        q.tokens.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(px)));
        q.tokens.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(py)));
        q.tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
    }
    i->setPos(q.ParaCena(QPointF(px * q.vGrade, py * q.vGrade)));
    Atualiza(f, t);
    // A load shares nothing: every copy reads the same rows.
    ImagemToken(f, t, l.value(ColToken::URL), false, false);
    return i;
}

void Redimensiona(TFrmVTT &f, int t, bool comGrade, int esquerda, int topo)
{
    TItemToken *i = Item(f, t);
    if (!i)
        return;
    const TEstadoQuadro &q = EstadoQuadro();
    const QStringList l = q.tokens.Linha(t);
    const QPointF b = Zoom::PosicaoToken(l.value(ColToken::PX), l.value(ColToken::PY), q.vGrade, comGrade, esquerda, topo);
    i->setPos(q.ParaCena(b));
    Atualiza(f, t);
}

void Atualiza(TFrmVTT &f, int t)
{
    TItemToken *i = Item(f, t);
    if (!i)
        return;
    const TEstadoQuadro &q = EstadoQuadro();
    const TSessao &s = Sessao();
    const QStringList l = q.tokens.Linha(t);
    // Looks at the board's square size; the item is scaled back to scene units.
    const double fator = q.Fator() > 0 ? q.Fator() : 1;
    if (!qFuzzyCompare(i->scale(), 1 / fator))
        i->setScale(1 / fator);
    const TItemToken::TVisual v = visualToken(*i, t, l, int(Uteis::ArredondaPar(q.vGrade)));
    i->Define(v);
    preparaToken(f, t);
    const QString visivel = l.value(ColToken::VISIVEL);
    const bool grave = v.status.contains(QLatin1String("Morto")) || v.status.contains(QLatin1String("Morrendo")) ||
                       v.status.contains(QLatin1String("Incapaz"));
    const double opacidadeStatus = grave ? 0.5 : 1;
    if (s.vMestre) {
        i->setVisible(true);
        i->setOpacity(AparenciaToken::OpacidadeMestre(visivel, q.vTransmitir) * opacidadeStatus);
    } else {
        i->setVisible(AparenciaToken::VisivelJogador(visivel, l.value(ColToken::TPINI), s.vID_PER));
        // A token not everybody sees looks faded to those who do.
        i->setOpacity((visivel.trimmed() == QLatin1String("S") ? 1.0 : 0.4) * opacidadeStatus);
    }
}

}

namespace {

struct TEsperaImagem {
    QPointer<TFrmVTT> form;
    QList<int> tokens;
    bool emCache = false;
};

QHash<QString, TEsperaImagem> &esperasImagem()
{
    static QHash<QString, TEsperaImagem> e;
    return e;
}

// Stored choices already read on this load, by creature and template.
QHash<QString, QString> &escolhasLidas()
{
    static QHash<QString, QString> e;
    return e;
}

bool personagemItemToken(const QString &ali)
{
    return ali == QLatin1String("PDJ") || ali == QLatin1String("ALI");
}

QString enderecoPadraoToken(const QStringList &l)
{
    if (l.value(ColToken::ALI) == QLatin1String("PDJ")) {
        const auto per = Uteis::IdValido(l.value(ColToken::ID_PER));
        return per ? Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("Token"),
                                     QString::number(*per))
                         .trimmed()
                   : QString();
    }
    const auto mon = Uteis::IdValido(l.value(ColToken::ID_MON));
    if (!mon)
        return {};
    const auto mod = Uteis::IdValido(l.value(ColToken::ID_MOD));
    const QString idMod = QString::number(mod ? *mod : 0);
    const QString chave = QString::number(*mon) + QLatin1Char('/') + idMod;
    const auto lida = escolhasLidas().constFind(chave);
    if (lida != escolhasLidas().cend())
        return *lida;
    const auto mestre = Uteis::IdValido(Campanha().vIdMestre);
    const QString idMestre = QString::number(mestre ? *mestre : 0);
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    QList<AparenciaToken::TEscolhaImagem> linhas;
    Uteis::RecordReader r(Uteis::SelectRows(
        QStringLiteral("imagens"), QStringLiteral("token"), QStringLiteral("IMAGEM,ID_CMP,ID_MOD,ID_USU"),
        QStringLiteral("ID_MON = 0") + QString::number(*mon) + QStringLiteral(" and TIPO = 'T' and ((ACESSO > 2) OR (ID_USU = 0") +
            idMestre + QStringLiteral("))"),
        QString()));
    while (r.next())
        linhas << AparenciaToken::TEscolhaImagem{r.value(u"IMAGEM"), r.value(u"ID_CMP"), r.value(u"ID_MOD"),
                                                 r.value(u"ID_USU")};
    const QString url = AparenciaToken::EscolheImagem(linhas, cmp ? QString::number(*cmp) : QString(), idMod, idMestre)
                            .trimmed();
    escolhasLidas().insert(chave, url);
    return url;
}

// The label again and the circle's own colours.
void semImagemToken(TFrmVTT &f, int t)
{
    TItemToken *i = TokensVisuais::Item(f, t);
    if (!i)
        return;
    TItemToken::TVisual v = i->Visual();
    v.imagem = QPixmap();
    v.rotuloVisivel = true;
    i->Define(v);
    preparaToken(f, t);
}

void mostraImagemToken(TFrmVTT &f, int t, const QPixmap &p)
{
    TItemToken *i = TokensVisuais::Item(f, t);
    if (!i)
        return;
    TItemToken::TVisual v = i->Visual();
    v.imagem = p;
    const QString ali = EstadoQuadro().tokens.Linha(t).value(ColToken::ALI);
    v.rotuloVisivel = !(ali == QLatin1String("PDJ") || ali == QLatin1String("PDM"));
    i->Define(v);
    preparaToken(f, t);
}

// A cached picture of a creature becomes the campaign's choice when it has none; only the
// master writes choices.
void guardaEscolhaToken(const QStringList &l, const QString &url)
{
    const TSessao &s = Sessao();
    const auto mon = Uteis::IdValido(l.value(ColToken::ID_MON));
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    if (!s.vMestre || !mon || !cmp || personagemItemToken(l.value(ColToken::ALI)))
        return;
    const auto mod = Uteis::IdValido(l.value(ColToken::ID_MOD));
    escolhasLidas().clear();
    Uteis::ServerSaveIfAbsent(QStringLiteral("imagens"), QStringLiteral("token"),
                              QStringLiteral("ID_MON = 0") + QString::number(*mon) + QStringLiteral(" and ID_CMP = 0") +
                                  QString::number(*cmp),
                              QStringLiteral("ID_CMP,ID_MON,ID_MOD,TIPO,IMAGEM"),
                              {QString::number(*cmp), QString::number(*mon), QString::number(mod ? *mod : 0),
                               QStringLiteral("T"), url});
}

// The address answered with no picture: the master's copy forgets the campaign's choice.
void esqueceEscolhaToken(const QStringList &l)
{
    const TSessao &s = Sessao();
    const auto mon = Uteis::IdValido(l.value(ColToken::ID_MON));
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    if (!s.vMestre || !mon || !cmp)
        return;
    escolhasLidas().clear();
    Uteis::ServerExec(QStringLiteral("delete from imagens.token where ID_MON = 0") + QString::number(*mon) +
                      QStringLiteral(" and ID_CMP = 0") + QString::number(*cmp));
}

void chegouImagemToken(const QString &url, const QImage &img, const QString &erro)
{
    const TEsperaImagem e = esperasImagem().take(url);
    if (!e.form)
        return;
    TFrmVTT &f = *e.form;
    const TTokensVTT &tk = EstadoQuadro().tokens;
    QPixmap p;
    if (!img.isNull()) {
        p = QPixmap::fromImage(img);
        TokensVisuais::Pixmaps().insert(url, p);
    }
    bool esqueceu = false, guardou = false;
    for (const int t : e.tokens) {
        // The token may show another address by now.
        if (tk.Linha(t).value(ColToken::URL).trimmed() != url)
            continue;
        if (!p.isNull()) {
            mostraImagemToken(f, t, p);
            if (e.emCache && !guardou) {
                guardaEscolhaToken(tk.Linha(t), url);
                guardou = true;
            }
        } else {
            semImagemToken(f, t);
            if (Imagens::RespondeuSemImagem(erro) && !esqueceu) {
                esqueceEscolhaToken(tk.Linha(t));
                esqueceu = true;
            }
        }
    }
}

}

namespace TokensVisuais {

QHash<QString, QPixmap> &Pixmaps()
{
    static QHash<QString, QPixmap> p;
    return p;
}

int Pendentes() { return int(esperasImagem().size()); }

void Limpa()
{
    Especies().clear();
    escolhasLidas().clear();
}

void ImagemToken(TFrmVTT &f, int t, const QString &url, bool salvar, bool enviar)
{
    if (!Item(f, t))
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    const QStringList l = tk.Linha(t);
    const QString endereco = url.trimmed().isEmpty() ? enderecoPadraoToken(l) : url.trimmed();
    tk.SetCampo(t, ColToken::URL, endereco);
    if (endereco.isEmpty() || !Imagens::EnderecoAceito(endereco)) {
        // Only http and https addresses are ever fetched.
        semImagemToken(f, t);
    } else if (const auto p = Pixmaps().constFind(endereco); p != Pixmaps().cend()) {
        mostraImagemToken(f, t, *p);
    } else {
        // The label shows until the picture arrives.
        semImagemToken(f, t);
        auto &espera = esperasImagem()[endereco];
        // A fetch asked for by a board form since closed answers no one: ask again.
        if (espera.form != &f)
            espera.tokens.clear();
        const bool primeiro = espera.tokens.isEmpty();
        espera.form = &f;
        if (!espera.tokens.contains(t))
            espera.tokens << t;
        if (primeiro) {
            TCacheImagens &cache = CacheImagens();
            espera.emCache = QFile::exists(cache.Arquivo(endereco));
            cache.testa = EstadoQuadro().vTestaImg;
            cache.Obtem(endereco, &f, [endereco](const QImage &img, const QString &erro) {
                chegouImagemToken(endereco, img, erro);
            });
        }
    }
    if (salvar)
        tk.GravaToken(t);
    if (enviar) {
        const TSessao &s = Sessao();
        const QString per = s.vID_PER.trimmed();
        if (s.vMestre || !per.isEmpty())
            EnviaCallBack(s.vMestre ? QStringLiteral("PDJ") : QStringLiteral("-") + per,
                          ComandosQuadro::Monta({QStringLiteral("IMG")}, {QString::number(t), endereco},
                                                {l.value(ColToken::TPINI)})
                              .Texto(),
                          tk);
    }
}

void RotToken(TFrmVTT &f, int t, const QString &texto)
{
    bool ok = false;
    const double angulo = decimalItemToken(texto, &ok);
    if (!ok || t == -1 || angulo == -1)
        return;
    TItemToken *i = Item(f, t);
    if (!i)
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    tk.SetCampo(t, ColToken::ANGULO, Uteis::FormatFloat2(float(angulo)));
    TItemToken::TVisual v = i->Visual();
    v.angulo = angulo;
    i->Define(v);
    preparaToken(f, t);
    if (Sessao().vMestre)
        tk.GravaToken(t);
}

}
