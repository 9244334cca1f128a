/*
 * Carries pointer input between the Qt view and the board's input controller, in both directions.
 * Evento turns mouse, wheel and pinch events into board or window pixels and calls the controller;
 * the controller acts back through TQuadroEntradaVTT, which finds scene items by name and moves,
 * shows or creates them. Item positions are in scene units and the controller works in board
 * pixels, so values are converted at this border, sizes by the zoom factor Fator. A press decides
 * who owns the drag and records it in one shared flag; moves and the release are passed on only
 * while that flag is set.
 */
#include "EntradaVTT.h"

#include "EditorEventosVTT.h"

#include "AreasVTT.h"
#include "MenuTokenVTT.h"
#include "PaineisTokensVTT.h"

#include <QMenu>

#include "AlcasVTT.h"
#include "EditorVTT.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "ItemToken.h"
#include "LuzVTT.h"
#include "PainelLuzVTT.h"
#include "MapaVTT.h"
#include "Numeros.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Trace.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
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
#include <QLineEdit>

namespace {

// SetClick registers the ring under this name and Ripple looks it up by the same one; if the two
// differed, Ripple would find nothing and return.
const QString NomeMarcaClique = QStringLiteral("RMouse");

// Board pixels to scene units, the units of setPos and setRect on the items; quadroEntrada is the
// way back.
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
    // Compared with data(0), where the items made here keep their name. An item without a name
    // gives an empty string, which is not in the list, so only its buttons and enabled state
    // decide.
    static const QStringList fundo = {QStringLiteral("ImgFundo"), QStringLiteral("ImgFundoLadrilhos"),
                                      QStringLiteral("Grid"), QStringLiteral("REventos"), QStringLiteral("Alcance"),
                                      QStringLiteral("Desloca")};
    // A disabled piece counts as background too, so a press passes through it until HabilitaTudo
    // enables it again.
    return fundo.contains(i->data(0).toString()) || i->acceptedMouseButtons() == Qt::NoButton || !i->isEnabled();
}

constexpr double BordaEntrada = 30;

// True while the moves and the release belong to the board's input. It is one flag for the whole
// process, not one per form: a press sets it, and a release or a pan reaching the edge clears it.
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
    // The background's rectangle is in scene units, so the factor brings it to board pixels: a map
    // 1000 wide at factor 0.5 is 500.
    return m_f.Fundo()->rect().size() * m_f.Estado().Fator();
}

QPointF TQuadroEntradaVTT::PosicaoMapa() const
{
    // The map's origin in the form: the view's place less its scroll.
    return QPointF(m_f.Vista()->mapFromScene(QPointF(0, 0))) + QPointF(m_f.Vista()->pos());
}

// The map is placed by scrolling: the bars move by the difference between where the origin is and
// where it should be. The scroll bars clamp the result to their range, so the map may stop short
// of p.
void TQuadroEntradaVTT::SetPosicaoMapa(const QPointF &p)
{
    QGraphicsView *v = m_f.Vista();
    if (!m_f.Estado().vLimite) {
        // Past the picture's bounds: a window's worth of room around the map to scroll in.
        const double z = m_f.Estado().Fator() > 0 ? m_f.Estado().Fator() : 1;
        // The viewport is in screen pixels and the scene rectangle in scene units: 800 pixels at
        // factor 0.5 give 1600 units of room on each side.
        const QSizeF folga = QSizeF(v->viewport()->size()) / z;
        const QRectF livre = m_f.Fundo()->rect().adjusted(-folga.width(), -folga.height(), folga.width(), folga.height());
        // A new scene rectangle makes the view work out its scroll ranges again, so it is set only
        // when it really changes.
        if (v->sceneRect() != livre)
            v->setSceneRect(livre);
    }
    // Read after the scene rectangle is set, because that can change the scroll values this
    // position is worked out from.
    const QPointF agora = PosicaoMapa();
    // Scrolling further moves the map left: with the origin at -100 and -150 wanted, the
    // difference is 50 and the bar goes up by 50.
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
    // A size tried without rights is not committed: the slider just goes.
    if (MenuTokenVTT::ProporcaoToken(m_f) < 0)
        MenuTokenVTT::FechaProporcao(m_f);
}

