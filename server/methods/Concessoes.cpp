// ConcederControle and RevogarControle: the only writers of campanha.concessao. The rights
// come from the stored rows (the character's campaign, its master, its owner, the players
// of that campaign), never from what the client says about them.
#include "Concessoes.h"

#include "Registro.h"
#include "Settings.h"
#include "Util.h"

#include <string>

namespace srv {

bool concessaoViva(Connection &conn, int64_t idPer, int64_t usuario)
{
    if (idPer <= 0 || usuario <= 0)
        return false;
    return conn
        .scalar("SELECT 1 FROM campanha.concessao WHERE ID_PER = ? AND ID_USU = ? AND EXPIRA > ?",
                {Value(idPer), Value(usuario), Value(nowSeconds())})
        .has_value();
}

namespace {

int64_t idParamConcessoes(Chamada &c, size_t i, const char *oQue)
{
    const auto id = parseId(c.args.texto(i));
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

// ConcederControle(id_per, id_usu): the master of the character's campaign lets one of its
// players, not the character's owner nor himself, control a player or non-player character
// of it for a while. Answers the grant's id; a grant the same user already held is replaced.
Reply conceder(Chamada &c)
{
    const int64_t idPer = idParamConcessoes(c, 0, "Personagem");
    const int64_t idUsu = idParamConcessoes(c, 1, "Jogador");
    const int64_t usuario = c.quem().userId;
    int64_t nova = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0, dono = 0;
        std::string tp;
        bool achou = false;
        conn->query("SELECT COALESCE(ID_CMP, 0), COALESCE(ID_USU, 0), COALESCE(TP, '') FROM campanha.personagem"
                    " WHERE ID = ?",
                    {Value(idPer)}, [&](const Row &r) {
                        achou = true;
                        cmp = valueInt(r[0]);
                        dono = valueInt(r[1]);
                        tp = valueText(r[2]);
                        return false;
                    });
        if (!achou)
            throw MethodError(404, "Personagem não encontrado.");
        if (cmp <= 0 || !membershipOf(*conn, usuario, cmp).master)
            throw MethodError(403, "Somente o mestre da campanha do personagem concede o controle dele.");
        if (tp != "PDJ" && tp != "PDM")
            throw MethodError(400, "Jogadores podem controlar apenas Personagens ou PDMs");
        if (idUsu == dono)
            throw MethodError(400, "Não é Necessário enviar o controle deste personagem a seu próprio jogador!");
        if (idUsu == usuario)
            throw MethodError(400, "O mestre não concede o controle a si mesmo.");
        if (!membershipOf(*conn, idUsu, cmp).player)
            throw MethodError(403, "O usuário não joga nesta campanha.");
        const int64_t agora = nowSeconds();
        conn->exec("DELETE FROM campanha.concessao WHERE EXPIRA <= ? OR (ID_PER = ? AND ID_USU = ?)",
                   {Value(agora), Value(idPer), Value(idUsu)});
        conn->query("INSERT INTO campanha.concessao (ID_CMP, ID_PER, ID_USU, CRIADO, EXPIRA) VALUES (?, ?, ?, ?, ?)"
                    " RETURNING ID",
                    {Value(cmp), Value(idPer), Value(idUsu), Value(agora),
                     Value(agora + c.srv.settings.controlGrantSeconds)},
                    [&](const Row &r) {
                        nova = valueInt(r[0]);
                        return false;
                    });
        falhaDeTeste(c);
    });
    return ok(nova);
}

// RevogarControle(id): the master of the grant's campaign or the grantee ends it. Ending
// one already gone (expired or revoked) answers false.
Reply revogar(Chamada &c)
{
    const int64_t id = idParamConcessoes(c, 0, "Concessão");
    const int64_t usuario = c.quem().userId;
    bool apagou = false;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0, grantee = 0;
        bool achou = false;
        conn->query("SELECT ID_CMP, ID_USU FROM campanha.concessao WHERE ID = ?", {Value(id)}, [&](const Row &r) {
            achou = true;
            cmp = valueInt(r[0]);
            grantee = valueInt(r[1]);
            return false;
        });
        if (!achou)
            return;
        if (grantee != usuario && !membershipOf(*conn, usuario, cmp).master)
            throw MethodError(403, "Somente o mestre da campanha ou quem recebeu o controle pode encerrá-lo.");
        apagou = conn->exec("DELETE FROM campanha.concessao WHERE ID = ?", {Value(id)}) > 0;
        falhaDeTeste(c);
    });
    return ok(apagou);
}

}

void registrarConcessoes(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"ConcederControle", Acesso::Sessao, {T, T}, {}, false, conceder});
    r.add({"RevogarControle", Acesso::Sessao, {T}, {}, false, revogar});
}

}
