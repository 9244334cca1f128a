/*
 * Keeps one shared set of page pointers, which starts all null.
 */
#include "PaginasLocais.h"

namespace Locais {

TPaginasLocais &Paginas()
{
    static TPaginasLocais p;
    return p;
}

}
