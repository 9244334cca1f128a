#pragma once
// What the rules engines use of the levels form: the row of permanent ability
// adjustments ("Bônus ou Dreno Permanente de Atributo") and its recording routine.

#include <QString>

class IFormNiveis {
public:
    virtual ~IFormNiveis() = default;
    // Text of an adjustment box, abilities in sheet order (0 Strength .. 5 Charisma):
    // EdtForOut, EdtDesOut, EdtConOut, EdtIntOut, EdtSabOut, EdtCarOut.
    virtual QString AjustePermanente(int atributo) const = 0;
    virtual void SetAjustePermanente(int atributo, const QString &texto) = 0;
    // Records the permanent adjustments in the sheet; with salva, saves it and reassembles.
    virtual void AtrPerm(bool salva) = 0;
};
