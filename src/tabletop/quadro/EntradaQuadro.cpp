/*
 * Turns mouse, wheel, pinch and timer events on the board into calls on the board interface and
 * into commands for the other boards. vModo holds the chosen tool, while vArrasto, vMoveToken,
 * vMoveMapa and vTexto say what is being dragged: a press sets them, moves act on them, and the
 * release sends the result and clears most of them. A dragged token passes through Move in
 * samples; its release restarts the adjust timer, which snaps it, stores its squares and counts
 * its movement. Ripple, sound and blinking border each keep their own state, advanced by their own
 * timers.
 */
#include "EntradaQuadro.h"

#include "ComandosQuadro.h"
#include "LinhaToken.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "TextosRegras.h"
#include "Trace.h"
#include "ZoomQuadro.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace Entrada {

// Up to 25 tokens get the smallest square that holds them, though never narrower than 2: 7 tokens
// stand in rows of 3, 3 and 1. Beyond that rows are ten wide, so 30 tokens fill three.
int LarguraBloco(int n)
{
    if (n <= 4)
        return 2;
    if (n <= 9)
        return 3;
    if (n <= 16)
        return 4;
    if (n <= 25)
        return 5;
    return 10;
}

// The offset for tick n of 36. It climbs by 6 to 30 at tick 5, holds until 7, then falls by 6 a
// tick through 0 at 12 to -36 at 18. There it jumps back to 30 and falls again, twice, ending on 0
// at tick 36.
double Ripple(int n)
{
    if (n <= 5)
        return 6.0 * n;
    if (n == 6)
        return 30;
    if (n <= 18)
        return 6.0 * (12 - n);
    if (n <= 30)
        return 6.0 * (24 - n);
    return 6.0 * (36 - n);
}

