#pragma once
// What the spells page decides without widgets: whose spells it shows (from the calling
// forms), the entries of its source combo, the tracker's three score fields.
//
//   const auto c = Magias::Contexto(Sessao().CallingFormName);
//   combo->addItems(Magias::Fontes(c, estado, nomeDominio));

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Magias {

enum class TContexto { Nenhum, Ficha, Forma, Aliados, Rastreador, Loja };
// The tracker first (its page hides the sheet entries), then sheet, shape, ally, shop.
TContexto Contexto(const QString &callingFormName);
// The sheet and shape contexts read and save the sheet's lists.
bool LeFicha(TContexto c);

inline const QStringList &ListasPessoais()
{
    static const QStringList l = {QStringLiteral("Conhecidas"), QStringLiteral("Preparadas"), QStringLiteral("Favoritas")};
    return l;
}
inline QString FonteCorrompida() { return QStringLiteral("Corrompida"); }
inline QString FonteSimilares() { return QStringLiteral("Habilidades Similares à Magia"); }

// The character state the combo is built from.
struct TEstadoFontes {
    QVector<QStringList> classes; // class summary table, row 0 the headings
    QString dominios;             // the character's domain ids, comma list
    QString talentos;             // feat ids, comma list
    bool similares = false;       // a spell-like ability list (the character's or the creature's) has rows
};

// Domain ids that are whole numbers above 0, in order; "3," gives 3, "" and "," none.
QList<qint64> IdsDominios(const QString &dominios);

// The source combo: the three lists; the classes whose caster level is above 0; in the
// sheet and shape contexts the domains' names; "Corrompida" with feat 2735; the
// spell-like entry. The shop shows one bought spell: the three lists alone.
QStringList Fontes(TContexto c, const TEstadoFontes &e, const std::function<QString(qint64 idDominio)> &nomeDominio);
// The tracker's "every casting class" combo.
QStringList FontesTodas(const QStringList &classesConjuradoras);

// A tracker score field: its number, 18 when it is none.
int Atributo(const QString &campo);

}
