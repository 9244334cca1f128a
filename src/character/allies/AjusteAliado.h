#pragma once
// Loading a chosen creature into the allies form and the rules of its tuning: the hit-dice
// choices, the feat slots, the scores the form starts with, the scores of a humanoid by
// its class priorities and the ability points advanced hit dice add. Reads the rules
// database through prepared statements only.

#include "EstadoCriatura.h"

#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>
#include <array>

namespace Aliados {

// The hit-dice entries: the base (QTD_DV + NIV_CLA, "0,5" for half a die), then each whole
// number above it up to the top advancement limit (at least QTD_DV + 20 for a creature
// that advances by class).
QStringList OpcoesDv(const TRegistroCriatura &criatura);
// One feat, one more per 3 hit dice (fractions dropped), plus one per "<A>" feat row.
int VagasTalento(double dadosVida, int linhasA);
// The six boxes as the catalogue fills them: "-" for no score, "" for a score the
// template sets, else the score.
std::array<QString, 6> AtributosIniciais(const TRegistroCriatura &criatura);
// A humanoid's scores when its catalogue holds racial modifiers: the base 13..8 of each
// ability's priority (1..6) in `prioridades` plus the catalogue's column.
bool AtributosPorPrioridade(const TRegistroCriatura &criatura);
std::array<int, 6> AtributosHumanoide(const QString &prioridades, const TRegistroCriatura &criatura);
// The six boxes after the ability points of advanced hit dice: one per 4 hit dice above
// the catalogue's, none with a template, to the odd highest scores first.
std::array<int, 6> AumentaAtributos(const std::array<int, 6> &caixas, const TRegistroCriatura &criatura,
                                    const QString &dadosVida, bool comModelo);

// The creature as the allies form loads it.
struct TCriaturaCarregada {
    TRegistroCriatura registro;    // the monstro row (all columns)
    TRegistroCriatura tipo;        // its type row
    QString classe;                // the name of its class (ID_CLA), "" without
    QString prioridades;           // ATRIBUTOS of the race's favoured class
    QVector<QStringList> talentos; // 50 rows: id, name, type
    int linhasA = 0;               // "<A>" feat rows
    bool encontrada = false;
};
TCriaturaCarregada CarregaCriatura(const QString &nome);
// The class record the builder reads, by class name; empty without.
TRegistroCriatura RegistroClasse(const QString &nome);
// The class list (TIPO "Inicial") and the plain armours.
QStringList ClassesIniciais();
QStringList Armaduras();
// The feat list: the general feats of the core books and every feat a creature has.
QStringList TalentosLista();
// The ids of a feat and of a skill by name; 0 when absent.
qlonglong IdTalento(const QString &nome);
qlonglong IdPericia(const QString &nome);
// The creature's items in order (item name, enhancement text), for the armour it wears.
QVector<QPair<QString, QString>> ItensCriatura(qlonglong id);

}
