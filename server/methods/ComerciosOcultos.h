#pragma once
// Shops a campaign's master hid from its players (campanha.comercios_ocultos). The read
// rule of campanha.local and the methods that sell or buy ask the same question here.

#include "Storage.h"

#include <cstdint>

namespace srv {

// True when the place is hidden in a campaign the user belongs to without being its
// master: a player of two campaigns sees a shop hidden in either as hidden.
bool comercioOculto(Connection &conn, int64_t usuario, int64_t idLocal);

}
