/*
 * Cuts the scene's lights as holes in one dark mask over the map and keeps the rows that describe
 * them. GetLuzes empties the mask, reads the rows again and cuts the fixed lights; LuzesTokens
 * then follows the tokens. Each row remembers its hole in `indice`, so a later LuzesTokens moves
 * that hole instead of adding one. The rows are a single static list, shared with the panel, Salva
 * and LuzesDoToken. Radii and places are worked out in scene pixels, and AddLuz multiplies them by
 * the item's scale to get mask pixels.
 */
#include "LuzVTT.h"

#include "ComandosQuadro.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "PainelLuzVTT.h"
#include "Sessao.h"
#include "Stores.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <cmath>

namespace {

constexpr double MaiorLadoLuz = 8190;

}

TItemLuz::TItemLuz(QGraphicsItem *pai) : QGraphicsItem(pai)
{
    setData(0, QStringLiteral("RLuz"));
    // The mask lies over the map, so it must let presses through to the pieces under it.
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
}

void TItemLuz::SetArea(const QSizeF &mapa)
{
    // Item calls this at every lookup; an unchanged size must not cost a repaint.
    if (QRectF(QPointF(0, 0), mapa) == m_area)
        return;
    // Must come before m_area changes, because boundingRect returns m_area and the scene still
    // needs the old one.
    prepareGeometryChange();
    m_area = QRectF(QPointF(0, 0), mapa);
    const double maior = std::max(mapa.width(), mapa.height());
    // A map of 16380 x 8190 gets 0.5 and a raster of 8190 x 4095; a smaller map stays at 1 and is
    // not enlarged.
    m_escala = maior > MaiorLadoLuz ? MaiorLadoLuz / maior : 1;
    update();
}

QSize TItemLuz::Raster() const
{
    // Rounded up, so a fraction of a pixel at the right or lower edge is still covered.
    return QSize(int(std::ceil(m_area.width() * m_escala)), int(std::ceil(m_area.height() * m_escala)));
}

void TItemLuz::RepintaMudanca()
{
    // The scale test also guards the division below.
    if (m_mascara.TudoMudou() || !(m_escala > 0)) {
        update();
        return;
    }
    // A pixel wider each side: a zoomed view's smoothing reaches the neighbours.
    const QRectF r = QRectF(m_mascara.AreaMudada()).adjusted(-1, -1, 1, 1);
    // From raster pixels back to scene units: at scale 0.5 a change at (10, 10) of 20 x 20 widens
    // to (9, 9) of 22 x 22 and repaints (18, 18) of 44 x 44.
    update(QRectF(r.topLeft() / m_escala, r.size() / m_escala));
}

void TItemLuz::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    m_mascara.Paint(*p, m_area, Raster());
}

