#include "EntradaVTT.h"

#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Numeros.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Trace.h"

#include <QComboBox>
#include <QGestureEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

const QString NomeMarcaClique = QStringLiteral("RMouse");

QPointF cenaEntrada(TFrmVTT &f, const QPointF &quadro)
{
    return f.Estado().ParaCena(quadro);
}

QPointF quadroEntrada(TFrmVTT &f, const QPointF &cena)
{
    return f.Estado().ParaQuadro(cena);
}

// The items under a press that leave it to the background: the map, its picture, the
// grid, the events rectangle and whatever takes no button.
bool fundoEntrada(QGraphicsItem *i)
{
    static const QStringList fundo = {QStringLiteral("ImgFundo"), QStringLiteral("ImgFundoLadrilhos"),
                                      QStringLiteral("Grid"), QStringLiteral("REventos"), QStringLiteral("Alcance"),
                                      QStringLiteral("Desloca")};
    return fundo.contains(i->data(0).toString()) || i->acceptedMouseButtons() == Qt::NoButton || !i->isEnabled();
}

bool &arrastoEntrada()
{
    static bool a = false;
    return a;
}

}

bool TQuadroEntradaVTT::Mestre() const { return Sessao().vMestre; }
QString TQuadroEntradaVTT::IdPersonagem() const { return Sessao().vID_PER; }
bool TQuadroEntradaVTT::CenaAberta() const { return Sessao().vVTTAberto; }

QSizeF TQuadroEntradaVTT::TamanhoMapa() const
{
    return m_f.Fundo()->rect().size() * m_f.Estado().Fator();
}

QPointF TQuadroEntradaVTT::PosicaoMapa() const
{
    // The map's origin in the form: the view's place less its scroll.
    return QPointF(m_f.Vista()->mapFromScene(QPointF(0, 0))) + QPointF(m_f.Vista()->pos());
}

void TQuadroEntradaVTT::SetPosicaoMapa(const QPointF &p)
{
    QGraphicsView *v = m_f.Vista();
    if (!m_f.Estado().vLimite) {
        // Past the picture's bounds: a window's worth of room around the map to scroll in.
        const double z = m_f.Estado().Fator() > 0 ? m_f.Estado().Fator() : 1;
        const QSizeF folga = QSizeF(v->viewport()->size()) / z;
        const QRectF livre = m_f.Fundo()->rect().adjusted(-folga.width(), -folga.height(), folga.width(), folga.height());
        if (v->sceneRect() != livre)
            v->setSceneRect(livre);
    }
    const QPointF agora = PosicaoMapa();
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + int(agora.x() - p.x()));
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + int(agora.y() - p.y()));
}

QSizeF TQuadroEntradaVTT::TamanhoJanela() const { return m_f.size(); }
double TQuadroEntradaVTT::AlturaBarra() const { return m_f.AlturaBarra(); }

