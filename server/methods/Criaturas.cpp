// A user's own creature, saved whole: the monster row, its child rows and its picture
// row in one transaction. Only its author rewrites it; the server decides its ids, its
// author and its stamp, whatever the client sends for them.
#include "Registro.h"
#include "Util.h"
#include "sqlgate/Policy.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace srv {

namespace {

// The columns the editor fills, per table; anything else in the request is refused.
const std::vector<std::string> &colunasMonstroCriatura()
{
    // MONSTRO must stay first: salvarCriatura reads monstro[0] as the creature's name. ID_FON,
    // PAGINA and DATA_AT are left out because the save adds them itself.
    static const std::vector<std::string> c{
        "MONSTRO", "RACIAL", "BIPEDE", "TIPO", "SUBTIPO", "TAMANHO", "QTD_DV", "DV", "DESL_TERRA", "DESL_VOO",
        "TIPO_VOO", "DESL_NADO", "DESL_ESCALA", "DESL_ESCAVA", "ESPACO", "ALCANCE", "PROG1_DE", "PROG1_A",
        "PROG2_DE", "PROG2_A", "PROG_CLAS", "ID_CLA", "NIV_CLA", "FORTITUDE", "REFLEXOS", "VONTADE", "FORCA",
        "FOR_MOD", "DESTREZA", "DES_MOD", "CONSTITUICAO", "CON_MOD", "INTELIGENCIA", "INT_MOD", "SABEDORIA",
        "SAB_MOD", "CARISMA", "CAR_MOD", "CA_MATURAL", "CA_OUT", "CA_DEFLEXAO", "RD", "RD_TIPO", "RM", "ND",
        "AJUSTENIVEL", "ID_PLN", "ORGANIZACAO", "AMBIENTE", "CLIMA", "TENDENCIAF", "TENDENCIA1", "TENDENCIA2",
        "MOEDAS", "BENS", "ITENS", "TESOUROS", "DESCRICAO", "IDENTIFICAR", "BUSCA"};
    return c;
}

// The row's own ID and the `chave` column are not listed in `colunas`: the save fills both, and a
// request row that carries either is refused as having an unknown column.
struct FilhaCriatura {
    const char *tabela;
    const char *chave;  // the column naming the creature
    std::vector<std::string> colunas;
};

// The child lists, in the order the answer gives their new ids.
const std::vector<FilhaCriatura> &filhasCriatura()
{
    // raca_idm hangs on ID_RAC, yet it is given the creature's id like the others. That fits
    // because the raca row is saved with the creature's id as its own ID.
    static const std::vector<FilhaCriatura> f{
        {"monstro_item", "ID_MON", {"ID_ITEM", "QTD", "BONUS"}},
        {"monstro_atq", "ID_MON",
         {"ORD", "TIPO", "QTD", "ID_ARM", "BONUS", "BASE", "QTD_DADO", "DADO", "XFOR", "MAGICO", "USA_BBA",
          "TAM_ARM", "FOR_ARCO"}},
        {"monstro_tal", "ID_MON", {"ID_TAL", "TIPO"}},
        {"especiais", "ID_MON",
         {"AQ", "NOME", "COMPLEMENTO", "TESTE", "HAB_CD", "EFEITO", "QTD_DADO", "DADO", "XFOR", "TIPO"}},
        {"monstro_prc", "ID_MON", {"ID_PRC", "GRADUACAO", "BONUS", "TIPO", "MODIFICADOR"}},
        {"raca_idm", "ID_RAC", {"ID_IDM", "TIPO"}},
    };
    return f;
}

// The list's name as the editor's tabs call it.
std::string nomeListaCriatura(const std::string &tabela)
{
    static const std::map<std::string, std::string> nomes{
        {"monstro_item", "itens"},         {"monstro_atq", "ataques"},   {"monstro_tal", "talentos"},
        {"especiais", "habilidades especiais"}, {"monstro_prc", "perícias"}, {"raca_idm", "idiomas"}};
    // Only words for the user's refusal message; a table missing from the map shows under its own
    // name instead of failing.
    const auto n = nomes.find(tabela);
    return n == nomes.end() ? tabela : n->second;
}

const std::vector<std::string> kColunasAnimalCriatura{"TIPO_FAMILIAR", "NIVEL_FAMILIAR", "TIPO_MONT", "PES", "VALOR"};
const std::vector<std::string> kColunasRacaCriatura{"RACA", "ID_CLAFAV1", "TIPO", "RACIAL", "ALTURA", "ALTURAF",
                                                    "PESO", "PESOF", "ADULTO", "MADURO", "VELHO", "VENERAVEL"};
// The order matters: the save reads these by position, 0 for the address and 1 to 3 for
// IDENTIFICAR, TIPO and SUBTIPO.
const std::vector<std::string> kColunasImagemCriatura{"IMAGEM", "IDENTIFICAR", "TIPO", "SUBTIPO"};

// One JSON value bound in its own type: numbers stay numbers, texts stay whole.
Value valorCriatura(const nlohmann::json &v, const std::string &coluna)
{
    if (v.is_null())
        return Value();
    if (v.is_number_integer() || v.is_number_unsigned())
        return Value(v.get<int64_t>());
    if (v.is_number_float())
        return Value(v.get<double>());
    if (v.is_string())
        return Value(v.get<std::string>());
    // Booleans, arrays and nested objects end here, as no column takes them.
    throw MethodError(400, "Valor inválido na coluna " + coluna + ".");
}

// The row's values for `colunas` (absent ones are null); an unknown column is refused.
std::vector<Value> linhaCriatura(const nlohmann::json &obj, const std::vector<std::string> &colunas,
                                 const std::string &tabela)
{
    if (!obj.is_object())
        throw MethodError(400, "Linha inválida em " + tabela + ".");
    for (const auto &[k, v] : obj.items()) {
        (void)v;
        // Keys are checked before any value is read, so a misspelt column is an error for the
        // client instead of a value silently lost.
        bool conhecida = false;
        for (const auto &c : colunas)
            conhecida = conhecida || c == k;
        if (!conhecida)
            throw MethodError(400, "Coluna não aceita em " + tabela + ": " + k + ".");
    }
    // Values come out in the order of `colunas`, whatever the order in the request, so callers can
    // pair them by index. For monstro_item, {"QTD": 2, "ID_ITEM": 7} gives 7, 2, null.
    std::vector<Value> r;
    for (const auto &c : colunas)
        r.push_back(obj.contains(c) ? valorCriatura(obj[c], c) : Value());
    return r;
}

std::string listaColunasCriatura(const std::vector<std::string> &c)
{
    std::string s;
    for (const auto &x : c)
        s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Table and column names are joined into the statement as text, so they must come from this code's
// own lists, never from the request; only the values are bound. `colunas` and `valores` must match
// in length and order.
void insereCriatura(Connection &conn, const std::string &tabela, std::vector<std::string> colunas,
                    std::vector<Value> valores)
{
    std::string marcas;
    for (size_t i = 0; i < colunas.size(); ++i)
        marcas += i ? ", ?" : "?";
    conn.exec("INSERT INTO comum." + tabela + " (" + listaColunasCriatura(colunas) + ") VALUES (" + marcas + ")",
              valores);
}

// The next id of a counter: never one given before, nor one a row already holds.
int64_t proximoIdCriatura(Connection &conn, const std::string &nome, const std::string &maiorAtual)
{
    // Reading the counter and moving it on are two statements, so this must be called inside a
    // write transaction, as both callers do; otherwise two saves could take the same id.
    const auto atual = conn.scalar("SELECT PROXIMO FROM comum.sequencia WHERE NOME = ?", {Value(nome)});
    if (!atual)
        throw MethodError(500, "Contador de criaturas ausente.");
    int64_t id = valueInt(*atual);
    // With PROXIMO at 10005 and a highest row of 10007, the id is 10008 and the counter moves to
    // 10009. An empty table gives a null maximum and the counter stands. Child rows pass no query
    // and rely on the counter alone.
    if (!maiorAtual.empty()) {
        const auto m = conn.scalar(maiorAtual);
        if (m && !isNull(*m))
            id = std::max(id, valueInt(*m) + 1);
    }
    conn.exec("UPDATE comum.sequencia SET PROXIMO = ? WHERE NOME = ?", {Value(id + 1), Value(nome)});
    return id;
}

// One second after a stamp "yyyy/mm/dd hh:mm:ss"; the stamp itself when unreadable.
std::string stampDepoisCriatura(const std::string &s)
{
    std::tm t{};
    std::istringstream in(s);
    in >> std::get_time(&t, "%Y/%m/%d %H:%M:%S");
    if (in.fail())
        return s;
    // Lets mktime work out whether summer time applies, since the text does not say. Going through
    // time_t also carries the second over: 2024/12/31 23:59:59 becomes 2025/01/01 00:00:00.
    t.tm_isdst = -1;
    std::time_t v = std::mktime(&t) + 1;
    std::tm d{};
    localtime_r(&v, &d);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &d);
    return buf;
}

// SalvarCriatura(criatura): the creature as JSON text, {"id", "monstro": {column: value},
// "monstro_item" ... "raca_idm": [rows], "animal", "raca": row or null, "imagem": row}.
// Answers {"id", "data_at", "filhos": {table: [new ids in order]}}.
Reply salvarCriatura(Chamada &c)
{
    // Everything down to the acquire works on the request alone, so a malformed creature is
    // refused before a connection is taken or a row touched.
    nlohmann::json q;
    try {
        q = nlohmann::json::parse(c.args.texto(0));
    } catch (const nlohmann::json::exception &) {
        throw MethodError(400, "A criatura não é um JSON válido.");
    }
    if (!q.is_object() || !q.contains("monstro"))
        throw MethodError(400, "A criatura não tem a linha do monstro.");
    // Zero means a new creature, and a missing or null id counts as zero. Ids 1 to 9999 are
    // refused below; from 10000 up the save is an update, whose author is checked by the UPDATE
    // itself.
    int64_t id = 0;
    if (q.contains("id") && !q["id"].is_null()) {
        if (!q["id"].is_number_integer() || q["id"].get<int64_t>() < 0)
            throw MethodError(400, "Id de criatura inválido.");
        id = q["id"].get<int64_t>();
        // The catalogue's ids are nobody's creature.
        if (id > 0 && id < 10000)
            throw MethodError(403, "Somente o autor altera a sua criatura.");
    }
    // The author, the source and the stamp are the server's: whatever the client sends
    // for them is dropped.
    if (q["monstro"].is_object())
        for (const char *c : {"ID_FON", "PAGINA", "DATA_AT"})
            q["monstro"].erase(c);
    // The server's three columns have to be erased before this call, which would refuse them as
    // unknown. A "monstro" that is null or not an object is also turned away here.
    const std::vector<Value> monstro = linhaCriatura(q["monstro"], colunasMonstroCriatura(), "monstro");
    {
        // Position 0 is MONSTRO. A number, a null or a text of blanks alone does not count as a
        // name.
        const Value &nome = monstro[0];
        if (!std::holds_alternative<std::string>(nome) || trimBlanks(std::get<std::string>(nome)).empty())
            throw MethodError(400, "Defina o Nome da Criatura!");
    }
    std::map<std::string, std::vector<std::vector<Value>>> filhas;
    for (const auto &f : filhasCriatura()) {
        // Creates the entry even when the request has no such list. The save then deletes the old
        // rows and inserts none, so leaving a list out empties it; a client must send every list
        // it wants kept.
        auto &linhas = filhas[f.tabela];
        if (!q.contains(f.tabela) || q[f.tabela].is_null())
            continue;
        if (!q[f.tabela].is_array())
            throw MethodError(400, std::string("Lista inválida: ") + f.tabela + ".");
        // What any form holds, many times the longest list of the catalogue's creatures:
        // everyone reads these rows.
        if (q[f.tabela].size() > size_t(std::max(c.srv.settings.maxCreatureListRows, 0)))
            throw MethodError(413, "A criatura passa de " + std::to_string(c.srv.settings.maxCreatureListRows) +
                                       " linhas em " + nomeListaCriatura(f.tabela) + ": divida-a ou resuma a lista.");
        for (const auto &l : q[f.tabela])
            linhas.push_back(linhaCriatura(l, f.colunas, f.tabela));
    }
    // Absent and null both give no value. For "animal" and "raca" that removes the stored row; for
    // "imagem" the stored address stays.
    const auto opcional = [&](const char *k, const std::vector<std::string> &cols) {
        std::optional<std::vector<Value>> r;
        if (q.contains(k) && !q[k].is_null())
            r = linhaCriatura(q[k], cols, k);
        return r;
    };
    const auto animal = opcional("animal", kColunasAnimalCriatura);
    const auto raca = opcional("raca", kColunasRacaCriatura);
    const auto imagem = opcional("imagem", kColunasImagemCriatura);
    // Every copy that shows the creature fetches its picture.
    if (imagem && std::holds_alternative<std::string>((*imagem)[0]) &&
        !SqlGate::PublicAddress(std::get<std::string>((*imagem)[0]), c.srv.settings.localAddresses))
        throw MethodError(400, "O endereço da imagem deve ser http ou https de um servidor público.");

    const std::string autor = std::to_string(c.quem().userId);
    // Fixed width, largest unit first, so comparing two stamps as text also orders them in time;
    // the update below relies on this.
    const std::string stamp = localTime("%Y/%m/%d %H:%M:%S");
    std::string dataAt = stamp;
    nlohmann::json ids = nlohmann::json::object();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        ids = nlohmann::json::object();
        dataAt = stamp;
        std::vector<std::string> cols = colunasMonstroCriatura();
        std::vector<Value> vals = monstro;
        // `cols` and `vals` must grow together, as they are paired by position. DATA_AT goes last
        // because the update replaces the final value with the corrected stamp.
        cols.insert(cols.end(), {"ID_FON", "PAGINA", "DATA_AT"});
        // ID_FON 99 with the user's id in PAGINA is what makes a creature his: the count and the
        // UPDATE below both look for this pair.
        vals.insert(vals.end(), {Value(int64_t(99)), Value(autor), Value(stamp)});
        if (id == 0) {
            const int64_t suas = valueInt(conn->scalar("SELECT COUNT(*) FROM comum.monstro WHERE ID_FON = 99 AND"
                                                       " PAGINA = ?", {Value(autor)}).value_or(Value(int64_t(0))));
            // Applies to new creatures only, so a user at the limit can still edit. With a limit
            // of 50, the 50th is accepted and the next one refused.
            if (suas >= c.srv.settings.maxCreaturesPerUser)
                throw MethodError(409, "Você já compartilha " + std::to_string(suas) +
                                           " criaturas, o máximo deste servidor: altere uma delas em vez de criar outra.");
            id = proximoIdCriatura(*conn, "monstro", "SELECT MAX(ID) FROM comum.monstro");
            cols.insert(cols.begin(), "ID");
            vals.insert(vals.begin(), Value(id));
            insereCriatura(*conn, "monstro", cols, vals);
        } else {
            // Copies compare stamps: a change within the same second still moves it on.
            if (const auto antes = conn->scalar("SELECT DATA_AT FROM comum.monstro WHERE ID = ?", {Value(id)}))
                if (!isNull(*antes) && valueText(*antes) >= stamp)
                    dataAt = stampDepoisCriatura(valueText(*antes));
            // If the stored stamp is 10:00:00 and the clock gives the same second, 10:00:01 is
            // written. A stored stamp ahead of the clock is likewise moved on by one second from
            // its own value.
            vals[vals.size() - 1] = Value(dataAt);
            std::string sets;
            for (const auto &col : cols)
                sets += (sets.empty() ? "" : ", ") + col + " = ?";
            // These two fill the placeholders of the WHERE clause, so they must follow the values
            // of the SET list.
            vals.insert(vals.end(), {Value(id), Value(autor)});
            // The WHERE clause is the ownership check: a missing creature and another user's both
            // match no row and get the same 403. It has to come before the child deletes, which
            // filter by creature id alone.
            if (conn->exec("UPDATE comum.monstro SET " + sets + " WHERE ID = ? AND ID_FON = 99 AND PAGINA = ?",
                           vals) != 1)
                throw MethodError(403, "Somente o autor altera a sua criatura.");
        }
        for (const auto &f : filhasCriatura()) {
            // Lists are replaced whole, not merged. Child rows therefore get new ids on every
            // save, even unchanged ones, and the client must take them from the answer.
            conn->exec(std::string("DELETE FROM comum.") + f.tabela + " WHERE " + f.chave + " = ?", {Value(id)});
            nlohmann::json novos = nlohmann::json::array();
            for (const auto &linha : filhas[f.tabela]) {
                const int64_t idFilha = proximoIdCriatura(*conn, "monstro_filho", {});
                // The row's id and its parent key go in front of the listed columns; `fv` below is
                // built in the same order.
                std::vector<std::string> fc{"ID", f.chave};
                fc.insert(fc.end(), f.colunas.begin(), f.colunas.end());
                std::vector<Value> fv{Value(idFilha), Value(id)};
                fv.insert(fv.end(), linha.begin(), linha.end());
                insereCriatura(*conn, f.tabela, fc, fv);
                // Pushed in request order, so the client can match ids to its rows by position.
                novos.push_back(idFilha);
            }
            ids[f.tabela] = novos;
        }
        // Deleted first in any case: a null "animal" just removes the row, and a new one reuses
        // the creature's id without clashing with the old.
        conn->exec("DELETE FROM comum.animal WHERE ID = ?", {Value(id)});
        if (animal) {
            std::vector<std::string> ac{"ID"};
            ac.insert(ac.end(), kColunasAnimalCriatura.begin(), kColunasAnimalCriatura.end());
            std::vector<Value> av{Value(id)};
            av.insert(av.end(), animal->begin(), animal->end());
            insereCriatura(*conn, "animal", ac, av);
        }
        // Matches on either column, so a race row tied to the creature under another ID goes too.
        conn->exec("DELETE FROM comum.raca WHERE ID = ? OR ID_MON = ?", {Value(id), Value(id)});
        if (raca) {
            std::vector<std::string> rc{"ID", "ID_MON"};
            rc.insert(rc.end(), kColunasRacaCriatura.begin(), kColunasRacaCriatura.end());
            // The race takes the creature's id as its own ID as well as in ID_MON, which is what
            // the ID_RAC of the raca_idm rows points to.
            std::vector<Value> rv{Value(id), Value(id)};
            rv.insert(rv.end(), raca->begin(), raca->end());
            insereCriatura(*conn, "raca", rc, rv);
        }
        // The picture row always carries the author and the name; its address only
        // changes when one is sent.
        if (!conn->scalar("SELECT ID FROM imagens.monstro WHERE ID = ?", {Value(id)}))
            conn->exec("INSERT INTO imagens.monstro (ID) VALUES (?)", {Value(id)});
        // Without an "imagem" these are four nulls, so IDENTIFICAR, TIPO and SUBTIPO are written
        // as null while the address is left alone.
        const std::vector<Value> img = imagem ? *imagem : std::vector<Value>(kColunasImagemCriatura.size());
        conn->exec("UPDATE imagens.monstro SET ID_FON = 99, PAGINA = ?, NOME = ?, IDENTIFICAR = ?, TIPO = ?,"
                   " SUBTIPO = ? WHERE ID = ?",
                   {Value(autor), monstro[0], img[1], img[2], img[3], Value(id)});
        // A null or empty address is skipped, so the stored one stays.
        if (std::holds_alternative<std::string>(img[0]) && !std::get<std::string>(img[0]).empty())
            conn->exec("UPDATE imagens.monstro SET IMAGEM = ? WHERE ID = ?", {img[0], Value(id)});
        falhaDeTeste(c);
    });
    // `dataAt` is the stamp actually stored, which may be later than the clock's; the client needs
    // this value, not its own time, to compare copies.
    return ok(nlohmann::json{{"id", id}, {"data_at", dataAt}, {"filhos", ids}});
}

}

void registrarCriaturas(Registro &r)
{
    // The whole creature travels as one text parameter and is parsed by the handler. A session is
    // required because its user becomes the author.
    r.add({"SalvarCriatura", Acesso::Sessao, {Param::Texto}, {}, false, salvarCriatura});
}

}
