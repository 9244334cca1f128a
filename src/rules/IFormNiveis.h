#pragma once
// What the rules engines use of the levels form: the initial scores, the row of permanent
// ability adjustments ("Bônus ou Dreno Permanente de Atributo") and its recording
// routine, and the edits the character loader fills.

#include <QString>
#include <QStringList>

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

    // Filled when a character is loaded.
    virtual void LimpaLog() = 0;                 // pending change-log text
    virtual void SetAjuste(const QString &) = 0; // EdtAjuste
    virtual void SetNV(const QString &) = 0;     // EdtNV
    virtual void SetXP(const QString &) = 0;     // EdtXP
    virtual QString XP() const { return QString(); } // EdtXP's text
    virtual void SetNEP(const QString &) = 0;    // EdtNEP
    virtual QString NEP() const { return QString(); } // EdtNEP's text
    // BtnInfPen, the multiclass experience penalty's information button.
    virtual void MostraInfPen(bool mostra) { (void)mostra; }
    virtual void SetDvTmp(const QString &texto) = 0; // CmbDvTmp item with that text
    // Six edits each, Strength to Charisma: EdtFor1.., EdtForOut.., EdtForNiv..
    virtual void SetIniciais(const QStringList &v) = 0;
    virtual void SetPermanentes(const QStringList &v) = 0;
    virtual void SetPermNivel(const QStringList &v) = 0;
    virtual void MostraSorteio() = 0; // BtnAtrSort
    virtual void RecontaPontos() = 0; // EdtFor1Change

    // The feat grid GridTAL: its selected row (-1 for none) and one cell's text; column 6
    // holds the character level the row's feat is taken at.
    virtual int LinhaTalentoSelecionada() const { return -1; }
    virtual QString CelulaTalento(int coluna, int linha) const
    {
        (void)coluna;
        (void)linha;
        return QString();
    }
};
