/*
 * Runs three board tools: the area templates, the reach of the selected token's weapon, and the
 * ruler. The controls hold the settings: the chosen shape and texture are the "tag" of two marks,
 * and the size and rotation are the text of fields, all read back by object name. A change goes
 * through desenhaAreas, which redraws the template from them and sends it while the scene is open
 * and the template is shown. Presses on the template and its handle just set the drag kind or mode
 * and hand over to the board's input. Graphics items are found by name in the form's registry.
 */
#include "AreasVTT.h"

#include "ComandosQuadro.h"
#include "EntradaVTT.h"
#include "FerramentasQuadro.h"
#include "FrmVTT.h"
#include "MarcasQuadro.h"
#include "MarcasVTT.h"
#include "MovimentoQuadro.h"
#include "Sessao.h"
#include "Trace.h"

#include "../../shell/dialogs/Campos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace AreasVTT {

namespace {

// The items are registered under these names and looked up by them at each use, so no pointer is
// kept between calls.
const QString NomeTemplateAreas = QStringLiteral("ImgArea");
const QString NomeRotaAreas = QStringLiteral("BtnRota");
const QString NomeReguaAreas = QStringLiteral("Regua");
// Indexed by the shape number, which is also the button's tag; the order must agree with the
// shapes ImagemForma draws, and the tips below follow it.
const char *const FormasAreas[] = {"ImgCone", "ImgCir", "ImgSCir", "ImgLin"};
const char *const DicasFormasAreas[] = {"Cone", "Círculo", "Semicírculo", "Linha"};
// Indexed by the texture number given to Marcas::ImagemArea, with the tips below in the same
// order.
const char *const TexturasAreas[] = {"ImgFogo", "ImgGel", "ImgGas", "ImgRai", "ImgTrans"};
const char *const DicasTexturasAreas[] = {"Fogo", "Gelo", "Gás", "Raio", "Branco"};
const char *const CodigosTexturasAreas[] = {"Fo", "Ge", "Ga", "Ra", "Vz"};
// The index is the button's id in its group and the number that RadioAlcance returns and
// ArmaAlcance takes.
const char *const RadiosAreas[] = {"RbAlcNor", "RbAlcHas", "RbAlcChi", "RbAlcInc"};

// The usual guard of a change handler.
bool livreAreas()
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady && !s.vMontando;
}

// Searches the form's whole tree by object name. The answer is null while the panel holding the
// field is not in the form, so callers test it.
template <class W>
W *campoAreas(TFrmVTT &f, const char *nome)
{
    return f.findChild<W *>(QLatin1String(nome));
}

// A field may be a list or a line edit, tried in that order; with neither, the text is empty.
QString textoAreas(TFrmVTT &f, const char *nome)
{
    if (auto *c = campoAreas<QComboBox>(f, nome))
        return c->currentText();
    if (auto *e = campoAreas<QLineEdit>(f, nome))
        return e->text();
    return {};
}

// The selected token whose item is on this board, else -1.
int tokenAreas(TFrmVTT &f)
{
    const int t = f.Entrada().vTokenSel;
    return t >= 0 && t < f.Estado().tokens.Tamanho() && !f.LadoEntrada().Token(t).isNull() ? t : -1;
}

// The template this board lays: a press on it drags it (the board's input moves it and,
// on release, shares where it landed).
class TTemplateVTT : public QGraphicsPixmapItem {
public:
    explicit TTemplateVTT(TFrmVTT &f) : QGraphicsPixmapItem(f.Fundo()), m_f(f)
    {
        setData(0, NomeTemplateAreas);
        // The whole rectangle takes the press. The default shape follows the picture's mask, so a
        // press on a transparent part would miss the template.
        setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        setTransformationMode(Qt::SmoothTransformation);
        setCursor(Qt::SizeAllCursor);
        // Starts hidden, and that matters to desenhaAreas: a hidden template is given a place,
        // while a shown one keeps its own.
        hide();
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        const TSessao &s = Sessao();
        if (e->button() != Qt::LeftButton || s.Crinado || !s.FormReady) {
            // An ignored press goes on to the item beneath, or to the board.
            e->ignore();
            return;
        }
        TEstadoQuadro &q = m_f.Estado();
        TEntradaQuadro &en = m_f.Entrada();
        // Drops a mode armed earlier, such as the ruler's 2, so that this press drags the
        // template.
        q.vModo = 0;
        q.vArrasto = 5;
        // Both points are taken in board pixels because the template's own units are scaled and
        // turned. A press at (210, 160) on a template placed at (200, 150) keeps an offset of (10,
        // 10).
        const QPointF ponto = q.ParaQuadro(e->scenePos()), peca = q.ParaQuadro(pos());
        en.vPressX = float(ponto.x() - peca.x());
        en.vPressY = float(ponto.y() - peca.y());
        EntradaVTT::SeguraArrasto();
        e->accept();
    }

private:
    TFrmVTT &m_f;
};

