// The token menu's picture actions: the illustration balloon, the online picker for one
// token, the turning handle and the proportion slider.
#include "MenuTokenVTT.h"

#include "AparenciaToken.h"
#include "CarregaImagens.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "EstadoQuadro.h"
#include "EstadoRolagem.h"
#include "FrmTokens.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "PaineisQuadro.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPen>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

namespace MenuTokenVTT {

namespace {

// The first steps of the picture actions: the panel hidden, the targets unmarked, the
// token resolved.
bool InicioImagem(TFrmVTT &f, int t)
{
    // Done before rights are looked at, so the panel closes even when the action is then refused.
    if (f.Popup)
        f.Popup->hide();
    if (!EstadoRolagem().alvosPreSelecionados.isEmpty())
        Desmarcar(f);
    return Resolve(f, t);
}

// The IMAGEM of the first row that matches, or empty. A failed query also reads as empty, so the
// caller treats it as no picture.
QString UmValor(const QString &tabela, const QString &esquema, const QString &condicao)
{
    try {
        return Uteis::GetTag(Uteis::SelectRows(esquema, tabela, QStringLiteral("IMAGEM"), condicao, QStringLiteral("1")),
                             QStringLiteral("IMAGEM"));
    } catch (const std::exception &) {
        return {};
    }
}

// The balloon on one side: a callout 300 by 250 pointing at the token, its picture inside.
QGraphicsPathItem *Balao(TFrmVTT &f, bool esquerdo)
{
    // Made once for each side, hidden, then found again by its registered name.
    const QString nome = esquerdo ? QStringLiteral("BalaoL") : QStringLiteral("BalaoR");
    if (auto *b = dynamic_cast<QGraphicsPathItem *>(f.Itens().Acha(nome)))
        return b;
    auto *b = new QGraphicsPathItem(f.Fundo());
    b->setData(0, nome);
    // Its size on screen whatever the zoom.
    b->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    // Clicks go through the balloon to what lies under it.
    b->setAcceptedMouseButtons(Qt::NoButton);
    // One above the turning handle, which sits at 1e6 under the same parent.
    b->setZValue(1e6 + 1);
    // The callout: 20 wide, 50 long, from the side toward the token.
    QPainterPath p;
    // The origin is the tip that touches the token: on the left the body runs from -300 to -50 and
    // the pointer covers the last 50.
    const QRectF corpo = esquerdo ? QRectF(-300, -125, 250, 250) : QRectF(50, -125, 250, 250);
    p.addRoundedRect(corpo, 10, 10);
    QPolygonF bico;
    if (esquerdo)
        bico << QPointF(-50, -10) << QPointF(0, 0) << QPointF(-50, 10);
    else
        bico << QPointF(50, -10) << QPointF(0, 0) << QPointF(50, 10);
    p.addPolygon(bico);
    // Merges body and pointer into one outline; otherwise the pen would draw a line where they
    // meet.
    b->setPath(p.simplified());
    // Must stay the first child: BtnImgClick and its load callback take it by position and cast it
    // unchecked.
    auto *img = new QGraphicsPixmapItem(b);
    img->setData(0, esquerdo ? QStringLiteral("ImgL") : QStringLiteral("ImgR"));
    img->setTransformationMode(Qt::SmoothTransformation);
    f.Itens().Registra(nome, b);
    b->hide();
    return b;
}

// A reference to the form's slot, null until BtnRotacinaClick stores the handle through it.
QGraphicsRectItem *&Alca(TFrmVTT &f)
{
    static QHash<TFrmVTT *, QGraphicsRectItem *> alcas;
    return alcas[&f];
}

// The proportion slider, made at first use and found afterwards by its object name. Its "token"
// property says whose size it edits, -1 for nobody.
QSlider *Trc(TFrmVTT &f)
{
    auto *s = f.findChild<QSlider *>(QStringLiteral("TrcProp"));
    if (s)
        return s;
    s = new QSlider(Qt::Vertical, f.Vista() ? f.Vista()->viewport() : &f);
    s->setObjectName(QStringLiteral("TrcProp"));
    s->setRange(0, 200);
    s->setValue(100);
    s->setProperty("token", -1);
    s->hide();
    // Connected after the first setValue, so making the slider changes no token.
    QObject::connect(s, &QSlider::valueChanged, &f, [&f] { TrcPropChange(f); });
    return s;
}

}

// Finds the address of the token's illustration. The choice between sources is made by
// PaineisQuadro::Ilustracao; this supplies the three lookups, each of which answers empty on a
// failed query.
QString Ilustracao(int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return {};
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    PaineisQuadro::TFontesIlustracao fontes;
    fontes.personagem = [](qint64 id) {
        try {
            return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                   QStringLiteral("INICIATIVA"), QStringLiteral("ID = ") + QString::number(id),
                                                   QStringLiteral("1")),
                                 QStringLiteral("INICIATIVA"));
        } catch (const std::exception &) {
            return QString();
        }
    };
    fontes.campanha = [cmp](qint64 mon, std::optional<qint64> mod, std::optional<qint64> cla) {
        // With no valid campaign there is nothing to filter by, so the query is skipped.
        if (!cmp)
            return QString();
        // Template and class narrow the search only when given: campaign 12, creature 7 and class
        // 3 give "ID_CMP = 12 and TIPO = 'I' and ID_MON = 7 and ID_CLA = 3".
        QString c = QStringLiteral("ID_CMP = ") + QString::number(*cmp) + QStringLiteral(" and TIPO = 'I' and ID_MON = ") +
                    QString::number(mon);
        if (mod)
            c += QStringLiteral(" and ID_MOD = ") + QString::number(*mod);
        if (cla)
            c += QStringLiteral(" and ID_CLA = ") + QString::number(*cla);
        return UmValor(QStringLiteral("mon_cmp"), QStringLiteral("imagens"), c);
    };
    fontes.geral = [](qint64 mon) {
        return UmValor(QStringLiteral("monstro"), QStringLiteral("imagens"), QStringLiteral("ID = ") + QString::number(mon));
    };
    return PaineisQuadro::Ilustracao(EstadoQuadro().tokens.Linha(t), fontes);
}

