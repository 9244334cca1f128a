#pragma once
// Temporary control of a character: while a grant of its campaign's master lives, the
// grantee opens, saves and polls that character as its owner would.

#include "Storage.h"

#include <cstdint>

namespace srv {

// True while the user holds a live grant over the character.
bool concessaoViva(Connection &conn, int64_t idPer, int64_t usuario);

}
