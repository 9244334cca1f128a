// The party's ledger moves that write several rows: taking items from a character and
// giving them back (with the compensation rows that keep its money as it was),
// repairs with their charge row, sales and group loot, undoing a sale and deleting a
// mistaken row. One transaction each; moves of the party's stock are the campaign's
// master's, while a character's owner sells, undoes a sale and deletes on his own rows.
#include "Registro.h"

#include "Settings.h"

#include <IniDocument.h>

#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>

namespace srv {

namespace {

constexpr int64_t kPegoMestre = 14;

struct Linha {
    int64_t id = 0, per = 0, perMst = 0, cmp = 0;
    Value idItem, valor, qtde, item;
    std::string origem, soma;
};

Linha ler(Connection &conn, int64_t id)
{
    Linha l;
    bool achou = false;
    conn.query("SELECT ID, COALESCE(ID_PER,0), COALESCE(ID_PER_MST,0), COALESCE(ID_CMP,0), ID_ITEM, VALOR, QTDE, ITEM,"
               " COALESCE(ORIGEM,''), COALESCE(SOMA,'') FROM campanha.itens WHERE ID = ?",
               {Value(id)}, [&](const Row &r) {
                   achou = true;
                   l.id = valueInt(r[0]);
                   l.per = valueInt(r[1]);
                   l.perMst = valueInt(r[2]);
                   l.cmp = valueInt(r[3]);
                   l.idItem = r[4];
                   l.valor = r[5];
                   l.qtde = r[6];
                   l.item = r[7];
                   l.origem = valueText(r[8]);
                   l.soma = valueText(r[9]);
                   return false;
               });
    if (!achou)
        throw MethodError(404, "Item não encontrado.");
    return l;
}

int64_t idParamItens(Chamada &c, size_t i, const char *oQue)
{
    const auto id = parseId(c.args.texto(i));
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

bool mestre(Connection &conn, Chamada &c, int64_t idCmp)
{
    return idCmp > 0 && membershipOf(conn, c.quem().userId, idCmp).master;
}

void exigeMestre(Connection &conn, Chamada &c, int64_t idCmp)
{
    if (!mestre(conn, c, idCmp))
        throw MethodError(403, "Somente o mestre da campanha pode mover os itens do grupo.");
}

// The campaign a character plays in (0 when none).
int64_t campanhaDe(Connection &conn, int64_t idPer)
{
    const auto v = conn.scalar("SELECT COALESCE(ID_CMP,0) FROM campanha.personagem WHERE ID = ?", {Value(idPer)});
    return v ? valueInt(*v) : 0;
}

// The compensation row of a bought item the master holds: it costs the character what
// the item cost him, so taking it changes no money.
void compensa(Connection &conn, const Linha &l, int64_t per, int64_t cmp)
{
    conn.exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, ORIGEM, NOTA, SOMA, CARGA, FLUTUA,"
              " CLASSIFICACAO, VALOR) VALUES (?, ?, ?, 'Item pego pelo Mestre (Saidas)', 'D', ?, 'S', 'S', 'N',"
              " 'Recurso', ?)",
              {Value(per), Value(cmp), Value(kPegoMestre), Value(valueText(l.idItem)), l.valor});
}

// Removes one compensation row of a bought item being given back, matched by the
// stored number, never by a text of it.
void descompensa(Connection &conn, const Linha &l, int64_t per, int64_t cmp)
{
    conn.exec("DELETE FROM campanha.itens WHERE ID = (SELECT ID FROM campanha.itens WHERE ID_PER = ? AND ID_CMP = ?"
              " AND ID_ITEM = ? AND NOTA = ? AND VALOR = ? ORDER BY ID DESC LIMIT 1)",
              {Value(per), Value(cmp), Value(kPegoMestre), Value(valueText(l.idItem)), l.valor});
}

// One item's move in one write transaction: the row is read inside it, and the test
// hook can still fail the move before it commits.
template <typename F>
Reply mudaItem(Chamada &c, F corpo)
{
    const int64_t id = idParamItens(c, 0, "Item");
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        corpo(*conn, ler(*conn, id), id);
        falhaDeTeste(c);
    });
    return ok(true);
}

Reply pegarItem(Chamada &c)
{
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t id) {
        if (l.per <= 0)
            throw MethodError(400, "O item não está com um personagem.");
        const int64_t cmp = campanhaDe(conn, l.per);
        exigeMestre(conn, c, cmp);
        if (l.cmp != 0 && l.cmp != cmp)
            throw MethodError(403, "O item é de outra campanha.");
        if (l.origem == "C")
            compensa(conn, l, l.per, cmp);
        conn.exec("UPDATE campanha.itens SET ID_PER_MST = ID_PER, ID_PER = 0, ID_CMP = ? WHERE ID = ?",
                  {Value(cmp), Value(id)});
    });
}

Reply devolverItem(Chamada &c)
{
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t id) {
        exigeMestre(conn, c, l.cmp);
        if (l.per != 0 || l.perMst <= 0)
            throw MethodError(400, "O item não foi pego de um personagem.");
        if (l.origem == "C")
            descompensa(conn, l, l.perMst, l.cmp);
        conn.exec("UPDATE campanha.itens SET ID_PER = ID_PER_MST, ID_PER_MST = NULL WHERE ID = ?", {Value(id)});
    });
}

// The campaign of parameter 0 (its master only) and a character of it in parameter 1.
std::pair<int64_t, int64_t> campanhaEPersonagem(Connection &conn, Chamada &c)
{
    int64_t cmp = 0;
    if (!membershipOf(conn, c.quem().userId, c.args.texto(0), cmp).master)
        throw MethodError(403, "Somente o mestre da campanha pode mover os itens do grupo.");
    const int64_t per = idParamItens(c, 1, "Personagem");
    return {cmp, per};
}

