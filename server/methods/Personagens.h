#pragma once
// A character's clean-up that several methods share: its favourite allies leave the
// combat roster of its campaign.

#include "Storage.h"

#include <cstdint>

namespace srv {

// Deletes from [Aliados] of the combat document of the character's campaign the roster
// keys (vTPINI) of the favourite allies its sheet names: for the campaign's master any
// of them, for anyone else (`quem`) only the keys of allies of his own characters. Runs
// inside the caller's transaction; answers how many keys went. A character outside any
// campaign, or without such allies, changes nothing.
int removerAliados(Connection &conn, int64_t idPer, int64_t quem);

}
