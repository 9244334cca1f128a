// Deleting a campaign and handing it to another master: its current master only.
#include "Registro.h"

#include "Campanhas.h"

namespace srv {

namespace {

// The campaign of parameter 0, refused unless the caller masters it.
int64_t mastered(Connection &conn, Chamada &c, const char *refusal)
{
    int64_t idCmp = 0;
    if (!membershipOf(conn, c.quem().userId, c.args.texto(0), idCmp).master)
        throw MethodError(403, refusal);
    return idCmp;
}

Reply excluir(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const int64_t idCmp = mastered(*conn, c, "Somente o mestre da campanha pode excluí-la.");
        excluirCampanha(*conn, idCmp);
    });
    return ok(true);
}

// Only to a member who accepted: a player of it, or one who accepted its invitation.
Reply transferir(Chamada &c)
{
    const auto novo = parseId(c.args.texto(1));
    if (!novo || *novo <= 0)
        throw MethodError(400, "Usuário inválido.");
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const int64_t idCmp = mastered(*conn, c, "Somente o mestre da campanha pode transferi-la.");
        if (*novo == c.quem().userId)
            throw MethodError(400, "A campanha já é sua: escolha outro jogador.");
        if (!membershipOf(*conn, *novo, idCmp).member())
            throw MethodError(403, "A campanha só pode ser transferida a um jogador dela.");
        // Everything of the campaign its master owns goes with it in this transaction.
        transferirCampanha(*conn, idCmp, c.quem().userId, *novo);
    });
    return ok(true);
}

}

void registrarCampanhas(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"ExcluirCampanha", Acesso::Sessao, {T}, {}, false, excluir});
    r.add({"TransferirCampanha", Acesso::Sessao, {T, T}, {}, false, transferir});
}

}