bool SomAceito(const QString &endereco)
{
    const QUrl u(endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

QPointF Limita(const QPointF &p, const QSizeF &mapa, const QSizeF &janela, double barra)
{
    double x = p.x(), y = p.y();
    const double W = janela.width(), H = janela.height(), w = mapa.width(), h = mapa.height();
    // A map narrower than the window is held at the left edge. Otherwise its edges may not come
    // inside the window: a window of 1000 and a map of 1500 allow x from -500 to 0.
    if (W > w)
        x = 0;
    else if (x > 0)
        x = 0;
    else if (x < W - w)
        x = W - w;
    // The same vertically, except that the top edge rests below the bar. A window of 800, a bar of
    // 32 and a map of 1200 allow y from -400 to 32.
    if (H - barra > h)
        y = barra;
    else if (y > barra)
        y = barra;
    else if (y < H - h)
        y = H - h;
    return {x, y};
}

}

namespace {

bool personagemEntrada(const QString &ali)
{
    return ali == QLatin1String("PDJ") || ali == QLatin1String("ALI");
}

}

TEntradaQuadro::TEntradaQuadro(IQuadroEntrada &q, ISomQuadro *som) : m_q(q), m_som(som) {}

// Clears the tool and every drag. The selected token, the ripple, the sound and the blinking
// border are left as they are.
void TEntradaQuadro::Reinicia()
{
    vModo = 0;
    vArrasto = 0;
    vTexto = -1;
    vTextoSel = -1;
    vLinha = -1;
    vMoveMapa = false;
    vMoveToken = false;
    vPassos = 0;
}

// Who receives a command: "PDJ" from the master, "-" and the own id from a player. An empty result
// means there is nobody to send to, and callers must test for it.
QString TEntradaQuadro::destino() const
{
    if (m_q.Mestre())
        return QStringLiteral("PDJ");
    const QString id = m_q.IdPersonagem().trimmed();
    return id.isEmpty() ? QString() : QStringLiteral("-") + id;
}

void TEntradaQuadro::ImgFundoMouseDown(const QPointF &p, Qt::MouseButtons botoes)
{
    // Left before any state changes, so a right press neither ends a tool nor places a waiting
    // text.
    if (botoes & Qt::RightButton)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.ImgFundoMouseDown"));
    const double x = p.x(), y = p.y();
    const double g = EstadoQuadro().vGrade;
    vPressX = float(x);
    vPressY = float(y);
    m_q.EscondeAvisos();
    // 0 marks a text waiting for its place, -1 none, and a value above 0 one being moved. It is
    // reset first so that the release of this same press does not place the text again.
    if (vTexto == 0) {
        vTexto = -1;
        m_q.Texto(x, y);
    }
    const int prop = m_q.ProporcaoToken();
    // A press on the board also concludes an open proportion change: it is sent to all, closed and
    // saved before the tool acts.
    if (prop >= 0) {
        const QString chave = EstadoQuadro().tokens.Linha(prop).value(ColToken::TPINI);
        m_q.Envia(QStringLiteral("ALL"), ComandosQuadro::Monta({QStringLiteral("PROP")},
                                                               {QString::number(prop), QString::number(m_q.ProporcaoValor())},
                                                               {chave}));
        m_q.FechaProporcao();
        m_q.GravaToken(prop);
    }
    // Most tools act once and set vModo back to 0 here. The ruler goes from 2 to 3 instead, so
    // that the following moves measure until the release.
    switch (vModo) {
    case 1:
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        m_q.AddObj(x, y);
        break;
    case 2:
        vReguaX1 = float(x);
        vReguaY1 = float(y);
        vReguaX2 = float(x);
        vReguaY2 = float(y);
        m_q.Regua(p, -1);
        vModo = 3;
        break;
    case 4:
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        m_q.PosicionaAjust(x, y);
        break;
    case 5:
    case 6:
    case 12:
        // bloco reads vModo to choose its tokens, so the mode may be cleared only afterwards.
        bloco(p);
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        break;
    case 7: {
        // SetClick ends the tool and shows the marker where the scene is open.
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        // Without a grid size there are no squares to divide into; the tool has ended by then all
        // the same.
        if (g <= 0)
            break;
        m_q.SetClick(x / g, y / g);
        const QString para = destino();
        if (!para.isEmpty())
            m_q.Envia(para, ComandosQuadro::Monta({QStringLiteral("CLICK")}, {Uteis::FormatFloat2(float(x / g)),
                                                                               Uteis::FormatFloat2(float(y / g))}));
        break;
    }
    case 9: {
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        if (g <= 0)
            break;
        // The light is stored at whole squares, while its marker is one square large and centred
        // on the press itself.
        const int n = m_q.NovaLuz(int(Uteis::ArredondaPar(x / g)), int(Uteis::ArredondaPar(y / g)));
        m_q.MarcaLuz(n, QRectF(x - g / 2, y - g / 2, g, g));
        break;
    }
    case 10:
        m_q.Chegada(vLinha, p);
        m_q.MostraEditor();
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        break;
    case 11:
        vModo = 0;
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
        m_q.AddAvulso(x, y);
        break;
    default:
        // No tool that reacts to a press: the map is dragged, unless Trava() holds it.
        if (!Trava()) {
            vMoveMapa = true;
            m_q.Panoramica(true);
        }
        break;
    }
}

// Sets the tokens chosen by vModo down as a block whose first token stands at the press, each one
// square from the next.
void TEntradaQuadro::bloco(const QPointF &p)
{
    const TTokensVTT &tk = EstadoQuadro().tokens;
    const double g = EstadoQuadro().vGrade;
    if (g <= 0)
        return;
    QVector<int> escolhidos;
    if (vModo == 12) {
        // The marked rows: the panel's "Mover Selecionados para" moves what was chosen.
        for (const auto &[chave, marca] : m_q.Grupo()) {
            if (marca != QStringLiteral("»"))
                continue;
            // A key without a token gives a negative row and is skipped, so it leaves no gap in
            // the block.
            const int t = tk.GetToken(chave, QString());
            if (t >= 0)
                escolhidos << t;
        }
    } else {
        for (int t = 0; t < tk.Tamanho(); ++t) {
            const QStringList l = tk.Linha(t);
            if (TokenLinha::EhLapide(l))
                continue;
            // Two truths compared: mode 5 takes the rows marked "PDJ" or "ALI", mode 6 all the
            // others.
            if (personagemEntrada(l.value(ColToken::ALI)) == (vModo == 5))
                escolhidos << t;
        }
    }
    const int k = Entrada::LarguraBloco(int(escolhidos.size()));
    const bool envia = m_q.Mestre() && m_q.CenaAberta();
    for (int j = 0; j < escolhidos.size(); ++j) {
        const int t = escolhidos.at(j);
        // The remainder is the column and the whole quotient the row. With 7 tokens in rows of 3,
        // the fifth (j = 4) lands one square right and one down.
        m_q.SetPos(p.x() / g + j % k, p.y() / g + j / k, t);
        if (envia) {
            // Read after SetPos, so the command carries the cells as they are after the placing.
            const QStringList l = tk.Linha(t);
            m_q.Envia(QStringLiteral("PDJ"), ComandosQuadro::Pos(t, l.value(ColToken::PX), l.value(ColToken::PY),
                                                                 QStringLiteral("0"), QStringLiteral("0"),
                                                                 l.value(ColToken::TPINI)));
        }
    }
}

// Starts a drag without a press on the token. `offset` is measured inside the token; adding its
// corner gives vPonteiro in board coordinates, the start of the first crossing test.
void TEntradaQuadro::IniciaArrasto(int t, const QPointF &offset)
{
    vTokenSel = t;
    vMoveToken = true;
    vPassos = 0;
    vPressX = float(offset.x());
    vPressY = float(offset.y());
    vPonteiro = m_q.Token(t).topLeft() + offset;
}

// Thins out the moves of a drag: steps 2, 4, 6 and 8 are passed on as type 0, and step 10 as type
// 1, which also carries joined tokens and lights, before the count restarts.
void TEntradaQuadro::amostra(int t, const QPointF &topo)
{
    ++vPassos;
    if (vPassos >= 10) {
        vPassos = 0;
        Move(topo.x(), topo.y(), t, 1);
        if (EstadoQuadro().vLuzes) {
            const QRectF r = m_q.Token(t);
            const QPointF mapa = m_q.PosicaoMapa();
            // Only the size comes from the token; the corner is the one just reached. The map's
            // position is added because light centres are given relative to the window.
            const QPointF centro(topo.x() + r.width() / 2 + mapa.x(), topo.y() + r.height() / 2 + mapa.y());
            for (const int i : m_q.LuzesDoToken(EstadoQuadro().tokens.Linha(t).value(ColToken::TPINI)))
                m_q.SetLightCenter(i, centro);
        }
    } else if (vPassos % 2 == 0) {
        Move(topo.x(), topo.y(), t, 0);
    }
}

void TEntradaQuadro::ImgFundoMouseMove(const QPointF &p, Qt::MouseButtons botoes)
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || !(botoes & Qt::LeftButton))
        return;
    const double x = p.x(), y = p.y();
    // For a token, vPressX and vPressY hold the grab point inside it, so the difference is its new
    // corner: grabbed at 10, 10 and dragged to 100, 70, it goes to 90, 60.
    const QPointF alvo(x - vPressX, y - vPressY);
    const double g = EstadoQuadro().vGrade;
    if (vMoveToken) {
        const QSizeF m = m_q.TamanhoMapa();
        // Samples outside the map are dropped, and vPonteiro keeps the last point inside.
        if (x < 0 || y < 0 || x > m.width() || y > m.height() || vTokenSel < 0)
            return;
        m_q.ParaAjusta();
        m_q.EscondeAlcance();
        // Everything between the last sample and this one, not only where it landed.
        const QPointF antes = vPonteiro;
        vPonteiro = p;
        if (!m_q.Atravessa(vTokenSel, antes, p))
            return;
        m_q.MoveToken(vTokenSel, alvo);
        amostra(vTokenSel, alvo);
    } else if (vTexto > 0) {
        m_q.MoveTexto(vTextoSel, alvo);
    } else if (vModo == 3) {
        vReguaX2 = float(x);
        vReguaY2 = float(y);
        m_q.Medir(QPointF(vReguaX1, vReguaY1), p);
    } else if (vModo == 8) {
        // The centre of the area becomes the start of the ruler, so the bearing to the pointer is
        // the turn about that centre.
        const QRectF a = m_q.Area();
        vReguaX1 = float(a.center().x());
        vReguaY1 = float(a.center().y());
        vReguaX2 = float(x);
        vReguaY2 = float(y);
        m_q.GiraArea(Uteis::GridBearing(vReguaX1, float(x), vReguaY1, float(y), float(g)));
    } else if (vModo == 11 && vTokenSel >= 0) {
        const QRectF r = m_q.Token(vTokenSel);
        vReguaX1 = float(r.center().x());
        vReguaY1 = float(r.center().y());
        const double angulo = Uteis::GridBearing(vReguaX1, float(x), vReguaY1, float(y), float(g));
        m_q.GiraToken(vTokenSel, angulo);
        // Stored with every move, because the release sends the angle from this cell and not from
        // the pointer.
        EstadoQuadro().tokens.SetCampo(vTokenSel, ColToken::ANGULO, Uteis::FormatFloat2(float(angulo)));
    } else if (vArrasto == 1 || vArrasto == 2 || vArrasto == 4 || vArrasto == 5 || vArrasto == 6) {
        m_q.MoveObjeto(vArrasto, vLinha, alvo);
    }
}

