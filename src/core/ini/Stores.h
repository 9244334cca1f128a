#pragma once
// The eight program-wide INI stores, the one routine through which keys are read and
// written, the loaders and savers that move each document between its server column
// and its store, and the local settings file.

#include "IniStore.h"

#include <QString>
#include <functional>
#include <optional>

namespace Uteis {

enum class Doc {
    Conf,     // campanha.campanha CONFIGS
    Ini,      // campanha.campanha INICIATIVAS (the combat document)
    Mst,      // campanha.campanha MESTRE
    Ficha,    // campanha.personagem FICHA
    Mundo,    // campanha.local CONFIG of a world
    Cidade,   // campanha.local CONFIG of a city
    Comercio, // campanha.local CONFIG of a shop
    Vtt,      // campanha.campanha VTT
};

// Creates the eight stores, empty; later calls change nothing.
void CreateStores();
IniStore &Store(Doc d);

// One operation on a store; op "L" read (def when missing), "G" write, "D" delete the
// key, "E" erase the section, "R" the section's key names joined by ';'. Blanks in
// section and key become '_'. Only "L" and "R" answer something.
QString MemIniOp(IniStore &store, const QString &op, const QString &secao, const QString &chave,
                 const QString &valor = QString());
QString MemIniOp(Doc d, const QString &op, const QString &secao, const QString &chave,
                 const QString &valor = QString());

// The same ("L", "G", "D", "E") on the file vPasta + arquivo + ".ini", opened and
// closed for each call. Writes replace the file whole and leave it readable only by
// its user. A missing or unreadable file reads as empty; a write that fails throws
// std::runtime_error.
QString IniFileOp(const QString &arquivo, const QString &op, const QString &secao, const QString &chave,
                  const QString &valor = QString());

// Loaders: true when the store now holds the row's document (an empty store when the
// row does not exist). A failed load empties the store and marks it unloaded.
bool LerINI();
// The campaign's combat document into a store of the caller's own: the program-wide one,
// with whatever the tracker has not saved yet, is left as it is.
bool LerINI(IniStore &store);
bool LerMST();
// The campaign's scene document; a campaign without one gets the template shipped with
// the program (ModeloVTT), held as a new document so that the first save writes it whole.
bool LerVTT();
// The template scene document: [Geral] and three empty slots with the board's defaults.
QString ModeloVTT();
// The reset of an empty scene document on the master's board: the store holds the
// template alone, stamped with the save marker, and its next save replaces the
// campaign's document whole.
void ReiniciaVTT();
bool LerPer(const QString &id);
// Another character's sheet, into a store of the caller's own: the open character's
// sheet store is left as it is.
bool LerPer(IniStore &store, const QString &id);
bool LerLocal(const QString &id, const QString &tipo);

// Savers: true only when the document was written. They refuse a store whose load
// failed, and write onto the document as stored now only what this copy changed.
bool GravaConf();
bool GravaINI();
// A copy of the campaign's combat document of the caller's own: only what it changed is
// written, and only when it was loaded from this campaign's row.
bool GravaINI(IniStore &store);
bool GravaMST();
// Only a store stamped with the save marker (the master's board) is written; anything
// else is refused with an alert.
bool GravaVTT();
bool GravaFicha(const QString &id);
bool GravaFicha(IniStore &store, const QString &id);
bool GravaLocal(const QString &id, const QString &tipo);

// Copies the keys of one section into a section of another store; keys the target
// section already holds and the source lacks are kept. Names are used unchanged.
void CopiaSecao(IniStore &origem, IniStore &destino, const QString &secao, const QString &novaSecao);

// The tabletop's current scene, set by LerVTT from [Geral] Cena.
QString &CenaVTT();

// Why the last save was refused or failed, in words for the user (no routine names);
// empty once a save wrote. A saver of a form's own (tests) may set it.
QString &FalhaGravacao();

// Shows the alerts of the two saver refusals; until the message dialog plugs in, the
// alert goes to the error buffer.
void SetAlerta(std::function<void(const QString &)> alerta);

// An id that reads as a whole number other than 0.
std::optional<qint64> IdValido(const QString &id);

}
