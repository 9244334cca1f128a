#pragma once
// The levels form's ability edits as the engines read them: the initial scores and the
// permanent changes hold what was typed or filled; the other edits are not kept.
#include "IFormNiveis.h"


using EdicoesNiveis = TEdicoesNiveis;
