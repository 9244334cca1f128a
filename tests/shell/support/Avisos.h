#pragma once
// What the message dialog has shown or holds in its queue, for form tests.

#include "Mensagem.h"

#include <QLabel>
#include <QStringList>

namespace test {

// Every message raised so far, in order, joined by "|".
inline QString Avisos(const TMensagem *dialogo)
{
    QStringList l;
    if (dialogo->vExibindo)
        l << dialogo->LbPergunta->text();
    for (const auto &e : dialogo->vFila)
        l << e.texto;
    return l.join(QLatin1Char('|'));
}

}
