/*
 * Clears a combat in one pass, with the server first. Limpa checks the campaign id and asks
 * LimparServidor to act, and a refusal there returns before anything local is touched. After that
 * there is no way back: benefit rows, initiative document, grid, session counters and last-session
 * date follow in turn, and a failed delete or save only adds to the warning text. Outside effects
 * go through the function members of TServicosLimpeza and TVizinhosFim, so callers can replace
 * them.
 */
#include "LimpezaFim.h"

#include "Campanha.h"
#include "Combate.h"
#include "Comando.h"
#include "Consulta.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <stdexcept>

TVizinhosFim &VizinhosFim()
{
    // One instance serves the whole program. Its hooks start as empty functions, and calling an
    // empty std::function throws, so each use tests the hook first.
    static TVizinhosFim v;
    return v;
}

TServicosLimpeza ServicosLimpezaPadrao()
{
    TServicosLimpeza s;
    s.LimparServidor = [](const QString &id, const QString &outros, bool purga, QString *erro) {
        try {
            Uteis::ServerCall(QStringLiteral("LimparCombate"),
                              {id, outros, purga ? QStringLiteral("1") : QStringLiteral("0")});
            return true;
        } catch (const std::exception &e) {
            if (erro)
                *erro = QString::fromUtf8(e.what());
        }
        return false;
    };
    s.ApagaBenmon = [](qint64 id) {
        try {
            Sql::Comando c = Uteis::Modulo()->Prepara(QStringLiteral("delete from benmon where ID_CMP = ?"));
            c.bind(1, id);
            c.run();
            return true;
        } catch (const std::exception &e) {
            Uteis::Trace(QStringLiteral("TFrmXP_PO.LimparGrid: benmon ") + QString::fromUtf8(e.what()));
        }
        return false;
    };
    // A GravaINI set in ServicosCombate wins over the general one; it is looked up at each call,
    // so one set later still takes effect.
    s.GravaINI = [] { return ServicosCombate().GravaINI ? ServicosCombate().GravaINI() : Uteis::GravaINI(); };
    s.Envia = [](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
        Uteis::SendCallBack(tp, dest, grp, id, c);
    };
    s.Hoje = [] { return QDate::currentDate(); };
    return s;
}

TLimpezaFim::TLimpezaFim(TGradeIniciativa &grade, TServicosLimpeza servicos)
    : m_grade(grade), m_s(std::move(servicos))
{
}

bool TLimpezaFim::Limpa(Rota rota, QString *erro, QString *aviso)
{
    const bool grade = rota == Rota::Grade;
    Uteis::Trace(grade ? QStringLiteral("TFrmXP_PO.LimparGrid") : QStringLiteral("TFrmXP_PO.LimparIniciativas"));
    const auto cmp = Uteis::IdValido(idCampanha);
    if (!cmp || *cmp < 1) {
        if (erro)
            *erro = QStringLiteral("Nenhuma campanha aberta: o combate não foi limpo.");
        return false;
    }
    const QString id = QString::number(*cmp);
    const QString hoje = (m_s.Hoje ? m_s.Hoje() : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy"));
    QString motivo;
    // A missing LimparServidor counts as a refusal, because local data may only go once the server
    // has agreed. The grade flag becomes the purge argument, "1" for Rota::Grade and "0" for
    // Rota::Entrega.
    if (!m_s.LimparServidor || !m_s.LimparServidor(id, Uteis::OutrosCampanha(inicio, hoje), grade, &motivo)) {
        if (erro)
            *erro = QStringLiteral("O combate não foi limpo; nada mudou.\r") + motivo;
        return false;
    }
    QStringList falhas;
    // The server's rows are already gone here, so a failed delete is noted and the clearing goes
    // on.
    if (m_s.ApagaBenmon && !m_s.ApagaBenmon(*cmp))
        falhas << QStringLiteral("os benefícios das criaturas");
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("E"), QStringLiteral("Iniciativas"), QString());
    m_grade.Limpa();
    TSessao &s = Sessao();
    s.vIniPendente = true;
    s.vRodada = 0;
    EstadoCombate().contador = 1;
    Campanha().vUltima = hoje;
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Ultima"), hoje);
    if (VizinhosFim().Reinicia)
        VizinhosFim().Reinicia();
    // The save comes after the grid and document are emptied, so it stores the cleared state.
    // Unlike ApagaBenmon, a missing GravaINI is reported as a failure.
    if (!m_s.GravaINI || !m_s.GravaINI())
        falhas << QStringLiteral("o grid de iniciativas");
    if (m_s.Envia)
        m_s.Envia(QStringLiteral("L"), QStringLiteral("GRP"), id, QString(),
                  (grade ? Canal::TComando({QStringLiteral("ALL"), QStringLiteral("NEW")})
                         : Canal::TComando({QStringLiteral("NEW")}))
                      .Texto());
    if (grade && VizinhosFim().VTTAberto && VizinhosFim().VTTAberto() && VizinhosFim().VTTOFF)
        VizinhosFim().VTTOFF();
    if (aviso && !falhas.isEmpty())
        *aviso = QStringLiteral("O combate foi limpo, mas não foram gravados: ") + falhas.join(QStringLiteral(", "))
                 + QLatin1Char('.');
    return true;
}
