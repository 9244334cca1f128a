#pragma once
// What the rules engines use of the levels form: the initial scores, the row of permanent
// ability adjustments ("Bônus ou Dreno Permanente de Atributo") and its recording routine.

#include <QString>

class IFormNiveis {
public:
    virtual ~IFormNiveis() = default;
    // Text of an adjustment box, abilities in sheet order (0 Strength .. 5 Charisma):
    // EdtForOut, EdtDesOut, EdtConOut, EdtIntOut, EdtSabOut, EdtCarOut.
    virtual QString AjustePermanente(int atributo) const = 0;
    virtual void SetAjustePermanente(int atributo, const QString &texto) = 0;
    // Text of an initial score box (EdtFor1 .. EdtCar1), as the user typed it.
    virtual QString AtributoInicial(int atributo) const
    {
        (void)atributo;
        return QString();
    }
    // Records the permanent adjustments in the sheet; with salva, saves it and reassembles.
    virtual void AtrPerm(bool salva) = 0;
};
