#pragma once
// The campaign's troops in the combat document: the list [Tropas] Tropas ("1,3,4"), and per
// troop n the section Tropa_n with its record (Tropa), its creature (Monstro), skills
// (Pericias), feats (Talentos) and members (TRP_1 .. TRP_q). Written and read here; the
// tracker adds a troop to a combat from the same keys.

#include "CriaturasPreparadas.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class IniStore;

namespace Bestiario {

// The troop record: name, member count, level range, score ranges, the creature's attacks.
struct TRegistroTropa {
    QString nome, quantidade, nivelMin, nivelMax;
    std::array<std::array<QString, 2>, 6> atributos;  // FMN/FMX .. AMN/AMX
    QString atq;                                      // the summary's ATQ tag, inner text
};
QString EscreveTropa(const TRegistroTropa &t);
TRegistroTropa LeTropa(const QString &texto);

// The troop's creature: MON_n's tags without title, organisation and sex, with the
// alignment (TENDENCIA1 "/" TENDENCIA2).
QString EscreveMonstroTropa(const TCriaturaPreparada &c, const QString &tendencia);

// Member records from the grid's cells (name, level, PV, armour class, initiative, six
// scores, three saves, skills text) and the build's base attack; and back.
QString EscreveMembroTropa(const QStringList &celulas, const QString &bba);
QStringList LeMembroTropa(const QString &texto);

// The smallest troop number from 1 to 999 not in the list (999 when all are taken).
int NumeroLivreTropa(const QString &lista);

// Where the store's document comes from and goes to.
struct TDocumentoTropas {
    IniStore *store = nullptr;
    // A fresh copy of the stored document; false when it cannot be read.
    std::function<bool(IniStore &copia)> releitura;
    // Writes the store's changes; true only when the server took them.
    std::function<bool(IniStore &)> grava;
};

struct TTropaGravada {
    QString secao;             // "Tropa_" n, or "" for a new troop
    QString numeroPreparada;   // the prepared creature number, "" when none is set
    TRegistroTropa tropa;
    QString monstro, pericias, talentos;
    QVector<QStringList> membros;  // grid rows 1 .. q
    QString bba;
};

struct TResultadoTropa {
    bool ok = false;
    QString secao, numeroPreparada, erro;
};

// Stores the troop: a new one takes the smallest free number of a fresh copy of the list;
// the [Criaturas] counter grows once when no prepared number is set. Only the keys this
// save changes travel.
TResultadoTropa SalvaTropa(TDocumentoTropas &doc, const TTropaGravada &t);
// Takes the troop's number off the list and erases its section.
TResultadoTropa ExcluiTropa(TDocumentoTropas &doc, const QString &secao);

}
