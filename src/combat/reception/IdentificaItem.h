#pragma once
// The master's verdict on a player's request to identify an item, given with the three
// answers of the test form: the server changes the item and names its owner, who is told.

#include <QString>
#include <functional>
#include <optional>

namespace Recepcao {

inline const QString kTesteIdentificacao = QStringLiteral("Teste de Identificação de Item");

// What the owner is told for answer 1, 2 or 3; empty for any other.
QString MensagemIdentificacao(int resposta);

// The item id of the request ("<ID>"), a whole number above 0; nothing otherwise.
std::optional<qint64> ItemDoPedido(const QString &pedido);

struct TVizinhosIdentificacao {
    // The server's verdict; answers the owner's character id, throws when refused.
    std::function<qint64(qint64 item, int resposta)> identificar;
    // Queued to a player's character ("E", "PDJ", the campaign, the id).
    std::function<void(qint64 idPer, const QString &texto)> enviaPDJ;
    std::function<void(const QString &texto)> ok;
    std::function<void(const QString &texto)> alerta;
};

// The identification step of a mode-2 answer: acts only on the identification test
// (titulo), for the item of the request kept in vCallDano (pedido). The owner hears the
// verdict only once the server took it; any failure is said to the master instead.
// true when the verdict was given.
bool RespondeIdentificacao(int resposta, const QString &titulo, const QString &pedido,
                           const TVizinhosIdentificacao &v);

// The master's dispatcher took a player's request (kept in vCallDano) and opens the test
// form in mode 2 on it: the memo and up to three answers (a blank one shows no button).
// Nothing opens, and the request is let go, when there is no form to show.
bool AbrirVeredito(const QString &titulo, const QString &memo, const QString &op1, const QString &op2,
                   const QString &op3);

// The server's verdict through the one way to call a method by name.
qint64 IdentificarNoServidor(qint64 item, int resposta);

}