// The turning handle on the template's corner: the drag that follows turns it.
class TRotaVTT : public QGraphicsEllipseItem {
public:
    // The circle is centred on its own origin, so placing the handle at a corner puts its middle
    // there. As a child of the template it moves, turns and hides with it.
    TRotaVTT(TFrmVTT &f, QGraphicsItem *pai) : QGraphicsEllipseItem(-8, -8, 16, 16, pai), m_f(f)
    {
        setData(0, NomeRotaAreas);
        // Its size on the screen whatever the template's and the view's scale.
        setFlag(QGraphicsItem::ItemIgnoresTransformations);
        setBrush(QColor(255, 255, 255, 220));
        setPen(QPen(QColor(30, 30, 30), 2));
        setCursor(Qt::CrossCursor);
        hide();
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        const TSessao &s = Sessao();
        if (e->button() != Qt::LeftButton || s.Crinado || !s.FormReady) {
            e->ignore();
            return;
        }
        // Mode 8 marks the drag as a turn; the angle is not worked out here, but in the board's
        // moves.
        m_f.Estado().vModo = 8;
        EntradaVTT::SeguraArrasto();
        e->accept();
    }

private:
    TFrmVTT &m_f;
};

// The board's template, made on first use; one the receiver made before is replaced.
TTemplateVTT *templateAreas(TFrmVTT &f)
{
    QGraphicsItem *i = f.Itens().Acha(NomeTemplateAreas);
    if (auto *t = dynamic_cast<TTemplateVTT *>(i))
        return t;
    const bool visivel = i && i->isVisible();
    const QPointF pos = i ? i->pos() : QPointF();
    const double rotacao = i ? i->rotation() : 0;
    // Place, rotation and visibility are read before the old item is deleted. Its children are
    // deleted with it, so a handle is made for the new template below. With no old item the new
    // one is hidden, unturned and at the origin.
    delete i;
    auto *t = new TTemplateVTT(f);
    t->setPos(pos);
    t->setRotation(rotacao);
    t->setVisible(visivel);
    f.Itens().Registra(NomeTemplateAreas, t);
    auto *rota = new TRotaVTT(f, t);
    f.Itens().Registra(NomeRotaAreas, rota);
    return t;
}

QGraphicsItem *rotaAreas(TFrmVTT &f) { return f.Itens().Acha(NomeRotaAreas); }

// The addressee depends on whether this is the master and on the player's id; an empty one means
// there is nobody to tell and nothing is sent.
void enviaAreas(TFrmVTT &f, const QStringList &campos)
{
    const TSessao &s = Sessao();
    const QString para = Ferramentas::DestinoArea(s.vMestre, s.vID_PER);
    if (!para.isEmpty())
        f.EnviaCallBack(para, ComandosQuadro::Monta({QStringLiteral("AREA")}, campos).Texto());
}

void enviaPosicao(TFrmVTT &f, QGraphicsItem *img)
{
    enviaAreas(f, Ferramentas::MensagemArea(CamposArea(f), img->pos(), f.Estado().GradeBase()));
}

// A mark that does not exist, or has no tag yet, reads as 0, the first shape or texture.
int marcaAreas(TFrmVTT &f, const char *marca)
{
    auto *m = campoAreas<QWidget>(f, marca);
    return m ? m->property("tag").toInt() : 0;
}

// The mark around the chosen picture: 3 pixels out on each side.
void marcaEm(QWidget *marca, QWidget *imagem, int tag)
{
    if (!marca || !imagem)
        return;
    // A button of 44 by 44 at (4, 4) gets a mark of 50 by 50 at (1, 1). The geometry is copied as
    // it is, so the mark and the button must share a parent.
    marca->setGeometry(imagem->geometry().adjusted(-3, -3, 3, 3));
    marca->setProperty("tag", tag);
    marca->show();
    // Behind the buttons, so that the mark shows as a border and does not cover the picture.
    marca->lower();
}

