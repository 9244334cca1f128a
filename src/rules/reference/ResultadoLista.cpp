/*
 * Turns the browser's list text into rows, sorts grid rows and links shown names to stored ones.
 * Sorting works on rows of plain cells, not on the parsed struct. Mostrado adds a bracketed suffix
 * that NomeParaAbrir takes off again.
 */
#include "ResultadoLista.h"

#include "Formulas.h"
#include "Texto.h"

#include <QCollator>
#include <algorithm>

namespace Descricoes {

QString TLinhaResultado::Mostrado() const
{
    return segundo.trimmed().isEmpty() ? nome : nome + QStringLiteral(" (") + segundo + ')';
}

QList<TLinhaResultado> LeLinhas(const QString &lista)
{
    QList<TLinhaResultado> r;
    for (const QString &l : lista.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList campos = l.split(QLatin1Char('#'));
        // An entry without "#" has no name and is skipped.
        if (campos.size() < 2)
            continue;
        TLinhaResultado linha;
        linha.id = campos[0];
        // Formula words and tags in names become the values a reader expects.
        linha.nome = Uteis::ValorVariavel(campos[1], 0, 0, 0);
        if (campos.size() > 2)
            linha.segundo = campos.mid(2).join(QLatin1Char('#'));
        r << linha;
    }
    return r;
}

void OrdenaNome(QList<QStringList> &linhas, int coluna)
{
    // Keys are computed once per row, not at every comparison; a missing column gives an empty
    // key.
    QList<QPair<QString, QStringList>> chaves;
    chaves.reserve(linhas.size());
    for (const QStringList &l : linhas)
        chaves << qMakePair(Uteis::StripAccents(l.value(coluna)), l);
    std::stable_sort(chaves.begin(), chaves.end(),
                     [](const auto &a, const auto &b) { return QString::compare(a.first, b.first) < 0; });
    for (qsizetype i = 0; i < linhas.size(); ++i)
        linhas[i] = chaves[i].second;
}

void OrdenaColuna(QList<QStringList> &linhas, int coluna, bool crescente)
{
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    // The key line of a row: the column, then every cell, each followed by "@".
    const auto chave = [coluna](const QStringList &l) { return l.value(coluna) + '@' + l.join('@') + '@'; };
    // Rows equal in the chosen column are ordered by their remaining cells, since the key contains
    // them.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [&](const QStringList &a, const QStringList &b) { return col.compare(chave(a), chave(b)) < 0; });
    if (!crescente)
        std::reverse(linhas.begin(), linhas.end());
}

bool DirecaoColuna(int &tag, int coluna)
{
    // Repeated clicks on one column alternate: ascending, descending with the tag at -1, then
    // ascending again.
    if (tag == coluna) {
        tag = -1;
        return false;
    }
    tag = coluna;
    return true;
}

QString NomeParaAbrir(const QString &mostrado)
{
    const qsizetype p = mostrado.indexOf(QLatin1Char('('));
    if (p < 0)
        return mostrado;
    // "Bola (x)" cuts at 4, dropping the space too. The floor of 0 matters because left() with a
    // negative count returns the whole text.
    return mostrado.left(qMax<qsizetype>(p - 1, 0));
}

}