Reply pegarTudo(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const auto [cmp, per] = campanhaEPersonagem(*conn, c);
        if (campanhaDe(*conn, per) != cmp)
            throw MethodError(403, "O personagem não está nesta campanha.");
        // The whole ledger goes, money rows too; what carries an inherent bonus stays.
        conn->exec("DELETE FROM campanha.itens WHERE ID_ITEM = ? AND ID_PER = ?", {Value(kPegoMestre), Value(per)});
        conn->exec("UPDATE campanha.itens SET ID_PER_MST = ID_PER, ID_PER = 0, ID_CMP = ? WHERE ID_PER = ?"
                   " AND COALESCE(CUSTOM,'') NOT LIKE '%<BTP>22|%'",
                   {Value(cmp), Value(per)});
        falhaDeTeste(c);
    });
    return ok(true);
}

Reply devolverTudo(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const auto [cmp, per] = campanhaEPersonagem(*conn, c);
        std::vector<int64_t> ids;
        conn->query("SELECT ID FROM campanha.itens WHERE ID_PER_MST = ? AND COALESCE(ID_PER,0) = 0 AND ID_CMP = ?"
                    " AND ORIGEM = 'C' ORDER BY ID",
                    {Value(per), Value(cmp)}, [&](const Row &r) {
                        ids.push_back(valueInt(r[0]));
                        return true;
                    });
        for (int64_t id : ids)
            descompensa(*conn, ler(*conn, id), per, cmp);
        conn->exec("UPDATE campanha.itens SET ID_PER = ID_PER_MST, ID_PER_MST = NULL WHERE ID_PER_MST = ?"
                   " AND COALESCE(ID_PER,0) = 0 AND ID_CMP = ?",
                   {Value(per), Value(cmp)});
        falhaDeTeste(c);
    });
    return ok(true);
}

// A repair's charge: rules item, name, price, CONSUMO and CARGAS; empty for none.
struct Cobranca {
    int64_t idItem = 0;
    std::string item;
    double valor = 0;
    bool servico = false;   // a smith's work: CONSUMO and CARGAS Null
};

Reply repararItem(Chamada &c)
{
    const int64_t id = idParamItens(c, 0, "Item");
    const std::string pvTexto = c.args.texto(1);
    const auto opcao = parseId(c.args.texto(2));
    if (!opcao || *opcao < 1 || *opcao > 9)
        throw MethodError(400, "Opção de reparo inválida.");
    std::string digitos;
    for (char ch : pvTexto)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    const bool parcial = *opcao == 8 || *opcao == 9;
    const int64_t pv = parcial && !digitos.empty() ? std::strtoll(digitos.substr(0, 9).c_str(), nullptr, 10) : 0;
    double custo = 0;
    if (*opcao == 7 || *opcao == 8) {
        std::string t = c.args.texto(3);
        for (char &ch : t)
            if (ch == ',')
                ch = '.';
        char *fim = nullptr;
        custo = std::strtod(t.c_str(), &fim);
        if (t.empty() || fim == t.c_str() || *fim != '\0' || !std::isfinite(custo) || custo < 0)
            throw MethodError(400, "Custo do reparo inválido.");
    }
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Linha l = ler(*conn, id);
        exigeMestre(*conn, c, l.cmp);
        conn->exec("UPDATE campanha.itens SET PV = ? WHERE ID = ?", {Value(std::to_string(pv)), Value(id)});
        Cobranca cb;
        switch (*opcao) {
        case 1: cb = {1908, "Conjuração de Conserto", 5, false}; break;
        case 2: cb = {1908, "Conjuração de Tornar Inteiro", 20, false}; break;
        case 3: cb = {1908, "Conjuração de Tornar Inteiro", 50, false}; break;
        case 4: cb = {1908, "Conjuração de Tornar Inteiro", 80, false}; break;
        case 7:
        case 8: cb = {2026, "Ferreiro - " + valueText(l.item), custo, true}; break;
        default: break;
        }
        // The charge goes to whoever owns the item: its character, or the one the master
        // took it from; an item of the master's own stock is repaired at no one's cost.
        const int64_t dono = l.per > 0 ? l.per : l.perMst;
        if (cb.idItem && dono > 0) {
            const Value nada;
            conn->exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, CLASSIFICACAO, QTDE, ATUAL,"
                       " CONSUMO, CARGAS, ORIGEM, PERCENTUAL, FLUTUA, CARGA, SOMA) VALUES (?, ?, ?, ?, ?, 'Serviço', 1, 0,"
                       " ?, ?, 'C', 100, 'S', 'N', 'S')",
                       {Value(dono), Value(l.cmp), Value(cb.idItem), Value(cb.item), Value(cb.valor),
                        cb.servico ? nada : Value(std::string("1")), cb.servico ? nada : Value(std::string("1"))});
        }
        falhaDeTeste(c);
    });
    return ok(true);
}

// --- sales, group loot and deleting a row ------------------------------------------

double numeroLinhaItem(const Value &v)
{
    if (const auto *d = std::get_if<double>(&v))
        return *d;
    if (const auto *i = std::get_if<int64_t>(&v))
        return double(*i);
    if (const auto *t = std::get_if<std::string>(&v)) {
        char *fim = nullptr;
        const double d = std::strtod(t->c_str(), &fim);
        return fim != t->c_str() && std::isfinite(d) ? d : 0;
    }
    return 0;
}