// Step 2: the picture, its size and, for a template not yet shown, its place.
TTemplateVTT *desenhaAreas(TFrmVTT &f, bool enviar)
{
    TEstadoQuadro &q = f.Estado();
    TTemplateVTT *img = templateAreas(f);
    const bool visivel = img->isVisible();
    // Read before the picture and its scale change below, because afterwards the old centre is
    // lost and a burst could not be kept on its intersection.
    const QPointF centroAntes = img->mapRectToParent(img->boundingRect()).center();
    const int forma = Forma(f), textura = Textura(f);
    const QString tamanho = textoAreas(f, "CmbArea");
    const QString nome = Marcas::ImagemArea(forma, textura);
    const QSizeF s = Ferramentas::TamanhoArea(forma, tamanho, q.GradeBase());
    // With no picture for this shape and texture the previous one stays and is just scaled to the
    // new size.
    if (!nome.isEmpty()) {
        img->setPixmap(MarcasVTT::ImagemArea(nome, s));
        img->setData(2, nome);
    }
    const QSizeF p = img->pixmap().size();
    // Stretches the picture to the size asked for: one 256 wide shown at 128 gets a scale of 0.5.
    // An empty picture is left out, as it would divide by zero.
    if (!p.isEmpty()) {
        QTransform escala;
        escala.scale(s.width() / p.width(), s.height() / p.height());
        img->setTransform(escala);
    }
    // A template already on the board stays where it was dragged; changing its size or texture
    // must not send it back to the starting place.
    if (!img->isVisible()) {
        const int t = tokenAreas(f);
        std::optional<QRectF> token;
        if (t >= 0)
            token = f.LadoEntrada().Token(t);
        // The place is worked out in board pixels, hence the size times Fator, and goes back to
        // scene units below. Without a usable token the optional stays empty.
        const QPointF quadro = Ferramentas::PosicaoArea(token, s * q.Fator(), textoAreas(f, "EdtLeft"),
                                                        textoAreas(f, "EdtTop"), QSizeF(f.size()),
                                                        f.LadoEntrada().PosicaoMapa());
        img->setPos(q.ParaCena(quadro));
    }
    // Set after the picture, whose size decides the centre, and before the rotation, so that the
    // template turns about its middle.
    img->setTransformOriginPoint(img->boundingRect().center());
    img->setRotation(Ferramentas::RotacaoArea(textoAreas(f, "EdtArRot")));
    // A burst starts at a grid intersection: laid on the nearest one, or kept on its own
    // when it is resized where it lies.
    if (Ferramentas::DeIntersecao(forma))
        AjustaIntersecao(f, visivel ? centroAntes : img->mapRectToParent(img->boundingRect()).center());
    // The corner is in the template's own units and moves when the picture's size changes, so the
    // handle is placed again at each redraw.
    if (QGraphicsItem *rota = rotaAreas(f))
        rota->setPos(img->boundingRect().topRight());
    // Changes made while the template is hidden stay on this board; the others learn of it when it
    // is shown.
    if (enviar && Sessao().vVTTAberto && img->isVisible())
        enviaPosicao(f, img);
    return img;
}

// The token must be a valid one, as tokenAreas returns. The weapon is read from the token array,
// so a new choice has to be stored there before this call.
void alcanceAreas(TFrmVTT &f, int t)
{
    const QRectF r = f.LadoEntrada().Token(t);
    const QString arma = f.Estado().tokens.Linha(t).value(ColToken::ARMA);
    f.LadoEntrada().MostraAlcance(t, Movimento::Alcance(arma, textoAreas(f, "CmbAlcance"), r.size(), f.Estado().vGrade));
}

