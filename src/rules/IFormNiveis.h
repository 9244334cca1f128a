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

// The form's edits held in memory, for engines run without a window: the initial scores,
// the permanent adjustments and the experience keep what was set; the other edits are
// not kept.
class TEdicoesNiveis : public IFormNiveis {
public:
    QStringList iniciais = QStringList(6);
    QStringList permanentes = QStringList(6);
    QString xp;

    QString AtributoInicial(int i) const override { return iniciais.value(i); }
    QString AjustePermanente(int i) const override { return permanentes.value(i); }
    void SetAjustePermanente(int i, const QString &t) override
    {
        if (i >= 0 && i < permanentes.size())
            permanentes[i] = t;
    }
    void SetIniciais(const QStringList &v) override { iniciais = v; }
    void SetPermanentes(const QStringList &v) override { permanentes = v; }
    void SetXP(const QString &t) override { xp = t; }
    QString XP() const override { return xp; }
    void AtrPerm(bool) override {}
    void LimpaLog() override {}
    void SetAjuste(const QString &) override {}
    void SetNV(const QString &) override {}
    void SetNEP(const QString &) override {}
    void SetDvTmp(const QString &) override {}
    void SetPermNivel(const QStringList &) override {}
    void MostraSorteio() override {}
    void RecontaPontos() override {}
};
