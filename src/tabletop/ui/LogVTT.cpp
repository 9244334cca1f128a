/*
 * Builds the roll-log panel of the board as four frameless scroll areas laid over the form and
 * answers their buttons. Monta creates the widgets, keeps the areas in the form's pointers and
 * connects the signals, so it has to run before the click handlers, which use those pointers
 * directly. The handlers keep no state of their own: what is open, how large it is and which
 * colours it has live in the widgets, found again by object name. Handlers that resize the panel
 * end in Doca, which places panel and strips again from their current sizes. Session and board
 * state decide who may open the log and when a font change counts.
 */
#include "LogVTT.h"

#include "BotoesQuadro.h"
#include "FrmVTT.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace LogVTT {

namespace {

// The top byte is the alpha: 0xA4 is 164 of 255, about 64% opaque. It has to go through fromRgba,
// because QColor's constructor from a QRgb ignores the alpha. It equals the first entry of
// CorLogPnl, so box and panel agree at the start.
const QColor kFundoLog = QColor::fromRgba(0xA4FFFFFFu);

// The panel's rounded, translucent rectangle with its blue stroke. A plain widget, so the
// theme's rectangle sheets leave it alone.
class TFundoLog : public QWidget {
public:
    // Read at each paint, so a change on a visible panel needs an update() after it, as
    // CorLogPnlChange does.
    QColor cor = kFundoLog;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 255), 1));
        p.setBrush(cor);
        // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the whole stroke
        // inside the widget: a width of 100 is drawn from 0.5 to 99.5 and covers 0 to 100.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// A strip or panel over the board: no frame, no scroll bars, the board showing through.
QScrollArea *camada(TFrmVTT &f, const char *nome, QWidget *conteudo, int largura, int altura)
{
    // The form owns the area and setWidget passes the content to the area, so all of it is freed
    // with the form.
    auto *a = new QScrollArea(&f);
    a->setObjectName(QString::fromLatin1(nome));
    a->setFrameShape(QFrame::NoFrame);
    // The content follows the area's size, which is why the arrow handlers only resize PLog and
    // the memo grows or shrinks with it.
    a->setWidgetResizable(true);
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet is tied to the object name, so it does not reach the content's widgets; the name
    // must already be set when it is read here.
    a->setStyleSheet(QStringLiteral("QScrollArea#%1 { background: transparent; border: none; }").arg(a->objectName()));
    a->setWidget(conteudo);
    // After setWidget, which makes the content fill its background.
    a->viewport()->setAutoFillBackground(false);
    conteudo->setAutoFillBackground(false);
    a->resize(largura, altura);
    return a;
}

// A strip's own background, so that its buttons stay readable over the log's text.
QWidget *faixa(QHBoxLayout *&linha)
{
    // The layout comes back through the reference, so each call points the caller's variable at
    // the new strip's row; Monta uses one variable for its three strips in turn.
    auto *w = new TFundoLog;
    w->cor = QColor::fromRgba(0xE6FFFFFFu);
    linha = new QHBoxLayout(w);
    linha->setContentsMargins(1, 1, 1, 1);
    linha->setSpacing(1);
    return w;
}

QToolButton *botaoLog(const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(24, 20);
    // The themes' padding leaves no room for a glyph this small.
    b->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; font-size: 13px; }"));
    return b;
}

// A colour box: a swatch per colour, the colour in its data.
QComboBox *caixaCor(const char *nome, const QString &dica, const QList<QPair<QString, QRgb>> &cores)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(nome));
    c->setToolTip(dica);
    for (const auto &[rotulo, rgba] : cores) {
        QPixmap amostra(14, 14);
        amostra.fill(QColor::fromRgba(rgba));
        // The visible text stays empty and the name goes into the tooltip; the change handlers
        // read the QColor back with currentData().
        c->addItem(QIcon(amostra), QString(), QColor::fromRgba(rgba));
        c->setItemData(c->count() - 1, rotulo, Qt::ToolTipRole);
    }
    c->setFixedWidth(44);
    return c;
}

// Searches the form's whole widget tree by object name and type, and gives null when nothing
// matches. The names set in Monta are therefore the keys the handlers depend on.
template <class T>
T *peca(TFrmVTT &f, const char *nome)
{
    return f.findChild<T *>(QString::fromLatin1(nome));
}

