/*
 * Handles the marks around the tokens: the presence lights, who sees a token, the area template,
 * the alert that centres the map, and the roll log; it also empties a scene and closes the board.
 * Functions that take a token first pass its index through tokenMarcas, which turns a token
 * without an item here into -1. SetVer and LimpaCena store a change before they send the command,
 * since the players' boards read the stored data. Vizinhos() and VerGrupo() are shared by the
 * whole program. The TPecasMapa methods at the end forward to these functions.
 */
#include "MarcasVTT.h"

#include "ComandosQuadro.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EntradaVTT.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Listas.h"
#include "MarcasQuadro.h"
#include "Mensagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TokensQuadro.h"
#include "Trace.h"
#include "ZoomVTT.h"

#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace MarcasVTT {

namespace {

const QString NomeAreaMarcas = QStringLiteral("ImgArea");

// Decides, together with vMestre, whether SetVer stores and sends a change and whether Alerta
// reaches other boards.
bool doTrackerMarcas()
{
    return Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true);
}

// Token t of the array whose item is on this board, else -1.
int tokenMarcas(TFrmVTT &f, int t)
{
    // The range is tested before the item is looked up, so callers may pass any index, -1
    // included.
    return t >= 0 && t < f.Estado().tokens.Tamanho() && TokensVisuais::Item(f, t) ? t : -1;
}

void alertaMarcas(TFrmVTT &f, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Alerta (") + texto + QLatin1Char(')'));
    f.Avisa(texto);
}

// The presence light: on (green) or off (grey).
QPixmap luzMarcas(bool ligada)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(QColor(40, 40, 40), 1));
    pt.setBrush(ligada ? QColor(40, 200, 60) : QColor(150, 150, 150));
    pt.drawEllipse(QRectF(2, 2, 12, 12));
    return p;
}

void defineLuzMarcas(QLabel *l, bool ligada)
{
    // Callers pass the result of findChild directly, which may be null.
    if (!l)
        return;
    l->setPixmap(luzMarcas(ligada));
    // The state is also kept as a property, readable without looking at the picture.
    l->setProperty("ligada", ligada);
    l->setToolTip(ligada ? QStringLiteral("Conectado") : QStringLiteral("Desconectado"));
}

// The twenty template pictures, drawn once: the shape in the element's colour. A line's
// picture is drawn in the proportions of the bar it is laid as (`proporcao` times as long as
// it is high): its scale is then the same both ways, and a turn (which the item applies
// before the scale) keeps it a bar.
QPixmap imagemAreaMarcas(const QString &nome, double proporcao = 1)
{
    static QHash<QString, QPixmap> cache;
    // Counting from 0, characters 3 and 4 of the name give the shape, and 5 and 6 the element.
    const QString forma = nome.mid(3, 2), elemento = nome.mid(5, 2);
    const bool linha = forma == QLatin1String("Qd");
    // A line four times as long as high is drawn 256 x 64. The limits keep it from 64 to 6400
    // pixels wide; the other shapes are 256 x 256.
    const int largura = linha ? std::clamp(int(std::lround(64 * proporcao)), 64, 64 * 100) : 256;
    const int altura = linha ? 64 : 256;
    // A line's width is part of the key, since one name can be asked for in several lengths;
    // without it the first length would serve for all.
    const QString chave = linha ? nome + QLatin1Char('/') + QString::number(largura) : nome;
    if (cache.contains(chave))
        return cache.value(chave);
    static const QHash<QString, QColor> cores = {{QStringLiteral("Fo"), QColor(255, 90, 0, 120)},
                                                 {QStringLiteral("Ge"), QColor(120, 200, 255, 120)},
                                                 {QStringLiteral("Ga"), QColor(120, 200, 60, 120)},
                                                 {QStringLiteral("Ra"), QColor(255, 230, 60, 130)},
                                                 {QStringLiteral("Vz"), QColor(255, 255, 255, 110)}};
    // An unknown element gets the same translucent white as "Vz".
    const QColor cor = cores.value(elemento, QColor(255, 255, 255, 110));
    QPixmap p(largura, altura);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(cor.darker(150), 3));
    pt.setBrush(cor);
    const QRectF r(2, 2, largura - 4, altura - 4);
    if (forma == QLatin1String("Co")) {
        // From the centre square out to one side, a quarter turn wide.
        pt.drawPie(r, -45 * 16, 90 * 16);
    } else if (forma == QLatin1String("Ci")) {
        pt.drawEllipse(r);
    } else if (forma == QLatin1String("Sc")) {
        // Angles are in sixteenths of a degree, from three o'clock: this is the right half of the
        // disc, opening to the same side as the cone.
        pt.drawPie(r, -90 * 16, 180 * 16);
    } else {
        // From the caster's square (the middle one) out to one side: a 6 m line is 4 squares.
        pt.drawRect(QRectF(largura / 2.0 + altura / 2.0, 2, largura / 2.0 - altura / 2.0 - 2, altura - 4));
    }
    // The painter must be finished before the pixmap is copied into the cache.
    pt.end();
    cache.insert(chave, p);
    return p;
}

