#pragma once
// Damage to a warband: one tracker row stands for a troop of identical creatures, its
// name carrying the units still standing ("10~Orcs"), its hit points the sum of theirs,
// column 38 the units it was raised with. The damage of an attack on some of its units
// is spread over them, each unit's save counting, and shared by every row of that band.

#include "Beneficios.h"

#include <QList>
#include <QString>

namespace Recepcao {

// The band's name without its "... - " prefix and its "n~" count.
QString NomeBando(const QString &nome);

// Hit points of one unit: the band's hit points when raised over its units, at least 1
// (a band raised with fewer hit points than units would divide by zero).
int PVUnidade(const QString &pvCriacao, const QString &unidades);

struct TAtaqueBando {
    QString alvo;            // ALV
    int unidades = 1;        // units attacked (BAN)
    QList<bool> salvou;      // [0]: saves were rolled; [i]: unit i succeeded
    QString tituloTeste;     // TstTit
    QString eft;             // the record's save effect
    int dano = 0;            // the critical total when chosen, else the normal total
    int reducaoCampo = 0;    // the reduction field's number
    bool reduzir = false;    // "Reduz" mode (the reduce button)
    bool linhaMitigacao = false;  // a mitigation row above the first is selected
};

struct TResultadoBando {
    QList<int> linhas;  // rows written
    int dano = 0;       // taken by each row
    int bandos = 1;
    QString log;
};

// Writes columns 1, 2, 3 and 4 of every row of the band; the caller stores the rows and
// rebuilds the targets.
TResultadoBando DanoBando(IGradeIniciativa &grade, const TAtaqueBando &a);

}
