/*
 * Reads an organisation text into a plan and later turns its counts into numbers. Interpreta finds
 * the named entry and passes the part from its "(" on to InterpretaEntrada, which reads the head
 * and then hands each comma-separated piece to membro. Both work by cutting the bracketed parts
 * out of a copy, so that what remains is the name. Unreadable pieces keep the default of their
 * field and add a line to avisos instead of stopping the reading. Contagem and Rola come
 * afterwards, with the die supplied by the caller.
 */
#include "Organizacao.h"

#include <cmath>
#include <utility>

namespace Organizacao {

namespace {

// Far above any real organisation; a larger figure is a typing slip, not a head count.
constexpr int kMaiorNumero = 100000;

std::optional<int> numeroOrg(QStringView texto, int minimo)
{
    bool ok = false;
    // toInt refuses empty text, trailing letters and values too large for an int, so all of these
    // end as no value.
    const int v = texto.trimmed().toInt(&ok);
    if (!ok || v < minimo || v > kMaiorNumero)
        return std::nullopt;
    return v;
}

// "n" or "lo-hi" (en and em dashes too, as the catalogue's prose writes them).
std::optional<TFaixa> faixa(QString texto, int minimo)
{
    texto.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2014), QLatin1Char('-'));
    // The first hyphen always separates two bounds, so "-5" has an empty lower bound and is
    // refused rather than read as negative.
    const qsizetype h = texto.indexOf(QLatin1Char('-'));
    if (h < 0) {
        const auto v = numeroOrg(texto, minimo);
        if (!v)
            return std::nullopt;
        return TFaixa{*v, *v};
    }
    const auto lo = numeroOrg(QStringView(texto).left(h), minimo);
    const auto hi = numeroOrg(QStringView(texto).mid(h + 1), minimo);
    if (!lo || !hi)
        return std::nullopt;
    // Bounds written backwards are put in order: "5-3" gives 3 to 5, which keeps min <= max for
    // Rola.
    return TFaixa{std::min(*lo, *hi), std::max(*lo, *hi)};
}

// Takes the first "abre ... fecha" out of texto; its inside, or none when absent.
std::optional<QString> retira(QString &texto, QChar abre, QChar fecha)
{
    const qsizetype a = texto.indexOf(abre);
    if (a < 0)
        return std::nullopt;
    // The closing mark is sought only after the opening one. When it is absent the text is left
    // untouched, so the unclosed piece stays in what later becomes the name.
    const qsizetype f = texto.indexOf(fecha, a + 1);
    if (f < 0)
        return std::nullopt;
    QString dentro = texto.mid(a + 1, f - a - 1);
    texto.remove(a, f - a + 1);
    return dentro;
}

QString cita(const QString &t)
{
    // Limits the quoted piece to 40 characters to keep a warning short.
    return QStringLiteral("\"") + t.trimmed().left(40) + QStringLiteral("\"");
}

// "[level]", "{class}" and the name prefix of the head options.
void opcoesCabeca(QString p, TPlano &plano)
{
    // "{9}[2]Guerreiro" loses "[2]" here and "{9}" below, which leaves "Guerreiro" as the name.
    if (const auto nv = retira(p, QLatin1Char('['), QLatin1Char(']'))) {
        plano.nivel = faixa(*nv, 1);
        if (!plano.nivel)
            plano.avisos << QStringLiteral("Nível %1 da cabeça ignorado").arg(cita(*nv));
    }
    if (const auto cl = retira(p, QLatin1Char('{'), QLatin1Char('}'))) {
        const auto id = numeroOrg(*cl, 1);
        if (id)
            plano.idClasse = *id;
        else
            plano.avisos << QStringLiteral("Classe %1 da cabeça ignorada").arg(cita(*cl));
    }
    plano.nome = p.trimmed();
}