// A number typed by a person: a decimal comma or dot, nothing else around it.
std::optional<double> numeroTextoItens(std::string t)
{
    for (char &ch : t)
        if (ch == ',')
            ch = '.';
    char *fim = nullptr;
    const double d = std::strtod(t.c_str(), &fim);
    if (t.empty() || fim == t.c_str() || *fim != '\0' || !std::isfinite(d) || std::fabs(d) > 1e12)
        return std::nullopt;
    return d;
}

std::optional<double> numeroParam(Chamada &c, size_t i)
{
    return numeroTextoItens(c.args.texto(i));
}

int64_t centavosVenda(double po) { return std::llround(po * 100); }
Value poDeCentavos(int64_t cents) { return Value(double(cents) / 100.0); }

bool donoDoPersonagem(Connection &conn, Chamada &c, int64_t per)
{
    return per > 0 && conn.scalar("SELECT 1 FROM campanha.personagem WHERE ID = ? AND ID_USU = ?",
                                  {Value(per), Value(c.quem().userId)})
                          .has_value();
}

// The row of a character whose owner or whose campaign's master calls; the campaign the
// character plays in. Anyone else is refused alike, so ids cannot be probed.
int64_t exigeDonoOuMestre(Connection &conn, Chamada &c, const Linha &l, const char *oQue)
{
    const int64_t cmp = l.per > 0 ? campanhaDe(conn, l.per) : l.cmp;
    const bool campanhaCerta = l.cmp == 0 || l.cmp == cmp;
    if (!campanhaCerta || !(donoDoPersonagem(conn, c, l.per) || mestre(conn, c, cmp)))
        throw MethodError(403, std::string("Somente o mestre da campanha ou o dono do personagem pode ") + oQue + ".");
    return cmp;
}

// What a sale reads of the sold row beyond the common columns.
struct Vendavel {
    double qtde = 0, atual = 0;
    Value flutua, cargas, classificacao, percentual;
};

Vendavel lerVendavel(Connection &conn, int64_t id)
{
    Vendavel v;
    conn.query("SELECT QTDE, ATUAL, FLUTUA, CARGAS, CLASSIFICACAO FROM campanha.itens WHERE ID = ?", {Value(id)},
               [&](const Row &r) {
                   v.qtde = numeroLinhaItem(r[0]);
                   v.atual = numeroLinhaItem(r[1]);
                   v.flutua = r[2];
                   v.cargas = r[3];
                   v.classificacao = r[4];
                   return false;
               });
    return v;
}

// The typed values of a sale: quantity asked, unit price after the percentage, the
// percentage and the note.
struct Venda {
    double qtde = 0, unitario = 0, percentual = 0;
    std::string nota;
};

Venda lerVenda(Chamada &c)
{
    Venda v;
    const auto q = numeroParam(c, 1), u = numeroParam(c, 2), p = numeroParam(c, 3);
    if (!q || *q <= 0)
        throw MethodError(400, "Quantidade inválida.");
    if (!u || *u < 0)
        throw MethodError(400, "Valor inválido.");
    if (!p || *p < 0 || *p > 10000)
        throw MethodError(400, "Percentual inválido.");
    v.qtde = *q;
    v.unitario = *u;
    v.percentual = *p;
    v.nota = c.args.texto(4);
    if (v.nota.size() > 4000)
        throw MethodError(400, "Nota longa demais.");
    return v;
}

// Takes what is sold off the row: min(asked, held). All of it closes the row under the
// sale's letter (CUSTOM kept as history, so an undone sale keeps its code); part of it
// leaves the rest held. The row's VALOR stays: what was paid for it stays spent.
double tiraVendido(Connection &conn, const Linha &l, const Vendavel &r, const Venda &v, const char *letra)
{
    if (l.origem != "C" && l.origem != "A" && l.origem != "R")
        throw MethodError(400, "Só um item comprado, adquirido ou recuperado pode ser vendido.");
    if (r.atual <= 0)
        throw MethodError(400, "O personagem não tem mais este item.");
    const double vendido = std::min(v.qtde, r.atual);
    if (vendido >= r.atual)
        conn.exec("UPDATE campanha.itens SET ATUAL = 0, CARGA = 'N', ORIGEM = ? WHERE ID = ?",
                  {Value(std::string(letra)), Value(l.id)});
    else
        conn.exec("UPDATE campanha.itens SET ATUAL = ? WHERE ID = ?", {Value(r.atual - vendido), Value(l.id)});
    return vendido;
}

void insereVenda(Connection &conn, const Linha &l, const Vendavel &r, const Venda &v, int64_t per, int64_t cmp,
                 const char *letra, double vendido, int64_t cents)
{
    conn.exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, ORIGEM, PERCENTUAL, VALOR, CARGA,"
              " FLUTUA, SOMA, CARGAS, NOTA, CLASSIFICACAO, ID_VENDIDO) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, 'N', ?, 'E', ?,"
              " ?, ?, ?)",
              {Value(per), Value(cmp), l.idItem, l.item, Value(vendido), Value(std::string(letra)), Value(v.percentual),
               poDeCentavos(cents), r.flutua, r.cargas, Value(v.nota), r.classificacao, Value(l.id)});
}

Reply venderItem(Chamada &c)
{
    const Venda v = lerVenda(c);
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t) {
        const int64_t cmp = exigeDonoOuMestre(conn, c, l, "vender o item");
        const Vendavel r = lerVendavel(conn, l.id);
        const double vendido = tiraVendido(conn, l, r, v, "V");
        insereVenda(conn, l, r, v, l.per, cmp, "V", vendido, centavosVenda(v.unitario * vendido));
    });
}

