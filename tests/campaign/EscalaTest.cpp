// Work-shift schedules without a window: the flag text, the proposed end, the checks and
// the boxes a schedule gives one week (rotating cycles both ways from the last start,
// boarding and landing days, night shifts split at midnight, commuting around shifts).
#include "Escala.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Checks work schedules down to the pixel boxes of one week. Expande takes a schedule, the week's
// Sunday and the day statuses, and returns either an error text or boxes; the helpers build
// schedules and reduce results to weekdays. Times are half-hour indexes, so 07:00 is 14. In the
// expected boxes a day is a column 100 wide, and a slot is 13 high below a four-row offset, so
// 07:00 starts at (14 + 4) * 13. Shift boxes end 5 pixels short of their last slot.
const int kLarguraEscala = 100, kAlturaEscala = 13;

int horaEscala(const char *t)
{
    return Agenda::IndiceHorario(QLatin1String(t)).value();
}

// The shift days of a week, as weekday numbers.
QList<int> diasDeTurno(const Escala::TResultado &r)
{
    // A day can hold two shift boxes, the morning end of one night and the start of the next, so a
    // day is added only once. Sorting keeps the comparison free of the order of the boxes.
    QList<int> d;
    for (const Escala::TCaixa &c : r.caixas)
        if (c.tipo == Escala::Caixa::Turno && !d.contains(c.dia))
            d << c.dia;
    std::sort(d.begin(), d.end());
    return d;
}

// Sets only regime, last start and hours. Tests that need a regime's usual rest days start from
// Escala::Padrao instead.
Escala::TEscala escalaTeste(const char *regime, const QDate &ultima, const char *ini, const char *fim)
{
    Escala::TEscala e;
    e.regime = QString::fromUtf8(regime);
    e.ultima = ultima;
    e.ini = horaEscala(ini);
    e.fim = horaEscala(fim);
    return e;
}

// domingo must be the Sunday that opens the week, since weekday 0 is the first column.
Escala::TResultado expandeTeste(const Escala::TEscala &e, const QDate &domingo,
                                const Agenda::TStatusSemana &status = Agenda::StatusPadrao())
{
    return Escala::Expande(e, domingo, status, kLarguraEscala, kAlturaEscala);
}

TEST(EscalaTurnos, TheFlagTextBothWays)
{
    Escala::TFlags f;
    EXPECT_EQ(Escala::CodificaFlags(f), "0000000000-1-1-1-1");
    EXPECT_EQ(Escala::DecodificaFlags("0000000000-1-1-1-1"), f);
    f.home = true;
    f.dif = true;
    f.descanso[0] = f.descanso[6] = true;
    // The text is three on/off digits, seven rest days from Sunday, and four two-character
    // numbers: 05 for the day, 16 and 34 for the hours and 03 for the commute. That makes 18
    // characters, and -1 fits a pair as it is.
    f.diaDif = 5;
    f.iniDif = 16;
    f.fimDif = 34;
    f.translado = 3;
    const QString t = Escala::CodificaFlags(f);
    EXPECT_EQ(t, "101100000105163403");
    EXPECT_EQ(t.size(), 18);
    EXPECT_EQ(Escala::DecodificaFlags(t), f);
    f.translado = -1;
    // 0 is a real hour index, midnight, and must not come back as -1, the mark for nothing chosen.
    f.iniDif = 0;
    EXPECT_EQ(Escala::DecodificaFlags(Escala::CodificaFlags(f)), f);
    // An unreadable pair is nothing chosen.
    EXPECT_EQ(Escala::DecodificaFlags("000000000xx").diaDif, -1);
}

