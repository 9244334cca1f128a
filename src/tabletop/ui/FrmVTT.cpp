/*
 * Builds the virtual tabletop window, loads the campaign's scene into it in numbered stages and
 * then keeps its tokens, panels and bar in step with the session. FormCreate assembles timers,
 * view, bar and panels once; each showing runs FormShow, after which TShowTimer executes one stage
 * per tick until the board is ready or falha ends the load. Token changes arrive through the Set
 * methods, which write the row in EstadoQuadro().tokens, refresh the drawn item through m_pecas
 * and, under their own conditions, store and send the change. Sessao().FormReady holds back most
 * buttons while a load is running.
 */
#include "FrmVTT.h"
#include "EditorEventosVTT.h"
#include "EditorVTT.h"

#include "AreasVTT.h"
#include "TextosVTT.h"
#include "AlcasVTT.h"
#include "BotoesVTT.h"
#include "LogVTT.h"
#include "ConfigVTT.h"
#include "GatilhosVTT.h"
#include "MarcasVTT.h"
#include "PainelLuzVTT.h"

#include "Aparencia.h"
#include "Beneficios.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "ItemToken.h"
#include "MenuTokenVTT.h"
#include "PaineisTokensVTT.h"
#include "Numeros.h"
#include "Texto.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "TokensQuadro.h"
#include "EnvioQuadro.h"
#include "EntradaVTT.h"
#include "SomVTT.h"
#include "Tags.h"
#include "Trace.h"
#include "Temas.h"
#include "ZoomVTT.h"
#include "ZoomQuadro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#ifdef TAVRO_OPENGL
#include <QOpenGLContext>
#include <QOpenGLWidget>
#endif

// The board window that other code reaches by name. The destructor clears it only while it still
// points at the form being destroyed.
TFrmVTT *FrmVTT = nullptr;

namespace TabuleiroUi {
// One shared set of hooks, created on first use, through which the opener supplies labels,
// combatants and hit points. A hook may be unset, so the code below tests each one before calling
// it and falls back to an empty value or does nothing.
TFontesVTT &Fontes()
{
    static TFontesVTT f;
    return f;
}
}

// Used when the constructor receives no pieces object: token loading then goes straight to
// TokensQuadro.
void TPecasPendentes::GetTokens(TFrmVTT &f)
{
    TokensQuadro::GetTokens(f);
}

namespace {

// FormShow writes this text on the master's copy under Geral/Seguranca, right after the scene
// document has been read.
const QString kMarcadorVTT = QStringLiteral("Marcador de Segurança");

// Tells which window opened the board, by looking for the form name in the session's calling form.
// "FrmINI" switches on the parts tied to the initiative tracker: its combatants in stage 6, the
// hit point messages in SetPV and the notice on closing.
bool vttChamadoPor(const QString &form)
{
    return Uteis::ListContains(form, Sessao().CallingFormName, true, true, true);
}

// The top bar's items: name, text, master only.
struct TItemBarraVTT {
    // Must begin with the six characters "BoxTop": montaBarra cuts them off with mid(6) and builds
    // the other names from the rest, so "BoxTop07" yields BtnTop07, GTop07 and LbTop07.
    const char *nome;
    const char *texto;
    int glifo;  // picture of the theme's common glyphs
    const char *dica = nullptr;  // the text when none
};
// The rows are laid out in this order, so the order of the table, not the number in the name,
// decides where a button stands. The names are also lookup keys: estagio0 dereferences several of
// them without a null test, so removing or renaming a row means changing those places too.
const TItemBarraVTT kItensBarraVTT[] = {
    {"BoxTop01", "Configurações do VTT", 20},
    {"BoxTop02", "Névoa", 21},
    {"BoxTop03", "Eventos", 22},
    {"BoxTop04", "Rolagens", 9},
    {"BoxTop05", "Ações", 0, "Ações do Token Selecionado"},
    {"BoxTop07", "Magias e Similares", 19},
    {"BoxTop06", "Finalizar o Turno", 14, "Finalizar seu Turno"},
    {"BoxTop08", "Sinalizar a Todos", 29, "Sinalizar a posição"},
    {"BoxTop09", "Logs das Rolagens", 32, "Exibir/Ocultar Logs das Rolagens"},
    {"BoxTop22", "Áreas de Magias", -1},
    {"BoxTop23", "Alcance", -1},
    {"BoxTop24", "Medir", -1},
    {"BoxTop11", "Status dos Jogadores", 24},
    {"BoxTop12", "Textos na Cena", 25},
    {"BoxTop14", "Pontos de Luz", 26},
    {"BoxTop16", "Parede", 27},
    {"BoxTop17", "Ativos", 28},
    {"BoxTop18", "Token Avulso", 30},
    {"BoxTop19", "Grupo", 31},
    {"BoxTop21", "Ficha do Personagem", 33},
};

// A bar item's label (shown with the expanded bar): a click on it is a click on its button.
class TRotuloBarraVTT : public QLabel {
public:
    // The label keeps a plain pointer to the button. Both sit in the same box and are destroyed
    // together with it.
    TRotuloBarraVTT(const QString &texto, QToolButton *botao) : QLabel(texto), m_botao(botao)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the left press is what makes Qt deliver the matching release to this label; an
    // ignored press would pass to the parent, and the click would be lost. Other buttons are let
    // through.
    void mousePressEvent(QMouseEvent *e) override { e->setAccepted(e->button() == Qt::LeftButton); }
    // As with a real button, the click counts only if the release happens over the label; dragging
    // off it first cancels.
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_botao->isEnabled())
            m_botao->click();
    }

private:
    QToolButton *m_botao;
};

// Maps the board's own cursor kinds to Qt's. Padrao, and a value outside the list, end at the
// arrow after the switch.
Qt::CursorShape cursorQt(CarregaCena::TCursorQuadro c)
{
    using C = CarregaCena::TCursorQuadro;
    switch (c) {
    case C::Cruz: return Qt::CrossCursor;
    case C::IBeam: return Qt::IBeamCursor;
    case C::NS: return Qt::SizeVerCursor;
    case C::NOSE: return Qt::SizeFDiagCursor;
    case C::OL: return Qt::SizeHorCursor;
    case C::Arrasto: return Qt::DragMoveCursor;
    case C::MultiArrasto: return Qt::DragCopyCursor;
    case C::Mao: return Qt::PointingHandCursor;
    case C::Todos: return Qt::SizeAllCursor;
    case C::Padrao: break;
    }
    return Qt::ArrowCursor;
}

// Double clicks on the board reach the form; presses on the background, drags, the
// wheel and the pinch its input.
class TFiltroVistaVTT : public QObject {
public:
    // The object name is how the form's destructor finds these filters among its children, so the
    // two strings must stay equal.
    explicit TFiltroVistaVTT(TFrmVTT *f) : QObject(f), m_f(f) { setObjectName(QStringLiteral("FiltroVistaVTT")); }
    // A double click clears the selection and still travels on to the view. Other events go to
    // EntradaVTT first, and a true result there consumes them, so the view does not see them.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            m_f->REventosDblClick();
        else if (EntradaVTT::Evento(*m_f, o, e))
            return true;
        return QObject::eventFilter(o, e);
    }

private:
    TFrmVTT *m_f;
};

}

// A null pecas is replaced by TPecasPendentes, which is why the rest of the form uses m_pecas
// without testing it.
TFrmVTT::TFrmVTT(std::unique_ptr<IPecasQuadro> pecas, QWidget *parent)
    : QWidget(parent), m_pecas(pecas ? std::move(pecas) : std::make_unique<TPecasPendentes>())
{
    setObjectName(QStringLiteral("FrmVTT"));
    setWindowTitle(QStringLiteral("Tavro"));
    FormCreate();
}

TFrmVTT::~TFrmVTT()
{
    // The view's last events (its teardown) reach no half-destroyed form.
    for (QObject *o : children())
        if (o->objectName() == QLatin1String("FiltroVistaVTT"))
            delete o;
    if (FrmVTT == this)
        FrmVTT = nullptr;
    // The registry of named items is emptied while the scene still exists; the scene is a child of
    // the form and goes later, in the base class destructor.
    m_itens.Limpa();
}