// The cast holds because Monta makes a TFundoLog the widget of PLog; putting another widget there
// would break it.
TFundoLog *fundo(TFrmVTT &f) { return f.PLog ? static_cast<TFundoLog *>(f.PLog->widget()) : nullptr; }

// The memo's font and colour by a sheet of its own: the themes give every widget their
// font size and colour, and edits an opaque paper.
void aplicaFonte(QPlainTextEdit *m, const QColor &cor, int tamanho)
{
    QFont fonte = m->font();
    fonte.setFamily(QStringLiteral("Roboto"));
    fonte.setPointSize(tamanho);
    m->setFont(fonte);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, cor);
    m->setPalette(p);
    // The selector names MemLog, so the memo must have its object name before this is called.
    // HexArgb keeps the alpha: the blue entry becomes #ff0000c0.
    m->setStyleSheet(QStringLiteral("QPlainTextEdit#MemLog { background: transparent; border: none; color: %1; "
                                    "font-family: \"Roboto\"; font-size: %2pt; }")
                         .arg(cor.name(QColor::HexArgb))
                         .arg(tamanho));
    m->viewport()->setAutoFillBackground(false);
}

// Toggles one strip and closes the other, so at most one of the two is open after a click. Doca
// runs first because the strip's place is computed from the panel's y.
void mostraFaixa(TFrmVTT &f, QScrollArea *alvo, QScrollArea *outra)
{
    Doca(f);
    outra->hide();
    alvo->setVisible(alvo->isHidden());
    if (!alvo->isHidden()) {
        // Doca skips hidden strips, so one that has just been opened is placed here.
        const QPoint p = BotoesQuadro::DocaFaixa(f.width(), alvo->width(), f.PLog->y());
        alvo->move(p);
        alvo->raise();
    }
}

}

