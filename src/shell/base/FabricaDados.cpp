/*
 * Holds the one shared hook table, empty until first wired.
 */
#include "FabricaDados.h"

namespace Shell {

TFabricaDados &FabricaDados()
{
    static TFabricaDados f;
    return f;
}

}