void TEntradaQuadro::FormMouseMove(const QPointF &p, Qt::MouseButtons botoes)
{
    if (!(botoes & Qt::LeftButton))
        return;
    const QPointF mapa = m_q.PosicaoMapa();
    if (vMoveMapa) {
        // The pointer is in window coordinates here and the press point was taken on the map, so
        // the difference is the map's new corner.
        const QPointF alvo(p.x() - vPressX, p.y() - vPressY);
        // With "Exceder Limites da Imagem" the map follows the pointer unbounded.
        m_q.SetPosicaoMapa(Limite() ? Entrada::Limita(alvo, m_q.TamanhoMapa(), m_q.TamanhoJanela(), m_q.AlturaBarra())
                                    : alvo);
        return;
    }
    if (!Limite())
        return;
    if (vMoveToken && vTokenSel >= 0) {
        const QSizeF m = m_q.TamanhoMapa();
        if (p.x() < 0 || p.y() < 0 || p.x() > m.width() || p.y() > m.height())
            return;
        m_q.ParaAjusta();
        m_q.EscondeAlcance();
        // Subtracting the map's position brings the corner back to board coordinates, as the
        // handler on the map itself has them.
        const QPointF alvo(p.x() - vPressX - mapa.x(), p.y() - vPressY - mapa.y());
        const QPointF antes = vPonteiro;
        vPonteiro = p - mapa;
        if (!m_q.Atravessa(vTokenSel, antes, vPonteiro))
            return;
        m_q.MoveToken(vTokenSel, alvo);
        amostra(vTokenSel, alvo);
    } else if (vModo == 3) {
        vReguaX2 = float(p.x() - mapa.x());
        vReguaY2 = float(p.y() - mapa.y());
        m_q.Medir(QPointF(vReguaX1, vReguaY1), QPointF(vReguaX2, vReguaY2));
    }
}

