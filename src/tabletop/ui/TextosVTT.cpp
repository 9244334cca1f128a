/*
 * Draws the scene's texts over the board and lets the master write, move, edit and delete them
 * through a panel. BtnTextosClick arms the tool, the release on the board goes to BtnTxtExMouseUp,
 * and from there a new text is created or an existing one opens in the panel, where changes are
 * previewed by EdtTextoChange. Saving writes one row to the scene document and then tells the
 * players, whose boards read it again through RecebeTXT. The handlers share vTexto, vTextoSel and
 * vTextos in the board state, the edit state in Edicao(), and the session's vMontando, which
 * silences previews while code fills the fields.
 */
#include "TextosVTT.h"

#include "AlcasQuadro.h"
#include "ComandosQuadro.h"
#include "EntradaVTT.h"
#include "FrmVTT.h"
#include "MapaQuadro.h"
#include "MapaVTT.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "ZoomQuadro.h"

#include "../../shell/dialogs/Campos.h"
#include "../cena/Campos.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace TextosVTT {

namespace {

// Gate of the preview: closed while the form is being created, before it is ready, and while
// vMontando says that code, not the user, is changing the fields.
bool livreTextos()
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady && !s.vMontando;
}

// A form that has no zoom box yet counts as not being at 100 %.
bool zoom100Textos(TFrmVTT &f) { return f.CmbZoom && f.CmbZoom->currentIndex() == Zoom::Indice100; }

void alertaTextos(TFrmVTT &f, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Alerta (") + texto + QLatin1Char(')'));
    f.Avisa(texto);
}

// The section name ends with the current scene's, so each scene has its own texts. It is worked
// out at the time of the call and follows a change of scene.
QString secaoTextos() { return QStringLiteral("Textos") + Uteis::CenaVTT(); }

// Operation "L" reads a key; elsewhere in these functions "G" writes one, "D" deletes one and "E"
// empties the section. CarregaEditor takes an empty answer as a text that was not saved.
QString leTextos(const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), secaoTextos(), chave);
}

// Finds a panel field by its object name, or gives null. Callers that use the result directly need
// the widget of ConteudoTextos to be inside the form already.
template <class W>
W *campoTextos(TFrmVTT &f, const char *nome)
{
    return f.findChild<W *>(QLatin1String(nome));
}

// The named colours of the panel; a row's other colour joins the list when read.
const struct {
    const char *nome;
    // Alpha sits in the top byte, so 0xFFD01010 is opaque with red 208 and green and blue 16.
    // Searches compare the whole value, so the same colour with another alpha is a different
    // entry.
    QRgb argb;
} CoresTextos[] = {{"Preto", 0xFF000000}, {"Branco", 0xFFFFFFFF}, {"Vermelho", 0xFFD01010},
                   {"Verde", 0xFF10A020}, {"Azul", 0xFF1040D0},   {"Amarelo", 0xFFF0D000},
                   {"Laranja", 0xFFF08000}, {"Roxo", 0xFF8020B0}, {"Cinza", 0xFF808080}, {"Marrom", 0xFF704010}};

// The square covers pixels 1 to 14 of the 16, outline included, which leaves a transparent edge of
// one pixel all round.
QIcon amostraTextos(const QColor &c)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setPen(QColor(80, 80, 80));
    pt.setBrush(c);
    pt.drawRect(1, 1, 13, 13);
    return QIcon(p);
}

QColor corTextos(TFrmVTT &f)
{
    auto *c = campoTextos<QComboBox>(f, "CmbTxtCor");
    const QVariant v = c ? c->currentData() : QVariant();
    // Black stands in when the box is absent or has nothing selected, so a text can still be drawn
    // and saved.
    return v.isValid() ? QColor::fromRgba(v.toUInt()) : QColor(Qt::black);
}

