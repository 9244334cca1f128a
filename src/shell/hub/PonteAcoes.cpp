/*
 * Holds the program's single hook table, its hooks empty until filled.
 */
#include "PonteAcoes.h"

namespace Shell {

TPonteAcoes &PonteAcoes()
{
    static TPonteAcoes p;
    return p;
}

}