// Ends the drag without settling the token; that is left to the restarted timer. The flag has to
// fall before the timer fires, since TAjustaTimer does nothing while it is set.
void TEntradaQuadro::fimArrasto()
{
    if (!vMoveToken)
        return;
    m_q.ReiniciaAjusta();
    vMoveToken = false;
    m_q.SetBoardCursor(TCursorEntrada::Padrao);
}

// The branches below still read vModo and vArrasto to learn what has just ended, so both are
// cleared only at the end.
void TEntradaQuadro::ImgFundoMouseUp(const QPointF &p)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.ImgFundoMouseUp"));
    const double g = EstadoQuadro().vGrade;
    m_q.EscondeAlcance();
    vMoveMapa = false;
    m_q.Panoramica(false);
    m_q.EscondeMenu();
    m_q.HabilitaTudo();
    fimArrasto();
    if (vArrasto >= 1 && vArrasto <= 3) {
        m_q.MostraEditor();
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
    }
    // The light that was dragged is the one its marker carries as tag; it is stored at the nearest
    // whole squares.
    if (vArrasto == 4 && g > 0) {
        m_q.GuardaLuz(m_q.TagMarcaLuz(), int(Uteis::ArredondaPar(p.x() / g)), int(Uteis::ArredondaPar(p.y() / g)));
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
    }
    if ((vArrasto == 5 || vModo == 8) && g > 0) {
        const QString para = destino();
        // An area that was moved or turned is shared only when the scene is open, the area is
        // showing and there is a receiver. Its corner follows the other fields in squares.
        if (m_q.CenaAberta() && m_q.AreaVisivel() && !para.isEmpty()) {
            const QRectF a = m_q.Area();
            QStringList campos = m_q.CamposArea();
            campos << Uteis::FormatFloat2(float(a.x() / g)) << Uteis::FormatFloat2(float(a.y() / g));
            m_q.Envia(para, ComandosQuadro::Monta({QStringLiteral("AREA")}, campos));
        }
        m_q.SetBoardCursor(TCursorEntrada::Padrao);
    }
    if (vModo == 11 && vTokenSel >= 0) {
        // Reads the angle the moves left in the row. Master and player both send it, but only the
        // master saves the token.
        const QStringList l = EstadoQuadro().tokens.Linha(vTokenSel);
        const QString para = destino();
        if (!para.isEmpty())
            m_q.Envia(para, ComandosQuadro::Monta({QStringLiteral("RTK")},
                                                  {QString::number(vTokenSel), l.value(ColToken::ANGULO)},
                                                  {l.value(ColToken::TPINI)}));
        if (m_q.Mestre())
            m_q.GravaToken(vTokenSel);
    }
    if (vTexto > 0)
        m_q.Editar();
    else if (vTexto == 0) {
        vTexto = -1;
        m_q.Texto(p.x(), p.y());
    }
    vModo = 0;
    vArrasto = 0;
    m_q.EscondeGiro();
}

