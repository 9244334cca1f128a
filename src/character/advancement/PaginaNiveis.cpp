/*
 * Works out what the advancement page lists and which level a class goes into, from plain lists
 * and numbers. NivelAEditar and NivelDeGravacao share one test for an empty level, so the level
 * offered and the level stored follow the same order.
 */
#include "PaginaNiveis.h"

#include <algorithm>

namespace PaginaNiveis {

QStringList ItensCombo(const QString &lista)
{
    // The added comma makes the last piece of the split empty, to be dropped below. A leading
    // comma survives as an empty first item.
    QString t = lista + QLatin1Char(',');
    // Repeated until stable: ",,," leaves one comma, as does ", , ,".
    for (QString antes; antes != t;) {
        antes = t;
        t.replace(QStringLiteral(",,"), QStringLiteral(","));
        t.replace(QStringLiteral(", ,"), QStringLiteral(","));
    }
    if (t == QLatin1String(","))
        return {};
    QStringList itens = t.split(QLatin1Char(','));
    itens.removeLast(); // the text after the last comma
    return itens;
}

int AlturaGrade(int linhas)
{
    // 5 rows give 120 + 15 = 135; from 20 rows on nothing is added.
    return linhas * 24 + std::max(0, 20 - linhas);
}

QStringList ItensNiveis(int nivel)
{
    QStringList r;
    for (int n = 1; n <= nivel; ++n)
        r << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return r;
}

namespace {
bool SemClasse(const QVector<QStringList> &niveis, int nivel)
{
    return nivel >= niveis.size() || niveis[nivel].value(0).trimmed().isEmpty();
}
}

int NivelAEditar(const QVector<QStringList> &niveis, int itens)
{
    for (int n = 1; n <= itens; ++n)
        if (SemClasse(niveis, n))
            return n;
    return std::max(1, itens);
}

int NivelDeGravacao(const QVector<QStringList> &niveis, int pedido)
{
    // With levels 1 and 2 filled, a request for 5 goes to 3.
    for (int n = 1; n < pedido; ++n)
        if (SemClasse(niveis, n))
            return n;
    return std::max(1, pedido);
}

bool AtributosEditaveis(int linhaAtual, const QString &metodo)
{
    return linhaAtual == 1 && metodo != QString::fromUtf8("Orgânicos") && metodo != QString::fromUtf8("Padrão Aleatório");
}

}
