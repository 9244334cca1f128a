/*
 * Each accessor builds its one shared object on first call, then returns that same object.
 */
#include "EstadoRolagem.h"

TEstadoRolagem &EstadoRolagem()
{
    static TEstadoRolagem e;
    return e;
}

#include "VizinhosRolagem.h"

TVizinhosRolagem &VizinhosRolagem()
{
    static TVizinhosRolagem v;
    return v;
}