QToolButton *figuraAreas(QWidget *pai, const char *nome, const QString &dica, const QPixmap &p)
{
    auto *b = new QToolButton(pai);
    // ImgConeClick and ImgFogoClick find the button again by this name.
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setIcon(QIcon(p));
    b->setIconSize(QSize(36, 36));
    b->setFixedSize(44, 44);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QFrame *marcaNova(QWidget *pai, const char *nome)
{
    auto *m = new QFrame(pai);
    m->setObjectName(QLatin1String(nome));
    m->setFrameShape(QFrame::Box);
    m->setLineWidth(2);
    m->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #e07020; border-radius: 4px; }"));
    // The mark reaches 3 pixels beyond the button and must not take clicks.
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The first picture of the row counts as chosen from the start.
    m->setProperty("tag", 0);
    return m;
}

// The pictures' rows: the mark follows the chosen one whenever the row is laid out again.
class TLinhaFiguras : public QWidget {
public:
    TLinhaFiguras(const char *marca) { m_marca = marcaNova(this, marca); }
    QList<QToolButton *> figuras;
    QFrame *Marca() const { return m_marca; }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        const int tag = m_marca->property("tag").toInt();
        // Also covers a resize that arrives before the buttons have been added.
        if (tag >= 0 && tag < figuras.size())
            marcaEm(m_marca, figuras.at(tag), tag);
    }

private:
    QFrame *m_marca = nullptr;
};

}

QPixmap ImagemForma(int forma, const QColor &cor)
{
    QPixmap p(72, 72);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(cor, 4));
    QColor fundo = cor;
    fundo.setAlpha(60);
    pt.setBrush(fundo);
    const QRectF r(6, 6, 60, 60);
    // Qt counts pie angles in sixteenths of a degree from three o'clock. The cone starts at -30
    // degrees and spans 60, in a circle of radius 60 centred on (6, 36), so it opens to the right
    // as far as x = 66.
    switch (forma) {
    // The cone and the half circle open from their point on the left.
    case Ferramentas::Cone: pt.drawPie(QRectF(6 - 60, 36 - 60, 120, 120), -30 * 16, 60 * 16); break;
    case Ferramentas::Circulo: pt.drawEllipse(r); break;
    // The adjusted rectangle is 104 by 104 from (-40, -16), a circle of radius 52 centred on (12,
    // 36); from -90 degrees over 180 it leaves the right half, from x = 12 to 64.
    case Ferramentas::SemiCirculo: pt.drawPie(QRectF(12 - 52, 36 - 32, 104, 64).adjusted(0, -20, 0, 20), -90 * 16, 180 * 16); break;
    default: pt.drawRect(QRectF(4, 30, 64, 12)); break;
    }
    return p;
}

QPixmap ImagemTextura(int textura)
{
    // The circle's picture serves as the sample of the texture.
    const QString nome = Marcas::ImagemArea(Ferramentas::Circulo, textura);
    QPixmap p(72, 72);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(QColor(60, 60, 60), 2));
    pt.setBrush(QColor(40, 40, 40));
    pt.drawRoundedRect(QRectF(4, 4, 64, 64), 8, 8);
    // The 256 by 256 source is shrunk into 56 by 56, which leaves 4 pixels of the dark tile
    // visible on each side.
    pt.drawPixmap(QRectF(8, 8, 56, 56), MarcasVTT::ImagemArea(nome), QRectF(0, 0, 256, 256));
    return p;
}

