/*
 * Builds the scene's map on the board: background, grid, fog areas, walls and newly added objects,
 * registered by name as children of the Fundo item. GetMap reads the settings into the shared
 * Atual() and the board state, then calls the apply step of Objetos(), which sets the map's size
 * before the background and grid that depend on it. Shapes are computed in board pixels at the
 * current zoom and divided by Fator() into scene units. The picture arrives in a callback, which
 * first checks that the board and the link are still current. Presses and hovers on a shape go
 * back out through Objetos().
 */
#include "MapaVTT.h"

#include "TextosVTT.h"
#include "PainelLuzVTT.h"
#include "ConfigVTT.h"

#include "CacheImagens.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <cmath>
#include <QComboBox>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMouseEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextLayout>
#include <QPen>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>

#include <tuple>

namespace {

const QString NomeFundoMapa = QStringLiteral("ImgFundoLadrilhos");
const QString NomeGradeMapa = QStringLiteral("Grid");

// A static inside a function, so it is ready at the first call whatever the order of
// initialisation. It starts with the pending object and SetObjetos keeps it non-null, which is why
// Objetos() can dereference it unchecked.
std::unique_ptr<IObjetosVTT> &objetosMapa()
{
    static std::unique_ptr<IObjetosVTT> o = std::make_unique<TObjetosPendentes>();
    return o;
}

// What keeps the scene's map from showing, said on the board under its bar: a message
// window here stood in front of the whole copy while the board opened. A press puts it away.
class TAvisoMapa : public QLabel {
public:
    // The board is the parent and so owns the label; the label also filters the board's events, to
    // stay centred when the board is resized.
    explicit TAvisoMapa(TFrmVTT &f) : QLabel(&f), m_f(f)
    {
        setObjectName(QStringLiteral("LbAvisoMapa"));
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setMargin(8);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setToolTip(QStringLiteral("Clique para fechar"));
        f.installEventFilter(this);
        hide();
    }
    void Mostra(const QString &texto)
    {
        setText(texto);
        // Placed after the text is set, because the height depends on how the text wraps.
        posiciona();
        show();
        raise();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only a visible notice is moved; a hidden one is placed again by Mostra. The event itself
        // goes on to the base class and is not swallowed.
        if (o == &m_f && e->type() == QEvent::Resize && isVisible())
            posiciona();
        return QLabel::eventFilter(o, e);
    }
    void mousePressEvent(QMouseEvent *) override { hide(); }

private:
    void posiciona()
    {
        // At most 480 wide, with 8 pixels free at each side, but not under 100: a board 400 wide
        // gives a label of 384 at x = 8.
        const int largura = std::min(480, std::max(m_f.width() - 16, 100));
        setGeometry((m_f.width() - largura) / 2, m_f.AlturaBarra() + 8, largura, heightForWidth(largura));
    }
    TFrmVTT &m_f;
};

TAvisoMapa *avisoMapa(TFrmVTT &f)
{
    // One label per board: it is found by its object name among the direct children and made only
    // when absent.
    auto *a = f.findChild<TAvisoMapa *>(QStringLiteral("LbAvisoMapa"), Qt::FindDirectChildrenOnly);
    return a ? a : new TAvisoMapa(f);
}

void alertaMapa(TFrmVTT &f, const QString &texto)
{
    // The reason is also kept in `recusa`, so other code can tell that the last apply was refused.
    MapaVTT::Atual().recusa = texto;
    Uteis::Trace(QStringLiteral("TFrmVTT.Alerta (") + texto + QLatin1Char(')'));
    avisoMapa(f)->Mostra(texto);
}

// Board pixels to scene units.
QRectF cenaMapa(TFrmVTT &f, const QRectF &quadro)
{
    // At a factor of 1.5, a board rectangle at x = 90 and 45 wide becomes x = 60 and 30 wide.
    const double z = f.Estado().Fator();
    return QRectF(quadro.x() / z, quadro.y() / z, quadro.width() / z, quadro.height() / z);
}

void removeMapa(TFrmVTT &f, const QString &nome)
{
    if (QGraphicsItem *i = f.Itens().Acha(nome)) {
        // The name leaves the registry before the item is deleted, so no lookup can hand out a
        // dead pointer.
        f.Itens().Remove(nome);
        delete i;
    }
}

TFundoLadrilhos *fundoMapa(TFrmVTT &f)
{
    // The unchecked cast relies on this name being registered for a TFundoLadrilhos and nothing
    // else.
    auto *fundo = static_cast<TFundoLadrilhos *>(f.Itens().Acha(NomeFundoMapa));
    if (!fundo) {
        fundo = new TFundoLadrilhos(f.Fundo());
        // Below the grid, which MontaGrid puts at -1.
        fundo->setZValue(-2);
        fundo->setData(0, NomeFundoMapa);
        f.Itens().Registra(NomeFundoMapa, fundo);
    }
    return fundo;
}

}