// Runs once, from the constructor, and its order matters: the input objects come before the view
// that feeds them events, the bar before the panels and the button wiring, and all panels before
// the loop over Paineis(), which dereferences each entry.
void TFrmVTT::FormCreate()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.FormCreate"));
    // The session may set its own pace for the timers; zero or a negative value means 50. TAjusta
    // and TClick keep fixed intervals of 25 and 70, whatever the session says.
    const int base = Sessao().vTimer > 0 ? Sessao().vTimer : 50;
    TShow = Shell::Temporizador(this, "TShow", base);
    TResize = Shell::Temporizador(this, "TResize", base);
    TBorda = Shell::Temporizador(this, "TBorda", base);
    TPosiciona = Shell::Temporizador(this, "TPosiciona", base);
    TRotaciona = Shell::Temporizador(this, "TRotaciona", base);
    TPlay = Shell::Temporizador(this, "TPlay", base);
    TTokens = Shell::Temporizador(this, "TTokens", base);
    TAjusta = Shell::Temporizador(this, "TAjusta", 25);
    TClick = Shell::Temporizador(this, "TClick", 70);
    connect(TShow, &QTimer::timeout, this, [this] { TShowTimer(); });
    // A burst of restarts while the window is being dragged ends in one timeout. Timers without
    // this setting repeat until a handler or another method stops them.
    TResize->setSingleShot(true);
    // Must exist before m_entrada, which is constructed from it.
    m_ladoEntrada = std::make_unique<TQuadroEntradaVTT>(*this);
    m_entrada = std::make_unique<TEntradaQuadro>(*m_ladoEntrada);
    // The handler may stop the timer while a click is still being worked on; in that case it is
    // started again so that the click gets its next step.
    connect(TClick, &QTimer::timeout, this, [this] {
        m_entrada->TClickTimer();
        if (m_entrada->CliqueAtivo() && !TClick->isActive())
            TClick->start();
    });
    connect(TPlay, &QTimer::timeout, this, [this] {
        // It stops while it works and starts again while repeats remain.
        TPlay->stop();
        m_entrada->TPlayTimer();
        if (m_entrada->TocandoTimer())
            TPlay->start();
        else
            EventosVTT::FimSom(*this);
    });
    connect(TResize, &QTimer::timeout, this, [this] { ZoomVTT::TResizeTimer(*this); });
    connect(TAjusta, &QTimer::timeout, this, [this] { m_entrada->TAjustaTimer(); });
    // After a zoom: a player centres on his own token, the master on the tracker's combatant.
    connect(TPosiciona, &QTimer::timeout, this, [this] {
        TPosiciona->stop();
        if (Sessao().vPDJ)
            Posiciona(QStringLiteral("PDJ_") + Sessao().vID_PER, QString(), -1);
        else if (const auto &chave = TabuleiroUi::Fontes().ChaveINIAtual; chave && !chave().isEmpty())
            Posiciona(QString(), chave(), -1);
    });
    // Keeps ticking while the input reports a border in BordaTag; a negative tag means there is
    // none, and the timer stops itself.
    connect(TBorda, &QTimer::timeout, this, [this] {
        m_entrada->TBordaTimer();
        if (m_entrada->BordaTag() < 0)
            TBorda->stop();
    });

    // Faded token items keep their pictures at screen resolution in the program's pixmap
    // cache: a board's worth of them passes its default 10 MB, and a pan would draw them
    // all again.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 160 * 1024));
    // One scene, one view; the view's transform is the zoom, scene units are pixels at 100 %.
    m_cena = new QGraphicsScene(this);
    m_vista = new QGraphicsView(m_cena, this);
    m_vista->setObjectName(QStringLiteral("VistaVTT"));
    m_vista->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    m_vista->setFrameShape(QFrame::NoFrame);
    // A scene smaller than the view stays in the top left corner instead of being centred, which
    // is Qt's default.
    m_vista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An opaque viewport lets a pan move what is drawn and paint only the exposed strip.
    m_vista->setBackgroundBrush(QColor(40, 40, 40));
    m_vista->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_vista->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    // Needed even with the setting off: the first call also installs the event filter and the
    // pinch gesture on the viewport, and without them the board would get no input from the mouse.
    UsaOpenGL(Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Config"),
                               QStringLiteral("VTTOpenGL")) == QLatin1String("True"));
    // A rectangle of one unit with neither pen nor brush, so it draws nothing. Its data slot 0
    // carries the item's name.
    m_fundo = m_cena->addRect(QRectF(0, 0, 1, 1), Qt::NoPen, Qt::NoBrush);
    m_fundo->setData(0, QStringLiteral("ImgFundo"));

    montaBarra();
    montaPaineis();
    // Comes after the bar and the panels so that both can be found when the buttons are wired.
    BotoesVTT::Liga(*this);
    montaAguarde();
    // The scene editor's panel pieces and its layer buttons.
    EditorVTT::Editor(*this);

    BoxResize->setVisible(Sessao().vPlataforma == QLatin1String("Windows"));
    for (QScrollArea *p : Paineis())
        p->hide();
    m_fundo->setVisible(true);
    // Until a showing has loaded the board (or stopped at a failing stage).
    barraSoFechar(false);
    EstadoQuadro().vLimite = true;
}

