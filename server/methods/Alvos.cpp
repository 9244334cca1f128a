// The combat target list of a campaign (campanha.alvos): the master's tracker replaces it
// whole, in one transaction, so a player's copy reading it meanwhile sees the old list or
// the new one; a character's recalculation keeps the defences of its own row current.
#include "Registro.h"

#include <array>
#include <string>
#include <vector>

namespace srv {

namespace {

// The columns of a row as GravarAlvos receives them, in order.
constexpr std::array<const char *, 14> kColunas = {"ID_PER", "TIPO", "NOME", "POS", "ID_MON", "ALI", "TEND",
                                                   "CA",     "RM",   "VON",  "REF", "FRT",    "RD",  "GRP"};

int64_t idParam(Chamada &c, size_t i, const char *oQue)
{
    const auto id = parseId(c.args.texto(i));
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

// ID_PER: a character or ally id, 0 (or empty) for any other combatant.
Value idPersonagem(const std::string &texto)
{
    if (texto.empty())
        return Value(int64_t(0));
    const auto id = parseId(texto);
    if (!id || *id < 0)
        throw MethodError(400, "Personagem inválido na lista de alvos: " + texto + ".");
    return Value(*id);
}

Reply gravarAlvos(Chamada &c)
{
    const int64_t cmp = idParam(c, 0, "Campanha");
    const std::vector<std::string> valores = c.args.lista(1);
    if (valores.size() % kColunas.size() != 0)
        throw MethodError(400, "Lista de alvos inválida: " + std::to_string(kColunas.size()) + " valores por alvo.");
    std::vector<Params> linhas;
    for (size_t i = 0; i < valores.size(); i += kColunas.size()) {
        Params p{Value(cmp), idPersonagem(valores[i])};
        for (size_t k = 1; k < kColunas.size(); ++k)
            p.push_back(Value(valores[i + k]));
        linhas.push_back(std::move(p));
    }
    std::string sql = "INSERT INTO campanha.alvos (ID_CMP";
    std::string marcas = "?";
    for (const char *col : kColunas) {
        sql += std::string(", ") + col;
        marcas += ", ?";
    }
    sql += ") VALUES (" + marcas + ")";

    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Membership m = membershipOf(*conn, usuario, cmp);
        if (!m.exists)
            throw MethodError(404, "Campanha não encontrada.");
        if (!m.master)
            throw MethodError(403, "Somente o mestre da campanha monta a lista de alvos.");
        conn->exec("DELETE FROM campanha.alvos WHERE ID_CMP = ?", {Value(cmp)});
        for (const Params &p : linhas)
            conn->exec(sql, p);
        falhaDeTeste(c);
    });
    return ok(int64_t(linhas.size()));
}

Reply atualizarAlvo(Chamada &c)
{
    const int64_t id = idParam(c, 0, "Alvo");
    Params p;
    for (size_t i = 1; i <= 6; ++i)
        p.push_back(Value(c.args.texto(i)));
    p.push_back(Value(id));

    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        bool achou = false;
        int64_t cmp = 0, per = 0;
        std::string tipo;
        conn->query("SELECT COALESCE(ID_CMP,0), COALESCE(ID_PER,0), COALESCE(TIPO,'') FROM campanha.alvos WHERE ID = ?",
                    {Value(id)}, [&](const Row &r) {
                        achou = true;
                        cmp = valueInt(r[0]);
                        per = valueInt(r[1]);
                        tipo = valueText(r[2]);
                        return false;
                    });
        if (!achou)
            throw MethodError(404, "Alvo não encontrado.");
        // A player keeps only his own character's row current, and only while that
        // character plays in the row's campaign.
        bool pode = cmp > 0 && membershipOf(*conn, usuario, cmp).master;
        if (!pode && tipo == "PDJ" && per > 0)
            pode = conn->scalar("SELECT ID FROM campanha.personagem WHERE ID = ? AND ID_USU = ? AND ID_CMP = ?",
                                {Value(per), Value(usuario), Value(cmp)})
                       .has_value();
        if (!pode)
            throw MethodError(403, "Sem permissão para alterar este alvo.");
        conn->exec("UPDATE campanha.alvos SET CA = ?, RM = ?, VON = ?, REF = ?, FRT = ?, RD = ? WHERE ID = ?", p);
        falhaDeTeste(c);
    });
    return ok(true);
}

}

void registrarAlvos(Registro &r)
{
    const Param T = Param::Texto, L = Param::Lista;
    r.add({"GravarAlvos", Acesso::Sessao, {T, L}, {}, false, gravarAlvos});
    r.add({"AtualizarAlvo", Acesso::Sessao, {T, T, T, T, T, T, T}, {}, false, atualizarAlvo});
}

}