QWidget *corpoPainel(QScrollArea *p) { return p ? p->widget() : nullptr; }

// A panel that gained a row grows with it, at most to the room under the bar (then it
// scrolls).
void ajustaPainel(TFrmVTT &f, QScrollArea *p)
{
    // Not below 0, for a board lower than its own bar.
    const int livre = std::max(0, f.height() - f.AlturaBarra());
    p->widget()->adjustSize();
    p->resize(p->width(), std::min(livre, p->widget()->sizeHint().height() + 4));
}

}

TVizinhosMarcas &Vizinhos()
{
    // The hooks in here may be unset, so each is tested before it is called.
    static TVizinhosMarcas v;
    return v;
}

bool &VerGrupo()
{
    // While this is on, SetVer still stores each token but neither tells the players nor calls
    // ListaAlvos.
    static bool g = false;
    return g;
}

void SetPLAY(TFrmVTT &f, const QString &idPer, const QString &nome, const QString &status)
{
    // The number made from the valid id, not the raw text, becomes the key and part of the object
    // names, so one player cannot get two rows by a different spelling.
    const auto id = Uteis::IdValido(idPer);
    QWidget *corpo = corpoPainel(f.PStatus);
    if (!id || !corpo)
        return;
    const QString chave = QString::number(*id);
    const int sts = Marcas::Presenca(status);
    TPresenca &p = f.Estado().presencas[chave];
    // The first name that is not empty stays; later calls change only the status.
    if (p.nome.isEmpty())
        p.nome = nome;
    p.status = sts;
    // The row is found again by its name, so repeated calls update the lights of the same row.
    auto *linha = corpo->findChild<QWidget *>(QStringLiteral("LayPer") + chave);
    if (!linha) {
        auto *col = qobject_cast<QVBoxLayout *>(corpo->layout());
        if (!col)
            return;
        // Has no parent yet; insertWidget below hands it to the panel.
        linha = new QWidget;
        linha->setObjectName(QStringLiteral("LayPer") + chave);
        linha->setFixedHeight(20);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(3, 0, 0, 0);
        h->setSpacing(5);
        // A player's name is his own text: never markup on the master's board.
        auto *rotulo = new QLabel;
        rotulo->setObjectName(QStringLiteral("LbPer") + chave);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setText(nome);
        rotulo->setFixedWidth(150);
        QFont fonte(QStringLiteral("Roboto"));
        fonte.setPixelSize(13);
        rotulo->setFont(fonte);
        h->addWidget(rotulo);
        for (const char *n : {"ImgApp", "ImgVTT"}) {
            auto *img = new QLabel;
            // The key in the name is what lets the two calls at the end find these labels.
            img->setObjectName(QLatin1String(n) + chave);
            img->setFixedWidth(30);
            img->setAlignment(Qt::AlignCenter);
            h->addWidget(img);
        }
        h->addStretch(1);
        // Below the rows already there, above the panel's closing stretch.
        col->insertWidget(std::max(0, col->count() - 1), linha);
        // Shown before the panel is measured, because a layout leaves hidden widgets out of its
        // size.
        linha->show();
        ajustaPainel(f, f.PStatus);
    }
    // Status 0 leaves both lights grey, 1 turns on the first, and 2 turns on both.
    defineLuzMarcas(linha->findChild<QLabel *>(QStringLiteral("ImgApp") + chave), sts > 0);
    defineLuzMarcas(linha->findChild<QLabel *>(QStringLiteral("ImgVTT") + chave), sts > 1);
}