// Fills the bar and registers its pieces by name in m_barra, the map behind ItemBarra, LigaBarra
// and barraSoFechar. The panels do not exist yet at this point, so the click handlers read their
// pointers when clicked, not now.
void TFrmVTT::montaBarra()
{
    PBotoes = new QWidget;
    PBotoes->setObjectName(QStringLiteral("PBotoes"));
    auto *linha = new QHBoxLayout(PBotoes);
    linha->setContentsMargins(2, 1, 2, 1);
    linha->setSpacing(2);
    // Items low enough for a bar of 32, or of 40 with its sideways scroll bar; the
    // compact and expanded bar size them again.
    const auto item = [&](const QString &nome, QWidget *w) {
        // Overwrites the name a button already had: BtnClose becomes "BoxClose" here.
        // barraSoFechar relies on that, since it picks the boxes by the prefix of their object
        // names.
        w->setObjectName(nome);
        w->setFixedHeight(24);
        linha->addWidget(w);
        m_barra.insert(nome, w);
        return w;
    };
    const auto botao = [](const QString &nome, const QString &dica) {
        auto *b = new QToolButton;
        b->setObjectName(nome);
        b->setToolTip(dica);
        b->setText(dica);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BtnClose = botao(QStringLiteral("BtnClose"), QStringLiteral("Fechar o VTT"));
    // Not gated by FormReady, unlike most other buttons, because closing has to work after a load
    // that failed.
    connect(BtnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    item(QStringLiteral("BoxClose"), BtnClose);
    BtnResize = botao(QStringLiteral("BtnResize"), QStringLiteral("Alternar a Janela"));
    connect(BtnResize, &QToolButton::clicked, this, [this] {
        if (Sessao().FormReady)
            ZoomVTT::BtnResizeClick(*this);
    });
    BoxResize = item(QStringLiteral("BoxResize"), BtnResize);
    auto *reduz = new QWidget;
    auto *reduzLinha = new QHBoxLayout(reduz);
    reduzLinha->setContentsMargins(0, 0, 0, 0);
    reduzLinha->setSpacing(0);
    BtnExp = botao(QStringLiteral("BtnExp"), QStringLiteral("Expandir"));
    BtnRedz = botao(QStringLiteral("BtnRedz"), QStringLiteral("Reduzir"));
    connect(BtnExp, &QToolButton::clicked, this, [this] { ZoomVTT::BtnExpClick(*this); });
    connect(BtnRedz, &QToolButton::clicked, this, [this] { m_pecas->BtnRedzClick(*this); });
    reduzLinha->addWidget(BtnExp);
    reduzLinha->addWidget(BtnRedz);
    // The two buttons share one box and only one of them is meant to show; the bar begins with the
    // reduce button.
    BtnExp->hide();
    item(QStringLiteral("BoxReduz"), reduz);
    for (const TItemBarraVTT &i : kItensBarraVTT) {
        // A box with its button (a glyph inside) and its label, shown with the expanded bar.
        const QString n = QString::fromLatin1(i.nome).mid(6);
        auto *caixa = new QWidget;
        auto *caixaLinha = new QHBoxLayout(caixa);
        caixaLinha->setContentsMargins(1, 0, 1, 0);
        caixaLinha->setSpacing(2);
        auto *b = botao(QStringLiteral("BtnTop") + n, QString::fromUtf8(i.dica ? i.dica : i.texto));
        // The picture comes from the label laid over the button, so the button's own text is
        // removed; the tooltip set by botao stays.
        b->setText(QString());
        b->setFixedSize(22, 22);
        b->setCursor(Qt::PointingHandCursor);
        auto *glifo = new QLabel(b);
        glifo->setObjectName(QStringLiteral("GTop") + n);
        glifo->setScaledContents(true);
        // Lets the mouse pass through the picture; otherwise the label would lie between the
        // pointer and the button.
        glifo->setAttribute(Qt::WA_TransparentForMouseEvents);
        glifo->setGeometry(2, 2, 18, 18);
        glifo->setPixmap(Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgIComuns"), Sessao().vTema), i.glifo));
        auto *rotulo = new TRotuloBarraVTT(QString::fromUtf8(i.texto), b);
        rotulo->setObjectName(QStringLiteral("LbTop") + n);
        QFont fonte = rotulo->font();
        fonte.setPointSizeF(7.5);
        rotulo->setFont(fonte);
        rotulo->hide();
        caixaLinha->addWidget(b);
        caixaLinha->addWidget(rotulo, 1);
        // Button, picture and label get their own entries besides their box, so other code can
        // reach each of them through ItemBarra. The item call below adds the box itself.
        m_barra.insert(b->objectName(), b);
        m_barra.insert(glifo->objectName(), glifo);
        m_barra.insert(rotulo->objectName(), rotulo);
        item(QString::fromLatin1(i.nome), caixa);
    }
    // The turn button's label reads as the opener's turn button does.
    LbTop06 = qobject_cast<QLabel *>(ItemBarra(QStringLiteral("LbTop06")));
    // The panels the bar opens (their content comes with the editors that own them).
    const auto clique = [this](const char *box) {
        return qobject_cast<QToolButton *>(ItemBarra(QStringLiteral("BtnTop") + QString::fromLatin1(box).mid(6)));
    };
    // Takes a pointer to the member, not the panel. PToken and PGrupo are created later, in
    // montaPaineis, so a panel pointer captured here would not be the finished panel; this->*p
    // fetches it at the click.
    const auto abre = [this, clique](const char *box, QScrollArea *TFrmVTT::*p) {
        connect(clique(box), &QToolButton::clicked, this, [this, p] {
            if (Sessao().FormReady)
                PVisivel(this->*p);
        });
    };
    connect(clique("BoxTop14"), &QToolButton::clicked, this, [this] {
        if (Sessao().FormReady)
            PainelLuzVTT::BtnLuzPntClick(*this);
    });
    abre("BoxTop18", &TFrmVTT::PToken);
    abre("BoxTop19", &TFrmVTT::PGrupo);
    const auto editor = [this, clique](const char *box, int camada) {
        connect(clique(box), &QToolButton::clicked, this, [this, camada] {
            if (!Sessao().FormReady)
                return;
            // Set before PVisivel, which reads it to choose the pieces to show. The bar uses layer
            // 0 for fog, 1 for events and 2 for walls.
            CamadaEditor = camada;
            PVisivel(PENP);
        });
    };
    editor("BoxTop02", 0);
    editor("BoxTop03", 1);
    editor("BoxTop16", 2);
    connect(clique("BoxTop01"), &QToolButton::clicked, this, [this] {
        if (Sessao().FormReady)
            m_pecas->BtnConfigClick(*this);
    });

    CmbZoom = new QComboBox;
    CmbZoom->addItems(Zoom::Lista());
    // Chosen before the connection below is made, so filling the list does not trigger a zoom
    // change on a board that is not built yet.
    CmbZoom->setCurrentIndex(Zoom::Indice100);
    connect(CmbZoom, &QComboBox::currentIndexChanged, this, [this] { ZoomVTT::CmbZoomChange(*this); });
    item(QStringLiteral("BoxZoom"), CmbZoom);
    item(QStringLiteral("BoxX"), new QLabel(QStringLiteral("X: 0")));
    item(QStringLiteral("BoxY"), new QLabel(QStringLiteral("Y: 0")));
    // The closing group of the bar: movement labels and volume. XFimBarra measures the width of
    // what stands before it.
    ListBFim = new QWidget;
    auto *fim = new QHBoxLayout(ListBFim);
    fim->setContentsMargins(0, 0, 0, 0);
    EdtMov = new QLabel;
    EdtMov->setObjectName(QStringLiteral("EdtMov"));
    EdtMov2 = new QLabel;
    EdtMov2->setObjectName(QStringLiteral("EdtMov2"));
    auto *volume = new QSlider(Qt::Horizontal);
    volume->setObjectName(QStringLiteral("Volume"));
    volume->setRange(0, 100);
    volume->setValue(80);
    // The slider's 0 to 100 becomes 0.0 to 1.0, so 80 gives 0.8. Before the first sound there is
    // no m_som, and the position simply stays in the slider; TocaSom reads it from there.
    connect(volume, &QSlider::valueChanged, this, [this](int v) {
        if (m_som)
            m_som->Volume(v / 100.0);
    });
    volume->setFixedWidth(80);
    fim->addWidget(EdtMov);
    fim->addWidget(EdtMov2);
    fim->addWidget(volume);
    item(QStringLiteral("ListBFim"), ListBFim);
    linha->addStretch(1);

    // When the items pass the width the bar grows to 40 and scrolls sideways.
    BarraRolagem = new QScrollArea(this);
    BarraRolagem->setObjectName(QStringLiteral("BarraVTT"));
    BarraRolagem->setFrameShape(QFrame::NoFrame);
    BarraRolagem->setWidgetResizable(true);
    BarraRolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BarraRolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // PBotoes was created without a parent; the scroll area takes ownership of it here.
    BarraRolagem->setWidget(PBotoes);
}

// Wraps content in the common panel shape: a scroll area holding a frame with a title, the content
// and a stretch that keeps them at the top. The names derive from the given one, so "PENP" also
// yields PENPCorpo and PENPTitulo. The content becomes a child of the frame; with null the panel
// has only its title.
QScrollArea *TFrmVTT::painel(const char *nome, const QString &titulo, QWidget *conteudo)
{
    auto *corpo = new QFrame;
    corpo->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Corpo"));
    corpo->setFrameShape(QFrame::StyledPanel);
    auto *col = new QVBoxLayout(corpo);
    auto *rotulo = new QLabel(titulo);
    rotulo->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Titulo"));
    col->addWidget(rotulo);
    if (conteudo)
        col->addWidget(conteudo);
    col->addStretch(1);
    auto *p = new QScrollArea(this);
    p->setObjectName(QString::fromLatin1(nome));
    p->setWidgetResizable(true);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->setWidget(corpo);
    // Only the width is settled here. posicionaPaineis gives the height and PVisivel the place.
    p->setFixedWidth(300);
    return p;
}

// Creates the panels in an order their helpers depend on: AreasVTT, TextosVTT, MenuTokenVTT and
// PaineisTokensVTT are wired only after the panels they serve have been assigned. The panels are
// children of the form and stay hidden until something shows them.
void TFrmVTT::montaPaineis()
{
    // The scene choice, filled by the scene editor; it waits while the scene is open.
    auto *config = new QWidget;
    auto *configCol = new QVBoxLayout(config);
    configCol->setContentsMargins(0, 0, 0, 0);
    Config = new TPainelConfig(*this);
    LayCenas = Config->LayCenas;
    configCol->addWidget(Config);
    // Closing the panel gives the zoom back.
    BtnCancela = new QPushButton(QStringLiteral("Fechar"));
    BtnCancela->setObjectName(QStringLiteral("BtnCancela"));
    connect(BtnCancela, &QPushButton::clicked, this, [this] { Config->BtnCancelaClick(); });
    configCol->addWidget(BtnCancela);
    PConfig = painel("PConfig", QStringLiteral("Configurações do Cenário"), config);
    // Narrow margins: its longest box caption fills the panel's width.
    PConfig->widget()->layout()->setContentsMargins(4, 6, 2, 6);
    // The scene editor: the pieces of each layer, shown by PVisivel for the edited one.
    auto *enp = new QWidget;
    auto *enpCol = new QVBoxLayout(enp);
    enpCol->setContentsMargins(0, 0, 0, 0);
    for (const char *n : {"LayNevoas", "GridNevoas", "LayGrupo", "ChkEven", "LayEvn", "GridEventos", "GridParedes",
                          "LayForma", "LayImg", "ChkImgVer", "GridImg", "LayComum", "LayPortal", "LayTraps",
                          "LayDano", "LayTeste", "LbCD1", "LbCD2"}) {
        // The prefix of the name decides the widget: GridParedes becomes a table, LbCD1 a label,
        // and everything else, ChkEven included, a plain QWidget. MostraTipoEvento counts on LbCD1
        // and LbCD2 being labels.
        QWidget *w = nullptr;
        if (QByteArray(n).startsWith("Grid"))
            w = new QTableWidget;
        else if (QByteArray(n).startsWith("Lb"))
            w = new QLabel;
        else
            w = new QWidget;
        w->setObjectName(QString::fromLatin1(n));
        enpCol->addWidget(w);
        m_pecasPainel.insert(QString::fromLatin1(n), w);
    }
    // The order of the entries is a contract with MostraTipoEvento, which tests the index: 0
    // message, 1 trap, 2 portal, 3 door. Inserting an entry in the middle would show the wrong
    // fields.
    CmbEvenTp = new QComboBox;
    CmbEvenTp->setObjectName(QStringLiteral("CmbEvenTp"));
    CmbEvenTp->addItems({QStringLiteral("Mensagem"), QStringLiteral("Armadilha"), QStringLiteral("Portal"),
                         QStringLiteral("Porta")});
    enpCol->insertWidget(0, CmbEvenTp);
    PENP = painel("PENP", QStringLiteral("Editor do Cenário"), enp);
    Pluz = painel("Pluz", QStringLiteral("Pontos de Luz"), PainelLuzVTT::Conteudo(*this));
    PStatus = painel("PStatus", QStringLiteral("Status"), TextosVTT::ConteudoStatus(*this));
    PAreas = painel("PAreas", QStringLiteral("Áreas de Magias e Habilidades"), AreasVTT::ConteudoAreas(*this));
    PAlcance = painel("PAlcance", QStringLiteral("Alcance"), AreasVTT::ConteudoAlcance(*this));
    PTextos = painel("PTextos", QStringLiteral("Textos na Cena"), TextosVTT::ConteudoTextos(*this));
    AreasVTT::Liga(*this);
    TextosVTT::Liga(*this);

    auto *plays = new QWidget;
    auto *playsCol = new QVBoxLayout(plays);
    playsCol->setContentsMargins(0, 0, 0, 0);
    GridPlays = new QTableWidget(0, 3);
    GridPlays->setObjectName(QStringLiteral("GridPlays"));
    // Column 0 holds the character's id for the code and stays out of sight; column 1 shows the
    // mark and column 2 the name, as GetPlays fills them.
    GridPlays->setColumnHidden(0, true);
    GridPlays->horizontalHeader()->hide();
    GridPlays->verticalHeader()->hide();
    GridPlays->setMinimumHeight(160);
    GridPlays->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    GridPlays->setColumnWidth(1, 28);
    GridPlays->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridPlays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChkAllPlay = new QCheckBox(QStringLiteral("Todos"));
    ChkAllPlay->setObjectName(QStringLiteral("ChkAllPlay"));
    BtnPlays = new QPushButton(QStringLiteral("Definir"));
    BtnPlays->setObjectName(QStringLiteral("BtnPlays"));
    playsCol->addWidget(GridPlays);
    // Kept to its own width: a box stretched across the panel reacts only on its label, so a
    // click on the rest of its row did nothing.
    playsCol->addWidget(ChkAllPlay, 0, Qt::AlignLeft);
    playsCol->addWidget(BtnPlays);
    PPlays = painel("PPlays", QStringLiteral("Jogadores"), plays);
    PPlays->setFixedWidth(220);
    Popup = painel("Popup", QStringLiteral("Token"), EntradaVTT::ConteudoMenu());
    MenuTokenVTT::LigaPainel(*this);
    PToken = painel("PToken", QStringLiteral("Tokens Avulsos"));
    PGrupo = painel("PGrupo", QStringLiteral("Executar Em Grupo"));
    PaineisTokensVTT::Liga(*this);
    PCompartilha = painel("PCompartilha", QStringLiteral("Compartilhar"));
    PPergunta = painel("PPergunta", QStringLiteral("Pergunta"));
    // The master lets the players see the roll log, or not: a setting of the scene.
    auto *chkLogs = new QCheckBox(QStringLiteral("Jogadores podem ver o Log"));
    chkLogs->setObjectName(QStringLiteral("ChkLogs"));
    connect(chkLogs, &QCheckBox::toggled, this, [this](bool marcado) { AlcasVTT::ChkLogsChange(*this, marcado); });
    // Inserted at the index of the close button, which keeps that button last in the panel.
    configCol->insertWidget(configCol->indexOf(BtnCancela), chkLogs);
    LogVTT::Monta(*this);
    PImput = painel("PImput", QStringLiteral("Entrada"));
}

// Builds the cover that hides the board while it loads, with the progress text, the continue
// button of manual assembly and a close button. FormShow and ReiniciaCarga raise it, estagio13
// hides it.
void TFrmVTT::montaAguarde()
{
    PAguarde = new QFrame(this);
    PAguarde->setObjectName(QStringLiteral("PAguarde"));
    PAguarde->setAutoFillBackground(true);
    auto *col = new QVBoxLayout(PAguarde);
    col->addStretch(1);
    lblStatus = new QLabel(CarregaCena::TextoInicial());
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true);
    col->addWidget(lblStatus);
    LayContinuar = new QWidget;
    LayContinuar->setObjectName(QStringLiteral("LayContinuar"));
    auto *lc = new QHBoxLayout(LayContinuar);
    BtnContinua = new QPushButton(QStringLiteral("Continuar"));
    BtnContinua->setObjectName(QStringLiteral("BtnContinua"));
    connect(BtnContinua, &QPushButton::clicked, this, [this] { BtnContinuaClick(); });
    lc->addStretch(1);
    lc->addWidget(BtnContinua);
    lc->addStretch(1);
    col->addWidget(LayContinuar);
    BtnFechaAguarde = new QPushButton(QStringLiteral("Fechar o VTT"));
    BtnFechaAguarde->setObjectName(QStringLiteral("BtnFechaAguarde"));
    connect(BtnFechaAguarde, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
    // Appears only when a load fails; falha shows it, since the cover lies over the bar at that
    // moment.
    BtnFechaAguarde->hide();
    col->addWidget(BtnFechaAguarde, 0, Qt::AlignHCenter);
    col->addStretch(1);
    PAguarde->hide();
}

QString TFrmVTT::Movimento() const { return EntradaVTT::MovimentoTurno(const_cast<TFrmVTT *>(this)); }

// The form owns the sound object, while the input works with a plain pointer to it. The pointer
// therefore has to be handed over again whenever the object is replaced, and null is passed on as
// null.
void TFrmVTT::DefineSom(std::unique_ptr<ISomQuadro> som)
{
    m_som = std::move(som);
    if (m_som)
        m_som->falhou = [this](const QString &endereco) { SomFaltando(endereco); };
    m_entrada->DefineSom(m_som.get());
}

void TFrmVTT::SomFaltando(const QString &endereco)
{
    // Only the part after the last slash is shown to the master, so "efeitos/porta.mp3" is
    // reported as "porta.mp3"; the trace keeps the whole address.
    const QString arquivo = endereco.section(QLatin1Char('/'), -1);
    Uteis::Trace(QStringLiteral("TFrmVTT.Som - não encontrado: ") + endereco);
    // The master learns it on his log panel; a player's copy only traces it.
    if (!Sessao().vMestre)
        return;
    if (QPlainTextEdit *log = LogVTT::Memo(*this))
        log->appendPlainText(QStringLiteral("Som não encontrado no servidor: ") + arquivo +
                             QStringLiteral(" (acrescente o arquivo à pasta Efeitos dos arquivos do servidor)"));
}

// Plays an address the given number of times. The input starts the sound, and TPlay is needed only
// while repeats remain; its handler restarts itself and calls FimSom when none is left.
void TFrmVTT::TocaSom(const QString &endereco, int repeticoes)
{
    // The sound object is created on first use, so a board that plays nothing does not build one.
    if (!m_som)
        DefineSom(SomVTT::Novo());
    if (auto *volume = findChild<QSlider *>(QStringLiteral("Volume")))
        m_som->Volume(volume->value() / 100.0);
    m_entrada->Som(endereco, repeticoes);
    if (m_entrada->TocandoTimer())
        TPlay->start();
}

// Chooses the viewport and returns the mode really in use, which can be false although true was
// asked for. The property tavroVistaVTT marks a viewport that is already prepared: the first call
// gets past the test even when the mode does not change, and later calls with the same mode do
// nothing.
bool TFrmVTT::UsaOpenGL(bool usar)
{
#ifdef TAVRO_OPENGL
    if (usar) {
        // Only where a context can be made: the offscreen and some remote displays have none.
        QOpenGLContext teste;
        usar = teste.create();
    }
    if (usar != m_openGL || !m_vista->viewport()->property("tavroVistaVTT").toBool()) {
        QWidget *v = usar ? new QOpenGLWidget : new QWidget;
        v->setProperty("tavroVistaVTT", true);
        // The view deletes its former viewport, and with it the attribute and the gesture set on
        // it, so both are applied again to the new one.
        m_vista->setViewport(v);
        m_vista->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        // The filter is a child of the form, not of the viewport, so after a change of mode the
        // earlier filter object stays until the destructor removes it.
        m_vista->viewport()->installEventFilter(new TFiltroVistaVTT(this));
        m_vista->viewport()->grabGesture(Qt::PinchGesture);
        m_openGL = usar;
    }
#else
    (void)usar;
    if (!m_vista->viewport()->property("tavroVistaVTT").toBool()) {
        m_vista->viewport()->setProperty("tavroVistaVTT", true);
        m_vista->viewport()->installEventFilter(new TFiltroVistaVTT(this));
        m_vista->viewport()->grabGesture(Qt::PinchGesture);
    }
    m_openGL = false;
#endif
    return m_openGL;
}

// The list holds bare members, so it may be walked only after montaPaineis has run. The four log
// panels are in it too, and callers that must leave their size or visibility alone skip them by
// name.
QList<QScrollArea *> TFrmVTT::Paineis() const
{
    return {PConfig, PENP, Pluz, PStatus, PAreas, PAlcance, PTextos, PPlays, Popup, PToken, PGrupo, PCompartilha,
            PPergunta, PLog, PCtrl, PLogFnt, PlogSet, PImput};
}

// Returns null for a name the bar does not have.
QWidget *TFrmVTT::ItemBarra(const QString &nome) const
{
    return m_barra.value(nome, nullptr);
}

QStringList TFrmVTT::ItensBarra() const
{
    return m_barra.keys();
}

// Connects an action to a bar button by name and does nothing if there is no such button. An empty
// hint keeps the present tooltip. Connections add up, so wiring the same button twice runs both
// actions on one click.
void TFrmVTT::LigaBarra(const QString &botao, std::function<void()> acao, const QString &dica, QObject *dono)
{
    auto *b = qobject_cast<QToolButton *>(ItemBarra(botao));
    if (!b)
        return;
    if (!dica.isEmpty())
        b->setToolTip(dica);
    // With an owner given, the connection ends when that object is destroyed, which matters if the
    // action captures it; otherwise it lives as long as the form.
    connect(b, &QToolButton::clicked, dono ? dono : this, [acao = std::move(acao)] {
        if (Sessao().FormReady)
            acao();
    });
}

// Adds up the items before ListBFim. With a left margin of 2, a spacing of 2 and two items of 24,
// the result is 2 + 26 + 26 = 54, the x where ListBFim would begin.
int TFrmVTT::XFimBarra() const
{
    // From the items' own sizes: the layout may not have placed them yet.
    const QLayout *l = PBotoes->layout();
    const QMargins m = l->contentsMargins();
    int x = m.left();
    for (int i = 0; i < l->count(); ++i) {
        const QLayoutItem *it = l->itemAt(i);
        if (it->widget() == ListBFim)
            return x;
        // Stretches have no widget, and a hidden widget counts as empty, so buttons hidden for a
        // player take no width.
        if (!it->widget() || it->isEmpty())
            continue;
        x += it->sizeHint().width() + l->spacing();
    }
    return x;
}

int TFrmVTT::AlturaBarra() const
{
    // A positive value fixes the height; otherwise it follows from whether the bar's content fits
    // the present width.
    if (m_alturaBarra > 0)
        return m_alturaBarra;
    return CarregaCena::AlturaBarra(XFimBarra() + ListBFim->sizeHint().width(), width());
}

bool TFrmVTT::Carregado() const
{
    return EstadoQuadro().vVTTAtivo;
}

TTokensVTT &TFrmVTT::Tokens()
{
    return EstadoQuadro().tokens;
}

// Adds the board's token table to the global function of the same name. The leading :: matters,
// because without it the member would hide the global one.
void TFrmVTT::EnviaCallBack(const QString &para, const QString &comando)
{
    ::EnviaCallBack(para, comando, EstadoQuadro().tokens);
}

void TFrmVTT::Posiciona(const QString &chave, const QString &linha, int t)
{
    const int i = achaToken(chave, linha, t);
    if (i >= 0)
        m_pecas->Posiciona(*this, i);
}

// A row number of zero or more wins over the keys. If it lies outside the table the answer is -1
// without trying the keys: with 5 rows, t = 7 fails even if tpini names an existing token. Callers
// pass -1 to search by key.
int TFrmVTT::achaToken(const QString &tpini, const QString &grd, int t) const
{
    const TTokensVTT &tk = EstadoQuadro().tokens;
    if (t >= 0)
        return t < tk.Tamanho() ? t : -1;
    return tk.GetToken(tpini, grd);
}

// Adds the row first, completes its columns and only then creates the drawn item from it. Returns
// the row number, which is the token's identity in the other methods.
int TFrmVTT::CriaToken(const TNovoToken &n, int T)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    const int t = tk.CriaToken(n, T);
    // What the row takes of the values: the label, whole-number ids, the controllers of a
    // character's token, the weapon and proportion a new token starts with.
    const auto inteiro = [](const QString &v) {
        // Surrounding blanks are dropped and anything that is not a whole number becomes zero: "
        // 12 " gives "12", "abc" and an empty text give "0".
        bool ok = false;
        const qlonglong i = v.trimmed().toLongLong(&ok);
        return QString::number(ok ? i : 0);
    };
    const bool personagem = n.ALI == QLatin1String("PDJ") || n.ALI == QLatin1String("ALI");
    tk.SetCampo(t, ColToken::ABREVIADO, AparenciaToken::Abreviatura(n.Nome));
    tk.SetCampo(t, ColToken::ID_PER, personagem ? inteiro(n.ID_PER) : QStringLiteral("0"));
    tk.SetCampo(t, ColToken::ID_MON, inteiro(n.ID_MON));
    tk.SetCampo(t, ColToken::ID_MOD, inteiro(n.ID_MOD));
    tk.SetCampo(t, ColToken::ARMA, QStringLiteral("1"));
    // A controller that came with the request is left as the table stored it. Without one, a
    // character's token is controlled by that character, and a creature's token gets an empty
    // list.
    if (n.CNT.isEmpty())
        tk.SetCampo(t, ColToken::CONTROLE, personagem ? inteiro(n.ID_PER) : QString());
    if (tk.Linha(t).value(ColToken::PROPORCAO).isEmpty())
        tk.SetCampo(t, ColToken::PROPORCAO, QStringLiteral("100"));
    // The columns above must be complete by now, since the item is made for this row.
    m_pecas->CriaItemToken(*this, t);
    // A single new token (not a load) on the master's board is stored, so that every copy
    // loads it.
    if (!Sessao().vMontando && Sessao().vMestre)
        EstadoQuadro().tokens.GravaToken(t);
    return t;
}

// Changes a token's space and reach. The reach is written before the space is compared, so a new
// reach is kept even when the space is unchanged and the method returns early. Only the master's
// copy saves the row.
void TFrmVTT::SetTAM(const QString &espaco, const QString &alcance, const QString &tpini, const QString &grd, int t)
{
    const int i = achaToken(tpini, grd, t);
    if (i < 0)
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    const bool mestre = Sessao().vMestre;
    if (!alcance.isEmpty())
        tk.SetCampo(i, ColToken::ALCANCE, alcance);
    // The same space keeps the drawn size, whatever the grid or proportion did since.
    if (espaco == tk.Linha(i).value(ColToken::ESPACO)) {
        if (mestre)
            tk.GravaToken(i);
        return;
    }
    // The comparison above is between texts, so "1,5" and "1.5" count as different spaces and lead
    // here to a redraw.
    tk.SetCampo(i, ColToken::ESPACO, espaco);
    if (mestre)
        tk.GravaToken(i);
    m_pecas->AtualizaToken(*this, i);
}

// Updates the movement columns of a token. A blank argument means "leave as it is", which lets
// estagio5 pass only land and flight. The row changes in memory and the item is refreshed; nothing
// is saved or sent from here.
void TFrmVTT::SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp,
                     const QString &tpini, const QString &grd, int t)
{
    const int i = achaToken(tpini, grd, t);
    if (i < 0)
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    const QPair<int, QString> campos[] = {
        {ColToken::TERRA, ter}, {ColToken::ESCALA, esc}, {ColToken::VOO, voo}, {ColToken::DESLOCA, tp}};
    for (const auto &[coluna, valor] : campos)
        if (!valor.trimmed().isEmpty())
            tk.SetCampo(i, coluna, valor.trimmed());
    m_pecas->AtualizaToken(*this, i);
}

namespace {

// The conditions the active effects put on the sheet's owner: each "AÇA_" origin's
// modifier action, sorted, without repeats.
QString statusDosEfeitosVTT()
{
    QString status;
    const QStringList origens = EstadoBeneficios().origensAtivas.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &o : origens) {
        if (!o.contains(QStringLiteral("AÇA_")))
            continue;
        // An origin such as "AÇA_12" is reduced to its digits, giving 12; an origin without a
        // valid number is skipped. The query then asks for "ID = 012", which as a number is still
        // 12.
        const auto id = Uteis::IdValido(Uteis::DigitsOnly(o));
        if (!id)
            continue;
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("acoes"), QStringLiteral("ACAO"),
                                                QStringLiteral("ID = 0") + QString::number(*id) +
                                                    QStringLiteral(" and TIPO = 'Modificador'"),
                                                QString()));
        if (r.next()) {
            const QString acao = r.value(u"ACAO").trimmed();
            if (!acao.isEmpty())
                status = Uteis::ListInsertSorted(acao, status);
        }
    }
    return status;
}

