/*
 * Shows a world's map as one picture item in a view without scroll bars, with the city pins, the
 * party's marker and a blinking highlight as its children. Opening runs step by step on the Tmonta
 * timer through Mapa::TAbertura, and a change of zoom runs in three steps on TZoom, both behind
 * the wait panel. Each of three zoom bands has its own picture, taken from a cache file or
 * downloaded from the world's address. The items hand mouse input to the form in view coordinates,
 * where the hooks of Ganchos() may take it before it pans. While the map loads it raises the
 * session's vMontando, which keeps the zoom and settings handlers quiet and has to be lowered
 * again. The settings panel previews on the same picture and saves into the world's document.
 */
#include "FrmMapa.h"

#include "Aparencia.h"
#include "CarregaImagens.h"
#include "Campos.h"
#include "Consulta.h"
#include "DocumentoMundo.h"
#include "FerramentasMapaUi.h"
#include "FrmLocais.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PaginaLeitura.h"
#include "PaginasLocais.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "TracadoRota.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGestureEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsObject>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// The open map, or null. The destructor clears it, so callbacks that may run after the map is gone
// test this pointer instead of keeping their own.
TFrmMapa *FrmMapa = nullptr;

namespace {

// Key under which the map's answers are registered in Respostas() and removed again as a group.
const QString kDono = QStringLiteral("FrmMapa");
// The text entry of a band's file that holds the address the picture was downloaded from.
const QString kOrigemMapa = QStringLiteral("Endereco");
// An x far left of the window. The card panel is parked there by a move instead of being hidden,
// keeping its y.
constexpr int kForaX = -1000;

void traceMapa(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmMapa.") + QLatin1String(metodo));
}

// Hands back the pointer it was given, with its own type, so that creating and naming a widget fit
// in one assignment.
template <typename T>
T *nomeadoMapa(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The panels lie over the map view, so they fill their own background; otherwise the picture would
// show through them.
QFrame *redondo(QWidget *pai, const char *nome)
{
    auto *f = nomeadoMapa(new QFrame(pai), nome);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

// The pin and the party's marker, drawn once.
QPixmap desenhaMarcador(const QColor &cor)
{
    // The drop's tip is at (15, 33) of this 30 x 34 pixmap. Code that places the marker therefore
    // subtracts (15, 34) to put the tip on a point of the map; changing the size means changing
    // those offsets too.
    QPixmap p(30, 34);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath gota;
    gota.moveTo(15, 33);
    // Left side from the tip up to (2, 11), then half an ellipse clockwise over the top to (28,
    // 12), then the right side back down to the tip.
    gota.cubicTo(4, 20, 2, 14, 2, 11);
    gota.arcTo(2, 0, 26, 24, 180, -180);
    gota.cubicTo(28, 14, 26, 20, 15, 33);
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(cor);
    g.drawPath(gota);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(15, 11), 4.5, 4.5);
    return p;
}

// Built at the first call and not at program start, because a QPixmap needs the GUI application to
// exist. Each pin paints from this one copy.
const QPixmap &pinoPadrao()
{
    static const QPixmap p = desenhaMarcador(QColor(0xc0, 0x20, 0x20));
    return p;
}

// Same shape and same lazy creation as the pin, in blue, so the party stands out among the red
// cities.
const QPixmap &grupoPadrao()
{
    static const QPixmap p = desenhaMarcador(QColor(0x20, 0x50, 0xc0));
    return p;
}

Imagens::TLimites limitesMapa()
{
    // The world's pictures are other users' addresses: 20 s for the whole fetch and the
    // byte cap of the settings ([Mapa] LimiteImagem of Config.ini, in bytes; 32 MiB unset).
    Imagens::TLimites l = Imagens::Limites();
    l.totalMs = 20000;
    // The shorter time limit is kept between 10 s and 20 s: unset or 5000 gives 10000, 15000
    // stays, 60000 gives 20000, so it cannot exceed the total above.
    l.tempoMs = qMin(l.tempoMs > 0 ? qMax(l.tempoMs, 10000) : 10000, 20000);
    bool ok = false;
    const qint64 cap = Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Mapa"),
                                        QStringLiteral("LimiteImagem"))
                           .trimmed()
                           .toLongLong(&ok);
    // Zero, a negative number and text that is not a whole number fall back to 32 MiB as well.
    l.bytes = ok && cap > 0 ? cap : 32ll * 1024 * 1024;
    return l;
}

}

// The map's picture: the band's image stretched to the map size at the zoom; its children
// (pins, marker, highlight) sit in unscaled pixels of the picture.
class TFundoMapa : public QGraphicsObject {
public:
    // The scene owns this item and the form owns the scene, so the form pointer is a plain back
    // reference.
    explicit TFundoMapa(TFrmMapa *form) : m_form(form)
    {
        // Without hover events no move would arrive while the buttons are up, and the coordinate
        // label could not follow the pointer.
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    }
    // Null while the band has no picture; the item then keeps its size and still takes the mouse,
    // but paints nothing.
    QImage imagem;
    // Size on screen at the current zoom, set apart from the image's own size. It is what
    // stretches the picture.
    QSizeF tamanho;
    void defineTamanho(QSizeF t)
    {
        // Has to come before the assignment: boundingRect() derives from tamanho, and the scene
        // must drop the old rectangle while it can still ask for it.
        prepareGeometryChange();
        tamanho = t;
    }
    QRectF boundingRect() const override { return {QPointF(0, 0), tamanho}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (imagem.isNull() || tamanho.isEmpty())
            return;
        // Smoothing is used only when the picture is shrunk, such as 4000 pixels drawn 1000 wide;
        // an enlarged one keeps its plain pixels.
        p->setRenderHint(QPainter::SmoothPixmapTransform, tamanho.width() < imagem.width());
        p->drawImage(boundingRect(), imagem);
    }

protected:
    // The form's mouse handlers work in view coordinates, so scene positions are converted here
    // before they leave the item.
    QPoint janela(const QPointF &cena) const { return m_form->Vista->mapFromScene(cena); }
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        // The accepted press makes this item hold the mouse, so the moves and the release of a
        // drag arrive here even over a pin.
        e->accept();
        m_form->ImgFundoMouseDown(janela(e->scenePos()), e->button());
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        // The drag is served first. The coordinate label is refreshed only if no drag is left
        // after that, which includes the very move that ended one at a border.
        m_form->FormMouseMove(janela(e->scenePos()), e->buttons());
        if (!m_form->Panning())
            m_form->ImgFundoMouseMove(janela(e->scenePos()));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override { m_form->FormMouseUp(); }
    void hoverMoveEvent(QGraphicsSceneHoverEvent *e) override { m_form->ImgFundoMouseMove(janela(e->scenePos())); }
    void wheelEvent(QGraphicsSceneWheelEvent *e) override
    {
        // Accepted so the turn goes to the zoom and is not passed on to the view's own scrolling.
        e->accept();
        m_form->ImgFundoMouseWheel(e->delta());
    }

private:
    TFrmMapa *m_form;
};

namespace {

// A city's pin: one item at the city's point drawing the pin with its foot there and the
// name beside it (a thousand cities make a thousand items, not three thousand). Only the
// pin takes presses.
class TPino : public QGraphicsItem {
public:
    // The index is the city's position in the form's city list. A press gives it back, so pins
    // must be created in the order of that list.
    TPino(TFrmMapa *form, int indice, const QString &nome, QGraphicsItem *pai)
        : QGraphicsItem(pai), m_form(form), m_i(indice), m_nome(nome)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(Qt::PointingHandCursor);
        // The name does not change after creation, so its width is measured once; the 4 extra
        // pixels are slack at the end of the text.
        const QFontMetrics fm(fonte());
        m_rotulo = QRectF(15, -27, fm.horizontalAdvance(m_nome) + 4, fm.height());
    }
    // One font for measuring and painting. With two different ones the name could be cut off by
    // the rectangle measured for it.
    static const QFont &fonte()
    {
        static const QFont f(QStringLiteral("Roboto"), 13);
        return f;
    }
    // The origin is the pin's foot, so the pin spans -15 to 15 across and -34 to 0 down. The
    // name's rectangle is joined in because drawing outside the bounding rectangle leaves traces
    // when the item moves.
    QRectF boundingRect() const override { return QRectF(-15, -34, 30, 34).united(m_rotulo); }
    // The scene finds the item under the pointer by this shape, so a press on the name goes to the
    // picture behind it and can start a drag.
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRect(-15, -34, 30, 34);
        return p;
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->drawPixmap(-15, -34, pinoPadrao());
        p->setFont(fonte());
        p->setPen(Qt::black);
        p->drawText(m_rotulo, Qt::AlignLeft | Qt::AlignVCenter, m_nome);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        // Accepting keeps the press from reaching the picture below. A pin press does not set
        // vPanning, so dragging from a pin does not pan the map; such moves serve the Move hook.
        e->accept();
        m_form->PinoMouseDown(m_i, m_form->Vista->mapFromScene(e->scenePos()));
    }
    // The pin holds the pointer after a press: its moves and release are the map's.
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        m_form->FormMouseMove(m_form->Vista->mapFromScene(e->scenePos()), e->buttons());
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override { m_form->FormMouseUp(); }