// ---- TFormaVTT

namespace {

// A fog area's label. The text item walks its whole document on every paint, which on a
// board of many areas was a quarter of a frame showing them all; its lines, laid out by
// the document as before, are kept as glyph runs and drawn straight.
class TRotuloForma : public QGraphicsTextItem {
public:
    using QGraphicsTextItem::QGraphicsTextItem;

    void paint(QPainter *p, const QStyleOptionGraphicsItem *o, QWidget *w) override
    {
        // A selected, focused or editable label needs the cursor and frame that Qt draws; those,
        // and a label whose lines are not laid out, take the slow way.
        if ((o->state & (QStyle::State_Selected | QStyle::State_HasFocus))
            || textInteractionFlags() != Qt::NoTextInteraction || !linhasProntas())
            return QGraphicsTextItem::paint(p, o, w);
        // Glyph runs carry no colour, so the pen gives it, and a new colour needs no new runs.
        p->setPen(defaultTextColor());
        for (const QGlyphRun &g : m_linhas)
            p->drawGlyphRun(QPointF(0, 0), g);
    }

private:
    bool linhasProntas()
    {
        QTextDocument *d = document();
        // The runs hold as long as the text revision, the wrap width and the font stay the same; a
        // change to any of them builds the lines again.
        const auto chave = std::make_tuple(d->revision(), d->textWidth(), font());
        if (m_pronto && chave == m_chave)
            return true;
        m_linhas.clear();
        // Stays false until the last block is done, so a return halfway leaves no partial label
        // marked as ready.
        m_pronto = false;
        d->size();   // lays the document out when it is not yet
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            const QTextLayout *l = b.layout();
            // A block with text but no lines has not been laid out; an empty block is no obstacle.
            if (!l || (!b.text().isEmpty() && l->lineCount() == 0))
                return false;
            for (int i = 0; i < l->lineCount(); ++i)
                for (QGlyphRun g : l->lineAt(i).glyphRuns()) {
                    QList<QPointF> posicoes = g.positions();
                    // Glyph positions are relative to their block's layout; adding its position
                    // places them in the document, or all blocks would be drawn over each other.
                    for (QPointF &ponto : posicoes)
                        ponto += l->position();
                    g.setPositions(posicoes);
                    m_linhas << g;
                }
        }
        m_chave = chave;
        m_pronto = true;
        return true;
    }

    std::tuple<int, qreal, QFont> m_chave;
    bool m_pronto = false;
    QList<QGlyphRun> m_linhas;
};

}

