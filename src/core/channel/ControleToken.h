#pragma once
// Who may act on a token: the one check both channel dispatchers (the master's tracker
// and the player's sheet) make of a command's sender. The owner map and the live
// control grants stay the dispatchers'; they hand them in.
//
//   TDonosToken d{[&](qint64 per) { return donos.value(per); }, concessao};
//   if (!ControlaToken(remetente, {tpini, controle}, d)) recusa(...);

#include "Sessao.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct TDonosToken {
    // The user id owning a character ("" when unknown).
    std::function<QString(qint64 idPer)> Usuario;
    // Whether the user holds a live control grant for the character (unset: none).
    std::function<bool(const QString &idUsuario, qint64 idPer)> Concessao;
};

// The fields of a token the check reads.
struct TTokenControle {
    QString tpini;
    QString controle;
};

// The character ids of a CONTROLE list: commas, or the points a saved row holds
// ("12,15" and "12.15" both name 12 and 15); blanks and non-ids skipped.
QList<qint64> IdsControle(const QString &controle);
// The character id of a "PDJ_" key; none for any other key.
std::optional<qint64> PersonagemDaChaveToken(const QString &chave);

// The campaign's master, or the owner of the character of a "PDJ_" key (or the holder
// of a live grant for it).
bool DonoDaChave(const TRemetente &remetente, const QString &chave, const TDonosToken &donos);
// The master, or a user owning (or holding a grant for) the character of the token's
// "PDJ_" key or of an element of its CONTROLE. No token: the master only.
bool ControlaToken(const TRemetente &remetente, const std::optional<TTokenControle> &token, const TDonosToken &donos);