QWidget *ConteudoAreas(TFrmVTT &f)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("LayAreas"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    const QColor tinta = w->palette().color(QPalette::WindowText);

    auto *formas = new TLinhaFiguras("MarcaArea");
    formas->setObjectName(QStringLiteral("LayFormas"));
    auto *lf = new QHBoxLayout(formas);
    lf->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < Ferramentas::QtdFormas; ++i) {
        QToolButton *b = figuraAreas(formas, FormasAreas[i], QString::fromUtf8(DicasFormasAreas[i]), ImagemForma(i, tinta));
        b->setProperty("tag", i);
        // The form is the context object, so the connection ends with it and the captured
        // reference is not used afterwards.
        QObject::connect(b, &QToolButton::clicked, &f, [&f, i] { ImgConeClick(f, i); });
        formas->figuras << b;
        lf->addWidget(b);
    }
    lf->addStretch(1);
    col->addWidget(formas);

    auto *texturas = new TLinhaFiguras("MarcaTextura");
    texturas->setObjectName(QStringLiteral("LayTexturas"));
    auto *lt = new QHBoxLayout(texturas);
    lt->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < Ferramentas::QtdTexturas; ++i) {
        QToolButton *b = figuraAreas(texturas, TexturasAreas[i], QString::fromUtf8(DicasTexturasAreas[i]), ImagemTextura(i));
        b->setProperty("tag", i);
        QObject::connect(b, &QToolButton::clicked, &f, [&f, i] { ImgFogoClick(f, i); });
        texturas->figuras << b;
        lt->addWidget(b);
    }
    lt->addStretch(1);
    col->addWidget(texturas);

    auto *grade = new QGridLayout;
    auto *lbTam = new QLabel(Ferramentas::RotuloTamanho(Ferramentas::Cone));
    lbTam->setObjectName(QStringLiteral("LbTam"));
    auto *cmb = new QComboBox;
    cmb->setObjectName(QStringLiteral("CmbArea"));
    cmb->addItems(Ferramentas::TamanhosArea());
    // Chosen before the signals are connected below, so building the panel draws and sends
    // nothing. In a list that is not editable this has an effect just when "9" is among the sizes.
    cmb->setCurrentText(QStringLiteral("9"));
    lbTam->setBuddy(cmb);
    auto *lbRot = new QLabel(QStringLiteral("Rotação em Graus"));
    auto *rot = new QLineEdit(QStringLiteral("0"));
    rot->setObjectName(QStringLiteral("EdtArRot"));
    Campos::Numerico(rot, -360, 360);
    lbRot->setBuddy(rot);
    grade->addWidget(lbTam, 0, 0);
    grade->addWidget(cmb, 0, 1);
    grade->addWidget(lbRot, 1, 0);
    grade->addWidget(rot, 1, 1);
    col->addLayout(grade);
    // Size and rotation share one handler because desenhaAreas reads both fields again at each
    // call.
    QObject::connect(cmb, &QComboBox::currentIndexChanged, &f, [&f] { EdtArRotChange(f); });
    QObject::connect(rot, &QLineEdit::textChanged, &f, [&f] { EdtArRotChange(f); });

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto, void (*h)(TFrmVTT &)) {
        auto *b = new QPushButton(texto);
        b->setObjectName(QLatin1String(nome));
        // The handler pointer is copied into the lambda, since the click comes long after botao
        // has returned.
        QObject::connect(b, &QPushButton::clicked, &f, [&f, h] { h(f); });
        botoes->addWidget(b);
    };
    botao("BtnAreaAplica", QStringLiteral("Exibe"), &BtnAreaAplicaClick);
    botao("BtnAreaOculta", QStringLiteral("Oculta"), &BtnAreaOcultaClick);
    botao("BtnAreaClose", QStringLiteral("Fecha"), &BtnAreaCloseClick);
    col->addLayout(botoes);
    return w;
}

QWidget *ConteudoAlcance(TFrmVTT &f)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("LayAlcance"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto *grupo = new QButtonGroup(w);
    grupo->setObjectName(QStringLiteral("Alcance"));
    const QString textos[] = {QStringLiteral("Normal"), QStringLiteral("Arma de Haste"), QStringLiteral("Chicote"),
                              QStringLiteral("Incremento")};
    for (int i = 0; i < 4; ++i) {
        auto *rb = new QRadioButton(textos[i]);
        rb->setObjectName(QLatin1String(RadiosAreas[i]));
        grupo->addButton(rb, i);
        col->addWidget(rb);
    }
    // Ticked before the group is connected, so the default choice does not overwrite the weapon of
    // the selected token.
    grupo->button(0)->setChecked(true);
    QObject::connect(grupo, &QButtonGroup::idToggled, &f, [&f](int, bool marcado) {
        // A new choice toggles two buttons, the one released and the one ticked; acting on the
        // ticked one alone handles it once.
        if (marcado)
            RbAlcNorChange(f);
    });
    QWidget *lista = EntradaVTT::ConteudoAlcance();
    if (auto *cmb = lista->findChild<QComboBox *>(QStringLiteral("CmbAlcance"))) {
        // Set before connecting, for the same reason as the default button above.
        cmb->setCurrentText(QStringLiteral("30"));
        QObject::connect(cmb, &QComboBox::currentIndexChanged, &f, [&f] { RbAlcNorChange(f); });
    }
    col->addWidget(lista);
    auto *fecha = new QPushButton(QStringLiteral("Fechar"));
    fecha->setObjectName(QStringLiteral("BtnCloseAlc"));
    QObject::connect(fecha, &QPushButton::clicked, &f, [&f] { BtnCloseAlcClick(f); });
    col->addWidget(fecha);
    return w;
}