bool TQuadroEntradaVTT::GiroVisivel() const { return MenuTokenVTT::GiroVisivel(m_f); }
void TQuadroEntradaVTT::EscondeGiro() { MenuTokenVTT::EscondeGiro(m_f); }
int TQuadroEntradaVTT::ProporcaoToken() const { return MenuTokenVTT::ProporcaoToken(m_f); }
int TQuadroEntradaVTT::ProporcaoValor() const { return MenuTokenVTT::ProporcaoValor(m_f); }
void TQuadroEntradaVTT::FechaProporcao() { MenuTokenVTT::FechaProporcao(m_f); }
QVector<QPair<QString, QString>> TQuadroEntradaVTT::Grupo() const { return PaineisTokensVTT::Grupo(m_f); }
void TQuadroEntradaVTT::AddAvulso(double x, double y) { PaineisTokensVTT::AddAvulso(m_f, x, y); }

void TQuadroEntradaVTT::EscondeMenu()
{
    // Two menus can be open: the form's own Popup panel and the QMenu of MenuTokenVTT. Both have
    // to go.
    if (m_f.Popup)
        m_f.Popup->hide();
    if (QMenu *m = MenuTokenVTT::Aberto())
        m->close();
}

void TQuadroEntradaVTT::EscondeAlcance()
{
    if (QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("Alcance")))
        i->hide();
}

void TQuadroEntradaVTT::AddObj(double x, double y) { MapaVTT::AddObj(m_f, x, y); }
void TQuadroEntradaVTT::Texto(double x, double y) { MapaVTT::Texto(m_f, x, y); }
void TQuadroEntradaVTT::PosicionaAjust(double x, double y) { AlcasVTT::PosicionaAjust(m_f, x, y); }
void TQuadroEntradaVTT::Editar() { MapaVTT::Objetos().Editar(m_f, m_f.Estado().vTextoSel); }
void TQuadroEntradaVTT::SetPos(double x, double y, int t) { QuadroCanais::SetPos(m_f, x, y, t); }
void TQuadroEntradaVTT::SetClick(double x, double y) { EntradaVTT::SetClick(m_f, x, y); }

void TQuadroEntradaVTT::GravaToken(int t)
{
    // On a player's board this does nothing; the token row is written only where the session is
    // the master's.
    if (Sessao().vMestre)
        m_f.Estado().tokens.GravaToken(t);
}

// The trail lives in the input controller, which records every point itself.
void TQuadroEntradaVTT::Move(double, double, int, int) {}
void TQuadroEntradaVTT::GetLuzes() { m_f.Pecas().GetLuzes(m_f); }
void TQuadroEntradaVTT::Envia(const QString &para, const Canal::TComando &c) { m_f.EnviaCallBack(para, c.Texto()); }

// Marks the arrival point of an events row with a circle one grid square wide. The item is made on
// the row's first call and only moved and restyled after that.
void TQuadroEntradaVTT::Chegada(int linha, const QPointF &p)
{
    if (linha < 0)
        return;
    const QString nome = NomeQuadro::Chegada(linha);
    auto *fim = dynamic_cast<QGraphicsEllipseItem *>(m_f.Itens().Acha(nome));
    // One square in scene units: a grid of 50 board pixels at factor 0.5 is 100.
    const double g = m_f.Estado().vGrade / m_f.Estado().Fator();
    if (!fim) {
        fim = new QGraphicsEllipseItem(m_f.Fundo());
        fim->setData(0, nome);
        m_f.Itens().Registra(nome, fim);
    }
    // The row number travels with the item, so code holding only the item can tell which row it
    // marks.
    fim->setData(1, linha);
    fim->setBrush(Qt::black);
    QPen caneta(QColor::fromRgba(0xFF00FF00u), 1);
    // A cosmetic pen keeps its width in screen pixels at any zoom.
    caneta.setCosmetic(true);
    fim->setPen(caneta);
    fim->setRect(0, 0, g, g);
    fim->setPos(cenaEntrada(m_f, p));
    fim->setZValue(1e6);
    // The events editor's arrival boxes take the point.
    EventosVTT::Chegada(m_f, p);
}