private:
    TFrmMapa *m_form;
    int m_i;
    QString m_nome;
    QRectF m_rotulo;
};

// The party's marker: a press on it is its own, as on a pin, and never drags the map.
class TMarcadorGrupo : public QGraphicsPixmapItem {
public:
    TMarcadorGrupo(const QPixmap &p, QGraphicsItem *pai) : QGraphicsPixmapItem(p, pai)
    {
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    }

protected:
    // Ignored, the press would be offered to the picture underneath and start a drag there.
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *e) override { e->accept(); }
};

}

// One set of hooks shared by the maps opened one after another. Callers test each hook before
// using it, and for the mouse hooks an answer of true means the event was taken and the map's own
// handling is skipped.
TGanchosMapa &TFrmMapa::Ganchos()
{
    static TGanchosMapa g;
    return g;
}

// Milliseconds between the steps of opening and zooming. It is returned by reference so it can be
// changed, and the timers read it again at each start, so a new value counts from the next step
// on.
int &TFrmMapa::Intervalo()
{
    static int i = 250;
    return i;
}

// Accepts the setting only as a strictly valid https address with a host. Anything else, an unset
// value or plain http included, becomes an empty QUrl, whose isValid() is false; callers use that
// to hide the tutorial.
QUrl TFrmMapa::EnderecoTutorial()
{
    const QUrl u(Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Mapa"),
                                  QStringLiteral("Tutorial"))
                     .trimmed(),
                 QUrl::StrictMode);
    return u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty() ? u : QUrl();
}