void SetVer(TFrmVTT &f, const QString &ver, int t)
{
    t = tokenMarcas(f, t);
    if (t < 0)
        return;
    TTokensVTT &tk = f.Estado().tokens;
    tk.SetCampo(t, ColToken::VISIVEL, ver);
    f.Pecas().AtualizaToken(f, t);
    // Other boards stop here: the change is drawn on them but not stored or sent.
    if (!Sessao().vMestre || !doTrackerMarcas())
        return;
    // Copied after the field was set, and used below for the token's key and its grid name.
    const QStringList l = tk.Linha(t);
    // Stored before it is told: a player the token was hidden from reads its row again.
    tk.GravaToken(t);
    if (Sessao().vVTTAberto && !VerGrupo())
        f.EnviaCallBack(QStringLiteral("PDJ"),
                        ComandosQuadro::Monta({QStringLiteral("VER")}, {QString::number(t), ver}, {l.value(ColToken::TPINI)})
                            .Texto());
    if (Vizinhos().ListarINI)
        Vizinhos().ListarINI(l.value(ColToken::GRID), ver);
    if (!VerGrupo() && Vizinhos().ListaAlvos)
        Vizinhos().ListaAlvos();
}

void SetVerGrp(TFrmVTT &f, const QString &tokens, const QString &ids)
{
    // Applies a group's change to this board only; nothing is stored or sent from here. Indices of
    // tokens without an item on the board are skipped.
    for (const int t : Marcas::IndicesGrupo(tokens, f.Estado().tokens.Tamanho()))
        if (tokenMarcas(f, t) >= 0) {
            f.Estado().tokens.SetCampo(t, ColToken::VISIVEL, ids);
            f.Pecas().AtualizaToken(f, t);
        }
}

QPixmap ImagemArea(const QString &nome, const QSizeF &tamanho)
{
    // A height of zero gives a proportion of 1 instead of a division by zero.
    return imagemAreaMarcas(nome, tamanho.height() > 0 ? tamanho.width() / tamanho.height() : 1);
}

void SetArea(TFrmVTT &f, const QString &texto)
{
    const Marcas::TArea a = Marcas::LeArea(texto);
    auto *img = dynamic_cast<QGraphicsPixmapItem *>(f.Itens().Acha(NomeAreaMarcas));
    // The template is only hidden, so the next one reuses the item and its picture.
    if (a.desliga) {
        if (img)
            img->hide();
        return;
    }
    if (!img) {
        img = new QGraphicsPixmapItem(f.Fundo());
        img->setData(0, NomeAreaMarcas);
        // The whole rectangle counts as the item's shape, with no mask worked out from the
        // transparent pixels.
        img->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        img->setTransformationMode(Qt::SmoothTransformation);
        f.Itens().Registra(NomeAreaMarcas, img);
    }
    // Scene units: the sizes and places at the scene's own square size.
    const double g = f.Estado().GradeBase();
    const double largura = a.Lado(g), altura = a.Altura(g, a.forma);
    // A shape or element that names no picture keeps the one shown before.
    const QString nome = Marcas::ImagemArea(a.forma, a.elemento);
    if (!nome.isEmpty()) {
        img->setPixmap(ImagemArea(nome, QSizeF(largura, altura)));
        // The name of the picture shown is kept on the item.
        img->setData(2, nome);
    }
    const QSizeF tamanho = img->pixmap().size();
    // No picture has been set so far, so there is nothing to show, and the division below would be
    // by zero.
    if (tamanho.isEmpty())
        return;
    QTransform escala;
    // Stretches the picture to its size on the map: 256 x 64 laid as 120 x 30 is scaled by 0.46875
    // both ways.
    escala.scale(largura / tamanho.width(), altura / tamanho.height());
    img->setTransform(escala);
    img->setPos(a.x * g, a.y * g);
    // The centre is taken in the picture's own pixels, before the scale, so the template turns
    // about its middle.
    img->setTransformOriginPoint(img->boundingRect().center());
    img->setRotation(a.angulo);
    // The template covers tokens and must not take their presses.
    img->setAcceptedMouseButtons(Qt::NoButton);
    img->setEnabled(false);
    img->show();
    f.Pecas().OrdenarObjetos(f);
    if (QGraphicsItem *rota = f.Itens().Acha(QStringLiteral("BtnRota")))
        rota->hide();
}