// Release outside the map. Unlike the release on it, vModo stays, so a tool chosen but not yet
// used survives.
void TEntradaQuadro::FormMouseUp(const QPointF &)
{
    m_q.EscondeAlcance();
    vMoveMapa = false;
    m_q.EscondeMenu();
    m_q.Panoramica(false);
    vArrasto = 0;
    fimArrasto();
    m_q.HabilitaTudo();
    if (vTexto > 0)
        m_q.Editar();
    if (EstadoQuadro().vLuzes)
        m_q.GetLuzes();
}

// Reaching the top bar breaks off whatever was under way. Tool and drag are cleared without
// sending an area or a rotation, but a dragged token still settles through fimArrasto.
void TEntradaQuadro::pBarraTMouseEnter()
{
    m_q.EscondeAlcance();
    vMoveMapa = false;
    m_q.EscondeMenu();
    m_q.Panoramica(false);
    m_q.HabilitaTudo();
    fimArrasto();
    vModo = 0;
    vArrasto = 0;
}

void TEntradaQuadro::ImgFundoMouseWheel(int delta)
{
    const int i = m_q.IndiceZoom();
    // One step per event however large delta is, kept between 0 and the last step.
    m_q.SetIndiceZoom(delta > 0 ? std::min(Zoom::UltimoPasso, i + 1) : std::max(0, i - 1));
}

void TEntradaQuadro::FormGesture(float distancia, bool fim)
{
    // Each pinch measures from its own start.
    if (fim) {
        vGesto = 0;
        return;
    }
    // 0 means that no pinch has been measured yet; the first distance only sets the base.
    if (vGesto == 0) {
        vGesto = distancia;
        return;
    }
    const int i = m_q.IndiceZoom();
    // Each step moves the base along. From 200, a distance of 251 zooms in once, and the next step
    // in needs more than 301.
    if (distancia > vGesto + 50) {
        m_q.SetIndiceZoom(std::min(Zoom::UltimoPasso, i + 1));
        vGesto = distancia;
    } else if (distancia < vGesto - 50) {
        m_q.SetIndiceZoom(std::max(0, i - 1));
        vGesto = distancia;
    }
}

// Calling it during a ripple restarts the count, so the animation runs its full length again.
void TEntradaQuadro::IniciaClique()
{
    vCliques = 0;
    m_clique = true;
}

void TEntradaQuadro::TClickTimer()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.TClickTimer"));
    if (!m_clique)
        return;
    const int n = ++vCliques;
    // Ticks 1 to 36 draw; the 37th hides the ripple and stops the timer.
    if (n > 36) {
        m_clique = false;
        m_q.Ripple(false, 0);
        m_q.PararClique();
        return;
    }
    m_q.Ripple(true, Entrada::Ripple(n));
}

void TEntradaQuadro::Som(const QString &endereco, int repeticoes)
{
    // Scene data others wrote: only web addresses reach the player.
    vSom = Entrada::SomAceito(endereco) ? endereco.trimmed() : QString();
    // A refused address also clears the repeats and the play flag, so the timer finds nothing to
    // do.
    vRepete = vSom.isEmpty() ? 0 : repeticoes;
    m_play = !vSom.isEmpty();
}