// The token's rectangle in board pixels, or a null one when it has no item on the board; callers
// test isNull before drawing around it.
QRectF TQuadroEntradaVTT::Token(int t) const
{
    QGraphicsItem *i = TokensVisuais::Item(m_f, t);
    if (!i)
        return {};
    // The diameter is used as board pixels already, so only the position is converted.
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

// The drag kind picks the item: 1 an object of the edited layer, 2 an arrival mark, 4 the light's
// image, 5 the area's, and the rest the adjustment frame. Only kind 1 also writes into a grid row.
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
        // Event rows keep X in another column than the other layers. Y is written to the column
        // after X, so both column sets must keep the two side by side.
        const int cx = camada == 1 ? ColEvento::X : ColNevoa::X;
        // Cells hold squares while p is in board pixels: 150 with a grid of 50 is stored as 3.
        g.SetCelula(linha, cx, Uteis::FormatFloat2(float(p.x() / q.vGrade)));
        g.SetCelula(linha, cx + 1, Uteis::FormatFloat2(float(p.y() / q.vGrade)));
        // The position boxes follow too: a save writes the boxes into the row, and boxes
        // left at the press would put the object back there.
        if (TEditorVTT *ed = EditorVTT::Editor(m_f)) {
            // Unlike the cells, these boxes take board pixels, rounded to whole numbers.
            ed->EdtX->setText(QString::number(qRound(p.x())));
            ed->EdtY->setText(QString::number(qRound(p.y())));
        }
    } else if (arrasto == 2) {
        nome = NomeQuadro::Chegada(linha);
    } else {
        nome = arrasto == 4 ? QStringLiteral("ImgLuz") : arrasto == 5 ? QStringLiteral("ImgArea") : QStringLiteral("ImgAjuste");
    }
    if (QGraphicsItem *i = m_f.Itens().Acha(nome)) {
        i->setPos(cenaEntrada(m_f, p));
        // A burst's template goes from intersection to intersection.
        if (arrasto == 5)
            AreasVTT::AjustaIntersecao(m_f, i->mapRectToParent(i->boundingRect()).center());
    }
}

void TQuadroEntradaVTT::MoveTexto(int n, const QPointF &p)
{
    if (QGraphicsItem *i = m_f.Itens().Acha(NomeQuadro::Texto(n)))
        i->setPos(cenaEntrada(m_f, p));
}

QRectF TQuadroEntradaVTT::Area() const
{
    // Its place as laid and its size before turning: what the message carries and the
    // receivers lay again.
    QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"));
    if (!i)
        return {};
    // transform() does not include the angle given to setRotation, so turning the area with
    // GiraArea leaves this size unchanged.
    const QRectF r = i->transform().mapRect(i->boundingRect());
    return QRectF(quadroEntrada(m_f, i->pos()), r.size() * m_f.Estado().Fator());
}

QStringList TQuadroEntradaVTT::CamposArea() const { return AreasVTT::CamposArea(m_f); }
void TQuadroEntradaVTT::Regua(const QPointF &inicio, int tag) { AreasVTT::Regua(m_f, inicio, tag); }
void TQuadroEntradaVTT::Medir(const QPointF &de, const QPointF &ate) { AreasVTT::Medir(m_f, de, ate); }

