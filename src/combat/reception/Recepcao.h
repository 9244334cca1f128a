#pragma once
// The receiving end of play: one incoming record is handled at a time.

namespace Recepcao {

// A received command is being handled (vCallDano is not empty): both live-channel
// pollers stay paused until it is done.
bool Ocupada();

}
