/*
 * Keeps one creature state for the whole program, built on the first call.
 */
#include "EstadoCriatura.h"

TEstadoCriatura &EstadoCriatura()
{
    static TEstadoCriatura e;
    return e;
}