void defineCorTextos(TFrmVTT &f, const QColor &cor)
{
    auto *c = campoTextos<QComboBox>(f, "CmbTxtCor");
    if (!c)
        return;
    // The match is on the colour value, not on the entry's name. A colour that is not listed is
    // added under its hex name, such as "#80ff0000", and takes the last index: 10 for the first
    // one after the ten named colours.
    int i = c->findData(cor.rgba());
    if (i < 0) {
        c->addItem(amostraTextos(cor), cor.name(QColor::HexArgb), cor.rgba());
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// The pieces of a text's box by their element names.
QGraphicsItem *pecaTextos(QGraphicsItem *lay, const QString &prefixo)
{
    // Null is accepted, so a failed lookup can be passed straight in.
    if (!lay)
        return nullptr;
    // The match is by prefix because the names end in the text's number: "LbTxt" finds "LbTxt3"
    // and still finds the label after a renumbering.
    for (QGraphicsItem *c : lay->childItems())
        if (c->data(0).toString().startsWith(prefixo))
            return c;
    return nullptr;
}
QGraphicsTextItem *rotuloTextos(QGraphicsItem *lay)
{
    return dynamic_cast<QGraphicsTextItem *>(pecaTextos(lay, QStringLiteral("LbTxt")));
}

// The name leaves the registry before the item is deleted, so the registry does not keep a
// dangling pointer. Deleting the box takes its label and handle with it and removes it from the
// scene; an unknown name deletes null, which does nothing.
void removeTextos(TFrmVTT &f, const QString &nome)
{
    QGraphicsItem *i = f.Itens().Acha(nome);
    f.Itens().Remove(nome);
    delete i;
}

// The handle of a text on the master's board: a press at zoom 100 % moves the text, its
// release opens the panel over it.
class TAlcaTexto : public QGraphicsRectItem {
public:
    TAlcaTexto(TFrmVTT &f, QGraphicsItem *pai) : QGraphicsRectItem(pai), m_f(f)
    {
        setBrush(QColor(255, 255, 255, 190));
        // A pen of width 0 is cosmetic: the outline stays one pixel wide at whatever zoom.
        setPen(QPen(QColor(40, 40, 40), 0));
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        const TSessao &s = Sessao();
        // Ignoring the press hands it on to what lies below the handle, so other buttons still
        // reach the board.
        if (e->button() != Qt::LeftButton || s.Crinado || !s.FormReady) {
            e->ignore();
            return;
        }
        // The number is read from data(1) at each press and not stored in the class, so a
        // renumbered text answers with its new number.
        BtnTxtExMouseDown(m_f, data(1).toInt(), m_f.Estado().ParaQuadro(e->scenePos()));
        e->accept();
    }

private:
    TFrmVTT &m_f;
};

// Box `lay` (scene units) of `altura` with its label at `fonte` and the handle 10 board
// pixels wide and high at its top.
void medidasTextos(TFrmVTT &f, QGraphicsRectItem *lay, double altura, double fonte)
{
    // Board pixels are scene units times Fator(), so dividing by z gives a fixed size on screen:
    // at factor 2, 10 / z is 5 units, shown as 10 pixels. A factor of zero or less is replaced by
    // 1 to avoid a division by zero.
    const double z = f.Estado().Fator() > 0 ? f.Estado().Fator() : 1;
    lay->setRect(0, 0, f.Fundo()->rect().width() + 100 / z, altura);
    if (QGraphicsTextItem *r = rotuloTextos(lay)) {
        QFont ft = r->font();
        // Qt does not accept a pixel size of zero, so a font of 0.4 units, which rounds to 0, is
        // set to 1.
        ft.setPixelSize(std::max(1, qRound(fonte)));
        r->setFont(ft);
        // Qt gives a text document a margin by default; without this the words would start away
        // from the box's corner.
        r->document()->setDocumentMargin(0);
    }
    // A player's box has no handle, so null is an ordinary result here. The handle hangs to the
    // left of the box, at negative x, and is no taller than the box: at factor 2 with a height of
    // 3 it measures 5 by 3.
    if (auto *a = dynamic_cast<QGraphicsRectItem *>(pecaTextos(lay, QStringLiteral("ImgTxt"))))
        a->setRect(-10 / z, 0, 10 / z, std::min(altura, 10 / z));
}

// Gives box, label and handle the same number: for 4 the pieces become "LbTxt4" and "ImgTxt4", and
// the handle's data(1) becomes 4. The registry is not touched, so the caller must register the box
// under its new name.
void numeraTextos(QGraphicsItem *lay, int n)
{
    lay->setData(0, NomeQuadro::Texto(n));
    if (QGraphicsItem *r = pecaTextos(lay, QStringLiteral("LbTxt")))
        r->setData(0, QStringLiteral("LbTxt") + QString::number(n));
    if (QGraphicsItem *a = pecaTextos(lay, QStringLiteral("ImgTxt"))) {
        a->setData(0, QStringLiteral("ImgTxt") + QString::number(n));
        a->setData(1, n);
    }
}

// Builds an empty, invisible box as a child of the background and registers it; the sizes come
// later from medidasTextos. The scene tree owns the box, and removeTextos takes it away again.
QGraphicsRectItem *criaTextos(TFrmVTT &f, int n, bool alca)
{
    auto *lay = new QGraphicsRectItem(f.Fundo());
    lay->setPen(Qt::NoPen);
    lay->setBrush(Qt::NoBrush);
    // Box and label take no mouse buttons, so a click on the words reaches the board; the handle
    // is the one piece that answers.
    lay->setAcceptedMouseButtons(Qt::NoButton);
    lay->setZValue(1e6 - 3);
    // The words as typed: a plain label, never markup.
    auto *rotulo = new QGraphicsTextItem(lay);
    rotulo->setAcceptedMouseButtons(Qt::NoButton);
    // The text turns about its top left corner, so that point stays put when the angle changes.
    rotulo->setTransformOriginPoint(0, 0);
    rotulo->setData(0, QStringLiteral("LbTxt"));
    if (alca)
        (new TAlcaTexto(f, lay))->setData(0, QStringLiteral("ImgTxt"));
    // Runs after both pieces have their bare prefixes, since it finds them by those names.
    numeraTextos(lay, n);
    f.Itens().Registra(NomeQuadro::Texto(n), lay);
    return lay;
}

// The panel beside text `lay`: above it, or below near the picture's top; inside the form.
void posicionaTextos(TFrmVTT &f, QGraphicsItem *lay)
{
    const TEstadoQuadro &q = f.Estado();
    const double altura = dynamic_cast<QGraphicsRectItem *>(lay) ? static_cast<QGraphicsRectItem *>(lay)->rect().height() : 0;
    // The rectangle has no width: the box's left edge, top and height are what the panel is placed
    // by.
    const QRectF quadro(q.ParaQuadro(lay->pos()), QSizeF(0, altura * q.Fator()));
    // The editor position is worked out inside the map's view; adding the view's own position
    // turns it into form coordinates for move().
    const QPointF p = Alcas::PosicaoEditor(quadro, f.LadoEntrada().TamanhoMapa().width()) + f.LadoEntrada().PosicaoMapa();
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. With a panel 300 wide, a form of 800 gives x from 0 to 500, while a form of 200
    // would give -100 and is held at 0.
    f.PTextos->move(int(std::clamp(p.x(), 0.0, double(std::max(0, f.width() - f.PTextos->width())))),
                    int(std::clamp(p.y(), double(f.AlturaBarra()),
                                   double(std::max(f.AlturaBarra(), f.height() - f.PTextos->height())))));
}

// Common end of deleting and closing: the edit state is reset and the panel hidden. Saving does
// not come here, as Salvo updates the edit state instead.
void fimTextos(TFrmVTT &f)
{
    Edicao().Reinicia();
    f.PTextos->hide();
}

void avisaJogadores(TFrmVTT &f)
{
    // The command carries the name TXT and no content, so call this after the document has been
    // written. With the board closed to players nothing is sent.
    if (Sessao().vVTTAberto)
        f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("TXT")}, {}).Texto());
}

}