// Builds the widgets, connects them and prepares the opening's steps, but reads nothing yet:
// FormShow starts the work. The opening begins with empty steps and gets the real ones near the
// end, once the widgets they use exist.
TFrmMapa::TFrmMapa(qint64 idMundo, QWidget *parent)
    : QWidget(parent), vIdMundo(idMundo), vAbertura(Mapa::TAberturaPassos{})
{
    traceMapa("FormCreate");
    setObjectName(QStringLiteral("FrmMapa"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setMouseTracking(true);

    vCena = new QGraphicsScene(this);
    Vista = nomeadoMapa(new QGraphicsView(vCena, this), "Vista");
    Vista->setFrameShape(QFrame::NoFrame);
    // The map pans by moving the picture item inside the scene, not by scrolling the view, so the
    // scroll bars have no part in it.
    Vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Vista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Vista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Vista->setMouseTracking(true);
    // Touches over the map land on the viewport and not on the form, so the pinch is grabbed there
    // too and the event filter brings it back to event().
    Vista->viewport()->grabGesture(Qt::PinchGesture);
    Vista->viewport()->installEventFilter(this);
    ImgFundo = new TFundoMapa(this);
    vCena->addItem(ImgFundo);
    // A child of the picture, so it moves along when the picture is dragged and its position is in
    // picture pixels. Pins are at height 2, the party at 3 and the highlight at 4.
    vGrupoItem = new TMarcadorGrupo(grupoPadrao(), ImgFundo);
    vGrupoItem->setPos(kForaX, kForaX);
    vGrupoItem->setZValue(3);
    // The circle is drawn from its own origin, so that Local() can place it with setPos alone.
    Destaca = new QGraphicsEllipseItem(0, 0, 38, 38, ImgFundo);
    Destaca->setPen(QPen(QColor(0xff, 0xd0, 0x00), 4));
    Destaca->setZValue(4);
    Destaca->hide();

    BtnClose = nomeadoMapa(new QToolButton(this), "BtnClose");
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    BtnClose->setFixedSize(28, 28);

    RndPesquisa = redondo(this, "RndPesquisa");
    auto *lp = new QHBoxLayout(RndPesquisa);
    lp->setContentsMargins(4, 2, 4, 2);
    EdtLoc = nomeadoMapa(new QLineEdit(RndPesquisa), "EdtLoc");
    EdtLoc->setPlaceholderText(QStringLiteral("Pesquise no Mapa"));
    EdtLoc->setMinimumWidth(250);
    BtnLoc = nomeadoMapa(new QToolButton(RndPesquisa), "BtnLoc");
    BtnLoc->setText(QStringLiteral("Localizar"));
    BtnLoc->setToolTip(QStringLiteral("Localizar no Mapa"));
    BtnDist = nomeadoMapa(new QToolButton(RndPesquisa), "BtnDist");
    BtnDist->setText(QStringLiteral("Medir"));
    BtnDist->setToolTip(QStringLiteral("Medir distâncias e tempos de viagem"));
    lp->addWidget(EdtLoc, 1);
    lp->addWidget(BtnLoc);
    lp->addWidget(BtnDist);
    RndPesquisa->resize(345, 32);

    RndZoom = redondo(this, "RndZoom");
    auto *lz = new QHBoxLayout(RndZoom);
    lz->setContentsMargins(4, 2, 4, 2);
    lz->addWidget(new QLabel(QStringLiteral("Zoom:"), RndZoom));
    CmbZoom = nomeadoMapa(new QComboBox(RndZoom), "CmbZoom");
    for (int z : Mapa::Zooms())
        CmbZoom->addItem(QString::number(z));
    // Chosen before the combo's signal is connected further down, so building the form starts no
    // zoom.
    CmbZoom->setCurrentIndex(Mapa::kIndice50);
    CmbZoom->setProperty("tag", 0);
    lz->addWidget(CmbZoom);
    BtnConfig = nomeadoMapa(new QToolButton(RndZoom), "BtnConfig");
    BtnConfig->setText(QStringLiteral("Configurar"));
    BtnConfig->setToolTip(QStringLiteral("Configurações do Mapa"));
    lz->addWidget(BtnConfig);
    RndZoom->resize(220, 32);

    RndEdt = redondo(this, "RndEdt");
    RndEdt->resize(34, 32);
    RndEdt->hide();

    BtnReload = nomeadoMapa(new QToolButton(this), "BtnReload");
    BtnReload->setText(QStringLiteral("↻"));
    BtnReload->setToolTip(QStringLiteral("Apagar as imagens locais e baixar novamente"));
    BtnReload->setFixedSize(32, 28);

    // The columns hold id, name, longitude and latitude. Only the name is visible; a click reads
    // the place from the hidden columns 2 and 3, so their order must match what BtnLocClick fills
    // in.
    GridBusca = nomeadoMapa(new QTableWidget(0, 4, this), "GridBusca");
    GridBusca->setHorizontalHeaderLabels({QStringLiteral("ScP00"), QStringLiteral("Local"), QStringLiteral("ScP02"),
                                          QStringLiteral("ScP03")});
    GridBusca->horizontalHeader()->hide();
    GridBusca->verticalHeader()->hide();
    GridBusca->verticalHeader()->setDefaultSectionSize(17);
    GridBusca->setColumnHidden(0, true);
    GridBusca->setColumnHidden(2, true);
    GridBusca->setColumnHidden(3, true);
    GridBusca->setColumnWidth(1, 344);
    GridBusca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridBusca->hide();

    LbLogLat = nomeadoMapa(new QLabel(this), "LbLogLat");
    // The label moves next to the pointer and must not catch the mouse events meant for the map.
    LbLogLat->setAttribute(Qt::WA_TransparentForMouseEvents);
    LbLogLat->hide();

    // The drag holds the pointer, so the strips are found by position as it moves.
    for (QFrame **b : {&pBarraT, &pBarraB, &pBarraL, &pBarraR}) {
        *b = new QFrame(this);
        (*b)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*b)->hide();
    }
    pBarraT->setObjectName(QStringLiteral("pBarraT"));
    pBarraB->setObjectName(QStringLiteral("pBarraB"));
    pBarraL->setObjectName(QStringLiteral("pBarraL"));
    pBarraR->setObjectName(QStringLiteral("pBarraR"));

    // The card panel: issue-free space for the city card and the travel table, out of view.
    pWeb = redondo(this, "pWeb");
    WBLocais = nomeadoMapa(new TPaginaLeitura(pWeb), "WBLocais");
    (new QVBoxLayout(pWeb))->addWidget(WBLocais);
    pWeb->setGeometry(kForaX, 40, 420, 500);

    // Settings (the world's owner).
    pConfig = nomeadoMapa(new QFrame(this), "pConfig");
    pConfig->setFrameShape(QFrame::StyledPanel);
    pConfig->setAutoFillBackground(true);
    auto *gc = new QGridLayout(pConfig);
    gc->setContentsMargins(8, 6, 8, 6);
    gc->setVerticalSpacing(3);
    auto edit = [&](const char *nome, const QString &dica) {
        auto *e = nomeadoMapa(new QLineEdit(pConfig), nome);
        e->setPlaceholderText(dica);
        return e;
    };
    EdtLink01 = edit("EdtLink01", QStringLiteral("Link do Mapa menos detalhado (Zoom 50 -)"));
    EdtLink02 = edit("EdtLink02", QStringLiteral("Link do Mapa mediano (Zoom 51 ~ 99)"));
    EdtLink03 = edit("EdtLink03", QStringLiteral("Link do Mapa mais detalhado (Zoom 100 +)"));
    EdtHeigth = edit("EdtHeigth", QStringLiteral("Altura"));
    EdtWidth = edit("EdtWidth", QStringLiteral("Largura"));
    EdtLong = edit("EdtLong", QStringLiteral("360"));
    EdtLat = edit("EdtLat", QStringLiteral("180"));
    EdtPara = edit("EdtPara", QStringLiteral("30"));
    Campos::Numerico(EdtHeigth, 1, 65536);
    Campos::Numerico(EdtWidth, 1, 65536);
    Campos::Numerico(EdtLong, 1, 100000);
    Campos::Numerico(EdtLat, 1, 100000);
    Campos::Numerico(EdtPara, 1, 1000000);
    gc->addWidget(EdtLink01, 0, 0, 1, 4);
    gc->addWidget(EdtLink02, 1, 0, 1, 4);
    gc->addWidget(EdtLink03, 2, 0, 1, 4);
    auto rotulo = [&](const QString &t, QWidget *campo) {
        auto *l = new QLabel(t, pConfig);
        l->setBuddy(campo);
        return l;
    };
    // Captions on the left at their full length, the numbers narrow on the right.
    for (QLineEdit *e : {EdtHeigth, EdtWidth, EdtLong, EdtLat, EdtPara})
        e->setMaximumWidth(72);
    gc->setColumnStretch(0, 1);
    gc->addWidget(rotulo(QStringLiteral("Tamanho do Mapa mais detalhado"), EdtHeigth), 3, 0, 1, 2);
    gc->addWidget(EdtHeigth, 3, 2);
    gc->addWidget(EdtWidth, 3, 3);
    gc->addWidget(rotulo(QStringLiteral("Quantidade de Longitudes"), EdtLong), 4, 0, 1, 2);
    gc->addWidget(EdtLong, 4, 2);
    gc->addWidget(rotulo(QStringLiteral("Quantidade de Latitudes"), EdtLat), 5, 0, 1, 2);
    gc->addWidget(EdtLat, 5, 2);
    gc->addWidget(rotulo(QStringLiteral("Km entre Paralelos"), EdtPara), 6, 0, 1, 2);
    gc->addWidget(EdtPara, 6, 2);
    ChkEdicao = nomeadoMapa(new QCheckBox(QStringLiteral("Modo Edição"), pConfig), "ChkEdicao");
    gc->addWidget(ChkEdicao, 7, 0, 1, 2);
    BtnInfEdt = nomeadoMapa(new QToolButton(pConfig), "BtnInfEdt");
    BtnInfEdt->setText(QStringLiteral("?"));
    BtnInfEdt->setToolTip(QStringLiteral("Tutorial das Configurações"));
    gc->addWidget(BtnInfEdt, 7, 3, Qt::AlignRight);
    auto *botoes = new QHBoxLayout;
    BtnTutoria = nomeadoMapa(new QToolButton(pConfig), "BtnTutoria");
    BtnTutoria->setText(QStringLiteral("Tutorial"));
    BtnTutoria->setToolTip(QStringLiteral("Tutorial das Configurações"));
    LbSalvo = nomeadoMapa(new QLabel(pConfig), "LbSalvo");
    BtnSalvar = nomeadoMapa(new QPushButton(QStringLiteral("Salvar"), pConfig), "BtnSalvar");
    BtnFecha = nomeadoMapa(new QPushButton(QStringLiteral("Fechar"), pConfig), "BtnFecha");
    botoes->addWidget(BtnTutoria);
    botoes->addWidget(LbSalvo, 1);
    botoes->addWidget(BtnSalvar);
    botoes->addWidget(BtnFecha);
    gc->addLayout(botoes, 9, 0, 1, 4);
    Tutorial = nomeadoMapa(new QLabel(QStringLiteral("Assista o TUTORIAL\ne entenda como\nconfigurar o mapa!"), pConfig),
                           "Tutorial");
    Tutorial->setAlignment(Qt::AlignCenter);
    gc->addWidget(Tutorial, 8, 0, 1, 4);
    Tutorial->hide();
    pConfig->setFixedWidth(380);
    pConfig->adjustSize();
    pConfig->hide();

    PAguarde = nomeadoMapa(new QFrame(this), "PAguarde");
    PAguarde->setFrameShape(QFrame::StyledPanel);
    PAguarde->setAutoFillBackground(true);
    auto *la = new QVBoxLayout(PAguarde);
    ImgAgrd = nomeadoMapa(new QLabel(PAguarde), "ImgAgrd");
    ImgAgrd->setAlignment(Qt::AlignCenter);
    lblStatus = nomeadoMapa(new QLabel(PAguarde), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    la->addWidget(ImgAgrd);
    la->addWidget(lblStatus);
    PAguarde->resize(360, 140);

    // The handlers of Tmonta and TZoom stop their timer first and start it again only while steps
    // are left, so one start gives one step.
    Tmonta = Shell::Temporizador(this, "Tmonta", Intervalo());
    TZoom = Shell::Temporizador(this, "TZoom", Intervalo());
    TDestaca = Shell::Temporizador(this, "TDestaca", 500);
    connect(Tmonta, &QTimer::timeout, this, &TFrmMapa::TmontaTimer);
    connect(TZoom, &QTimer::timeout, this, &TFrmMapa::TZoomTimer);
    connect(TDestaca, &QTimer::timeout, this, &TFrmMapa::TDestacaTimer);

    connect(BtnClose, &QToolButton::clicked, this, &TFrmMapa::BtnCloseClick);
    connect(BtnReload, &QToolButton::clicked, this, &TFrmMapa::BtnReloadClick);
    connect(BtnConfig, &QToolButton::clicked, this, &TFrmMapa::BtnConfigClick);
    connect(BtnLoc, &QToolButton::clicked, this, &TFrmMapa::BtnLocClick);
    connect(EdtLoc, &QLineEdit::returnPressed, this, &TFrmMapa::BtnLocClick);
    // textEdited reports typing only. Text set by the opening's search step does not go through
    // here.
    connect(EdtLoc, &QLineEdit::textEdited, this, [this] { pWeb->move(kForaX, pWeb->y()); });
    // Created before the user can reach any handler, since many of them clear the route without
    // testing this pointer.
    RotaMapa = new TRotaMapa(this, ImgFundo);
    connect(BtnDist, &QToolButton::clicked, this, &TFrmMapa::BtnDistClick);
    connect(CmbZoom, &QComboBox::currentIndexChanged, this, &TFrmMapa::CmbZoomChange);
    connect(GridBusca, &QTableWidget::cellClicked, this, [this](int r, int) { GridBuscaCellClick(r); });
    connect(BtnFecha, &QPushButton::clicked, this, &TFrmMapa::BtnFechaClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmMapa::BtnSalvarClick);
    connect(BtnTutoria, &QToolButton::clicked, this, &TFrmMapa::BtnTutoriaClick);
    // editingFinished fires when the field is left or Enter is pressed, so a download does not
    // start at each typed character.
    connect(EdtLink01, &QLineEdit::editingFinished, this, &TFrmMapa::EdtLink01Change);
    connect(EdtLink02, &QLineEdit::editingFinished, this, &TFrmMapa::EdtLink02Change);
    connect(EdtLink03, &QLineEdit::editingFinished, this, &TFrmMapa::EdtLink03Change);
    connect(EdtHeigth, &QLineEdit::editingFinished, this, &TFrmMapa::EdtHeigthChange);
    connect(EdtWidth, &QLineEdit::editingFinished, this, &TFrmMapa::EdtWidthChange);

    // What the form does for each step of the opening; TAbertura decides when each one runs.
    Mapa::TAberturaPassos p;
    p.Ler = [this] { Ler(); };
    p.Faixa = [this](int f, std::function<void()> pronta) {
        // The returned value tells the opening whether a download is under way. When it ends, the
        // opening hears of it first and only then is the timer started again, unless the opening
        // has finished meanwhile.
        return BaixaFaixa(f, [this, pronta] {
            pronta();
            if (!vAbertura.Terminou())
                Tmonta->start(Intervalo());
        });
    };
    p.Exibe = [this] {
        // The map first appears as band 1 at zoom 50 from the top left corner. The zoom is written
        // directly, without going through the combo and its wait panel.
        Exibe(1);
        vZoom = 50;
        ImgFundo->setPos(0, 0);
        ImgFundo->defineTamanho(QSizeF(Mapa::Tamanho(Geometria(), 50)));
    };
    p.Cidades = [this] { LeCidades(); };
    p.Regioes = [this] { LeRegioes(); };
    p.Zoom50 = [this] {
        // A combo signals only a real change, so if it already stands at 50 no zoom pass begins
        // here.
        CmbZoom->setCurrentIndex(Mapa::kIndice50);
        PAguarde->hide();
    };
    p.Procura = [this] {
        // The name the city editor left after saving a city made on the map.
        if (FrmLocais && !FrmLocais->Estado().nomeLocalizar.isEmpty()) {
            // The search then centres and highlights the city when it is the only match, just as
            // if the name had been typed.
            EdtLoc->setText(FrmLocais->Estado().nomeLocalizar);
            BtnLocClick();
        }
        BtnReload->move(width() - 40, 0);
    };
    p.Status = [this](const QString &s) { lblStatus->setText(s); };
    vAbertura = Mapa::TAbertura(p);

    // Answer 66 ("Sim" of question 65) reloads the map that asked.
    Respostas().Remover(kDono);
    // The earlier registration under the same key is removed first, so a question is not answered
    // twice. The handler goes through the global pointer because the map that asked may be gone
    // when the answer comes.
    Respostas().Registrar(kPerguntaRecarregar, 1, kDono, [](const TContextoResposta &) {
        if (FrmMapa)
            FrmMapa->Recarregar();
    });
    // Option 3 is "Não": it is registered with an empty handler, so the answer is known and
    // changes nothing.
    Respostas().Registrar(kPerguntaRecarregar, 3, kDono, [](const TContextoResposta &) {});

    BtnTutoria->setVisible(EnderecoTutorial().isValid());
    // Edit mode, its help, the edit bar and the card's button.
    vFerramentas = new TFerramentasMapa(this);
    // Kept as a replaceable function; BtnTutoriaClick tests that it is set before calling it.
    AbreUrl = [](const QUrl &u) { QDesktopServices::openUrl(u); };
}

TFrmMapa::~TFrmMapa()
{
    // A map destroyed in the middle of its opening still has to lower the session's flag.
    LiberaMontando();
    if (FrmMapa == this)
        FrmMapa = nullptr;
    Respostas().Remover(kDono);
}

// Read from the settings fields at each call, so sizes typed there but not yet saved already count
// for placing and measuring.
Mapa::TGeometria TFrmMapa::Geometria() const
{
    return Mapa::Geometria(EdtLong->text(), EdtLat->text(), EdtWidth->text(), EdtHeigth->text());
}

QPoint TFrmMapa::PosicaoImagem() const
{
    return ImgFundo->pos().toPoint();
}

QSize TFrmMapa::TamanhoImagem() const
{
    return ImgFundo->tamanho.toSize();
}

// Pins are made by the zoom pass at the first zoom that shows cities, so this is 0 until then,
// however many cities were read.
int TFrmMapa::PinosFeitos() const
{
    return int(vPinos.size());
}

int TFrmMapa::PinosVisiveis() const
{
    int n = 0;
    for (const QGraphicsItem *p : vPinos)
        n += p->isVisible() ? 1 : 0;
    return n;
}

bool TFrmMapa::GrupoVisivel() const
{
    // Off the picture at (-100, -100) when there is no party to show.
    return vGrupoItem->pos().x() > -100;
}

// Adds back the offset that PosicionaGrupo takes away, giving the tip of the marker and not its
// corner.
QPointF TFrmMapa::PontoGrupo() const
{
    return vGrupoItem->pos() + QPointF(15, 34);
}

// A pin's origin is its foot, so no offset is needed here. An index without a pin gives (0, 0),
// which is also a possible place; ItemPino tells the two apart by returning null.
QPointF TFrmMapa::PontoPino(int indice) const
{
    return indice >= 0 && indice < vPinos.size() ? vPinos.at(indice)->pos() : QPointF();
}

QGraphicsItem *TFrmMapa::ItemPino(int indice) const
{
    return indice >= 0 && indice < vPinos.size() ? vPinos.at(indice) : nullptr;
}

// Keeps the party as well as placing it, because each later zoom pass computes the marker's place
// again from vGrupo.
void TFrmMapa::PosicionaGrupo(const Mapa::TGrupo &grupo)
{
    vGrupo = grupo;
    if (vGrupo.Visivel())
        vGrupoItem->setPos(Mapa::Pixel(Geometria(), vGrupo.longitude, vGrupo.latitude, vZoom) - QPointF(15, 34));
    else
        vGrupoItem->setPos(-100, -100);
}

bool TFrmMapa::DestaqueVisivel() const
{
    return Destaca->isVisible();
}

void TFrmMapa::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // A spontaneous show comes from the desktop, for example when a minimised window returns, and
    // must not load the map again. The other tests keep a show from starting over an opening that
    // has begun or ended.
    if (!ev->spontaneous() && !vAbertura.Terminou() && vAbertura.Etapa() == 0 && !Tmonta->isActive())
        FormShow();
}

// vMontandoProprio tells that this map raised the shared flag, so a flag raised by another form is
// left alone. A second call does nothing, which lets the reading steps, the close and the
// destructor each call it.
void TFrmMapa::LiberaMontando()
{
    // A map closed while it opened must not leave the other forms' pollers paused.
    if (vMontandoProprio)
        Sessao().vMontando = false;
    vMontandoProprio = false;
}

void TFrmMapa::closeEvent(QCloseEvent *ev)
{
    // A pending tick would otherwise run a step on a form that has been closed.
    Tmonta->stop();
    TZoom->stop();
    TDestaca->stop();
    LiberaMontando();
    QWidget::closeEvent(ev);
}

void TFrmMapa::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    Vista->setGeometry(rect());
    // The scene is kept exactly as large as the window, so scene and window coordinates agree and
    // the picture's position is simply how far it has been dragged.
    vCena->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size())));
    Dispoe();
}