void Liga(TFrmVTT &f)
{
    const auto liga = [&f](const char *n, const QString &dica, void (*h)(TFrmVTT &)) {
        f.LigaBarra(QStringLiteral("BtnTop") + QLatin1String(n), [&f, h] { h(f); }, dica);
    };
    // Their glyphs, drawn here in the theme's glyph colour.
    const QColor tinta = Sessao().vTema == 1 ? QColor(0xFB, 0xF3, 0xE4) : QColor(Qt::black);
    QPixmap regua(72, 72);
    regua.fill(Qt::transparent);
    {
        // The braces end the painter before the pixmap is copied into the list below.
        QPainter pt(&regua);
        pt.setRenderHint(QPainter::Antialiasing);
        pt.setPen(QPen(tinta, 5));
        pt.translate(36, 36);
        pt.rotate(-35);
        pt.drawRect(QRectF(-30, -10, 60, 20));
        // Five marks from the upper edge at y = -10: those at -20, 0 and 20 divide by 20 and reach
        // down to 2, while those at -10 and 10 stop at -3.
        for (int x = -20; x <= 20; x += 10)
            pt.drawLine(QPointF(x, -10), QPointF(x, x % 20 == 0 ? 2 : -3));
    }
    const std::pair<const char *, QPixmap> glifos[] = {{"GTop22", ImagemForma(Ferramentas::Cone, tinta)},
                                                       {"GTop23", ImagemForma(Ferramentas::Circulo, tinta)},
                                                       {"GTop24", regua}};
    for (const auto &[nome, p] : glifos)
        if (auto *g = qobject_cast<QLabel *>(f.ItemBarra(QLatin1String(nome))))
            g->setPixmap(p);
    liga("22", QStringLiteral("Áreas de Magias"), &BtnAreaClick);
    liga("23", QStringLiteral("Alcance dos Ataques"), &BtnAlcanceClick);
    liga("24", QStringLiteral("Medir Distâncias"), &BtnMedirClick);
}

void BtnAreaClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAreaClick"));
    // A disabled template takes no presses, so opening the panel, showing, hiding and closing
    // enable it again.
    if (QGraphicsItem *img = f.Itens().Acha(NomeTemplateAreas))
        img->setEnabled(true);
    f.PVisivel(f.PAreas);
}

int Forma(TFrmVTT &f) { return marcaAreas(f, "MarcaArea"); }
int Textura(TFrmVTT &f) { return marcaAreas(f, "MarcaTextura"); }

void ImgConeClick(TFrmVTT &f, int forma)
{
    // The number indexes FormasAreas below, so one out of range is dropped.
    if (forma < 0 || forma >= Ferramentas::QtdFormas)
        return;
    // The mark goes first: desenhaAreas reads the shape from its tag and would otherwise draw the
    // previous one.
    marcaEm(campoAreas<QWidget>(f, "MarcaArea"), campoAreas<QWidget>(f, FormasAreas[forma]), forma);
    if (auto *lb = campoAreas<QLabel>(f, "LbTam"))
        lb->setText(Ferramentas::RotuloTamanho(forma));
    desenhaAreas(f, true);
}

void ImgFogoClick(TFrmVTT &f, int textura)
{
    if (textura < 0 || textura >= Ferramentas::QtdTexturas)
        return;
    // As with the shapes, the tag must be set before the redraw that reads it.
    marcaEm(campoAreas<QWidget>(f, "MarcaTextura"), campoAreas<QWidget>(f, TexturasAreas[textura]), textura);
    desenhaAreas(f, true);
}

void EdtArRotChange(TFrmVTT &f)
{
    // The fields also change while the form is being filled, which must not redraw or send.
    if (!livreAreas())
        return;
    desenhaAreas(f, true);
}

QStringList CamposArea(TFrmVTT &f)
{
    return Ferramentas::CamposArea(Forma(f), Textura(f), textoAreas(f, "CmbArea"), textoAreas(f, "EdtArRot"));
}

void Girou(TFrmVTT &f, double angulo)
{
    if (auto *rot = campoAreas<QLineEdit>(f, "EdtArRot")) {
        // An angle of 44.6 is written as 45. Unblocked, the change would run EdtArRotChange, which
        // would turn the template to the rounded figure and send it.
        const QSignalBlocker b(rot);
        rot->setText(QString::number(qRound(angulo)));
    }
}

void BtnAreaAplicaClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAreaAplicaClick"));
    // Sending is held back here because the template may still be hidden, and is done below once
    // it is shown; this also avoids sending a visible one twice.
    TTemplateVTT *img = desenhaAreas(f, false);
    img->setEnabled(true);
    img->setAcceptedMouseButtons(Qt::LeftButton);
    img->show();
    // Kept just under the alignment frame and the ruler.
    img->setZValue(1e6 - 2);
    if (QGraphicsItem *rota = rotaAreas(f))
        rota->show();
    if (Sessao().vVTTAberto)
        enviaPosicao(f, img);
}

void BtnAreaOcultaClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAreaOcultaClick"));
    QGraphicsItem *img = f.Itens().Acha(NomeTemplateAreas);
    // Tested before hiding: the others are told to remove the template just when it was shown
    // here.
    if (Sessao().vVTTAberto && img && img->isVisible())
        enviaAreas(f, {QStringLiteral("OFF")});
    if (img) {
        img->hide();
        img->setEnabled(true);
    }
    f.Estado().vModo = 0;
}

// Closes the panel but leaves the template on the board, unlike BtnAreaOcultaClick. Mode 0 drops a
// turn that was armed.
void BtnAreaCloseClick(TFrmVTT &f)
{
    f.PAreas->hide();
    if (QGraphicsItem *img = f.Itens().Acha(NomeTemplateAreas))
        img->setEnabled(true);
    f.Estado().vModo = 0;
}

void BtnAlcanceClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAlcanceClick"));
    const int t = tokenAreas(f);
    if (t < 0)
        return;
    const int radio = Ferramentas::RadioAlcance(f.Estado().tokens.Linha(t).value(ColToken::ARMA));
    if (auto *rb = campoAreas<QRadioButton>(f, RadiosAreas[radio])) {
        // Ticking the button shows the token's present weapon and is no choice by the user. With
        // the group's signals blocked, RbAlcNorChange does not write it back, while the group
        // still unticks the other button.
        const QSignalBlocker b(rb->group());
        rb->setChecked(true);
    }
    f.PVisivel(f.PAlcance);
    alcanceAreas(f, t);
}

void RbAlcNorChange(TFrmVTT &f)
{
    if (!livreAreas())
        return;
    const int t = tokenAreas(f);
    if (t < 0)
        return;
    // With no button ticked the choice counts as 0, the normal reach.
    int radio = 0;
    for (int i = 0; i < 4; ++i)
        if (auto *rb = campoAreas<QRadioButton>(f, RadiosAreas[i]); rb && rb->isChecked())
            radio = i;
    // Only this board's token array: the master's copy stores it with the token's next
    // save, a player's stays here.
    f.Estado().tokens.SetCampo(t, ColToken::ARMA, Ferramentas::ArmaAlcance(radio));
    alcanceAreas(f, t);
}

void BtnCloseAlcClick(TFrmVTT &f) { f.PAlcance->hide(); }

void AjustaIntersecao(TFrmVTT &f, const QPointF &centro)
{
    QGraphicsItem *img = f.Itens().Acha(NomeTemplateAreas);
    // Shapes that do not start at an intersection keep their place, so the caller need not test
    // the shape.
    if (!img || !Ferramentas::DeIntersecao(Forma(f)))
        return;
    // Measured again because centro may be the centre from before a resize, not the present one.
    const QPointF agora = img->mapRectToParent(img->boundingRect()).center();
    const QPointF ponto = Ferramentas::Intersecao(centro, f.Estado().GradeBase(), textoAreas(f, "EdtLeft"), textoAreas(f, "EdtTop"));
    // Moves by the difference between the centres: from (130, 95) to an intersection at (100, 100)
    // the position changes by (-30, 5), whatever the rotation or scale.
    img->setPos(img->pos() + ponto - agora);
}

void BtnMedirClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnMedirClick"));
    QGraphicsItem *regua = f.Itens().Acha(NomeReguaAreas);
    // A ruler on the board makes this click remove it, and the mode is left as it was; measuring
    // again takes a second click.
    if (regua && regua->isVisible()) {
        regua->hide();
        return;
    }
    // Just arms mode 2; the bar is laid by Regua and stretched by Medir.
    f.Estado().vModo = 2;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Cruz);
}