void Monta(TFrmVTT &f)
{
    auto *corpo = new TFundoLog;
    corpo->setObjectName(QStringLiteral("LogFundo"));
    auto *col = new QVBoxLayout(corpo);
    // The control strip docks over the panel's top right: the memo starts below it, so the
    // strip never hides the end of the first line.
    constexpr int alturaCtrl = 20;
    col->setContentsMargins(1, alturaCtrl + 1, 1, 1);
    // Other users' names and texts: shown as typed, never as markup.
    auto *memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("MemLog"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFrameShape(QFrame::NoFrame);
    aplicaFonte(memo, Qt::black, BotoesQuadro::TamanhoFonte(1));
    col->addWidget(memo);
    f.PLog = camada(f, "PLog", corpo, BotoesQuadro::LarguraLog, BotoesQuadro::AlturaLog);

    QHBoxLayout *linha = nullptr;
    QWidget *ctrl = faixa(linha);
    // The buttons are 20 high and so is this strip, which leaves no room for the 1-pixel margins
    // set by faixa.
    linha->setContentsMargins(0, 0, 0, 0);
    auto *sw = new QCheckBox;
    sw->setObjectName(QStringLiteral("SwMen"));
    sw->setToolTip(QStringLiteral("Rolar e selecionar o Log"));
    sw->setChecked(true);
    sw->setFocusPolicy(Qt::NoFocus);
    QToolButton *fnt = botaoLog("BtnLogF", QStringLiteral("A"), QStringLiteral("Fonte do Log"));
    QToolButton *ajs = botaoLog("BtnLogQ", QStringLiteral("▭"), QStringLiteral("Tamanho e Cor do Painel"));
    QToolButton *ref = botaoLog("BtnLogRef", QStringLiteral("↻"), QStringLiteral("Recarregar o Log"));
    linha->addWidget(sw);
    linha->addWidget(fnt);
    linha->addWidget(ajs);
    linha->addWidget(ref);
    linha->addStretch(1);
    f.PCtrl = camada(f, "PCtrl", ctrl, 105, alturaCtrl);

    QWidget *fonte = faixa(linha);
    QComboBox *corFnt = caixaCor("CorLogFnt", QStringLiteral("Cor da Fonte"),
                                 {{QStringLiteral("Preto"), 0xFF000000u}, {QStringLiteral("Branco"), 0xFFFFFFFFu},
                                  {QStringLiteral("Azul"), 0xFF0000C0u}, {QStringLiteral("Vermelho"), 0xFFB00000u},
                                  {QStringLiteral("Verde"), 0xFF006400u}, {QStringLiteral("Marrom"), 0xFF5C2E0Du}});
    auto *tamanho = new QComboBox;
    tamanho->setObjectName(QStringLiteral("CmbLogFntSz"));
    tamanho->setToolTip(QStringLiteral("Tamanho da Fonte"));
    // The handler passes the index, not the text, to TamanhoFonte, so the order of these entries
    // matters; the blank one is index 9.
    tamanho->addItems({QStringLiteral("6"), QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("18"),
                       QStringLiteral("22"), QStringLiteral("26"), QStringLiteral("30"), QStringLiteral("34"),
                       QStringLiteral("38"), QString()});
    // Index 1 matches the TamanhoFonte(1) already applied to the memo above.
    tamanho->setCurrentIndex(1);
    tamanho->setFixedWidth(52);
    linha->addWidget(corFnt);
    linha->addWidget(tamanho);
    // The contents need 44 + 52 for the boxes, 1 for spacing and 2 for margins: 99 of the 100
    // pixels.
    f.PLogFnt = camada(f, "PLogFnt", fonte, 100, 30);

    QWidget *ajustes = faixa(linha);
    // Adds to whichever row the captured variable points at, so the arrows must be made before it
    // is given another strip.
    const auto seta = [&linha](const char *nome, const QString &seta, const QString &dica) {
        QToolButton *b = botaoLog(nome, seta, dica);
        b->setFixedSize(24, 24);
        linha->addWidget(b);
        return b;
    };
    QToolButton *esq = seta("BtnLogPnLf", QStringLiteral("◀"), QStringLiteral("Alargar o Painel"));
    QToolButton *dir = seta("BtnLogPnRg", QStringLiteral("▶"), QStringLiteral("Estreitar o Painel"));
    QToolButton *cima = seta("BtnLogPnUp", QStringLiteral("▲"), QStringLiteral("Encurtar o Painel"));
    QToolButton *baixo = seta("BtnLogPnDw", QStringLiteral("▼"), QStringLiteral("Alongar o Painel"));
    QComboBox *corPnl = caixaCor("CorLogPnl", QStringLiteral("Cor do Painel"),
                                 {{QStringLiteral("Branco translúcido"), 0xA4FFFFFFu},
                                  {QStringLiteral("Preto translúcido"), 0xA4000000u},
                                  {QStringLiteral("Pergaminho translúcido"), 0xA4FBF3E4u},
                                  {QStringLiteral("Azul translúcido"), 0xA4C8DCFFu},
                                  {QStringLiteral("Branco"), 0xFFFFFFFFu}});
    linha->addWidget(corPnl);
    f.PlogSet = camada(f, "PlogSet", ajustes, 160, 30);

    // Connected last, so the initial check mark, entries and index above trigger no handler. With
    // the form as context the connections end with it, and the captured reference stays valid.
    QObject::connect(sw, &QCheckBox::toggled, &f, [&f] { SwMenSwitch(f); });
    QObject::connect(fnt, &QToolButton::clicked, &f, [&f] { BtnLogFClick(f); });
    QObject::connect(ajs, &QToolButton::clicked, &f, [&f] { BtnLogQClick(f); });
    QObject::connect(ref, &QToolButton::clicked, &f, [&f] { BtnLogRefClick(f); });
    QObject::connect(corFnt, &QComboBox::currentIndexChanged, &f, [&f] { CorLogFntChange(f); });
    QObject::connect(tamanho, &QComboBox::currentIndexChanged, &f, [&f] { CorLogFntChange(f); });
    QObject::connect(esq, &QToolButton::clicked, &f, [&f] { BtnLogPnLfClick(f); });
    QObject::connect(dir, &QToolButton::clicked, &f, [&f] { BtnLogPnRgClick(f); });
    QObject::connect(cima, &QToolButton::clicked, &f, [&f] { BtnLogPnUpClick(f); });
    QObject::connect(baixo, &QToolButton::clicked, &f, [&f] { BtnLogPnDwClick(f); });
    QObject::connect(corPnl, &QComboBox::currentIndexChanged, &f, [&f] { CorLogPnlChange(f); });
    if (auto *logs = qobject_cast<QToolButton *>(f.ItemBarra(QStringLiteral("BtnTop09"))))
        QObject::connect(logs, &QToolButton::clicked, &f, [&f] { BtnLogsClick(f); });
}

QPlainTextEdit *Memo(TFrmVTT &f) { return peca<QPlainTextEdit>(f, "MemLog"); }

QColor CorPainel(TFrmVTT &f)
{
    const TFundoLog *c = fundo(f);
    return c ? c->cor : QColor();
}

// Does nothing until Monta has set PLog. It must follow each change of the panel's width, since
// the position is computed from it.
void Doca(TFrmVTT &f)
{
    if (!f.PLog)
        return;
    const int barra = f.AlturaBarra();
    for (QScrollArea *p : {f.PCtrl, f.PLog})
        p->move(BotoesQuadro::Doca(f.width(), p->width(), barra));
    // Runs after the panel has moved, because it reads the panel's new y. isVisibleTo also counts
    // a strip as shown while the form itself is still hidden.
    for (QScrollArea *p : {f.PLogFnt, f.PlogSet})
        if (p->isVisibleTo(&f))
            p->move(BotoesQuadro::DocaFaixa(f.width(), p->width(), f.PLog->y()));
}

// Opens the log only if it is hidden and allowed; every other click closes all four areas. A
// player who has lost permission can therefore still close an open log, but not open it again.
void BtnLogsClick(TFrmVTT &f)
{
    // A player sees the log only while the master lets him.
    if ((Sessao().vMestre || f.Estado().vVerLog) && f.PLog->isHidden()) {
        Doca(f);
        f.PLog->show();
        f.PCtrl->show();
        f.PLogFnt->hide();
        f.PlogSet->hide();
        f.PLog->raise();
        // Raised after the panel, so the control strip stays on top where the two overlap.
        f.PCtrl->raise();
        return;
    }
    f.PLog->hide();
    f.PCtrl->hide();
    f.PLogFnt->hide();
    f.PlogSet->hide();
}

void BtnLogQClick(TFrmVTT &f) { mostraFaixa(f, f.PlogSet, f.PLogFnt); }

void BtnLogFClick(TFrmVTT &f) { mostraFaixa(f, f.PLogFnt, f.PlogSet); }

void BtnLogRefClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnLogRefClick"));
    f.Pecas().VTTLog(f);
}

