/*
 * Converts a campaign's bans between seven pairs of id and name lists and one flat list of rows.
 * Linhas splits the lists into rows, Grava rebuilds the lists from rows, and Valor reads one list
 * by its key. All three rely on pares, Tipos and Chaves naming the kinds in the same order.
 */
#include "Banidos.h"

#include "Campanha.h"

namespace Banidos {

namespace {

struct TPar {
    QString TCampanha::*ids;
    QString TCampanha::*nomes;
};

const TPar pares[] = {
    {&TCampanha::vBanARM, &TCampanha::vNmBanARM}, {&TCampanha::vBanCLA, &TCampanha::vNmBanCLA},
    {&TCampanha::vBanHAB, &TCampanha::vNmBanHAB}, {&TCampanha::vBanITM, &TCampanha::vNmBanITM},
    {&TCampanha::vBanMAG, &TCampanha::vNmBanMAG}, {&TCampanha::vBanRAC, &TCampanha::vNmBanRAC},
    {&TCampanha::vBanTAL, &TCampanha::vNmBanTAL},
};

}

const QStringList &Tipos()
{
    static const QStringList t = {QStringLiteral("Arma"),  QStringLiteral("Classe"), QStringLiteral("Habilidade"),
                                  QStringLiteral("Item"),  QStringLiteral("Magia"),  QStringLiteral("Raça"),
                                  QStringLiteral("Talento")};
    return t;
}

const QStringList &Chaves()
{
    static const QStringList k = [] {
        QStringList l;
        for (const char *s : {"ARM", "CLA", "HAB", "ITM", "MAG", "RAC", "TAL"})
            l << QStringLiteral("vBan") + QLatin1String(s) << QStringLiteral("vNmBan") + QLatin1String(s);
        return l;
    }();
    return k;
}

QList<TBanido> Linhas(const TCampanha &c)
{
    QList<TBanido> linhas;
    for (int k = 0; k < Tipos().size(); ++k) {
        const QString &ids = c.*pares[k].ids;
        if (ids.isEmpty())
            continue;
        const QStringList i = ids.split(QLatin1Char(','));
        const QStringList n = (c.*pares[k].nomes).split(QLatin1Char('|'));
        // The position j counts blank ids too, so skipping one does not shift the names: in "4,,9"
        // the id 9 takes the third name. A missing name becomes empty text.
        for (int j = 0; j < i.size(); ++j)
            if (!i[j].trimmed().isEmpty())
                linhas.append({i[j].trimmed(), Tipos()[k], j < n.size() ? n[j] : QString()});
    }
    return linhas;
}

void Grava(const QList<TBanido> &linhas, TCampanha &c)
{
    for (int k = 0; k < Tipos().size(); ++k) {
        QString ids, nomes;
        for (const TBanido &b : linhas)
            if (b.tipo == Tipos()[k]) {
                ids += b.id + QLatin1Char(',');
                nomes += b.nome + QLatin1Char('|');
            }
        // Only the ids lose their last separator. A kind without rows has nothing to chop, and
        // both its lists are cleared.
        ids.chop(1);
        c.*pares[k].ids = ids;
        c.*pares[k].nomes = nomes;
    }
}

QString Valor(const TCampanha &c, const QString &chave)
{
    const qsizetype i = Chaves().indexOf(chave);
    if (i < 0)
        return QString();
    // Chaves alternates ids and names, so position 5 is the name list of pair 2.
    return i % 2 == 0 ? c.*pares[i / 2].ids : c.*pares[i / 2].nomes;
}

}
