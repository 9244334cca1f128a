#pragma once
// The small options around a roll, without widgets: extra damage added to the dice rows
// and to the three lists the attack record carries, the save options written into a
// spell's benefit strings, the dice counts and the end of the turn.

#include "MontaTipo.h"

#include <QString>
#include <functional>

namespace Rolagem {

// ---- Extra damage ---------------------------------------------------------------------

// Extra damage that a target immune to critical hits does not take (NID), elemental extra
// damage as dice + "(" + element + ")" (DELE), both sorted comma lists; and the texts that
// only count on a critical hit, each after a ";".
struct TListasDano {
    QString nid;
    QString dele;
    QString decisivo;
};

// The element a lower-case text names by its first keyword ("fogo" gives "Fogo"); "" when
// none does.
QString ElementoPorPalavra(const QString &texto);
// Old element names written with a broken first letter read as the right ones.
QString NormalizaElemento(const QString &elemento);
// The dice of an extra-damage text: up to two digits before its first "d" and the three
// characters from it ("12d6 " stays "12d6 ").
QString NormalizaDados(const QString &texto);

// Adds an extra damage text to the dice rows and the lists. `avalia` evaluates a modifier
// formula (the rules evaluator with the mode of who rolls); `ataqueSomado` appends the
// "1d6," of the two stacking feats.
void DnAdd(const QString &dna, TCamposTipo &c, TListasDano &listas, bool ataqueSomado,
           const std::function<QString(const QString &formula)> &avalia);

// ---- Save and effect options ----------------------------------------------------------

// The benefit string without its first save field and its effect field.
QString RemoveResistencia(QString beneficios);
// "<REF>15</REF><EFT>Reduz</EFT>".
QString TextoResistencia(const QString &tipo, const QString &cd, const QString &efeito);
// The old save removed, the new one appended unless the string is empty or ".".
QString AplicaResistencia(const QString &beneficios, const QString &texto);
// Every save tag renamed to `tipo`.
QString TrocaTipoResistencia(QString beneficios, const QString &tipo);
// The value of the first save field replaced by `cd`.
QString TrocaCDResistencia(const QString &beneficios, const QString &cd);
// Every effect value replaced by `efeito`.
QString TrocaEfeitoResistencia(QString beneficios, const QString &efeito);
// The question shown when a save is chosen for an attack outside the spells form.
// tipoAtaque: 0 touch, 1 surprise, 2 normal; tst 0 FORT, 1 REF, 2 VON.
QString AvisoTesteAtaque(int tipoAtaque, int tst);

// ---- Dice counts ----------------------------------------------------------------------

QString LimitaD100(const QString &qtd);
// Above 2 becomes "2", except for "Outras Rolagens".
QString LimitaD20(const QString &qtd, const QString &tipo);
QString LimitaD22(const QString &qtd);
// "Normal" rolls one die, advantage and disadvantage two; which rows take the count
// depends on the special attack.
void ContagemSorte(bool normal, const QString &ataqueEspecial, TCamposTipo &c);
// The count after a click on a die picture (Dado::D100 .. Dado::D22).
QString CicloDado(int dado, const QString &qtd, bool vantagem);

// ---- End of the turn ------------------------------------------------------------------

// The forms the end of the turn reaches.
struct IFimTurno {
    virtual ~IFimTurno() = default;
    virtual void ProximoCombatente() = 0;                 // the tracker passes the turn on
    virtual void ExpiraEfeitos(const QString &dono) = 0;  // the actions form's expiry
    virtual void BotaoFicha(const QString &botao) = 0;    // the sheet's tab strip
    virtual void FinalizaFicha() = 0;
    virtual void MostraFicha() = 0;
    virtual void MostraFormas() = 0;
    virtual void FinalizaAliado() = 0;
    virtual void MostraAliados() = 0;
    virtual void Fecha() = 0;                             // the dice form closes
};
// `abertoPor` is the name of the form that opened the dice form.
void FinalizaTurno(const QString &orgPDJ, const QString &abertoPor, const QString &idPer, const QString &tpIni,
                   IFimTurno &fim);

}