bool TQuadroEntradaVTT::AreaVisivel() const
{
    QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"));
    return i && i->isVisible();
}

void TQuadroEntradaVTT::GiraArea(double angulo)
{
    if (QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("ImgArea"))) {
        // Turns the template about its middle; by default an item turns about its own (0, 0)
        // point.
        i->setTransformOriginPoint(i->boundingRect().center());
        i->setRotation(angulo);
        AreasVTT::Girou(m_f, angulo);
    }
}

// The pieces a press disabled so that the drag reached the board.
void TQuadroEntradaVTT::HabilitaTudo()
{
    AlcasVTT::Habilita(m_f);
    // A wall's stop disabled every token.
    for (const QString &nome : m_f.Itens().Nomes(QStringLiteral("Tok")))
        if (QGraphicsItem *i = m_f.Itens().Acha(nome))
            i->setEnabled(true);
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
    // The ring exists only after SetClick has made it; a pulse before that has nothing to draw.
    auto *m = dynamic_cast<QGraphicsEllipseItem *>(m_f.Itens().Acha(NomeMarcaClique));
    if (!m)
        return;
    m->setVisible(visivel);
    // The phases before each pulse have a negative side: drawn at its size, mirrored.
    const double s = std::abs(tamanho) / m_f.Estado().Fator();
    // SetClick left the centre in data(1), in scene units. A size of -20 at factor 0.5 gives s =
    // 40, so the ring reaches 20 units to each side of it.
    const QPointF c = m->data(1).toPointF();
    m->setRect(c.x() - s / 2, c.y() - s / 2, s, s);
}

void TQuadroEntradaVTT::PararClique() { m_f.TClick->stop(); }
bool TQuadroEntradaVTT::Atravessa(int t, const QPointF &de, const QPointF &ate)
{
    return GatilhosVTT::Arrasto(m_f, t, de, ate);
}

namespace {

// A circle of the board (the reach or the band left) by its name, made on first use.
QGraphicsEllipseItem *circuloEntrada(TFrmVTT &f, const QString &nome, const QColor &cor, bool tracejado)
{
    // Colour and dash count only when the circle is made; a later call with the same name returns
    // the existing item with its first pen.
    auto *c = dynamic_cast<QGraphicsEllipseItem *>(f.Itens().Acha(nome));
    if (!c) {
        c = new QGraphicsEllipseItem(f.Fundo());
        c->setData(0, nome);
        QPen caneta(cor, 2, tracejado ? Qt::DashLine : Qt::SolidLine);
        caneta.setCosmetic(true);
        c->setPen(caneta);
        c->setBrush(Qt::NoBrush);
        // Without buttons the circle lets a press through to the token or map under it.
        c->setAcceptedMouseButtons(Qt::NoButton);
        f.Itens().Registra(nome, c);
    }
    return c;
}

// The circle of board size `tamanho` centred on token t.
void centraEntrada(TFrmVTT &f, QGraphicsEllipseItem *c, const QRectF &token, const QSizeF &tamanho)
{
    const QPointF centro = cenaEntrada(f, token.center());
    const QSizeF s = tamanho / (f.Estado().Fator() > 0 ? f.Estado().Fator() : 1);
    c->setRect(centro.x() - s.width() / 2, centro.y() - s.height() / 2, s.width(), s.height());
    // One step below the arrival marks and the click ring, which sit at 1e6.
    c->setZValue(1e6 - 1);
    c->show();
}

// A missing token stays null through the cast, so callers must test the result.
TItemToken *itemEntrada(TFrmVTT &f, int t) { return static_cast<TItemToken *>(TokensVisuais::Item(f, t)); }

QWidget *barraEntrada(TFrmVTT &f, const char *nome) { return f.ItemBarra(QString::fromLatin1(nome)); }

QString textoCaixaEntrada(TFrmVTT &f, const char *nome)
{
    // Looks for a label of that name in the form first, then for the bar's item of that name,
    // which may be a label itself or hold one. With neither, the text is empty.
    auto *l = f.findChild<QLabel *>(QString::fromLatin1(nome));
    if (!l)
        if (QWidget *w = barraEntrada(f, nome))
            l = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w) : w->findChild<QLabel *>();
    return l ? l->text() : QString();
}

}

