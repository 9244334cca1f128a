#pragma once
// What the campaign form reads from the local rules database: the settings with their
// books for the sources tree, and the starting gold of a level. Tests put a fake in
// RegrasCampanha().

#include "ArvoreFontes.h"

#include <QString>
#include <functional>

struct TRegrasCampanha {
    // Settings (cenario) with their books (fonte, ordered by title), unchecked.
    std::function<QList<TCenarioFonte>()> Cenarios;
    // PO of the xppo row of a level; empty when there is none.
    std::function<QString(int nivel)> PODoNivel;
};

TRegrasCampanha &RegrasCampanha();
