/*
 * Opens the master's three-answer form on a player's request and later carries the chosen answer
 * to the server and then to the item's owner. AbrirVeredito fills the shared test request and
 * shows the form; RespondeIdentificacao takes the answer, validates it, records it and only then
 * sends the message. The outside calls come in through TVizinhosIdentificacao, where an unset
 * callback is tested before use.
 */
#include "IdentificaItem.h"

#include "AbreTeste.h"

#include "Comando.h"
#include "Conexao.h"
#include "ServerCall.h"

#include <QJsonArray>

namespace Recepcao {

namespace {
QString SIdentifica(const char *t) { return QString::fromUtf8(t); }
}

QString MensagemIdentificacao(int resposta)
{
    switch (resposta) {
    case 1:
        return SIdentifica("Parabéns Seu item foi identificado, Feche e reabra sua ficha para usá-lo!");
    case 2:
        return SIdentifica("Houve um pequeno progresso em seu Teste, o item não foi identificado, mas já pode ser equipado, "
                 "Feche e reabra sua ficha para usá-lo!");
    case 3:
        return SIdentifica("Infelizmente não houve progresso na sua tentativa de identificar seu item, converse com o mestre e "
                 "tente novamente quando ele autorizar.");
    default:
        // The empty text doubles as the mark of an invalid answer: RespondeIdentificacao stops on
        // it before calling the server.
        return QString();
    }
}

std::optional<qint64> ItemDoPedido(const QString &pedido)
{
    bool ok = false;
    const qint64 id = Canal::TComando::Ler(pedido).Tag(SIdentifica("ID")).trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

bool RespondeIdentificacao(int resposta, const QString &titulo, const QString &pedido,
                           const TVizinhosIdentificacao &v)
{
    // Another test's title ends here without an alert, since the answer is not this step's
    // business.
    if (titulo != kTesteIdentificacao)
        return false;
    const QString texto = MensagemIdentificacao(resposta);
    const auto item = ItemDoPedido(pedido);
    const auto alerta = [&v](const QString &t) {
        if (v.alerta)
            v.alerta(t);
    };
    if (texto.isEmpty() || !item) {
        alerta(SIdentifica("O pedido de identificação não indica um item válido; nada foi alterado."));
        return false;
    }
    if (!v.identificar) {
        alerta(SIdentifica("Não foi possível registrar o resultado da identificação: sem servidor."));
        return false;
    }
    qint64 dono = 0;
    try {
        // This must come before the message: it yields the owner's id, and a throw here means the
        // owner is told nothing.
        dono = v.identificar(*item, resposta);
    } catch (const std::exception &e) {
        alerta(SIdentifica("Não foi possível registrar o resultado da identificação: ") + MotivoErro(e));
        return false;
    }
    try {
        if (v.enviaPDJ && dono > 0)
            v.enviaPDJ(dono, Canal::TComando({SIdentifica("MSG")}).AddCampo(texto).Texto());
    } catch (const std::exception &e) {
        // The verdict stands; only the word to the player is missing.
        alerta(SIdentifica("O resultado foi registrado, mas o jogador não pôde ser avisado: ") + MotivoErro(e));
        // Still true, because the server has already taken the verdict and false would report it
        // as not given.
        return true;
    }
    if (v.ok)
        v.ok(SIdentifica("O Jogador Será Informado."));
    return true;
}

bool AbrirVeredito(const QString &titulo, const QString &memo, const QString &op1, const QString &op2,
                   const QString &op3)
{
    TSessao &s = Sessao();
    if (!VizinhosTeste().mostrar) {
        s.vCallDano.clear();  // no form: the request must not hold the poller
        return false;
    }
    TPedidoTeste &t = EstadoRolagem().teste;
    // The request is shared state, so it is reset whole; no bonus or difficulty from an earlier
    // test stays behind.
    t = TPedidoTeste{};
    t.TstTit = titulo;
    t.TstMod = 2;
    t.TstMemo = memo;
    t.TstOp1 = op1;
    t.TstOp2 = op2;
    t.TstOp3 = op3;
    // The tracker opened it: closing lets the request go and the poller resumes.
    s.CallingFormName = SIdentifica("FrmINI");
    s.vAguardando.clear();
    s.FormReady = false;
    // Shown last, once the request and the session fields are set. vCallDano keeps its content on
    // this path, so Ocupada stays true.
    VizinhosTeste().mostrar();
    return true;
}

qint64 IdentificarNoServidor(qint64 item, int resposta)
{
    const QJsonValue r = Uteis::ServerCall(SIdentifica("IdentificarItem"), {QString::number(item), QString::number(resposta)});
    // A reply that is not a whole number becomes 0, which is not taken as an owner's id.
    return r.toInteger();
}

}
