#pragma once
// What the ledger's computations read of the rules database: catalogue items, materials
// and load thresholds. The default reaches Uteis::ItemLookup and Uteis::SelectRows;
// tests give a table of their own.

#include <QString>

// The thresholds of one Strength score, in kilograms (999 each when missing).
struct TLimitesCarga {
    double leve = 999;
    double media = 999;
    double pesada = 999;
};

class ICatalogoItens {
public:
    virtual ~ICatalogoItens() = default;
    // A column of dados.item; "" when the item or the value is missing.
    virtual QString Item(const QString &id, const QString &coluna) const = 0;
    // A column of dados.materiais; "" when missing.
    virtual QString Material(const QString &id, const QString &coluna) const = 0;
    virtual TLimitesCarga Limites(int forca) const = 0;
};

namespace CatalogoItens {
// The rules database through the facade.
const ICatalogoItens &Padrao();
}
