#pragma once
// The sheet's spell keys as typed values: [Magias] Conhecidas, Preparadas, Favoritas and
// Adicionais, [Dia] "Conj_" + class and PP, read into entries of whole numbers and written
// back in their stored forms; the change log a player's edits leave; and the comma list
// of calling forms.
//
//   TFicha f;
//   Magias::TListasMagia l = Magias::LeListas(f);
//   Magias::InsereId(l.conhecidas, 45);
//   Magias::GravaListas(f, l);          // Conhecidas=12,45,300

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class TFicha;

namespace Magias {

// Known and spellbook additions: ids ascending, each once ("12,45,300"). An element that
// is no whole number above 0 is dropped and traced under `origem`.
QList<qint64> LeIds(const QString &texto, const QString &origem = QString());
QString TextoIds(const QList<qint64> &ids);
// Keeps the list ascending; false when the id was already there (or is below 1).
bool InsereId(QList<qint64> &ids, qint64 id);
bool RemoveId(QList<qint64> &ids, qint64 id);

// A prepared entry: id "[" count "]" "[" class "]" "[" caster level "]" ("45[2][8][5]").
struct TPreparada {
    qint64 id = 0;
    int quantidade = 0;
    qint64 classe = 0;
    int nivel = 0;
    bool operator==(const TPreparada &) const = default;
};
// A favourite: id "[" class "]" "[" caster level "]".
struct TFavorita {
    qint64 id = 0;
    qint64 classe = 0;
    int nivel = 0;
    bool operator==(const TFavorita &) const = default;
};
QString TextoEntrada(const TPreparada &p);
QString TextoEntrada(const TFavorita &f);
// Entries separated by ","; written in text order. A bracket missing at the end reads 0;
// an entry with a part that is no whole number is dropped and traced.
QList<TPreparada> LePreparadas(const QString &texto, const QString &origem = QString());
QString TextoPreparadas(const QList<TPreparada> &l);
QList<TFavorita> LeFavoritas(const QString &texto, const QString &origem = QString());
QString TextoFavoritas(const QList<TFavorita> &l);

// The four lists the spells page edits.
struct TListasMagia {
    QList<qint64> conhecidas, adicionais;
    QList<TPreparada> preparadas;
    QList<TFavorita> favoritas;
    bool operator==(const TListasMagia &) const = default;
};
TListasMagia LeListas(const TFicha &f);      // an absent key is an empty list
void GravaListas(TFicha &f, const TListasMagia &l);

// [Dia] "Conj_" + class: ten cast-today counters, "0|0|0|0|0|0|0|0|0|0|" when absent.
std::array<int, 10> LeConjuradas(const QString &texto);
QString TextoConjuradas(const std::array<int, 10> &c);
std::array<int, 10> Conjuradas(const TFicha &f, qint64 classe);
void SetConjuradas(TFicha &f, qint64 classe, const std::array<int, 10> &c);
// [Dia] PP: power points left today; none when absent (the engine then takes the maximum).
std::optional<int> PP(const TFicha &f);
void SetPP(TFicha &f, int pontos);

// What a player's edits leave in the logs: the campaign log lines and the turn log line
// ("" when nothing is logged there). Only a list that differs is logged; favourites never.
struct TMudancasMagia {
    QStringList campanha;
    QString turno;
};
TMudancasMagia Mudancas(const TListasMagia &ficha, const TListasMagia &pagina,
                        const std::function<QString(qint64)> &nomeMagia);

// CallingFormName as a comma list of form names.
bool ChamadoPor(const QString &lista, const QString &form);
QString ComChamador(const QString &lista, const QString &form);
QString SemChamador(const QString &lista, const QString &form);

}
