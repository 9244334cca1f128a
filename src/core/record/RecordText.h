#pragma once
// Record text: the answer format of every query, local or remote.
//   <Reg_0001><ID>5</ID><NOME>Médio</NOME></Reg_0001>     \r
// Rows numbered from 1 (four digits, more from 10000 on), columns upper-cased,
// values unescaped, nulls empty, reals with a decimal comma, dates day first.

#include <QDateTime>
#include <QString>
#include <QStringList>

struct sqlite3_stmt;

namespace RecordText {

// Up to 15 significant digits, trailing zeros dropped, comma as decimal separator.
QString FormatReal(double v);
// Day first: "dd/MM/yyyy hh:mm:ss".
QString FormatDateTime(const QDateTime &dt);
// "YYYY-MM-DD[ T]HH:MM[:SS[.fff]]" as SQLite stores it (or "YYYY/MM/DD ..." as clients
// write it) -> day-first text; other texts unchanged.
QString SqlDateTimeToText(const QString &stored);

// The row tag name for a 1-based row number: "Reg_0001", "Reg_10000".
QString RowTag(qsizetype row);

class Writer {
public:
    void beginRow();
    // name is upper-cased here; value written as given.
    void column(const QString &name, const QString &value);
    void endRow();
    qsizetype rows() const { return m_rows; }
    const QString &text() const { return m_text; }
    QString take() { return std::move(m_text); }

private:
    QString m_text;
    qsizetype m_rows = 0;
    QString m_open;
};

// The value of the current row's column i as record text would write it.
// Columns declared DATE/DATETIME/TIMESTAMP are written day first.
QString SqliteValue(sqlite3_stmt *stmt, int i);

// Steps a prepared statement to the end and writes every row. Returns the SQLite
// result code that ended the walk (SQLITE_DONE on success); rows read before a
// failure stay in the writer.
int WriteRows(sqlite3_stmt *stmt, Writer &out);

// List text: "id#first[#second]|" per row.
class ListWriter {
public:
    void row(const QString &id, const QString &first, const QString *second = nullptr);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Limit text: "20" or "10,20". Returns the count (0 = no limit) and the offset.
struct Limite {
    int count = 0;
    int offset = 0;
};
Limite ParseLimite(const QString &limite);

}
