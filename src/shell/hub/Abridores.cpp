/*
 * Holds the one table of form openers, created on first use.
 */
#include "Abridores.h"

namespace Shell {

TAbridores &Abridores()
{
    static TAbridores a;
    return a;
}

}
