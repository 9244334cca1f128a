/*
 * Edits a world's regions as rows of five texts: name, type, place, longitude and latitude.
 * Changes are made in the caller's list, and rows are addressed by index, so an index held across
 * a removal may point to another row.
 */
#include "RegioesMundo.h"

#include <algorithm>

namespace Mundo {

namespace {

// A "|" would split the stored region into more fields than it has.
QString regiaoCampo(const QString &s)
{
    QString r = s;
    return r.remove(QLatin1Char('|'));
}

}

const QStringList &TiposRegiao()
{
    static const QStringList l{QStringLiteral("Continente"), QStringLiteral("Zona Territorial"),
                               QStringLiteral("Divisão Geográfica"), QStringLiteral("País"), QStringLiteral("Reino"),
                               QStringLiteral("Estado")};
    return l;
}

// Fields lose their "|" before anything else, so "A|B" is compared and stored as "AB". Typing
// another name over a selected region appends a new one and leaves the old as it was.
int GravaRegiao(QList<QStringList> &regioes, int selecionada, const TRegiaoEditada &r)
{
    const QString nome = regiaoCampo(r.nome);
    if (nome.trimmed().isEmpty())
        return -1;
    const QString tipo = regiaoCampo(r.tipo), local = regiaoCampo(r.local);
    const QString lon = regiaoCampo(r.longitude), lat = regiaoCampo(r.latitude);
    if (selecionada >= 0 && selecionada < regioes.size() && regioes[selecionada].value(0) == nome) {
        QStringList &l = regioes[selecionada];
        // Short rows are padded so that indexes 1 to 4 exist below.
        while (l.size() < 5)
            l << QString();
        if (!tipo.isEmpty())
            l[1] = tipo;
        if (!local.isEmpty())
            l[2] = local;
        // Unlike type and place, empty coordinates overwrite the old ones.
        l[3] = lon;
        l[4] = lat;
        return selecionada;
    }
    regioes << QStringList{nome, tipo, local, lon, lat};
    return int(regioes.size()) - 1;
}

bool RemoveRegiao(QList<QStringList> &regioes, int selecionada)
{
    if (selecionada < 0 || selecionada >= regioes.size())
        return false;
    regioes.removeAt(selecionada);
    return true;
}

QStringList NomesOrdenados(const QList<QStringList> &regioes)
{
    QStringList nomes;
    for (const QStringList &r : regioes)
        nomes << r.value(0);
    // QString's operator< compares UTF-16 code units, as the list is meant to.
    std::stable_sort(nomes.begin(), nomes.end());
    return nomes;
}

quint32 CorCabecalho(int tema) { return tema != 0 ? 0xFFDAD6CCu : 0xFFD99C6Fu; }

}
