#pragma once
// The ledger moves that write several rows, done by the server in one transaction
// each. Every call answers whether it ran; a refusal comes back with the server's own
// words in `erro`. Tests put a fake in ServidorItens().

#include <QString>
#include <functional>

struct TServidorItens {
    std::function<bool(qint64 id, QString &erro)> PegarItem;
    std::function<bool(qint64 id, QString &erro)> DevolverItem;
    std::function<bool(qint64 idCmp, qint64 idPer, QString &erro)> PegarTudo;
    std::function<bool(qint64 idCmp, qint64 idPer, QString &erro)> DevolverTudo;
    // opcao 1..9 of the repair group; pv the new-damage box; custo the typed cost.
    std::function<bool(qint64 id, const QString &pv, int opcao, const QString &custo, QString &erro)> RepararItem;
    std::function<bool(qint64 id, QString &erro)> DesfazerVenda;
};

// The program's one; by default each calls the server method of the same name.
TServidorItens &ServidorItens();
