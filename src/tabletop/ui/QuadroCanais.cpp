/*
 * Carries the channel commands to the one shared board state and to the form's parts. Token
 * lookups, flags and event cells are answered from EstadoQuadro(), while drawing, sounds and
 * panels are forwarded through m_f. Both adapters place tokens through QuadroCanais::SetPos, which
 * updates the table first and the drawn item second. Several of the player's Get methods call
 * LerVTT before drawing, because the board takes its data from the scene document and that must be
 * fresh first.
 */
#include "QuadroCanais.h"
#include "TokensQuadro.h"

#include "TextosVTT.h"

#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "GatilhosVTT.h"
#include "MarcasVTT.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"

#include <QGraphicsItem>
#include <QLabel>
#include <QScrollArea>

#include <cmath>

namespace {

// Rows count from 0, so with three tokens 0, 1 and 2 pass while -1 and 3 fail.
bool tokenValido(int t)
{
    return t >= 0 && t < EstadoQuadro().tokens.Tamanho();
}

// Writes one cell of token t and redraws the token when SetCampo returns true, so a write that
// reports false costs no redraw.
void campoToken(TFrmVTT &f, int t, int coluna, const QString &valor)
{
    if (EstadoQuadro().tokens.SetCampo(t, coluna, valor))
        f.Pecas().AtualizaToken(f, t);
}

}

namespace QuadroCanais {
// x and y are in squares. The table is written before the item is looked up, so the position is
// kept even for a token that is not drawn at the moment; in that case nothing is moved or saved
// from here.
void SetPos(TFrmVTT &f, double x, double y, int t)
{
    // NaN and infinity are refused together with a bad row: once formatted into the table they
    // would spoil the stored position, and setPos would receive them too.
    if (!tokenValido(t) || !std::isfinite(x) || !std::isfinite(y))
        return;
    TEstadoQuadro &q = EstadoQuadro();
    // The table keeps squares as text, not pixels, so the stored value does not depend on the size
    // of a square.
    q.tokens.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(x)));
    q.tokens.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(y)));
    QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Token(t));
    if (!i)
        return;
    // Squares become board pixels: with vGrade 35, x = 2.5 gives 87.5, which the rounding below
    // turns into 88 unless the map is set free of the grid.
    QPointF p(x * q.vGrade, y * q.vGrade);
    // On a grid tokens sit on whole pixels.
    if (!MapaVTT::Atual().config.livre)
        p = QPointF(std::round(p.x()), std::round(p.y()));
    // p is in board pixels until here; ParaCena turns it into the scene units that the item's
    // parent uses.
    i->setPos(q.ParaCena(p));
    // Move receives the unrounded pixels, not p. While vMontando is set this branch wins, so the
    // master's row is not written to the document from here.
    if (Sessao().vMontando)
        f.Pecas().Move(f, x * q.vGrade, y * q.vGrade, t, 2);
    else if (Sessao().vMestre)
        q.tokens.GravaToken(t);
}
}

TTokensVTT &TQuadroCanalVTT::Tokens() { return EstadoQuadro().tokens; }
void TQuadroCanalVTT::SetClick(double x, double y) { m_f.Pecas().SetClick(m_f, x, y); }
void TQuadroCanalVTT::SetPLAY(const QString &idPer, const QString &nome, const QString &status)
{
    m_f.SetPLAY(idPer, nome, status);
}
void TQuadroCanalVTT::VTTLog() { m_f.Pecas().VTTLog(m_f); }
void TQuadroCanalVTT::Movimento(const QString &m1, const QString &m2)
{
    m_f.EdtMov->setText(m1);
    m_f.EdtMov2->setText(m2);
}
void TQuadroCanalVTT::SetPos(double x, double y, int t) { QuadroCanais::SetPos(m_f, x, y, t); }
void TQuadroCanalVTT::SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp,
                             const QString &tpini, const QString &grd, int t)
{
    m_f.SetDES(ter, esc, voo, tp, tpini, grd, t);
}
void TQuadroCanalVTT::SetTAM(const QString &espaco, const QString &alcance, const QString &tpini, const QString &grd,
                             int t)
{
    m_f.SetTAM(espaco, alcance, tpini, grd, t);
}
void TQuadroCanalVTT::SetStatus(const QString &status, const QString &tpini, const QString &grd, int t)
{
    m_f.SetStatus(status, tpini, grd, t);
}
void TQuadroCanalVTT::ImagemToken(const QString &url, int t, bool salvar, bool enviar)
{
    // The row comes first in the part's call, ahead of the address, unlike in this method's own
    // parameters.
    TokensVisuais::ImagemToken(m_f, t, url, salvar, enviar);
}
// The second argument, the interface's sending flag, is left unread: the split is applied to this
// board and nothing is sent from here.
void TQuadroCanalVTT::Separar(int t1, bool) { m_f.Pecas().Separar(m_f, t1); }
void TQuadroCanalVTT::Unir(int t1, int t2, const QString &grp, bool) { m_f.Pecas().Unir(m_f, t1, t2, grp); }
void TQuadroCanalVTT::SetArea(const Canal::TComando &comando) { m_f.Pecas().SetArea(m_f, comando); }
// Field 1 of the command is the single part passed on; the row was already worked out by the
// caller.
void TQuadroCanalVTT::RotToken(int t, const Canal::TComando &comando) { TokensVisuais::RotToken(m_f, t, comando.Campo(1)); }
void TQuadroCanalVTT::Som(const Canal::TComando &comando)
{
    // The name and its repeats, as Som reads them.
    m_f.Pecas().Som(m_f, comando.Campo(0) + QLatin1Char('|') + comando.Campo(1) + QLatin1Char('|'));
}
void TQuadroCanalVTT::SetEventos(const Canal::TComando &comando) { m_f.Pecas().SetEventos(m_f, comando); }
QString TQuadroCanalVTT::MensagemEvento(int linha)
{
    return EstadoQuadro().GridEventos.Celula(linha, ColEvento::Mensagem);
}
void TQuadroCanalVTT::Posiciona(const QString &tpini, const QString &grd, int t) { m_f.Posiciona(tpini, grd, t); }
void TQuadroCanalVTT::SetPV(const QString &pv, const QString &tpini, const QString &grd, int t)
{
    m_f.SetPV(pv, tpini, grd, t);
}

