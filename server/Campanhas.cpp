#include "Campanhas.h"

namespace srv {

void excluirCampanha(Connection &conn, int64_t idCmp)
{
    const Value k(idCmp);
    // The non-player characters and what hangs on them.
    const char *pdm = "(SELECT ID FROM campanha.personagem WHERE TP = 'PDM' AND ID_CMP = ?)";
    for (const char *t : {"ativos", "itens", "magias", "titulo", "callback"})
        conn.exec(std::string("DELETE FROM campanha.") + t + " WHERE ID_PER IN " + pdm, {k});
    conn.exec("DELETE FROM campanha.personagem WHERE TP = 'PDM' AND ID_CMP = ?", {k});
    for (const char *t : {"ativos", "alvos", "callback", "concessao", "convite", "itens", "tokens"})
        conn.exec(std::string("DELETE FROM campanha.") + t + " WHERE ID_CMP = ?", {k});
    // Its hidden shops' rows, and those other campaigns kept of the places it takes along.
    conn.exec("DELETE FROM campanha.comercios_ocultos WHERE ID_CMP = ? OR ID_LOC IN (SELECT ID FROM campanha.local "
              "WHERE COALESCE(COMUM, 0) = 0 AND ID_CMP = ?)",
              {k, k});
    conn.exec("DELETE FROM campanha.local WHERE COALESCE(COMUM, 0) = 0 AND ID_CMP = ?", {k});
    conn.exec("DELETE FROM campanha.respquiz WHERE ID_CMP = ? OR ID_QUIZ IN (SELECT ID FROM campanha.quiz WHERE ID_CMP = ?)",
              {k, k});
    conn.exec("DELETE FROM campanha.quiz WHERE ID_CMP = ?", {k});
    // Session times: the creators' rows and every copy of them.
    conn.exec("DELETE FROM logins.agenda WHERE ID_CMP = ? OR ID_COM IN (SELECT ID FROM logins.agenda WHERE ID_CMP = ?"
              " AND ID_COM = ID)",
              {k, k});
    conn.exec("DELETE FROM imagens.mon_cmp WHERE ID_CMP = ?", {k});
    conn.exec("DELETE FROM imagens.mon_mod WHERE ID_CMP = ?", {k});
    conn.exec("DELETE FROM imagens.token WHERE ID_CMP = ?", {k});
    // The guilds it chose stay with their authors.
    conn.exec("DELETE FROM comum.orgs WHERE ID_CMP = ?", {k});
    conn.exec("DELETE FROM campanha.campanha WHERE ID = ?", {k});
}

const std::vector<ColunaDoMestre> &colunasDoMestre()
{
    static const std::vector<ColunaDoMestre> c = {
        {"campanha.campanha", "ID_USU", ""},
        // The cast, whoever of its masters made it; the players' characters stay theirs.
        {"campanha.personagem", "ID_USU", "COALESCE(TP, '') <> 'PDJ'"},
        // The grants the old master held in it; he keeps what a member keeps.
        {"campanha.concessao", "ID_USU", "ID_USU = ?"},
        // Only its masters put places and polls into a campaign.
        {"campanha.local", "ID_USU", ""},
        {"campanha.quiz", "ID_USU", ""},
        {"campanha.convite", "ID_MST", ""},
        // Session times the old master set for it (the members' copies stay theirs).
        {"logins.agenda", "ID_USU", "ID_USU = ?"},
        {"imagens.token", "ID_USU", "ID_USU = ?"},
    };
    return c;
}

const std::vector<std::string> &tabelasSemMestre()
{
    static const std::vector<std::string> t = {
        // Its user is the voter, the invitee, the note's author.
        "campanha.respquiz", "comum.magia",
        // ID_CMP holds the author's user id: a library entry, which the campaign only chose (comum.orgs).
        "comum.listas",
        // Rows of the campaign naming no user: they follow the campaign.
        "campanha.itens", "campanha.ativos", "campanha.alvos", "campanha.callback", "campanha.tokens",
        "campanha.magias", "campanha.titulo", "campanha.comercios_ocultos", "imagens.mon_cmp", "imagens.mon_mod",
        "comum.orgs",
        // Which server process serves a queue of the campaign: no user's.
        "campanha.canal_dono",
    };
    return t;
}

void transferirCampanha(Connection &conn, int64_t idCmp, int64_t velho, int64_t novo)
{
    const Value n(novo), k(idCmp), v(velho);
    // The new master's own copies of the old master's session times go: the times become his.
    conn.exec("DELETE FROM logins.agenda WHERE ID_USU = ? AND ID_COM <> ID AND ID_COM IN (SELECT ID FROM logins.agenda"
              " WHERE ID_CMP = ? AND ID_USU = ? AND ID_COM = ID)",
              {n, k, v});
    for (const ColunaDoMestre &c : colunasDoMestre()) {
        const std::string onde = std::string(c.onde);
        Params p{n, k};
        if (onde.find('?') != std::string::npos)
            p.push_back(v);
        const std::string campanha = std::string(c.tabela) == "campanha.campanha" ? "ID" : "ID_CMP";
        conn.exec(std::string("UPDATE ") + c.tabela + " SET " + c.coluna + " = ? WHERE " + campanha + " = ?" +
                      (onde.empty() ? "" : " AND " + onde),
                  p);
    }
}

}

