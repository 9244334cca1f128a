#pragma once
// Writes a quick creation: the character row (an invited campaign's through
// EntrarCampanha), the first sheet, the hit points, the ledger rows, the experience keys
// of the campaign and the carried choices, then leaves the session ready to open the new
// character on its level page. A failure after the row exists deletes the character.
//
//   const QString erro = CriacaoRapida::Cria(entrada, Uteis::RollDie);
//   if (!erro.isEmpty()) TMensagem::Erro(erro); else TFrmInter::Ganchos().AbrirPersonagem();

#include "CriacaoRapida.h"

#include <functional>

namespace CriacaoRapida {

// Empty when the character was created and the session names it (vID_PER, vID_CMP,
// vNomePer, vPendentes, vPerNovo and vAbrirNiveis set); otherwise the message to show,
// with nothing left on the server.
QString Cria(const TEntradaCriacao &e, const TDado &dado);

// Tests make a step fail here: called with each step's name after the row exists
// ("ficha", "pv", "itens", "gravada" once the sheet and the ledger rows are written, "conf").
std::function<void(const QString &etapa)> &GanchoEtapa();

}
