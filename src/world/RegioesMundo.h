#pragma once
// A world's regions (continents, zones, countries, kingdoms, states) as the world editor's
// grid holds them between loading and saving: adding or updating one, removing one, the
// sorted list of names a region may lie in, and the colour of the header row.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Mundo {

// The region typed into the editor; an empty type or place means no selection.
struct TRegiaoEditada {
    QString nome, tipo, local, longitude, latitude;
};

// The region types of the editor's list.
const QStringList &TiposRegiao();

// Adds or updates a region: with the name equal to the selected region's (`selecionada`
// indexes `regioes`, -1 for none) that region takes the type and place when chosen and the
// coordinates; otherwise a new one is appended. Answers the index written, -1 for a blank
// name (nothing changes).
int GravaRegiao(QList<QStringList> &regioes, int selecionada, const TRegiaoEditada &r);
// Removes the selected region; false (nothing changes) without one.
bool RemoveRegiao(QList<QStringList> &regioes, int selecionada);
// The regions' names ordered by their UTF-16 code units, ascending.
QStringList NomesOrdenados(const QList<QStringList> &regioes);

// The header row's fill (ARGB) for a theme number.
quint32 CorCabecalho(int tema);

}
