/*
 * Turns a work-shift schedule into coloured boxes for one week of the calendar and packs its
 * options into a fixed-width text. Expande looks up the regime, checks the hours, then works out
 * which days are worked, by position in a cycle or by weekday. It passes each worked day to a
 * TDesenho, which turns time indices into pixels and gathers the shift and commute boxes in one
 * list. That list reaches the result just before a successful return, so a result with an error
 * text has no boxes. Padrao and FimDoInicio supply proposals for the schedule before it is
 * expanded.
 */
#include "Escala.h"

#include "Texto.h"

#include <algorithm>

namespace Escala {

namespace {

constexpr quint32 kCorTurno = 0xFFFF0000U;
constexpr quint32 kCorConcilia = 0xFFFFA500U;
constexpr quint32 kCorTranslado = 0xFFFFFF00U;
// Times are half-hour indices, so 48 is both the number of slots in a day and the index of its
// end; 0 and 48 are both accepted as hours.
const int kFimDia = 48;

// Any negative number becomes "-1", itself two characters wide, so the fields after it keep their
// positions in the flag text.
QString par(int v)
{
    return v < 0 ? QStringLiteral("-1") : Uteis::PadZeros(QString::number(v), 2);
}

// The stored "-1", an empty piece and text that is no number all come back as -1, meaning not
// chosen.
int lePar(const QString &t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok && v >= 0 ? v : -1;
}

// Pixels short of the standard height by the end's text.
int folga(int fim)
{
    return Agenda::Horarios().value(fim).contains(QLatin1String(":30")) ? 2 : 5;
}

// Collects the boxes of one expansion. Column d starts at d * m_l and time index i at m_h * (i +
// 4), because four rows lie above 00:00: with 13-pixel rows, index 16 is at 260. It keeps a
// reference to the schedule, which must outlive it.
class TDesenho {
public:
    TDesenho(const TEscala &e, int largura, int altura) : m_e(e), m_l(largura), m_h(altura)
    {
        // A commuting time that was not chosen is -1; it becomes 0 here, and ida and volta then
        // add nothing.
        m_t = std::max(0, e.flags.translado);
        m_cor = e.flags.concilia ? kCorConcilia : kCorTurno;
        m_op = e.flags.concilia ? 0.2 : 0.4;
    }
    QList<TCaixa> caixas;

