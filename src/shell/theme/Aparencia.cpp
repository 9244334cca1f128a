#include "Aparencia.h"
#include "Enquadramento.h"

#include "BotaoRet.h"
#include "Sessao.h"
#include "Temas.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace {

const QStringList kSemLarguraGet = {"FrmINI", "FrmXP_PO", "FrmXP_SEC", "FrmVTT"};
const QStringList kSemLarguraSet = {"FrmINI", "FrmXP_PO", "FrmXP_SEC"};

QString Cor(const QColor &c) { return c.name(); }

// Outline of a button rectangle: 4 while pressed, the theme's own on release.
class TPressao : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease)) {
            const bool preso = ev->type() == QEvent::MouseButtonPress;
            const int espessura = preso ? 4 : (Sessao().vTema == Temas::Medieval ? 0 : 1);
            const QString base = w->property("tavroFolhaBase").toString();
            w->setStyleSheet(base.arg(espessura));
        }
        return false;
    }
};

TPressao *Pressao()
{
    static TPressao *p = new TPressao(qApp);
    return p;
}

bool DentroDeLista(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p))
            return true;
    return false;
}

bool ERetangulo(QWidget *w)
{
    return w->metaObject() == &QFrame::staticMetaObject || w->metaObject() == &TBotaoRet::staticMetaObject;
}

// The rectangle named "Btn..." that holds w, if any (stopping at the form).
QWidget *BotaoQueContem(QWidget *w, QWidget *form)
{
    for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (ERetangulo(p) && p->objectName().contains(QLatin1String("Btn")))
            return p;
    return nullptr;
}

}

TPilhaAtual::TPilhaAtual(QWidget *pai) : QStackedWidget(pai)
{
    connect(this, &QStackedWidget::currentChanged, this, &TPilhaAtual::Ajustar);
}

bool TPilhaAtual::event(QEvent *ev)
{
    if (ev->type() == QEvent::ChildAdded || ev->type() == QEvent::ChildPolished)
        Ajustar();
    return QStackedWidget::event(ev);
}

void TPilhaAtual::Ajustar()
{
    for (int i = 0; i < count(); ++i) {
        QWidget *p = widget(i);
        const auto politica = p == currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        if (p->sizePolicy().verticalPolicy() != politica)
            p->setSizePolicy(politica, politica);
    }
    updateGeometry();

}

QSize TPilhaAtual::sizeHint() const
{
    return currentWidget() ? currentWidget()->sizeHint() : QStackedWidget::sizeHint();
}

bool TPilhaAtual::hasHeightForWidth() const
{
    // A layout around the stack would ask the stack's own layout, which answers the
    // tallest page's height; the page on show is sized by its hints instead.
    return false;
}

QSize TPilhaAtual::minimumSizeHint() const
{
    QSize m = currentWidget() ? currentWidget()->minimumSizeHint() : QStackedWidget::minimumSizeHint();
    if (m_larguraDeTodas)
        for (int i = 0; i < count(); ++i)
            m.setWidth(qMax(m.width(), widget(i)->minimumSizeHint().width()));
    return m;
}