// The tools have fixed places, counted from the left: the zoom panel at 388 is 220 wide, so the
// edit bar starts at 614. The wait panel is centred, and the four border strips are 30 pixels
// thick along the window's edges.
void TFrmMapa::Dispoe()
{
    BtnClose->move(5, 5);
    RndPesquisa->move(36, 5);
    RndZoom->move(388, 5);
    RndEdt->move(RndZoom->x() + RndZoom->width() + 6, 5);
    BtnReload->move(width() - 40, 0);
    PAguarde->move((width() - PAguarde->width()) / 2, (height() - PAguarde->height()) / 2);
    pBarraT->setGeometry(0, 0, width(), 30);
    pBarraB->setGeometry(0, height() - 30, width(), 30);
    pBarraL->setGeometry(0, 0, 30, height());
    pBarraR->setGeometry(width() - 30, 0, 30, height());
}

// Being the master is not enough: the session's calling form must match the places form as well.
// MostraFerramentas asks again each time the tools come back.
bool TFrmMapa::MestreComFerramentas() const
{
    return Sessao().vMestre
        && Uteis::ListContains(QStringLiteral("FrmLocais"), Sessao().CallingFormName, true, true, true);
}

// Puts the window, the panels and the view's state back to their start and begins the opening. Its
// last steps allow the handlers to react; the data itself arrives later, on the timer's ticks.
void TFrmMapa::FormShow()
{
    traceMapa("FormShow");
    TSessao &s = Sessao();
    const QRect area = Aparencia::AreaUtil(this);
    Aparencia::Colocar(this, area);
    Aparencia::Tema(this);
    pConfig->hide();
    GridBusca->hide();
    vPinca = {};
    pWeb->move(kForaX, pWeb->y());
    Dispoe();
    RndEdt->setVisible(MestreComFerramentas());
    vGrupo = {};
    vCentro = {};
    vZoom = 50;
    // Zero means that no zoom pass has run yet; the next pass compares the chosen zoom with it to
    // decide on a change of picture.
    vZoomAnterior = 0;
    CmbZoom->setProperty("tag", 0);
    if (!Aparencia::Aguarde().isNull())
        ImgAgrd->setPixmap(Aparencia::Aguarde());
    lblStatus->setText(QStringLiteral("Lendo Informações do Mundo"));
    PAguarde->show();
    PAguarde->raise();
    vAbertura.Inicia();
    Tmonta->start(Intervalo());
    // Until this is true CmbZoomChange and the settings handlers return at once. MapaUi::Abrir
    // sets it to false before showing a new map.
    s.FormReady = true;
    traceMapa("FormShow_End");
}

// One step per tick lets the wait panel repaint its status between slow reads. The timer is
// stopped first, so a step that processes events cannot be entered a second time.
void TFrmMapa::TmontaTimer()
{
    Tmonta->stop();
    if (vAbertura.Tique())
        Tmonta->start(Intervalo());
}

void TFrmMapa::Ler()
{
    traceMapa("Ler");
    TSessao &s = Sessao();
    // Raised before the fields are filled, so that filling them is not taken for the user's
    // editing. LiberaMontando lowers it.
    s.vMontando = true;
    vMontandoProprio = true;
    const QString id = QString::number(vIdMundo);
    QString linha;
    try {
        linha = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID_USU,NOME,COMUM"),
                                  QStringLiteral("ID = ") + id, QString());
    } catch (const std::exception &e) {
        // A failed read is logged and the opening goes on with an empty record: no owner, no name
        // and 0 for vComum. Without an owner the settings panel stays closed to everybody.
        Uteis::AppendError(QStringLiteral("TFrmMapa.Ler: ") + QString::fromUtf8(e.what()));
    }
    vDono = Uteis::GetTag(linha, QStringLiteral("ID_USU"));
    vNome = Uteis::GetTag(linha, QStringLiteral("NOME"));
    vComum = Uteis::GetTag(linha, QStringLiteral("COMUM")).toInt();
    Uteis::LerLocal(id, QStringLiteral("Mundo"));
    IniStore &doc = Uteis::Store(Uteis::Doc::Mundo);
    const QString tipo = doc.doc.value(QStringLiteral("Geral"), QStringLiteral("Tipo"));
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(") ") + Mundo::Rotulo(tipo, vNome));
    auto chave = [&](const char *k) { return doc.doc.value(QStringLiteral("Mundo"), QString::fromLatin1(k)); };
    EdtLink01->setText(chave("ImagemLonge"));
    EdtLink02->setText(chave("ImagemMedia"));
    EdtLink03->setText(chave("ImagemPerto"));
    // The key is spelled "Heigth" in the document. Reading and saving must use the same spelling,
    // or stored sizes are lost.
    EdtHeigth->setText(chave("Heigth"));
    EdtWidth->setText(chave("Width"));
    EdtLat->setText(chave("Latitudes"));
    EdtLong->setText(chave("Longitudes"));
    EdtPara->setText(chave("Paralelos"));
    // Missing divisions are 360 longitudes by 180 latitudes everywhere on the map.
    static const QRegularExpression digito(QStringLiteral("[0-9]"));
    // Only a text without any digit gets the default; a stored "0" is left as it is.
    if (!EdtLong->text().contains(digito))
        EdtLong->setText(QStringLiteral("360"));
    if (!EdtLat->text().contains(digito))
        EdtLat->setText(QStringLiteral("180"));
    // Pictures from an earlier opening are dropped, so each band is looked up again. Bands are
    // numbered 1 to 3 while these arrays start at 0, hence the faixa - 1 elsewhere.
    for (int f = 0; f < 3; ++f) {
        vFaixas[f] = QImage();
        vOrigens[f].clear();
    }
}

