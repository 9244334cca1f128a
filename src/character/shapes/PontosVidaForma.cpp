/*
 * Keeps the hit points of a character in a shape: takes damage, healing and the per-turn
 * questions, and stores the result. SetaPV works on the number before the slash in the box,
 * adjusts the shared PV_TMP and PV_DN counters, writes through grava and then settles dying and
 * death. A question ends the run, and its answer is handled by another SetaPV call with a
 * different tp. Digitado is the path for a value typed by hand. Both hold the shared vPVOcupado
 * flag while they change the box, and hooks left unset are skipped or replaced by a default.
 */
#include "PontosVidaForma.h"

#include "Beneficios.h"
#include "Comando.h"
#include "Listas.h"
#include "Morte.h"
#include "Sessao.h"
#include "Trace.h"

#include <algorithm>
#include <exception>

namespace PontosVidaForma {

QString TextoCura()
{
    return QStringLiteral("Sua Cura Acelerada ou Regeneração se aplica a esta Rodada?");
}

QString TextoPonto(int atual)
{
    return QStringLiteral("Está com ") + QString::number(atual) + QStringLiteral(" PVs,") + QLatin1Char('\r') +
           QStringLiteral(" Posso Tirar 1 PV nesta Rodada?");
}

// Reads the part before the slash: "12/30" gives 12, "-3/30" gives -3, and text that is no number
// gives 0.
int Atual(const QString &texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    bool ok = false;
    const int n = (barra >= 0 ? texto.left(barra) : texto).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Swaps the character's Constitution share for the shape's, level by level: 40 points at level 5
// with modifiers +1 and +3 give 40 - 5 + 15 = 50.
int Maximo(int pvMax, int nivel, int modConPersonagem, int modConForma)
{
    return pvMax - nivel * modConPersonagem + nivel * modConForma;
}

}

namespace {

template <class T>
T lePVForma(const std::function<T()> &f, T padrao = T())
{
    return f ? f() : padrao;
}

// The shared edit guard for the length of one run, back to what it was after it.
class TGuardaPVForma {
public:
    // The earlier flag value is saved rather than assumed false, so a guard nested in another does
    // not release the flag early. The destructor restores it on every early return.
    explicit TGuardaPVForma(bool rastro = false) : m_antes(Sessao().vPVOcupado), m_rastro(rastro)
    {
        Sessao().vPVOcupado = true;
    }
    ~TGuardaPVForma()
    {
        Sessao().vPVOcupado = m_antes;
        if (m_rastro)
            Uteis::Trace(QStringLiteral("TFrmFormas.SetaPV_End"));
    }

private:
    bool m_antes, m_rastro;
};

}

bool TPontosVidaForma::ativo(const char *id) const
{
    return Uteis::ListContains(QStringLiteral("AÇA_") + QLatin1String(id), lePVForma(m_s.Ativos), true, true, true);
}

void TPontosVidaForma::acao(const char *ad, const char *id) const
{
    if (m_s.SetaAcao)
        m_s.SetaAcao(QLatin1String(ad), QLatin1String(id));
}

// An unset step or one returning true succeeds. A false result or a std::exception is logged and
// passed to Erro, and does not propagate, so the caller's next writes still run.
bool TPontosVidaForma::passo(const QString &oQue, const std::function<bool()> &f) const
{
    QString erro;
    try {
        if (!f || f())
            return true;
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    const QString msg = QStringLiteral("Pontos de vida da forma: não foi possível gravar ") + oQue +
                        (erro.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + erro);
    Uteis::AppendError(QStringLiteral("TFrmFormas.SetaPV - ") + msg);
    if (m_s.Erro)
        m_s.Erro(msg);
    return false;
}

// Every write the same way: the server's current value, the counters, the box over the
// shape's maximum and the token.
void TPontosVidaForma::grava(int atual, int maximo)
{
    const TPontosVida &pv = EstadoBeneficios().pv;
    passo(QStringLiteral("o PV atual"), [&] { return !m_s.GravaPV || m_s.GravaPV(atual); });
    passo(QStringLiteral("a ficha"), [&] { return !m_s.GravaGrupo || m_s.GravaGrupo(pv.PV_TMP, pv.PV_DN); });
    const QString texto = QString::number(atual) + QLatin1Char('/') + QString::number(maximo);
    if (m_s.MostraPV)
        m_s.MostraPV(texto);
    if (Sessao().vVTTAberto && m_s.Token)
        m_s.Token(texto);
}

// The state actions must follow the arithmetic, because they depend on the sign of the final
// value. Action 185 blocks the whole run, so nothing changes once it is active.
void TPontosVidaForma::SetaPV(int tp, const QString &dan, const QString &atu)
{
    using namespace PontosVidaForma;
    if (ativo("185"))
        return;
    Uteis::Trace(QStringLiteral("TFrmFormas.SetaPV"));
    TGuardaPVForma guarda(true);
    Sessao().OrgPDJ = QStringLiteral("Forma");
    TPontosVida &pv = EstadoBeneficios().pv;
    const int maximo = Maximo(pv.PV_MAX, lePVForma(m_s.Nivel, 0), lePVForma(m_s.ModConPersonagem, 0),
                              lePVForma(m_s.ModConForma, 0));
    int c = Atual(atu.isEmpty() ? lePVForma(m_s.Campo) : atu);

    // Damage: the temporary points take it first; the box, which shows them, loses it whole.
    bool ok = false;
    int d = dan.trimmed().toInt(&ok);
    if (!ok || d < 0)
        d = 0;
    // With 5 temporary points, 12 damage takes a box of 20 to 8, empties PV_TMP and adds the other
    // 7 to PV_DN.
    if (d > 0) {
        c -= d;
        const int absorve = std::min(std::max(pv.PV_TMP, 0), d);
        pv.PV_TMP -= absorve;
        pv.PV_DN += d - absorve;
    }

    bool curado = false;
    const int cura = std::max(lePVForma(m_s.CuraRCA, 0), lePVForma(m_s.CuraForma, 0));
    if ((tp == Turno || tp == CuraSim) && cura > 0) {
        // The box includes temporary points, so they are taken off before comparing with the
        // maximum. At full points there is nothing to ask and the turn goes on.
        if (tp == Turno && c - pv.PV_TMP < maximo) {
            if (m_s.Perguntar)
                m_s.Perguntar(Turno, TextoCura());
            return;
        }
        if (tp == CuraSim) {
            // The cap leaves room for the temporary points: 28 plus 5 with a maximum of 30 and
            // none temporary stops at 30.
            c = std::min(c + cura, maximo + pv.PV_TMP);
            curado = true;
            if (c > 0) {
                for (const char *id : {"145", "146", "175", "181", "300"})
                    acao("D", id);
            } else if (c == 0) {
                acao("A", "145");
                for (const char *id : {"146", "175", "181"})
                    acao("D", id);
            } else {
                acao("A", "145");
                acao("D", "146");
                acao("A", "175");
                acao("A", "181");
            }
        }
    }

    grava(c, maximo);

    // Stable and not hurt again: no dying step.
    if (ativo("175") && d == 0)
        return;

    // Captures c by reference, so the last check sees the point that PontoSim may take after the
    // first one.
    const auto morto = [&] {
        return Regras::Morto(c, lePVForma(m_s.RegraMorte, 0), lePVForma(m_s.DadosVida, 0), lePVForma(m_s.Constituicao, 10));
    };
    if (!curado && c <= 0) {
        // Either feat only suppresses the state actions; the stabilising test, the question and
        // the death check still follow.
        const QString talentos = lePVForma(m_s.Talentos);
        if (!Uteis::ListContains(QStringLiteral("165"), talentos, true, false, true) &&
            !Uteis::ListContains(QStringLiteral("2407"), talentos, true, false, true)) {
            if (c == 0)
                acao("A", "145");
            else {
                acao("A", "146");
                acao("A", "181");
            }
        }
        // The turn ends here with the test hook, before the death check below.
        if (tp == Turno || tp == CuraNao) {
            if (m_s.TesteEstabilizar)
                m_s.TesteEstabilizar();
            return;
        }
        // Death first: a blow past the death value kills, whatever question would follow.
        if ((tp == Dano || tp == PontoSim) && !lePVForma(m_s.EfeitoMagia, false) && !morto()) {
            // When counting by minute, the question waits until the counter reaches 10. It returns
            // to 0 only when a point is taken, so an unanswered question is asked again at the
            // next damage.
            const bool porMinuto = lePVForma(m_s.PorMinuto, false);
            if (porMinuto)
                ++m_contador;
            if (tp == Dano && (!porMinuto || m_contador >= 10)) {
                if (m_s.Perguntar)
                    m_s.Perguntar(Dano, TextoPonto(c));
                return;
            }
            if (tp == PontoSim) {
                --c;
                m_contador = 0;
                grava(c, maximo);
            }
        }
    }

    if (morto()) {
        // A Morte hook that returns true has dealt with the death; otherwise 185 is set here
        // unless the hook already made it active.
        if ((!m_s.Morte || !m_s.Morte()) && !ativo("185"))
            acao("A", "185");
    }
}

// Returns false when the flag is held, so a box filled by code is not taken as typing, and when
// the text before the slash is no number. Atual alone would turn such text into 0.
bool TPontosVidaForma::Digitado()
{
    if (Sessao().vPVOcupado)
        return false;
    QString texto = lePVForma(m_s.Campo).trimmed();
    // An emptied or mistyped box is no hit-point value: nothing is stored or sent.
    bool ok = false;
    (void)texto.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
    if (!ok) {
        if (m_s.Recusa)
            m_s.Recusa(QString::fromUtf8(PontosVidaForma::Invalido));
        return false;
    }
    // A bare "25" gets the shape's maximum and becomes "25/50" when that is 50.
    if (!texto.contains(QLatin1Char('/')))
        texto += QLatin1Char('/') + QString::number(PontosVidaForma::Maximo(EstadoBeneficios().pv.PV_MAX,
                                                                            lePVForma(m_s.Nivel, 0),
                                                                            lePVForma(m_s.ModConPersonagem, 0),
                                                                            lePVForma(m_s.ModConForma, 0)));
    {
        // The guard covers only the refill of the box; the flag is back to its former value before
        // the writes.
        TGuardaPVForma guarda;
        if (m_s.MostraPV)
            m_s.MostraPV(texto);
    }
    passo(QStringLiteral("os pontos de vida da forma"), [&] { return !m_s.GravaForma || m_s.GravaForma(texto); });
    passo(QStringLiteral("o PV atual"), [&] { return !m_s.GravaPV || m_s.GravaPV(PontosVidaForma::Atual(texto)); });
    const qint64 cmp = lePVForma(m_s.Campanha, qint64(0));
    // The message goes out only inside a campaign and when OrdemMestre lacks "|PV|". It carries
    // the full text with the maximum, while GravaPV gets just the current value.
    if (cmp > 0 && !lePVForma(m_s.OrdemMestre).contains(QLatin1String("|PV|")) && m_s.AvisaMestre)
        m_s.AvisaMestre(QString::number(cmp), Canal::TComando({QStringLiteral("RSP"), QStringLiteral("DN")})
                                                  .AddTag(QStringLiteral("PER"), lePVForma(m_s.IdPersonagem))
                                                  .AddTag(QStringLiteral("PV"), texto)
                                                  .Texto());
    return true;
}