// What others may see of a grave state: "Incapaz".
QString mascaraStatusVTT(QString status)
{
    // Works on its own copy of the text. "Estável" is covered too, because showing it would reveal
    // that the creature had been dying.
    for (const QString &grave : {QStringLiteral("Morto"), QStringLiteral("Morrendo"), QStringLiteral("Estável")}) {
        const int p = status.indexOf(grave);
        if (p >= 0)
            status.replace(p, grave.size(), QStringLiteral("Incapaz"));
    }
    return status;
}

// Includes "Incapaz" so that it also works on a masked text. "Estável" itself is not grave, but
// someone who sees it masked as "Incapaz" gets true.
bool statusGraveVTT(const QString &status)
{
    return status.contains(QLatin1String("Morto")) || status.contains(QLatin1String("Morrendo")) ||
           status.contains(QLatin1String("Incapaz"));
}

}

// Shows a token's conditions and, if they are new and local, stores and sends them. An empty
// status is worked out from the active effects. A leading ">" marks a status received from another
// copy: it passes through the same display steps but stops before storing, which keeps two copies
// from answering each other forever.
void TFrmVTT::SetStatus(const QString &status, const QString &tpini, const QString &grd, int t)
{
    const int i = achaToken(tpini, grd, t);
    if (i < 0)
        return;
    TSessao &s = Sessao();
    TTokensVTT &tk = EstadoQuadro().tokens;
    const QStringList linha = tk.Linha(i);
    const QString per = s.vID_PER.trimmed();
    const bool proprio = !per.isEmpty() && linha.value(ColToken::TPINI) == QStringLiteral("PDJ_") + per;
    QString st = status.isEmpty() ? statusDosEfeitosVTT() : status;
    // The list functions get bare commas to work with; the blanks are put back once the list is
    // complete.
    st.replace(QStringLiteral(", "), QStringLiteral(","));
    // A player whose sheet has an active form sees it among his own token's conditions, as "Forma
    // " and the form's name.
    if (s.vPDJ && proprio &&
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Forma"), QStringLiteral("Ativa")) ==
            QLatin1String("True"))
        st = Uteis::ListInsertSorted(QStringLiteral("Forma ") + Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"),
                                                                                QStringLiteral("Forma"),
                                                                                QStringLiteral("Forma")),
                                     st);
    // The grave states stand alone.
    for (const QString &grave : {QStringLiteral("Morto"), QStringLiteral("Morrendo"), QStringLiteral("Incapaz")})
        if (st.contains(grave)) {
            // The first match in the order Morto, Morrendo, Incapaz replaces the whole list,
            // keeping only the received mark: ">Caído,Morrendo" becomes ">Morrendo".
            st = (st.startsWith(QLatin1Char('>')) ? QStringLiteral(">") : QString()) + grave;
            break;
        }
    st.replace(QStringLiteral(","), QStringLiteral(", "));
    // Without a drawn item the method ends here, so the status is not stored or sent either.
    TItemToken *item = TokensVisuais::Item(*this, i);
    if (!item)
        return;
    // From here two texts live side by side: visto is what this screen shows, st the real status
    // that is stored. The mask applies to tokens other than the player's own, on a player's copy
    // and also on the master's while vTransmitir is set.
    QString visto = st;
    if ((!s.vMestre || EstadoQuadro().vTransmitir) && !proprio)
        visto = mascaraStatusVTT(visto);
    if (visto.startsWith(QLatin1Char('>')))
        visto.remove(0, 1);
    // The visual is taken as a copy, changed and handed back with Define, so its other settings
    // are preserved.
    TItemToken::TVisual v = item->Visual();
    v.status = visto.trimmed();
    v.statusSobre = statusGraveVTT(v.status);
    item->Define(v);
    m_pecas->AtualizaToken(*this, i);
    // A received status is shown, never stored or sent back.
    if (st.contains(QLatin1Char('>')) || st == linha.value(ColToken::STATUS))
        return;
    // The row keeps the unmasked status, while the message carries the masked one. A token in row
    // 3 set to "Morrendo" is stored as such and sent as ">Incapaz".
    tk.SetCampo(i, ColToken::STATUS, st);
    tk.GravaToken(i);
    // The master addresses the players as a group, a player uses "-" and his own id. A player's
    // copy without an id stores the status but sends nothing.
    const QString para = s.vMestre ? QStringLiteral("PDJ") : QStringLiteral("-") + per;
    if (s.vMestre || !per.isEmpty())
        EnviaCallBack(para, ComandosQuadro::Monta({QStringLiteral("STS")},
                                                  {QString::number(i), QStringLiteral(">") + mascaraStatusVTT(st)},
                                                  {linha.value(ColToken::TPINI)})
                                .Texto());
}

