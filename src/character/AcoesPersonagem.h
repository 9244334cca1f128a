#pragma once
// What the character window's foot buttons ask of the server and of the local rules
// database: delete, wipe, clear the active effects of, or hand over a whole character,
// and take its favourite allies off the combat roster. The server decides who may; a
// refusal or a failure is thrown (EServidor) and nothing here changes then.

#include <QList>
#include <QString>

namespace AcoesPersonagem {

// One row of the transfer list: the user id and the name shown.
struct TDestino {
    QString idUsu;
    QString nome;
    bool operator==(const TDestino &) const = default;
};

// The id as a whole number text; throws std::invalid_argument when it is none.
QString Id(const QString &texto);

// ListarMembros of the campaign turned into the transfer list: row 0 the master's own
// non-player character ("Mestre - PDM"), then each other user once, players before
// invitees; the character's owner and the master are not repeated.
QList<TDestino> ListaTransferencia(const QString &idCmp, const QString &idMestre, const QString &idDono);

void Excluir(const QString &idPer);
void Zerar(const QString &idPer);
void LimparAtivos(const QString &idPer);
// idUsu "" or "0": the master keeps the character.
void Transferir(const QString &idPer, const QString &idUsu);
// The favourites' roster keys leave the campaign's combat document on the server; the
// initiative store is loaded again. The open character's sheet store is not touched.
void DelAliados(const QString &idPer);
// The player takes his character out of its campaign on the server (allies, log line and
// campaign in one go); the initiative store is loaded again.
void SairCampanha(const QString &idPer, const QString &idCmp);
// The local benefit rows of the character's owner keys ("PDJ_" + id, and with forma
// "FRM_" + id too).
void LimpaBeneficiosLocais(const QString &idPer, bool forma);

}
