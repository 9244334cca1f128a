#pragma once
// Reading and writing tagged text: record text rows and columns, benefit strings.

#include <QString>
#include <QStringView>

namespace Uteis {

// Number of rows of a record text: the number in its last closing row tag; 0 without rows.
int RecordCount(const QString &texto);
// Value of the first element <tag>...</tag>; empty when a marker is missing or out of order.
QString GetTag(const QString &texto, const QString &tag);
QStringView GetTagView(QStringView texto, QStringView tag);
// The element's value replaced (every identical copy, case ignored), or the element appended.
QString SetTag(const QString &texto, const QString &tag, const QString &valor);
// Text after "<open>" up to the next close marker; "<<x>>" works as well as "x".
QString TextBetween(const QString &abre, const QString &fecha, const QString &texto);
// Text after the tag (given with its brackets) up to the next "|".
QString TagValue(const QString &tag, const QString &texto);

// Walks the rows of a record text once, in order: linear in the text's length,
// where taking row n with GetTag for n = 1, 2, ... would rescan the text every time.
//   RecordReader r(texto);
//   while (r.next()) use(r.row(), r.value("NOME"));
class RecordReader {
public:
    explicit RecordReader(const QString &texto);
    bool next();
    // The current row's number as written in its tag, and its inner text.
    int rowNumber() const { return m_numero; }
    QStringView row() const { return m_row; }
    // A column of the current row, read like GetTag of the row.
    QString value(QStringView coluna) const;
    QStringView valueView(QStringView coluna) const;

private:
    QString m_texto;
    qsizetype m_pos = 0;
    int m_numero = 0;
    QStringView m_row;
};

}