// Writes both movement boxes, then treats the circle in one of three ways: recentred at its old
// size, hidden, or given the new diameter.
void TQuadroEntradaVTT::MostraMovimento(int t, const Movimento::TContagem &c)
{
    m_f.EdtMov->setText(c.EdtMov);
    m_f.EdtMov2->setText(c.EdtMov2);
    const QRectF r = Token(t);
    auto *d = circuloEntrada(m_f, QStringLiteral("Desloca"), QColor(127, 255, 0), true);
    if (!c.dimensiona) {
        // Any other way of moving keeps the circle's size, centred on the token.
        if (!d->rect().isEmpty())
            centraEntrada(m_f, d, r, d->rect().size() * m_f.Estado().Fator());
        return;
    }
    // A null rectangle means the token has no item here, so there is nothing to centre on.
    if (!c.mostraCirculo() || r.isNull()) {
        d->hide();
        return;
    }
    centraEntrada(m_f, d, r, QSizeF(c.diametro, c.diametro));
}

void TQuadroEntradaVTT::EscondeDesloca()
{
    if (QGraphicsItem *i = m_f.Itens().Acha(QStringLiteral("Desloca")))
        i->hide();
}

void TQuadroEntradaVTT::MostraAlcance(int t, const QSizeF &tamanho)
{
    const QRectF r = Token(t);
    if (!r.isNull())
        centraEntrada(m_f, circuloEntrada(m_f, QStringLiteral("Alcance"), QColor(255, 69, 0), false), r, tamanho);
}

void TQuadroEntradaVTT::BordaTracejada(int t, bool tracejada)
{
    if (TItemToken *i = itemEntrada(m_f, t)) {
        TItemToken::TVisual v = i->Visual();
        // Define is called only on a real change, so repeated calls during a drag cost nothing.
        if (v.tracejada == tracejada)
            return;
        v.tracejada = tracejada;
        i->Define(v);
    }
}

void TQuadroEntradaVTT::DesligaLog()
{
    if (auto *sw = m_f.findChild<QAbstractButton *>(QStringLiteral("SwMen")))
        sw->setChecked(false);
}

void TQuadroEntradaVTT::SelecionaCombatente(const QString &grid)
{
    // The callback is optional; when it is not set, the choice is dropped.
    if (TabuleiroUi::Fontes().SelecionaINI)
        TabuleiroUi::Fontes().SelecionaINI(grid);
}

bool TQuadroEntradaVTT::ComGrade() const { return !MapaVTT::Atual().config.livre; }

QStringList TQuadroEntradaVTT::DeslocamentoGrade() const
{
    return {MapaVTT::Atual().config.esquerda, MapaVTT::Atual().config.topo};
}

QString TQuadroEntradaVTT::ListaAlcance() const
{
    auto *c = m_f.findChild<QComboBox *>(QStringLiteral("CmbAlcance"));
    // The text as listed by ConteudoAlcance, with a decimal comma, such as "4,5"; empty when the
    // form has no such list.
    return c ? c->currentText() : QString();
}

void TQuadroEntradaVTT::Caixas(const QString &x, const QString &y)
{
    // Each bar item may be the label itself or a widget around one; a box that is in neither form
    // is skipped.
    for (const auto &[nome, texto] : {std::pair{"BoxX", x}, std::pair{"BoxY", y}})
        if (auto *l = qobject_cast<QLabel *>(barraEntrada(m_f, nome)))
            l->setText(texto);
        else if (QWidget *w = barraEntrada(m_f, nome))
            if (auto *filho = w->findChild<QLabel *>())
                filho->setText(texto);
}

