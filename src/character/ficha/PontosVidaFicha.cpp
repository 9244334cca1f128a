/*
 * Keeps the character's hit points consistent through hits, typed values, turns, cures and new
 * days, then stores and announces them. All of it works on the one shared record,
 * EstadoBeneficios().pv, whose maximum is rebuilt from its parts before the current value and the
 * damage are worked out from each other. OrdemMestre and NovoDia pass through SetaPV, while Cura
 * changes the record by itself; both ways end in Grava. SetaPV does not wait for an answer: it
 * hands the question to Perguntar, and a later call whose tp holds the answer carries on.
 */
#include "PontosVidaFicha.h"

#include "ComandosAlvo.h"
#include "Comando.h"
#include "EstadoPersonagem.h"
#include "FalhaLigacao.h"
#include "Listas.h"
#include "Morte.h"
#include "MortePersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>

namespace PontosVidaFicha {

QString TextoCura()
{
    return QStringLiteral("Sua Cura Acelerada ou Regeneração se aplica a esta Rodada?");
}

QString TextoPonto(int atual)
{
    return QStringLiteral("Está com ") + QString::number(atual) + QStringLiteral(" PVs, ") + QLatin1Char('\r') +
           QStringLiteral(" Posso Tirar 1 PV nesta Rodada?");
}

QString Valores(const TPontosVida &pv)
{
    return MortePersonagem::TextoPV(pv);
}

// Keeps the part before the slash: "12/20" gives "12", and text without a slash is returned whole.
QString TextoDigitado(const QString &edt)
{
    const qsizetype barra = edt.indexOf(QLatin1Char('/'));
    return barra >= 0 ? edt.left(barra) : edt;
}

QString Detalhe(const TPontosVida &pv, int modCon, int nivelEfetivo, int conTemporaria)
{
    QStringList l;
    l << QStringLiteral("Pontos de Vida") << QStringLiteral("Soma dos Dados: ") + QString::number(pv.PV_DD)
      << QStringLiteral("Constituição x Nível: ") + QString::number(modCon) + QStringLiteral(" x ") +
             QString::number(nivelEfetivo);
    if (conTemporaria != 0)
        l << QStringLiteral("Constituição Temporária: ") + QString::number(conTemporaria);
    // This total is only dice plus constitution. The fixed bonus, temporary points and negative
    // levels count in PV_MAX alone, so the two figures may differ.
    l << QStringLiteral("Total: ") + QString::number(pv.PV_DD + pv.PV_CON) << QString()
      << QStringLiteral("Variáveis de Controle") << QStringLiteral("Atual (PV_ATU): ") + QString::number(pv.PV_ATU)
      << QStringLiteral("Constituição (PV_CON): ") + QString::number(pv.PV_CON)
      << QStringLiteral("Máximo (PV_MAX): ") + QString::number(pv.PV_MAX);
    if (pv.PV_TMP != 0)
        l << QStringLiteral("Temporário (PV_TMP): ") + QString::number(pv.PV_TMP);
    if (pv.PV_BF > 0)
        l << QStringLiteral("Bônus Fixo (PV_BF): ") + QString::number(pv.PV_BF);
    return l.join(QLatin1Char('\r'));
}

// Rows add up: fast healing 3 and regeneration 5 give 8. A row whose complement has no digits adds
// 0.
int CuraAcelerada()
{
    int total = 0;
    const Tabela &t = EstadoPersonagem().qualidadesEspeciais;
    for (const QStringList &linha : t) {
        const QString nome = linha.value(ColQualidade::Nome).trimmed();
        if (nome == QLatin1String("Cura Acelerada") || nome == QStringLiteral("Regeneração"))
            total += Uteis::DigitsOnly(linha.value(ColQualidade::Complemento)).toInt();
    }
    return total;
}

}

