#include "Sessao.h"
#include "AlvoSessao.h"

TSessao &Sessao()
{
    static TSessao s;
    return s;
}

namespace Sessoes {

QString &TipoAlvo()
{
    static QString t = QStringLiteral("Ficha");
    return t;
}

QString ParamPer(const QString &argumento)
{
    bool ok = false;
    const int id = argumento.trimmed().toInt(&ok);
    return ok && id > 0 ? QString::number(id) : QString();
}

int BaseTimer(const QString &texto)
{
    bool ok = false;
    const int ms = texto.trimmed().toInt(&ok);
    // An interval of 0 would stop every staged timer, so it counts as unset.
    return ok && ms > 0 ? ms : 50;
}

}