void TQuadroEntradaVTT::LuzesTokens() { LuzVTT::LuzesTokens(m_f); }

void TQuadroEntradaVTT::SetLightCenter(int i, const QPointF &centroJanela)
{
    // Window to board pixels, to scene pixels, to the mask's raster.
    TItemLuz *item = LuzVTT::Item(m_f);
    // A window point (300, 200) with the map at (100, 50) is (200, 150) on the board before the
    // scene and raster steps.
    item->Mascara().SetLightCenter(i, cenaEntrada(m_f, centroJanela - PosicaoMapa()) * item->Escala());
}

QVector<int> TQuadroEntradaVTT::LuzesDoToken(const QString &tpini) const { return LuzVTT::LuzesDoToken(tpini); }
int TQuadroEntradaVTT::NovaLuz(int x, int y) { return PainelLuzVTT::NovaLuz(m_f, x, y); }
void TQuadroEntradaVTT::MarcaLuz(int linha, const QRectF &r)
{
    // Both corners are converted, so the rectangle's size follows the zoom as well as its place.
    PainelLuzVTT::MarcaLuz(m_f, linha, QRectF(cenaEntrada(m_f, r.topLeft()), cenaEntrada(m_f, r.bottomRight())));
}
void TQuadroEntradaVTT::GuardaLuz(int linha, int x, int y) { PainelLuzVTT::GuardaLuz(m_f, linha, x, y); }
int TQuadroEntradaVTT::TagMarcaLuz() const { return PainelLuzVTT::TagMarcaLuz(m_f); }
void TQuadroEntradaVTT::Posiciona(int t) { m_f.Pecas().Posiciona(m_f, t); }

quint32 TQuadroEntradaVTT::CorBorda(int t) const
{
    TItemToken *i = itemEntrada(m_f, t);
    // Without an item the answer is 0, the fully transparent colour.
    return i ? i->Visual().corBorda.rgba() : 0;
}

void TQuadroEntradaVTT::SetCorBorda(int t, quint32 argb)
{
    if (TItemToken *i = itemEntrada(m_f, t)) {
        TItemToken::TVisual v = i->Visual();
        // fromRgba keeps the alpha byte; building the QColor straight from the number would make
        // it opaque.
        v.corBorda = QColor::fromRgba(argb);
        i->Define(v);
    }
}

// The token that asked to join is kept in the form's "unirTag" property. The final true shares the
// join with the others, where TPecasMapa::Unir passes false.
void TQuadroEntradaVTT::UneA(int t) { MenuTokenVTT::Unir(m_f, m_f.property("unirTag").toInt(), t, QString(), true); }

void TQuadroEntradaVTT::MostraMenu(int t, const Movimento::TMenuToken &, const QPointF &pos)
{
    // The token panel's buttons act on the token the menu opened for.
    if (m_f.Popup)
        m_f.Popup->setProperty("token", t);
    MenuTokenVTT::Abre(m_f, t, pos.toPoint());
}

QSizeF TQuadroEntradaVTT::TamanhoMenu() const { return QSizeF(200, 60); }
QPointF TQuadroEntradaVTT::PosicaoMenu() const { return {}; }
// A menu still open gives way to the next right click (it opens the new token's).
bool TQuadroEntradaVTT::MenuVisivel() const { return m_f.Popup && m_f.Popup->isVisible(); }

// Received moves go straight to the controller's trail, since TQuadroEntradaVTT::Move does
// nothing.
void TPecasMapa::Move(TFrmVTT &f, double x, double y, int t, int tipo) { f.Entrada().Move(x, y, t, tipo); }
void TPecasMapa::GetLuzes(TFrmVTT &f) { LuzVTT::GetLuzes(f); }
// A received join or split is applied here and not shared again.
void TPecasMapa::Separar(TFrmVTT &f, int t) { MenuTokenVTT::Separar(f, t, false); }
void TPecasMapa::Unir(TFrmVTT &f, int t1, int t2, const QString &grupo) { MenuTokenVTT::Unir(f, t1, t2, grupo, false); }

