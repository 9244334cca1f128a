#pragma once
// How the board sends a command: the server drops the queued commands it supersedes,
// then it is queued once for each addressee the code names among the board's tokens.
//
//   EnviaCallBack(QStringLiteral("-12"), ComandosQuadro::Pos(...).Texto(), EstadoQuadro().tokens);

#include "LinhaToken.h"
#include "TokensVTT.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One queueing: addressee kind "PDJ" (a player character, id its id) or "MST" (id "0").
struct TDestinoQuadro {
    QString tipo;
    QString id;
    bool operator==(const TDestinoQuadro &o) const { return tipo == o.tipo && id == o.id; }
};

// The token fields the fan-out reads.
struct TTokenDestino {
    QString nome, ali, tpini;
};

// "PDJ": every player character with a token; "ALL": those and the master; "-" + id:
// those but that one, and the master; a number above 0: that character; "MST": the
// master. Each character once, in token order; tombstones reach nobody; any other code
// nobody.
QList<TDestinoQuadro> Destinos(const QString &para, const QList<TTokenDestino> &tokens);

// The tokens' fields the fan-out reads, in index order.
QList<TTokenDestino> TokensDestino(const TTokensVTT &tokens);

// The two server calls of a send; unset: DescartarComandos and the facade's SendCallBack.
struct TCanalQuadro {
    std::function<void(const QString &idCmp, const QString &comando)> Descarta;
    std::function<void(const QString &tipo, const QString &idCmp, const QString &id, const QString &comando)> Envia;
};
// The purge (its failure only noted: the command goes all the same), then the fan-out.
void EnviaCallBack(const QString &para, const QString &comando, const TTokensVTT &tokens, const TCanalQuadro &canal = {});
