/*
 * Runs statements against the rules database and hands their answers back as text. Single names
 * pass through one process-wide hash whose key joins lower-case table, upper-case column and id
 * text with \x1f; Nome fills it a row at a time, PreparaNomes in bulk, and LimpaNomes empties it.
 * A failed statement leaves that hash as it was.
 */
#include "LeituraRegras.h"

#include "RecordText.h"
#include "Trace.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <sqlite3.h>

namespace Regras {

namespace {

QHash<QString, QString> &nomes()
{
    static QHash<QString, QString> c;
    return c;
}

}

QString Registros(Sql::Comando &q)
{
    RecordText::Writer out;
    if (RecordText::WriteRows(q.handle(), out) != SQLITE_DONE)
        throw Sql::Erro(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(q.handle()))), q.sql());
    return out.take();
}

QString Nome(const QString &tabela, const QString &campo, const QString &id)
{
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (!ok || n == 0)
        return QString();
    const QString t = tabela.toLower();
    const QString c = campo.toUpper();
    // The id goes in as it was passed, not trimmed, so " 5" and "5" are separate entries for the
    // same row.
    const QString chave = t + QLatin1Char('\x1f') + c + QLatin1Char('\x1f') + id;
    const auto achado = nomes().constFind(chave);
    if (achado != nomes().constEnd())
        return *achado;
    try {
        // SQL cannot bind identifiers, so table and column become part of the statement text and
        // only the id is a parameter.
        Sql::Comando q = Banco().Prepara(QStringLiteral("Select ") + c + QStringLiteral(" From ") + t +
                                         QStringLiteral(" Where ID = ?"));
        q.bind(1, n);
        const QString v = q.step() ? RecordText::SqliteValue(q.handle(), 0) : QString();
        // Only a real answer is kept: a failed statement is asked again.
        nomes().insert(chave, v);
        return v;
    } catch (const Sql::Erro &e) {
        RegistraFalha(QStringLiteral("GetNome: "), e);
        return QString();
    }
}

void PreparaNomes(const QString &tabela, const QString &campo, const QStringList &ids)
{
    const QString t = tabela.toLower();
    const QString c = campo.toUpper();
    const QString prefixo = t + QLatin1Char('\x1f') + c + QLatin1Char('\x1f');
    QJsonArray faltam;
    QSet<QString> pedidos;
    for (const QString &id : ids) {
        bool ok = false;
        const qlonglong n = id.toLongLong(&ok);
        // Nome looks up by the id's own text, so an id is read ahead only if its number prints
        // back the same: "7" qualifies, "007" and " 7" do not.
        if (!ok || n == 0 || QString::number(n) != id || pedidos.contains(id) || nomes().contains(prefixo + id))
            continue;
        pedidos.insert(id);
        faltam.append(n);
    }
    if (faltam.isEmpty())
        return;
    // Rows gather here first, so a failure halfway through stores nothing.
    QHash<QString, QString> lidos;
    try {
        Sql::Comando q = Banco().Prepara(QStringLiteral("Select ID, ") + c + QStringLiteral(" From ") + t +
                                         QStringLiteral(" Where ID In (Select value From json_each(?))"));
        // All ids travel as one JSON text such as [3,17], which keeps the statement at one
        // parameter however many there are.
        q.bind(1, QString::fromUtf8(QJsonDocument(faltam).toJson(QJsonDocument::Compact)));
        while (q.step())
            lidos.insert(RecordText::SqliteValue(q.handle(), 0), RecordText::SqliteValue(q.handle(), 1));
    } catch (const Sql::Erro &) {
        return;
    }
    // An id no row has is kept as "", as Nome keeps it.
    for (const QString &id : std::as_const(pedidos))
        nomes().insert(prefixo + id, lidos.value(id));
}

void RegistraFalha(const QString &prefixo, const Sql::Erro &e)
{
    const QString linha = prefixo + e.mensagem + QStringLiteral(" SQL: ") + e.sql;
    Uteis::WriteProgLog(linha);
    Uteis::AppendError(prefixo + e.mensagem);
    Uteis::ProcAtual() = linha;
    Uteis::TraceProc();
}

void LimpaNomes()
{
    nomes().clear();
}

}
