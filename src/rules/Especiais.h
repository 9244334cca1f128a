#pragma once
// Spell-like abilities and special qualities: the four tables of EstadoPersonagem() and
// EspeciaisCriatura() that the gatherers fill, without duplicates, and the two routines
// that resolve the class-dependent part of a feat or class feature.
//
//   Uteis::DonoAtuante() = "Ficha";
//   Uteis::AddSpellLikeAbility("TAL12", "3", "DV/dia", "", "Car", "1", "", "", "");
//   // EstadoPersonagem().habilidadesMagicas: {"TAL12", "3", "5/dia", "5", ... , "5", ""}

#include <QString>

namespace Uteis {

// Adds one ability (spell id given), the abilities listed in the benefit text's "<HSM>"
// value, or the hsm rows of the source (no spell id, no "<HSM>"). Uses "Sempre Ativa" (any
// case) for a spell with benefits stores those benefits through GanchoBeneficio() instead
// of a row. The acting owner "Ficha" fills the character's table, any other the creature's.
void AddSpellLikeAbility(const QString &fonte, const QString &idMagia, const QString &usosDia,
                         const QString &nivelConj, const QString &atributo, const QString &tipo,
                         const QString &idClasse, const QString &circulo, const QString &beneficio);

// Fills whichever of circle, class id and caster level are missing: the circle from the
// class's spell list, else from the first of classes 5, 3, 4, 2, 10, 11, 31, 409, 30, 327
// that knows the spell (that class becomes the class id); the caster level from the
// first class level with spells of that circle. Ids that are no whole number and circles
// outside 0..9 look nothing up.
void SpellLevelForClass(const QString &idMagia, QString &nivelConj, QString &idClasse, QString &circulo);

// Adds a special quality or attack to the character's table (modo "P", eleven cells) or
// the creature's (modo "M", five cells); any other modo does nothing. A quality already
// present by id, or by name and complement, is not added again; a quality of the same
// name keeps the larger numeric complement; attacks of one name are all kept.
void AddSpecialQuality(const QString &id, const QString &aq, const QString &nome, const QString &complemento,
                       const QString &beneficio, const QString &modo, const QString &teste, const QString &cd,
                       const QString &efeito, const QString &qtdDados, const QString &dado, const QString &bonusDano);

// The class-specific text of a feat or class feature: the block in braces after
// "----<class>----" in its DESCRICAO, with the class-level placeholders filled; its
// BENEFICIOS when there is no such block.
QString ClassFeatureText(const QString &idTalento, const QString &idClasse, const QString &nomeClasse);

// The text with CLB (bonus), CLC (description) and CLD (uses per day) replaced by the
// last non-blank values of the feature's classe_niv_tal rows up to the character's level
// in the class. Rewrites EstadoPersonagem().sufixoNivel ("(3/dia)" and the like).
QString ClassLevelFeats(const QString &texto, const QString &idClasse, const QString &idTalento);

}