// Group loot: the sale's money shared among the campaign's player characters, counted
// here; the cents that do not divide go one each to the first of them.
Reply venderEspolio(Chamada &c)
{
    const Venda v = lerVenda(c);
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t) {
        const int64_t cmp = exigeDonoOuMestre(conn, c, l, "vender o item");
        if (cmp <= 0)
            throw MethodError(400, "O personagem não está em uma campanha.");
        std::vector<int64_t> jogadores;
        conn.query("SELECT ID FROM campanha.personagem WHERE TP = 'PDJ' AND ID_CMP = ? ORDER BY ID", {Value(cmp)},
                   [&](const Row &x) {
                       jogadores.push_back(valueInt(x[0]));
                       return true;
                   });
        if (jogadores.empty())
            throw MethodError(409, "Não há personagens jogadores na campanha para dividir o espólio.");
        const Vendavel r = lerVendavel(conn, l.id);
        const double vendido = tiraVendido(conn, l, r, v, "E");
        const int64_t total = centavosVenda(v.unitario * vendido);
        const int64_t n = int64_t(jogadores.size());
        for (int64_t i = 0; i < n; ++i)
            insereVenda(conn, l, r, v, jogadores[size_t(i)], cmp, "E", vendido, total / n + (i < total % n ? 1 : 0));
    });
}

// Deleting a mistaken row: the campaign's master any row of his campaign; the owner a
// row he bought or acquired and never used, when the campaign lets players delete (a
// character outside any campaign answers to its owner alone). The starting money is
// never deleted: the ledger's balance starts from it.
Reply excluirItem(Chamada &c)
{
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t id) {
        const int64_t cmp = l.per > 0 ? campanhaDe(conn, l.per) : l.cmp;
        const bool mestreDaLinha = (l.cmp == 0 || l.cmp == cmp) && mestre(conn, c, cmp);
        const bool dono = (l.cmp == 0 || l.cmp == cmp) && donoDoPersonagem(conn, c, l.per);
        if (!mestreDaLinha && !dono)
            throw MethodError(403, "Somente o mestre da campanha ou o dono do personagem pode excluir o item.");
        if (numeroLinhaItem(l.idItem) == 1 || valueText(l.item).rfind("Recursos Iniciais", 0) == 0)
            throw MethodError(409, "Não é possível excluir os Recursos Iniciais");
        if (!mestreDaLinha) {
            if (l.origem != "C" && l.origem != "A")
                throw MethodError(403, "Só uma compra ou aquisição pode ser excluída pelo jogador.");
            const Vendavel r = lerVendavel(conn, id);
            if (r.qtde != r.atual)
                throw MethodError(403, "Um item já usado não pode ser excluído pelo jogador.");
            if (cmp > 0) {
                const auto cfg = conn.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = ?", {Value(cmp)});
                IniDocument d;
                d.setText(cfg ? QString::fromStdString(valueText(*cfg)) : QString());
                if (d.value(QStringLiteral("Config"), QStringLiteral("DelItens")) != QLatin1String("True"))
                    throw MethodError(403, "A campanha não permite que os jogadores excluam itens.");
            }
        }
        conn.exec("DELETE FROM campanha.itens WHERE ID = ?", {Value(id)});
    });
}

Reply desfazerVenda(Chamada &c)
{
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t id) {
        const bool dono = donoDoPersonagem(conn, c, l.per);
        if (!dono && !mestre(conn, c, l.cmp))
            throw MethodError(403, "Somente o mestre da campanha ou o dono do personagem pode desfazer a venda.");
        if (l.origem != "V" || l.soma != "E")
            throw MethodError(400, "O item escolhido não é o dinheiro de uma venda.");
        // A sale of this system names the row it sold: the quantity sold goes back to it.
        const auto ligado = conn.scalar("SELECT ID_VENDIDO FROM campanha.itens WHERE ID = ?", {Value(id)});
        if (ligado && !isNull(*ligado) && valueInt(*ligado) > 0) {
            const int64_t vendido = valueInt(*ligado);
            const auto dela = conn.scalar("SELECT COALESCE(ID_PER,0) FROM campanha.itens WHERE ID = ?", {Value(vendido)});
            if (!dela || valueInt(*dela) != l.per)
                throw MethodError(404, "Não foi possivel localizar o Item original");
            // A closed row is held again as what it was: bought when it cost money.
            conn.exec("UPDATE campanha.itens SET ATUAL = COALESCE(ATUAL,0) + ?, ORIGEM = CASE WHEN ORIGEM <> 'V' THEN"
                      " ORIGEM WHEN SOMA = 'S' THEN 'C' ELSE 'A' END, CARGA = CASE WHEN ORIGEM = 'V' THEN 'S' ELSE CARGA"
                      " END WHERE ID = ?",
                      {Value(numeroLinhaItem(l.qtde)), Value(vendido)});
            conn.exec("DELETE FROM campanha.itens WHERE ID = ?", {Value(id)});
            return;
        }
        std::vector<int64_t> vendidos;
        conn.query("SELECT ID FROM campanha.itens WHERE ITEM = ? AND ID_ITEM = ? AND ATUAL = 0 AND ORIGEM = 'V'"
                   " AND ID < ? AND ID_PER = ? AND QTDE = ? ORDER BY ID DESC LIMIT 2",
                   {l.item, l.idItem, Value(id), Value(l.per), l.qtde}, [&](const Row &r) {
                       vendidos.push_back(valueInt(r[0]));
                       return true;
                   });
        if (vendidos.empty())
            throw MethodError(404, "Não foi possivel localizar o Item original");
        if (vendidos.size() > 1)
            throw MethodError(409, "Não foi possivel definir o Item original");
        conn.exec("UPDATE campanha.itens SET ATUAL = QTDE, ORIGEM = 'C', CARGA = 'S' WHERE ID = ?",
                  {Value(vendidos.front())});
        conn.exec("DELETE FROM campanha.itens WHERE ID = ?", {Value(id)});
    });
}