void BtnImgClick(TFrmVTT &f, int t)
{
    if (!InicioImagem(f, t))
        return;
    const QString url = Ilustracao(t);
    TItemToken *i = TokensVisuais::Item(f, t);
    if (url.isEmpty() || !i || !Imagens::EnderecoAceito(url))
        return;
    const QRectF r = i->sceneBoundingRect();
    const bool esquerdo = PaineisQuadro::BalaoEsquerdo(r.left(), f.Fundo()->rect().width());
    // Both sides are hidden first, so a token that changed sides never leaves two balloons up.
    for (const char *n : {"BalaoL", "BalaoR"})
        if (QGraphicsItem *b = f.Itens().Acha(QString::fromLatin1(n)))
            b->hide();
    QGraphicsPathItem *b = Balao(f, esquerdo);
    const TItemToken::TVisual &v = i->Visual();
    b->setBrush(v.preenchimento);
    QPen caneta(Qt::black, esquerdo ? std::max(2, v.borda) : 2);
    b->setPen(caneta);
    // The balloon's origin is its tip, so this puts the tip at the middle of the token's near
    // edge.
    b->setPos(f.Fundo()->mapFromScene(QPointF(esquerdo ? r.left() : r.right(), r.center().y())));
    auto *img = static_cast<QGraphicsPixmapItem *>(b->childItems().value(0));
    // The balloon is reused: without this the last token's picture would show until the new one
    // loads.
    img->setPixmap({});
    b->show();
    // Inside the body: the border's thickness on every side, 50 more toward the token.
    const int m = v.borda;
    // With a border of 3 the left area starts at (-297, -122) and is 244 by 244.
    const QRectF area = esquerdo ? QRectF(-300 + m, -125 + m, 250 - 2 * m, 250 - 2 * m)
                                 : QRectF(50 + m, -125 + m, 250 - 2 * m, 250 - 2 * m);
    Imagens::Carregador().Carrega(url, &f, [&f, esquerdo, area](const QImage &imagem, const QString &) {
        // Looked up again by name rather than held from the click, since the load may answer
        // later. A null image leaves the balloon open and empty.
        auto *balao = dynamic_cast<QGraphicsPathItem *>(f.Itens().Acha(esquerdo ? QStringLiteral("BalaoL") : QStringLiteral("BalaoR")));
        if (!balao || imagem.isNull() || balao->childItems().isEmpty())
            return;
        // The proportions are kept, so a 400 by 200 picture in a 244 square becomes 244 by 122 and
        // is then centred.
        const QPixmap px = QPixmap::fromImage(imagem).scaled(area.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *i = static_cast<QGraphicsPixmapItem *>(balao->childItems().first());
        i->setPixmap(px);
        i->setPos(area.center() - QPointF(px.width() / 2.0, px.height() / 2.0));
    });
}

void BtnTokenClick(TFrmVTT &f, int t)
{
    if (!InicioImagem(f, t) || !TemDireitos(t))
        return;
    // The group panel may not exist, and cells never filled have no item to blank.
    if (auto *g = f.PGrupo ? f.PGrupo->findChild<QTableWidget *>(QStringLiteral("GridGrupo")) : nullptr)
        for (int i = 0; i < g->rowCount(); ++i)
            if (QTableWidgetItem *c = g->item(i, 1))
                c->setText(QString());
    // Set before the picker opens, as the call below is not told which token it is for.
    EstadoQuadro().vTokenMudado = t;
    BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kToken);
}