// Band 1 is the distant picture, 2 the middle one, and any other number means the near one. The
// trimmed text is what the cached address is compared with, so stray blanks do not cause a new
// download.
QString TFrmMapa::Endereco(int faixa) const
{
    return (faixa == 1 ? EdtLink01 : faixa == 2 ? EdtLink02 : EdtLink03)->text().trimmed();
}

// Asks the file for its text entry only. A missing file and one without that entry both give an
// empty text, so the caller must rule out an empty address before comparing.
QString TFrmMapa::OrigemCache(int faixa) const
{
    const QString arq = Mapa::ArquivoCache(Sessao().vPasta, faixa, QString::number(vIdMundo));
    if (arq.isEmpty() || !QFileInfo::exists(arq))
        return {};
    return QImageReader(arq, "png").text(kOrigemMapa);
}

// True only when the band now holds the cached picture; on false the caller may download it.
// Besides reading, it deletes a file that no longer belongs to the band's address.
bool TFrmMapa::LerImagem(int faixa)
{
    const QString arq = Mapa::ArquivoCache(Sessao().vPasta, faixa, QString::number(vIdMundo));
    if (arq.isEmpty() || !QFileInfo::exists(arq))
        return false;
    // The file keeps the address it was downloaded from: once the world's address for the
    // band is another one (or the file predates keeping it) the picture is the old one.
    const QString endereco = Endereco(faixa);
    // A band whose address was removed loses its file too, not just one whose address was changed.
    if (endereco.isEmpty() || OrigemCache(faixa) != endereco) {
        QFile::remove(arq);
        return false;
    }
    QImageReader r(arq, "png");
    // A cached file is read under the same side limit as a download.
    const QSize lado = r.size();
    // The size comes from the file's header, so a picture with too long a side is turned away
    // before its pixels are decoded. An unreadable header gives an invalid size.
    if (!lado.isValid() || lado.width() > Imagens::Limites().lado || lado.height() > Imagens::Limites().lado)
        return false;
    const QImage img = r.read();
    if (img.isNull())
        return false;
    vFaixas[faixa - 1] = img;
    // Records where the picture in memory came from; AtualizaCache later relies on it to know
    // whether the picture may be written for the saved address.
    vOrigens[faixa - 1] = endereco;
    return true;
}

// Writes nothing for a band without a picture or without a known address, since LerImagem would
// reject a file that does not name its origin.
bool TFrmMapa::GravaImagem(int faixa)
{
    const QString arq = Mapa::ArquivoCache(Sessao().vPasta, faixa, QString::number(vIdMundo));
    if (arq.isEmpty() || vFaixas[faixa - 1].isNull() || vOrigens[faixa - 1].isEmpty())
        return false;
    // The cache folder is made when it is missing.
    if (!QDir().mkpath(QFileInfo(arq).absolutePath()))
        return false;
    // The address is added to a copy. QImage detaches when it is changed, so the picture kept in
    // memory does not carry the text.
    QImage img = vFaixas[faixa - 1];
    img.setText(kOrigemMapa, vOrigens[faixa - 1]);
    return img.save(arq, "PNG");
}

// True means that a download has started and pronta will be called at its end. False means there
// is nothing to wait for, either because the band has no address or because the cache served it,
// and pronta is not called.
bool TFrmMapa::BaixaFaixa(int faixa, std::function<void()> pronta)
{
    QLineEdit *link = faixa == 1 ? EdtLink01 : faixa == 2 ? EdtLink02 : EdtLink03;
    const QString endereco = link->text().trimmed();
    if (endereco.isEmpty() || LerImagem(faixa))
        return false;
    vAguardando = true;
    Imagens::Carregador().Carrega(
        endereco, this,
        [this, faixa, pronta, endereco](const QImage &img, const QString &erro) {
            vAguardando = false;
            // An address that brings no picture leaves the band empty and caches nothing.
            if (!img.isNull()) {
                vFaixas[faixa - 1] = img;
                vOrigens[faixa - 1] = endereco;
                // If the file cannot be written the map still works from memory, and the next
                // opening downloads the picture again.
                GravaImagem(faixa);
            } else {
                Uteis::AppendError(QStringLiteral("TFrmMapa.Faixa %1: ").arg(faixa) + erro);
            }
            // Called after a failure as well; otherwise the opening would wait for ever on a band
            // whose address brings no picture.
            pronta();
        },
        limitesMapa());
    return true;
}

// Changes the picture but not its size, which the caller sets separately. A band without a picture
// leaves the background empty.
void TFrmMapa::Exibe(int faixa)
{
    vFaixaExibida = faixa;
    ImgFundo->imagem = vFaixas[faixa - 1];
    // The bounding rectangle has not changed, so the repaint must be asked for.
    ImgFundo->update();
}

void TFrmMapa::LeCidades()
{
    traceMapa("LeCidades");
    vCidades.clear();
    QString texto;
    try {
        texto = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                  QStringLiteral("ID,NOME,LONGITUDE,LATITUDE,ID_USU,COMUM"),
                                  QStringLiteral("TIPO = 'Cidade' and ID_MUN = ") + QString::number(vIdMundo), QString());
    } catch (const std::exception &e) {
        // The text stays empty after an error, so the loop below reads no city and the map opens
        // without pins.
        Uteis::AppendError(QStringLiteral("TFrmMapa.LeCidades: ") + QString::fromUtf8(e.what()));
    }
    Uteis::RecordReader r(texto);
    while (r.next()) {
        // Brings the decimal sign to the comma used for coordinates here: "12.5" becomes "12,5".
        // The parameter is a copy because replace() changes the string in place.
        auto virgula = [](QString t) { return t.replace(QLatin1Char('.'), QLatin1Char(',')); };
        vCidades << Mapa::TLugar{r.value(u"ID"), r.value(u"NOME"), virgula(r.value(u"LONGITUDE")),
                                 virgula(r.value(u"LATITUDE")), r.value(u"ID_USU"), r.value(u"COMUM")};
    }
}

void TFrmMapa::LeRegioes()
{
    traceMapa("LeRegioes");
    IniStore &doc = Uteis::Store(Uteis::Doc::Mundo);
    vRegioes.clear();
    // A missing or unreadable count becomes 0, and a stored 20000 would read only the first 10000
    // entries. The entries are keyed from "1", not from "0".
    const int n = qBound(0, doc.doc.value(QStringLiteral("Locais"), QStringLiteral("QTDE")).toInt(), 10000);
    for (int k = 1; k <= n; ++k)
        vRegioes << Mapa::Regiao(doc.doc.value(QStringLiteral("Locais"), QString::number(k)));
    // The party's place comes from the server, which tells it to the master and the players
    // without handing them the master's document.
    vGrupo = {};
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    // Without a valid campaign id the server is not asked and the marker stays off the picture.
    if (cmp) {
        try {
            const QJsonObject r = Uteis::ServerCall(QStringLiteral("PosicaoGrupo"), {QString::number(*cmp)}).toObject();
            vGrupo = Mapa::Grupo(r.value(QStringLiteral("ID_MUN")).toString(), vIdMundo,
                                 r.value(QStringLiteral("LONGITUDE")).toString(),
                                 r.value(QStringLiteral("LATITUDE")).toString());
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmMapa.PosicaoGrupo: ") + QString::fromUtf8(e.what()));
        }
    }
    // The zoom pass centres on vCentro, so the first zoom that shows cities opens around the
    // party.
    if (vGrupo.Visivel())
        vCentro = {vGrupo.longitude, vGrupo.latitude};
    // The flag raised in Ler goes down here, also when the party's place could not be read, and
    // the zoom combo and the settings fields react again.
    LiberaMontando();
}

// Only starts the zoom pass. Starting a running timer begins its wait anew and the step returns to
// 0, so turning the wheel quickly draws the last zoom chosen and skips those passed on the way.
void TFrmMapa::CmbZoomChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando || CmbZoom->currentIndex() < 0)
        return;
    traceMapa("CmbZoomChange");
    lblStatus->setText(QStringLiteral("Redimensionando"));
    PAguarde->show();
    PAguarde->raise();
    vEtapaZoom = 0;
    TZoom->start(Intervalo());
}

