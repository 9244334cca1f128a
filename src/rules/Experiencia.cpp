/*
 * Turns the experience log text into entries and back, sums them, and derives level and progress
 * from the sum. A log is decoded, seeded when empty, then encoded and totalled; the total goes to
 * DoTotal for the levels and to Limiares, whose result feeds Fracao and TextoProximo. Nothing is
 * kept between calls, so thresholds must be fetched again when the total changes.
 */
#include "Experiencia.h"

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Numeros.h"

#include <algorithm>

namespace {

struct TTipo {
    QChar tipo;
    const char *nome;
};
// Order matters to Decodifica: an entry holding several kind marks takes the one listed earliest
// here, not the one standing first in its text.
const TTipo kTipos[] = {{u'I', "Inicial"}, {u'C', "Combate"}, {u'S', "Sessão"}, {u'A', "Ajuste"}, {u'M', "Morte"}};

std::optional<int> InteiroXP(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}

namespace LogXP {

QString NomeTipo(QChar tipo)
{
    for (const TTipo &t : kTipos)
        if (t.tipo == tipo)
            return QString::fromUtf8(t.nome);
    return QString();
}

QChar TipoDoNome(const QString &nome)
{
    for (const TTipo &t : kTipos)
        if (nome == QString::fromUtf8(t.nome))
            return t.tipo;
    return QChar();
}

QList<TEntradaXP> Decodifica(const QString &log)
{
    QList<TEntradaXP> r;
    for (const QString &e : log.split(QLatin1Char('|'))) {
        // Codifica ends each entry with "|", so splitting leaves an empty last piece.
        if (e.trimmed().isEmpty())
            continue;
        TEntradaXP x;
        const qsizetype lt = e.indexOf(QLatin1Char('<'));
        x.quantia = lt < 0 ? e : e.left(lt);
        const qsizetype gt = e.indexOf(QLatin1Char('>'));
        x.data = gt < 0 ? QString() : e.mid(gt + 1);
        for (const TTipo &t : kTipos)
            if (e.contains(QLatin1Char('<') + t.tipo + QLatin1Char('>'))) {
                x.tipo = t.tipo;
                break;
            }
        r << x;
    }
    return r;
}

QString Codifica(const QList<TEntradaXP> &entradas)
{
    QString r;
    for (const TEntradaXP &e : entradas) {
        r += e.quantia;
        if (!e.tipo.isNull())
            r += QLatin1Char('<') + e.tipo + QLatin1Char('>');
        r += e.data + QLatin1Char('|');
    }
    return r;
}

int Total(const QList<TEntradaXP> &entradas)
{
    // Summed in 64 bits and clamped at the end, so it cannot wrap; "500", "abc" and "-200" give
    // 300.
    qint64 t = 0;
    for (const TEntradaXP &e : entradas)
        t += InteiroXP(e.quantia).value_or(0);
    return int(std::clamp<qint64>(t, INT_MIN, INT_MAX));
}

QList<TEntradaXP> Semeado(const QList<TEntradaXP> &entradas, const QString &xpAtual, const QString &inicio)
{
    if (!entradas.isEmpty())
        return entradas;
    return {TEntradaXP{xpAtual, u'I', inicio}};
}

std::optional<int> QuantiaValida(const QString &texto)
{
    if (!std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const std::optional<int> v = InteiroXP(texto);
    if (!v || *v == 0)
        return std::nullopt;
    return v;
}

}

namespace NivelXP {

TNiveis DoTotal(int total, int ajuste)
{
    TNiveis n;
    n.nivel = std::max(0, Uteis::LevelFromXP(total) - ajuste);
    // Rebuilt from the floored level: level 2 with adjustment 3 gives nivel 0 and nep 3, not 2.
    n.nep = n.nivel + ajuste;
    return n;
}

TLimiares Limiares(int total)
{
    TLimiares l;
    // A failed query is only recorded; fields not yet read keep their defaults, and with no
    // proximo Fracao returns a full bar.
    try {
        Sql::Comando a = Regras::Banco().Prepara(
            QStringLiteral("SELECT XP FROM xppo WHERE XP <= ? ORDER BY XP DESC LIMIT 1"));
        a.bind(1, total);
        if (a.step())
            l.atual = int(a.inteiro(0));
        Sql::Comando b =
            Regras::Banco().Prepara(QStringLiteral("SELECT XP FROM xppo WHERE XP > ? ORDER BY XP LIMIT 1"));
        b.bind(1, total);
        if (b.step())
            l.proximo = int(b.inteiro(0));
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Progresso: "), e);
    }
    return l;
}

double Fracao(int total, const TLimiares &l)
{
    if (!l.proximo || *l.proximo <= l.atual)
        return 1.0;
    // Widened before subtracting so distant values cannot overflow. Between 1000 and 3000, a total
    // of 1500 gives 500/2000 = 0.25.
    const double f = double(qint64(total) - l.atual) / double(qint64(*l.proximo) - l.atual);
    return std::clamp(f, 0.0, 1.0);
}

QString TextoProximo(const TLimiares &l)
{
    return QStringLiteral("/ ") + (l.proximo ? QString::number(*l.proximo) : QString());
}

}
