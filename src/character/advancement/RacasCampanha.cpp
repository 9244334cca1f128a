/*
 * Builds the SQL condition that filters races by the campaign's settings. DaCampanha passes the
 * open campaign's fields to Condicao, which appends one clause per active restriction and depends
 * on nothing but its arguments.
 */
#include "RacasCampanha.h"

#include "Campanha.h"
#include "Texto.h"

namespace RacasCampanha {

QString Condicao(const QString &fontes, int racTP, const QString &nep, const QString &banidas)
{
    const QString livros = Uteis::ListaInteiros(fontes);
    // The condition starts with a complete clause in either case, so each later one can open with
    // " and ".
    QString c = livros.isEmpty() ? QStringLiteral("ID > 0") : QStringLiteral("ID_FON in (") + livros + QLatin1Char(')');
    switch (racTP) {
    case 1: c += QStringLiteral(" and TP = 1"); break;
    case 2: c += QStringLiteral(" and TP < 3"); break;
    case 3: c += QStringLiteral(" and TP < 4"); break;
    default: break;
    }
    bool ok = false;
    const int teto = nep.trimmed().toInt(&ok);
    // A cap that is empty, unreadable, zero or negative adds no clause. With both lists empty,
    // racTP 1 and nep "3", the result is "ID > 0 and TP = 1 and NEP <= 3".
    if (ok && teto > 0)
        c += QStringLiteral(" and NEP <= ") + QString::number(teto);
    const QString ban = Uteis::ListaInteiros(banidas);
    if (!ban.isEmpty())
        c += QStringLiteral(" and ID not in (") + ban + QLatin1Char(')');
    return c;
}

QString DaCampanha()
{
    const TCampanha &c = Campanha();
    return Condicao(c.vFontes, c.vRacTP, c.vNEP, c.vBanRAC);
}

}