namespace Aparencia {

TGeometria &Geometria()
{
    static TGeometria g;
    return g;
}

QPixmap &Fundo()
{
    static QPixmap p;
    return p;
}

QPixmap &Aguarde()
{
    static QPixmap p;
    return p;
}

void Reiniciar()
{
    Geometria() = TGeometria{};
    EsquecerTamanhos();
    Fundo() = QPixmap();
    Aguarde() = QPixmap();
}

namespace {
QRect &AreaDeTeste()
{
    static QRect r;
    return r;
}
}

QRect AreaUtil(const QWidget *Form)
{
    if (AreaDeTeste().isValid())
        return AreaDeTeste();
    const QScreen *s = Form && Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void DefinirAreaUtil(const QRect &area)
{
    AreaDeTeste() = area;
}

QRect Caber(const QRect &r, const QRect &area)
{
    QRect c(r.topLeft(), QSize(qMin(r.width(), area.width()), qMin(r.height(), area.height())));
    if (c.right() > area.right())
        c.moveRight(area.right());
    if (c.bottom() > area.bottom())
        c.moveBottom(area.bottom());
    if (c.left() < area.left())
        c.moveLeft(area.left());
    if (c.top() < area.top())
        c.moveTop(area.top());
    return c;
}

namespace {
bool MolduraConhecida(const QWidget *w);
}

void Colocar(QWidget *Form, const QRect &r)
{
    if (!Form)
        return;
    const QRect area = AreaUtil(Form);
    // The frame, title bar included, lies in the area: the one the window manager gave, or
    // the one it will give. move() takes the frame's corner where Qt knows the frame, else
    // the inside's (the title bar then goes above it).
    const QMargins m = Moldura(Form);
    const bool conhecida = MolduraConhecida(Form);
    const QSize tamanho =
        r.size().boundedTo(QSize(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom()));
    const QPoint recuo(m.left(), m.top());
    const QPoint canto = conhecida ? r.topLeft() : r.topLeft() - recuo;
    const QRect dentro = Caber(QRect(canto, tamanho.grownBy(m)), area);
    // A layout's minimum larger than the area would push the window past it.
    const QSize minimo = Form->minimumSize();
    if (minimo.width() > tamanho.width() || minimo.height() > tamanho.height())
        Form->setMinimumSize(minimo.boundedTo(tamanho));
    Form->move(conhecida ? dentro.topLeft() : dentro.topLeft() + recuo);
    Form->resize(tamanho);
}

namespace {

// A scroll area that asks for its whole content (a plain one caps its wish at a few
// hundred pixels), so the window around it opens as large as the content where the
// screen allows, and scrolls only beyond that.
class TRolagem : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        // A hint below the content's minimum would still leave it scrolling.
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(f, f);
    }
    // Held as wide as the content's narrowest layout and a vertical bar: the window
    // around it scrolls up and down, never sideways.
    QSize minimumSizeHint() const override
    {
        QSize m = QScrollArea::minimumSizeHint();
        if (m_semLado && widget())
            m.setWidth(qMax(m.width(), widget()->minimumSizeHint().width() + 2 * frameWidth()
                                           + verticalScrollBar()->sizeHint().width()));
        return m;
    }
    bool m_semLado = false;
};

QHash<QString, QSize> &Lembrados()
{
    static QHash<QString, QSize> t;
    return t;
}

bool Enquadravel(const QWidget *w)
{
    if (!w || !w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer");
    }
}

constexpr const char *kMolduraPendente = "tavroMolduraPendente";
constexpr const char *kReenquadrar = "tavroReenquadrar";

QMargins &MolduraDeTeste()
{
    static QMargins m;
    return m;
}

// The window manager has put its frame around the window (geometry and frame differ).
bool MolduraConhecida(const QWidget *w)
{
    // A test that pretends a frame still to come has none yet.
    return MolduraDeTeste().isNull() && w->isVisible() && w->frameGeometry() != w->geometry();
}

class TEnquadramento : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (!obj->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(obj);
        // Until the frame is known, a form that places itself after it showed (its set-up
        // runs on timers) is kept on the screen again, title bar included; once known, the
        // real frame is checked one last time and the user moves the window as he likes.
        if ((ev->type() == QEvent::Move || ev->type() == QEvent::Resize) && w->isWindow()
            && w->property(kMolduraPendente).toBool()) {
            if (MolduraConhecida(w))
                w->setProperty(kMolduraPendente, QVariant());
            if (!w->property(kReenquadrar).toBool()) {
                w->setProperty(kReenquadrar, true);
                QPointer<QWidget> guarda(w);
                QTimer::singleShot(0, w, [guarda] {
                    if (!guarda)
                        return;
                    guarda->setProperty(kReenquadrar, QVariant());
                    if (guarda->isVisible())
                        Aparencia::Enquadrar(guarda, false);
                });
            }
            return false;
        }
        if (!Enquadravel(w) || (ev->type() != QEvent::Show && ev->type() != QEvent::Hide))
            return false;
        if (ev->type() == QEvent::Hide) {
            // The size it was left at is the one it opens with next time.
            if (!w->objectName().isEmpty() && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                Lembrados().insert(w->objectName(), w->size());
            return false;
        }
        Aparencia::Enquadrar(w, true);
        // Until the window manager has framed it the title bar's height is a guess: once
        // the real frame is known the window is kept inside again.
        if (!MolduraConhecida(w))
            w->setProperty(kMolduraPendente, true);
        // A form that places itself as it shows runs after this: kept on the screen then.
        QPointer<QWidget> guarda(w);
        QTimer::singleShot(0, w, [guarda] {
            if (guarda && guarda->isVisible())
                Aparencia::Enquadrar(guarda, false);
        });
        return false;
    }
};

}

void InstalarEnquadramento()
{
    static TEnquadramento *e = nullptr;
    if (e || !qApp)
        return;
    e = new TEnquadramento(qApp);
    qApp->installEventFilter(e);
}

void EsquecerTamanhos()
{
    Lembrados().clear();
}