    void turno(int dia, int topo, int altura, const QString &legenda)
    {
        caixas << TCaixa{dia, QRect(dia * m_l, topo, m_l, altura), legenda, m_cor, m_op, Caixa::Turno};
    }
    void ida(int dia, int s)
    {
        if (m_t <= 0)
            return;
        // The commute is cut at midnight instead of running into the previous column: a start at
        // index 1 with 3 half hours of commute gives b = 0 and a box one row high.
        const int b = std::max(0, s - m_t);
        caixas << TCaixa{dia, QRect(dia * m_l, m_h * (b + 4), m_l, (s - b) * m_h),
                         QStringLiteral("Translado de ida para o trabalho"), kCorTranslado, 0.1, Caixa::Ida};
    }
    void volta(int dia, int e)
    {
        if (m_t <= 0)
            return;
        // Cut at the day's end, as ida is at its beginning. The box starts 5 pixels higher to meet
        // the bottom of a shift that folga shortened by 5.
        const int a = std::min(kFimDia, e + m_t);
        caixas << TCaixa{dia, QRect(dia * m_l, m_h * (e + 4) - 5, m_l, (a - e) * m_h),
                         QStringLiteral("Translado de volta do trabalho"), kCorTranslado, 0.1, Caixa::Volta};
    }
    // A shift within one day.
    void dia(int d, int s, int e, const QString &legenda)
    {
        ida(d, s);
        // Agenda supplies the top and height here; the column and width are set by turno, as for
        // the other shift boxes.
        const QRect r = Agenda::Caixa(d, s, e, m_l, m_h);
        turno(d, r.top(), r.height(), legenda);
        volta(d, e);
    }
    // The evening part of a night shift (or a boarding day): from s to the day's end.
    void noite(int d, int s, int e, const QString &legenda)
    {
        ida(d, s);
        // The end e belongs to the next day and serves only to pick the gap at the bottom. From
        // index 44 with 13-pixel rows and an end on the full hour, the box starts at 624 and is 4
        // * 13 - 5 = 47 high.
        turno(d, m_h * (s + 4), (kFimDia - s) * m_h - folga(e), legenda);
    }
    // The morning part: from 00:00 to e.
    void manha(int d, int e, const QString &legenda)
    {
        turno(d, m_h * 4, e * m_h - folga(e), legenda);
        volta(d, e);
    }
    // A whole day from 00:00 to 24:00, with no commute box on either side.
    void inteiro(int d, const QString &legenda) { turno(d, m_h * 4, kFimDia * m_h - 5, legenda); }

private:
    const TEscala &m_e;
    int m_l, m_h, m_t = 0;
    quint32 m_cor;
    double m_op;
};

}

// The names are keys: Regime, Padrao and Expande compare them letter by letter, so renaming one
// here means changing it there too. Expande divides by the sum of the two day counts for rotating
// and boarding regimes, so such a row needs a sum above zero.
const QList<TRegime> &Regimes()
{
    static const QList<TRegime> l = {
        {QString::fromUtf8("Regime 4×2"), Tipo::Rotativo, 4, 2, 20},
        {QString::fromUtf8("Regime 5×1"), Tipo::Rotativo, 5, 1, 15},
        {QString::fromUtf8("Regime 5×2"), Tipo::Semanal, 0, 0, 20},
        {QString::fromUtf8("Regime 6×1"), Tipo::Semanal, 0, 0, 20},
        {QString::fromUtf8("Escala 12×36"), Tipo::Rotativo, 1, 1, 24},
        {QString::fromUtf8("Escala 24×48"), Tipo::Rotativo, 1, 2, 0},
        {QStringLiteral("Embarcado 14x14"), Tipo::Embarcado, 14, 14, 0},
        {QStringLiteral("Embarcado 14x21"), Tipo::Embarcado, 14, 21, 0},
        {QStringLiteral("Embarcado 21x21"), Tipo::Embarcado, 21, 21, 0},
        {QStringLiteral("Embarcado 28x28"), Tipo::Embarcado, 28, 28, 0},
        {QStringLiteral("Diariamente"), Tipo::Diario, 0, 0, std::nullopt},
    };
    return l;
}

// The pointer leads into the static list and stays valid while the program runs; an unknown name
// gives nullptr.
const TRegime *Regime(const QString &nome)
{
    for (const TRegime &r : Regimes())
        if (r.nome == nome)
            return &r;
    return nullptr;
}

std::optional<int> FimDoInicio(const QString &regime, int inicio)
{
    const TRegime *r = Regime(regime);
    // This asks whether soma holds a value, not whether it is zero: "Escala 24×48" has 0 and
    // proposes an end equal to its start, while "Diariamente" has none and proposes nothing.
    if (!r || !r->soma || inicio < 0 || inicio > kFimDia)
        return std::nullopt;
    const int f = inicio + *r->soma;
    // Start 40 plus 20 half hours is 60, which becomes 12 on the next day; exactly 48 stays 48 and
    // does not turn into 0.
    return f <= kFimDia ? f : f - kFimDia;
}

// The field order and widths must match the offsets in DecodificaFlags. With only the different
// day on, Sunday as rest day, weekday 6, start 18, end 26 and no commute, the text is
// "0011000000061826-1".
QString CodificaFlags(const TFlags &f)
{
    QString t;
    t += QLatin1Char(f.home ? '1' : '0');
    t += QLatin1Char(f.concilia ? '1' : '0');
    t += QLatin1Char(f.dif ? '1' : '0');
    for (bool d : f.descanso)
        t += QLatin1Char(d ? '1' : '0');
    return t + par(f.diaDif) + par(f.iniDif) + par(f.fimDif) + par(f.translado);
}

TFlags DecodificaFlags(const QString &texto)
{
    TFlags f;
    // Past the end of a short text mid gives an empty string, so missing flags read as false and
    // missing numbers as -1.
    const auto marcado = [&](int i) { return texto.mid(i, 1) == QLatin1String("1"); };
    f.home = marcado(0);
    f.concilia = marcado(1);
    f.dif = marcado(2);
    for (int d = 0; d < 7; ++d)
        f.descanso[std::size_t(d)] = marcado(3 + d);
    f.diaDif = lePar(texto.mid(10, 2));
    f.iniDif = lePar(texto.mid(12, 2));
    f.fimDif = lePar(texto.mid(14, 2));
    f.translado = lePar(texto.mid(16, 2));
    return f;
}

TEscala Padrao(const QString &regime, const QDate &hoje)
{
    TEscala e;
    e.regime = regime;
    e.ultima = hoje;
    // An hour that the time list lacks becomes -1, which Expande reports as not defined.
    const auto h = [](const char *t) { return Agenda::IndiceHorario(QLatin1String(t)).value_or(-1); };
    const QString n = regime;
    // Regimes not named in this chain, such as "Escala 12×36" and the boarding ones, keep -1 for
    // both hours, so Expande refuses them until hours are chosen.
    if (n == QString::fromUtf8("Regime 4×2")) {
        e.ini = h("06:00");
        e.fim = h("18:00");
    } else if (n == QString::fromUtf8("Regime 5×1") || n == QString::fromUtf8("Regime 5×2") ||
               n == QString::fromUtf8("Regime 6×1")) {
        e.ini = h("08:00");
        e.fim = h("18:00");
    } else if (n == QStringLiteral("Diariamente")) {
        e.ini = h("11:00");
        e.fim = h("16:00");
    }
    // Here the different day's hours are filled in but its switch stays off, so Expande ignores
    // them until dif is set; "Regime 6×1" below turns it on at once.
    if (n == QString::fromUtf8("Regime 5×2")) {
        e.flags.descanso[0] = e.flags.descanso[6] = true;
        e.flags.diaDif = 5;
        e.flags.iniDif = h("08:00");
        e.flags.fimDif = h("17:00");
    } else if (n == QString::fromUtf8("Regime 6×1")) {
        e.flags.descanso[0] = true;
        e.flags.diaDif = 6;
        e.flags.iniDif = h("09:00");
        e.flags.fimDif = h("13:00");
        e.flags.dif = true;
    }
    return e;
}

TResultado Expande(const TEscala &e, const QDate &domingo, const Agenda::TStatusSemana &status, int largura,
                   int altura)
{
    TResultado r;
    const TRegime *reg = Regime(e.regime);
    if (!reg) {
        r.erro = QStringLiteral("Defina o Tipo de Escala");
        return r;
    }
    if (e.ini < 0 || e.ini > kFimDia) {
        r.erro = QString::fromUtf8("Defina a Hora de Início do Turno");
        return r;
    }
    if (e.fim < 0 || e.fim > kFimDia) {
        r.erro = QStringLiteral("Defina a Hora do Fim do Turno");
        return r;
    }
    const auto normal = [&](int d) { return status[std::size_t(d)] == Agenda::StatusNormal; };
    TDesenho des(e, largura, altura);
    const QString maiuscula = QStringLiteral("Escala de Trabalho");
    const QString minuscula = QStringLiteral("Escala de trabalho");

    if (reg->tipo == Tipo::Rotativo || reg->tipo == Tipo::Embarcado) {
        if (!e.ultima.isValid()) {
            r.erro = QStringLiteral("Defina o Último Início de Escala");
            return r;
        }
        // The second modulo is needed because % keeps the sign in C++: in a 4×2 cycle, c = 6 and
        // the day before the last start gives -1, then 5, the last day off.
        const qint64 c = reg->n + reg->m;
        // The cycle runs backwards from the last start as well: k stays in 0..C-1.
        const auto posicao = [&](const QDate &d) { return ((e.ultima.daysTo(d) % c) + c) % c; };
        const int s = e.ini, f = e.fim;
        if (reg->tipo == Tipo::Embarcado) {
            // Draws n + 1 days of each cycle: k = 0 is the boarding day and k = n the landing day.
            // In "Embarcado 14x14", k from 0 to 14 gets a box and 15 to 27 are off.
            for (int d = 0; d < 7; ++d) {
                const qint64 k = posicao(domingo.addDays(d));
                if (k > reg->n || !normal(d))
                    continue;
                if (k == 0) {
                    if (s == 0)
                        des.inteiro(d, minuscula);
                    else
                        des.noite(d, s, f, minuscula);
                } else if (k < reg->n) {
                    des.inteiro(d, maiuscula);
                } else if (s == 0) {
                    des.inteiro(d, minuscula);
                } else {
                    des.manha(d, f, minuscula);
                }
            }
            r.caixas = des.caixas;
            return r;
        }
        // The Saturday before this week's night shift ends on this Sunday morning.
        if (s >= f && posicao(domingo.addDays(-1)) < reg->n)
            des.manha(0, f, minuscula);
        for (int d = 0; d < 7; ++d) {
            if (posicao(domingo.addDays(d)) >= reg->n || !normal(d))
                continue;
            // Equal hours count as a night shift, so a 24-hour shift from 16 to 16 is drawn as an
            // evening on day d and a morning on day d + 1.
            if (s < f) {
                des.dia(d, s, f, maiuscula);
            } else {
                des.noite(d, s, f, minuscula);
                // Saturday's morning part falls in the next week; expanding that week draws it
                // through the check before this loop, which has no status for that Saturday to
                // consult.
                if (d < 6)
                    des.manha(d + 1, f, minuscula);
            }
        }
        r.caixas = des.caixas;
        return r;
    }

    // Weekly regimes: every day but the rest days ("Diariamente": every day).
    std::array<bool, 7> descanso{};
    // "Diariamente" skips this block and leaves the array all false, so rest days left in its
    // flags have no effect.
    if (reg->tipo == Tipo::Semanal) {
        descanso = e.flags.descanso;
        const int n = int(std::count(descanso.begin(), descanso.end(), true));
        if (e.regime == QString::fromUtf8("Regime 5×2") && n != 2) {
            r.erro = n > 2 ? QStringLiteral("Defina Apenas 2 Dias de Descanso") : QStringLiteral("Defina os 2 Dias de Descanso");
            return r;
        }
        if (e.regime == QString::fromUtf8("Regime 6×1") && n != 1) {
            r.erro = n > 1 ? QStringLiteral("Defina Apenas 1 Dia de Descanso") : QStringLiteral("Defina o Dia de Descanso");
            return r;
        }
    }
    // The different day counts only when its switch, weekday and both hours are set; otherwise
    // that day falls back to the normal hours.
    const bool dif = e.flags.dif && e.flags.diaDif >= 0 && e.flags.diaDif <= 6 && e.flags.iniDif >= 0 &&
                     e.flags.fimDif >= 0;
    for (int d = 0; d < 7; ++d) {
        if (descanso[std::size_t(d)] || !normal(d))
            continue;
        const bool outro = dif && d == e.flags.diaDif;
        const int s = outro ? e.flags.iniDif : e.ini, f = outro ? e.flags.fimDif : e.fim;
        // The same split as in the rotating regimes. The pattern repeats each week, so a Saturday
        // night's morning part, put in column 0, also stands for the one left by the Saturday
        // before.
        if (s < f) {
            des.dia(d, s, f, minuscula);
        } else {
            des.noite(d, s, f, minuscula);
            // Saturday's morning part goes to the same week's Sunday column.
            des.manha((d + 1) % 7, f, minuscula);
        }
    }
    r.caixas = des.caixas;
    return r;
}

}