// One set of hooks for the whole program. Whoever owns the character sheet fills in Ficha, and
// BtnTFICClick calls it.
TVizinhosTextos &Vizinhos()
{
    static TVizinhosTextos v;
    return v;
}

// Built on the first call over the shared board state and kept until the program ends, so that an
// edit lasts from one handler to the next.
Textos::TEdicao &Edicao()
{
    static Textos::TEdicao e(EstadoQuadro());
    return e;
}

// Builds the text panel and returns it without a parent, so the caller must place it in the form.
// The object names matter: campoTextos finds the fields by them, and a renamed field would no
// longer be found.
QWidget *ConteudoTextos(TFrmVTT &f)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("LayTextos"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto *edt = new QLineEdit;
    edt->setObjectName(QStringLiteral("EdtTexto"));
    edt->setPlaceholderText(Textos::TextoVazio);
    col->addWidget(edt);
    auto *grade = new QGridLayout;
    auto *cor = new QComboBox;
    cor->setObjectName(QStringLiteral("CmbTxtCor"));
    cor->setToolTip(QStringLiteral("Cor do Texto"));
    // The colour travels as the entry's data, which corTextos reads back; the name is just for
    // display.
    for (const auto &c : CoresTextos)
        cor->addItem(amostraTextos(QColor::fromRgba(c.argb)), QString::fromLatin1(c.nome), c.argb);
    auto *tamanho = new QComboBox;
    tamanho->setObjectName(QStringLiteral("CmbTxtSz"));
    tamanho->setToolTip(QStringLiteral("Tamanho da Fonte"));
    tamanho->addItems(Textos::TamanhosFonte());
    auto *rot = new QLineEdit(QStringLiteral("0"));
    rot->setObjectName(QStringLiteral("EdtTxtRot"));
    rot->setToolTip(QStringLiteral("Rotação do Texto"));
    Campos::Numerico(rot, -360, 360);
    auto *lbCor = new QLabel(QStringLiteral("Cor"));
    lbCor->setBuddy(cor);
    auto *lbTam = new QLabel(QStringLiteral("Tamanho"));
    lbTam->setBuddy(tamanho);
    auto *lbRot = new QLabel(QStringLiteral("Rotação"));
    lbRot->setBuddy(rot);
    grade->addWidget(lbCor, 0, 0);
    grade->addWidget(cor, 0, 1);
    grade->addWidget(lbTam, 1, 0);
    grade->addWidget(tamanho, 1, 1);
    grade->addWidget(lbRot, 2, 0);
    // The turn's field with its icon beside it, which saves as "Salvar" does.
    auto *linhaRot = new QHBoxLayout;
    linhaRot->addWidget(rot, 1);
    auto *icone = new QToolButton;
    icone->setObjectName(QStringLiteral("BtnTxtRot"));
    icone->setToolTip(QStringLiteral("Salvar o Texto"));
    icone->setAccessibleName(icone->toolTip());
    icone->setText(QStringLiteral("\u21BB"));
    icone->setAutoRaise(true);
    // The form is the connection's context, so the handler is not called once the form is gone.
    QObject::connect(icone, &QToolButton::clicked, &f, [&f] { BtnTxtSalvClick(f); });
    linhaRot->addWidget(icone);
    grade->addLayout(linhaRot, 2, 1);
    col->addLayout(grade);
    auto *botoes = new QHBoxLayout;
    // Takes a plain function that receives the form, which lets the three buttons share one
    // connection.
    const auto botao = [&](const char *nome, const QString &texto, void (*h)(TFrmVTT &)) {
        auto *b = new QPushButton(texto);
        b->setObjectName(QLatin1String(nome));
        QObject::connect(b, &QPushButton::clicked, &f, [&f, h] { h(f); });
        botoes->addWidget(b);
    };
    botao("BtnTxtSalv", QStringLiteral("Salvar"), &BtnTxtSalvClick);
    botao("BtnTxtDel", QStringLiteral("Excluir"), &BtnTxtDelClick);
    botao("BtnTxtClose", QStringLiteral("Fechar"), &BtnTxtCloseClick);
    col->addLayout(botoes);
    // Connected after the fields have their first values, so that filling the lists above does not
    // start a preview.
    const auto previa = [&f] { EdtTextoChange(f); };
    QObject::connect(edt, &QLineEdit::textChanged, &f, previa);
    QObject::connect(cor, &QComboBox::currentIndexChanged, &f, previa);
    QObject::connect(tamanho, &QComboBox::currentIndexChanged, &f, previa);
    QObject::connect(rot, &QLineEdit::textChanged, &f, previa);
    return w;
}

