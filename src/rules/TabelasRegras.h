#pragma once
// Small readers of the local rules tables that the rules code calls many times per
// computation; bonus types, source books, feats and items are kept for the whole run.

#include <QString>
#include <QStringList>

namespace Uteis {

// Column by its first two letters (ID, BOnus, ABrev, SUrpresa, TOque, ACumula); an id
// from 1 to 49 picks the row, otherwise the abbreviation does.
QString BonusTypeField(const QString &id, const QString &abrev, const QString &coluna);
QString SourceBooks(const QString &id);
// With an id: the column's value for it. Without: the id of the first row whose column
// equals the value ("0" when none).
QString FeatLookup(const QString &id, const QString &coluna, const QString &valor);
QString ItemLookup(const QString &id, const QString &coluna, const QString &valor);
// Whether a feat's benefit counts again each time it is taken: Epic Prowess, Toughness,
// Epic Toughness, Armor Skin, Improved Natural Armor, the great ability feats, epic fast
// healing. Any other feat taken twice (Weapon Focus, Iron Will) counts once.
bool TalentoAcumula(const QString &idTalento);
// The origin of the vez-th time (from 1) a feat is taken: "TAL_63", then "TAL_63+",
// "TAL_63++". The mark holds no digit, so the origin still names the feat by its digits.
QString OrigemTalento(qlonglong id, int vez);
// Reads these columns of many feats or items in one statement into the look-ups' memory,
// so a whole character's look-ups that follow answer without a statement each. Ids that
// are not plain whole numbers are left to the look-ups themselves.
void PreparaTalentos(const QStringList &ids, const QStringList &colunas);
void PreparaItens(const QStringList &ids, const QStringList &colunas);
// One row of the size table as record text; by number "1".."10" or by name.
QString SizeRecord(const QString &tamanho);
// Digits of the hit die of a class ("C") or a monster ("M").
QString HitDie(const QString &tipo, const QString &id);
// Highest spell circle "0".."9" of a class at a class level; "" when it casts none.
QString MaxSpellCircle(const QString &idClasse, const QString &nivel);
// Ids of the classes or feats allowed by the campaign whose prerequisites the target meets.
QString PrereqsBySource(const QString &tabela, const QString &alvo);
// Damage of count and die for a weapon of one size used at another; "Natural" allowed.
QString DamageBySize(const QString &qtd, const QString &dado, const QString &de, const QString &para);

// Empties the four caches (a fresh rules database, tests).
void LimpaCachesRegras();

}