// One pass in three ticks: step 0 sets the zoom, picture and size, step 1 places or hides the
// pins, and the last places the party and centres. The status set in one step is thereby visible
// while the next is awaited. FimPrevia enters at step 1.
void TFrmMapa::TZoomTimer()
{
    TZoom->stop();
    const Mapa::TGeometria g = Geometria();
    switch (vEtapaZoom) {
    case 0: {
        // A route belongs to the zoom it was drawn at, so it goes before the size changes.
        RotaMapa->Limpa();
        bool ok = false;
        vZoom = CmbZoom->currentText().toInt(&ok);
        if (!ok)
            vZoom = 100;
        // TrocaFaixa answers 0 when the picture may stay and otherwise the band to show, so the
        // image is not replaced at each zoom.
        if (const int f = Mapa::TrocaFaixa(vZoom, vZoomAnterior))
            Exibe(f);
        vZoomAnterior = vZoom;
        CmbZoom->setProperty("tag", vZoomAnterior);
        const QSize t = Mapa::Tamanho(g, vZoom);
        ImgFundo->defineTamanho(QSizeF(t));
        // The old position may lie outside the range of the new size, so x is limited again for
        // the new width.
        ImgFundo->setPos(Mapa::Limita(int(ImgFundo->x()), width(), t.width()), ImgFundo->y());
        lblStatus->setText(Mapa::ComPinos(vZoom) ? QStringLiteral("Posicionando as Cidades")
                                                 : QStringLiteral("Ocultando as Cidades"));
        vEtapaZoom = 1;
        TZoom->start(Intervalo());
        return;
    }
    case 1:
        if (Mapa::ComPinos(vZoom)) {
            for (int i = 0; i < vCidades.size(); ++i) {
                const Mapa::TLugar &c = vCidades.at(i);
                QGraphicsItem *lay = nullptr;
                // Pins are created the first time they are needed and afterwards only moved and
                // shown. Appending them in city order keeps the pin's index equal to the city's,
                // which PinoMouseDown depends on.
                if (i < vPinos.size()) {
                    lay = vPinos.at(i);
                } else {
                    auto *pino = new TPino(this, i, c.nome, ImgFundo);
                    // Each pin carries its name under key 0, the city's id under 1 and its owner
                    // under 2, so code that holds only the item can identify the city.
                    pino->setData(0, QStringLiteral("LayCit%1").arg(i));
                    pino->setData(1, c.id.toLongLong());
                    pino->setData(2, c.dono);
                    pino->setZValue(2);
                    vPinos << pino;
                    lay = pino;
                }
                lay->setVisible(true);
                lay->setEnabled(true);
                const auto lo = Mapa::Numero(c.longitude), la = Mapa::Numero(c.latitude);
                // A coordinate that cannot be read counts as 0, so the city still gets its pin.
                lay->setPos(Mapa::Pixel(g, lo.value_or(0), la.value_or(0), vZoom));
            }
        } else {
            // Hidden and not deleted, so zooming in again does not have to build them.
            for (QGraphicsItem *p : std::as_const(vPinos))
                p->setVisible(false);
        }
        lblStatus->setText(QStringLiteral("Posicionando o Grupo"));
        vEtapaZoom = 2;
        TZoom->start(Intervalo());
        return;
    default:
        if (vGrupo.Visivel())
            vGrupoItem->setPos(Mapa::Pixel(g, vGrupo.longitude, vGrupo.latitude, vZoom) - QPointF(15, 34));
        else
            vGrupoItem->setPos(-100, -100);
        // A centre at (0, 0) means that none has been chosen. Local() takes text because the
        // search list gives it text, so the numbers are formatted first; the highlight is left
        // out.
        if (Mapa::ComPinos(vZoom) && vCentro.x() > 0 && vCentro.y() > 0)
            Local(Uteis::FormatFloat2(float(vCentro.x())), Uteis::FormatFloat2(float(vCentro.y())), false);
        PAguarde->hide();
        // Ends a drag that was under way when the zoom changed and brings the tools back.
        FimPanning(true);
        BtnReload->move(width() - 40, 0);
        // Zero closes this pass, and is also the right start if the call to Local() above has just
        // asked for another zoom.
        vEtapaZoom = 0;
        return;
    }
}

// Moves the combo by one call to Mapa::Passo and lets its change signal do the zooming; if the
// index stays the same, nothing starts.
void TFrmMapa::ImgFundoMouseWheel(int passo)
{
    if (passo == 0)
        return;
    CmbZoom->setCurrentIndex(Mapa::Passo(CmbZoom->currentIndex(), passo));
}

// vPinca turns the changing distance between the fingers into zoom steps, and 0 means that no step
// is due yet.
void TFrmMapa::FormGesture(double distancia)
{
    if (const int p = vPinca.Passo(distancia))
        CmbZoom->setCurrentIndex(Mapa::Passo(CmbZoom->currentIndex(), p));
}

// Turns a pinch into a finger distance that starts at 100: spread to one and a half times it is
// 150, closed to half it is 50.
bool TFrmMapa::event(QEvent *ev)
{
    if (ev->type() == QEvent::Gesture) {
        auto *g = static_cast<QGestureEvent *>(ev);
        if (auto *p = static_cast<QPinchGesture *>(g->gesture(Qt::PinchGesture))) {
            // The distance between the fingers, grown or shrunk by the pinch's scale.
            FormGesture(100.0 * p->totalScaleFactor());
            g->accept(p);
            return true;
        }
    }
    return QWidget::event(ev);
}

// The viewport's gestures go through event(), and its answer is returned so that a pinch handled
// there is not handled again by the viewport.
bool TFrmMapa::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Vista->viewport() && ev->type() == QEvent::Gesture)
        return event(ev);
    return QWidget::eventFilter(obj, ev);
}

// Takes off the picture's offset and converts the picture pixel to a place, longitude in x and
// latitude in y. With the picture at (-200, -50), the window point (300, 100) is picture pixel
// (500, 150).
QPointF TFrmMapa::PosicaoNaJanela(QPoint janela) const
{
    return Mapa::Posicao(Geometria(), QPointF(janela) - ImgFundo->pos(), vZoom);
}

// Brings a place to the middle of the window, changing the zoom when Mapa::Centra asks for it, and
// can make it blink. Coordinates that cannot be read count as 0.
void TFrmMapa::Local(const QString &longitude, const QString &latitude, bool destaca)
{
    traceMapa("Local");
    const Mapa::TGeometria g = Geometria();
    const double lo = Mapa::Numero(longitude).value_or(0), la = Mapa::Numero(latitude).value_or(0);
    const Mapa::TCentro c = Mapa::Centra(g, lo, la, vZoom, CmbZoom->currentIndex(), size());
    // Stored before the combo changes, because the zoom pass that change starts centres on vCentro
    // in its last step.
    vCentro = {lo, la};
    if (c.mudaZoom)
        CmbZoom->setCurrentIndex(c.indice);
    ImgFundo->setPos(c.imagem);
    if (destaca) {
        // Places the 38-pixel circle so that its centre falls at (-1, -17) from the place, which
        // is the middle of a pin 34 pixels high and not its foot.
        Destaca->setPos(c.ponto - QPointF(20, 36));
        // Counting from 0 again gives a new search its full blinking even if the previous one had
        // not ended.
        vTiquesDestaque = 0;
        Destaca->show();
        TDestaca->start();
    }
}

// Each tick asks Mapa::DestaqueVisivel whether the circle shows at this count, and the timer stops
// once kPiscadas ticks have passed.
void TFrmMapa::TDestacaTimer()
{
    ++vTiquesDestaque;
    Destaca->setVisible(Mapa::DestaqueVisivel(vTiquesDestaque));
    if (vTiquesDestaque >= Mapa::kPiscadas)
        TDestaca->stop();
    else
        TDestaca->start();
}

// Searches cities and regions for the typed name. One match is centred and highlighted at once,
// several are listed for a click, and none leaves the list hidden.
void TFrmMapa::BtnLocClick()
{
    traceMapa("BtnLocClick");
    RotaMapa->Limpa();
    pConfig->hide();
    GridBusca->move(RndPesquisa->x(), 40);
    GridBusca->setColumnWidth(1, 344);
    pWeb->move(kForaX, pWeb->y());
    GridBusca->setRowCount(0);
    const QList<Mapa::TLugar> achados = Mapa::Busca(vCidades, vRegioes, EdtLoc->text());
    GridBusca->setRowCount(int(achados.size()));
    for (int i = 0; i < achados.size(); ++i) {
        const Mapa::TLugar &l = achados.at(i);
        const QString v[] = {l.id, l.nome, l.longitude, l.latitude};
        for (int c = 0; c < 4; ++c)
            GridBusca->setItem(i, c, new QTableWidgetItem(v[c]));
    }
    if (achados.size() == 1)
        Local(achados.first().longitude, achados.first().latitude, true);
    // Rows are counted at 18.3 pixels plus 6 for the frame, so 10 matches make the list 189 pixels
    // high.
    int altura = int(achados.size() * 18.3 + 6);
    // A list taller than the room below it is cut to fit, and the column shrinks from 344 to 320
    // to leave space for the vertical scroll bar.
    if (altura > height() - GridBusca->y()) {
        altura = height() - GridBusca->y();
        GridBusca->setColumnWidth(1, 320);
    }
    // In a window lower than the list's top at 40 the height would be negative, so it stops at 0.
    GridBusca->resize(350, qMax(altura, 0));
    GridBusca->setVisible(achados.size() > 1);
    GridBusca->raise();
}