// Builds the status panel's heading and one sample row, which BtnStatusClick hides before the real
// players are listed.
QWidget *ConteudoStatus(TFrmVTT &)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("LayStatus"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    // The fixed widths, 150 for the text and 30 for each mark, keep the heading "App" and "VTT" in
    // line with the lights below.
    const auto linha = [](const QString &nome, const QString &texto, QWidget *a, QWidget *b) {
        auto *l = new QWidget;
        l->setObjectName(nome);
        auto *h = new QHBoxLayout(l);
        h->setContentsMargins(3, 0, 0, 0);
        h->setSpacing(5);
        auto *rotulo = new QLabel(texto);
        rotulo->setFixedWidth(150);
        h->addWidget(rotulo);
        for (QWidget *x : {a, b}) {
            x->setFixedWidth(30);
            h->addWidget(x);
        }
        h->addStretch(1);
        return l;
    };
    auto *app = new QLabel(QStringLiteral("App"));
    auto *vtt = new QLabel(QStringLiteral("VTT"));
    col->addWidget(linha(QStringLiteral("LayCabStatus"), QString(), app, vtt));
    const auto luz = [](const char *nome, bool ligada) {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter pt(&p);
        pt.setRenderHint(QPainter::Antialiasing);
        pt.setPen(QPen(QColor(40, 40, 40), 1));
        pt.setBrush(ligada ? QColor(40, 200, 60) : QColor(150, 150, 150));
        pt.drawEllipse(QRectF(2, 2, 12, 12));
        // Painting must be finished before the pixmap is given to the label.
        pt.end();
        auto *l = new QLabel;
        l->setObjectName(QLatin1String(nome));
        l->setPixmap(p);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    col->addWidget(linha(QStringLiteral("LayExmplo"), QStringLiteral("Personagem/Jogador"), luz("ImgON", true),
                         luz("ImgOFF", false)));
    return w;
}

void Liga(TFrmVTT &f)
{
    // The number completes the button's name: "12" connects "BtnTopo" without its last letter,
    // that is "BtnTop12", to the text tool.
    const auto liga = [&f](const char *n, const QString &dica, void (*h)(TFrmVTT &)) {
        f.LigaBarra(QStringLiteral("BtnTop") + QLatin1String(n), [&f, h] { h(f); }, dica);
    };
    liga("11", QStringLiteral("Status dos Jogadores"), &BtnStatusClick);
    liga("12", QStringLiteral("Escrever Textos na Cena"), &BtnTextosClick);
    liga("21", QStringLiteral("Ficha do Personagem"), &BtnTFICClick);
}

void BtnTextosClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTextosClick"));
    // Arma answers with a warning when the tool cannot start, for which it is told whether the
    // zoom is 100 %; an empty answer means that it is armed.
    const QString aviso = Edicao().Arma(zoom100Textos(f));
    if (!aviso.isEmpty())
        return alertaTextos(f, aviso);
    // Drops the grip left by an earlier drag of a text, which BtnTxtExMouseDown stores in the same
    // two fields.
    f.Entrada().vPressX = 0;
    f.Entrada().vPressY = 0;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::IBeam);
    if (auto *edt = campoTextos<QLineEdit>(f, "EdtTexto"))
        edt->clear();
}