void Alerta(TFrmVTT &f, const QString &tpini, const QString &grd, int t)
{
    TEstadoQuadro &q = f.Estado();
    // A negative index means that the token is named by its key and grid instead.
    if (t < 0)
        t = q.tokens.GetToken(tpini, grd);
    t = tokenMarcas(f, t);
    if (t < 0)
        return;
    const QStringList l = q.tokens.Linha(t);
    const QString ali = l.value(ColToken::ALI);
    // A character's alert also reaches the boards of those who control it.
    if ((ali == QLatin1String("ALI") || ali == QLatin1String("PDJ")) && Sessao().vMestre && doTrackerMarcas()) {
        QString controle = l.value(ColToken::CONTROLE);
        // Both separators are accepted: "12.7,9" reaches 12, 7 and 9. An entry that is not a valid
        // id is passed over.
        controle.replace(QLatin1Char('.'), QLatin1Char(','));
        for (const QString &id : controle.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const auto per = Uteis::IdValido(id.trimmed()))
                f.EnviaCallBack(QString::number(*per),
                                ComandosQuadro::Monta({QStringLiteral("ALERT")}, {l.value(ColToken::TPINI)}).Texto());
    }
    // The border timer is stopped while the alerted token changes and started again below, so the
    // white border gets a full interval before the first tick.
    f.TBorda->stop();
    f.Entrada().Alerta(t);
    f.LadoEntrada().SetCorBorda(t, 0xFFFFFFFFu);
    f.TBorda->start();
    f.EdtMov->setText(QStringLiteral("Mov.   0m"));
    // The movement count goes back to zero together with the text shown just above.
    f.Entrada().ZeraMov(t);
    // A new movement: the fog its undo would close again starts empty.
    GatilhosVTT::Abertas().clear();
    const QRectF r = f.LadoEntrada().Token(t);
    // Without a grid there are no squares to count. A token at x = 60 on squares of 30 shows "X
    // 2".
    if (q.vGrade > 0)
        f.LadoEntrada().Caixas(QStringLiteral("X ") + QString::number(qRound(r.x() / q.vGrade)),
                               QStringLiteral("Y ") + QString::number(qRound(r.y() / q.vGrade)));
    Posiciona(f, t);
}

void Posiciona(TFrmVTT &f, int t)
{
    // Checked again because this function is also called on its own, not just from Alerta.
    t = tokenMarcas(f, t);
    if (t < 0)
        return;
    IQuadroEntrada &e = f.LadoEntrada();
    const QRectF r = e.Token(t);
    // Centre, map size, window and bar height go in together, as does vLimite.
    const QPointF mapa = Marcas::Centro(f.Estado().vLimite, QSizeF(f.size()), e.TamanhoMapa(), r.center(), f.AlturaBarra());
    e.SetPosicaoMapa(mapa);
    if (QGraphicsItem *i = TokensVisuais::Item(f, t)) {
        // Above the other tokens, and it takes the pointer again.
        double topo = i->zValue();
        // Climbs past each token that is level or higher: from 1, with others at 1 and 1.005, it
        // ends at 1.006. A token already above the rest keeps its height.
        for (const QString &nome : f.Itens().Nomes(QStringLiteral("Tok")))
            if (QGraphicsItem *o = f.Itens().Acha(nome); o && o != i && o->zValue() >= topo)
                topo = o->zValue() + 0.001;
        i->setZValue(topo);
        i->setEnabled(true);
    }
    // Token lights are placed again only when the form is ready and the lights are on.
    if (Sessao().FormReady && f.Estado().vLuzes)
        e.LuzesTokens();
}

