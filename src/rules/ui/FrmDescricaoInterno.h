#pragma once

// Shared by the two halves of the browser form (reading page and list page).

#include "Trace.h"

#include <QLatin1String>
#include <QString>

namespace DescricaoInterno {

inline const QString kTitulo = QStringLiteral("Descrições Gerais");

inline void trace(const char *nome) { Uteis::Trace(QStringLiteral("TFrmDescricao.") + QLatin1String(nome)); }

template <class T> T *nomeado(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

}