void TQuadroCanalVTT::Proporcional(int t, int proporcao)
{
    // The row is checked before the write, so a command naming a token outside the table changes
    // nothing.
    if (tokenValido(t))
        campoToken(m_f, t, ColToken::PROPORCAO, QString::number(proporcao));
}

// Searches by key with an empty second argument. Callers must test the result, as Alerta does,
// since a negative row means there is no such token.
int TQuadroJogadorVTT::Token(const QString &chave) const { return EstadoQuadro().tokens.GetToken(chave, QString()); }
int TQuadroJogadorVTT::QtdTokens() const { return EstadoQuadro().tokens.Tamanho(); }
QString TQuadroJogadorVTT::Chave(int t) const { return EstadoQuadro().tokens.Linha(t).value(ColToken::TPINI); }
QString TQuadroJogadorVTT::Abreviado(int t) const
{
    return EstadoQuadro().tokens.Linha(t).value(ColToken::ABREVIADO);
}
QString TQuadroJogadorVTT::Controle(int t) const { return EstadoQuadro().tokens.Linha(t).value(ColToken::CONTROLE); }
// Goes through campoToken, so the drawn token follows a change of its controller.
void TQuadroJogadorVTT::SetControle(int t, const QString &controle) { campoToken(m_f, t, ColToken::CONTROLE, controle); }
bool TQuadroJogadorVTT::Carregado() const { return m_f.Carregado(); }
void TQuadroJogadorVTT::Legenda(const QString &texto) { m_f.setWindowTitle(texto); }
void TQuadroJogadorVTT::SetPos(double x, double y, int t) { QuadroCanais::SetPos(m_f, x, y, t); }
void TQuadroJogadorVTT::SetClick(double x, double y) { m_f.Pecas().SetClick(m_f, x, y); }
void TQuadroJogadorVTT::Alerta(const QString &tpini)
{
    // The command names a token by key, so the row is looked up first and an unknown key is
    // dropped in silence.
    const int t = Token(tpini);
    if (t >= 0)
        m_f.Pecas().Alerta(m_f, t);
}
void TQuadroJogadorVTT::SetTAM(const QString &espaco, const QString &alcance, const QString &tpini)
{
    // There is no group and no row in the player's form of this call, so the token is named by
    // tpini alone and -1 fills the row.
    m_f.SetTAM(espaco, alcance, tpini, QString(), -1);
}
void TQuadroJogadorVTT::SetDES(const QString &ter, const QString &voo, const QString &tp, const QString &tpini, int t)
{
    // The two empty strings take the places of esc and grd, which the player's interface does not
    // have.
    m_f.SetDES(ter, QString(), voo, tp, tpini, QString(), t);
}
// Key and group stay empty here, which leaves row t as the one thing naming the token.
void TQuadroJogadorVTT::SetPV(const QString &pv, int t) { m_f.SetPV(pv, QString(), QString(), t); }
void TQuadroJogadorVTT::RotToken(int t, const Canal::TComando &comando) { TokensVisuais::RotToken(m_f, t, comando.Campo(1)); }
void TQuadroJogadorVTT::SetStatus(const QString &status, const QString &tpini, int t)
{
    m_f.SetStatus(status, tpini, QString(), t);
}
void TQuadroJogadorVTT::Nevoa(int numero) { m_f.Pecas().Nevoa(m_f, numero); }
void TQuadroJogadorVTT::SetArea(const Canal::TComando &comando) { m_f.Pecas().SetArea(m_f, comando); }
void TQuadroJogadorVTT::SetVerGrp(const QString &tokens, const QString &ids) { MarcasVTT::SetVerGrp(m_f, tokens, ids); }
void TQuadroJogadorVTT::SetVer(const QString &visivel, int t) { MarcasVTT::SetVer(m_f, visivel, t); }
void TQuadroJogadorVTT::ReleOcultos() { TokensQuadro::ReleOcultos(m_f); }
// The two false values are salvar and enviar: a player's board shows the picture without storing
// it or passing it on.
void TQuadroJogadorVTT::ImagemToken(const QString &url, int t) { TokensVisuais::ImagemToken(m_f, t, url, false, false); }
void TQuadroJogadorVTT::GetImagens()
{
    // The master saved the layer into the scene document: read it again first.
    Uteis::LerVTT();
    m_f.Pecas().GetImagens(m_f);
}
void TQuadroJogadorVTT::GetTokens()
{
    // The scene document first: a token added or deleted may come with its changes.
    Uteis::LerVTT();
    m_f.Pecas().GetTokens(m_f);
}
void TQuadroJogadorVTT::VTTOFF() { MarcasVTT::VTTOFF(m_f); }
void TQuadroJogadorVTT::VTTLog() { m_f.Pecas().VTTLog(m_f); }
void TQuadroJogadorVTT::GetLuzes()
{
    // The master saved the lights into the scene document: read it again first.
    Uteis::LerVTT();
    m_f.Pecas().GetLuzes(m_f);
}
// No LerVTT here, because RecebeTXT reads the document itself before drawing.
void TQuadroJogadorVTT::GetTextos() { TextosVTT::RecebeTXT(m_f); }
// Like the two setters below, this changes a flag in the shared board state and redraws nothing.
void TQuadroJogadorVTT::SetTrava(bool trava) { EstadoQuadro().vTrava = trava; }
void TQuadroJogadorVTT::SetConfina(bool confina) { EstadoQuadro().vLimite = confina; }
void TQuadroJogadorVTT::SetVerLog(bool ver) { EstadoQuadro().vVerLog = ver; }
bool TQuadroJogadorVTT::LogVisivel() const { return m_f.PLog->isVisible(); }
void TQuadroJogadorVTT::BtnLogsClick() { m_f.Pecas().BtnLogsClick(m_f); }
void TQuadroJogadorVTT::Posiciona(int t) { m_f.Posiciona(QString(), QString(), t); }
void TQuadroJogadorVTT::Separar(int t) { m_f.Pecas().Separar(m_f, t); }
void TQuadroJogadorVTT::Unir(int t1, int t2, const QString &grupo) { m_f.Pecas().Unir(m_f, t1, t2, grupo); }
void TQuadroJogadorVTT::GetEventos() { m_f.Pecas().GetEventos(m_f); }
void TQuadroJogadorVTT::GetNevoas()
{
    // The fogs are drawn from the scene document, so it is read again first; otherwise the board
    // would show those of the last reading.
    Uteis::LerVTT();
    m_f.Pecas().GetNevoas(m_f);
}
void TQuadroJogadorVTT::GetParedes()
{
    Uteis::LerVTT();
    // Called between the reading and the drawing, so that the trigger code hears of the change
    // once the new walls are in the document.
    GatilhosVTT::ParedesMudaram();
    m_f.Pecas().GetParedes(m_f);
}
void TQuadroJogadorVTT::Som(const QString &nome) { m_f.Pecas().Som(m_f, nome); }
QString TQuadroJogadorVTT::MensagemEvento(int linha) const
{
    return EstadoQuadro().GridEventos.Celula(linha, ColEvento::Mensagem);
}
void TQuadroJogadorVTT::MarcaEvento(int linha)
{
    // Marks the event in this board's own table; nothing is saved or sent from here.
    EstadoQuadro().GridEventos.SetCelula(linha, ColEvento::Estado, QStringLiteral("Ativo"));
}
QString TQuadroJogadorVTT::RegraEvento(int linha) const
{
    // The rule is the content of the event's Desativa column, returned as it stands.
    return EstadoQuadro().GridEventos.Celula(linha, ColEvento::Desativa);
}
void TQuadroJogadorVTT::SetEventos(const Canal::TComando &comando) { m_f.Pecas().SetEventos(m_f, comando); }
void TQuadroJogadorVTT::Proporcional(int t, int proporcao)
{
    campoToken(m_f, t, ColToken::PROPORCAO, QString::number(proporcao));
}