// Updates a token's hit points. A user who does not control the token gets only a refresh, and the
// value is not even written to the row. Sending and saving are left to the master's board opened
// from the tracker.
void TFrmVTT::SetPV(const QString &pv, const QString &tpini, const QString &grd, int t)
{
    const int i = achaToken(tpini, grd, t);
    if (i < 0)
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Only a controller sees the bar; for anyone else it stays hidden.
    if (!TokensVisuais::Controlador(i)) {
        m_pecas->AtualizaToken(*this, i);
        return;
    }
    tk.SetCampo(i, ColToken::PV, pv);
    m_pecas->AtualizaToken(*this, i);
    const TSessao &s = Sessao();
    // During a load FormReady is false, so the calls from estagio5 and estagio6 update the display
    // without sending messages or saving each row.
    if (!s.vMestre || !vttChamadoPor(QStringLiteral("FrmINI")) || !s.FormReady)
        return;
    // For characters and allies the value is sent with a slash: "27" goes out as "27/", while
    // "27/40" is left alone. The save at the end applies to creatures as well.
    const QStringList linha = tk.Linha(i);
    const QString ali = linha.value(ColToken::ALI);
    // Creatures' hit points stay on the master's board.
    if (ali == QLatin1String("PDJ") || ali == QLatin1String("ALI"))
        EnviaCallBack(QStringLiteral("PDJ"),
                      ComandosQuadro::Monta({QStringLiteral("PV")},
                                            {QString::number(i), pv.contains(QLatin1Char('/')) ? pv : pv + QLatin1Char('/')},
                                            {linha.value(ColToken::TPINI)})
                          .Texto());
    tk.GravaToken(i);
}

void TFrmVTT::SetPLAY(const QString &idPer, const QString &nome, const QString &status)
{
    MarcasVTT::SetPLAY(*this, idPer, nome, status);
}

// A spontaneous event comes from the window system, for instance when a minimised window is
// restored. Only a showing made by the program starts a load, otherwise restoring the window would
// rebuild the board.
void TFrmVTT::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Prepares a fresh load and starts the timer; the stages themselves run later, from TShowTimer.
// FormReady drops first, so the gated buttons stay silent from here until estagio13 raises it.
void TFrmVTT::FormShow()
{
    TSessao &s = Sessao();
    s.FormReady = false;
    Uteis::Trace(QStringLiteral("TFrmVTT.FormShow"));
    Aparencia::Tema(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    const QRect area = Aparencia::AreaUtil(this);
    Aparencia::Colocar(this, area);

    // The result is only remembered here. estagio0 reports a failed reading, once the loading
    // cover is there to show the reason.
    m_vttLido = Uteis::LerVTT();
    if (s.vMestre)
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), QStringLiteral("Geral"), QStringLiteral("Seguranca"),
                        kMarcadorVTT);

    EstadoQuadro().vLimite = true;
    m_falha.clear();
    barraSoFechar(false);
    m_estagio = 0;
    PAguarde->show();
    PAguarde->raise();
    BtnFechaAguarde->hide();
    LayContinuar->setVisible(s.vMontagemManual);
    // Enabled by TShowTimer at the stages where manual assembly pauses.
    LayContinuar->setEnabled(false);
    lblStatus->setText(CarregaCena::TextoInicial());
    if (!s.vPasta.isEmpty())
        QDir().mkpath(QDir(s.vPasta).filePath(QStringLiteral("Imagens")));
    posicionaPaineis();
    TShow->start();
}

