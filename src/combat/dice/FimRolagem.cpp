/*
 * Decides what the small utility rolls show and how every roll ends. RolaUtilitaria picks one
 * branch by kind and rolls its dice, while FimRolagem takes a snapshot of the form and returns
 * sends, log lines, flags and perhaps a question. Neither sends or logs anything itself, so the
 * caller must carry out the returned orders, including clearing the pending text, the notes and
 * the point offer. The unit count and button tag also travel in and out this way, which is how a
 * warband roll repeats across several endings.
 */
#include "FimRolagem.h"

#include "Comando.h"
#include "Consulta.h"
#include "Dice.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>

namespace Rolagem {

namespace {

QString u8Fim(const char *t) { return QString::fromUtf8(t); }

// Empty, non-numeric or overflowing text reads as 0, so an unfilled box adds nothing.
int inteiroFim(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool idCampanha(const QString &id) { return Uteis::IdValido(id).has_value(); }

QString mensagemFim(const QString &texto) { return Canal::TComando{QStringLiteral("MSG")}.AddCampo(texto).Texto(); }

// The last result line, as the point question shows it.
QString resultadoAtual(const QString &resultado)
{
    // Searched from the end because the box may hold several results and only the newest matters:
    // "Resultado: 18" is shown as "Resultado Atual: 18". Without such a line the question simply
    // ends after its first sentence.
    const QStringList linhas = resultado.split(QLatin1Char('\r'));
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it)
        if (it->contains(QLatin1String("Resultado:"))) {
            QString l = *it;
            return l.replace(QLatin1String("Resultado:"), QLatin1String("Resultado Atual:"));
        }
    return QString();
}

// Builds one of three questions: a faith point when no action point is left, a single d6 when
// rAcao is 2 or more, and otherwise a choice between attack and damage. Only the last one uses
// botao2.
TPerguntaFim perguntaPontos(const TEntradaFim &e, const QString &corpo, const QString &guardada)
{
    TPerguntaFim p;
    p.numero = 249;
    // The finished message to the master rides along behind this prefix, because FimRolagem does
    // not send it when it asks the question.
    p.tagString = QStringLiteral(" $ $") + guardada;
    if (e.pontosAcao < 1) {
        p.texto = u8Fim("Deseja Gastar o Ponto de Fé e Somar 1d6 a Rolagem?\r") + resultadoAtual(e.resultado);
        p.botao1 = QStringLiteral("Sim");
        p.botao3 = u8Fim("Não");
    } else if (e.rAcao >= 2) {
        p.texto = u8Fim("Deseja Gastar o Ponto de Ação e Somar 1d6 a Rolagem?\r") + resultadoAtual(e.resultado);
        p.botao1 = QStringLiteral("Sim");
        p.botao3 = u8Fim("Não");
    } else {
        // Read from the plain text: inside the command the tags travel escaped.
        p.texto = u8Fim("Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao ")
                  + QString::number(DadosPontoAcao(e.somaNiveis)) + QStringLiteral(" dano?")
                  + QStringLiteral("\rAcerto Atual = ") + Uteis::GetTag(corpo, QStringLiteral("AC"))
                  + QStringLiteral("\rDano Atual = ") + Uteis::GetTag(corpo, QStringLiteral("DN"));
        const QString cr = Uteis::GetTag(corpo, QStringLiteral("CR"));
        // A missing or zero critical tag reads below 1, so the critical line is left out.
        if (inteiroFim(cr) >= 1)
            p.texto += u8Fim("\rDano Crítico Atual = ") + cr;
        p.botao1 = QStringLiteral("Acerto");
        p.botao2 = QStringLiteral("Dano");
        p.botao3 = u8Fim("Não");
    }
    return p;
}

}

// ---- Utility rolls --------------------------------------------------------------------

bool TipoUtilitario(const QString &tipo)
{
    // The hour kinds are recognised through BaseHora, so a new period needs adding only there. The
    // percentile is not listed because it depends on the d100 box, not on the kind alone.
    return tipo == u8Fim("Direção") || BaseHora(tipo) >= 0 || tipo == TipoSortear;
}

QString LinhaDirecao(int rolagem)
{
    // Sixteen steps around a twelve-hour clock face are 45 minutes each, and the order must follow
    // the dial. A roll of 6 takes index 5, 5 x 45 = 225 minutes, which is the 3:45h entry.
    static const char *const linhas[] = {
        "Norte (0h)",           "Norte/Nordeste (0:45h)",  "Nordeste (1:30h)",     "Nordeste/Leste (2:15h)",
        "Leste (3h)",           "Leste/Sudeste (3:45h)",   "Sudeste (4:30h)",      "Sudeste/Sul (5:15h)",
        "Sul (6h)",             "Sul/Sudoeste (6:45h)",    "Sudoeste (7:30h)",     "Sudoeste/Oeste (8:15h)",
        "Oeste (9h)",           "Oeste/Noroeste (9:45h)",  "Noroeste (10:30h)",    "Noroeste/Norte (11:15h)"};
    if (rolagem < 1 || rolagem > 16)
        return QString();
    return u8Fim("Direção ") + QString::fromUtf8(linhas[rolagem - 1]);
}

// The match is exact, accents and brackets included. Failure is -1 because 0 is a real answer, the
// start of the small hours.
int BaseHora(const QString &tipo)
{
    if (tipo == QStringLiteral("Hora da Madrugada (0 às 6)"))
        return 0;
    if (tipo == u8Fim("Hora da Manhã (6 às 12)"))
        return 6;
    if (tipo == u8Fim("Hora da Tarde (12 às 18)"))
        return 12;
    if (tipo == u8Fim("Hora da Noite (18 às 24)"))
        return 18;
    return -1;
}

QString LinhaHora(int hora, int minutos)
{
    return QStringLiteral("Hora: ") + Uteis::PadZeros(QString::number(hora), 2) + QLatin1Char(':')
           + Uteis::PadZeros(QString::number(minutos), 2);
}

bool UsaPercentual(const QString &tipo, const QString &qtdD100, const QString &callingFormName)
{
    if (tipo == QStringLiteral("Teste de Sorte D100") || tipo == QStringLiteral("Teste de Sorte do Grupo D100"))
        return false;
    return !qtdD100.isEmpty() && !callingFormName.contains(QLatin1String("FrmMagias"));
}

int Percentual(int d100, const QString &modificador)
{
    if (modificador.isEmpty())
        return d100;
    // The clamp applies only with a filled box: 95 with 10 gives 100, and 3 with -10 gives 1. Text
    // that is no number adds 0.
    return std::clamp(d100 + inteiroFim(modificador), 1, 100);
}

TSorteio Sorteia(const QList<TLinhaAlvo> &linhas, Mostrar mostrar, bool secreto, const QString &idCmp)
{
    TSorteio s;
    s.memo << QStringLiteral("Sortear de um Personagem");
    // Holds pointers into the caller's list, which stays unchanged during the call. The die then
    // picks among marked rows only: with three marks, a 2 is the second marked row wherever it
    // stands in the grid.
    QList<const TLinhaAlvo *> marcadas;
    for (const TLinhaAlvo &l : linhas)
        if (l.marcada())
            marcadas << &l;
    const int r = Uteis::RollDie(int(marcadas.size()));
    // With no row marked the list is empty and no roll can pass this test, so the name, message
    // and notice stay empty and the log holds just the heading.
    if (r >= 1 && r <= marcadas.size()) {
        const TLinhaAlvo &l = *marcadas[r - 1];
        s.nome = l.nome;
        s.memo << QStringLiteral("Sorteado: ") + l.nome;
        const QString texto = QStringLiteral("#O mestre Sorteou um Personagem#\r") + l.nome + QStringLiteral(" foi Sorteado");
        // Mostrar::Mestre matches neither branch, so nothing is sent and the draw shows only in
        // the notice, result box and log.
        if (mostrar == Mostrar::Todos) {
            s.envio = TEnvioCanal{QStringLiteral("L"), QStringLiteral("GRP"), idCmp, QString(), mensagemFim(texto)};
        } else if (mostrar == Mostrar::Sorteado) {
            // A combatant of the master's own has no character id: nobody else to tell.
            if (const auto id = Uteis::IdValido(l.idPer))
                s.envio = TEnvioCanal{QStringLiteral("E"), QStringLiteral("PDJ"), idCmp, QString::number(*id),
                                      mensagemFim(texto)};
        }
        s.aviso = l.nome + QStringLiteral(" foi Sorteado");
    }
    const QString memo = s.memo.join(QLatin1Char('\r'));
    // The log line has no author; a secret draw is wrapped whole in the master's tag.
    s.log = TLinhaTurno{QString(), secreto ? QStringLiteral("<MST>") + memo + QStringLiteral("</MST>") : memo};
    return s;
}

TUtilitaria RolaUtilitaria(const TEntradaUtilitaria &e)
{
    TUtilitaria u;
    u.tratada = true;
    if (e.tipo == u8Fim("Direção")) {
        u.linhas << LinhaDirecao(Uteis::RollDie(16));
    } else if (const int base = BaseHora(e.tipo); base >= 0) {
        // The die is shifted to 0..5 and the minutes to 0..59, so a roll stays inside its period:
        // the afternoon runs from 12:00 to 17:59.
        const int hora = base + Uteis::RollDie(6) - 1;
        const int minutos = Uteis::RollDie(60) - 1;
        u.linhas << LinhaHora(hora, minutos);
    } else if (e.tipo != TipoSortear && UsaPercentual(e.tipo, e.qtdD100, e.callingFormName)) {
        // The random character hides the d100 tile: a stale count there must not turn the draw
        // into a percentile.
        u.linhas << QStringLiteral("Percentual: ") + QString::number(Percentual(Uteis::RollDie(100), e.modD100))
                        + QLatin1Char('%');
    } else if (e.tipo == TipoSortear) {
        u.sorteio = Sorteia(e.linhas, e.mostrar, e.secreto, e.idCmp);
    } else {
        // No branch matched and no die was rolled; the caller learns from this that the kind
        // belongs to another step.
        u.tratada = false;
    }
    return u;
}

// ---- Common ending ----------------------------------------------------------------------

QString AcrescentaPendente(const QString &pendente, const QString &resultado)
{
    return pendente.isEmpty() ? resultado : pendente + QLatin1Char('\r') + resultado;
}

int DadosPontoAcao(int somaNiveis)
{
    if (somaNiveis < 8)
        return 1;
    if (somaNiveis < 15)
        return 2;
    return 3;
}

TFimRolagem FimRolagem(const TEntradaFim &e)
{
    TFimRolagem f;
    f.unidades = e.unidades;
    // The roll stopped on an open question, so it has not ended: the unit count keeps its value
    // and nothing is logged, sent or cleared.
    if (e.tagBotao == 1) {
        f.perguntaAberta = true;
        f.tag = 1;
        return f;
    }
    f.tag = 0;
    // Counted down before the repeat test. Starting from 3, the endings leave 2, 1 and 0; the
    // first two repeat, which makes three rolls.
    f.unidades = e.unidades - 1;
    const bool campanha = idCampanha(e.idCmp);
    // The result and the warband notes travel together in the reports, so one ending covers the
    // units whose notes were gathered.
    const QString corpo = e.resultado + e.notasBando;

    // These kinds skip the log, the repeat and the point offer, but can still be shown to the
    // group further down. A random draw already carries its own log line from Sorteia.
    const bool excluido = e.tipo == TipoSortear || e.tipo == QLatin1String("Iniciativa")
                          || e.titulo == QLatin1String("Clima Tempo");
    if (!excluido) {
        if (!e.temTipo || !e.jogaPersonagem || !campanha) {
            if (e.mestre && campanha) {
                // While units remain nothing is logged yet; that waits for the ending that does
                // not repeat.
                if (e.bandoAtuante && f.unidades >= 1) {
                    f.repetir = true;
                } else if (e.doRastreador) {
                    if (e.secreto)
                        f.logs << TLinhaTurno{QString(), QStringLiteral("<MST>") + e.nomeAtual + QStringLiteral(": ")
                                                             + corpo + QStringLiteral("</MST>")};
                    else
                        f.logs << TLinhaTurno{QStringLiteral("<MST>") + e.nomeAtual + QStringLiteral("</MST><PDJ>")
                                                  + e.chaveAtual + QStringLiteral("</PDJ>"),
                                              corpo};
                }
            }
        } else if (e.rAcao >= 1) {
            // Built before the choice below because both paths need it: it is either sent now or
            // stored inside the question.
            const QString guardada =
                mensagemFim(QStringLiteral("#Rolagem de ") + e.perNome + QStringLiteral("# \r") + corpo);
            // An rAcao of 5 or more never asks. When the question does go up, nothing is logged or
            // sent to the master here, and the pending text is kept.
            if (e.ofertaPontos && e.rAcao < 5) {
                f.pergunta = perguntaPontos(e, corpo, guardada);
                f.limpaOferta = true;
            } else {
                f.envios << TEnvioCanal{QStringLiteral("E"), QStringLiteral("MST"), e.idCmp, QStringLiteral("0"),
                                        guardada};
                // What else waited in the pending text (earlier rolls, warnings) goes to the
                // log before the text is emptied, so none of it is lost.
                QString antes = e.pendente;
                // The pending text normally ends with this same result, which is logged on its own
                // below. Pending "A\rB" with result "B" is cut to "A", so B is not logged twice.
                if (antes.endsWith(e.resultado)) {
                    antes.chop(e.resultado.size());
                    if (antes.endsWith(QLatin1Char('\r')))
                        antes.chop(1);
                }
                if (!antes.trimmed().isEmpty())
                    f.logs << TLinhaTurno{e.perNome, antes};
                if (e.secreto)
                    f.logs << TLinhaTurno{QString(), QStringLiteral("<MST>") + e.perNome + QStringLiteral(": ")
                                                         + e.resultado + QStringLiteral("</MST>") + e.notasBando};
                else
                    f.logs << TLinhaTurno{e.perNome, corpo};
                // Set only on this path, where everything pending has just gone to the log.
                f.limpaPendente = true;
            }
        }
    }
    f.depuracao = e.depurar;
    // Only the master may speak to the whole group; the server refuses anyone else.
    if (e.visivel && e.mestre && campanha)
        f.envios << TEnvioCanal{QStringLiteral("L"), QStringLiteral("GRP"), e.idCmp, QString(),
                                Canal::TComando{QStringLiteral("ALL"), QStringLiteral("MSG")}.AddCampo(corpo).Texto()};
    // The notes must outlive a repeat, because the last ending reports them all.
    f.limpaNotas = !f.repetir;
    return f;
}

// One shared object, created at the first call with both callbacks empty. They must be set before
// use, since calling an empty std::function throws.
TSaidaFim &SaidaFim()
{
    static TSaidaFim s;
    return s;
}

}
