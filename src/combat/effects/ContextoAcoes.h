#pragma once
// Who the actions service acts for right now, as the session says: the sheet (or its
// shape), an ally, or a tracker row. Shared by the service's own files only.

#include "Listas.h"
#include "Sessao.h"

#include <QString>

namespace ContextoAcoes {

inline bool Em(const QString &item, const QString &lista) { return Uteis::ListContains(item, lista, true, true, true); }

inline bool ContextoFicha()
{
    const QString &o = Sessao().OrgPDJ;
    return o == QLatin1String("Ficha") || o == QLatin1String("Forma");
}

inline bool Aliados() { return Sessao().OrgPDJ == QLatin1String("Aliados"); }

inline bool Rastreador() { return Em(QStringLiteral("FrmINI"), Sessao().CallingFormName); }

inline qint64 Positivo(const QString &texto)
{
    const qint64 n = texto.trimmed().toLongLong();
    return n > 0 ? n : 0;
}

inline qint64 CampanhaAtual() { return Positivo(Sessao().vID_CMP); }
inline qint64 PersonagemAtual() { return Positivo(Sessao().vID_PER); }

inline QString &AtivosDoContexto() { return Aliados() ? Sessao().vAtivosAli : Sessao().vAllAtivos; }

}