// Creates a new text at a board position given in pixels and opens the panel on it. Nothing is
// stored until it is saved, so closing the panel can still discard it.
void Texto(TFrmVTT &f, double x, double y)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Texto"));
    TEstadoQuadro &q = f.Estado();
    // Ends the armed state: with -1, a further release makes no second text and opens no panel.
    q.vTexto = -1;
    // The number comes from the scene document, not from what is drawn, so a text left unsaved on
    // the board does not use one up.
    const int n = Mapa::ProximoTexto(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT());
    // Set before the preview at the end, which finds its box through vTextoSel.
    q.vTextoSel = n;
    // An earlier unsaved text may have had the same number; its box goes first, so that two boxes
    // do not share a name.
    removeTextos(f, NomeQuadro::Texto(n));
    QGraphicsRectItem *lay = criaTextos(f, n, true);
    lay->setPos(q.ParaCena(QPointF(x, y)));
    const int tamanho = Textos::TamanhoFonte(campoTextos<QComboBox>(f, "CmbTxtSz")->currentText());
    medidasTextos(f, lay, tamanho / q.Fator(), tamanho / q.Fator());
    MapaVTT::Objetos().Editar(f, n);
    EdtTextoChange(f);
}

// Fills the panel from the stored row of text n. A text without a row leaves the fields as they
// are.
void CarregaEditor(TFrmVTT &f, int n)
{
    const QString linha = leTextos(QString::number(n));
    if (linha.isEmpty())
        return;
    const Cena::Texto t = Cena::LeTexto(linha);
    TSessao &s = Sessao();
    const bool montando = s.vMontando;
    // Each setter below would fire a preview that mixes new fields with old ones. The former value
    // is put back at the end, not false, so a load made during another load does not open the gate
    // early.
    s.vMontando = true;
    campoTextos<QComboBox>(f, "CmbTxtSz")->setCurrentText(QString::number(t.tamanho));
    defineCorTextos(f, Textos::Cor(t));
    QString rot = QString::number(t.rotacao, 'g', 12);
    // The field uses a decimal comma, so an angle of 12.5 is shown as "12,5".
    campoTextos<QLineEdit>(f, "EdtTxtRot")->setText(rot.replace(QLatin1Char('.'), QLatin1Char(',')));
    campoTextos<QLineEdit>(f, "EdtTexto")->setText(t.texto);
    s.vMontando = montando;
}

