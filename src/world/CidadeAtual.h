#pragma once
// The party's current place as the master document keeps it ([Climas] CitAtual): a
// tagged text of seven fields. Every writer builds it here and every reader (the
// weather, the places form) reads it here, so the positions mean the same lists.

#include <QString>
#include <QStringList>

namespace CidadeAtual {

// The four lists whose positions the record holds, in their order.
const QStringList &Zonas();        // "Clima Equatorial" .. "Clima Polar "
const QStringList &Hemisferios();  // "Norte", "Sul"
const QStringList &Ambientes();    // "Mar" .. "Montanha"
const QStringList &Vegetacoes();   // "Baixa" .. "Urbano"

// Position of a text in one of those lists; -1 when it is not there.
int Posicao(const QStringList &lista, const QString &texto);

struct TRegistroCidade {
    QString cit;            // the place's name
    QString novo = QStringLiteral("S");
    QString alt;            // altitude, as text
    int zon = -1, hem = -1, amb = -1, veg = -1;

    bool operator==(const TRegistroCidade &) const = default;
};

// CIT, NEW, ALT, ZON, HEM, AMB, VEG in that order (as the map writes it).
QString Escreve(const TRegistroCidade &r);
// The party on the roads: the last city's altitude and climate, vegetation 0.
QString Estrada(const TRegistroCidade &ultimaCidade);
// The party on a boat: ALT, AMB and VEG 0, and the zone and hemisphere last.
QString Barco(const TRegistroCidade &ultimaCidade);
// Fields found by tag in any order; a position that is no number reads as -1, a
// missing NEW as empty.
TRegistroCidade Le(const QString &texto);

// Names of the places the party has while travelling.
inline const char *const kEstrada = "Viajando em Estradas";
inline const char *const kBarco = "Viajando de Barco";

}
