/*
 * Routes desktop openings of four URL schemes to one slot.
 */
#include "Abertos.h"

#include <QDesktopServices>

namespace test {

Abertos::Abertos()
{
    for (const char *s : {"http", "https", "file", "javascript"})
        QDesktopServices::setUrlHandler(s, this, "abrir");
}

}
