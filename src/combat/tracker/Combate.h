#pragma once
// The combat kept in the campaign's combat document ([Iniciativas] of campanha.campanha
// INICIATIVAS) and the tracker grid that mirrors it: the turn-order sort, the restore
// when the tracker opens, the write-back when it closes, and the removal of a combatant.
// The round and the initiative-pending flag are Sessao().vRodada and vIniPendente.
//
//   TGradeIniciativa grade;
//   Combate::Restaura(grade);            // the combat the master left
//   Combate::OrdenaGrid(grade);          // after a roll: turn order, rows in the document
//   Combate::GravaCombate(grade);        // closing: kept on the server

#include "GradeIniciativa.h"

#include <QString>
#include <functional>

class IniStore;

struct TEstadoCombate {
    // The open tracker's grid, or null.
    TGradeIniciativa *grade = nullptr;
    // The number the next anonymous label ("PDM_05") takes.
    int contador = 1;
};
TEstadoCombate &EstadoCombate();

// What the combat logic asks of the rest of the program; tests put fakes in its place.
struct TServicosCombate {
    std::function<bool()> LerINI;
    std::function<bool()> GravaINI;
    std::function<void(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                       const QString &comando)>
        Envia;
    std::function<void(const QString &personagem, const QString &texto)> LogTurno;
    std::function<void(bool aviso)> ListaAlvos;
    // True when the campaign's target list in memory is empty.
    std::function<bool()> SemAlvos;
    // The combat document as the server holds it now, read into `doc` and not into the
    // tracker's own store (whose changes are not saved yet).
    std::function<bool(IniStore &doc)> LerDocumento;
};
TServicosCombate &ServicosCombate();

namespace Combate {

// Registers the combat's reset with the campaign's (once): closing a campaign forgets its
// round, pending flag, turn log and counter.
void RegistraEstado();

// "PDM_" + the counter in two digits.
QString RotuloAnonimo(int contador);

// Writes [Iniciativas] Personagens, Turno and INI_01..INI_nn from the grid and deletes
// the INI_ keys past n, in memory.
void EscreveLinhas(const TGradeIniciativa &grade);

// Sorts the combatants into turn order (the block bonus after Campanha().vBlocos), writes
// the rows into the document in memory and rebuilds the target list.
void OrdenaGrid(TGradeIniciativa &grade);

struct TRestauro {
    int linhas = 0;      // combatant rows restored
    bool emCurso = false; // the document holds a running combat
};
// Loads the document and fills the grid from it; the caller saves nothing.
TRestauro Restaura(TGradeIniciativa &grade);

// The write-back on closing: "|ALL|NEW|" to the players when no combatant is left, the
// rows and round into the document, the pending turn log flushed, the document saved.
// False, with the reason in *erro, when the save was refused or failed.
bool GravaCombate(TGradeIniciativa &grade, QString *erro = nullptr);

// Writes the grid's rows into the document and saves it at once (a player's rolled
// initiative survives the master's copy closing). False, with the reason, on a failure.
bool GravaLinhas(TGradeIniciativa &grade, QString *erro = nullptr);

// The player characters' rows take what each character's sheet last computed for the combat
// (armour class, scores, saves, attacks, skills, spell resistance), read afresh from the
// server: an effect the player began or ended shows on the master's row. The rolled
// initiative and the hit points are the combat's own and stay. False when nothing was read.
bool AtualizaResumos(TGradeIniciativa &grade);

// Removes combatant row `linha`, rewrites the rows in the document and saves it at once.
// On a failure the grid is put back as it was and the reason goes to *erro.
bool RemoveCombatente(TGradeIniciativa &grade, int linha, QString *erro = nullptr);

}