// Usable without a player: m_som may be null, and the request is dropped either way.
void TEntradaQuadro::ParaSom()
{
    m_play = false;
    vRepete = 0;
    vSom.clear();
    if (m_som)
        m_som->Para();
}

// Loads on one tick and plays on a later one. A filled vSom means not loaded yet and is emptied by
// loading. With 2 repeats the ticks load, play, play and then stop, each waiting until the player
// is silent.
void TEntradaQuadro::TPlayTimer()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.TPlayTimer"));
    if (!m_play || !m_som || m_som->Tocando())
        return;
    // Tested before loading, so a request with no repeats never loads its address.
    if (vRepete <= 0) {
        m_play = false;
        return;
    }
    if (!vSom.isEmpty()) {
        m_som->Carrega(vSom);
        vSom.clear();
    } else {
        --vRepete;
        m_som->Toca();
    }
}

// Type 0 is a light sample, 1 a fuller one during the drag, 2 the resting place. Only types above
// 0 take the joined tokens along.
void TEntradaQuadro::Move(double x, double y, int t, int tipo)
{
    vTrilha.Move(x, y, t, tipo, EstadoQuadro().vGrade);
    m_q.Move(x, y, t, tipo);
    if (tipo <= 0)
        return;
    const TTokensVTT &tk = EstadoQuadro().tokens;
    // One entry for each row without skipping any, because Membros answers with positions in this
    // list and they are used as token rows.
    QStringList unir;
    for (int i = 0; i < tk.Tamanho(); ++i)
        unir << tk.Linha(i).value(ColToken::UNIR);
    for (const int i : Movimento::Membros(unir, t))
        MoveJunto(t, i, tipo);
}

void TEntradaQuadro::MoveJunto(int t, int i, int modo)
{
    const QRectF lider = m_q.Token(t), membro = m_q.Token(i);
    if (lider.isNull() || membro.isNull())
        return;
    // The member is centred on its leader: a leader of 60 by 60 at 90, 60 has its centre at 120,
    // 90, so a member of 30 by 30 goes to 105, 75.
    const QPointF p = lider.center() - QPointF(membro.width() / 2, membro.height() / 2);
    if (i != t)
        m_q.MoveToken(i, p);
    const double g = EstadoQuadro().vGrade;
    // Samples during a drag only move the picture; squares are stored and sent for the resting
    // place alone. The negated test also stops a grid size that is NaN.
    if (modo != 2 || !(g > 0))
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    const QString px = Uteis::FormatFloat2(float(p.x() / g)), py = Uteis::FormatFloat2(float(p.y() / g));
    tk.SetCampo(i, ColToken::PX, px);
    tk.SetCampo(i, ColToken::PY, py);
    if (Sessao().vMontando)
        return;
    // A master whose scene is closed sends to nobody; a player sends wherever destino() points.
    const QString para = m_q.Mestre() && m_q.CenaAberta() ? QStringLiteral("PDJ") : (m_q.Mestre() ? QString() : destino());
    if (!para.isEmpty())
        m_q.Envia(para, ComandosQuadro::Pos(i, px, py, QStringLiteral("0"), QStringLiteral("0"),
                                            tk.Linha(i).value(ColToken::TPINI)));
}

// After the trail is cleared, a type 2 Move at the present place gives it the token's position
// again, and joined tokens are placed and stored with it.
void TEntradaQuadro::ZeraMov(int t)
{
    vTrilha.ZeraMov(t);
    const QRectF r = m_q.Token(t);
    if (!r.isNull())
        Move(r.x(), r.y(), t, 2);
}