void TFrmMapa::GridBuscaCellClick(int linha)
{
    if (linha < 0 || linha >= GridBusca->rowCount())
        return;
    // An absent cell reads as an empty text and not through a null pointer.
    auto celula = [&](int c) { return GridBusca->item(linha, c) ? GridBusca->item(linha, c)->text() : QString(); };
    Local(celula(2), celula(3), true);
    GridBusca->hide();
}

// Hides the tools during a drag and brings them back after it. The edit bar returns only for a
// master who may have it.
void TFrmMapa::MostraFerramentas(bool mostra)
{
    for (QWidget *w : {static_cast<QWidget *>(RndPesquisa), static_cast<QWidget *>(RndZoom),
                       static_cast<QWidget *>(BtnClose)})
        w->setVisible(mostra);
    RndEdt->setVisible(mostra && MestreComFerramentas());
}

// Picks the place under the pointer, offers it to the hook and, if that does not take it, starts a
// drag.
void TFrmMapa::ImgFundoMouseDown(QPoint janela, Qt::MouseButton botao)
{
    // While a route is drawn the cover takes the presses; a press after it clears it.
    if (RotaMapa->Ativa())
        return;
    // Only the main button picks a place, centres or drags: a right click is no choice.
    if (botao != Qt::LeftButton)
        return;
    RotaMapa->Limpa();
    const QPointF pos = PosicaoNaJanela(janela);
    // The pressed place becomes the centre of the next zoom, even when the hook takes the press.
    vCentro = pos;
    if (Ganchos().Pressiona && Ganchos().Pressiona(pos))
        return;
    // The grip is kept relative to the picture: a press at (300, 200) with the picture at (-100,
    // 0) stores (400, 200), and a move to (310, 200) then puts the picture at (-90, 0).
    vPressao = janela - ImgFundo->pos().toPoint();
    vPanning = true;
    pConfig->hide();
    MostraFerramentas(false);
    // The strips are visible only during a drag, which is how FormMouseMove knows that they count.
    for (QFrame *b : {pBarraT, pBarraB, pBarraL, pBarraR}) {
        b->show();
        b->raise();
    }
    pWeb->move(kForaX, pWeb->y());
}

// The hook sees the move first, whether or not a drag is running, and can keep it from the map.
void TFrmMapa::FormMouseMove(QPoint janela, Qt::MouseButtons botoes)
{
    if (Ganchos().Move && Ganchos().Move(PosicaoNaJanela(janela)))
        return;
    if (!vPanning || !(botoes & Qt::LeftButton))
        return;
    // The pointer reaching a border strip ends the drag.
    for (QFrame *b : {pBarraT, pBarraB, pBarraL, pBarraR})
        if (b->isVisible() && b->geometry().contains(janela)) {
            pBarraTMouseEnter();
            return;
        }
    const QSize t = ImgFundo->tamanho.toSize();
    const QPoint p = janela - vPressao;
    // Both axes are limited by the window's and the picture's size, so a drag stops at the range
    // Mapa::Limita allows.
    ImgFundo->setPos(Mapa::Limita(p.x(), width(), t.width()), Mapa::Limita(p.y(), height(), t.height()));
}

// Ends a drag in one place for its different causes. A release and a finished zoom ask for the
// tools back, while reaching a border leaves them hidden.
void TFrmMapa::FimPanning(bool mostraFerramentas)
{
    vPanning = false;
    ImgFundo->setEnabled(true);
    for (QFrame *b : {pBarraT, pBarraB, pBarraL, pBarraR})
        b->hide();
    vFerramentasOcultas = !mostraFerramentas;
    MostraFerramentas(mostraFerramentas);
}

void TFrmMapa::FormMouseUp()
{
    // The hook receives vCentro, the last place picked, and not the point where the button was
    // released.
    if (Ganchos().Solta && Ganchos().Solta(vCentro))
        return;
    // Also runs after a drag that a border strip has already ended: the item still holds the
    // mouse, so this release is what brings the tools back.
    FimPanning(true);
}

// Without a drag there is nothing to end, and the call below would hide the tools.
void TFrmMapa::pBarraTMouseEnter()
{
    if (!vPanning)
        return;
    FimPanning(false);
}

void TFrmMapa::PinoMouseDown(int indice, QPoint janela)
{
    RotaMapa->Limpa();
    if (indice < 0 || indice >= vCidades.size())
        return;
    // Stored before the hook runs, so the hook already finds the point of the press.
    vPressaoPino = janela;
    const Mapa::TLugar &c = vCidades.at(indice);
    if (Ganchos().PinoPressionado && Ganchos().PinoPressionado(c.id.toLongLong(), c.dono))
        return;
    // The next zoom centres on the city itself and not on the spot of the pin that was pressed. A
    // hook that takes the press leaves the centre as it was.
    vCentro = {Mapa::Numero(c.longitude).value_or(0), Mapa::Numero(c.latitude).value_or(0)};
}

void TFrmMapa::ImgFundoMouseMove(QPoint janela)
{
    const QPointF p = PosicaoNaJanela(janela);
    // asprintf writes a decimal point whatever the locale, so replacing it gives a steady result:
    // longitude 12.5 and latitude 3.25 read 12,50', 3,25".
    LbLogLat->setText(QString::asprintf("%.2f', %.2f\"", p.x(), p.y()).replace(QLatin1Char('.'), QLatin1Char(',')));
    LbLogLat->adjustSize();
    LbLogLat->move(janela.x() + 10, janela.y());
    LbLogLat->show();
    LbLogLat->raise();
}

void TFrmMapa::BtnCloseClick()
{
    traceMapa("BtnCloseClick");
    close();
}

// Only asks. "Sim" comes back later through the answer registered in the constructor, which calls
// Recarregar; without the message window nothing happens.
void TFrmMapa::BtnReloadClick()
{
    traceMapa("BtnReloadClick");
    if (!Mensagem)
        return;
    Mensagem->Sobre(this);
    Mensagem->Pergunta(QStringLiteral("Confirma Apagar imagens Locais e Baixar novamente?"), QStringLiteral("Sim"),
                       QString(), QStringLiteral("Não"), kPerguntaRecarregar);
}

// Deletes the files and pictures of the three bands and runs the opening from its first step, so
// each band with an address is downloaded again. The picture on screen stays until the opening
// shows band 1.
void TFrmMapa::Recarregar()
{
    traceMapa("Recarregar");
    RotaMapa->Limpa();
    for (int f = 1; f <= 3; ++f) {
        const QString arq = Mapa::ArquivoCache(Sessao().vPasta, f, QString::number(vIdMundo));
        if (!arq.isEmpty())
            QFile::remove(arq);
        vFaixas[f - 1] = QImage();
        vOrigens[f - 1].clear();
    }
    lblStatus->setText(QStringLiteral("Lendo Informações do Mundo"));
    PAguarde->show();
    PAguarde->raise();
    vAguardando = false;
    vAbertura.Inicia();
    Tmonta->start(Intervalo());
}

// The settings panel.

void TFrmMapa::BtnConfigClick()
{
    traceMapa("BtnConfigClick");
    RotaMapa->Limpa();
    // Only the world's owner gets the settings panel. An empty owner, as after a failed read, does
    // not count as a match even for an empty user id. For anyone else the button asks for the edit
    // mode, or reports that it is not connected.
    if (vDono.isEmpty() || vDono != Sessao().vID_USU) {
        if (Ganchos().ModoEdicao)
            return Ganchos().ModoEdicao();
        Vizinhos::SemLigacao(QStringLiteral("O modo de edição do mapa"));
        return;
    }
    GridBusca->hide();
    pConfig->move(5, 40);
    // The same button opens and closes the panel.
    pConfig->setVisible(!pConfig->isVisible());
    pConfig->raise();
    pWeb->move(kForaX, pWeb->y());
    LbSalvo->clear();
    // The hint is shown only while the detailed map has no address and there is a tutorial to
    // open.
    Tutorial->setVisible(EdtLink03->text().trimmed().isEmpty() && EnderecoTutorial().isValid());
}

void TFrmMapa::BtnFechaClick()
{
    pConfig->hide();
}

void TFrmMapa::BtnTutoriaClick()
{
    const QUrl u = EnderecoTutorial();
    Tutorial->hide();
    if (u.isValid() && AbreUrl)
        AbreUrl(u);
}

namespace {
// True while changes in the settings fields are not the user's doing, such as when the map is
// loading, so their handlers must do nothing.
bool quieto()
{
    const TSessao &s = Sessao();
    return s.Crinado || !s.FormReady || s.vMontando;
}
}

