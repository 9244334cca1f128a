#pragma once
// Keeping the program and its rules database up to date: the version comparison, the
// verified download that replaces the program file, and the migration of the local rules
// database from the server's update rows.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

namespace Atualizacao {

// A version text as the number of its digits: "26.06.11" is 260611; no digits is 0.
qint64 NumeroVersao(const QString &versao);
// Whether `nova` is newer than `atual`.
bool MaisNova(const QString &atual, const QString &nova);

// Where the newest program is published ([Atualiza] Loja of Config.ini, else the
// address shipped with the program) and the public key its signatures are checked
// against ([Atualiza] Chave, 64 hex digits, else the key shipped with the program).
QString Loja();
QByteArray ChavePublica();

using TProgresso = std::function<void(qint64 recebidos, qint64 total)>;

// Fetches one address into a file (replaced). Raises "Falha HTTP %d: %s" when the answer
// is not 200, and an error when fewer bytes arrive than the answer announced.
void Download(const QString &url, const QString &destino, const TProgresso &progresso = {});
// An Ed25519 detached signature (64 bytes, or their 128 hex digits) of the content.
bool Assinado(const QByteArray &conteudo, const QByteArray &assinatura, const QByteArray &chavePublica);

// Downloads the newest program beside `programa` and, when its signature holds, puts it
// in the program's place; the running file is kept as the program's name followed by
// `versaoAtual` for rollback. Answers "" when the new program is in place, else why
// nothing changed.
QString Instalar(const QString &loja, const QByteArray &chavePublica, const QString &programa,
                 const QString &versaoAtual, const TProgresso &progresso = {});

// One update row of logins.atualiza.
struct TLinha {
    qint64 id = 0;
    QString sql;
    QString tabela;
    QString idTab;
};
QList<TLinha> LerLinhas(const QString &registro);

// controle.ID_ATU of the local database: the last row applied (0 when none).
qint64 UltimaAplicada(sqlite3 *db);
// Applies the rows in order, each with its bookkeeping in one transaction. Stops at the
// first row that fails, which stays unapplied; `erro` then says which and why. Answers
// how many were applied. `antes` runs before each row (status texts).
int Aplicar(sqlite3 *db, const QList<TLinha> &linhas, QString *erro,
            const std::function<void(const TLinha &)> &antes = {});

// One tick of the database update over the signed-in link: the next batch of at most
// 10 rows after the last applied one. Answers the rows applied, or -1 when a row failed
// (`erro` says why). `status` gets "Atualizando Banco (id/max)" before each row.
int LoteBD(sqlite3 *db, QString *erro, const std::function<void(const QString &)> &status = {});

}
