#pragma once
// The board's event sounds through Qt Multimedia (its gstreamer backend), where this build
// has it; elsewhere a player that plays nothing. The input controller's TPlay ticks load
// the address and play it its repeats.
//
//   std::unique_ptr<ISomQuadro> som = SomVTT::Novo();

#include "EntradaQuadro.h"

#include <memory>

namespace SomVTT {

std::unique_ptr<ISomQuadro> Novo();
// Whether the build plays sounds at all.
bool Disponivel();

}
