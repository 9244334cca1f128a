#pragma once
// The ally summary read back: the tracker, the dice, test, damage and actions forms take
// the shown or stored ally's numbers by tag name ("<NM>", "<PVA>", "<FRT>", ...) and its
// attack entries ("<AR1>|85||BA|F|7|0|1.50||1|</AR1>|") as named fields, the same reader
// for the summary a build leaves and for a stored copy put back.

#include "ResumoCriatura.h"

#include <QString>
#include <array>

struct TResumoAliado {
    Criaturas::TResumoCriatura base;   // PV, INI, CA, saves, BBA, attacks, PRC, RD, RM, RCA, TEN
    QString id, nome, criatura, modelo;
    QString pva;        // the hit-point field's text ("7/22")
    int pvAtual = 0;    // its part before "/"
    QString dv, tamanho, especiais, nd;
    std::array<int, 6> atributos{};   // Str .. Cha, 0 for none

    QString Tag(const QString &tag) const { return base.Tag(tag); }
};

TResumoAliado LeResumoAliado(const QString &resumo);