TFormaVTT::TFormaVTT(const Mapa::TForma &forma, TFrmVTT &f, QGraphicsItem *pai)
    : QGraphicsPathItem(pai), m_forma(forma), m_f(f)
{
    // The item sits at the area's top left corner and its path starts at (0, 0), so the rotation
    // below can turn about the local centre.
    const QRectF r = cenaMapa(f, forma.geometria);
    setPos(r.topLeft());
    QPainterPath caminho;
    const QRectF local(QPointF(0, 0), r.size());
    // Shape 2 is rounded by half its shorter side: 100 x 60 gets a radius of 30 and becomes a
    // capsule, and a square becomes a circle.
    if (forma.forma == 2)
        caminho.addRoundedRect(local, qMin(local.width(), local.height()) / 2,
                               qMin(local.width(), local.height()) / 2);
    else
        caminho.addRect(local);
    setPath(caminho);
    setTransformOriginPoint(local.center());
    setRotation(forma.rotacao);
    setData(0, forma.nome);
    setData(1, forma.tag);
    // The player's nested areas take the shape's own fill: black, or none over an invisible
    // frame, whose area still opens at the touch.
    const QRgb fundo = forma.preenchimento;
    setBrush(qAlpha(fundo) ? QBrush(QColor::fromRgba(fundo)) : QBrush(Qt::NoBrush));
    if (qAlpha(forma.traco)) {
        QPen caneta(QColor::fromRgba(forma.traco), 1);
        // Keeps the outline one pixel wide at any zoom of the view.
        caneta.setCosmetic(true);
        setPen(caneta);
    } else {
        setPen(Qt::NoPen);
    }
    // Only shapes with a hover handler ask for hover events.
    setAcceptHoverEvents(forma.openNevoa || forma.parede);
    // A shape without a press handler lets the press through to what lies under it.
    if (!forma.objetoMouseDown)
        setAcceptedMouseButtons(Qt::NoButton);
    if (!forma.nomeRotulo.isEmpty()) {
        // Plain text: a group named "<b>x</b>" shows those characters.
        m_rotulo = new TRotuloForma(this);
        m_rotulo->setData(0, forma.nomeRotulo);
        // Carriage returns become line feeds, so the stored breaks show as lines.
        m_rotulo->setPlainText(QString(forma.rotulo).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        m_rotulo->setTextWidth(80);
        QTextOption o = m_rotulo->document()->defaultTextOption();
        o.setAlignment(Qt::AlignLeft);
        o.setWrapMode(QTextOption::WordWrap);
        m_rotulo->document()->setDefaultTextOption(o);
        m_rotulo->setDefaultTextColor(Qt::white);
        QFont fonte = m_rotulo->font();
        fonte.setPixelSize(15);
        m_rotulo->setFont(fonte);
        // Centres a box of 80 x 60, whatever the text's real height: in an area of 200 x 100 it
        // starts at (60, 20), and in one 40 wide it starts at x = -20, outside the shape.
        m_rotulo->setPos((local.width() - 80) / 2, (local.height() - 60) / 2);
        m_rotulo->setAcceptedMouseButtons(Qt::NoButton);
    }
}

void TFormaVTT::mousePressEvent(QGraphicsSceneMouseEvent *e)
{
    if (!m_forma.objetoMouseDown) {
        // An ignored press goes on to the next item below.
        e->ignore();
        return;
    }
    const TEstadoQuadro &q = m_f.Estado();
    // Both points are given in board pixels: the press is first mapped out of the shape's own,
    // possibly rotated, coordinates into those of its parent.
    MapaVTT::Objetos().ObjetoMouseDownEm(m_f, m_forma.nome, m_forma.tag, q.ParaQuadro(mapToParent(e->pos())),
                                         q.ParaQuadro(pos()));
    e->accept();
}

void TFormaVTT::hoverMoveEvent(QGraphicsSceneHoverEvent *)
{
    // Fog comes first: a shape with both flags calls OpenNevoa only.
    if (m_forma.openNevoa)
        MapaVTT::Objetos().OpenNevoa(m_f, m_forma.tag);
    else if (m_forma.parede)
        MapaVTT::Objetos().Parede(m_f, m_forma.tag);
}

// ---- the pending apply

void TObjetosPendentes::BtnAplicaClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAplicaClick"));
    MapaVTT::TMapaAtual &a = MapaVTT::Atual();
    // Cleared before the checks, so an apply that passes them leaves no old refusal behind.
    a.recusa.clear();
    // Looked up directly, because avisoMapa would create a label just to hide it.
    if (auto *aviso = f.findChild<QLabel *>(QStringLiteral("LbAvisoMapa"), Qt::FindDirectChildrenOnly))
        aviso->hide();
    TEstadoQuadro &q = f.Estado();
    const Mapa::TConfigMapa &c = a.config;
    if (c.link.trimmed().isEmpty()) {
        // A scene without its picture yet (a new campaign's first board) is still a board of
        // its size and grid: the tokens on it are dragged, the fog laid, within its bounds.
        if (q.vMapa[0][0] > 0 && q.vMapa[0][1] > 0 && q.vMapa[0][4] > 0) {
            f.Fundo()->setRect(0, 0, q.vMapa[0][0], q.vMapa[0][1]);
            TFundoLadrilhos *fundo = fundoMapa(f);
            fundo->SetNiveis(nullptr);
            fundo->SetTamanho(f.Fundo()->rect().size());
            if (c.livre) {
                if (QGraphicsItem *g = f.Itens().Acha(NomeGradeMapa))
                    g->hide();
            } else {
                MapaVTT::MontaGrid(f);
            }
        }
        // Even with the board laid out, a missing link is reported as a refusal.
        return alertaMapa(f, QStringLiteral("Defina um link de uma imagem"));
    }
    if (!Imagens::EnderecoAceito(c.link))
        return alertaMapa(f, QStringLiteral("O Link não é um URL válido"));
    if (q.vMapa[0][0] <= 0 || q.vMapa[0][1] <= 0)
        return alertaMapa(f, QStringLiteral("Defina um tamanho válido para a imagem"));
    if (q.vMapa[0][4] <= 0)
        return alertaMapa(f, QStringLiteral("Defina um tamanho válido para a Grade, mesmo se for livre"));
    // Comes before the two steps below: both the background and the grid take their size from this
    // rectangle.
    f.Fundo()->setRect(0, 0, q.vMapa[0][0], q.vMapa[0][1]);
    MapaVTT::CarregaFundo(f);
    if (c.livre) {
        // Hidden and not removed, so MontaGrid can show the same item again.
        if (QGraphicsItem *g = f.Itens().Acha(NomeGradeMapa))
            g->hide();
    } else {
        MapaVTT::MontaGrid(f);
    }
}