void BtnRotacinaClick(TFrmVTT &f, int t)
{
    if (!InicioImagem(f, t) || !TemDireitos(t))
        return;
    TItemToken *i = TokensVisuais::Item(f, t);
    if (!i)
        return;
    // Stops the timer and hides the handle of any earlier token before it is moved to this one.
    EscondeGiro(f);
    // One square high beside the token's right edge, in scene units.
    const double s = EstadoQuadro().GradeBase();
    // The handle is a child of the board's background, so the token's box is brought into that
    // item's coordinates.
    const QRectF r = f.Fundo()->mapRectFromScene(i->sceneBoundingRect());
    auto *&a = Alca(f);
    if (!a) {
        a = new QGraphicsRectItem(f.Fundo());
        a->setData(0, QStringLiteral("BtnRot"));
        a->setBrush(QColor(255, 215, 0, 200));
        QPen caneta(Qt::black, 1);
        // Keeps the outline one pixel wide at any zoom.
        caneta.setCosmetic(true);
        a->setPen(caneta);
        a->setZValue(1e6);
        // Registered as LayRot while its data says BtnRot: a lookup in Itens needs the first name.
        f.Itens().Registra(QStringLiteral("LayRot"), a);
    }
    a->setRect(QRectF(0, 0, s, s));
    // Centred on the token's height: with s = 40 and a centre at 100 the top is at 80.
    a->setPos(r.right(), r.center().y() - s / 2);
    a->setData(1, t);
    a->show();
    f.Entrada().vModo = 0;
    f.Estado().vArrasto = 0;
    if (f.TRotaciona)
        f.TRotaciona->start();
}

// Can be called at any time: the handle may not have been made yet and the timer may be missing.
void EscondeGiro(TFrmVTT &f)
{
    if (QGraphicsRectItem *a = Alca(f))
        a->hide();
    if (f.TRotaciona)
        f.TRotaciona->stop();
}

bool GiroVisivel(TFrmVTT &f)
{
    QGraphicsRectItem *a = Alca(f);
    return a && a->isVisible();
}

// The token whose size can be committed, or -1 when the slider was never made, is closed, points
// past the rows or the viewer lacks the right.
int ProporcaoToken(TFrmVTT &f)
{
    QSlider *s = f.findChild<QSlider *>(QStringLiteral("TrcProp"));
    const int t = s ? s->property("token").toInt() : -1;
    // A size tried without rights stays on this board: nothing to commit.
    return t >= 0 && t < EstadoQuadro().tokens.Tamanho() && TemDireitos(t) ? t : -1;
}

// 100, the unscaled size, while no slider exists.
int ProporcaoValor(TFrmVTT &f)
{
    QSlider *s = f.findChild<QSlider *>(QStringLiteral("TrcProp"));
    return s ? s->value() : 100;
}

