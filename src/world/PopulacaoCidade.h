#pragma once
// Who lives in a city, without a window: the race shares (kept largest first) and the
// languages they give, the temples and organisations, the notable people with their posts,
// and the random personal name. Rules rows are read through the rules-data interface with
// bound values.
//
//   QList<Populacao::TLinhaRaca> g;
//   Populacao::AdicionaRaca(g, "Anão", "30%", Populacao::IdRaca(Regras::Banco(), "Anão"));
//   if (const auto idiomas = Populacao::Idiomas(g, Regras::Banco())) combo->setItemText(0, *idiomas);

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IBancoRegras;

namespace Populacao {

using TDado = std::function<int(int faces)>;

struct TLinhaRaca {
    QString raca, percentual, id;  // id: the rules row's, "0" for a race the rules lack
    bool operator==(const TLinhaRaca &) const = default;
};

// The rules id of a race by its name; 0 when there is none ("Outras") or no database.
qint64 IdRaca(IBancoRegras &banco, const QString &raca);

// The race takes the share (a row of it is changed, else one is appended), then the rows
// are ordered by share, largest first, equal shares keeping their order.
void AdicionaRaca(QList<TLinhaRaca> &grade, const QString &raca, const QString &percentual, const QString &id);

// The names of the languages of the main races, joined by ", ": the first race's own, and
// the second's when it is neither "Humano" nor "Outras" and holds more than 10%; language
// 11 when none. Nothing when the first row has no id.
std::optional<QString> Idiomas(const QList<TLinhaRaca> &grade, IBancoRegras &banco);

// A temple or an organisation: appended unless a row already holds it. False when it was.
bool AdicionaUnico(QStringList &linhas, const QString &nome);

// A notable person (post, race, name, sex): every row of that name takes the post (even
// empty), and the race and sex when given; without such a row one is appended. Answers the
// row to select: the new one, or the first of that name.
int AdicionaPessoa(QList<QStringList> &pdm, const QString &cargo, const QString &raca, const QString &nome,
                   const QString &sexo);

template <class T>
void RemoveLinha(QList<T> &linhas, int linha)
{
    if (linha >= 0 && linha < linhas.size())
        linhas.removeAt(linha);
}

// The post combo's 259 items and the person race combo's 70 (no "Outras" there).
const QStringList &Cargos();
const QStringList &RacasPessoa();

// A first name and a surname from the rules' names by race and sex ("F" female, anything
// else male); a race without first names takes the human ones, for both parts. A missing
// part is left out.
QString NomePessoal(IBancoRegras &banco, const QString &raca, const QString &sexo, const TDado &dado);

}
