#pragma once
// The shared calendar's rules without a window: the week a date falls in, which stored
// appointments a week shows, where a box sits on the week grid, the checks of an
// appointment before it is saved, the look of each appointment type, and the polls a
// session time and a campaign choice become.
//
//   QDate dom = Agenda::Domingo(escolhida);
//   if (Agenda::Mostra(linha, dom, status)) desenha(Agenda::Caixa(linha.sem, linha.ini, linha.fim, larg, 13));

#include "Enquete.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace Agenda {

// The week grid's time list: "00:00", "00:30" … "23:30" (0..47) and "23:59" (48).
const QStringList &Horarios();
// The index of a time text in the list; none for any other text.
std::optional<int> IndiceHorario(const QString &texto);
// "Dom" … "Sab" and "Domingo" … "Sábado" (0..6).
const QStringList &DiasCurtos();
const QStringList &DiasSemana();

// The Sunday of the week a date falls in (the date itself on a Sunday).
QDate Domingo(const QDate &d);
// The weekday of a date, 0 Sunday to 6 Saturday.
int DiaDaSemana(const QDate &d);
// The weekday of an hour cell by its number 1..168 (24 cells a column).
int DiaDaCelula(int numero);

// Where a box of weekday `dia` from index `ini` to `fim` sits: two header rows above the
// first half hour; it stops 5 pixels short of a full-hour end and 2 short of a half-hour one.
QRect Caixa(int dia, int ini, int fim, int largura, int altura);
// The boxes as drawn: those that share time on one day stand side by side, each with its
// share of the column's width, so none hides another (in the group calendar every member's
// copy of a session time falls on the same hours as the one who made it). A box alone on
// its hours keeps its place. `caixas` are the places Caixa gives, in any order.
QList<QRect> Afasta(const QList<QRect> &caixas, int largura);

// The repetition of a kind-3 row.
enum class Repete { Unico = 0, Semanal = 1, Alternado = 2 };
Repete RepeteDe(const QString &rep);

// Day statuses as the week table keeps them; 3 is "Normal".
constexpr int StatusNormal = 3;
using TStatusSemana = std::array<int, 7>;
TStatusSemana StatusPadrao();

// Whether a stored date lies in the week of `domingo` (Sunday to Saturday).
bool NaSemana(const QDate &dia, const QDate &domingo);
// Whether an appointment shows in the week of `domingo`: a one-day one in its own week;
// a weekly one in every week, except on a day marked busy, travelling or free; an
// alternate one in its own week and every second week before and after it.
bool Mostra(Repete rep, int sem, const QDate &guardado, const QDate &domingo, const TStatusSemana &status);

// The appointment types in list order, with the colour and opacity of their boxes.
struct TTipo {
    QString nome;
    std::optional<quint32> cor;  // ARGB; none: the box's own look
    double opacidade = 1.0;
};
const QList<TTipo> &Tipos();
std::optional<int> IndiceTipo(const QString &nome);
const QString &TipoSessao();
const QString &TipoEscala();

// The five checks before a save, in order; "" when all pass.
QString Confere(std::optional<int> sem, std::optional<int> ini, std::optional<int> fim, std::optional<int> tipo);

// A name as typed: no quotes or commas, at most 40 characters.
QString LimpaNome(const QString &nome);
// The name a session time takes in the group calendar.
QString NomeSessao(const QString &campanha);

// The session poll's question for a session time on `data` (weekday `sem`) from `ini` to `fim`.
QString PerguntaSessao(Repete rep, const QString &quem, const QDate &data, int sem, const QString &ini,
                       const QString &fim);
// The session poll: the question and the four answers every member chooses from.
Enquete::TTexto EnqueteSessao(const QString &idUsu, const QString &pergunta);
// The campaign-choice poll: one option per campaign (id, name), its id kept in the option.
Enquete::TTexto EnqueteEscolha(const QString &idUsu, const QList<QPair<QString, QString>> &campanhas);
// The other members drawn in the group calendar, each once: the players in the order
// listed, then the master, never the signed-in user.
QList<qint64> MembrosDoGrupo(const QList<qint64> &jogadores, qint64 eu, qint64 mestre);

// A session-time answer stored on the voter's copy: the option's number when it is a whole
// number from 0 to 3.
std::optional<int> StatusResposta(const QString &valor);

}