// More than a count: it keeps the result in m_contagem, shows it and shares the position along
// with both movement texts. The return value says whether the trail has points, which menuToken
// passes to the menu.
bool TEntradaQuadro::ContaMov(int t)
{
    const TEstadoQuadro &q = EstadoQuadro();
    const QRectF r = m_q.Token(t);
    m_contagem = vTrilha.Conta(t, q.vGrade, q.tokens.Linha(t), m_q.ComGrade(), r.width());
    m_q.MostraMovimento(t, m_contagem);
    // Only a token the viewer may move is shared: the others' boards would refuse it.
    const bool pode = Movimento::PodeMover(m_q.Mestre(), m_q.IdPersonagem(), q.tokens.Linha(t).value(ColToken::CONTROLE));
    if (pode && m_q.CenaAberta() && q.vGrade > 0) {
        const QString para = destino();
        if (!para.isEmpty())
            m_q.Envia(para, ComandosQuadro::Pos(t, Uteis::FormatFloat2(float(r.x() / q.vGrade)),
                                                Uteis::FormatFloat2(float(r.y() / q.vGrade)), m_contagem.EdtMov,
                                                m_contagem.EdtMov2, q.tokens.Linha(t).value(ColToken::TPINI)));
    }
    return m_contagem.temPontos;
}

// The cases run from special to general, and each special one returns before the drag is armed:
// right button, marker, joining, ruler. What is left selects the token and starts its drag.
void TEntradaQuadro::Tok00MouseDown(int t, const QPointF &offset, Qt::MouseButtons botoes)
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.Tok01MouseDown"));
    vPassos = 0;
    m_q.EscondeAvisos();
    vTokenSel = t;
    const QRectF r = m_q.Token(t);
    const double g = EstadoQuadro().vGrade;
    const int prop = m_q.ProporcaoToken();
    // Pressing the very token whose proportion is being set leaves that change open.
    if (prop >= 0 && prop != t) {
        const QString chave = EstadoQuadro().tokens.Linha(prop).value(ColToken::TPINI);
        m_q.Envia(QStringLiteral("ALL"), ComandosQuadro::Monta({QStringLiteral("PROP")},
                                                               {QString::number(prop), QString::number(m_q.ProporcaoValor())},
                                                               {chave}));
        m_q.FechaProporcao();
        m_q.GravaToken(prop);
    }
    if (botoes & Qt::RightButton) {
        menuToken(t);
        return;
    }
    if (vModo == 7 && g > 0) {
        // `offset` is measured inside the token, so its corner is added to reach a place on the
        // board.
        const double x = (offset.x() + r.x()) / g, y = (offset.y() + r.y()) / g;
        m_q.SetClick(x, y);
        const QString para = m_q.CenaAberta() && m_q.Mestre() ? QStringLiteral("PDJ") : destino();
        if (!para.isEmpty())
            m_q.Envia(para, ComandosQuadro::Monta({QStringLiteral("CLICK")},
                                                  {Uteis::FormatFloat2(float(x)), Uteis::FormatFloat2(float(y))}));
        return;
    }
    if (vModo == 13) {
        // The token the menu's "Unir-se a" waited for.
        vModo = 0;
        m_q.UneA(t);
        return;
    }
    // A press on the blinking token answers the alert: its own colour returns and the blinking
    // ends.
    if (m_borda == t) {
        m_q.SetCorBorda(t, m_corBorda);
        m_borda = -1;
    }
    if (m_q.CenaAberta() && vModo == 2) {
        // Started on a token, the ruler measures from its centre and not from the point pressed.
        vReguaX1 = vReguaX2 = float(r.center().x());
        vReguaY1 = vReguaY2 = float(r.center().y());
        m_q.Regua(r.center(), t);
        vModo = 3;
        return;
    }
    const QStringList l = EstadoQuadro().tokens.Linha(t);
    vPressX = float(offset.x());
    vPressY = float(offset.y());
    vPonteiro = r.topLeft() + offset;
    // The place before the drag, which menuToken compares with the present one.
    vOrigemX = float(r.x());
    vOrigemY = float(r.y());
    if (m_q.CenaAberta()) {
        m_q.MostraAlcance(t, Movimento::Alcance(l.value(ColToken::ARMA), m_q.ListaAlcance(), r.size(), g));
        m_q.BordaTracejada(t, true);
    }
    ContaMov(t);
    // Without permission the token stays selected with its count shown, but later moves do not
    // drag it.
    vMoveToken = Movimento::PodeMover(m_q.Mestre(), m_q.IdPersonagem(), l.value(ColToken::CONTROLE));
    m_q.DesligaLog();
    if (Uteis::ListContains(QStringLiteral("FrmINI"), s.CallingFormName, true, true, true))
        m_q.SelecionaCombatente(l.value(ColToken::GRID));
}