// Downloads a typed address into memory only. The cache file is left alone until the settings are
// saved, so closing the panel without saving does not touch it.
void TFrmMapa::Previa(int faixa, const QString &endereco, std::function<void(const QImage &)> pronta)
{
    if (endereco.trimmed().isEmpty())
        return;
    Imagens::Carregador().Carrega(
        endereco.trimmed(), this,
        [this, faixa, pronta, origem = endereco.trimmed()](const QImage &img, const QString &erro) {
            // A refused address leaves the holder as it was.
            if (img.isNull()) {
                // The error appears on the field of the band that asked, and the band keeps its
                // earlier picture.
                Campos::Marcar(faixa == 1 ? EdtLink01 : faixa == 2 ? EdtLink02 : EdtLink03, erro);
                return;
            }
            Campos::Limpar(faixa == 1 ? EdtLink01 : faixa == 2 ? EdtLink02 : EdtLink03);
            vFaixas[faixa - 1] = img;
            // The address asked for is kept, not the field's present text, which may have changed
            // during the download. With it AtualizaCache can write the picture without fetching it
            // again.
            vOrigens[faixa - 1] = origem;
            if (pronta)
                pronta(img);
        },
        limitesMapa());
}

void TFrmMapa::EdtLink01Change()
{
    if (quieto())
        return;
    Previa(1, EdtLink01->text(), nullptr);
}

void TFrmMapa::EdtLink02Change()
{
    if (quieto())
        return;
    Previa(2, EdtLink02->text(), nullptr);
}

void TFrmMapa::EdtLink03Change()
{
    if (quieto())
        return;
    // The detailed picture defines the size of the map, so once it arrives its height and width
    // are written into the size fields and the preview is shown at zoom 100.
    Previa(3, EdtLink03->text(), [this](const QImage &img) {
        ImgFundo->imagem = img;
        {
            // The size edits are filled, not their handlers run.
            TSessao &s = Sessao();
            // The earlier value is put back instead of false, because another form may have raised
            // the flag while the download ran.
            const bool antes = s.vMontando;
            s.vMontando = true;
            EdtHeigth->setText(QString::number(img.height()));
            EdtWidth->setText(QString::number(img.width()));
            s.vMontando = antes;
        }
        // The distant picture, when there is one, is what the preview stretches to the new size.
        if (!EdtLink01->text().trimmed().isEmpty() && !vFaixas[0].isNull())
            ImgFundo->imagem = vFaixas[0];
        ImgFundo->setPos(0, 0);
        ImgFundo->defineTamanho(QSizeF(Mapa::Tamanho(Geometria(), 100)));
        ImgFundo->update();
    });
}

// Shows the map at 30 % of the sizes typed, so the effect of a new height or width is seen at
// once.
void TFrmMapa::Previa30()
{
    if (quieto())
        return;
    if (!EdtLink01->text().trimmed().isEmpty() && !vFaixas[0].isNull())
        ImgFundo->imagem = vFaixas[0];
    if (ImgFundo->imagem.isNull())
        return;
    const int a = Mapa::Pixels(EdtHeigth->text()), l = Mapa::Pixels(EdtWidth->text());
    ImgFundo->setPos(0, 0);
    // A size that is missing or not positive falls back to 1366 by 720, which in whole numbers
    // gives a preview of 409 by 216.
    ImgFundo->defineTamanho(QSizeF((l > 0 ? l : 1366) * 30 / 100, (a > 0 ? a : 720) * 30 / 100));
    ImgFundo->update();
}

// The previews stretch the picture to the size edits at 30 % (or 100 %) and swap in the
// band just downloaded; once the settings are saved the map is the map again: the band of
// the zoom in use (else one that has a picture) at that zoom's size for the saved sizes,
// with the pins and the marker placed again for them.
void TFrmMapa::FimPrevia()
{
    int faixa = Mapa::Faixa(vZoom);
    // Tries the band of the zoom first, then the most detailed ones: with band 2 wanted but empty,
    // a picture in band 3 is shown. If none has a picture the zoom's own band stays chosen and
    // nothing is painted.
    for (int f : {faixa, 3, 2, 1})
        if (!vFaixas[f - 1].isNull()) {
            faixa = f;
            break;
        }
    Exibe(faixa);
    const QSize t = Mapa::Tamanho(Geometria(), vZoom);
    ImgFundo->defineTamanho(QSizeF(t));
    ImgFundo->setPos(Mapa::Limita(int(ImgFundo->x()), width(), t.width()),
                     Mapa::Limita(int(ImgFundo->y()), height(), t.height()));
    // The whole view is drawn again, so no part of the preview stays on screen.
    vCena->update();
    Vista->viewport()->update();
    // A zoom pass that is already running will place the pins itself. Otherwise one starts at step
    // 1, because the size and picture of step 0 have just been set here.
    if (!TZoom->isActive()) {
        vEtapaZoom = 1;
        TZoom->start(Intervalo());
    }
}

// After a save each band's file follows its saved address: the preview of that address
// replaces it, else a file of another address is deleted and the next opening downloads.
void TFrmMapa::AtualizaCache()
{
    for (int f = 1; f <= 3; ++f) {
        const QString endereco = Endereco(f);
        // The file already belongs to the saved address, so it is kept and nothing is written.
        if (OrigemCache(f) == endereco && !endereco.isEmpty())
            continue;
        // The order of the tests matters: the picture is written only if it came from the saved
        // address, and the file is deleted if that is not so or the write fails. An emptied
        // address always ends in the deletion.
        if (endereco.isEmpty() || vOrigens[f - 1] != endereco || !GravaImagem(f)) {
            const QString arq = Mapa::ArquivoCache(Sessao().vPasta, f, QString::number(vIdMundo));
            if (!arq.isEmpty())
                QFile::remove(arq);
        }
    }
}

void TFrmMapa::EdtHeigthChange()
{
    Previa30();
}

void TFrmMapa::EdtWidthChange()
{
    Previa30();
}

// Checks the numbers, writes the fields into the world's document and saves it. The cache and the
// view are brought into line only after the save has succeeded.
void TFrmMapa::BtnSalvarClick()
{
    traceMapa("BtnSalvarClick");
    LbSalvo->clear();
    // Only the five number fields are checked here; the three addresses are saved as typed, even
    // if their preview failed.
    if (!Campos::Conferir({EdtHeigth, EdtWidth, EdtLong, EdtLat, EdtPara}))
        return;
    const QString id = QString::number(vIdMundo);
    // The world store may hold another world since the map opened: this world's document
    // is read again, so the save changes only these keys of it.
    bool ok = Uteis::LerLocal(id, QStringLiteral("Mundo"));
    if (ok) {
        // Pairs each field with its key in the "Mundo" section. The keys must stay the ones Ler
        // reads.
        const struct {
            const char *chave;
            QLineEdit *campo;
        } chaves[] = {{"ImagemLonge", EdtLink01}, {"ImagemMedia", EdtLink02}, {"ImagemPerto", EdtLink03},
                      {"Heigth", EdtHeigth},      {"Width", EdtWidth},       {"Latitudes", EdtLat},
                      {"Longitudes", EdtLong},    {"Paralelos", EdtPara}};
        for (const auto &c : chaves)
            Uteis::MemIniOp(Uteis::Doc::Mundo, QStringLiteral("G"), QStringLiteral("Mundo"), QString::fromLatin1(c.chave),
                            c.campo->text());
        Uteis::MemIniOp(Uteis::Doc::Mundo, QStringLiteral("D"), QStringLiteral("Mapa"), QStringLiteral("-"));
        Uteis::MemIniOp(Uteis::Doc::Mundo, QStringLiteral("G"), QStringLiteral("Mapa"), QStringLiteral("-"),
                        QStringLiteral("---------------------"));
        ok = Uteis::GravaLocal(id, QStringLiteral("Mundo"));
    }
    if (ok) {
        LbSalvo->setText(QStringLiteral("Configurações salvas."));
        // Waits for the save because the files must match the addresses that the next opening will
        // read from the document.
        AtualizaCache();
        FimPrevia();
        return;
    }
    // Reached when either the reading or the saving failed. The fields keep what was typed, so the
    // user can try again, and the reason is added on a line of its own when there is one.
    const QString motivo = Uteis::FalhaGravacao();
    if (Mensagem) {
        Mensagem->Sobre(this);
        Mensagem->Erro(QStringLiteral("As configurações do mapa não foram salvas.") +
                       (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo));
    }
}

namespace MapaUi {

TFrmMapa *Abrir(qint64 idMundo)
{
    // The old map goes before the new one is built: its destructor removes the answers registered
    // under the shared key and would otherwise remove the new map's.
    delete FrmMapa;
    FrmMapa = new TFrmMapa(idMundo);
    // Has to come before the form is shown, because showing it runs FormShow, which sets the flag
    // to true.
    Sessao().FormReady = false;
    Shell::MostrarFormulario(FrmMapa);
    return FrmMapa;
}

namespace {
// Lets the places form open the map through its own interface. The call is qualified because the
// method's name hides the function of the same name.
struct TMapaLocais : Locais::IMapaMundo {
    void Abrir(qint64 idMundo) override { MapaUi::Abrir(idMundo); }
};
}

void LigarAbridores()
{
    // Static because Paginas() keeps only the pointer, which must stay valid after this function
    // returns.
    static TMapaLocais mapa;
    VizinhosCampanha().Mapa = [](qint64 id) { Abrir(id); };
    // A stand-in a test has put there stays.
    if (!Locais::Paginas().mapa)
        Locais::Paginas().mapa = &mapa;
}

// Deleting a null pointer does nothing, so this may be called when no map is open.
void Destruir()
{
    delete FrmMapa;
    FrmMapa = nullptr;
}

}
