#pragma once
// Shops a campaign's master hid from its players (campanha.comercios_ocultos). The read
// rule of campanha.local and the methods that sell or buy ask the same question here.

#include "Storage.h"

#include <cstdint>

namespace srv {

// True when the place is hidden in a campaign the user belongs to without being its
// master: a player of two campaigns sees a shop hidden in either as hidden.
bool comercioOculto(Connection &conn, int64_t usuario, int64_t idLocal);

// Campaigns kept before the table existed: those whose settings list hidden shops
// ([Comercios] Proibidos) and that have no row of the table get one per listed shop that
// OcultarComercios would accept (a whole-number id of a shop of the campaign or shared);
// the rest of the list (words, other places, gone ids) is dropped from it, so that the
// list and the table agree and the master's next change of it is not refused. Campaigns
// with rows were written by OcultarComercios and are left alone: a second run changes nothing.
void acertaComerciosOcultos(Connection &conn);

}