// Runs one stage per tick, which returns control to the event loop in between and lets the
// progress text be painted. A stage fails by returning false or by throwing, and both end in
// falha. On success fimEstagio chooses the next stage, except for token creation, which continues
// through TokensCriados, and the last stage, which sets its own final state.
void TFrmVTT::TShowTimer()
{
    // Kept in a local because the stage may move m_estagio before it returns, for example when the
    // tokens are reported as created during the call. The tests after the switch are about the
    // stage that ran.
    const int e = m_estagio;
    Uteis::Trace(QStringLiteral("TFrmVTT.TShowTimer_") + QString::number(e));
    // Stopped before the work, so a slow stage or one that runs an event loop is not entered a
    // second time.
    TShow->stop();
    // A tick left over after a failure or after the end must not run anything.
    if (!m_falha.isEmpty() || e > CarregaCena::UltimoEstagio)
        return;
    bool ok = true;
    QString motivo;
    try {
        const bool pdj = Sessao().vPDJ;
        switch (e) {
        case 0: ok = estagio0(); break;
        case 1: ok = estagio1(); break;
        // The stages that return nothing can stop the load only by throwing.
        case 2: m_pecas->GetMap(*this, Uteis::CenaVTT()); break;
        case 3: m_pecas->GetTokens(*this); break;
        case 4: m_pecas->GetTextos(*this); break;
        case 5: ok = estagio5(); break;
        case 6: ok = estagio6(); break;
        case 7:
            if (pdj)
                m_pecas->GetNevoas(*this);
            break;
        case 8:
            // Light is loaded on a player's copy, and only if the scene's Luz setting reads
            // "ComLuz"; otherwise vLuzes is left as it was.
            if (pdj && Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), Uteis::CenaVTT(), QStringLiteral("Luz")) ==
                           QLatin1String("ComLuz")) {
                EstadoQuadro().vLuzes = true;
                m_pecas->GetLuzes(*this);
            }
            break;
        case 9: m_pecas->GetImagens(*this); break;
        // The change of walls is announced on every copy, while GetParedes runs only for a player.
        case 10:
            GatilhosVTT::ParedesMudaram();
            if (pdj)
                m_pecas->GetParedes(*this);
            break;
        case 11: m_pecas->GetEventos(*this); break;
        case 12: ok = estagio12(); break;
        case 13: ok = estagio13(); break;
        default: break;
        }
    } catch (const std::exception &ex) {
        ok = false;
        motivo = QString::fromUtf8(ex.what());
    }
    if (!ok) {
        // An exception's text goes first; otherwise the reason is what the stage left in m_falha.
        // If both are empty, falha puts a general text in their place.
        falha(e, motivo.isEmpty() ? m_falha : motivo);
        return;
    }
    if (e == CarregaCena::EstagioTokens)
        m_fundo->hide();
    else if (e < CarregaCena::UltimoEstagio)
        fimEstagio(e);
    // fimEstagio has already chosen the next stage and started the timer, so the pause consists of
    // stopping it again. BtnContinuaClick later restarts it, and the load goes on from m_estagio.
    if (Sessao().vMontagemManual && CarregaCena::PausaManual(e)) {
        LayContinuar->setEnabled(true);
        TShow->stop();
        if (m_estagio >= CarregaCena::Pronto)
            LayContinuar->hide();
    }
}

// Called after a stage succeeds: shows its text, moves on to what CarregaCena gives as the next
// stage and rearms the timer.
void TFrmVTT::fimEstagio(int estagio)
{
    m_fundo->hide();
    lblStatus->setText(CarregaCena::Texto(estagio));
    m_estagio = CarregaCena::Proximo(estagio);
    TShow->start();
}

// The signal that ends the token stage, whose work may finish after GetTokens has returned. A
// repeated or late call finds m_estagio already moved on and is ignored.
void TFrmVTT::TokensCriados()
{
    // Only a load waiting on its tokens goes on; the program-wide ready flag is no guide,
    // since another window may raise it while the board is still loading.
    if (m_estagio != CarregaCena::EstagioTokens || !m_falha.isEmpty())
        return;
    m_fundo->hide();
    lblStatus->setText(CarregaCena::Texto(CarregaCena::EstagioTokens));
    m_estagio = CarregaCena::EstagioTokens + 1;
    TShow->start();
}

void TFrmVTT::falha(int estagio, const QString &motivo)
{
    // The loading ends here in order: nothing more is built or saved, the user reads why
    // and can close the board.
    m_falha = motivo.isEmpty() ? QStringLiteral("falha desconhecida") : motivo;
    Uteis::Trace(QStringLiteral("TFrmVTT.TShowTimer_Falha_") + QString::number(estagio));
    TShow->stop();
    // The text set at the end of one stage stays on screen during the next, so a failure in stage
    // 6 quotes the text of stage 5, the one the user was reading.
    lblStatus->setText(QStringLiteral("Não foi possível montar o Tabuleiro (") + CarregaCena::Texto(estagio - 1) +
                       QStringLiteral("): ") + m_falha);
    LayContinuar->hide();
    BtnFechaAguarde->show();
    // Nothing works on a half-built board: the bar keeps only its close button and the
    // form is not ready.
    barraSoFechar(true);
}

// Works on two levels. With false each box is enabled but the bar around them is not, so nothing
// reacts, and estagio13 only has to enable the bar. With true the bar is enabled and every box
// except BoxClose is not. Buttons, pictures and labels are skipped by name because they follow
// their box.
void TFrmVTT::barraSoFechar(bool so)
{
    for (QWidget *w : std::as_const(m_barra))
        if (w->objectName().startsWith(QLatin1String("Box")) || w->objectName() == QLatin1String("ListBFim"))
            w->setEnabled(!so || w->objectName() == QLatin1String("BoxClose"));
    // While loading the whole bar waits; a failed load lets only the close button work.
    PBotoes->setEnabled(so);
    BarraRolagem->setEnabled(so);
}

// Repeats the stages in a window that is already showing. Unlike FormShow it does not read the
// scene document again, so estagio0 judges by the result of the earlier reading.
void TFrmVTT::ReiniciaCarga()
{
    Sessao().FormReady = false;
    TShow->stop();
    m_falha.clear();
    m_estagio = 0;
    barraSoFechar(false);
    PAguarde->show();
    PAguarde->raise();
    lblStatus->setText(QStringLiteral("Preparando o Formulário"));
    TShow->start();
}

void TFrmVTT::BtnContinuaClick()
{
    // Disabled at once so that a second click cannot start the timer in the middle of a stage; the
    // next pause enables it again.
    LayContinuar->setEnabled(false);
    TShow->start();
}

void TFrmVTT::BtnCloseClick()
{
    // Lowered before close(), so Carregado() already answers false while the closing handlers run.
    EstadoQuadro().vVTTAtivo = false;
    close();
}

void TFrmVTT::closeEvent(QCloseEvent *e)
{
    FormClose();
    QWidget::closeEvent(e);
}

// Stops the load and the token timer so that no stage runs on a closed window, then tells the
// tracker, if it was the opener and set a hook. It runs from closeEvent, so it also covers closing
// by the window's own button.
void TFrmVTT::FormClose()
{
    TShow->stop();
    TTokens->stop();
    TokensQuadro::Interrompe();
    if (vttChamadoPor(QStringLiteral("FrmINI")) && TabuleiroUi::Fontes().FechouINI)
        TabuleiroUi::Fontes().FechouINI();
}

namespace {

// A box the user types in: Delete there edits its text, whatever the panel around it.
bool editaTexto(const QWidget *w)
{
    // A combo box with a fixed list has no text to edit, so Delete pressed there still acts on the
    // board.
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

}

void TFrmVTT::keyReleaseEvent(QKeyEvent *e)
{
    // An empty text box lets its Delete's release through to the form: it is still the box's.
    if (e->key() == Qt::Key_Delete && Sessao().FormReady && !editaTexto(focusWidget())) {
        // The scene editor goes before the text panel, and with neither open the key deletes
        // nothing.
        if (PENP->isVisible())
            m_pecas->BtnDelClick(*this);
        else if (PTextos->isVisible())
            m_pecas->BtnTxtDelClick(*this);
    }
    QWidget::keyReleaseEvent(e);
}

void TFrmVTT::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    posicionaPaineis();
    Config->PosicionaAjuste();
    ZoomVTT::FormResize(*this);
}

// Lays out bar, view and loading cover and gives the panels their heights; visibility and position
// stay as they are. It runs again whenever the window or the content of a panel changes size.
void TFrmVTT::posicionaPaineis()
{
    const int barra = AlturaBarra();
    BarraRolagem->setGeometry(0, 0, width(), barra);
    m_vista->setGeometry(0, barra, width(), qMax(0, height() - barra));
    PAguarde->setGeometry(rect());
    const int livre = qMax(0, height() - barra);
    for (QScrollArea *p : Paineis()) {
        // The roll log keeps the size its own buttons give it.
        if (p == PLog || p == PCtrl || p == PLogFnt || p == PlogSet)
            continue;
        // The scene editor takes the height left under the bar less 40; other panels take their
        // content plus 4, up to the free height. In a window of 800 with a bar of 32, the editor
        // gets 728 and a panel whose content wants 300 gets 304.
        const int altura = p == PENP ? qMax(0, height() - barra - 40) : qMin(livre, p->widget()->sizeHint().height() + 4);
        p->resize(p->width(), altura);
    }
    LogVTT::Doca(*this);
}

