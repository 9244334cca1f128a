#pragma once
// The notes panel's messages: who a piece of the notes can go to, and whether a selection
// can go at all. A recipient is a character id, never a name: two characters may share
// one, and a name looked up later may find another or none.
//
//   const auto lista = NotasFicha::Destinatarios(registros, Sessao().vID_PER);
//   if (const QString r = NotasFicha::Recusa(selecao, atual >= 0); !r.isEmpty()) Alerta(r);

#include <QList>
#include <QString>

struct TDestinatario {
    QString nome;
    QString id; // "0": the master
    bool operator==(const TDestinatario &) const = default;
};

namespace NotasFicha {

inline constexpr int MaxMensagem = 490;

// "Mestre" first, then the campaign's player characters (record text with ID and NOME)
// in the order read, without the sender's own.
QList<TDestinatario> Destinatarios(const QString &registros, const QString &idProprio);

// Why the selection cannot be sent ("" when it can): nothing selected, no recipient, or
// more than 490 characters.
QString Recusa(const QString &selecao, bool temDestinatario);

// "|MSG|" + the text as one escaped field + "|".
QString Comando(const QString &texto);

}
