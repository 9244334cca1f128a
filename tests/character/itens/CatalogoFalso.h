#pragma once
// A rules catalogue of a few rows, for the ledger's computations.

#include "CatalogoItens.h"

#include <QHash>
#include <QString>

struct CatalogoFalso : ICatalogoItens {
    QHash<QString, QHash<QString, QString>> itens;     // id -> column -> value
    QHash<QString, QHash<QString, QString>> materiais; // id -> column -> value
    TLimitesCarga limites{33, 66, 100};

    QString Item(const QString &id, const QString &coluna) const override { return itens.value(id).value(coluna); }
    QString Material(const QString &id, const QString &coluna) const override
    {
        return materiais.value(id).value(coluna);
    }
    TLimitesCarga Limites(int) const override { return limites; }
};