// Clears what an earlier showing left behind, so a form shown twice starts like a new one.
// Overlays are hidden first, then the shared state, the input and the selection are reset, and
// last the old token items are deleted.
bool TFrmVTT::estagio0()
{
    TSessao &s = Sessao();
    TEstadoQuadro &q = EstadoQuadro();
    if (s.vPDJ)
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("STS"),
                         QStringLiteral("VTTShow"));
    PBotoes->setEnabled(false);
    m_fundo->hide();
    for (const char *n : {"BoxTop01", "BoxTop02", "BoxTop03", "BoxTop11", "BoxTop12", "BoxTop16", "BoxTop17",
                          "BoxTop18", "BoxTop19"})
        ItemBarra(QString::fromLatin1(n))->setVisible(s.vMestre);
    // Hidden here for everybody, whatever the role.
    ItemBarra(QStringLiteral("BoxTop14"))->hide();
    ItemBarra(QStringLiteral("BoxTop21"))->setVisible(s.vPDJ);
    for (QScrollArea *p : Paineis())
        p->hide();
    // The last showing's overlays: the area template, the movement and reach circles, the
    // ruler, the balloons, the click marker, the light marker, the alignment frame, the
    // turning handle and the size slider.
    for (const char *n : {"ImgArea", "ImgAjuste", "ImgLuz", "Alcance", "Desloca", "RMouse", "Regua", "BalaoL", "BalaoR",
                          "LayRot", "BtnRota"})
        if (QGraphicsItem *i = m_itens.Acha(QString::fromLatin1(n)))
            i->hide();
    MenuTokenVTT::EscondeGiro(*this);
    if (MenuTokenVTT::ProporcaoToken(*this) < 0)
        MenuTokenVTT::FechaProporcao(*this);
    q.Reinicia();
    m_entrada->Reinicia();
    TokenSelecionado = -1;
    Selecao.clear();
    // Comes after Reinicia so that the reset cannot wipe it. estagio13 uses it to decide whether
    // to record the date of this check.
    q.vTestaImg = CarregaCena::TestaImagens(
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("IMG"),
                         QStringLiteral("TestaImgVTT")),
        QDateTime::currentDateTime());
    // Every showing starts at 100 %: the scene's square size and no transform.
    {
        // Blocks the combo's signal, so that returning to 100 % does not run the zoom code on a
        // board being emptied; the view's transform is reset separately below.
        const QSignalBlocker bloqueio(CmbZoom);
        CmbZoom->setCurrentIndex(Zoom::Indice100);
    }
    m_vista->resetTransform();
    // The token items of the last showing go with their rows.
    for (const QString &n : m_itens.Nomes(QStringLiteral("Tok")))
        if (QGraphicsItem *i = m_itens.Acha(n)) {
            // The name leaves the registry before the item is deleted, so no lookup can return a
            // dangling pointer.
            m_itens.Remove(n);
            delete i;
        }
    posicionaPaineis();
    const TFontesVTT &f = TabuleiroUi::Fontes();
    const bool ini = vttChamadoPor(QStringLiteral("FrmINI"));
    // The turn label is supplied by whichever window opened the board, and is empty if that window
    // set no hook.
    const QString rotulo = ini ? (f.RotuloINI ? f.RotuloINI() : QString()) : (f.RotuloFicha ? f.RotuloFicha() : QString());
    LbTop06->setText(rotulo);
    // Tested at the end, so that even a failed load leaves the form reset and not showing the
    // tokens of the previous scene.
    if (!m_vttLido) {
        m_falha = QStringLiteral("o cenário da campanha não pôde ser lido do servidor.");
        return false;
    }
    return true;
}

// Makes sure the tracker's board has a scene to load. A current scene, an opener other than the
// tracker or a link in Cena1 each leave the document as it is; only when none of these holds does
// the template take its place.
bool TFrmVTT::estagio1()
{
    if (!Uteis::CenaVTT().isEmpty() || !vttChamadoPor(QStringLiteral("FrmINI")))
        return true;
    const QString link = Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), QStringLiteral("Cena1"),
                                         QStringLiteral("link"));
    if (!link.isEmpty())
        return true;
    // No scene yet: the shipped template, never another campaign's scene; it carries the
    // save marker, and its first save writes it whole.
    Uteis::ReiniciaVTT();
    return true;
}

// A player's copy brings its own token up to date with the sheet and tells the others. Each change
// is applied locally with the Set method and then sent as the command TokenProprio prepared.
bool TFrmVTT::estagio5()
{
    TSessao &s = Sessao();
    if (!s.vPDJ)
        return true;
    const TFontesVTT &f = TabuleiroUi::Fontes();
    CarregaCena::TPersonagemQuadro p = f.Personagem ? f.Personagem() : CarregaCena::TPersonagemQuadro{};
    // What the sheet does not supply is taken from the session, so the token's key can be built
    // even without an open sheet.
    if (p.id.isEmpty())
        p.id = s.vID_PER;
    if (p.nome.isEmpty())
        p.nome = s.vNomePer;
    if (p.usuario.isEmpty())
        p.usuario = s.vUsuario;
    if (CarregaCena::TamanhoDifere(p)) {
        // Sizes are counted from zero in the character and from one in the size table: tamanho 4
        // reads record 5. Space and reach from that record replace the character's own before
        // TokenProprio uses them.
        const QString reg = Uteis::SizeRecord(QString::number(p.tamanho + 1));
        p.espaco = Uteis::GetTag(reg, QStringLiteral("ESPACO"));
        p.alcance = Uteis::GetTag(reg, QStringLiteral("ALCANCE"));
    }
    const CarregaCena::TTokenProprio r = CarregaCena::TokenProprio(p);
    if (r.tamanho) {
        SetTAM(r.espaco, r.alcance, r.chave, QString(), -1);
        EnviaCallBack(r.destino, r.esal);
    }
    if (r.deslocamento) {
        SetDES(r.terra, QString(), r.voo, QString(), r.chave, QString(), -1);
        EnviaCallBack(r.destino, r.mov);
    }
    // The empty status makes SetStatus work out the conditions from the effects active on the
    // sheet.
    SetStatus(QString(), r.chave, QString(), -1);
    Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), s.vID_CMP, QStringLiteral("0"), r.presenca);
    SetPV(f.PVFicha ? f.PVFicha() : QString(), r.chave, QString(), -1);
    return true;
}

// Matches the board's tokens with the tracker's rows. Tokens are hidden first, those with a row
// are shown again, and a row without a token gets a new one. A token whose combatant has left the
// tracker thus stays in the table but out of sight. Loose tokens, with "Avulso" in their key, are
// not touched by the hiding.
bool TFrmVTT::estagio6()
{
    if (!vttChamadoPor(QStringLiteral("FrmINI")))
        return true;
    TTokensVTT &tk = EstadoQuadro().tokens;
    for (int t = 0; t < tk.Tamanho(); ++t)
        if (QGraphicsItem *i = m_itens.Acha(NomeQuadro::Token(t)))
            if (!tk.Linha(t).value(ColToken::TPINI).contains(QLatin1String("Avulso")))
                i->hide();
    const TFontesVTT &f = TabuleiroUi::Fontes();
    const QVector<CarregaCena::TCombatente> linhas = f.Combatentes ? f.Combatentes() : QVector<CarregaCena::TCombatente>{};
    for (const CarregaCena::TCombatente &c : linhas) {
        const QString chave = CarregaCena::ChaveCombatente(c);
        const int t = tk.GetToken(chave, QString());
        if (t >= 0) {
            if (QGraphicsItem *i = m_itens.Acha(NomeQuadro::Token(t)))
                i->show();
            // The row number is known already, so it is passed directly and the keys stay empty.
            SetPV(c.pv, QString(), QString(), t);
            continue;
        }
        TNovoToken n;
        n.Nome = CarregaCena::NomeToken(c);
        n.ALI = c.tp;
        n.TPINI = chave;
        n.ID_PER = c.id;
        n.ID_MON = c.idMonstro;
        n.ID_MOD = c.idModelo;
        // Starting values for a combatant without creature data. If the id below is valid and its
        // record is found, the creature's own space, reach and speeds replace them; otherwise they
        // stand.
        n.ESPACO = QStringLiteral("1,5");
        n.Alcance = QStringLiteral("1,5");
        n.PV = c.pv;
        n.GRD = c.linha;
        n.TER = QStringLiteral("9");
        n.Ver = c.listar;
        n.ROT = QStringLiteral("0");
        qint64 idMonstro = 0;
        if (CarregaCena::IdCriatura(c.idMonstro, &idMonstro)) {
            Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"),
                                                    QStringLiteral("ESPACO,ALCANCE,DESL_TERRA,DESL_VOO,DESL_ESCAVA"),
                                                    QStringLiteral("ID = ") + QString::number(idMonstro), QString()));
            if (r.next()) {
                n.ESPACO = r.value(u"ESPACO");
                n.Alcance = r.value(u"ALCANCE");
                n.TER = r.value(u"DESL_TERRA");
                n.ESC = r.value(u"DESL_ESCAVA");
                n.VOO = r.value(u"DESL_VOO");
            }
        }
        CriaToken(n, -1);
    }
    // The document is written even if no token was added. A failed write stops the load, with the
    // store's own explanation when it has one.
    if (!Uteis::GravaVTT()) {
        m_falha = Uteis::FalhaGravacao().isEmpty() ? QStringLiteral("o cenário não pôde ser gravado.")
                                                   : Uteis::FalhaGravacao();
        return false;
    }
    return true;
}

// Settles whether the scene is open to the players and places the tokens. A session that already
// counts as open is not asked again.
bool TFrmVTT::estagio12()
{
    TSessao &s = Sessao();
    if (!s.vVTTAberto)
        s.vVTTAberto = Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), QStringLiteral("Geral"),
                                       QStringLiteral("Open")) == QLatin1String("True");
    m_pecas->MaxMonitor(*this);
    TEstadoQuadro &q = EstadoQuadro();
    q.vTrilha.Limpa();
    // Each token is moved to the position it already has, converted from scene to board
    // coordinates, so the work Move does is carried out for it with the trail freshly cleared.
    for (int t = 0; t < q.tokens.Tamanho(); ++t)
        if (QGraphicsItem *i = m_itens.Acha(NomeQuadro::Token(t))) {
            const QPointF b = q.ParaQuadro(i->pos());
            m_pecas->Move(*this, b.x(), b.y(), t, 2);
        }
    return true;
}

