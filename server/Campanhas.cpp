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

}
