/*
 * Closes the open character's combat turn and writes its log line. Finaliza builds the line,
 * expires the effects and sends the command to the master; the text held in vLogTurno is logged
 * and cleared only after that send succeeds.
 */
#include "FimTurno.h"

#include "Comando.h"
#include "EstadoPersonagem.h"
#include "EtapasFicha.h"
#include "Sessao.h"
#include "Trace.h"

namespace FimTurno {

QString LinhaAtivos(const QList<QPair<QString, QString>> &ativos)
{
    // An empty list still yields the bare heading, and the trailing comma and space stay.
    QString l = QStringLiteral("Ativos: ");
    for (const auto &[acao, alvos] : ativos)
        l += alvos.isEmpty() ? acao + QStringLiteral(", ") : acao + QLatin1Char('(') + alvos + QStringLiteral("), ");
    return l;
}

QString Comando(const QString &idPer)
{
    return Canal::TComando({QStringLiteral("END"), QStringLiteral("TRN")}).AddTag(QStringLiteral("PER"), idPer).Texto();
}

bool Finaliza(const TServicosTurno &s)
{
    TSessao &sessao = Sessao();
    const QString dono = Ficha::DonoAtual();
    if (dono.isEmpty())
        return false;
    // Drops the four characters of the prefix: PDJ_42 becomes 42.
    const QString id = dono.mid(4);
    QString linha;
    try {
        // The line lists the effects as they were before the expiry.
        linha = LinhaAtivos(s.Ativos(dono));
        s.Finalizar(0, dono, true);
        if (sessao.vVTTAberto && s.Movimento)
            if (const auto mov = s.Movimento())
                linha += QLatin1Char('\r') + *mov;
        s.EnviaMestre(Comando(id));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmFichas.BtnFinalizaClick: ") + Ficha::Mensagem(e));
        if (s.Erro)
            s.Erro(Ficha::Mensagem(e));
        return false;
    }
    // Text already gathered in vLogTurno goes first; a failed send returned above and left it for
    // the next press.
    const QString log = sessao.vLogTurno.isEmpty() ? linha : sessao.vLogTurno + QLatin1Char('\r') + linha;
    try {
        if (!log.trimmed().isEmpty())
            s.LogTurn(EstadoPersonagem().PerNome, log);
    } catch (const std::exception &e) {
        // The turn has ended; only its log line is missing.
        Uteis::AppendError(QStringLiteral("TFrmFichas.BtnFinalizaClick - LogTurn: ") + Ficha::Mensagem(e));
    }
    // Cleared even when LogTurn failed, so the next turn starts without this one's text.
    sessao.vLogTurno.clear();
    sessao.vAguardando.clear();
    s.MostraFinaliza(false);
    return true;
}

}