// Redraws the selected text from the panel's fields, on the board alone: no row is written and no
// player is told.
void EdtTextoChange(TFrmVTT &f)
{
    if (!livreTextos())
        return;
    auto *lay = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeQuadro::Texto(f.Estado().vTextoSel)));
    if (!lay)
        return;
    const TEstadoQuadro &q = f.Estado();
    const double z = q.Fator() > 0 ? q.Fator() : 1;
    const int tamanho = Textos::TamanhoFonte(campoTextos<QComboBox>(f, "CmbTxtSz")->currentText());
    medidasTextos(f, lay, tamanho / z, tamanho / z);
    if (QGraphicsTextItem *r = rotuloTextos(lay)) {
        const QString texto = campoTextos<QLineEdit>(f, "EdtTexto")->text();
        // A blank text would be invisible on the board, so the panel's placeholder is drawn in its
        // place. Saving reads the field itself, not this label.
        r->setPlainText(texto.trimmed().isEmpty() ? Textos::TextoVazio : texto);
        r->setDefaultTextColor(corTextos(f));
        r->setRotation(Cena::Decimal(campoTextos<QLineEdit>(f, "EdtTxtRot")->text(), 0));
    }
    // The font size changes the height of the box, so the panel is placed again beside it.
    posicionaTextos(f, lay);
}

// Stores the selected text in the order row, document file, edit state, players. A failure at the
// file leaves the panel open and the later steps undone.
void BtnTxtSalvClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTxtSalvClick"));
    if (!zoom100Textos(f))
        return alertaTextos(f, Textos::AvisoSalvar);
    const int n = f.Estado().vTextoSel;
    QGraphicsItem *lay = f.Itens().Acha(NomeQuadro::Texto(n));
    // vTextoSel is 0 when the scene has no texts, and numbers start at 1, so nothing is written
    // for it.
    if (!lay || n <= 0)
        return;
    // The position is that of the drawn box, so a move made since the panel opened is saved too.
    const QPointF p = lay->pos();
    const int tamanho = Textos::TamanhoFonte(campoTextos<QComboBox>(f, "CmbTxtSz")->currentText());
    const QString linha = Textos::Linha(p.x(), p.y(), tamanho, corTextos(f), campoTextos<QLineEdit>(f, "EdtTxtRot")->text(),
                                        campoTextos<QLineEdit>(f, "EdtTexto")->text());
    const QString secao = secaoTextos(), chave = QString::number(n), qtd = QStringLiteral("QTD");
    // Both old values are read before the first write; after it the document in memory could no
    // longer give them back.
    const QString antes = leTextos(chave), qtdAntes = leTextos(qtd);
    // The count grows just for a number beyond the table: with a size of 4, saving text 3 leaves
    // QTD alone and saving text 4 sets it to 4.
    if (n >= f.Estado().vTextos.size())
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, qtd, QString::number(n));
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, chave, linha);
    if (!Uteis::GravaVTT()) {
        // The text stays in the panel to be saved again; the document keeps nothing of it
        // that a later save of another piece would carry.
        const auto volta = [&secao](const QString &k, const QString &v) {
            // An empty old value means that the key did not exist, so it is deleted again and not
            // left behind empty.
            if (v.isEmpty())
                Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("D"), secao, k);
            else
                Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, k, v);
        };
        volta(chave, antes);
        volta(qtd, qtdAntes);
        return alertaTextos(f, QStringLiteral("O Texto NÃO foi salvo: ") + Uteis::FalhaGravacao());
    }
    // Reached after a successful write, so the edit state does not take a failed save for a stored
    // text.
    Edicao().Salvo(n, float(p.x()), float(p.y()), float(tamanho));
    avisaJogadores(f);
    f.PTextos->hide();
}