namespace {

using namespace PontosVidaFicha;

// Tells a given value from none, so that empty text is not taken for 0.
bool TemDigito(const QString &t)
{
    static const QRegularExpression digito(QStringLiteral("[0-9]"));
    return t.contains(digito);
}

// A whole number, or the default.
int InteiroPV(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// A missing hook reads as the default, so each call has to pass the value that is neutral for its
// rule, such as 10 for the constitution in the death test.
template <class T>
T Le(const std::function<T()> &f, T padrao = T())
{
    return f ? f() : padrao;
}

void RastroPV(const QString &texto)
{
    Uteis::ProcAtual() = texto;
    Uteis::TraceProc();
}

// HitPointsBusy for the length of one run, back to what it was after it.
class Ocupado {
public:
    // Restores the earlier value rather than false, because runs nest: NovoDia holds one while
    // SetaPV takes another, and the inner end must not release the outer. Being a destructor, it
    // also covers the early returns.
    Ocupado() : m_antes(Sessao().vPVOcupado) { Sessao().vPVOcupado = true; }
    ~Ocupado() { Sessao().vPVOcupado = m_antes; }

private:
    bool m_antes;
};

}

void TPontosVidaFicha::Recalcula(TPontosVida &pv) const
{
    // The hook's number is added with its own sign, 5 points for each: dice 20, constitution 6 and
    // -2 give 16. Call it after changing any part, since PV_MAX is stored and not computed on
    // reading.
    pv.PV_MAX = pv.PV_BF + pv.PV_DD + pv.PV_CON + pv.PV_TMP + 5 * Le(m_s.NiveisNegativos, 0);
}

bool TPontosVidaFicha::Ativo(const QString &id) const
{
    // The ids in this list carry the "AÇA_" prefix, so the bare number alone would not be the
    // entry looked for.
    return Uteis::ListContains(QStringLiteral("AÇA_") + id, Le(m_s.Ativos), true, true, true);
}

void TPontosVidaFicha::Acao(const QString &ad, const QString &id) const
{
    if (m_s.SetaAcao)
        m_s.SetaAcao(ad, id);
}

void TPontosVidaFicha::Exibe(const TPontosVida &pv)
{
    if (m_s.MostraPV)
        m_s.MostraPV(QString::number(pv.PV_ATU) + QLatin1Char('/') + QString::number(pv.PV_MAX));
}

// The writes, the box, the token and the answer to the master (steps 7 to 9).
bool TPontosVidaFicha::Grava(const TPontosVida &pv)
{
    QStringList erros;
    bool semServidor = false;
    // Runs one write and turns both a false result and an exception into a logged message, so a
    // failing step never stops the ones after it. Only an exception brings text from which a lost
    // connection can be recognised.
    const auto passo = [&](const QString &oQue, const auto &f) {
        QString erro;
        try {
            if (f())
                return true;
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
        semServidor = semServidor || Uteis::FalhaLigacao::Eh(erro);
        const QString msg = QStringLiteral("Pontos de vida: não foi possível gravar ") + oQue +
                            (erro.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + erro);
        Uteis::AppendError(QStringLiteral("TFrmFichas.SetaPV - ") + msg);
        erros << msg;
        return false;
    };
    bool ok = passo(QStringLiteral("o PV atual"), [&] { return !m_s.GravaPV || m_s.GravaPV(pv.PV_ATU); });
    // The step stands before "&& ok" on purpose: the other way round, a failed first write would
    // skip this one.
    ok = passo(QStringLiteral("a ficha"), [&] { return !m_s.GravaGrupo || m_s.GravaGrupo(pv.PV_TMP, pv.PV_DN); }) && ok;
    // A server that does not answer loses no edit: the points typed go again once it is
    // back (the last edit wins), before any poll can read the old ones over them. The
    // outage's own notice is all the user hears of it: the kept edit redoes every step,
    // the master's answer included, so no step's failure is a message of its own.
    const bool guardada = semServidor && m_s.Pendente;
    // The retry takes a copy of the points, so later changes to the shared record do not alter it,
    // but it keeps this pointer, and the object must still exist when it runs. It calls Grava
    // again, so it queues itself anew if the server is still away.
    if (guardada)
        m_s.Pendente(QStringLiteral("PV"), [this, pv] { return Grava(pv); });
    // Without a place to keep it, the other steps fail for the same reason (the sheet's
    // save says only that it failed): the link's failure is said, once.
    if (m_s.Erro && !guardada)
        for (const QString &msg : std::as_const(erros))
            if (!semServidor || Uteis::FalhaLigacao::Eh(msg))
                m_s.Erro(msg);
    // Shown even when a write failed: the box follows the record in memory, not the server.
    Exibe(pv);
    RastroPV(QStringLiteral("Exibe EdtPV e Grava ") + Valores(pv));
    const QString texto = QString::number(pv.PV_ATU) + QLatin1Char('/') + QString::number(pv.PV_MAX);
    if (Sessao().vVTTAberto && m_s.Token)
        m_s.Token(texto);
    const qint64 cmp = Le(m_s.Campanha, qint64(0));
    // Nothing is sent without a campaign, while a kept edit waits for its retry, or when the order
    // being carried out contains "|PV|", which would only return the master's own value.
    if (cmp > 0 && !guardada && !Le(m_s.OrdemMestre).contains(QLatin1String("|PV|")) && m_s.AvisaMestre)
        m_s.AvisaMestre(QString::number(cmp), Canal::TComando({QStringLiteral("RSP"), QStringLiteral("DN")})
                                                  .AddTag(QStringLiteral("PER"), Le(m_s.IdPersonagem))
                                                  .AddTag(QStringLiteral("PV"), texto)
                                                  .Texto());
    return ok;
}

// dan is a hit when it holds a whole number from 0 up, and atu sets the value when it holds a
// digit; with both empty only the recalculation and what tp asks for remain. The steps build on
// each other: maximum, hit, set value, healing, conditions, write, death, and last the questions.
void TPontosVidaFicha::SetaPV(int tp, const QString &dan, const QString &atu)
{
    // With 185 active nothing changes, not even the maximum, so a dead character's points stay
    // frozen here.
    if (Ativo(QStringLiteral("185")))
        return;
    Uteis::Trace(QStringLiteral("TFrmFichas.SetaPV"));
    Ocupado ocupado;
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    bool curado = false;
    TPontosVida &pv = EstadoBeneficios().pv;
    // Taken before any change, so that a direct call can tell whether it lifted the character from
    // 0 or below.
    const int antes = pv.PV_ATU;

    Recalcula(pv);
    RastroPV(QStringLiteral("Define PV_MAX ") + Valores(pv));

    // Damage: the temporary points take it first.
    const int dano = InteiroPV(dan, -1);
    // The default of -1 stands for no hit, which leaves 0 as a valid one.
    if (dano >= 0) {
        RastroPV(QStringLiteral("Dano Tomado ") + dan + QLatin1Char(' ') + Valores(pv));
        int d = dano;
        // With a maximum of 30, of which 5 temporary, a hit of 8 on an unhurt character uses up
        // the 5 and records 3 as damage. The maximum drops to 25 and the current value to 22.
        if (pv.PV_TMP > 0) {
            const int absorve = std::min(pv.PV_TMP, d);
            pv.PV_TMP -= absorve;
            d -= absorve;
        }
        pv.PV_DN += d;
        Recalcula(pv);
        pv.PV_ATU = pv.PV_MAX - pv.PV_DN;
        RastroPV(QStringLiteral("Como ficou pos dano ") + Valores(pv));
    }

    // A value set: above the base maximum the difference is temporary points, so the
    // current value is always the maximum less the damage.
    if (TemDigito(atu)) {
        const int n = InteiroPV(atu, 0);
        RastroPV(QStringLiteral("Setagem de PV_ATU ") + atu + QLatin1Char(' ') + Valores(pv));
        // With a maximum of 25, of which 5 temporary, the base is 20. Setting 27 makes 7 temporary
        // points, a maximum of 27 and no damage; setting 15 drops the temporary points and leaves
        // a maximum of 20 with 5 damage.
        const int base = pv.PV_MAX - pv.PV_TMP;
        pv.PV_TMP = n > base ? n - base : 0;
        pv.PV_ATU = n;
        Recalcula(pv);
        pv.PV_DN = std::max(0, pv.PV_MAX - pv.PV_ATU);
        RastroPV(QStringLiteral("Como Ficou ") + Valores(pv));
    }

    // Fast healing at the start of the turn.
    const int cura = Le(m_s.CuraAcelerada, 0);
    if ((tp == Turno || tp == CuraSim) && cura > 0) {
        RastroPV(QStringLiteral("Fim de Turo verifica e seta regeneração ") + Valores(pv));
        // A wounded character's turn stops at the question, before anything is written; the call
        // with CuraSim or CuraNao finishes it. At full points there is nothing to ask and the turn
        // goes on.
        if (tp == Turno && pv.PV_ATU < pv.PV_MAX) {
            if (m_s.Perguntar)
                m_s.Perguntar(Turno, TextoCura());
            Uteis::Trace(QStringLiteral("TFrmFichas.SetaPV_End"));
            return;
        }
        if (tp == CuraSim) {
            curado = true;
            // Capped at the maximum: 18 of 20 with a rate of 5 ends at 20, and the damage is then
            // rebuilt from that.
            pv.PV_ATU = std::min(pv.PV_MAX, pv.PV_ATU + cura);
            pv.PV_DN = std::max(0, pv.PV_MAX - pv.PV_ATU);
            // Healing that does not reach 1 changes the conditions instead of clearing them all.
            // At 0 only 145 is left on among these four; below 0, 175 and 181 are on as well and
            // 146 goes off.
            if (pv.PV_ATU == 0) {
                Acao(QStringLiteral("A"), QStringLiteral("145"));
                for (const char *c : {"146", "175", "181"})
                    Acao(QStringLiteral("D"), QLatin1String(c));
            } else if (pv.PV_ATU < 0) {
                Acao(QStringLiteral("A"), QStringLiteral("145"));
                Acao(QStringLiteral("D"), QStringLiteral("146"));
                Acao(QStringLiteral("A"), QStringLiteral("175"));
                Acao(QStringLiteral("A"), QStringLiteral("181"));
            }
        }
        RastroPV(QStringLiteral("Como Ficou na virada de turno ") + Valores(pv));
    }
    // Back above 0, by a cure or a direct change: no longer disabled, dying or stable. A
    // recomputation is left out: it also runs while a character opens, before its current
    // value is read, and must not switch its conditions.
    if (pv.PV_ATU > 0 && (curado || (tp == Direto && antes <= 0)))
        for (const char *c : {"145", "146", "175", "181", "300"})
            Acao(QStringLiteral("D"), QLatin1String(c));

    // Written before the death test and the questions, so the points are stored whichever of the
    // returns below ends the run.
    Grava(pv);

    // Answers whether the points mean death, even when no death routine is set. It is called again
    // after the loss of a point, which can itself reach the death value.
    const auto morte = [this, &pv] {
        if (!Regras::Morto(pv.PV_ATU, Le(m_s.RegraMorte, 0), Le(m_s.NivelEfetivo, 0), Le(m_s.Constituicao, 10)))
            return false;
        // The death routine switches 185 on itself; only without it does the setter.
        if ((!m_s.Morte || !m_s.Morte()) && !Ativo(QStringLiteral("185")))
            Acao(QStringLiteral("A"), QStringLiteral("185"));
        return true;
    };
    // Death first: a value at the death value kills, whatever question would follow.
    if (morte()) {
        Uteis::Trace(QStringLiteral("TFrmFichas.SetaPV_End"));
        return;
    }
    // With 175 on, a run without damage ends here: no further point is asked for and no
    // stabilising test is made. A new hit goes on.
    if (Ativo(QStringLiteral("175")) && InteiroPV(dan, 0) == 0) {
        Uteis::Trace(QStringLiteral("TFrmFichas.SetaPV_End"));
        return;
    }

    if (!curado && pv.PV_ATU < 1) {
        // Either talent keeps the conditions from being switched on, but the test or question that
        // follows still comes.
        const QString talentos = Le(m_s.Talentos);
        if (!Uteis::ListContains(QStringLiteral("165"), talentos, true, true, true) &&
            !Uteis::ListContains(QStringLiteral("2407"), talentos, true, true, true)) {
            if (pv.PV_ATU == 0) {
                Acao(QStringLiteral("A"), QStringLiteral("145"));
            } else {
                Acao(QStringLiteral("A"), QStringLiteral("146"));
                Acao(QStringLiteral("A"), QStringLiteral("181"));
            }
        }
        // On a turn, or once the healing was declined, the stabilising test takes the place of the
        // question about losing a point.
        if (tp == Turno || tp == CuraNao) {
            if (m_s.TesteEstabilizar)
                m_s.TesteEstabilizar();
        } else if ((tp == Direto || tp == PontoSim) && !Le(m_s.EfeitoSalvo, false)) {
            bool pergunta = tp == Direto;
            // With this flag the question is held back: counting from 0, nine passes stay silent
            // and the tenth asks. Accepting the loss sets the count back to 0.
            if (Le(m_s.PerdaDVMin, false)) {
                ++m_contador;
                pergunta = pergunta && m_contador > 9;
            }
            if (pergunta && m_s.Perguntar) {
                m_s.Perguntar(Direto, TextoPonto(pv.PV_ATU));
            } else if (tp == PontoSim) {
                // The point lost is damage: written at once, and the next hit keeps it.
                pv.PV_DN += 1;
                pv.PV_ATU = pv.PV_MAX - pv.PV_DN;
                m_contador = 0;
                RastroPV(QStringLiteral("Perda de 1 PV ") + Valores(pv));
                Grava(pv);
                morte();
            }
        }
    }
    Uteis::Trace(QStringLiteral("TFrmFichas.SetaPV_End"));
}

void TPontosVidaFicha::OrdemMestre(const QString &comando, const QString &valor)
{
    TSessao &s = Sessao();
    // vCallDano may already hold a request that a form is waiting on, so the master's command sits
    // there only while SetaPV runs and the earlier text is put back.
    const QString antes = s.vCallDano;
    s.vCallDano = comando;
    RastroPV(QStringLiteral("Setagem de PV vindo do Mestre ") + Valores(EstadoBeneficios().pv));
    SetaPV(Direto, QString(), TextoDigitado(valor));
    s.vCallDano = antes;
}

void TPontosVidaFicha::Cura(int quantidade)
{
    if (Ativo(QStringLiteral("185")))
        return;
    Ocupado ocupado;
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    TPontosVida &pv = EstadoBeneficios().pv;
    Recalcula(pv);
    RastroPV(QStringLiteral("Recebendo uma Cura de ") + QString::number(quantidade) + QLatin1Char(' ') + Valores(pv));
    // Does not go through SetaPV, so a cure brings no question, death test or stabilising test.
    // The rule returns the current value and the damage together, and both must be stored to keep
    // them in step.
    const Regras::TCura c = Regras::Cura(pv.PV_ATU, pv.PV_MAX, quantidade);
    pv.PV_ATU = c.atual;
    pv.PV_DN = c.dano;
    for (const auto &[ad, id] : Regras::CondicoesCura(pv.PV_ATU))
        Acao(ad, id);
    Grava(pv);
}

void TPontosVidaFicha::NovoDia(int dias)
{
    TPontosVida &pv = EstadoBeneficios().pv;
    Uteis::Trace(QStringLiteral("TFrmFichas.NovoDia"));
    RastroPV(QStringLiteral("Novo dia pode reduzir o Dano, PV_TMP e Aumentar o PV_ATU ") + Valores(pv));
    Ocupado ocupado;
    QString msg = QStringLiteral("O Mestre determinou um novo dia");
    const QString id = Le(m_s.IdPersonagem);
    pv.PV_TMP = 0;
    // Comes before Recalcula, so that any part it changes is already counted in the new maximum.
    if (m_s.Finalizar)
        m_s.Finalizar(600, QStringLiteral("PDJ_") + id, true);
    Recalcula(pv);
    // An id without a digit skips the recovery and its write, while the rest of the daily reset
    // still runs.
    if (TemDigito(id)) {
        const int antes = pv.PV_ATU;
        const bool ferido = pv.PV_ATU < pv.PV_MAX;
        if (ferido) {
            // The item adds one point for the whole rest, not for each day: 2 days at 5 levels
            // with the item heal 11, so 18 damage becomes 7 and, with a maximum of 30, the current
            // value becomes 23.
            const int item = Uteis::ListContains(QStringLiteral("1170"), Le(m_s.ItensUsados), true, true, true) ? 1 : 0;
            pv.PV_DN = std::max(0, pv.PV_DN - (dias * Le(m_s.Niveis, 0) + item));
            pv.PV_ATU = std::min(pv.PV_MAX, pv.PV_MAX - pv.PV_DN);
        } else {
            pv.PV_ATU = pv.PV_MAX;
        }
        // Also at full hit points: the temporary points that ended are written.
        SetaPV(Direto, QString(), QString::number(pv.PV_ATU));
        // pv refers to the shared record, so this reads the value as SetaPV left it, and the
        // difference is what was really recovered.
        if (ferido)
            msg += QStringLiteral(", seu personagens recuperou ") + QString::number(pv.PV_ATU - antes) +
                   QStringLiteral(" PVs");
    }
    const QString zeros = QStringLiteral("0|0|0|0|0|0|0|0|0|0|");
    const QString contadores = Le(m_s.ContadoresMagias);
    // Read before the texts below are added, since they contain the same word; it chooses between
    // joining with "e" and starting a new clause.
    const bool recuperou = msg.contains(QLatin1String("recuperou"));
    // Ten zero counters mean that no spell was used, so there is nothing to reset and the message
    // speaks of abilities only.
    if (!contadores.isEmpty() && contadores != zeros) {
        if (m_s.ZeraContadoresMagias)
            m_s.ZeraContadoresMagias();
        msg += recuperou ? QStringLiteral(" e o limite diário de Magias e habilidades")
                         : QStringLiteral(", sue personagem recuperou o limite diário de Magias e habilidades");
    } else {
        msg += recuperou ? QStringLiteral(" e o limite diário de habilidades")
                         : QStringLiteral(", sue personagem recuperou o limite diário de habilidades");
    }
    msg += QLatin1Char('!');
    if (m_s.Confirma)
        m_s.Confirma(msg);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Dia"), QString());
    // The hook is called with 0 too, but PP is stored under "Dia" only when the character has
    // power points.
    const int pp = Le(m_s.PontosPoderMax, 0);
    if (m_s.SetPontosPoder)
        m_s.SetPontosPoder(pp);
    if (pp > 0)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), QStringLiteral("PP"),
                        QString::number(pp));
    // The day's reset reaches the character row now, not with some later save.
    bool gravou = false;
    // A false result and an exception end in the same message, the latter with its text added.
    // Without the save hook the step counts as done.
    QString erro;
    try {
        gravou = !m_s.GravaFicha || m_s.GravaFicha();
    } catch (const std::exception &e) {
        erro = QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (!gravou && m_s.Erro)
        m_s.Erro(QStringLiteral("Novo dia: não foi possível gravar a ficha") + (erro.isEmpty() ? QStringLiteral(".") : erro));
    Uteis::Trace(QStringLiteral("TFrmFichas.NovoDia_End"));
}