TMembro membro(QString q, TPlano &plano)
{
    TMembro m;
    // Kept for the warnings, because retira removes pieces from q as the reading goes on.
    const QString original = q.trimmed();
    if (const auto c = retira(q, QLatin1Char('('), QLatin1Char(')'))) {
        const qsizetype barra = c->indexOf(QLatin1Char('/'));
        if (barra >= 0) {
            const QString k = c->left(barra).trimmed();
            // "/20" has nothing before the bar and takes the factor 1; "3/4" gives 3 and 4. The
            // divisor must be at least 1, since 0 in TContagem means that the range is used.
            const auto fator = k.isEmpty() ? std::optional<int>(1) : numeroOrg(k, 0);
            const auto divisor = numeroOrg(c->mid(barra + 1), 1);
            if (fator && divisor) {
                m.contagem.fator = *fator;
                m.contagem.divisor = *divisor;
            } else {
                plano.avisos << QStringLiteral("Quantidade %1 de %2 lida como 1").arg(cita(*c), cita(original));
            }
        } else if (const auto f = faixa(*c, 0)) {
            m.contagem.faixa = *f;
        } else {
            plano.avisos << QStringLiteral("Quantidade %1 de %2 lida como 1").arg(cita(*c), cita(original));
        }
    } else {
        plano.avisos << QStringLiteral("Membro %1 sem quantidade: lido como 1").arg(cita(original));
    }
    if (const auto nv = retira(q, QLatin1Char('['), QLatin1Char(']'))) {
        m.nivel = faixa(*nv, 1);
        if (!m.nivel)
            plano.avisos << QStringLiteral("Nível %1 de %2 trocado pelo da cabeça").arg(cita(*nv), cita(original));
    }
    // Both are taken out before either is examined, so neither can remain in the name. A written
    // class is considered before the creature's effect on the class.
    const auto cl = retira(q, QLatin1Char('{'), QLatin1Char('}'));
    const auto cr = retira(q, QLatin1Char('<'), QLatin1Char('>'));
    if (cl) {
        if (const auto id = numeroOrg(*cl, 1)) {
            m.classe = TMembro::Classe::Id;
            m.idClasse = *id;
        } else {
            plano.avisos << QStringLiteral("Classe %1 de %2 ignorada").arg(cita(*cl), cita(original));
        }
    } else if (cr) {
        m.classe = TMembro::Classe::Nenhuma;
    }
    if (cr) {
        bool ok = false;
        // Creature ids are read as 64-bit numbers and are not bound by kMaiorNumero.
        const qint64 id = cr->trimmed().toLongLong(&ok);
        if (ok && id >= 1)
            m.criatura = id;
        else
            plano.avisos << QStringLiteral("Criatura %1 de %2 trocada pela da cabeça").arg(cita(*cr), cita(original));
    }
    m.nome = q.trimmed();
    return m;
}

QString nomeDaEntrada(const QString &entrada)
{
    const qsizetype p = entrada.indexOf(QLatin1Char('('));
    return (p < 0 ? entrada : entrada.left(p)).trimmed();
}

}

QStringList Nomes(const QString &texto)
{
    QStringList r;
    for (const QString &e : texto.split(QLatin1Char(';'))) {
        const QString n = nomeDaEntrada(e);
        // Drops the empty piece that a trailing or doubled ";" produces.
        if (!n.isEmpty())
            r << n;
    }
    return r;
}

TPlano Interpreta(const QString &texto, const QString &nome)
{
    const QStringList entradas = texto.split(QLatin1Char(';'));
    const QString alvo = nome.trimmed();
    // The exact pass covers all entries before case is ignored, so an exact match further on wins
    // over an earlier one that differs in case.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const QString &e : entradas)
            if (!alvo.isEmpty() && nomeDaEntrada(e).compare(alvo, cs) == 0) {
                // An entry without "(" still counts as found: the empty text gives a head count of
                // 1 with a warning, and no members.
                const qsizetype p = e.indexOf(QLatin1Char('('));
                return InterpretaEntrada(p < 0 ? QString() : e.mid(p));
            }
    TPlano plano;
    plano.avisos << QStringLiteral("A organização %1 não consta do texto da criatura").arg(cita(nome));
    return plano;
}

TPlano InterpretaEntrada(const QString &entrada)
{
    TPlano plano;
    plano.achada = true;
    QString s = entrada;
    const qsizetype a = s.indexOf(QLatin1Char('('));
    const qsizetype f = a < 0 ? -1 : s.indexOf(QLatin1Char(')'), a + 1);
    if (f < 0) {
        plano.avisos << QStringLiteral("Quantidade da cabeça ausente: lida como 1");
    } else {
        const QString c = s.mid(a + 1, f - a - 1);
        if (const auto v = faixa(c, 0))
            plano.cabeca = *v;
        else
            plano.avisos << QStringLiteral("Quantidade %1 da cabeça lida como 1").arg(cita(c));
        // Moves past the head count, so the searches below see only the options and the members.
        s = s.mid(f + 1);
    }
    const qsizetype virgula = s.indexOf(QLatin1Char(','));
    QString opcoes = virgula < 0 ? s : s.left(virgula);
    // A member written without its comma would otherwise become the head's name.
    if (const qsizetype p = opcoes.indexOf(QLatin1Char('(')); p >= 0) {
        plano.avisos << QStringLiteral("Texto %1 depois da cabeça ignorado: falta a vírgula").arg(cita(opcoes.mid(p)));
        opcoes.truncate(p);
    }
    opcoesCabeca(opcoes, plano);
    if (virgula >= 0)
        for (const QString &q : s.mid(virgula + 1).split(QLatin1Char(',')))
            if (!q.trimmed().isEmpty())
                plano.membros << membro(q, plano);
    return plano;
}

int Rola(const TFaixa &f, const std::function<int(int)> &dado)
{
    // A fixed count needs no roll, and the die is never asked for fewer than two faces.
    if (f.max <= f.min)
        return f.min;
    // For 3 to 6 the die has 4 faces, and its results 1 to 4 become 3 to 6.
    return f.min - 1 + dado(f.max - f.min + 1);
}

int Contagem(const TContagem &c, int cabeca, const std::function<int(int)> &dado)
{
    // With no divisor the head count plays no part and the member's own range is rolled.
    if (c.divisor < 1)
        return Rola(c.faixa, dado);
    // Halves to the even neighbour: 15 heads by 10 give 2, 25 give 2.
    return int(std::nearbyint(double(cabeca) * c.fator / c.divisor));
}

}