// ---- the board's map

namespace MapaVTT {

TMapaAtual &Atual()
{
    // One state for the whole program, not one per board.
    static TMapaAtual a;
    return a;
}

IObjetosVTT &Objetos() { return *objetosMapa(); }

void SetObjetos(std::unique_ptr<IObjetosVTT> o)
{
    // Passing null brings the pending object back instead of leaving none.
    objetosMapa() = o ? std::move(o) : std::make_unique<TObjetosPendentes>();
}

void GetMap(TFrmVTT &f, const QString &cena)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetMap (") + cena + QLatin1Char(')'));
    TEstadoQuadro &q = f.Estado();
    // The trail and the map rows of the former scene are dropped before the new settings are read.
    q.vTrilha.Limpa();
    q.vMapa = {};
    TMapaAtual &a = Atual();
    // The light code names its sections by this scene.
    a.cena = cena;
    a.config = Mapa::LeConfig(Uteis::Store(Uteis::Doc::Vtt), cena, f.width(), f.height());
    const Mapa::TConfigMapa &c = a.config;
    q.SetGrade(c.grade);
    q.vVerLog = c.verLog;
    // The lock setting has effect only in a player's session.
    q.vTrava = c.trava && Sessao().vPDJ;
    q.vLimite = !c.exede;
    q.vMapa[0] = c.linha0;
    if (QWidget *luzes = f.ItemBarra(QStringLiteral("BoxTop14")))
        luzes->setVisible(Sessao().vMestre);
    PainelLuzVTT::LeComLuz(f);
    // The panel shows the slot as loaded; a loaded slot may be opened.
    if (f.Config) {
        f.Config->Preenche();
        f.Config->BtnOpen->setEnabled(true);
    }
    // Must follow the lines above, because the apply step reads the settings, the grid size and
    // vMapa[0] that they fill.
    Objetos().BtnAplicaClick(f);
    // A scene without a valid Grade cannot be zoomed; the list waits for one (and for the
    // configuration panel to close).
    if (f.CmbZoom)
        f.CmbZoom->setEnabled(q.vMapa[0][4] > 0 && !(f.PConfig && f.PConfig->isVisible()));
}

// `pronto` gets an empty text on success and the error on failure. It is not called at all when
// the board is gone or another link has taken over by the time the picture arrives.
void CarregaFundo(TFrmVTT &f, std::function<void(const QString &erro)> pronto)
{
    TFundoLadrilhos *fundo = fundoMapa(f);
    fundo->SetTamanho(f.Fundo()->rect().size());
    TCacheImagens &cache = CacheImagens();
    cache.testa = f.Estado().vTestaImg;
    const QString link = Atual().config.link;
    // Turns null when the board is destroyed, which may happen before the picture comes.
    QPointer<TFrmVTT> form(&f);
    cache.Obtem(link, &f, [form, link, pronto](const QImage &img, const QString &erro) {
        if (!form)
            return;
        // A newer scene replaced this picture meanwhile.
        if (Atual().config.link != link)
            return;
        if (img.isNull()) {
            alertaMapa(*form, erro);
            if (pronto)
                pronto(erro);
            return;
        }
        // The background is looked up again by name, since the item seen when the load began may
        // have been replaced.
        fundoMapa(*form)->SetImagem(img, [pronto] {
            if (pronto)
                pronto(QString());
        });
    });
}

void MontaGrid(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.MontaGrid"));
    TEstadoQuadro &q = f.Estado();
    const double z = q.Fator();
    // The grid is computed at the zoomed size and divided back below: a step of 45 board pixels at
    // factor 1.5 is 30 scene units.
    const QSizeF mapa = f.Fundo()->rect().size() * z;
    const Mapa::TGeometriaGrade g = Mapa::Grade(mapa.width(), mapa.height(), q.vGrade, q.vMapa[0]);
    auto *grade = static_cast<TGradeVTT *>(f.Itens().Acha(NomeGradeMapa));
    // The grid item is made once and afterwards only moved and redefined.
    if (!grade) {
        grade = new TGradeVTT(f.Fundo());
        grade->setZValue(-1);
        grade->setData(0, NomeGradeMapa);
        f.Itens().Registra(NomeGradeMapa, grade);
    }
    grade->setPos(g.x / z, g.y / z);
    grade->Define(g.colunas, g.linhas, g.passo / z, QColor::fromRgba(Atual().config.cor));
    grade->show();
}

void MontaNevoa(TFrmVTT &f, int linha)
{
    // -1 means that no row was added.
    if (linha == -1)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.MontaNevoa (%1)").arg(linha));
    // The label goes with its shape.
    f.Itens().Remove(QStringLiteral("LBFog") + QString::number(linha));
    // Deleting the shape destroys its child label too, so the label's name had to leave the
    // registry first.
    removeMapa(f, NomeQuadro::Nevoa(linha));
    const Mapa::TForma forma = Mapa::FormaNevoa(f.Estado(), linha, Sessao().vMestre, Sessao().vPDJ);
    // No shape is drawn here; the tokens under the row are handled as under open fog (modo 1).
    if (forma.autoVer) {
        Objetos().AutoVer(f, linha, 1);
        return;
    }
    if (!forma.valida)
        return;
    auto *item = new TFormaVTT(forma, f, f.Fundo());
    f.Itens().Registra(forma.nome, item);
    // The label is registered under its own name but still belongs to the shape.
    if (item->Rotulo())
        f.Itens().Registra(forma.nomeRotulo, item->Rotulo());
}

void MontaParede(TFrmVTT &f, int linha)
{
    if (linha < 0 || linha >= f.Estado().GridParedes.Linhas())
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.MontaParede (%1)").arg(linha));
    const Mapa::TForma forma = Mapa::FormaParede(f.Estado(), linha, Sessao().vMestre, f.Estado().vTransmitir);
    if (!forma.valida)
        return;
    // The element keeps its name, so the zoom and the stacking find it; its looks are the row's.
    removeMapa(f, forma.nome);
    auto *item = new TFormaVTT(forma, f, f.Fundo());
    f.Itens().Registra(forma.nome, item);
}

void AddObj(TFrmVTT &f, double x, double y)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.AddObj"));
    TEstadoQuadro &q = f.Estado();
    const int camada = f.CamadaEditor;
    // On a grid a new event covers the square pressed.
    if (camada == 1 && !Atual().config.livre && q.vGrade > 0) {
        // The grid's offsets in whole pixels (0 when not a number).
        const double ox = Atual().config.esquerda.trimmed().toInt(), oy = Atual().config.topo.trimmed().toInt();
        // Snaps to the corner of the square: with squares of 30 and an offset of 5, x = 70 becomes
        // 65. Rounding down, not towards zero, keeps this right before the offset, where x = 0
        // becomes -25.
        x = std::floor((x - ox) / q.vGrade) * q.vGrade + ox;
        y = std::floor((y - oy) / q.vGrade) * q.vGrade + oy;
    }
    // The row is created first, because the drawing functions below read it by the index returned
    // here.
    const int r = Mapa::NovoObjeto(q, camada, x, y, Atual().formaNova);
    switch (camada) {
    case 0:
        MontaNevoa(f, r);
        break;
    case 1: {
        // An item left under this row's name is deleted, so that the new one does not double it.
        removeMapa(f, NomeQuadro::Evento(r));
        const double z = q.Fator();
        auto *e = new QGraphicsRectItem(0, 0, q.vGrade / z, q.vGrade / z, f.Fundo());
        e->setPos(x / z, y / z);
        QPen caneta(QColor(0, 255, 0), 1);
        caneta.setCosmetic(true);
        e->setPen(caneta);
        e->setBrush(Qt::NoBrush);
        e->setData(0, NomeQuadro::Evento(r));
        // The row number travels with the item.
        e->setData(1, r);
        f.Itens().Registra(NomeQuadro::Evento(r), e);
        break;
    }
    case 2:
        MontaParede(f, r);
        break;
    case 3:
        Objetos().MontaImagem(f, r);
        break;
    default:
        // An unknown layer draws nothing and leaves before Adicionado is called.
        return;
    }
    Objetos().Adicionado(f, camada, r);
    if (f.PENP) {
        f.PENP->show();
        f.PENP->raise();
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.AddObj (fim)"));
}

void Texto(TFrmVTT &f, double x, double y) { TextosVTT::Texto(f, x, y); }

}
