/*
 * Turns SQLite results into tagged record text, and limit text into numbers. WriteRows steps a
 * statement to its end, passing each column through SqliteValue, which picks the number or date
 * formatting, and on to a Writer that appends to one growing string. The Writer needs beginRow,
 * column and endRow in that order.
 */
#include "RecordText.h"

#include <sqlite3.h>

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace RecordText {

QString FormatReal(double v)
{
    if (std::isnan(v) || std::isinf(v))
        return QString();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    // %g may choose an exponent for very large or small values; write them out plainly.
    if (s.contains('e')) {
        // With 15 fixed decimals 1e-05 becomes 0.000010000000000 and ends as 0,00001; a magnitude
        // below 5e-16 shrinks to zero.
        s = QString::number(v, 'f', 15);
        if (s.contains('.')) {
            // Stopping at the point keeps the zeros of whole numbers: 1e20 ends as 1 followed by
            // twenty zeros.
            while (s.endsWith('0'))
                s.chop(1);
            if (s.endsWith('.'))
                s.chop(1);
        }
    }
    s.replace('.', ',');
    // Negative zero gets here, and so does a tiny negative such as -1e-20 once its decimals are
    // stripped.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString FormatDateTime(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString SqlDateTimeToText(const QString &stored)
{
    QString s = stored.trimmed();
    // Clients write date-times "yyyy/mm/dd hh:nn:ss"; SQLite's own are "yyyy-mm-dd".
    if (s.size() < 10 || !((s[4] == '-' && s[7] == '-') || (s[4] == '/' && s[7] == '/')))
        return stored;
    // Both separator styles are brought to one form for the parsing below; a failed parse answers
    // the untouched argument, not this edited copy.
    s[4] = '-';
    s[7] = '-';
    s.replace('T', ' ');
    const int dot = s.indexOf('.');
    if (dot > 0)
        s.truncate(dot);
    if (s.endsWith('Z'))
        s.chop(1);
    QDateTime dt;
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            return stored;
        // A bare date gains midnight: 2024/03/05 comes out as 05/03/2024 00:00:00.
        dt = QDateTime(d, QTime(0, 0));
    } else {
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm"));
        if (!dt.isValid())
            return stored;
    }
    return FormatDateTime(dt);
}

QString RowTag(qsizetype row)
{
    return QStringLiteral("Reg_") + QString::number(row).rightJustified(4, QChar('0'));
}

void Writer::beginRow()
{
    ++m_rows;
    m_open = RowTag(m_rows);
    m_text += '<';
    m_text += m_open;
    m_text += '>';
}

void Writer::column(const QString &name, const QString &value)
{
    const QString up = name.toUpper();
    m_text += '<';
    m_text += up;
    m_text += '>';
    m_text += value;
    m_text += QLatin1String("</");
    m_text += up;
    m_text += '>';
}

void Writer::endRow()
{
    m_text += QLatin1String("</");
    m_text += m_open;
    m_text += QLatin1String(">     \r");
}

static bool isDateType(const char *decl)
{
    if (!decl)
        return false;
    const QByteArray d = QByteArray(decl).toUpper();
    return d.contains("DATE") || d.contains("TIME");
}

QString SqliteValue(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return FormatReal(sqlite3_column_double(stmt, i));
    default: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        // The byte count is asked after the text, since that call may convert the value and change
        // its length.
        const int n = sqlite3_column_bytes(stmt, i);
        QString s = QString::fromUtf8(p, n);
        // Only text and blobs reach this test, so a number in a date column stays a number. An
        // expression has no declared type, so its date stays as stored.
        if (isDateType(sqlite3_column_decltype(stmt, i)))
            return SqlDateTimeToText(s);
        return s;
    }
    }
}

int WriteRows(sqlite3_stmt *stmt, Writer &out)
{
    const int n = sqlite3_column_count(stmt);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        out.beginRow();
        for (int i = 0; i < n; ++i)
            out.column(names[i], SqliteValue(stmt, i));
        out.endRow();
    }
    return rc;
}

void ListWriter::row(const QString &id, const QString &first, const QString *second)
{
    m_text += id;
    m_text += '#';
    m_text += first;
    if (second) {
        m_text += '#';
        m_text += *second;
    }
    m_text += '|';
}

Limite ParseLimite(const QString &limite)
{
    Limite l;
    const int comma = limite.indexOf(',');
    // For 10,20 the count is 20 and the offset 10. The cut to four characters comes before the
    // digit filter, so 12345 gives 1234.
    const QString countPart = (comma >= 0 ? limite.mid(comma + 1) : limite).left(4);
    QString digits;
    for (QChar c : countPart)
        if (c.isDigit())
            digits += c;
    l.count = digits.toInt();
    if (comma >= 0) {
        bool ok = false;
        const int off = limite.left(comma).trimmed().toInt(&ok);
        l.offset = ok && off > 0 ? off : 0;
    }
    return l;
}

}