// One piece of ammunition spent: taken from the first of the character's stacks of that
// ammunition that holds one, in one transaction, so two copies shooting at once can
// never both take the last piece. Answers the pieces left, -1 when there was none.
Reply consumirMunicao(Chamada &c)
{
    const int64_t per = idParamItens(c, 0, "Personagem");
    const int64_t item = idParamItens(c, 1, "Item");
    int64_t restantes = -1;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t dono = 0, cmp = 0;
        bool achou = false;
        conn->query("SELECT COALESCE(ID_USU,0), COALESCE(ID_CMP,0) FROM campanha.personagem WHERE ID = ?",
                    {Value(per)}, [&](const Row &r) {
                        achou = true;
                        dono = valueInt(r[0]);
                        cmp = valueInt(r[1]);
                        return false;
                    });
        // An unknown character is refused like someone else's, so ids cannot be probed.
        if (!achou || (dono != c.quem().userId && !mestre(*conn, c, cmp)))
            throw MethodError(403, "Somente o dono do personagem ou o mestre da campanha pode gastar a munição.");
        double total = 0;
        int64_t primeira = 0;
        conn->query("SELECT ID, ATUAL FROM campanha.itens WHERE ID_PER = ? AND ID_ITEM = ? AND ATUAL >= 1 ORDER BY ID",
                    {Value(per), Value(item)}, [&](const Row &r) {
                        if (primeira == 0)
                            primeira = valueInt(r[0]);
                        if (const auto *d = std::get_if<double>(&r[1]))
                            total += *d;
                        else
                            total += double(valueInt(r[1]));
                        return true;
                    });
        restantes = -1;
        if (primeira == 0 || total < 1)
            return;
        if (conn->exec("UPDATE campanha.itens SET ATUAL = ATUAL - 1 WHERE ID = ? AND ATUAL >= 1", {Value(primeira)}) != 1)
            throw MethodError(409, "A munição mudou durante o disparo; tente de novo.");
        restantes = int64_t(total - 1);
        falhaDeTeste(c);
    });
    return ok(restantes);
}


// --- gifts, loans, payments and returns between characters -------------------------

// What a transfer reads of the giving row beyond the common columns.
struct Transferivel {
    double atual = 0;
    Value consumo, cargas, flutua, carga, nota, custom, classificacao;
};

Transferivel lerTransferivel(Connection &conn, int64_t id)
{
    Transferivel t;
    conn.query("SELECT ATUAL, CONSUMO, CARGAS, FLUTUA, CARGA, NOTA, CUSTOM, CLASSIFICACAO FROM campanha.itens"
               " WHERE ID = ?",
               {Value(id)}, [&](const Row &r) {
                   t.atual = numeroLinhaItem(r[0]);
                   t.consumo = r[1];
                   t.cargas = r[2];
                   t.flutua = r[3];
                   t.carga = r[4];
                   t.nota = r[5];
                   t.custom = r[6];
                   t.classificacao = r[7];
                   return false;
               });
    return t;
}

// The money kinds of giver and receiver by the choice's position: a gift, a loan, a
// payment; combat loot is handed over as a gift.
constexpr int64_t kDinheiroDoador[] = {8, 4, 7, 8};
constexpr int64_t kDinheiroReceptor[] = {12, 13, 5, 12};

// A text the client composed, cut where the ledger shows it (0: not cut).
std::string textoTransferencia(const std::vector<std::string> &t, size_t i, size_t corte)
{
    std::string s = i < t.size() ? t[i] : std::string();
    if (corte > 0) {
        const QString q = QString::fromStdString(s);
        if (q.size() > qsizetype(corte))
            s = q.left(qsizetype(corte)).toStdString();
    }
    if (s.size() > 4000)
        throw MethodError(400, "Texto da transferência longo demais.");
    return s;
}