TEST(EscalaTurnos, TheProposedEndAndTheChecks)
{
    // The regime sets the length and the end wraps past midnight: 10 hours from 22:00 give 08:00.
    // "Regime 5×1" adds 7 hours 30, "Escala 24×48" returns to the same hour, and "Diariamente"
    // proposes nothing.
    EXPECT_EQ(Escala::FimDoInicio("Regime 4×2", horaEscala("22:00")), horaEscala("08:00"));
    EXPECT_EQ(Escala::FimDoInicio("Regime 4×2", horaEscala("06:00")), horaEscala("16:00"));
    EXPECT_EQ(Escala::FimDoInicio("Regime 5×1", horaEscala("08:00")), horaEscala("15:30"));
    EXPECT_EQ(Escala::FimDoInicio("Escala 24×48", horaEscala("07:00")), horaEscala("07:00"));
    EXPECT_FALSE(Escala::FimDoInicio("Diariamente", 10));
    const QDate dom(2026, 3, 1);
    struct Caso {
        Escala::TEscala e;
        const char *erro;
    };
    // semFim is copied before semInicio loses its start, so each of the two lacks just one hour.
    // tres and um below are copied in the same way before their rest days change.
    Escala::TEscala semRegime, semInicio = escalaTeste("Regime 5×2", dom, "08:00", "18:00"),
                               semFim = semInicio;
    semInicio.ini = -1;
    semFim.fim = -1;
    Escala::TEscala tres = Escala::Padrao("Regime 5×2", dom), um = tres, seisDois = Escala::Padrao("Regime 6×1", dom),
                    seisNenhum = seisDois, diario = Escala::Padrao("Diariamente", dom);
    // The default for this regime already has its two rest days, so adding Wednesday makes three,
    // and taking Sunday away from the copy leaves one.
    tres.flags.descanso[3] = true;
    um.flags.descanso[0] = false;
    seisDois.flags.descanso[1] = true;
    seisNenhum.flags.descanso = {};
    diario.flags.descanso.fill(true);
    const Caso casos[] = {
        {semRegime, "Defina o Tipo de Escala"},
        {semInicio, "Defina a Hora de Início do Turno"},
        {semFim, "Defina a Hora do Fim do Turno"},
        {tres, "Defina Apenas 2 Dias de Descanso"},
        {um, "Defina os 2 Dias de Descanso"},
        {seisDois, "Defina Apenas 1 Dia de Descanso"},
        {seisNenhum, "Defina o Dia de Descanso"},
        {Escala::Padrao("Regime 5×2", dom), ""},
        {diario, ""},
    };
    for (const Caso &c : casos) {
        const auto r = expandeTeste(c.e, dom);
        EXPECT_EQ(r.erro, QString::fromUtf8(c.erro)) << c.e.regime.toStdString();
        // An error and boxes exclude each other: a schedule that fails a check must draw nothing.
        if (!r.erro.isEmpty())
            EXPECT_TRUE(r.caixas.isEmpty());
    }
    // "Diariamente" works every day whatever the rest days.
    EXPECT_EQ(diasDeTurno(expandeTeste(diario, dom)), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(EscalaTurnos, RotatingCyclesRunBothWaysFromTheLastStart)
{
    // 2026-03-04 is a Wednesday: on Wednesday to Saturday, off Sunday and Monday, Tuesday again.
    const Escala::TEscala e = escalaTeste("Regime 4×2", QDate(2026, 3, 4), "06:00", "18:00");
    // The cycle has six days, four on and two off. Sunday the 1st is three days before the start,
    // which is place 3 of the cycle before, its last working day. Days before the start therefore
    // need a remainder that is not negative.
    EXPECT_EQ(diasDeTurno(expandeTeste(e, QDate(2026, 3, 1))), (QList<int>{0, 3, 4, 5, 6}));
    EXPECT_EQ(diasDeTurno(expandeTeste(e, QDate(2026, 3, 8))), (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(diasDeTurno(expandeTeste(e, QDate(2026, 2, 22))), (QList<int>{0, 1, 4, 5, 6}));
    const auto r = expandeTeste(e, QDate(2026, 3, 1));
    ASSERT_FALSE(r.caixas.isEmpty());
    // 06:00 is index 12, so the top is (12 + 4) * 13, and twelve hours are 24 slots.
    EXPECT_EQ(r.caixas[0].geometria, QRect(0, 13 * 16, 100, 24 * 13 - 5));
    EXPECT_EQ(r.caixas[0].legenda, "Escala de Trabalho");
    EXPECT_EQ(r.caixas[0].cor, 0xFFFF0000U);

    // Every second day, every third day, over three weeks.
    const QDate a(2026, 3, 2);
    QList<int> doze, vinteQuatro;
    for (int semana = 0; semana < 3; ++semana) {
        const QDate dom = QDate(2026, 3, 1).addDays(7 * semana);
        // Days are kept as distances from the first shift, so the rhythm must run on unbroken from
        // one week to the next. Sunday the 1st lies one day before it and is not in either list.
        for (int d : diasDeTurno(expandeTeste(escalaTeste("Escala 12×36", a, "07:00", "19:00"), dom)))
            doze << int(a.daysTo(dom.addDays(d)));
        // The end lies later on the same day, so the shift stays in its own column and the days
        // collected are start days only.
        for (int d : diasDeTurno(expandeTeste(escalaTeste("Escala 24×48", a, "07:00", "12:00"), dom)))
            vinteQuatro << int(a.daysTo(dom.addDays(d)));
    }
    EXPECT_EQ(doze, (QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(vinteQuatro, (QList<int>{0, 3, 6, 9, 12, 15, 18}));
}

TEST(EscalaTurnos, OnBoardBoardingDaysWholeDaysAndLanding)
{
    // Boarding on Monday 2026-03-02 at 07:00, landing at 12:00.
    const Escala::TEscala e = escalaTeste("Embarcado 14x14", QDate(2026, 3, 2), "07:00", "12:00");
    auto r = expandeTeste(e, QDate(2026, 3, 1));
    EXPECT_EQ(diasDeTurno(r), (QList<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(r.caixas.size(), 6);
    // The boarding day runs from 07:00, index 14, to midnight, 48 - 14 slots. The days after it
    // are whole columns of 48 slots from the top at 52.
    EXPECT_EQ(r.caixas[0].geometria, QRect(100, 13 * 18, 100, (48 - 14) * 13 - 5));
    EXPECT_EQ(r.caixas[0].legenda, "Escala de trabalho");
    EXPECT_EQ(r.caixas[1].geometria, QRect(200, 52, 100, 48 * 13 - 5));
    EXPECT_EQ(r.caixas[1].legenda, "Escala de Trabalho");
    EXPECT_EQ(diasDeTurno(expandeTeste(e, QDate(2026, 3, 8))), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // The Sunday thirteen days later on board, the landing Monday until 12:00, then 13 days off.
    r = expandeTeste(e, QDate(2026, 3, 15));
    EXPECT_EQ(diasDeTurno(r), (QList<int>{0, 1}));
    ASSERT_EQ(r.caixas.size(), 2);
    EXPECT_EQ(r.caixas[1].geometria, QRect(100, 52, 100, 24 * 13 - 5));
    EXPECT_TRUE(diasDeTurno(expandeTeste(e, QDate(2026, 3, 22))).isEmpty());
    EXPECT_EQ(diasDeTurno(expandeTeste(e, QDate(2026, 3, 29))), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(EscalaTurnos, NightShiftsSplitAtMidnight)
{
    // "Regime 5×2" from 22:00 to 06:00 with Sunday and Monday off.
    Escala::TEscala e = Escala::Padrao("Regime 5×2", QDate(2026, 3, 1));
    e.ini = horaEscala("22:00");
    e.fim = horaEscala("06:00");
    // The array starts at Sunday, so the first two entries are Sunday and Monday.
    e.flags.descanso = {true, true, false, false, false, false, false};
    const auto r = expandeTeste(e, QDate(2026, 3, 1));
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    QList<QRect> domingo, sabado;
    for (const Escala::TCaixa &c : r.caixas) {
        if (c.dia == 0)
            domingo << c.geometria;
        if (c.dia == 6)
            sabado << c.geometria;
        EXPECT_EQ(c.legenda, "Escala de trabalho");
    }
    // Sunday is a rest day but still shows the end of Saturday's shift, midnight to 06:00, which
    // is 12 slots. Saturday has two boxes: the end of Friday's shift and its own start at 22:00.
    EXPECT_EQ(domingo, (QList<QRect>{QRect(0, 52, 100, 12 * 13 - 5)}));
    EXPECT_EQ(sabado, (QList<QRect>{QRect(600, 52, 100, 12 * 13 - 5), QRect(600, 13 * 48, 100, 4 * 13 - 5)}));
    // Monday off: no Tuesday morning.
    EXPECT_EQ(diasDeTurno(r), (QList<int>{0, 2, 3, 4, 5, 6}));

    // A day-shift regime's Saturday night ends in the next week's Sunday column.
    const Escala::TEscala doze = escalaTeste("Escala 12×36", QDate(2026, 3, 7), "19:00", "07:00");
    const auto domingoDe = [](const Escala::TResultado &res) {
        QList<QRect> g;
        for (const Escala::TCaixa &c : res.caixas)
            if (c.dia == 0)
                g << c.geometria;
        return g;
    };
    // Sunday the 1st works (its evening only: the Saturday before it did not).
    EXPECT_EQ(domingoDe(expandeTeste(doze, QDate(2026, 3, 1))), (QList<QRect>{QRect(0, 13 * 42, 100, 10 * 13 - 5)}));
    // Saturday the 7th works: its morning part opens the next week.
    EXPECT_EQ(domingoDe(expandeTeste(doze, QDate(2026, 3, 8))), (QList<QRect>{QRect(0, 52, 100, 14 * 13 - 5)}));
}

TEST(EscalaTurnos, CommutingAroundShiftsAndBusyDays)
{
    Escala::TEscala e = Escala::Padrao("Diariamente", QDate(2026, 3, 1));
    e.ini = horaEscala("07:00");
    e.fim = horaEscala("16:00");
    // The commute is counted in slots of half an hour, so 3 stands for the 01:30.
    e.flags.translado = 3;  // 01:30
    e.flags.concilia = true;
    auto r = expandeTeste(e, QDate(2026, 3, 1));
    QList<Escala::TCaixa> segunda;
    for (const Escala::TCaixa &c : r.caixas)
        if (c.dia == 1)
            segunda << c;
    ASSERT_EQ(segunda.size(), 3);
    // The way there ends where the shift starts: 07:00 is row 18, and three slots earlier is row
    // 15. The way back starts 5 pixels above row 36, which is where the shortened shift box ends.
    EXPECT_EQ(segunda[0], (Escala::TCaixa{1, QRect(100, 13 * 15, 100, 3 * 13), "Translado de ida para o trabalho",
                                          0xFFFFFF00U, 0.1, Escala::Caixa::Ida}));
    EXPECT_EQ(segunda[1].cor, 0xFFFFA500U);
    EXPECT_DOUBLE_EQ(segunda[1].opacidade, 0.2);
    EXPECT_EQ(segunda[2], (Escala::TCaixa{1, QRect(100, 13 * 36 - 5, 100, 3 * 13), "Translado de volta do trabalho",
                                          0xFFFFFF00U, 0.1, Escala::Caixa::Volta}));
    // Near midnight the after box stops at 23:59.
    e.ini = horaEscala("20:00");
    e.fim = horaEscala("23:00");
    r = expandeTeste(e, QDate(2026, 3, 1));
    // 23:00 is index 46, so only two of the three commuting slots fit before the day ends. The
    // last box of the result is Saturday's way back, hence the 600.
    EXPECT_EQ(r.caixas.back().geometria, QRect(600, 13 * 50 - 5, 100, 2 * 13));

    // A busy Wednesday: no shift of its own, only the previous night's morning part.
    Escala::TEscala noite = Escala::Padrao("Diariamente", QDate(2026, 3, 1));
    noite.ini = horaEscala("22:00");
    noite.fim = horaEscala("06:00");
    Agenda::TStatusSemana ocupada = Agenda::StatusPadrao();
    // Marks Wednesday, index 3, as busy; the other days keep the default status.
    ocupada[3] = 0;
    QList<QRect> quarta;
    for (const Escala::TCaixa &c : expandeTeste(noite, QDate(2026, 3, 1), ocupada).caixas)
        if (c.dia == 3)
            quarta << c.geometria;
    // Tuesday's shift from 22:00 still ends on Wednesday at 06:00, which gives the 12 slots from
    // midnight. Wednesday's own evening part is gone.
    EXPECT_EQ(quarta, (QList<QRect>{QRect(300, 52, 100, 12 * 13 - 5)}));
}

}
