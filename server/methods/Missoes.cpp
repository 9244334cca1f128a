// Ratings of the shared side quests: a user's one rating of a quest, and the quest's
// NOTA (10 minus the average) kept in step, in one transaction so that two users
// rating at once settle on the right average. The quests themselves go through the
// query methods under the row policies.
#include "Registro.h"

#include "Util.h"

#include <string>

namespace srv {

namespace {

// 10 minus the average of `quantidade` ratings summing `soma`, with two decimals and a
// point whatever the locale ("6.50"); rounded half up in hundredths.
std::string missaoNota(int64_t soma, int64_t quantidade)
{
    const int64_t centesimos = 1000 - (soma * 200 + quantidade) / (2 * quantidade);
    const int64_t resto = centesimos % 100;
    return std::to_string(centesimos / 100) + (resto < 10 ? ".0" : ".") + std::to_string(resto);
}

// AvaliarMissao(id, estrelas): answers {media, quantidade}.
Reply missaoAvaliar(Chamada &c)
{
    const auto id = parseId(c.args.texto(0));
    if (!id || *id <= 0)
        throw MethodError(400, "Missão inválida.");
    const auto estrelas = parseId(c.args.texto(1));
    if (!estrelas || *estrelas < 1 || *estrelas > 5)
        throw MethodError(400, "A avaliação vai de 1 a 5 estrelas.");
    const int64_t usuario = c.quem().userId;
    int64_t quantidade = 0, soma = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        bool existe = false;
        conn->query("SELECT ID FROM comum.sidequest WHERE ID = ?", {Value(*id)}, [&](const Row &) {
            existe = true;
            return false;
        });
        if (!existe)
            throw MethodError(404, "Missão não encontrada.");
        conn->exec("DELETE FROM comum.avalia WHERE ID_SD = ? AND ID_USU = ?", {Value(*id), Value(usuario)});
        conn->exec("INSERT INTO comum.avalia (ID_SD, ID_USU, NOTA) VALUES (?, ?, ?)",
                   {Value(*id), Value(usuario), Value(*estrelas)});
        conn->query("SELECT COUNT(*), COALESCE(SUM(NOTA), 0) FROM comum.avalia WHERE ID_SD = ?", {Value(*id)},
                    [&](const Row &r) {
                        quantidade = valueInt(r[0]);
                        soma = valueInt(r[1]);
                        return false;
                    });
        conn->exec("UPDATE comum.sidequest SET NOTA = ? WHERE ID = ?", {Value(missaoNota(soma, quantidade)), Value(*id)});
        falhaDeTeste(c);
    });
    const double media = quantidade > 0 ? double(soma) / double(quantidade) : 0.0;
    return ok({{"media", media}, {"quantidade", quantidade}});
}

}

void registrarMissoes(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"AvaliarMissao", Acesso::Sessao, {T, T}, {}, false, missaoAvaliar});
}

}
