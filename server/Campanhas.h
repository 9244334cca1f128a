#pragma once
// Deleting a campaign with what hangs on it, and handing it to another master: the one
// routine for each, for the campaign form and the account deletion.

#include "Storage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace srv {

// Deletes campaign idCmp and its rows inside the caller's transaction. Player
// characters stay with their owners; places shared with every user (COMUM
// above 0) stay for the campaigns that use them.
void excluirCampanha(Connection &conn, int64_t idCmp);

// A column naming a user on the rows of a campaign (ID_CMP) that belong to its master:
// a handover writes the new master there, on the rows `onde` picks (? = the old master).
struct ColunaDoMestre {
    const char *tabela;   // schema.table
    const char *coluna;
    const char *onde;     // extra condition, "" for every row of the campaign
};
const std::vector<ColunaDoMestre> &colunasDoMestre();

// Tables with a campaign column whose user columns name someone else (a voter, an
// invitee, a note's author) or that name no user at all: a handover leaves them.
const std::vector<std::string> &tabelasSemMestre();

// Hands campaign idCmp from `velho` to `novo` inside the caller's transaction.
void transferirCampanha(Connection &conn, int64_t idCmp, int64_t velho, int64_t novo);

}