QString TextoLog(TFrmVTT &f)
{
    // Empty text when there is no panel, or when VTTLog has not made its memo yet.
    auto *m = f.PLog ? f.PLog->findChild<QPlainTextEdit *>(QStringLiteral("MemLog")) : nullptr;
    return m ? m->toPlainText() : QString();
}

void VTTLog(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    QWidget *corpo = corpoPainel(f.PLog);
    if (!cmp || !corpo)
        return;
    // Made at the first call and found by name from then on; TextoLog searches for the same name.
    auto *memo = corpo->findChild<QPlainTextEdit *>(QStringLiteral("MemLog"));
    if (!memo) {
        auto *col = qobject_cast<QVBoxLayout *>(corpo->layout());
        if (!col)
            return;
        memo = new QPlainTextEdit;
        memo->setObjectName(QStringLiteral("MemLog"));
        memo->setReadOnly(true);
        memo->setMinimumHeight(200);
        // Goes in before the panel's last layout entry, with a stretch of 1 so that it takes up
        // spare height.
        col->insertWidget(std::max(0, col->count() - 1), memo, 1);
        memo->show();
        ajustaPainel(f, f.PLog);
    }
    QString log;
    try {
        // Reads at most the first 10000 characters of the field. The condition is built from the
        // checked number, not from the session's text.
        const QString r = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                            QStringLiteral("LEFT(TURNOS, 10000) AS TURNOS"),
                                            QStringLiteral("ID = ") + QString::number(*cmp), QString());
        log = Uteis::GetTag(r, QStringLiteral("TURNOS"));
    } catch (const std::exception &e) {
        // A failed read is logged, and the memo keeps the text it had.
        Uteis::AppendError(QStringLiteral("TFrmVTT - VTTLog: ") + QString::fromUtf8(e.what()));
        return;
    }
    // The flag is true for a player, for a session that is not the master's, and for a master who
    // is transmitting.
    memo->setPlainText(Marcas::FiltraLog(log, s.vPDJ || f.Estado().vTransmitir || !s.vMestre));
    // Scrolls to the newest lines, at the end of the text.
    memo->moveCursor(QTextCursor::End);
}

void EnviaLog(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    // The master addresses "PDJ"; a player sends to "-" followed by his own id.
    const QString para = s.vMestre ? QStringLiteral("PDJ") : QStringLiteral("-") + s.vID_PER;
    f.EnviaCallBack(para, ComandosQuadro::Monta({QStringLiteral("LOG")}, {}).Texto());
    // This board reads the log itself and does not wait for its own command.
    VTTLog(f);
}