// Turns the loaded scene into a working board. FormReady and vVTTAtivo are raised before the
// button methods are called, so those run on a board that counts as ready.
bool TFrmVTT::estagio13()
{
    TSessao &s = Sessao();
    TEstadoQuadro &q = EstadoQuadro();
    m_pecas->VTTLog(*this);
    m_pecas->OrdenarObjetos(*this);
    if (s.vPDJ)
        Posiciona(QStringLiteral("PDJ_") + s.vID_PER, QString(), -1);
    s.FormReady = true;
    q.vVTTAtivo = true;
    // With the scene still closed, the tracker's board opens on its configuration panel, where the
    // scene is chosen.
    if (!s.vVTTAberto && vttChamadoPor(QStringLiteral("FrmINI")))
        m_pecas->BtnConfigClick(*this);
    PBotoes->setEnabled(true);
    BarraRolagem->setEnabled(true);
    PAguarde->hide();
    m_fundo->show();
    // The last stage does not pass through fimEstagio, so it has to set the final state itself.
    m_estagio = CarregaCena::Pronto;
    m_pecas->BtnRedzClick(*this);
    m_pecas->BtnLogsClick(*this);
    if (s.vPDJ)
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("STS"),
                         QStringLiteral("VTT"));
    // The date is recorded only after a complete load; one that failed earlier leaves the image
    // check due for the next showing.
    if (q.vTestaImg)
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("IMG"),
                         QStringLiteral("TestaImgVTT"), CarregaCena::EscreveDataImagem(QDateTime::currentDateTime()));
    const TFontesVTT &f = TabuleiroUi::Fontes();
    if (f.RetornosFicha)
        f.RetornosFicha(500);
    if (f.RetornosINI)
        f.RetornosINI(500);
    Uteis::Trace(QStringLiteral("TFrmVTT.TShowTimer_End"));
    return true;
}

// Opens one panel and closes the others, except the log, sharing, question and input panels. With
// null it only closes. It also adjusts the scene editor to CamadaEditor, so callers set that
// first, and it drops the active tool and cursor.
void TFrmVTT::PVisivel(QWidget *painelAlvo)
{
    // Another panel closes the configuration: the zoom comes back as it left.
    if (PConfig->isVisible() && painelAlvo != PConfig)
        ZoomVTT::FechaConfig(*this);
    for (QScrollArea *p : Paineis())
        if (p != PLog && p != PCtrl && p != PLogFnt && p != PlogSet && p != PCompartilha && p != PPergunta &&
            p != PImput)
            p->hide();
    // The scene editor shows the pieces of the layer it edits.
    const int c = CamadaEditor;
    const auto mostra = [this](const QString &n, bool v) {
        if (QWidget *w = m_pecasPainel.value(n))
            w->setVisible(v);
    };
    for (const char *n : {"LayNevoas", "GridNevoas", "LayGrupo"})
        mostra(QString::fromLatin1(n), c == 0);
    for (const char *n : {"ChkEven", "LayEvn", "GridEventos"})
        mostra(QString::fromLatin1(n), c == 1);
    mostra(QStringLiteral("GridParedes"), c == 2);
    mostra(QStringLiteral("LayForma"), c >= 0 && c <= 2);
    for (const char *n : {"LayImg", "ChkImgVer", "GridImg"})
        mostra(QString::fromLatin1(n), c == 3);
    CmbEvenTp->setVisible(c == 1);
    // Outside the event layer the type is passed as -1, which matches no case and hides the fields
    // of all event types.
    MostraTipoEvento(c == 1 ? CmbEvenTp->currentIndex() : -1);
    if (QWidget *comum = m_pecasPainel.value(QStringLiteral("LayComum")))
        comum->setFixedHeight(c == 3 ? 105 : 157);
    PENP->setProperty("Tag", c);

    const int barra = AlturaBarra();
    // Called after the pieces were shown or hidden, because the panels' heights depend on what
    // they contain.
    posicionaPaineis();
    if (painelAlvo) {
        // The x of 1 is also a sign for GetPlays, which reads it as "panel docked at the left
        // edge".
        painelAlvo->move(1, barra);
        painelAlvo->show();
        painelAlvo->raise();
    }
    EstadoQuadro().ReiniciaFerramentas();
    m_fundo->setEnabled(true);
    SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
}

// Shows the fields an event type needs. A message (0) needs none, a portal (2) its own block.
// Traps (1) and doors (3) share LayTraps and the two DC labels, but damage and test belong to
// traps alone.
void TFrmVTT::MostraTipoEvento(int tipo)
{
    const auto mostra = [this](const QString &n, bool v) {
        if (QWidget *w = m_pecasPainel.value(n))
            w->setVisible(v);
    };
    mostra(QStringLiteral("LayPortal"), tipo == 2);
    mostra(QStringLiteral("LayTraps"), tipo == 1 || tipo == 3);
    mostra(QStringLiteral("LayDano"), tipo == 1);
    mostra(QStringLiteral("LayTeste"), tipo == 1);
    mostra(QStringLiteral("LbCD1"), tipo == 1 || tipo == 3);
    mostra(QStringLiteral("LbCD2"), tipo == 1 || tipo == 3);
    // Used without a null test: montaPaineis creates both under the "Lb" prefix, which makes them
    // labels.
    auto *cd1 = qobject_cast<QLabel *>(m_pecasPainel.value(QStringLiteral("LbCD1")));
    auto *cd2 = qobject_cast<QLabel *>(m_pecasPainel.value(QStringLiteral("LbCD2")));
    // The first box holds the DC the flow rolls first: the search, or the lock.
    if (tipo == 3) {
        cd1->setText(QStringLiteral("CD Abrir Fechadura:"));
        cd2->setText(QStringLiteral("CD Arrombar"));
    } else {
        cd1->setText(QStringLiteral("CD Procurar:"));
        cd2->setText(QStringLiteral("CD Operar Mecanismo"));
    }
}

// The timer stops first so that no repeat can begin while the sound is being ended. FimSom is
// called as after a natural end, so the event code is told in both cases.
void TFrmVTT::ParaSom()
{
    TPlay->stop();
    m_entrada->ParaSom();
    EventosVTT::FimSom(*this);
}

// Set on the viewport, since that is the widget under the pointer; a cursor given to the bar keeps
// both looking the same.
void TFrmVTT::SetBoardCursor(CarregaCena::TCursorQuadro cursor)
{
    const QCursor c(cursorQt(cursor));
    m_vista->viewport()->setCursor(c);
    PBotoes->setCursor(c);
}

// When the alerta hook is set it receives the text instead of a message window, and the kind of
// message is not passed on.
void TFrmVTT::Avisa(const QString &texto, TAviso tipo)
{
    if (alerta) {
        alerta(texto);
        return;
    }
    // Without a message window the text is dropped silently.
    if (!Mensagem)
        return;
    Mensagem->Sobre(this);
    switch (tipo) {
    case TAviso::OK:
        Mensagem->OK(texto);
        break;
    case TAviso::Erro:
        Mensagem->Erro(texto);
        break;
    case TAviso::Alerta:
        Mensagem->Alerta(texto);
        break;
    }
}

// Offers the campaign's characters with marks taken from lista, and places the panel beside
// whatever asked for it: the scene editor, the group panel or the selected token, in that order.
// With neither panel open and no token selected it only tells the user to select one.
void TFrmVTT::GetPlays(const QString &lista)
{
    const bool editor = PENP->isVisibleTo(this);
    const bool grupo = PGrupo->isVisibleTo(this);
    if (!editor && !grupo && TokenSelecionado < 0) {
        Avisa(QStringLiteral("Clique primeiro com o botão Esquerdo para selecionar o Token"));
        return;
    }
    TSessao &s = Sessao();
    // Raised while the grid and the check box are filled, so code that tests vMontando can tell
    // this filling from a user's change; the last line lowers it again.
    s.vMontando = true;
    if (editor) {
        // A panel docked at x = 1 gets the list on its right; one that was dragged elsewhere gets
        // it on its left.
        PPlays->move(PENP->x() == 1 ? PENP->width() : PENP->x() - PPlays->width(), PENP->y() + 23);
    } else if (grupo) {
        PPlays->move(PGrupo->x() == 1 ? PGrupo->width() : PGrupo->x() - PPlays->width(), PGrupo->y());
    } else if (QGraphicsItem *tok = m_itens.Acha(NomeQuadro::Token(TokenSelecionado))) {
        // The token's rectangle goes from scene to viewport coordinates and is then shifted by the
        // view's place, giving coordinates of the form, which PPlays uses.
        const QRect r = m_vista->mapFromScene(tok->sceneBoundingRect()).boundingRect().translated(m_vista->pos());
        // Right of the token if it fits, otherwise left. In a form 1000 wide with a token ending
        // at 900, a list of 220 would reach 1120, so it goes to the left edge minus 220. The same
        // rule applies downwards, and the move keeps the result out of the bar and inside the left
        // border.
        const int x = r.right() + PPlays->width() < width() ? r.right() : r.left() - PPlays->width();
        const int y = r.bottom() + PPlays->height() < height() ? r.bottom() : r.top() - PPlays->height();
        PPlays->move(qMax(0, x), qMax(AlturaBarra(), y));
    }
    QStringList ids, nomes;
    // A session without a valid campaign id runs no query and leaves the grid empty.
    if (const auto cmp = Uteis::IdValido(s.vID_CMP)) {
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                QStringLiteral("ID,TP,NOME"),
                                                QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp),
                                                QString()));
        while (r.next()) {
            ids << r.value(u"ID");
            nomes << r.value(u"NOME");
        }
    }
    // One mark for each id, in the same order; the loop below reads the three lists by a common
    // index.
    const QStringList marcas = CarregaCena::MarcasJogadores(ids, lista, editor);
    GridPlays->setRowCount(int(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        GridPlays->setItem(i, 0, new QTableWidgetItem(ids.at(i)));
        GridPlays->setItem(i, 1, new QTableWidgetItem(marcas.at(i)));
        GridPlays->setItem(i, 2, new QTableWidgetItem(nomes.at(i)));
    }
    PPlays->show();
    PPlays->raise();
    Popup->hide();
    ChkAllPlay->setChecked(CarregaCena::TodosMarcados(marcas));
    s.vMontando = false;
}

// Ends the multiple selection on a double click and redraws the tokens that were in it.
void TFrmVTT::REventosDblClick()
{
    if (Selecao.isEmpty())
        return;
    // Desmarcar: the selected tokens lose their mark and the list empties.
    const QStringList marcados = Selecao.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Emptied before the redraw, so that AtualizaToken does not find the tokens still listed as
    // selected. The loop works on the copy taken above.
    Selecao.clear();
    for (const QString &m : marcados) {
        bool ok = false;
        const int t = m.trimmed().toInt(&ok);
        // Entries that are not numbers, or whose row no longer exists, are passed over: with 4
        // rows, "2,5,x" refreshes only row 2.
        if (ok && t >= 0 && t < EstadoQuadro().tokens.Tamanho())
            m_pecas->AtualizaToken(*this, t);
    }
}