// One hand-over: the giver's change and the receiver's row in one transaction. The caller
// owns the giving character or masters its campaign; the receiver is another character
// of that campaign; a player character gives only what it holds. Texts: the giver's
// text (or note), the receiver's text, and for an item the name it arrives under and its
// true name ("" keeps the row's name and stores none).
Reply transferirItem(Chamada &c)
{
    const int64_t id = idParamItens(c, 0, "Item");
    const int64_t receptor = idParamItens(c, 1, "Personagem");
    const auto operacao = parseId(c.args.texto(2));
    if (!operacao || *operacao < 0 || *operacao > 4)
        throw MethodError(400, "Operação de transferência inválida.");
    const auto quantidade = numeroParam(c, 3);
    if (!quantidade || *quantidade <= 0)
        throw MethodError(400, "Valor ou quantidade inválido.");
    const std::vector<std::string> textos = c.args.lista(4);
    nlohmann::json resposta;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Linha l = ler(*conn, id);
        const int64_t cmp = l.per > 0 ? campanhaDe(*conn, l.per) : 0;
        if (l.per <= 0 || cmp <= 0 || (l.cmp != 0 && l.cmp != cmp) ||
            !(donoDoPersonagem(*conn, c, l.per) || mestre(*conn, c, cmp)))
            throw MethodError(403, "Somente o dono do personagem ou o mestre da campanha pode transferir o item.");
        if (receptor == l.per || campanhaDe(*conn, receptor) != cmp)
            throw MethodError(403, "O destinatário não é outro personagem da campanha.");
        const auto tp = conn->scalar("SELECT COALESCE(TP,'') FROM campanha.personagem WHERE ID = ?", {Value(l.per)});
        const bool pdm = tp && valueText(*tp) == "PDM";
        if (*operacao >= 3 && !pdm)
            throw MethodError(403, "Somente um personagem do mestre entrega espólio de combate.");
        if (l.origem == "I" || l.origem == "X" || l.origem == "T")
            throw MethodError(400, "Este item não pode ser transferido.");
        const Transferivel t = lerTransferivel(*conn, id);
        if (l.origem == "D") {
            if (*operacao > 3)
                throw MethodError(400, "Operação de transferência inválida.");
            const int64_t cents = centavosVenda(*quantidade);
            if (cents <= 0)
                throw MethodError(400, "Valor ou quantidade inválido.");
            if (!pdm) {
                const auto saldo = conn->scalar("SELECT COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR"
                                                " ELSE 0 END), 0) FROM campanha.itens WHERE ID_PER = ?",
                                                {Value(l.per)});
                if (cents > centavosVenda(saldo ? numeroLinhaItem(*saldo) : 0))
                    throw MethodError(409, "O valor é maior do que o que o personagem possui.");
            }
            const size_t k = size_t(*operacao);
            conn->exec("INSERT INTO campanha.itens (ID_PER, ITEM, ID_ITEM, ORIGEM, VALOR, CARGA, FLUTUA, SOMA, ID_PER_TRANS,"
                       " CLASSIFICACAO, ID_CMP) VALUES (?, ?, ?, 'D', ?, 'N', 'N', 'S', ?, ?, ?)",
                       {Value(l.per), Value(textoTransferencia(textos, 0, 200)), Value(kDinheiroDoador[k]),
                        poDeCentavos(cents), Value(receptor), t.classificacao, Value(cmp)});
            resposta["doador"] = conn->lastInsertId();
            falhaDeTeste(c);
            conn->exec("INSERT INTO campanha.itens (ID_PER, ITEM, ID_ITEM, ORIGEM, VALOR, CARGA, FLUTUA, SOMA, ID_PER_REC,"
                       " CLASSIFICACAO, ID_CMP) VALUES (?, ?, ?, 'D', ?, 'N', 'N', 'E', ?, 'Recurso', ?)",
                       {Value(receptor), Value(textoTransferencia(textos, 1, 200)), Value(kDinheiroReceptor[k]),
                        poDeCentavos(cents), Value(l.per), Value(cmp)});
            resposta["receptor"] = conn->lastInsertId();
            return;
        }
        const double q = *quantidade, a = t.atual;
        if (a <= 0 && !pdm)
            throw MethodError(409, "O personagem não tem mais este item.");
        if (q > a && !pdm)
            throw MethodError(409, "A quantidade é maior do que o que o personagem possui.");
        const double valor = numeroLinhaItem(l.valor);
        // A bought row's VALOR is the money the ledger took for the whole purchase: it
        // stays spent, as in a sale, and its unit price is that of the quantity bought.
        const bool comprado = l.soma == "S";
        const double comprada = numeroLinhaItem(l.qtde);
        const double base = comprado && comprada > 0 ? comprada : a;
        const double unitario = base > 0 ? valor / base : valor;
        const std::string notaDoador = valueText(t.nota).empty() ? textoTransferencia(textos, 0, 0) : valueText(t.nota);
        if (q == a) {
            conn->exec("UPDATE campanha.itens SET ORIGEM = 'T', ATUAL = 0, ID_PER_TRANS = ?, NOTA = ? WHERE ID = ?",
                       {Value(receptor), Value(notaDoador), Value(id)});
        } else if (q < a && comprado) {
            conn->exec("UPDATE campanha.itens SET ATUAL = ?, NOTA = ? WHERE ID = ?",
                       {Value(a - q), Value(notaDoador), Value(id)});
        } else if (q < a) {
            conn->exec("UPDATE campanha.itens SET ATUAL = ?, NOTA = ?, VALOR = ? WHERE ID = ?",
                       {Value(a - q), Value(notaDoador), Value(unitario * (a - q)), Value(id)});
        } else {
            // The master's character hands out more than it holds: its own row stays.
            conn->exec("UPDATE campanha.itens SET NOTA = ? WHERE ID = ?", {Value(notaDoador), Value(id)});
        }
        falhaDeTeste(c);
        std::string recebido = textoTransferencia(textos, 2, 0);
        if (*operacao != 4 || recebido.empty())
            recebido = valueText(l.item);
        const std::string verdadeiro = textoTransferencia(textos, 3, 0);
        std::string custom = valueText(t.custom);
        for (char &ch : custom)
            if (ch == ',')
                ch = ';';
        const Value nada;
        conn->exec("INSERT INTO campanha.itens (ID_PER, ID_ITEM, ID_CMP, ID_PER_REC, ITEM, QTDE, ATUAL, CONSUMO, CARGAS,"
                   " ORIGEM, PERCENTUAL, VALOR, FLUTUA, CARGA, NOTA, CUSTOM, CLASSIFICACAO, IDENTIFICAR) VALUES (?, ?, ?,"
                   " ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
                   {Value(receptor), l.idItem, Value(cmp), Value(l.per), Value(recebido), Value(q), Value(q), t.consumo,
                    t.cargas, Value(std::string(*operacao == 4 ? "I" : "A")),
                    Value(q == a && !comprado ? valor : unitario * q),
                    t.flutua, t.carga, Value(textoTransferencia(textos, 1, 200)),
                    isNull(t.custom) ? nada : Value(custom), t.classificacao,
                    verdadeiro.empty() ? nada : Value(verdadeiro)});
        resposta["receptor"] = conn->lastInsertId();
    });
    return ok(resposta);
}

}