void LimpaCena(TFrmVTT &f, const QString &cena)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.LimpaCena"));
    TEstadoQuadro &q = f.Estado();
    const auto vtt = Uteis::Doc::Vtt;
    for (const QString &secao : Marcas::SecoesCena(cena))
        Uteis::MemIniOp(vtt, QStringLiteral("E"), secao, QString());
    // The defaults are written after the loop over the sections, which could otherwise wipe them.
    Uteis::MemIniOp(vtt, QStringLiteral("G"), cena, QStringLiteral("Luz"), QStringLiteral("SemLuz"));
    Uteis::MemIniOp(vtt, QStringLiteral("G"), QStringLiteral("Luzes") + cena, QStringLiteral("LUAR"),
                    QStringLiteral("False"));
    q.vTextos.clear();
    q.vTextoSel = -1;
    q.vNevoas.clear();
    q.GridNevoas.Limpa();
    q.GridEventos.Limpa();
    q.GridParedes.Limpa();
    q.GridImg.Limpa();
    // Relies on image items being numbered from 0 without gaps: the search ends at the first
    // number that has no item.
    for (int n = 0; n <= 999; ++n) {
        QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Imagem(n));
        if (!i)
            break;
        f.Itens().Remove(NomeQuadro::Imagem(n));
        delete i;
    }
    // The statements are built only for a valid campaign id.
    if (const auto cmp = Uteis::IdValido(Sessao().vID_CMP))
        for (const QString &sql : Marcas::ApagaAvulsos(*cmp))
            Uteis::ServerExec(sql);
    // Saved before the players are told: they read the document as it is now.
    Uteis::GravaVTT();
    Uteis::LerVTT();
    // One command for each kind of content, sent only while the scene is open to the players.
    if (Sessao().vVTTAberto)
        for (const char *c : {"TXT", "NEVOAS", "EVENTOS", "PAREDES", "LUZ", "TOKEN"})
            f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QLatin1String(c)}, {}).Texto());
    if (Sessao().vVTTAberto)
        f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("ASSETS")}, {QStringLiteral("0")}).Texto());
    // Comes last, when the stored scene and the board's own lists are already empty.
    f.Pecas().GetTokens(f);
}

// False means that the server refused to close, and the board has not been touched. A player's
// board makes no server call and goes straight to the clearing.
bool VTTOFF(TFrmVTT &f)
{
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmVTT.VTTOFF"));
    if (s.vMestre) {
        // All or nothing: the server closes the scene, empties the queue of board commands
        // and the campaign's tokens in one go, or the board stays as it was.
        try {
            Uteis::ServerCall(QStringLiteral("FecharVTT"), QJsonArray{s.vID_CMP});
        } catch (const EServidor &e) {
            alertaMarcas(f, QStringLiteral("Não foi possível fechar o VTT: ") + e.mensagem());
            return false;
        } catch (const std::exception &e) {
            alertaMarcas(f, QStringLiteral("Não foi possível fechar o VTT: ") + QString::fromUtf8(e.what()));
            return false;
        }
        s.vVTTAberto = false;
        Uteis::LerVTT();
        // Every player with a token hears it: the token array still holds them.
        f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("OFF")}, {}).Texto());
    }
    // Set again for a player's board, which skipped the branch above.
    s.vVTTAberto = false;
    // The timer and the token work are stopped while the items still exist, before the loop below
    // deletes them.
    f.TBorda->stop();
    TokensQuadro::Interrompe();
    for (const QString &nome : f.Itens().Nomes(QStringLiteral("Tok"))) {
        QGraphicsItem *i = f.Itens().Acha(nome);
        // Unregistered before it is deleted, so the registry does not keep a dangling pointer.
        f.Itens().Remove(nome);
        delete i;
    }
    // The items are gone by now; next go the token visuals, the array and the board state, and the
    // form is closed last, with nothing left on it.
    TokensVisuais::Limpa();
    f.Estado().tokens.Limpa();
    f.Estado().Reinicia();
    f.BtnCloseClick();
    return true;
}

}

void TPecasMapa::SetArea(TFrmVTT &f, const Canal::TComando &comando)
{
    // The text after the head, each field followed by "|".
    QString texto;
    for (int i = 0; i < comando.QtdCampos(); ++i)
        texto += comando.Campo(i) + QLatin1Char('|');
    // Fields "3" and "5" arrive here as "3|5|", the form that LeArea reads.
    MarcasVTT::SetArea(f, texto);
}
// With an empty key and grid, the index alone names the token.
void TPecasMapa::Alerta(TFrmVTT &f, int t) { MarcasVTT::Alerta(f, QString(), QString(), t); }
void TPecasMapa::Posiciona(TFrmVTT &f, int t) { MarcasVTT::Posiciona(f, t); }
void TPecasMapa::VTTLog(TFrmVTT &f) { MarcasVTT::VTTLog(f); }