namespace EntradaVTT {

// Builds the menu's column of buttons. The widget is returned without a parent, so whoever calls
// this must place it or delete it.
QWidget *ConteudoMenu()
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    // Each button takes 30 of the menu's height (60 for the title and "Mudar o Token").
    col->setContentsMargins(4, 0, 4, 0);
    // With buttons 26 high this spacing makes the step of 30; the nine buttons take 9 x 26 + 8 x 4
    // = 266.
    col->setSpacing(4);
    const std::pair<const char *, const char *> botoes[] = {
        {"BtnToken", "Mudar o Token"},
        {"BtnVisivel", "Visível Para"},
        {"BtnUmMov", "Volta Último Movimento"},
        {"BtnAllMov", "Volta Todo Movimento"},
        {"BtnMovT", "Setar Movimento Terra"},
        {"BtnMovE", "Setar Movimento Escavar"},
        {"BtnMovV", "Setar Movimento Voo"},
        {"BtnControle", "Permitir Controle para"},
        {"BtnUnir", "Unir-se a"}};
    for (const auto &[nome, texto] : botoes) {
        // The captions hold accented letters, so they are read as UTF-8; the object names are
        // plain Latin.
        auto *b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedHeight(26);
        col->addWidget(b);
    }
    col->addStretch(1);
    return w;
}

QWidget *ConteudoAlcance()
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    auto *c = new QComboBox;
    // ListaAlcance finds the list by this name among the form's children, so the widget has to be
    // placed inside the form.
    c->setObjectName(QStringLiteral("CmbAlcance"));
    c->addItems({"1,5", "3", "4,5", "5", "6", "9", "10", "12", "15", "18", "21", "24", "30", "33", "36", "39", "45", "60"});
    col->addWidget(new QLabel(QStringLiteral("Alcance (m)")));
    col->addWidget(c);
    col->addStretch(1);
    return w;
}

QString MovimentoTurno(TFrmVTT *f)
{
    return f && f->EdtMov ? f->EdtMov->text() : QString();
}

// No value means a closed board, which a caller can tell from empty boxes. MovimentoTurno does not
// look at visibility and reads the box even while the form is hidden.
std::optional<QString> MovimentoFicha(TFrmVTT *f)
{
    if (!f || !f->isVisible() || !f->EdtMov)
        return std::nullopt;
    return f->EdtMov->text() + QLatin1Char(' ') + textoCaixaEntrada(*f, "BoxX") + QLatin1Char(' ') +
           textoCaixaEntrada(*f, "BoxY");
}

void SeguraArrasto() { arrastoEntrada() = true; }

void SetClick(TFrmVTT &f, double x, double y)
{
    TEstadoQuadro &q = f.Estado();
    // The mode ends before the scene is checked, so one press uses it up even where no marker is
    // drawn.
    q.vModo = 0;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    if (!Sessao().vVTTAberto)
        return;
    for (const QString &nome : f.Itens().Nomes(QStringLiteral("Tok")))
        if (QGraphicsItem *t = f.Itens().Acha(nome))
            t->unsetCursor();
    // There is one ring per board: a second click moves it instead of adding another.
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
    // Grid points are the same on every board whatever its zoom: point 3 with a base of 50 lies at
    // 150. Ripple draws around this centre.
    m->setData(1, QPointF(x * base, y * base));
    m->setZValue(1e6);
    // A reused ring still has the rectangle of the last click, so it stays hidden until Ripple
    // gives it a size around the new centre.
    m->hide();
    f.Entrada().IniciaClique();
    f.TClick->start();
}

