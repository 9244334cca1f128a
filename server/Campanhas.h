#pragma once
// Deleting a campaign with what hangs on it: the one routine for the campaign
// form's deletion and the account deletion.

#include "Storage.h"

#include <cstdint>

namespace srv {

// Deletes campaign idCmp and its rows inside the caller's transaction. Player
// characters stay with their owners; places shared with every user (COMUM
// above 0) stay for the campaigns that use them.
void excluirCampanha(Connection &conn, int64_t idCmp);

}