// Disabling the panel disables the memo inside it too. The switch sits in PCtrl, a sibling of the
// panel, so it still works to turn the panel on again.
void SwMenSwitch(TFrmVTT &f)
{
    if (auto *sw = peca<QCheckBox>(f, "SwMen"))
        f.PLog->setEnabled(sw->isChecked());
}

void CorLogFntChange(TFrmVTT &f)
{
    // A change made while the session is starting or filling forms is dropped, not kept for later.
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    auto *cor = peca<QComboBox>(f, "CorLogFnt");
    auto *tamanho = peca<QComboBox>(f, "CmbLogFntSz");
    // Serves both boxes and reads both each time, so changing the colour keeps the size and the
    // other way round.
    if (QPlainTextEdit *m = Memo(f); m && cor && tamanho)
        aplicaFonte(m, cor->currentData().value<QColor>(), BotoesQuadro::TamanhoFonte(tamanho->currentIndex()));
}

void BtnLogPnLfClick(TFrmVTT &f)
{
    // resize keeps the top left corner where it is, so the docked position has to be computed
    // again afterwards.
    f.PLog->resize(BotoesQuadro::Alarga(f.PLog->width()), f.PLog->height());
    Doca(f);
}

void BtnLogPnRgClick(TFrmVTT &f)
{
    f.PLog->resize(BotoesQuadro::Estreita(f.PLog->width()), f.PLog->height());
    Doca(f);
}

void BtnLogPnUpClick(TFrmVTT &f)
{
    f.PLog->resize(f.PLog->width(), BotoesQuadro::Encolhe(f.PLog->height()));
    Doca(f);
}

void BtnLogPnDwClick(TFrmVTT &f)
{
    f.PLog->resize(f.PLog->width(), BotoesQuadro::Cresce(f.PLog->height(), f.height(), f.AlturaBarra()));
    Doca(f);
}

void CorLogPnlChange(TFrmVTT &f)
{
    auto *cor = peca<QComboBox>(f, "CorLogPnl");
    if (TFundoLog *c = fundo(f); c && cor) {
        // Only the panel's own fill changes; the strips keep theirs. The memo's paper is
        // transparent, so the new colour shows behind the text.
        c->cor = cor->currentData().value<QColor>();
        c->update();
    }
}

}
