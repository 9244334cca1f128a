#include "ItemToken.h"

#include "ControleToken.h"
#include "FrmVTT.h"
#include "LinhaToken.h"
#include "Numeros.h"
#include "Sessao.h"

#include <QFont>
#include <QPainter>
#include <QScrollArea>

#include <cmath>

namespace {

constexpr double kLarguraStatus = 154;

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
    // One picture per token kept at screen resolution: panning only blits it.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setData(0, t);
}

void TItemToken::Define(const TVisual &v)
{
    prepareGeometryChange();
    m_v = v;
    m_textoStatus = QPainterPath();
    if (!m_v.status.isEmpty()) {
        // A path of the plain text: no markup a name or a condition may carry is read.
        const QFont f = fonteStatusToken();
        QPainterPath p;
        p.addText(0, 0, f, m_v.status);
        const QRectF r = p.boundingRect();
        const double y = m_v.statusSobre ? m_v.diametro / 2 + r.height() / 2 : m_v.diametro + r.height() + 1;
        m_textoStatus = p.translated(m_v.diametro / 2 - r.center().x(), y - r.bottom());
    }
    update();
}

QRectF TItemToken::boundingRect() const
{
    const double d = m_v.diametro;
    const double b = m_v.borda;
    QRectF r(-b, -m_v.alturaBarra - b, d + 2 * b, d + m_v.alturaBarra + 2 * b);
    if (!m_textoStatus.isEmpty())
        r = r.united(m_textoStatus.boundingRect().adjusted(-3, -3, 3, 3));
    return r;
}

void TItemToken::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    ++m_pinturas;
    const double d = m_v.diametro;
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF circulo(m_v.borda / 2.0, m_v.borda / 2.0, d - m_v.borda, d - m_v.borda);
    // With a picture the circle's colours go transparent; the picture fills the token.
    QColor preenchimento = m_v.preenchimento, borda = m_v.corBorda;
    if (!m_v.imagem.isNull()) {
        preenchimento.setAlpha(0);
        borda.setAlpha(0);
    }
    p->setPen(borda.alpha() ? QPen(borda, m_v.borda) : Qt::NoPen);
    p->setBrush(preenchimento);
    p->drawEllipse(circulo);
    if (!m_v.imagem.isNull()) {
        p->save();
        QPainterPath clip;
        clip.addEllipse(QRectF(0, 0, d, d));
        p->setClipPath(clip);
        p->translate(d / 2, d / 2);
        p->rotate(m_v.angulo);
        p->drawPixmap(QRectF(-d / 2, -d / 2, d, d), m_v.imagem, QRectF(m_v.imagem.rect()));
        p->restore();
    }
    if (m_v.rotuloVisivel && !m_v.rotulo.isEmpty()) {
        p->setFont(fonteRotuloToken(m_v.estilo));
        p->setPen(m_v.estilo.endsWith(QLatin1Char('W')) ? Qt::white : Qt::black);
        p->drawText(QRectF(0, 0, d, d), Qt::AlignCenter | Qt::TextSingleLine, m_v.rotulo);
    }
    if (m_v.deslocamento == QLatin1String("E") || m_v.deslocamento == QLatin1String("V")) {
        // The badge: wings for flying, a downward wedge for burrowing.
        p->setPen(QPen(QColor(40, 40, 40), std::max(1.0, d / 30)));
        p->setBrush(m_v.deslocamento == QLatin1String("V") ? QColor(255, 255, 255, 200) : QColor(139, 69, 19, 200));
        QPainterPath marca;
        if (m_v.deslocamento == QLatin1String("V")) {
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
        p->drawPath(marca);
    }
    if (m_v.barraVisivel) {
        const double h = m_v.alturaBarra;
        p->setPen(Qt::NoPen);
        p->setBrush(m_v.barra.cor);
        p->drawRect(QRectF(0, -h, m_v.barra.largura, h));
        p->setPen(QPen(QColor(0xFF, 0xD7, 0x00), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(0, -h, d, h));
    }
    if (!m_textoStatus.isEmpty()) {
        // The outline stands for the four offset copies: one path, stroked then filled.
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawPath(m_textoStatus);
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
        p->drawPath(m_textoStatus);
    }
}

namespace TokensVisuais {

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
    return i;
}

void Atualiza(TFrmVTT &f, int t)
{
    TItemToken *i = Item(f, t);
    if (!i)
        return;
    const TEstadoQuadro &q = EstadoQuadro();
    const TSessao &s = Sessao();
    const QStringList l = q.tokens.Linha(t);
    TItemToken::TVisual v = i->Visual();
    v.diametro = AparenciaToken::Diametro(l.value(ColToken::ESPACO), q.GradeBase(), l.value(ColToken::PROPORCAO));
    v.borda = AparenciaToken::Borda(v.diametro);
    const QString ali = l.value(ColToken::ALI);
    const auto cores =
        AparenciaToken::Cores(ali, AparenciaToken::NumeroEspecie(Especies(), ali, l.value(ColToken::ID_MON)));
    v.preenchimento = cores.preenchimento;
    v.corBorda = cores.borda;
    v.rotulo = l.value(ColToken::ABREVIADO);
    v.estilo = AparenciaToken::EstiloRotulo(v.diametro, cores.rotuloBranco);
    v.alturaBarra = AparenciaToken::AlturaBarra(v.diametro);
    v.barraVisivel = Controlador(t);
    v.barra = AparenciaToken::Barra(l.value(ColToken::PV), v.diametro);
    v.deslocamento = l.value(ColToken::DESLOCA);
    bool ok = false;
    v.angulo = decimalItemToken(l.value(ColToken::ANGULO), &ok);
    i->Define(v);
    const QString visivel = l.value(ColToken::VISIVEL);
    const bool grave = v.status.contains(QLatin1String("Morto")) || v.status.contains(QLatin1String("Morrendo")) ||
                       v.status.contains(QLatin1String("Incapaz"));
    const double opacidadeStatus = grave ? 0.5 : 1;
    if (s.vMestre) {
        i->setVisible(true);
        i->setOpacity(AparenciaToken::OpacidadeMestre(visivel, q.vTransmitir) * opacidadeStatus);
    } else {
        i->setVisible(AparenciaToken::VisivelJogador(visivel, l.value(ColToken::TPINI), s.vID_PER));
        i->setOpacity(opacidadeStatus);
    }
}

}
