#pragma once
// The name other users see for an account: the one routine that decodes it, for every
// method that shows one user's name to another.

#include "Storage.h"

#include <cstdint>
#include <string>

namespace srv {

// The stored user name decoded; "" when the account does not exist. Never the e-mail,
// the phone or the access level of the row.
std::string nomeVisivel(Connection &c, int64_t idUsuario);

}