void Regua(TFrmVTT &f, const QPointF &inicio, int tag)
{
    // A dark slate grey bar 20 high with an aqua border, turning about its top-left corner
    // (the ruler's start); its label centred on it.
    auto *barra = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeReguaAreas));
    if (!barra) {
        barra = new QGraphicsRectItem(f.Fundo());
        barra->setData(0, NomeReguaAreas);
        QPen caneta(QColor(0, 255, 255), 1.5);
        caneta.setCosmetic(true);
        barra->setPen(caneta);
        barra->setBrush(QColor(47, 79, 79));
        // The bar lies on top of the board, so presses must pass through it to what is beneath.
        barra->setAcceptedMouseButtons(Qt::NoButton);
        barra->setZValue(1e6 + 2);
        barra->setTransformOriginPoint(0, 0);
        auto *rotulo = new QGraphicsSimpleTextItem(barra);
        rotulo->setData(0, QStringLiteral("LbRegua"));
        rotulo->setBrush(QColor(255, 255, 255));
        QFont fonte = rotulo->font();
        fonte.setPixelSize(14);
        fonte.setBold(true);
        rotulo->setFont(fonte);
        f.Itens().Registra(NomeReguaAreas, barra);
    }
    // Medir reads this back to learn which token the measure starts from; -1 stands for none.
    barra->setData(1, tag);
    barra->setPos(f.Estado().ParaCena(inicio));
    barra->setRotation(0);
    barra->setRect(QRectF(0, 0, 0, AlturaRegua));
    // The measure read as the bar's state too, as the tokens keep theirs.
    barra->setData(2, QStringLiteral("0m"));
    if (QGraphicsSimpleTextItem *r = RotuloRegua(f)) {
        r->setText(QStringLiteral("0m"));
        r->setRotation(0);
        r->setPos(0, (AlturaRegua - r->boundingRect().height()) / 2);
    }
    barra->show();
    barra->setZValue(1e6 + 2);
}

QGraphicsSimpleTextItem *RotuloRegua(TFrmVTT &f)
{
    QGraphicsItem *barra = f.Itens().Acha(NomeReguaAreas);
    if (!barra)
        return nullptr;
    // The label is found by its type, so the first simple text child of the bar is taken as the
    // label.
    for (QGraphicsItem *c : barra->childItems())
        if (auto *r = dynamic_cast<QGraphicsSimpleTextItem *>(c))
            return r;
    return nullptr;
}

void Medir(TFrmVTT &f, const QPointF &de, const QPointF &ate)
{
    auto *barra = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeReguaAreas));
    // Measuring can begin without a call to Regua; the bar is then made with no token.
    if (!barra) {
        Regua(f, de, -1);
        barra = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeReguaAreas));
    }
    const TEstadoQuadro &q = f.Estado();
    const int tag = barra->data(1).toInt();
    // The width of the token the measure starts from; 0 when it starts from a bare point.
    const double larguraToken = tag >= 0 ? f.LadoEntrada().Token(tag).width() : 0;
    const Movimento::TRegua r = Movimento::Medir(de, ate, q.vGrade, tag, larguraToken);
    // The width is divided by this below, so a factor of 0 or less is taken as 1.
    const double fator = q.Fator() > 0 ? q.Fator() : 1;
    barra->setPos(q.ParaCena(de));
    // The length comes in board pixels: 300 at a factor of 2 gives a bar 150 units long. The
    // height is not scaled.
    barra->setRect(QRectF(0, 0, r.largura / fator, AlturaRegua));
    barra->setRotation(r.angulo);
    barra->setData(2, r.rotulo);
    if (QGraphicsSimpleTextItem *t = RotuloRegua(f)) {
        t->setText(r.rotulo);
        const QRectF b = t->boundingRect();
        // A flipped label turns by 180 degrees about its own centre, so the same position centres
        // it either way: on a bar 150 long, a label 30 wide starts at 75 - 15 = 60.
        t->setTransformOriginPoint(b.center());
        t->setRotation(r.virado ? 180 : 0);
        t->setPos(r.largura / fator / 2 - b.width() / 2, (AlturaRegua - b.height()) / 2);
    }
    barra->show();
}

}
