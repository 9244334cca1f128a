// A new character's starting resources: its starting money row and the rows of its
// starting package, written in one transaction, once. Two copies of the equipment page
// opening the same new character at once create one set; a failure creates none.
#include "RecursosIniciais.h"
#include "Registro.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace srv {

namespace {

constexpr int64_t kRecursosIniciais = 1;

// The columns a row may carry, and whether each is a number. ID_PER and ID_CMP are the
// server's; the transfer marks never appear in a starting row.
struct Coluna {
    const char *nome;
    bool numero;
};
constexpr Coluna kColunasRecursos[] = {
    {"ID_ITEM", true},  {"ITEM", false},       {"QTDE", true},          {"ATUAL", true},   {"ORIGEM", false},
    {"PERCENTUAL", true}, {"VALOR", true},     {"CARGA", false},        {"FLUTUA", false}, {"SOMA", false},
    {"CARGAS", false},  {"CUSTOM", false},     {"CONSUMO", false},      {"CLASSIFICACAO", false},
    {"NOTA", false},
};
// A new non-player character's equipment carries its break value and hit points too.
constexpr Coluna kColunasEstado[] = {{"QUEBRAR", false}, {"PV", false}};

std::string textoDe(const nlohmann::json &v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<int64_t>());
    if (v.is_number())
        return v.dump();
    return {};
}

// A client's number: "12.5" or "12,5"; refused when it is none.
double numeroDe(const std::string &t)
{
    std::string s = t;
    for (char &ch : s)
        if (ch == ',')
            ch = '.';
    char *fim = nullptr;
    const double d = std::strtod(s.c_str(), &fim);
    if (s.empty() || fim == s.c_str() || *fim != '\0' || !std::isfinite(d))
        throw MethodError(400, "Valor numérico inválido nos recursos iniciais.");
    return d;
}

}

// One row of the client's list, checked against the two kinds a start may write.
LinhaRecursos linhaRecursos(const nlohmann::json &o, bool comEstado)
{
    if (!o.is_object())
        throw MethodError(400, "Linha de recursos iniciais inválida.");
    LinhaRecursos l;
    std::string origem, soma;
    int64_t idItem = 0;
    for (const auto &[chave, valor] : o.items()) {
        const Coluna *col = nullptr;
        for (const auto &c : kColunasRecursos)
            if (chave == c.nome)
                col = &c;
        if (comEstado)
            for (const auto &c : kColunasEstado)
                if (chave == c.nome)
                    col = &c;
        if (!col || !(valor.is_primitive()))
            throw MethodError(400, "Coluna não permitida nos recursos iniciais: " + chave.substr(0, 40) + ".");
        const std::string t = textoDe(valor);
        if (valor.is_null() || t.empty()) {
            l.valores.emplace_back(col->nome, Value());
            continue;
        }
        if (std::string(col->nome) == "ID_ITEM") {
            const auto id = parseId(t);
            if (!id || *id <= 0)
                throw MethodError(400, "Item inválido nos recursos iniciais.");
            idItem = *id;
            l.valores.emplace_back(col->nome, Value(idItem));
        } else if (col->numero) {
            l.valores.emplace_back(col->nome, Value(numeroDe(t)));
        } else {
            l.valores.emplace_back(col->nome, Value(t));
        }
        if (std::string(col->nome) == "ORIGEM")
            origem = t;
        if (std::string(col->nome) == "SOMA")
            soma = t;
    }
    if (idItem == kRecursosIniciais && origem == "D" && soma == "E")
        l.dinheiro = true;
    else if (idItem <= 0 || origem != "C" || soma != "S")
        throw MethodError(400, "Os recursos iniciais aceitam só o dinheiro inicial e as compras do pacote.");
    return l;
}

namespace {

Reply criarRecursosIniciais(Chamada &c)
{
    const auto per = parseId(c.args.texto(0));
    if (!per || *per <= 0)
        throw MethodError(400, "Personagem inválido.");
    nlohmann::json lista;
    try {
        lista = nlohmann::json::parse(c.args.texto(1));
    } catch (const nlohmann::json::exception &) {
        throw MethodError(400, "Lista de recursos iniciais inválida.");
    }
    if (!lista.is_array() || lista.empty() || lista.size() > 200)
        throw MethodError(400, "Lista de recursos iniciais inválida.");
    std::vector<LinhaRecursos> linhas;
    int dinheiro = 0;
    for (const auto &o : lista) {
        linhas.push_back(linhaRecursos(o, false));
        dinheiro += linhas.back().dinheiro ? 1 : 0;
    }
    if (dinheiro != 1 || !linhas.front().dinheiro)
        throw MethodError(400, "Os recursos iniciais começam pela linha de dinheiro inicial, uma só.");

    nlohmann::json ids = nlohmann::json::array();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        ids = nlohmann::json::array();
        int64_t dono = 0, cmp = 0;
        bool achou = false;
        conn->query("SELECT COALESCE(ID_USU,0), COALESCE(ID_CMP,0) FROM campanha.personagem WHERE ID = ?",
                    {Value(*per)}, [&](const Row &r) {
                        achou = true;
                        dono = valueInt(r[0]);
                        cmp = valueInt(r[1]);
                        return false;
                    });
        if (!achou)
            throw MethodError(404, "Personagem não encontrado.");
        const bool mestre = cmp > 0 && membershipOf(*conn, c.quem().userId, cmp).master;
        if (dono != c.quem().userId && !mestre)
            throw MethodError(403, "Somente o dono do personagem ou o mestre da campanha cria os recursos iniciais.");
        // A character whose belongings the master holds is not new: its page resets it
        // instead (a player cannot read those rows, so the answer tells him).
        if (conn->scalar("SELECT 1 FROM campanha.itens WHERE COALESCE(ID_PER,0) = 0 AND ID_PER_MST = ?",
                         {Value(*per)}))
            throw MethodError(423, "O mestre guarda os itens do personagem.");
        if (conn->scalar("SELECT 1 FROM campanha.itens WHERE ID_ITEM = ? AND ORIGEM = 'D' AND ID_PER = ?",
                         {Value(kRecursosIniciais), Value(*per)}))
            throw MethodError(409, "O personagem já recebeu seus recursos iniciais.");
        for (const LinhaRecursos &l : linhas) {
            std::string colunas = "ID_PER, ID_CMP", marcas = "?, ?";
            Params p{Value(*per), Value(cmp)};
            for (const auto &[nome, valor] : l.valores) {
                colunas += std::string(", ") + nome;
                marcas += ", ?";
                p.push_back(valor);
            }
            conn->exec("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + marcas + ")", p);
            ids.push_back(conn->lastInsertId());
        }
        falhaDeTeste(c);
    });
    return ok(ids);
}

}

void registrarRecursosIniciais(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"CriarRecursosIniciais", Acesso::Sessao, {T, T}, {}, false, criarRecursosIniciais});
}

}
