/*
 * Reports a received command as still in hand.
 */
#include "Recepcao.h"

#include "Sessao.h"

namespace Recepcao {

bool Ocupada() { return !Sessao().vCallDano.isEmpty(); }

}