void TQuadroEntradaVTT::Panoramica(bool ativa)
{
    m_f.BarraRolagem->setVisible(!ativa);
    m_f.Vista()->viewport()->setCursor(ativa ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void TQuadroEntradaVTT::SetBoardCursor(TCursorEntrada c)
{
    m_f.SetBoardCursor(c == TCursorEntrada::Cruz ? CarregaCena::TCursorQuadro::Cruz : CarregaCena::TCursorQuadro::Padrao);
}

void TQuadroEntradaVTT::EscondeAvisos()
{
    for (const char *n : {"BalaoL", "BalaoR", "Regua"})
        if (QGraphicsItem *i = m_f.Itens().Acha(QString::fromLatin1(n)))
            i->hide();
    EscondeMenu();
}

void TQuadroEntradaVTT::EscondeMenu()
{
    if (m_f.Popup)
        m_f.Popup->hide();
}

void TQuadroEntradaVTT::EscondeAlcance()
{
    if (QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("Alcance")))
        i->hide();
}

void TQuadroEntradaVTT::AddObj(double x, double y) { MapaVTT::AddObj(m_f, x, y); }
void TQuadroEntradaVTT::Texto(double x, double y) { MapaVTT::Texto(m_f, x, y); }
void TQuadroEntradaVTT::Editar() { MapaVTT::Objetos().Editar(m_f, m_f.Estado().vTextoSel); }
void TQuadroEntradaVTT::SetPos(double x, double y, int t) { QuadroCanais::SetPos(m_f, x, y, t); }
void TQuadroEntradaVTT::SetClick(double x, double y) { EntradaVTT::SetClick(m_f, x, y); }

void TQuadroEntradaVTT::GravaToken(int t)
{
    if (Sessao().vMestre)
        m_f.Estado().tokens.GravaToken(t);
}

void TQuadroEntradaVTT::Move(double x, double y, int t, int tipo) { m_f.Pecas().Move(m_f, x, y, t, tipo); }
void TQuadroEntradaVTT::GetLuzes() { m_f.Pecas().GetLuzes(m_f); }
void TQuadroEntradaVTT::Envia(const QString &para, const Canal::TComando &c) { m_f.EnviaCallBack(para, c.Texto()); }

void TQuadroEntradaVTT::Chegada(int linha, const QPointF &p)
{
    if (linha < 0)
        return;
    const QString nome = NomeQuadro::Chegada(linha);
    auto *fim = dynamic_cast<QGraphicsEllipseItem *>(m_f.Itens().Acha(nome));
    const double g = m_f.Estado().vGrade / m_f.Estado().Fator();
    if (!fim) {
        fim = new QGraphicsEllipseItem(m_f.Fundo());
        fim->setData(0, nome);
        m_f.Itens().Registra(nome, fim);
    }
    fim->setData(1, linha);
    fim->setBrush(Qt::black);
    QPen caneta(QColor::fromRgba(0xFF00FF00u), 1);
    caneta.setCosmetic(true);
    fim->setPen(caneta);
    fim->setRect(0, 0, g, g);
    fim->setPos(cenaEntrada(m_f, p));
    fim->setZValue(1e6);
}

QRectF TQuadroEntradaVTT::Token(int t) const
{
    QGraphicsItem *i = TokensVisuais::Item(m_f, t);
    if (!i)
        return {};
    const double d = static_cast<TItemToken *>(i)->Visual().diametro;
    return QRectF(quadroEntrada(m_f, i->pos()), QSizeF(d, d));
}

void TQuadroEntradaVTT::MoveToken(int t, const QPointF &p)
{
    if (QGraphicsItem *i = TokensVisuais::Item(m_f, t))
        i->setPos(cenaEntrada(m_f, p));
}

void TQuadroEntradaVTT::GiraToken(int t, double angulo)
{
    TokensVisuais::RotToken(m_f, t, Uteis::FormatFloat2(float(angulo)));
}

void TQuadroEntradaVTT::MoveObjeto(int arrasto, int linha, const QPointF &p)
{
    TEstadoQuadro &q = m_f.Estado();
    QString nome;
    if (arrasto == 1) {
        const int camada = m_f.CamadaEditor;
        nome = camada == 0 ? NomeQuadro::Nevoa(linha)
             : camada == 1 ? NomeQuadro::Evento(linha)
             : camada == 2 ? NomeQuadro::Parede(linha)
                           : NomeQuadro::Imagem(linha);
        // Only the master edits the layers; the row follows in squares.
        if (!Sessao().vMestre || q.vGrade <= 0)
            return;
        TGradeCamada &g = camada == 0 ? q.GridNevoas : camada == 1 ? q.GridEventos : camada == 2 ? q.GridParedes : q.GridImg;
        const int cx = camada == 1 ? ColEvento::X : ColNevoa::X;
        g.SetCelula(linha, cx, Uteis::FormatFloat2(float(p.x() / q.vGrade)));
        g.SetCelula(linha, cx + 1, Uteis::FormatFloat2(float(p.y() / q.vGrade)));
    } else if (arrasto == 2) {
        nome = NomeQuadro::Chegada(linha);
    } else {
        nome = arrasto == 4 ? QStringLiteral("ImgLuz") : arrasto == 5 ? QStringLiteral("ImgArea") : QStringLiteral("ImgAjuste");
    }
    if (QGraphicsItem *i = m_f.Itens().Acha(nome))
        i->setPos(cenaEntrada(m_f, p));
}

void TQuadroEntradaVTT::MoveTexto(int n, const QPointF &p)
{
    if (QGraphicsItem *i = m_f.Itens().Acha(NomeQuadro::Texto(n)))
        i->setPos(cenaEntrada(m_f, p));
}

QRectF TQuadroEntradaVTT::Area() const
{
    QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"));
    return i ? m_f.Vista()->transform().mapRect(i->sceneBoundingRect()) : QRectF();
}

bool TQuadroEntradaVTT::AreaVisivel() const
{
    QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"));
    return i && i->isVisible();
}

void TQuadroEntradaVTT::GiraArea(double angulo)
{
    if (QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"))) {
        i->setTransformOriginPoint(i->boundingRect().center());
        i->setRotation(angulo);
    }
}

void TQuadroEntradaVTT::MostraEditor()
{
    m_f.PENP->show();
    m_f.PENP->raise();
}

void TQuadroEntradaVTT::ReiniciaAjusta()
{
    m_f.TAjusta->stop();
    m_f.TAjusta->start();
}

void TQuadroEntradaVTT::ParaAjusta() { m_f.TAjusta->stop(); }
int TQuadroEntradaVTT::IndiceZoom() const { return m_f.CmbZoom->currentIndex(); }
void TQuadroEntradaVTT::SetIndiceZoom(int i) { m_f.CmbZoom->setCurrentIndex(i); }

void TQuadroEntradaVTT::Ripple(bool visivel, double tamanho)
{
    auto *m = dynamic_cast<QGraphicsEllipseItem *>(m_f.Itens().Acha(NomeMarcaClique));
    if (!m)
        return;
    m->setVisible(visivel);
    // The phases before each pulse have a negative side: drawn at its size, mirrored.
    const double s = std::abs(tamanho) / m_f.Estado().Fator();
    const QPointF c = m->data(1).toPointF();
    m->setRect(c.x() - s / 2, c.y() - s / 2, s, s);
}

void TQuadroEntradaVTT::PararClique() { m_f.TClick->stop(); }

namespace EntradaVTT {

void SetClick(TFrmVTT &f, double x, double y)
{
    TEstadoQuadro &q = f.Estado();
    q.vModo = 0;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    if (!Sessao().vVTTAberto)
        return;
    auto *m = dynamic_cast<QGraphicsEllipseItem *>(f.Itens().Acha(NomeMarcaClique));
    if (!m) {
        m = new QGraphicsEllipseItem(f.Fundo());
        m->setData(0, NomeMarcaClique);
        QPen caneta(QColor(255, 215, 0), 3);
        caneta.setCosmetic(true);
        m->setPen(caneta);
        m->setBrush(Qt::NoBrush);
        m->setAcceptedMouseButtons(Qt::NoButton);
        f.Itens().Registra(NomeMarcaClique, m);
    }
    // Centred on the grid point, in scene units.
    const double base = q.GradeBase();
    m->setData(1, QPointF(x * base, y * base));
    m->setZValue(1e6);
    m->hide();
    f.Entrada().IniciaClique();
    f.TClick->start();
}

bool Evento(TFrmVTT &f, QObject *, QEvent *e)
{
    QGraphicsView *v = f.Vista();
    TEntradaQuadro &en = f.Entrada();
    const auto quadro = [&](const QPointF &viewport) { return quadroEntrada(f, v->mapToScene(viewport.toPoint())); };
    const auto janela = [&](const QPointF &viewport) { return viewport + QPointF(v->pos()); };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        for (QGraphicsItem *i : v->items(m->position().toPoint()))
            if (!fundoEntrada(i))
                return false;
        en.ImgFundoMouseDown(quadro(m->position()), m->buttons());
        // A right press is the board's to ignore; a left one is its drag from here on.
        arrastoEntrada() = !(m->buttons() & Qt::RightButton);
        return true;
    }
    case QEvent::MouseMove: {
        if (!arrastoEntrada())
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        if (en.vMoveMapa)
            en.FormMouseMove(janela(m->position()), m->buttons());
        else
            en.ImgFundoMouseMove(quadro(m->position()), m->buttons());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!arrastoEntrada())
            return false;
        arrastoEntrada() = false;
        auto *m = static_cast<QMouseEvent *>(e);
        if (en.vMoveMapa)
            en.FormMouseUp(janela(m->position()));
        else
            en.ImgFundoMouseUp(quadro(m->position()));
        return true;
    }
    case QEvent::Wheel: {
        const int d = static_cast<QWheelEvent *>(e)->angleDelta().y();
        if (d != 0 && Sessao().FormReady)
            en.ImgFundoMouseWheel(d);
        return true;
    }
    case QEvent::Gesture: {
        auto *g = static_cast<QGestureEvent *>(e);
        if (auto *p = static_cast<QPinchGesture *>(g->gesture(Qt::PinchGesture))) {
            const bool fim = p->state() == Qt::GestureFinished || p->state() == Qt::GestureCanceled;
            // The pinch's spread as a distance: its total scale over a 200-pixel reach.
            en.FormGesture(float(p->totalScaleFactor() * 200), fim);
            g->accept(p);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

}
