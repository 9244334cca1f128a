#pragma once
// The random shop, without a window: the city's main and second race, the staff a shop
// type gets by town size and quality, the name class of a type, and the place name made
// from the owner's first name or the city's name. The form runs the lines through its own
// keeper commands, so a drawn name and an add behave as if typed.
//
//   const auto racas = GeradorLoja::Racas({"Humano", "Anão", "Outras"});
//   for (const GeradorLoja::TPosto &p : GeradorLoja::Equipe("Taverna", 11, TQualidade::Boa, racas)) ...

#include "Comercio.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace GeradorLoja {

struct TRacas {
    QString principal, segunda;  // "" for none
};
// From the city's race list, largest share first ("Outras" is no race).
TRacas Racas(const QStringList &racasCidade);

struct TPosto {
    QString cargo, raca;
    QString sexo;  // "F", or "" for a drawn "M" or "F"
    bool operator==(const TPosto &) const = default;
};
// The staff of a shop type in a city of type index `indiceCidade`, in the order added.
QList<TPosto> Equipe(const QString &tipoLoja, int indiceCidade, Comercio::TQualidade qualidade, const TRacas &racas);

// The class of place names (comum.nomes TIPO) of a shop type.
QString ClasseNome(const QString &tipoLoja);

struct TNomeLocal {
    enum TVia { Mantem, Consulta, Feito } via = Mantem;
    QString nome;  // Feito: the name
};
// The place name for the die r (1..100): below 20 with an owner's name, from his first name
// ("do", or "da" for "F") or the city's name; otherwise a name of the class to be read.
TNomeLocal NomeLocal(const QString &tipoLoja, const QString &nomeDono, const QString &sexoDono,
                     const QString &nomeCidade, int r);

}
