#pragma once
// The query facade: every form reads and writes through these routines. Schema "dados"
// is the local rules database; every other schema is on the application server.

#include "Texto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

struct TRemetente;

namespace Uteis {

// True when the schema name is the local rules database ("dados", any case).
bool EhLocal(const QString &banco);

QString SelectRows(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                   const QString &limite);
QString ListRows(const QString &banco, const QString &tabela, const QString &campo, const QString &criterio,
                 bool asValues = false);
int LookupID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor);
QString LookupName(const QString &banco, const QString &tabela, const QString &campo, const QString &id);
// The name other users see for an account, decoded by the server; "" when there is none.
// Account rows are never read by the client.
QString UserDisplayName(const QString &idUsuario);
// Empties both look-up caches (a fresh rules database, tests).
void LimpaCacheLookup();
// Number of entries in the id-and-name and description caches.
int TamanhoCacheLookup();

// Gravar on the server. The comma list of values is sent as a list of separate values.
int ServerSave(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QString &valores);
int ServerSave(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QStringList &valores);
// Inserts the row unless a row the caller may read meets the condition, in one server
// transaction: the new id, 0 when one was there.
int ServerSaveIfAbsent(const QString &banco, const QString &tabela, const QString &condicao, const QString &campos,
                       const QStringList &valores);
bool ServerExec(const QString &sql);
QString ServerSession();
QString SendEmail(const QString &arquivo, const QString &email, const QString &assunto, const QString &corpo);

// "yyyy/mm/dd hh:nn:ss", in single quotes when asked.
QString SqlDateTime(const QDateTime &dt, bool quoted);
// Day-first or year-first text; an invalid date-time when unreadable.
QDateTime ParseDateTime(const QString &texto);
// value * factor (factor 0 counts as 1) with two decimals and a point: "12.50".
QString MoneyText(double valor, double fator);
// Commas become "¸" and single quotes a double quote, for value lists.
QString EscapeQuotes(const QString &texto);

// The live channel and the server logs.
// For "R" the sender of the fetched command, as the server reported it, comes back in
// `remetente` beside its text.
QString SendCallBack(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                     const QString &call, TRemetente *remetente = nullptr);
// The test form's debug text: while not empty, every channel call adds two lines to it.
QString &TestDebugText();
void LogCampaign(const QString &idCmp, const QString &usuario, const QString &personagem, const QString &texto);
void LogTurn(const QString &personagem, const QString &texto);
// What the open tabletop runs to tell every board to reload its log ("|VTT|LOG|").
void SetVttLogSender(std::function<void()> enviar);

}
