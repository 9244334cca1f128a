#pragma once
// The experience log, the one text in which every part of the program records
// experience: entries "amount<kind>dd/mm/yyyy|", oldest first. Kinds: I Inicial,
// C Combate, S Sessão, A Ajuste, M Morte. Also the level a total gives on the page and
// the progress towards the next threshold of dados.xppo.
//
//   QList<TEntradaXP> log = LogXP::Decodifica(texto);
//   log = LogXP::Semeado(log, xpAtual, inicioCampanha);   // an empty log starts with <I>
//   log << TEntradaXP{"-500", 'A', "05/03/2024"};
//   QString novo = LogXP::Codifica(log); int total = LogXP::Total(log);

#include <QList>
#include <QString>
#include <optional>

struct TEntradaXP {
    QString quantia; // as typed, signed
    QChar tipo;      // 'I', 'C', 'S', 'A', 'M', or null when the entry names none
    QString data;    // "dd/mm/yyyy"
    bool operator==(const TEntradaXP &) const = default;
};

namespace LogXP {

// "Inicial" .. "Morte" for a kind, "" for none; and back ('\0' for an unknown word).
QString NomeTipo(QChar tipo);
QChar TipoDoNome(const QString &nome);

// Entries of a log: the amount before the first "<", the date after the first ">", the
// first of <I> <C> <S> <A> <M> the entry holds. Blank entries are skipped.
QList<TEntradaXP> Decodifica(const QString &log);
QString Codifica(const QList<TEntradaXP> &entradas);
// Sum of the amounts; one that is no whole number counts 0.
int Total(const QList<TEntradaXP> &entradas);
// An empty log starts with the current experience as its <I> entry on the campaign's
// start date; any other log is returned unchanged.
QList<TEntradaXP> Semeado(const QList<TEntradaXP> &entradas, const QString &xpAtual, const QString &inicio);
// An amount typed to add: a whole number other than 0 with at least one digit.
std::optional<int> QuantiaValida(const QString &texto);

}

namespace NivelXP {

// Level and effective level shown for a total: LevelCount = max(0, level − adjustment)
// and NEP = LevelCount + adjustment.
struct TNiveis {
    int nivel = 0;
    int nep = 0;
};
TNiveis DoTotal(int total, int ajuste);

// The thresholds around a total, read from dados.xppo with bound values: the highest at
// or below it and the lowest above it (none past the last level).
struct TLimiares {
    int atual = 0;
    std::optional<int> proximo;
};
TLimiares Limiares(int total);
// Fraction of the bar, 0..1: full with no next threshold or an empty interval.
double Fracao(int total, const TLimiares &l);
// "/ 3000", or "/ " alone past the last threshold.
QString TextoProximo(const TLimiares &l);

}
