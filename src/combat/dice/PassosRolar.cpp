/*
 * Keeps one shared set of hooks and one state of the roll under way, both living until the program
 * ends, and builds the shield check and the master's texts.
 */
#include "PassosRolar.h"

#include "Comando.h"

TPassosRolar &PassosRolar()
{
    static TPassosRolar p;
    return p;
}

TRolagemEmCurso &RolagemEmCurso()
{
    static TRolagemEmCurso p;
    return p;
}

namespace Rolagem {

bool EscudoAtrapalha(const QString &custom, const QString &idItem)
{
    // The hyphens delimit the number, so "-145-" or "-450-" does not match.
    if (custom.contains(QLatin1String("<CHAB>45-")) || custom.contains(QLatin1String("-45-")))
        return false;
    const QString id = idItem.trimmed();
    return id != QLatin1String("317") && id != QLatin1String("331") && id != QLatin1String("1041");
}

QString TituloPedidoMestre(const QString &tipo, const QString &cdt)
{
    // One digit anywhere is enough: "15" adds "CD: 15", while blank text leaves the kind alone.
    for (const QChar c : cdt)
        if (c.isDigit())
            return tipo + QLatin1Char('\r') + QStringLiteral("CD: ") + cdt;
    return tipo;
}

QString AvisoEscudoMestre(const QString &personagem, const QString &titulo, const QString &escudo)
{
    return Canal::TComando{QStringLiteral("MSG")}
        .AddCampo(QString::fromUtf8("#Atenção#") + QLatin1Char('\r') + personagem + QStringLiteral(" atacou com ")
                  + titulo + QStringLiteral(" usando ") + escudo)
        .Texto();
}

}