void DefinirMolduraEstimada(const QMargins &m)
{
    MolduraDeTeste() = m;
}

QMargins Moldura(const QWidget *janela)
{
    if (!janela)
        return {};
    if (MolduraConhecida(janela)) {
        const QRect f = janela->frameGeometry();
        const QRect g = janela->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    if (janela->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (!MolduraDeTeste().isNull())
        return MolduraDeTeste();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    // Not yet known before the window manager framed it: a title bar and thin borders.
    return QMargins(4, 32, 4, 4);
}

void Enquadrar(QWidget *janela, bool abrindo)
{
    if (!janela || (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect area = AreaUtil(janela);
    const QMargins m = Moldura(janela);
    const QSize livre(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    QSize tamanho = janela->size();
    if (abrindo) {
        const QSize lembrado = Lembrados().value(janela->objectName());
        if (janela->property("tavroPosicaoPropria").toBool())
            ; // sizes itself to its text
        else if (lembrado.isValid() && !janela->objectName().isEmpty())
            tamanho = lembrado;
        else
            tamanho = tamanho.expandedTo(janela->sizeHint());
    }
    tamanho = tamanho.boundedTo(livre);
    const QSize minimo = janela->minimumSize();
    if (minimo.width() > tamanho.width() || minimo.height() > tamanho.height())
        janela->setMinimumSize(minimo.boundedTo(tamanho));
    if (tamanho != janela->size())
        janela->resize(tamanho);
    // The frame, not only the inside, lies in the area. Before the window manager has
    // framed the window its position is the inside's, and the title bar will go above it
    // (the window keeps its place: static gravity): that bar must fit too.
    const bool conhecida = MolduraConhecida(janela);
    const QPoint canto = conhecida ? janela->frameGeometry().topLeft()
                                   : janela->geometry().topLeft() - QPoint(m.left(), m.top());
    const QRect moldura(canto, QSize(tamanho.width() + m.left() + m.right(), tamanho.height() + m.top() + m.bottom()));
    const QRect dentro = Caber(moldura, area);
    // move() takes the frame's corner where Qt knows the frame, else the inside's.
    const QPoint desvio = janela->pos() - janela->geometry().topLeft();
    if (dentro.topLeft() != canto)
        janela->move(dentro.topLeft() + QPoint(m.left(), m.top()) + desvio);
}

void AmpliarAoConteudo(QWidget *janela)
{
    if (!janela || (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    janela = janela->window();
    // What the scroll areas would need to show their content whole, the window adds.
    QSize extra(0, 0);
    const QMargins m = Moldura(janela);
    const int sobraAltura = qMax(0, AreaUtil(janela).height() - m.top() - m.bottom() - janela->height());
    for (QScrollArea *s : janela->findChildren<QScrollArea *>()) {
        // A one-line strip of icons scrolls sideways by design: it does not widen the window.
        if (!s->widget() || !s->isVisible() || s->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        if (s->widget()->layout())
            s->widget()->layout()->activate();
        const QSize quer = s->widget()->sizeHint().expandedTo(s->widget()->minimumSizeHint());
        const QSize tem = s->maximumViewportSize();
        int largura = quer.width() - tem.width();
        // Content still taller than the screen lets the view be gets a vertical bar, and
        // the bar takes its width from the content: without it the view scrolls sideways too.
        if (quer.height() > tem.height() + sobraAltura && s->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            largura += s->verticalScrollBar()->sizeHint().width();
        extra = extra.expandedTo(QSize(qMax(0, largura), qMax(0, quer.height() - tem.height())));
    }
    janela->resize(janela->size() + extra);
    Enquadrar(janela, false);
}

QScrollArea *Rolagem(QWidget *conteudo, QWidget *pai)
{
    auto *s = new TRolagem(pai);
    s->setObjectName(conteudo->objectName() + QStringLiteral("Rolagem"));
    s->setFrameShape(QFrame::NoFrame);
    s->setWidgetResizable(true);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The form's background shows through: the theme paints the form, not the view.
    s->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    s->viewport()->setAutoFillBackground(false);
    // Held in a plain box: a stack's own layout would answer the tallest page's height.
    auto *caixa = new QWidget;
    caixa->setObjectName(conteudo->objectName() + QStringLiteral("Caixa"));
    auto *l = new QVBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(conteudo);
    s->setWidget(caixa);
    caixa->setAutoFillBackground(false);
    conteudo->setAutoFillBackground(false);
    return s;
}

void SemRolarDeLado(QScrollArea *rolagem)
{
    if (auto *r = dynamic_cast<TRolagem *>(rolagem)) {
        r->m_semLado = true;
        r->updateGeometry();
    }
}

void GetSize(QWidget *Form)
{
    if (!Form)
        return;
    Geometria().esquerda = Form->x();
    Geometria().topo = Form->y();
    Geometria().altura = Form->height();
    if (!kSemLarguraGet.contains(Form->objectName()))
        Geometria().largura = Form->width();
    const Qt::WindowStates s = Form->windowState();
    if (s & Qt::WindowMinimized)
        return; // a minimised form says nothing about the state to restore
    Geometria().estado = (s & Qt::WindowMaximized) ? 1 : 0;
}

void SetSize(QWidget *Form)
{
    if (!Form)
        return;
    const int largura = kSemLarguraSet.contains(Form->objectName()) ? Form->width() : Geometria().largura;
    // The shared geometry places the form; its content decides how small it may be (a
    // form taking a narrow hub's width would cut its labels). Colocar keeps it on the screen.
    if (Form->layout())
        Form->layout()->activate();
    const QSize conteudo = Form->sizeHint();
    // The remembered place is the frame's corner (a framed window's pos()); a window not
    // framed yet is moved by its inside, which lies the frame's border and title bar in.
    const QMargins m = Moldura(Form);
    const QPoint canto = QPoint(Geometria().esquerda, Geometria().topo) +
                         (MolduraConhecida(Form) ? QPoint() : QPoint(m.left(), m.top()));
    if (Geometria().altura > 0 && largura > 0)
        Colocar(Form, QRect(canto, QSize(largura, Geometria().altura).expandedTo(conteudo)));
    else
        Colocar(Form, QRect(canto, Form->size().expandedTo(conteudo)));
    Qt::WindowStates s = Form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (Geometria().estado == 1)
        s |= Qt::WindowMaximized;
    Form->setWindowState(s);
}

namespace {

// A sheet set again re-polishes the widget and everything under it, the largest part of
// showing a big form again; a sheet that did not change is left alone.
void PoeFolha(QWidget *w, const QString &folha)
{
    if (w->styleSheet() != folha)
        w->setStyleSheet(folha);
}

void PoeFigura(QLabel *l, const QPixmap &p)
{
    if (l->pixmap().cacheKey() != p.cacheKey())
        l->setPixmap(p);
}

}

void Tema(QWidget *Form)
{
    if (!Form)
        return;
    const int tema = Sessao().vTema;
    const bool login = Form->objectName() == QLatin1String("FrmLogin");
    const bool medieval = tema == Temas::Medieval;
    const QList<QWidget *> filhos = Form->findChildren<QWidget *>();

    // 1. Pictures: every form but the sign-in form, which keeps its own theme choice.
    if (!login) {
        for (QWidget *w : filhos) {
            auto *img = qobject_cast<QLabel *>(w);
            if (!img)
                continue;
            if (img->objectName().contains(QLatin1String("ImgBack0"))) {
                img->setVisible(true);
                PoeFigura(img, Fundo());
            } else if (img->objectName().contains(QLatin1String("ImgAguarde"))) {
                PoeFigura(img, Aguarde());
            }
        }
    }
    if (tema != Temas::Medieval && tema != Temas::Outline)
        return;

    // 3. Components by kind and name; each rectangle gets its own sheet.
    for (QWidget *w : filhos) {
        const QString nome = w->objectName();
        if (auto *lista = qobject_cast<QAbstractItemView *>(w)) {
            QWidget *botao = BotaoQueContem(lista, Form);
            const QString estilo = botao && !login && !DentroDeLista(botao)
                                       ? (medieval ? QStringLiteral("GridWin") : QString())
                                       : (medieval ? QStringLiteral("ListBoxM") : QStringLiteral("ListBoxO"));
            // The form's sheet may stay as it was: a list whose look changed is polished itself.
            if (lista->property("estilo").toString() != estilo) {
                lista->setProperty("estilo", estilo);
                lista->style()->unpolish(lista);
                lista->style()->polish(lista);
            }
            continue;
        }
        if (auto *glifo = qobject_cast<QToolButton *>(w)) {
            const QString listaAtual = glifo->property("listaImagens").toString();
            if (!Sessao().Crinado && !listaAtual.isEmpty()) {
                const QString nova = Temas::ListaDoTema(listaAtual, tema);
                glifo->setProperty("listaImagens", nova);
                glifo->setIcon(QIcon(Temas::Imagem(nova, glifo->property("indiceImagem").toInt())));
            }
            QWidget *botao = BotaoQueContem(glifo, Form);
            if (botao && !login && !DentroDeLista(botao)) {
                const int h = botao->height();
                const int lado = medieval ? h - h / 5 : h;
                glifo->setFixedWidth(qMax(1, lado));
                glifo->setIconSize(QSize(lado, lado));
                glifo->setContentsMargins(medieval ? h / 6 : 0, medieval ? h / 10 : 0, 0, medieval ? h / 10 : 0);
            }
            continue;
        }
        if (auto *rotulo = qobject_cast<QLabel *>(w)) {
            if (!login && BotaoQueContem(rotulo, Form)) {
                if (rotulo->pixmap().isNull())
                    PoeFolha(rotulo, QStringLiteral("color: %1;").arg(medieval ? Cor(Temas::Pergaminho) : QStringLiteral("black")));
                else if (!medieval) {
                    const int h = BotaoQueContem(rotulo, Form)->height();
                    rotulo->setFixedWidth(qMax(1, h - 2));
                    rotulo->setContentsMargins(1, 1, 1, 1);
                }
            }
            continue;
        }
        if (!ERetangulo(w) || nome.isEmpty() || nome == QLatin1String("BtnMedieval") || nome == QLatin1String("BtnOutline"))
            continue;

        const int h = w->height();
        QString folha;
        if (nome.contains(QLatin1String("Btn"))) {
            const QString face = login ? QString()
                                       : QStringLiteral("border-image: url(:/temas/img/botao_%1.png) 0 0 0 0 stretch stretch;")
                                             .arg(medieval ? "m" : "o");
            const QString contorno = medieval && DentroDeLista(w) ? Cor(Temas::Sela) : QStringLiteral("black");
            // %1 is the outline thickness, which the press handlers change.
            folha = QStringLiteral("QFrame#%1 { %2 border-radius: %3px; border: %5px solid %4; }")
                        .arg(nome, face)
                        .arg(medieval ? h / 6 : h / 2)
                        .arg(contorno);
            folha.replace(QLatin1String("%5"), QLatin1String("%1"));
            w->setProperty("tavroFolhaBase", folha);
            const int espessura = medieval ? (DentroDeLista(w) ? 2 : 0) : 0;
            PoeFolha(w, folha.arg(espessura));
            w->removeEventFilter(Pressao());
            w->installEventFilter(Pressao());
            continue;
        }
        if (nome.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
            folha = medieval
                ? QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 8px; %3 }")
                      .arg(nome, Cor(Temas::Sela),
                           login ? QString() : QStringLiteral("border-image: url(:/temas/img/fundo_m.png) 2 2 2 2 stretch stretch;"))
                : QStringLiteral("QFrame#%1 { border: 2px solid black; border-radius: 8px; background-color: %2; }")
                      .arg(nome, Cor(Temas::Papel));
        } else if (nome.contains(QLatin1String("Brd"))) {
            folha = QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 0px; }")
                        .arg(nome, medieval ? Cor(Temas::Sela) : QStringLiteral("black"));
        } else {
            folha = medieval
                ? QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: %3px; background-color: %4; }")
                      .arg(nome, Cor(Temas::Sela)).arg(h / 6).arg(Cor(Temas::Couro))
                : QStringLiteral("QFrame#%1 { border: 1px solid black; border-radius: %2px; background-color: %3; }")
                      .arg(nome).arg(h / 2).arg(Cor(Temas::Papel));
        }
        PoeFolha(w, folha);
    }

    // 2. Form background and the theme's sheet; setting it re-polishes the properties above.
    QString fundo;
    if (medieval)
        fundo = login ? QString()
                      : QStringLiteral("#%1 { border-image: url(:/temas/img/fundo_m.png) 0 0 0 0 stretch stretch; }")
                            .arg(Form->objectName());
    else
        fundo = QStringLiteral("#%1 { background-color: %2; }").arg(Form->objectName(), Cor(Temas::Papel));
    Form->setAttribute(Qt::WA_StyledBackground, true);
    // Selections and whatever the platform style still draws in its highlight colour take
    // the theme's, not the system's blue.
    QPalette paleta = Form->palette();
    paleta.setColor(QPalette::Highlight, medieval ? Temas::Sela : Temas::Azul);
    paleta.setColor(QPalette::HighlightedText, medieval ? QColor(0xFB, 0xF3, 0xE4) : QColor(Qt::white));
    if (paleta != Form->palette())
        Form->setPalette(paleta);
    PoeFolha(Form, Temas::Folha(tema) + QLatin1Char('\n') + fundo);
}

}
