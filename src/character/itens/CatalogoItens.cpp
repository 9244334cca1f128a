/*
 * Answers the ledger's catalogue questions from the rules database, turning missing values into ""
 * or 999 so that callers need no error path. Item and Material each read one column, while Limites
 * hands the table reader to CargaItens::LimitesForca, which picks the row and scales it. Padrao
 * gives out the single shared instance.
 */
#include "CatalogoItens.h"

#include "CargaItens.h"

#include "Consulta.h"
#include "TabelasRegras.h"
#include "Tags.h"

namespace {

// The lookup's "#" is turned into an empty text here, so callers test only for emptiness.
QString limpo(const QString &v) { return v == QLatin1String("#") ? QString() : v; }

double limite(const QString &registro, const char *coluna)
{
    bool ok = false;
    const double v = Uteis::GetTag(registro, QString::fromLatin1(coluna)).replace(QLatin1Char(','), QLatin1Char('.'))
                         .toDouble(&ok);
    // An empty or unreadable threshold becomes 999 on its own, but LimitesForca still scales it:
    // at Strength 35 it comes out as 3996.
    return ok ? v : 999;
}

std::optional<TLimitesCarga> linhaCargaCatalogo(int forca)
{
    const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("carga"),
                                         QStringLiteral("DD35_LEVE,DD35_MEDIA,DD35_PESADA"),
                                         QStringLiteral("FORCA = ") + QString::number(forca), QStringLiteral("1"));
    // No row must be reported as nullopt, because LimitesForca then returns its unscaled defaults.
    if (Uteis::RecordCount(r) < 1)
        return std::nullopt;
    return TLimitesCarga{limite(r, "DD35_LEVE"), limite(r, "DD35_MEDIA"), limite(r, "DD35_PESADA")};
}

class TCatalogoPadrao : public ICatalogoItens {
public:
    QString Item(const QString &id, const QString &coluna) const override
    {
        if (id.trimmed().isEmpty())
            return {};
        return limpo(Uteis::ItemLookup(id, coluna, QString()));
    }
    QString Material(const QString &id, const QString &coluna) const override
    {
        bool ok = false;
        const qint64 n = id.trimmed().toLongLong(&ok);
        // An id that is not a whole number, such as "12a", gives "" without a query.
        if (!ok)
            return {};
        const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("materiais"), coluna,
                                             QStringLiteral("ID = 0") + QString::number(n), QStringLiteral("1"));
        return Uteis::GetTag(r, coluna);
    }
    TLimitesCarga Limites(int forca) const override { return CargaItens::LimitesForca(forca, linhaCargaCatalogo); }
};

}

namespace CatalogoItens {

const ICatalogoItens &Padrao()
{
    // Built on the first call and kept until the program ends, so objects such as TEspacosCorpo
    // can hold the reference.
    static const TCatalogoPadrao c;
    return c;
}

}