// Closes without committing. ComitaProporcao has to run before it, since the token's number is
// forgotten here.
void FechaProporcao(TFrmVTT &f)
{
    if (QSlider *s = f.findChild<QSlider *>(QStringLiteral("TrcProp"))) {
        s->hide();
        s->setProperty("token", -1);
    }
}

// Shares and saves the size already tried on the board; the row itself was changed by Proporcional
// as the slider moved.
void ComitaProporcao(TFrmVTT &f)
{
    QSlider *s = f.findChild<QSlider *>(QStringLiteral("TrcProp"));
    const int t = s ? s->property("token").toInt() : -1;
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Also covers a missing slider, for which t is -1, so s can be used below.
    if (t < 0 || t >= tk.Tamanho())
        return;
    // Anyone may try a size on his own board; only a right reaches the others.
    if (!TemDireitos(t))
        return;
    // While a board is being assembled nothing is sent, but the row is still saved.
    if (!Sessao().vMontando)
        f.EnviaCallBack(QStringLiteral("ALL"), ComandosQuadro::Monta({QStringLiteral("PROP")},
                                                                     {QString::number(t), QString::number(s->value())},
                                                                     {tk.Linha(t).value(ColToken::TPINI)})
                                                    .Texto());
    tk.GravaToken(t);
}

void BtnProporcaoClick(TFrmVTT &f, int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return;
    f.TokenSelecionado = t;
    QSlider *s = Trc(f);
    const int antes = s->property("token").toInt();
    // Moving straight to another token commits the size of the one before, while the slider still
    // holds its number and value.
    if (antes >= 0 && antes != t)
        ComitaProporcao(f);
    TItemToken *i = TokensVisuais::Item(f, t);
    const QStringList l = EstadoQuadro().tokens.Linha(t);
    bool ok = false;
    // A blank or unreadable proportion counts as 100.
    int p = l.value(ColToken::PROPORCAO).trimmed().toInt(&ok);
    if (!ok)
        p = 100;
    // Its height twice the token's base size, beside the token on the view.
    const double b = AparenciaToken::Diametro(l.value(ColToken::ESPACO), int(EstadoQuadro().vGrade), QStringLiteral("100"));
    TSessao &sessao = Sessao();
    const bool montando = sessao.vMontando;
    // Makes TrcPropChange return at once, so loading the stored value neither rewrites the row nor
    // redraws the token. The earlier value is put back, as the caller may itself be assembling.
    sessao.vMontando = true;
    s->setProperty("token", t);
    // A stored 250 shows as 200; the row keeps 250 until the slider is moved.
    s->setValue(std::clamp(p, 0, 200));
    sessao.vMontando = montando;
    // A base size of 60 gives a height of 120; 15 would give 30 and is raised to 40.
    s->setFixedSize(24, std::max(40, int(2 * b)));
    if (i && f.Vista()) {
        const QRect r = f.Vista()->mapFromScene(i->sceneBoundingRect()).boundingRect();
        // Keeps the slider inside the viewport. The inner max matters when the viewport is smaller
        // than the slider: std::clamp needs an upper bound no lower than 0.
        s->move(std::clamp(r.right() + 4, 0, std::max(0, f.Vista()->viewport()->width() - s->width())),
                std::clamp(r.top(), 0, std::max(0, f.Vista()->viewport()->height() - s->height())));
    }
    s->show();
    s->raise();
}

// Runs on each change of the slider and touches this board only. A slider with no token passes -1,
// which Proporcional drops.
void TrcPropChange(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    QSlider *trc = f.findChild<QSlider *>(QStringLiteral("TrcProp"));
    if (!trc)
        return;
    Proporcional(f, trc->property("token").toInt(), trc->value());
}

void Proporcional(TFrmVTT &f, int t, int p)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return;
    // Written before the redraw, because Atualiza works out the diameter from the row. Saving and
    // sending are left to ComitaProporcao.
    EstadoQuadro().tokens.SetCampo(t, ColToken::PROPORCAO, QString::number(p));
    TokensVisuais::Atualiza(f, t);
}

}
