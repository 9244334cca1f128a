#pragma once
// The three records the advancement page writes into the sheet and the engine reads back:
//   [Niveis]    Nv<n>   level record: class id|class level|class name|hit points
//   [Perícias]  PRC<n>  skill record: 2·level + 4 cells, each followed by "|"
//   [Talentos]  Tal<nn> feat slot record: <ID>..</ID><TAL>..</TAL><TP>..</TP><ID_TB>..</ID_TB><DV>..</DV>
// Grid rows are the engine's tables (ColNivel, ColPericia, ColTalento).

#include <QString>
#include <QStringList>

namespace RegistroNivel {
QString Chave(int nivel); // "Nv3"
// Columns 0, 2, 3 and 4 of a level-grid row joined by "|".
QString Texto(const QStringList &linha);
// The four cells of a stored record: the text before each of the first three "|" (empty
// once none is left), and the last takes whatever remains.
QStringList Celulas(const QString &texto);
}

namespace RegistroPericia {
QString Chave(int n); // "PRC12"
int Celulas(int nivel); // 2 · level + 4
// The row's first Celulas(nivel) cells, each followed by "|" (missing cells empty).
QString Texto(const QStringList &linha, int nivel);
// Cells of a stored record: the text before each "|", up to `celulas` of them.
QStringList Decodifica(const QString &texto, int celulas);
}

namespace RegistroTalento {
QString Chave(int linha); // "Tal01", "Tal100"
// Columns 0, 2, 3, 5 and 6 of a feat-grid row as tags.
QString Texto(const QStringList &linha);
struct TCampos {
    QString id, tal, tp, idTB, dv;
    bool operator==(const TCampos &) const = default;
};
TCampos Decodifica(const QString &texto);
}