void TEntradaQuadro::menuToken(int t)
{
    const QRectF r = m_q.Token(t);
    // The menu stays shut while the rotation aid or another menu shows, or when the token is not
    // at vOrigemX and vOrigemY. The casts matter: those fields are float, and an uncast double
    // could differ in its last digits.
    if (m_q.GiroVisivel() || m_q.MenuVisivel() || float(r.x()) != vOrigemX || float(r.y()) != vOrigemY)
        return;
    const QStringList l = EstadoQuadro().tokens.Linha(t);
    // Asked with `false` for master, so the answer concerns the player's own control and not the
    // master's right to move everything.
    const bool controla = Movimento::PodeMover(false, m_q.IdPersonagem(), l.value(ColToken::CONTROLE));
    const bool temMov = (m_q.Mestre() || controla) && ContaMov(t);
    const Movimento::TMenuToken m = Movimento::Menu(m_q.Mestre(), controla, temMov, l);
    const QSizeF tam(m_q.TamanhoMenu().width(), m.Altura());
    // Window coordinates: the menu opens toward the visible side whatever the pan.
    const QRectF naJanela = r.translated(m_q.PosicaoMapa());
    m_q.MostraMenu(t, m, Movimento::PosicaoMenu(naJanela, tam, m_q.TamanhoJanela(), m_q.PosicaoMenu()));
}

void TEntradaQuadro::TAjustaTimer()
{
    // Stops its own timer first, so it runs once per release; fimArrasto starts it again.
    m_q.ParaAjusta();
    const int t = vTokenSel;
    const double g = EstadoQuadro().vGrade;
    if (vMoveToken || t < 0 || !(g > 0))
        return;
    const QRectF r = m_q.Token(t);
    if (r.isNull())
        return;
    const QStringList d = m_q.DeslocamentoGrade();
    const QPointF p = Movimento::Ajusta(r.topLeft(), g, m_q.ComGrade(), d.value(0), d.value(1));
    // The picture moves only if snapping changed the corner, but Move runs in either case so that
    // the trail and joined tokens get the resting place.
    if (p != r.topLeft())
        m_q.MoveToken(t, p);
    Move(p.x(), p.y(), t, 2);
    ContaMov(t);
    vPassos = 0;
    if (EstadoQuadro().vLuzes)
        m_q.LuzesTokens();
    TTokensVTT &tk = EstadoQuadro().tokens;
    // The cells keep fractions of a square, while the boxes below show whole ones: 75 pixels on a
    // grid of 30 are stored as two and a half squares.
    tk.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(p.x() / g)));
    tk.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(p.y() / g)));
    m_q.Caixas(QStringLiteral("X ") + QString::number(qRound(p.x() / g)), QStringLiteral("Y ") + QString::number(qRound(p.y() / g)));
    if (m_q.Mestre())
        m_q.GravaToken(t);
    m_q.EscondeDesloca();
    m_q.BordaTracejada(t, false);
    if (m_q.CenaAberta() && Trava())
        m_q.Posiciona(t);
}

// Settles a drag at once instead of waiting for the timer. The flag must be cleared before the
// call, or TAjustaTimer would return without doing anything.
void TEntradaQuadro::EncerraArrasto()
{
    if (!vMoveToken)
        return;
    vMoveToken = false;
    vArrasto = 0;
    TAjustaTimer();
}

void TEntradaQuadro::Alerta(int t)
{
    // Only one token blinks at a time. The former one gets its colour back first, because
    // m_corBorda is about to be overwritten.
    if (m_borda >= 0 && m_borda != t)
        m_q.SetCorBorda(m_borda, m_corBorda);
    m_borda = t;
    // A border already white is the blink's own: the token's colour saved before stays.
    const quint32 cor = m_q.CorBorda(t);
    if (cor != 0xFFFFFFFFu)
        m_corBorda = cor;
}

void TEntradaQuadro::TBordaTimer()
{
    const int t = m_borda;
    if (t < 0 || m_q.Token(t).isNull())
        return;
    // Alternates between the saved colour and white, one change per tick, until a press on the
    // token or another alert ends it.
    m_q.SetCorBorda(t, m_q.CorBorda(t) == m_corBorda ? 0xFFFFFFFFu : m_corBorda);
    m_q.Posiciona(t);
}
