#pragma once
// Temporary control of a character on the server: the master grants it to a player of
// the campaign for a while, the grantee's copy or the master ends it. Ids travel as
// whole numbers; every call throws EServidor when the server refuses, with its reason.
//
//   const qint64 g = Concessoes::Conceder(idPer, idUsuario);
//   if (Concessoes::Viva(idPer, idUsuario)) ...;
//   Concessoes::RevogaMinhas(idPer);   // the grantee's sheet closing

#include <QString>

namespace Concessoes {

// ConcederControle: the new grant's id.
qint64 Conceder(qint64 idPer, qint64 idUsuario);
// RevogarControle: false when the grant had already ended.
bool Revogar(qint64 id);
// Whether that user holds a live grant over the character, as the server lets the caller
// see it (the campaign's master and the grantee).
bool Viva(qint64 idPer, qint64 idUsuario);
// Ends every live grant the signed-in user holds over the character; how many ended.
int RevogaMinhas(qint64 idPer);

}
