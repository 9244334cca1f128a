#include "ItensConjuracao.h"

#include "Consulta.h"
#include "LinhaItem.h"
#include "RecordText.h"
#include "Tags.h"

#include <exception>

namespace Magias {

TLerItens LeitorItensPadrao()
{
    return [](const QString &campos, const QString &condicao, const QString &limite) {
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), campos, condicao, limite);
    };
}

QList<TLinhaInventario> InventarioConjuracao(qint64 idPer, const TLerItens &ler)
{
    QList<TLinhaInventario> r;
    if (idPer < 1 || !ler)
        return r;
    try {
        const QString t = ler(QStringLiteral("ID,ID_ITEM,ATUAL"),
                              QStringLiteral("ID_PER = 0") + QString::number(idPer) + QStringLiteral(" order by ID"), QString());
        for (int i = 1; i <= Uteis::RecordCount(t); ++i) {
            const QString l = Uteis::GetTag(t, RecordText::RowTag(i));
            r << TLinhaInventario{Uteis::GetTag(l, QStringLiteral("ID")).toLongLong(),
                                  Uteis::GetTag(l, QStringLiteral("ID_ITEM")).toLongLong(), TLinhaItem::DeRegistro(l).Atual()};
        }
    } catch (const std::exception &) {
        // an unread inventory holds nothing: the check asks
        r.clear();
    }
    return r;
}

std::optional<TCargasItem> CargasConjuracao(qint64 idPer, qint64 idItem, const TLerItens &ler)
{
    if (idPer < 1 || idItem < 1 || !ler)
        return std::nullopt;
    try {
        const QString t = ler(QStringLiteral("ID,CARGAS"),
                              QStringLiteral("ID_PER = 0%1 and ID_ITEM = 0%2 and ATUAL >= 1 and CONSUMO = 2").arg(idPer).arg(idItem),
                              QStringLiteral("1"));
        if (Uteis::RecordCount(t) < 1)
            return std::nullopt;
        return TCargasItem{Uteis::GetTag(t, QStringLiteral("ID")).toLongLong(),
                           int(Uteis::GetTag(t, QStringLiteral("CARGAS")).toDouble())};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

}
