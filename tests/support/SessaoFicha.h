#pragma once
// A player's sheet as the forms without a server see it: character 7 of campaign 3, a
// fresh campaign and roll, the roll returning to the sheet.
#include "Campanha.h"
#include "EstadoRolagem.h"
#include "Sessao.h"

namespace test {

inline void FichaSeteNaCampanhaTres()
{
    Sessao() = TSessao{};
    Sessao().vID_PER = QStringLiteral("7");
    Sessao().vID_CMP = QStringLiteral("3");
    Sessao().vPDJ = true;
    Campanha() = TCampanha{};
    EstadoRolagem() = TEstadoRolagem{};
    EstadoRolagem().OrgRET = QStringLiteral("Ficha");
}

}
