#pragma once
// The weapon base set-up: choosing "Base de Ataque n" or a natural attack recomputes the
// attack bonus, the damage dice and bonus, the threat range and multiplier, the opposed
// bonus of a disarm or sunder and the extra damage. Runs on the form's fields like the
// kind set-up; reads what it needs through IFontesTipo and IFontesBase.

#include "BaseAtaque.h"
#include "DanoExtra.h"
#include "MontaTipo.h"

#include <QString>

namespace Rolagem {

// What the base set-up reads beyond the kind set-up's sources.
struct IFontesBase {
    virtual ~IFontesBase() = default;
    // The dados.monstro_atq row (QTD_DADO, DADO, XFOR) of a weapon for a creature
    // (idMod empty) or for a template (idMon empty); "" when none.
    virtual QString MonstroAtaque(const QString &idArm, const QString &idMon, const QString &idMod) = 0;
    // The dados.modelo_tm row (QTD_DADO, DADO) of a template at a size.
    virtual QString ModeloTamanho(const QString &idMod, const QString &tamanho) = 0;
    // Cell of the tracker's selected row (23 creature id, 24 template id).
    virtual QString CelulaRastreador(int coluna) = 0;
    // The character's level in a class; 0 without it.
    virtual int NivelClasse(const QString &idClasse) = 0;
    // The feats of the acting creature, ally or shape (the character's are in Personagem()).
    virtual QString TalentosCriatura() = 0;
};

// What the set-up leaves beside the weapon values of the roll state.
struct TBaseRolagem {
    QString MgMon;       // the item's MARGEM
    int DcMon = 1;       // the item's DECISIVO
    QString dCrit;       // a tracker creature's critical damage text
    QString sDNA = QStringLiteral("0");
    int ataques = 1;     // attacks of the creature's attack line
    QString ajuda;       // help key of the attack list row
    TListasDano listas;  // NID, DELE and the critical list
};
TBaseRolagem &BaseRolagem();

// Question 10: add the attack's extra damage dice.
inline constexpr int PerguntaDanoExtra = 10;
QString PerguntaSomaExtra(const QString &dnExtra);
QString AvisoEscudoAtaque();

// The base set-up on the fields `c` for the kind `tipo`. Reads and writes Sessao() and
// EstadoRolagem(); vMontando is cleared on every way out.
void MontaBase(const QString &tipo, TCamposTipo &c, IFontesTipo &f, IFontesBase &fb, IPerguntasRolagem &m);
// The "Sim" to question 10: the extra damage of the attack added to the fields.
void SomaDanoExtra(TCamposTipo &c, const QString &orgPDJ);
// DnAdd with the session's state: the stacking feats from vAllAtivos, the evaluator in
// mode 1 on the sheet and 2 otherwise.
void DnAddSessao(const QString &dna, TCamposTipo &c);

}
