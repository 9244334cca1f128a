#pragma once
// The two server methods that end a master's hold on a campaign. Each answers whether
// it ran; a refusal comes back with the server's own words in `erro`. Tests put a fake
// in ServidorCampanha().

#include <QString>
#include <functional>

struct TServidorCampanha {
    // Deletes the campaign with everything that is only its own.
    std::function<bool(qint64 idCmp, QString &erro)> Excluir;
    // Hands the campaign to another user of it.
    std::function<bool(qint64 idCmp, qint64 idUsu, QString &erro)> Transferir;
};

// The program's one; by default it calls ExcluirCampanha and TransferirCampanha on the
// server through the data module's link.
TServidorCampanha &ServidorCampanha();