// Takes the text off the board and, if it was stored, out of the document. QTD is not lowered:
// deleting 2 of three texts leaves keys 1 and 3, and the next GetTextos closes the gap.
void BtnTxtDelClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTxtDelClick"));
    const int n = f.Estado().vTextoSel;
    if (!f.Itens().Acha(NomeQuadro::Texto(n)))
        return;
    removeTextos(f, NomeQuadro::Texto(n));
    // A text never saved has no key and no table entry: nothing stored changes.
    if (Edicao().Apagado(n)) {
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("D"), secaoTextos(), QString::number(n));
        Uteis::GravaVTT();
        avisaJogadores(f);
    }
    fimTextos(f);
}

// Leaves the panel without saving. Depending on what Sai answers, a new text is removed, a changed
// one gets back its earlier position and size, or the box stays as it is.
void BtnTxtCloseClick(TFrmVTT &f)
{
    const int n = f.Estado().vTextoSel;
    auto *lay = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeQuadro::Texto(n)));
    if (lay) {
        const Textos::TEdicao::TSaida s = Edicao().Sai(n);
        if (s.destroi) {
            removeTextos(f, NomeQuadro::Texto(n));
        } else if (s.restaura) {
            const double z = f.Estado().Fator() > 0 ? f.Estado().Fator() : 1;
            lay->setPos(s.entrada[1], s.entrada[2]);
            // The size kept in entrada[3] is in board pixels, so it is divided by the zoom factor
            // as it is when a text is drawn.
            medidasTextos(f, lay, s.entrada[3] / z, s.entrada[3] / z);
        }
    }
    // Done even when the box is gone, so the panel does not stay open over nothing.
    fimTextos(f);
}

// Starts dragging text n; ponto is in board pixels. If Pressiona refuses, which it can decide from
// the zoom, no drag begins.
void BtnTxtExMouseDown(TFrmVTT &f, int n, const QPointF &ponto)
{
    QGraphicsItem *lay = f.Itens().Acha(NomeQuadro::Texto(n));
    if (!lay || !Edicao().Pressiona(n, zoom100Textos(f)))
        return;
    const QPointF peca = f.Estado().ParaQuadro(lay->pos());
    // Keeps the distance from the box's corner to the pointer, so the text does not jump under it:
    // a press at (120, 80) on a box at (100, 75) stores (20, 5).
    f.Entrada().vPressX = float(ponto.x() - peca.x());
    f.Entrada().vPressY = float(ponto.y() - peca.y());
    // The moves and the release that follow are the board's: the release opens the panel.
    EntradaVTT::SeguraArrasto();
}

void BtnTxtExMouseUp(TFrmVTT &f, const QPointF &ponto)
{
    TEstadoQuadro &q = f.Estado();
    // Above 0 a text was pressed and its panel opens; 0 means that the tool is armed and a new
    // text starts at the point; a negative value leaves the release without effect here.
    if (q.vTexto > 0)
        MapaVTT::Objetos().Editar(f, q.vTextoSel);
    else if (q.vTexto == 0)
        Texto(f, ponto.x(), ponto.y());
}