namespace LuzVTT {

namespace {

// Until GetMap has set a scene, the document's own current scene stands in.
QString cenaLuz() { return MapaVTT::Atual().cena.isEmpty() ? Uteis::CenaVTT() : MapaVTT::Atual().cena; }
QString secaoLuz() { return QStringLiteral("Luzes") + cenaLuz(); }

double baseLuz(TFrmVTT &f)
{
    const int g = f.Estado().GradeBase();
    // A scene without a grid still needs a length for its radii.
    return g > 0 ? g : 30;
}

// Token t's centre in scene pixels; false without its item.
bool centroTokenLuz(TFrmVTT &f, int t, QPointF &c)
{
    TItemToken *i = TokensVisuais::Item(f, t);
    if (!i)
        return false;
    const double d = i->Visual().diametro;
    c = i->mapToItem(f.Fundo(), QPointF(d / 2, d / 2));
    return true;
}

}

QVector<Luzes::TLinhaLuz> &Linhas()
{
    static QVector<Luzes::TLinhaLuz> l;
    return l;
}

TItemLuz *Item(TFrmVTT &f)
{
    auto *i = dynamic_cast<TItemLuz *>(f.Itens().Acha(QStringLiteral("RLuz")));
    if (!i) {
        i = new TItemLuz(f.Fundo());
        i->setZValue(1e5);
        // The callback holds the bare pointer; it is stored in the item's own mask and goes with
        // it.
        i->Mascara().Repinta = [i] { i->RepintaMudanca(); };
        f.Itens().Registra(QStringLiteral("RLuz"), i);
        i->hide();
    }
    // Done at each lookup, so the mask follows a map whose size changed since.
    i->SetArea(f.Fundo()->rect().size());
    return i;
}

int AddLuz(TFrmVTT &f, const QPointF &centro, double raio, bool esmaecer, double escuro, bool penumbra, int indice)
{
    const Luzes::THole h = Luzes::Hole(raio, esmaecer, escuro, penumbra, baseLuz(f));
    if (!h.existe)
        return -1;
    TItemLuz *item = Item(f);
    TLightMask &m = item->Mascara();
    const double s = item->Escala();
    const QPointF c = centro * s;
    // An index outside the mask counts as no hole yet, and a new one is added.
    if (indice < 0 || indice >= m.LightsCount())
        return m.AddLight(c, float(h.raio * s), float(h.rim * s), 0);
    m.SetLightCenter(indice, c);
    // No rim for an update whose darkvision falls short of its light.
    m.SetLightRadius(indice, float(h.raio * s), float(std::max(0.0, h.rim) * s));
    return indice;
}

void LuzesTokens(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    const TTokensVTT &tk = f.Estado().tokens;
    for (Luzes::TLinhaLuz &l : Linhas()) {
        if (l.Fixa())
            continue;
        const double raio = Luzes::Metros(l.raio), escuro = Luzes::Metros(l.escuro);
        // Written as negations so that a value that is not a number also counts as nothing to
        // draw.
        if (!(raio > 0) && !(escuro > 0))
            continue;
        const int t = tk.GetToken(l.chave, QString());
        QPointF c;
        if (t < 0 || !centroTokenLuz(f, t, c))
            continue;
        const QStringList r = tk.Linha(t);
        const bool visao = Luzes::UsaVisao(s.vMestre, s.vID_PER, r.value(ColToken::VISIVEL), r.value(ColToken::ID_PER),
                                           r.value(ColToken::CONTROLE));
        // A viewer without this token's vision gets the plain light only: darkvision 0 and no
        // penumbra.
        l.indice = visao ? AddLuz(f, c, raio, l.esmaecer == QLatin1String("1"), escuro, l.penumbra == QLatin1String("1"), l.indice)
                         : AddLuz(f, c, raio, l.esmaecer == QLatin1String("1"), 0, false, l.indice);
    }
}

void GetLuzes(TFrmVTT &f)
{
    TItemLuz *item = Item(f);
    TLightMask &m = item->Mascara();
    // The holes' indices end here; the rows that held them are replaced below.
    m.ClearLights();
    TEstadoQuadro &q = f.Estado();
    item->setVisible(q.vLuzes);
    IniStore &ini = Uteis::Store(Uteis::Doc::Vtt);
    const QString secao = secaoLuz();
    q.vLuar = Uteis::MemIniOp(ini, QStringLiteral("L"), secao, QStringLiteral("LUAR")) == QLatin1String("True");
    m.SetDarkOpacity(q.vLuar ? 0.75f : 1.0f);
    m.SetDefaultFeather(float(30 * item->Escala()));
    m.SetDefaultHoleOpacity(0);
    QVector<Luzes::TTokenLuz> tokens;
    for (int t = 0; t < q.tokens.Tamanho(); ++t)
        tokens.append({q.tokens.Linha(t).value(ColToken::TPINI), q.tokens.Linha(t).value(ColToken::NOME)});
    Linhas() = Luzes::Linhas(tokens, Uteis::MemIniOp(ini, QStringLiteral("L"), secao, QStringLiteral("TOKENS")),
                             Uteis::MemIniOp(ini, QStringLiteral("L"), secao, QStringLiteral("FIXOS")));
    const double base = baseLuz(f);
    // The mask was just emptied, so each fixed light is added with -1.
    for (Luzes::TLinhaLuz &l : Linhas())
        if (l.Fixa())
            l.indice = AddLuz(f, QPointF(Luzes::Metros(l.x) * base, Luzes::Metros(l.y) * base), Luzes::Metros(l.raio),
                              l.esmaecer == QLatin1String("1"), 0, false, -1);
    LuzesTokens(f);
    PainelLuzVTT::MontaGrid(f);
    f.Pecas().OrdenarObjetos(f);
}

bool Salva(TFrmVTT &f, bool comLuz, bool luar)
{
    IniStore &ini = Uteis::Store(Uteis::Doc::Vtt);
    const QString secao = secaoLuz();
    const Luzes::TTextos t = Luzes::Textos(Linhas());
    Uteis::MemIniOp(ini, QStringLiteral("G"), cenaLuz(), QStringLiteral("Luz"),
                    comLuz ? QStringLiteral("ComLuz") : QStringLiteral("SemLuz"));
    Uteis::MemIniOp(ini, QStringLiteral("G"), secao, QStringLiteral("LUAR"), luar ? QStringLiteral("True") : QStringLiteral("False"));
    Uteis::MemIniOp(ini, QStringLiteral("G"), secao, QStringLiteral("TOKENS"), t.tokens);
    Uteis::MemIniOp(ini, QStringLiteral("G"), secao, QStringLiteral("FIXOS"), t.fixos);
    f.Estado().vLuar = luar;
    // A refused save returns before the players are told to read the lights again.
    if (!Uteis::GravaVTT())
        return false;
    if (Sessao().vVTTAberto)
        f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("LUZ")}, {}).Texto());
    return true;
}

QString Cena() { return cenaLuz(); }

QVector<int> LuzesDoToken(const QString &tpini)
{
    QVector<int> r;
    // One token may have several rows; those without a hole are left out.
    for (const Luzes::TLinhaLuz &l : Linhas())
        if (!l.Fixa() && l.chave == tpini && l.indice >= 0)
            r.append(l.indice);
    return r;
}

}
