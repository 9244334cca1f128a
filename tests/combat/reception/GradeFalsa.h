#pragma once
// A tracker grid in memory: row 0 the captions, rows 1.. combatants of 44 cells.

#include "Beneficios.h"

#include <QStringList>
#include <QVector>

class TGradeFalsa : public IGradeIniciativa {
public:
    TGradeFalsa() { linhas << QStringList(ColunaGrade::Total, QString()); }
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int l) const override { return linhas.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { linhas[l][c] = t; }
    // A combatant: {column, value} pairs over an empty row; answers its row.
    int Acrescenta(std::initializer_list<std::pair<int, const char *>> celulas)
    {
        QStringList l(ColunaGrade::Total, QString());
        for (const auto &[c, v] : celulas)
            l[c] = QString::fromUtf8(v);
        linhas << l;
        return int(linhas.size()) - 1;
    }
    QVector<QStringList> linhas;
};
