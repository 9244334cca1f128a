#pragma once
// The trait and defect lists of the identity page: which comum.caracteristicas entries a
// campaign offers, as a condition built from whole numbers only.
//
//   Uteis::ListRows("comum", "caracteristicas", "CARACTERISTICA",
//                   Caracteristicas::Condicao(Caracteristicas::Defeito, outros, Campanha().vIdMestre), true);

#include <QString>

namespace Caracteristicas {

inline constexpr int Traco = 0;
inline constexpr int Defeito = 1;

// `outros`: the campaign lets entries of other masters in ([Config] CarDefOut "True").
// A master id that is no positive whole number matches no maker.
QString Condicao(int tipo, bool outros, const QString &idMestre);

}
