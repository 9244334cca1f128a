#pragma once
// What each of the tracker grid's 44 columns shows: its component name, the caption
// written into row 0, whether the master may type into it, and its width when shown.
// A leading "*" in a caption marks a cell meant to be typed into.

#include <QString>
#include <QStringList>
#include <QVector>

namespace Grade {

struct TColuna {
    QString componente;
    QString titulo;
    bool soLeitura = true;
    bool visivel = false;
    int largura = 1; // -1: the view's default width
};

// The 44 columns in order (index = ColunaGrade number).
const QVector<TColuna> &Colunas();
// Row 0 of the grid: the 44 captions.
QStringList Titulos();

}