// One more hit on an armour, shield or weapon that met a blow. The target's copy wears
// its own armour and the attacker's weapon, so any member of the campaign the item's
// character plays in may ask it; PV is a text column, counted here in whole numbers.
Reply desgasteItem(Chamada &c)
{
    return mudaItem(c, [&](Connection &conn, const Linha &l, int64_t id) {
        const int64_t cmp = l.per > 0 ? campanhaDe(conn, l.per) : 0;
        if (cmp <= 0 || (l.cmp != 0 && l.cmp != cmp) || !membershipOf(conn, c.quem().userId, cmp).member())
            throw MethodError(403, "O item não é de um personagem da sua campanha.");
        const auto pv = conn.scalar("SELECT PV FROM campanha.itens WHERE ID = ?", {Value(id)});
        const auto atual = pv ? parseId(valueText(*pv)) : std::nullopt;
        const int64_t novo = (atual && *atual > 0 ? *atual : 0) + 1;
        conn.exec("UPDATE campanha.itens SET PV = ? WHERE ID = ?", {Value(std::to_string(novo)), Value(id)});
    });
}

// The master's verdict on a player's attempt to identify an item: 1 identifies it (its
// true name, kept in IDENTIFICAR, becomes its name), 2 lets it be used still unidentified,
// 3 changes nothing. Only the master of the campaign the item's character plays in may
// give it; the answer is that character, who is told the verdict.
Reply identificarItem(Chamada &c)
{
    const int64_t id = idParamItens(c, 0, "Item");
    const auto resultado = parseId(c.args.texto(1));
    if (!resultado || *resultado < 1 || *resultado > 3)
        throw MethodError(400, "Resultado da identificação inválido.");
    int64_t dono = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Linha l = ler(*conn, id);
        if (l.per <= 0)
            throw MethodError(400, "O item não está com um personagem.");
        const int64_t cmp = campanhaDe(*conn, l.per);
        if (!mestre(*conn, c, cmp) || (l.cmp != 0 && l.cmp != cmp))
            throw MethodError(403, "Somente o mestre da campanha do personagem pode identificar o item.");
        // Only an unidentified row keeps its true name in IDENTIFICAR; on any other row
        // that column is a description, and a bought row must stay bought.
        if (*resultado != 3 && l.origem != "I" && l.origem != "X")
            throw MethodError(409, "O item já está identificado.");
        if (*resultado == 1)
            conn->exec("UPDATE campanha.itens SET ITEM = COALESCE(NULLIF(TRIM(IDENTIFICAR), ''), ITEM), ORIGEM = 'A'"
                       " WHERE ID = ?",
                       {Value(id)});
        else if (*resultado == 2)
            conn->exec("UPDATE campanha.itens SET ORIGEM = 'I' WHERE ID = ?", {Value(id)});
        dono = l.per;
        falhaDeTeste(c);
    });
    return ok(dono);
}

// --- combat loot handed to the party -----------------------------------------------

// One line of a hand-out, as the loot form sends it: kind ("D" money, "C" a stock row of
// the campaign, "R" a rules item), recipient, id (stock row or rules item), name, origin
// ("A", "I", "X"), true name, quantity, value (money; a rules item's unit value), custom
// code, CARGAS, CLASSIFICACAO, CONSUMO.
constexpr size_t kCamposEspolio = 12;
constexpr int64_t kGanhosEspolios = 2;

std::string campoEspolio(const std::vector<std::string> &l, size_t i, size_t limite)
{
    const std::string &t = l[i];
    if (t.size() > limite)
        throw MethodError(400, "Texto de espólio longo demais.");
    return t;
}

double numeroEspolio(const std::vector<std::string> &l, size_t i, bool positivo)
{
    const auto v = numeroTextoItens(l[i]);
    if (!v || *v < 0 || (positivo && *v <= 0))
        throw MethodError(400, "Quantidade ou valor de espólio inválido.");
    return *v;
}

int64_t inteiroEspolio(const std::vector<std::string> &l, size_t i)
{
    if (l[i].empty())
        return 0;
    const auto v = parseId(l[i]);
    if (!v || *v < 0)
        throw MethodError(400, "Número de espólio inválido.");
    return *v;
}

