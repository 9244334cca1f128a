#pragma once
// What an attack, manoeuvre, spell, action or cure aimed at someone means, as plain
// functions over the fields the dice, spells and actions forms send. The master's
// tracker and the player's sheet both take the same decisions here, so a grab or a
// spell reads the same on either side of the live channel.
//
//   if (!Regras::RetornoAceito(c.Tag("RET"), remetente, possui)) return;   // forged address
//   Regras::TBeneficiosMagia b = Regras::MagiaSemTeste(ben, frc);          // "<S>" parts

#include "Sessao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace Regras {

// A record is acted on only when its "<RET>" address belongs to its sender: "MST" for
// the campaign's master, a character id for that character's owner; the master's
// relay passes any. A record without "<RET>" counts only from the master.
bool RetornoAceito(const QString &ret, const TRemetente &remetente, const std::function<bool(qint64 idPer)> &possui);

// The touch figure of an armour-class text ("17 T:12 S:14" -> 12); none without "T:".
std::optional<int> CAToque(const QString &ca);
// An attack hits when it equals or beats the armour class.
bool Acerta(int ataque, int ca);

// A spell or cure checked against spell resistance: the caster's RM field goes on
// when it is absent (the sender does not check that spell) or reaches the resistance.
// A field that is no whole number reads as `semNumero`.
bool SuperaRM(const QString &campoRM, int resistencia, int semNumero);

// Manoeuvres: the kind by the first of AGA, IMB, ATP, ENC present ("" for none).
QString TipoManobra(bool aga, bool imb, bool atp, bool enc);
// The text the target's side is shown and whether it gets an attack of opportunity.
struct TManobra {
    QString texto;
    bool oportunidade = false;
};
// Grab or pin (agarrar: the grab) after the touch attack.
TManobra AgarrarOuImobilizar(bool agarrar, bool acertou, bool aprimorado, const QString &alvo,
                             const QString &atacante);
// Overrun (atropelar) or bull rush.
TManobra AtropelarOuEncontrao(bool atropelar, bool aprimorado, const QString &alvo, const QString &atacante);
// Disarm or sunder: "Separar" wins when both marks come.
QString TipoDesarme(bool dsa, bool sep);
QString TextoDesarme(const QString &tipo, bool aprimorado, const QString &alvo);
// The report of an attack on "Outros/Objetos" (the critical lines with a threatened critical).
QString TextoObjetos(const QString &atacante, const QString &ac, const QString &dn, const QString &nm,
                     const QString &tp, bool critico, const QString &cr, const QString &dc);

// Spells: "<ALV>1" and "<ALV>2" become "<ALV>0" (any case): the effect is on its holder.
QString NoPortador(const QString &texto);
// Every "A#" removed.
QString SemAutomatico(const QString &texto);
// The benefit pair after the save marks were set: applied at once (no save) or by the
// save's result ("<S>" success, "<F>" failure).
struct TBeneficiosMagia {
    QString beneficio;
    QString fracasso;
};
TBeneficiosMagia MagiaSemTeste(const QString &beneficio, const QString &fracasso);
TBeneficiosMagia MagiaComTeste(const QString &beneficio, const QString &fracasso);
// The save a spell asks, by the first of FORT, VON, REF present; empty name for none.
struct TTesteAlvo {
    QString nome;
    QString valor;
};
TTesteAlvo TesteMagia(const QString &fort, const QString &ref, const QString &von);
// The test form's description of a spell save.
QString DescricaoMagia(const QString &alvo, const QString &magia, const QString &ft, const QString &atacante,
                       const QString &eft);
// The same description on the player's sheet, where the test form's button accepts.
QString DescricaoMagiaFicha(const QString &alvo, const QString &magia, const QString &ft, const QString &atacante,
                            const QString &eft);
// A spell's action name: the special attacks (action 6666) are not spells.
QString NomeMagia(const QString &nm, int idAcao);
// The duration: the digits of the benefit's "<ROD>", else the ROD field.
QString DuracaoMagia(const QString &beneficio, const QString &rod);

// Actions: the save or skill an action with "<CDA>" asks, from its benefit string;
// nomePericia answers the name of a skill id ("" when unknown).
QString TesteAcao(const QString &beneficio, const std::function<QString(int idPericia)> &nomePericia);

// The origin of an action's effect: "TAL_" + the feat named after "<TAL>" (cut before its
// "[", else before a "(" or "-" past its first character), else "AÇA_" + the action id.
QString OrigemAcao(const QString &beneficio, const QString &idAcao);

// Cures: the summary after the names healed (", " between them).
QString TextoCura(const QString &nomes, const QString &quantidade);
// A cure of a character: damage removed up to the maximum (temporary points included,
// which it keeps); never lowers the current value.
struct TCura {
    int atual = 0;
    int dano = 0;
};
TCura Cura(int atual, int maximo, int quantidade);
// The conditions a cure leaves by the new hit points, in order: {"A" or "D", action id}.
// Above 0 every hit-point state off; 0 disabled; below 0 stable.
QList<QPair<QString, QString>> CondicoesCura(int atual);

}
