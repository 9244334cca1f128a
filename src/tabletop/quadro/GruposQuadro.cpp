/*
 * Works out token groups, target lists and panel marks as plain text and indexes. MarcaAlvo writes
 * names and GRIDs into a sorted list, and Marcados later finds the tokens that list names.
 * GrupoDaUniao and Separacao read the UNIR column, where tokens sharing a number form a group.
 * Nothing here writes to the tokens: the caller applies each answer.
 */
#include "GruposQuadro.h"

#include "Listas.h"
#include "Texto.h"
#include "TokensVTT.h"

#include <QSet>
#include <algorithm>

namespace GruposQuadro {

std::optional<qint64> GridInteiro(const QString &grid)
{
    const QString t = grid.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only digits and minus signs get past this loop, so "1,5" and "+3" give none. A misplaced
    // sign such as "3-1" passes here and is refused by toLongLong, as is a number beyond 64 bits.
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('-'))
            return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

void MarcaAlvo(QString &lista, const QString &nome, const QString &grid)
{
    if (!nome.trimmed().isEmpty())
        lista = Uteis::ListInsertSorted(nome, lista);
    if (!grid.trimmed().isEmpty())
        lista = Uteis::ListInsertSorted(grid.trimmed(), lista);
}

QList<int> Marcados(const TTokensVTT &tokens, const QString &lista)
{
    QList<int> l;
    if (lista.trimmed().isEmpty())
        return l;
    for (int t = 0; t < tokens.Tamanho(); ++t) {
        const QString grid = tokens.Linha(t).value(ColToken::GRID).trimmed();
        if (!grid.isEmpty() && Uteis::ListContains(grid, lista, true, true, true))
            l << t;
    }
    return l;
}

QString GrupoDaUniao(const TTokensVTT &tokens, int t1, int t2)
{
    const QString g1 = Uteis::DigitsOnly(tokens.Linha(t1).value(ColToken::UNIR));
    if (!g1.isEmpty())
        return g1;
    const QString g2 = Uteis::DigitsOnly(tokens.Linha(t2).value(ColToken::UNIR));
    if (!g2.isEmpty())
        return g2;
    // Neither token has a group by now. With "0", "1" and "3" in use the answer is "2".
    QSet<QString> usados;
    for (int t = 0; t < tokens.Tamanho(); ++t)
        usados.insert(tokens.Linha(t).value(ColToken::UNIR));
    for (int g = 0; g <= 99; ++g)
        if (!usados.contains(QString::number(g)))
            return QString::number(g);
    return {};
}

TSeparacao Separacao(const TTokensVTT &tokens, int t1)
{
    TSeparacao s;
    s.grupo = Uteis::DigitsOnly(tokens.Linha(t1).value(ColToken::UNIR));
    if (s.grupo.isEmpty())
        return s;
    // ultimo keeps only the latest match, so it counts only when resto ends at 1. If tokens 2 and
    // 5 remain, sozinho stays -1; if only 5 remains, it is 5.
    int resto = 0, ultimo = -1;
    for (int t = 0; t < tokens.Tamanho(); ++t)
        if (t != t1 && tokens.Linha(t).value(ColToken::UNIR) == s.grupo) {
            ++resto;
            ultimo = t;
        }
    if (resto == 1)
        s.sozinho = ultimo;
    return s;
}

namespace {

QString IdsEmOrdem(const TMarcas &marcas, bool marcado)
{
    QString l;
    for (const auto &[id, m] : marcas)
        if (m == marcado && !id.trimmed().isEmpty())
            l = Uteis::ListInsertSorted(id.trimmed(), l);
    return l;
}

}

QString ListaDoPainel(const TMarcas &marcas, bool controle)
{
    // Both tests hold for no rows at all in their standard form, so an empty panel is settled by
    // nenhum and answers "N".
    const bool todos = !marcas.isEmpty() && std::all_of(marcas.begin(), marcas.end(), [](const auto &m) { return m.second; });
    const bool nenhum = std::none_of(marcas.begin(), marcas.end(), [](const auto &m) { return m.second; });
    if (nenhum)
        return QStringLiteral("N");
    if (todos && !controle)
        return QStringLiteral("S");
    return IdsEmOrdem(marcas, true);
}

QString ListaExcluidos(const TMarcas &marcas)
{
    return IdsEmOrdem(marcas, false);
}

}
