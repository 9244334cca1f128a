#pragma once
// A work-shift schedule without a window: the regimes and their defaults, the flag text
// the stored row keeps, and the expansion of a schedule into the boxes of one week of
// the calendar (shifts, night shifts split at midnight, boarding and landing days,
// commuting before and after). Never stored day by day: every week is drawn afresh.
//
//   Escala::TResultado r = Escala::Expande(escala, domingo, status, largura, 13);
//   if (!r.erro.isEmpty()) alerta(r.erro); else for (const auto &c : r.caixas) desenha(c);

#include "Agenda.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace Escala {

enum class Tipo { Rotativo, Embarcado, Semanal, Diario };

struct TRegime {
    QString nome;
    Tipo tipo = Tipo::Rotativo;
    int n = 0, m = 0;        // on-days and off-days of a rotating regime
    std::optional<int> soma; // half hours from the start to the end; none: no end is proposed
};
const QList<TRegime> &Regimes();
const TRegime *Regime(const QString &nome);

// The end proposed for a start: start + the regime's half hours, the next day's hour past 48.
std::optional<int> FimDoInicio(const QString &regime, int inicio);

// The row's flag text, 18 characters: home office, conciliable, different day, the seven
// rest days (Sunday first), then the different day's weekday, start and end and the
// commuting time, two characters each ("-1" when nothing is chosen).
struct TFlags {
    bool home = false, concilia = false, dif = false;
    std::array<bool, 7> descanso{};
    int diaDif = -1, iniDif = -1, fimDif = -1, translado = -1;
    bool operator==(const TFlags &) const = default;
};
QString CodificaFlags(const TFlags &f);
TFlags DecodificaFlags(const QString &texto);

struct TEscala {
    QString regime;
    QDate ultima;            // the last start of the cycle
    int ini = -1, fim = -1;  // indices into the time list
    TFlags flags;
};

// The defaults a regime sets when chosen.
TEscala Padrao(const QString &regime, const QDate &hoje);

enum class Caixa { Turno, Ida, Volta };
struct TCaixa {
    int dia = 0;             // column, 0 Sunday
    QRect geometria;
    QString legenda;
    quint32 cor = 0;         // ARGB
    double opacidade = 1.0;
    Caixa tipo = Caixa::Turno;
    bool operator==(const TCaixa &) const = default;
};

struct TResultado {
    QString erro;            // the check that stopped the expansion
    QList<TCaixa> caixas;
};

// The boxes of the schedule in the week of `domingo`. A work day whose status is not
// "Normal" gets no shift of its own; a night shift's morning part lands whatever the
// next day's status.
TResultado Expande(const TEscala &e, const QDate &domingo, const Agenda::TStatusSemana &status, int largura,
                   int altura);

}