// Brings the drawn texts in line with the scene document, closing gaps in the numbering on the
// way. Boxes already there are used again, and what has no row any more is removed.
void GetTextos(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetTextos"));
    TEstadoQuadro &q = f.Estado();
    TSessao &s = Sessao();
    const int qtd = Textos::Quantidade(leTextos(QStringLiteral("QTD")));
    q.vTextoSel = qtd;
    if (qtd == 0) {
        // No text in the scene: any drawn before (another scene, a section erased) goes.
        for (const QString &nome : f.Itens().Nomes(QStringLiteral("LayTxt")))
            removeTextos(f, nome);
        q.vTextos.clear();
        return;
    }
    // Set after the early return above, so that path has nothing to restore; from here on the
    // function must run to its end to put the old value back.
    const bool montando = s.vMontando;
    s.vMontando = true;
    const Textos::TReconstrucao r = Textos::Reconstroi(qtd, [](int j) { return leTextos(QString::number(j)); });
    // Everything in the range is hidden first and shown again as its row is handled, so a text
    // whose row is gone does not linger on screen.
    for (int j = 1; j <= qtd; ++j)
        if (QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Texto(j)))
            i->hide();
    const double escala = Textos::Escala(q.vMapa[0][4], q.vGrade);
    const double z = q.Fator() > 0 ? q.Fator() : 1;
    for (const Textos::TTextoLido &t : r.textos) {
        auto *lay = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(NomeQuadro::Texto(t.chave)));
        if (!lay) {
            f.Itens().Remove(NomeQuadro::Texto(t.chave));
            // The handle is made on the master's board alone; a player's texts cannot be grabbed.
            lay = criaTextos(f, t.chave, s.vMestre);
        }
        // chave is the key in the document and numero the place after closing gaps. With keys 1
        // and 3, text 3 becomes 2: its old name is released, a former box 2 is deleted, and then
        // the pieces are renamed and registered. Registering before the removal would delete the
        // box just moved.
        if (t.numero != t.chave) {
            f.Itens().Remove(NomeQuadro::Texto(t.chave));
            removeTextos(f, NomeQuadro::Texto(t.numero));
            numeraTextos(lay, t.numero);
            f.Itens().Registra(NomeQuadro::Texto(t.numero), lay);
        }
        // Drawn at the board's square size; kept in the table as read.
        const double tamanho = t.texto.tamanho * escala / z;
        // With a scale of 2 and a factor of 1, a text stored at (30, 10) is placed at (60, 20); a
        // factor of 2 would bring it back to (30, 10) in scene units.
        lay->setPos(QPointF(t.texto.x, t.texto.y) * escala / z);
        medidasTextos(f, lay, tamanho, tamanho);
        if (QGraphicsTextItem *rt = rotuloTextos(lay)) {
            rt->setDefaultTextColor(Textos::Cor(t.texto));
            rt->setRotation(t.texto.rotacao);
            rt->setPlainText(t.texto.texto);
        }
        lay->show();
    }
    // The number of texts read is also the highest number in use, since the new numbering has no
    // gaps.
    const int i = int(r.textos.size());
    q.vTextos = r.tabela;
    // Texts numbered above i go, also those a longer section drew before (a player's board
    // after the master's tidy), not only when keys were missing.
    for (const QString &nome : f.Itens().Nomes(QStringLiteral("LayTxt")))
        if (Cena::Inteiro(QStringView(nome).mid(6), 0) > i)
            removeTextos(f, nome);
    // A player's board is renumbered on screen just the same, but leaves the document alone.
    if (r.arruma) {
        // The master's section follows the new numbering: rows moved down, none lost.
        if (s.vMestre) {
            const QString secao = secaoTextos();
            // The section is emptied before the rows go back, or the old highest keys would remain
            // beside the new ones. The rows were read into r beforehand, so emptying it does not
            // lose them.
            Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("E"), secao, QString());
            for (const auto &[chave, valor] : r.secao)
                Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, chave, valor);
            Uteis::GravaVTT();
        }
    }
    q.vTextoSel = i;
    s.vMontando = montando;
}

// Entry for the players' side: the document is read again first, since GetTextos works from the
// copy in memory.
void RecebeTXT(TFrmVTT &f)
{
    Uteis::LerVTT();
    GetTextos(f);
}

// Opens the status panel with the scene's players listed, and sends the players a command.
void BtnStatusClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnStatusClick"));
    if (QWidget *exemplo = f.PStatus->findChild<QWidget *>(QStringLiteral("LayExmplo")))
        exemplo->hide();
    const TFontesVTT &fontes = TabuleiroUi::Fontes();
    // The source of combatants is optional; without it the list is skipped and the panel still
    // opens.
    if (fontes.Combatentes)
        for (const CarregaCena::TCombatente &c : fontes.Combatentes())
            if (c.tp == QLatin1String("PDJ"))
                f.SetPLAY(c.id, c.nome, QStringLiteral("0"));
    // Sent after the rows have been set to "0", so that a status arriving later is not overwritten
    // by the loop above.
    f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("PDJ")}, {}).Texto());
    f.PVisivel(f.PStatus);
}

void BtnTFICClick(TFrmVTT &)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTFICClick"));
    // Without a registered hook the click does nothing beyond the trace.
    if (Vizinhos().Ficha)
        Vizinhos().Ficha();
}

}

// These two members let code that holds the form's parts reach the text functions without
// including this module's header.
void TPecasMapa::GetTextos(TFrmVTT &f) { TextosVTT::GetTextos(f); }
void TPecasMapa::BtnTxtDelClick(TFrmVTT &f) { TextosVTT::BtnTxtDelClick(f); }
