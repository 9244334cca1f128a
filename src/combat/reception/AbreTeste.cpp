/*
 * Opens the test form by two routes: a request from the master, or a resisted test asked by an
 * attacker's record. Both read the command from vCallDano, so the caller must have put it there
 * first. A refusal clears vCallDano and returns false. An accepted request refills the shared
 * TPedidoTeste, keeps the sender, sets FormReady to false and calls the mostrar hook last.
 */
#include "AbreTeste.h"

#include "ComandosAlvo.h"
#include "EstadoRolagem.h"
#include "PedidoTeste.h"
#include "Trace.h"

namespace Recepcao {

TVizinhosTeste &VizinhosTeste()
{
    static TVizinhosTeste v;
    return v;
}

bool AbrirPedido(const TPedidoCanal &p, const TRemetente &remetente)
{
    TSessao &s = Sessao();
    if (!remetente.valido || !remetente.mestre) {
        Uteis::Trace(QStringLiteral("TFrmTeste: pedido recusado, não veio do mestre (") + remetente.idUsuario +
                     QStringLiteral(")"));
        s.vCallDano.clear();
        return false;
    }
    // The title and the difficulty as the master's request carries them.
    const Canal::TComando cmd = Canal::TComando::Ler(s.vCallDano);
    const auto teste = Rolagem::LerPedidoTeste(cmd);
    // When only the initiative reader accepts the command, teste stays empty: the title then comes
    // from p.titulo and the difficulty is 0.
    if (!teste && !Rolagem::LerPedidoIniciativa(cmd)) {
        Uteis::Trace(QStringLiteral("TFrmTeste: pedido ilegível recusado"));
        s.vCallDano.clear();
        return false;
    }
    TPedidoTeste &t = EstadoRolagem().teste;
    // A fresh value first, so fields of the previous test that are not set below cannot leak into
    // this one.
    t = TPedidoTeste{};
    t.TstTit = teste ? teste->titulo : p.titulo;
    t.TstMemo = p.memo;
    t.TstBonus = p.bonus;
    t.TstCD = teste ? teste->ValorCD() : 0;
    EstadoRolagem().remetenteCallDano = remetente;
    EstadoRolagem().OrgRET = p.orgRET;
    if (!VizinhosTeste().mostrar) {
        s.vCallDano.clear();  // no form: the request must not hold the pollers
        return false;
    }
    s.FormReady = false;
    VizinhosTeste().mostrar();
    return true;
}

bool AbrirResistido(const QString &tipo, int totalAtacante, const QString &callingFormName, const TRemetente &remetente,
                    const std::function<bool(qint64 idPer)> &possui)
{
    TSessao &s = Sessao();
    static const QStringList tipos{QStringLiteral("Agarrar"), QStringLiteral("Imobilizar"), QStringLiteral("Atropelar"),
                                   QString::fromUtf8("Encontrão")};
    const Canal::TComando cmd = Canal::TComando::Ler(s.vCallDano);
    // The type must match the list exactly, case and accent included: "agarrar" is refused. This
    // check runs before the shared test state is touched.
    if (!tipos.contains(tipo) || !Regras::RetornoAceito(cmd.Tag(QStringLiteral("RET")), remetente, possui)) {
        Uteis::Trace(QStringLiteral("TFrmTeste: teste resistido recusado (") + remetente.idUsuario + QStringLiteral(")"));
        s.vCallDano.clear();
        return false;
    }
    s.vAguardando = tipo;
    s.CallingFormName = callingFormName;
    TPedidoTeste &t = EstadoRolagem().teste;
    t = TPedidoTeste{};
    t.TstTit = QStringLiteral("Ataque Resistido de ") + tipo;
    // The attacker's total is the number to beat: a total of 18 gives a difficulty of 18.
    t.TstCD = totalAtacante;
    t.TstMemo = t.TstTit + QStringLiteral(",\rRole pelo App ou Informe o Resultado!");
    EstadoRolagem().remetenteCallDano = remetente;
    if (!VizinhosTeste().mostrar) {
        s.vCallDano.clear();
        return false;
    }
    s.FormReady = false;
    VizinhosTeste().mostrar();
    return true;
}

}