// The campaign's master hands the loot of a combat out in one transaction: money rows,
// stock rows of that campaign moved to their recipient, rules items inserted for them.
// Every recipient is a character of that campaign; any refused line writes nothing.
// Answers the ids of the rows written, in the lines' order.
Reply entregarEspolios(Chamada &c)
{
    const std::vector<std::string> campos = c.args.lista(1);
    if (campos.empty() || campos.size() % kCamposEspolio != 0 || campos.size() > kCamposEspolio * 2000)
        throw MethodError(400, "Lista de espólios inválida.");
    nlohmann::json escritas = nlohmann::json::array();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0;
        if (!membershipOf(*conn, c.quem().userId, c.args.texto(0), cmp).master || cmp <= 0)
            throw MethodError(403, "Somente o mestre da campanha entrega os espólios.");
        for (size_t i = 0; i < campos.size(); i += kCamposEspolio) {
            const std::vector<std::string> l(campos.begin() + long(i), campos.begin() + long(i + kCamposEspolio));
            const std::string &tipo = l[0];
            const auto per = parseId(l[1]);
            if (!per || *per <= 0 || campanhaDe(*conn, *per) != cmp)
                throw MethodError(403, "O destinatário não é um personagem da campanha.");
            if (tipo == "D") {
                const double valor = numeroEspolio(l, 7, true);
                conn->exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, ORIGEM, VALOR, CARGA, FLUTUA,"
                           " CLASSIFICACAO, SOMA) VALUES (?, ?, ?, 'Ganhos e Expólios (Entrada)', 'D', ?, 'N', 'N',"
                           " 'Recurso', 'E')",
                           {Value(*per), Value(cmp), Value(kGanhosEspolios), poDeCentavos(centavosVenda(valor))});
                escritas.push_back(conn->lastInsertId());
                continue;
            }
            const std::string &origem = l[4];
            if (origem != "A" && origem != "I" && origem != "X")
                throw MethodError(400, "Origem de espólio inválida.");
            const std::string item = campoEspolio(l, 3, 200), identificar = campoEspolio(l, 5, 200);
            const double qtdeLida = numeroEspolio(l, 6, true);
            const Value qtde(qtdeLida);
            const auto id = parseId(l[2]);
            if (!id || *id <= 0)
                throw MethodError(400, "Item de espólio inválido.");
            if (tipo == "C") {
                const auto estoque = conn->scalar("SELECT ID FROM campanha.itens WHERE ID = ? AND COALESCE(ID_PER,-1) = 0"
                                                  " AND ID_CMP = ?",
                                                  {Value(*id), Value(cmp)});
                if (!estoque)
                    throw MethodError(403, "O item customizado não é do estoque da campanha.");
                conn->exec("UPDATE campanha.itens SET ID_PER = ?, ITEM = ?, ORIGEM = ?, IDENTIFICAR = ?, QTDE = ? WHERE ID = ?",
                           {Value(*per), Value(item), Value(origem), Value(identificar), qtde, Value(*id)});
                escritas.push_back(*id);
            } else if (tipo == "R") {
                const double unitario = numeroEspolio(l, 7, false);
                const std::string custom = campoEspolio(l, 8, 4000), classificacao = campoEspolio(l, 10, 100);
                conn->exec("INSERT INTO campanha.itens (ITEM, ORIGEM, ID_ITEM, ID_PER, ID_CMP, QTDE, ATUAL, PERCENTUAL, VALOR,"
                           " CARGA, FLUTUA, CUSTOM, CARGAS, CLASSIFICACAO, CONSUMO, IDENTIFICAR) VALUES (?, ?, ?, ?, ?, ?, ?,"
                           " 100, ?, 'S', 'N', ?, ?, ?, ?, ?)",
                           {Value(item), Value(origem), Value(*id), Value(*per), Value(cmp), qtde, qtde,
                            poDeCentavos(centavosVenda(unitario * qtdeLida)), custom.empty() ? Value() : Value(custom),
                            Value(inteiroEspolio(l, 9)), classificacao.empty() ? Value() : Value(classificacao),
                            Value(inteiroEspolio(l, 11)), Value(identificar)});
                escritas.push_back(conn->lastInsertId());
            } else {
                throw MethodError(400, "Tipo de espólio inválido.");
            }
        }
        falhaDeTeste(c);
    });
    return ok(escritas);
}

void registrarItens(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"PegarItem", Acesso::Sessao, {T}, {}, false, pegarItem});
    r.add({"DevolverItem", Acesso::Sessao, {T}, {}, false, devolverItem});
    r.add({"PegarTudo", Acesso::Sessao, {T, T}, {}, false, pegarTudo});
    r.add({"DevolverTudo", Acesso::Sessao, {T, T}, {}, false, devolverTudo});
    r.add({"RepararItem", Acesso::Sessao, {T, T, T}, {T}, false, repararItem});
    r.add({"DesfazerVenda", Acesso::Sessao, {T}, {}, false, desfazerVenda});
    r.add({"VenderItem", Acesso::Sessao, {T, T, T, T}, {T}, false, venderItem});
    r.add({"VenderEspolio", Acesso::Sessao, {T, T, T, T}, {T}, false, venderEspolio});
    r.add({"ExcluirItem", Acesso::Sessao, {T}, {}, false, excluirItem});
    r.add({"DesgasteItem", Acesso::Sessao, {T}, {}, false, desgasteItem});
    r.add({"ConsumirMunicao", Acesso::Sessao, {T, T}, {}, false, consumirMunicao});
    r.add({"IdentificarItem", Acesso::Sessao, {T, T}, {}, false, identificarItem});
    r.add({"Transferir", Acesso::Sessao, {T, T, T, T}, {Param::Lista}, false, transferirItem});
    r.add({"EntregarEspolios", Acesso::Sessao, {T, Param::Lista}, {}, false, entregarEspolios});
}

}

namespace srv {

void venderLinhaParaLoja(Connection &conn, int64_t idLinha, double qtde, double unitario, double percentual)
{
    const Linha l = ler(conn, idLinha);
    const Vendavel r = lerVendavel(conn, idLinha);
    Venda v;
    v.qtde = qtde;
    v.unitario = unitario;
    v.percentual = percentual;
    const double vendido = tiraVendido(conn, l, r, v, "V");
    insereVenda(conn, l, r, v, l.per, campanhaDe(conn, l.per), "V", vendido, centavosVenda(unitario * vendido));
}

}
