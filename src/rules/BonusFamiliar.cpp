/*
 * Looks a familiar's creature id up in a fixed table, built on the first call and shared by later
 * ones, and returns a copy of the matching row, or nullopt for an unlisted id.
 */
#include "BonusFamiliar.h"

#include <QHash>

namespace Regras {

std::optional<TBonusFamiliar> BonusFamiliarMestre(const QString &idCriatura)
{
    static const QHash<QString, TBonusFamiliar> bonus{
        {QStringLiteral("543"), {QStringLiteral("<REF>"), QStringLiteral("1"), 2}},
        {QStringLiteral("540"), {QStringLiteral("<FORT>"), QStringLiteral("1"), 2}},
        {QStringLiteral("534"), {QStringLiteral("<PRC>"), QStringLiteral("40"), 3}},
        {QStringLiteral("513"), {QStringLiteral("<PRC>"), QStringLiteral("7"), 3}},
        {QStringLiteral("514"), {QStringLiteral("<PRC>"), QStringLiteral("6"), 3}},
        {QStringLiteral("519"), {QStringLiteral("<PRC>"), QStringLiteral("32"), 3}},
        {QStringLiteral("526"), {QStringLiteral("<PRC>"), QStringLiteral("28"), 3}}};
    // Ids are compared as text: " 543 " is found after trimming, "0543" is not.
    const auto i = bonus.constFind(idCriatura.trimmed());
    if (i == bonus.constEnd())
        return std::nullopt;
    return *i;
}

}