// True means the event was used here, false leaves it to the view and its items. The press settles
// which of the two gets the drag.
bool Evento(TFrmVTT &f, QObject *, QEvent *e)
{
    QGraphicsView *v = f.Vista();
    TEntradaQuadro &en = f.Entrada();
    // mapToScene takes out the scroll and the zoom, then the scene point becomes board pixels.
    const auto quadro = [&](const QPointF &viewport) { return quadroEntrada(f, v->mapToScene(viewport.toPoint())); };
    // Window pixels: the viewport point plus the view's place in the form, the same origin
    // PosicaoMapa uses.
    const auto janela = [&](const QPointF &viewport) { return viewport + QPointF(v->pos()); };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        // The view lists items from the top down, so the first one that is not background decides
        // the press.
        for (QGraphicsItem *i : v->items(m->position().toPoint())) {
            if (fundoEntrada(i))
                continue;
            // The turning handle: the drag that follows turns its token.
            if (i->data(0).toString() == QLatin1String("BtnRot") && (m->buttons() & Qt::LeftButton)) {
                // The handle carries its token's number in data(1); the controller needs both the
                // token and mode 11 before the first move arrives.
                en.vTokenSel = i->data(1).toInt();
                en.vModo = 11;
                arrastoEntrada() = true;
                return true;
            }
            auto *tok = dynamic_cast<TItemToken *>(i);
            // Another piece, such as a layer object, gets the press itself; it can call
            // SeguraArrasto to hand the following moves to the board.
            if (!tok)
                return false;
            // A token: its press, then the drag it may start is the board's.
            const QPointF p = quadro(m->position());
            // The controller gets the grip within the token: a press at (130, 90) on a token at
            // (100, 80) gives (30, 10), so the token need not jump to the pointer.
            const QRectF r = f.LadoEntrada().Token(tok->Indice());
            en.Tok00MouseDown(tok->Indice(), p - r.topLeft(), m->buttons());
            arrastoEntrada() = !(m->buttons() & Qt::RightButton);
            return true;
        }
        // Reached only when nothing but background lies under the pointer.
        en.ImgFundoMouseDown(quadro(m->position()), m->buttons());
        // A right press is the board's to ignore; a left one is its drag from here on.
        arrastoEntrada() = !(m->buttons() & Qt::RightButton);
        return true;
    }
    case QEvent::MouseMove: {
        if (!arrastoEntrada())
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        // A pan is followed in window pixels, because the board point under the pointer changes as
        // the map scrolls.
        if (en.vMoveMapa) {
            // The edge strips: a pan that reaches a window edge (30 pixels deep, the top one
            // as high as the bar) ends there as a release would; nothing scrolls on.
            const QPointF p = janela(m->position());
            // In a window 800 wide the pan ends left of 30 or right of 770.
            if (p.x() < BordaEntrada || p.x() > f.width() - BordaEntrada || p.y() < f.AlturaBarra() ||
                p.y() > f.height() - BordaEntrada) {
                // With the flag down, the rest of this drag and its release are left alone until a
                // new press.
                arrastoEntrada() = false;
                en.pBarraTMouseEnter();
                return true;
            }
            en.FormMouseMove(p, m->buttons());
        } else {
            en.ImgFundoMouseMove(quadro(m->position()), m->buttons());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!arrastoEntrada())
            return false;
        // Cleared before the controller runs, so the drag is already over whatever the release
        // sets off.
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
        // A sideways wheel gives 0 here and changes nothing. The event is taken all the same, so
        // the view does not scroll by itself.
        if (d != 0 && Sessao().FormReady)
            en.ImgFundoMouseWheel(d);
        return true;
    }
    case QEvent::Gesture: {
        auto *g = static_cast<QGestureEvent *>(e);
        if (auto *p = static_cast<QPinchGesture *>(g->gesture(Qt::PinchGesture))) {
            // A cancelled pinch ends like a finished one, so the controller is not left in the
            // middle of a gesture.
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
