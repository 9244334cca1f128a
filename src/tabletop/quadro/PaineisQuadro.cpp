/*
 * Turns token rows into what the panels list, and finds the picture a token shows, without
 * changing the tokens. Cells are read as text by ColToken column, and a column that a short row
 * lacks reads as "". Ilustracao walks its callbacks from the most specific source to the general
 * one and stops at the first address that isn't blank. The list builders go through the slots in
 * array order; a name picked from the clone list is turned back into a slot by FonteClone.
 */
#include "PaineisQuadro.h"

#include "LinhaToken.h"
#include "TokensVTT.h"

namespace PaineisQuadro {

namespace {

// Empty, fractional or overflowing text gives no value rather than 0, so a caller can tell a
// missing number from a real zero.
std::optional<qint64> inteiroPainel(const QString &s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Joins the digits wherever they stand: "PDJ12" gives "12". With no digit the result is "", which
// inteiroPainel then reads as no value.
QString digitosPainel(const QString &s)
{
    QString d;
    for (const QChar c : s)
        if (c.isDigit())
            d += c;
    return d;
}

// Calling an empty std::function throws, so an unset source answers "". Trimming makes a blank
// address count as none, which lets the caller go on to its next source.
QString chama(const std::function<QString(qint64, std::optional<qint64>, std::optional<qint64>)> &f, qint64 mon,
              std::optional<qint64> mod, std::optional<qint64> cla)
{
    return f ? f(mon, mod, cla).trimmed() : QString();
}

}

QString Ilustracao(const QStringList &l, const TFontesIlustracao &f)
{
    const QString ali = l.value(ColToken::ALI).trimmed();
    const qint64 mon = inteiroPainel(l.value(ColToken::ID_MON)).value_or(0);
    // A missing template becomes 0, not "no template": the first campaign lookup is still narrowed
    // by it, and only the retry with nullopt drops the narrowing.
    const qint64 mod = inteiroPainel(l.value(ColToken::ID_MOD)).value_or(0);
    const auto geral = [&]() { return f.geral ? f.geral(mon).trimmed() : QString(); };
    QString url;
    if (ali != QLatin1String("PDJ") && ali != QLatin1String("PDM")) {
        // Without a creature id there is nothing to look up, so only a free token can show a
        // picture, the one in its own row.
        if (mon < 1)
            return l.value(ColToken::TPINI).contains(QLatin1String("Avulso")) ? l.value(ColToken::URL).trimmed() : QString();
        url = chama(f.campanha, mon, mod, std::nullopt);
        if (url.isEmpty())
            url = chama(f.campanha, mon, std::nullopt, std::nullopt);
        return url.isEmpty() ? geral() : url;
    }
    // A character's id is taken from the digits of its key. Each later step runs only while url is
    // still blank: class, template, creature alone, then the general picture.
    if (const auto id = inteiroPainel(digitosPainel(l.value(ColToken::TPINI))); id && f.personagem)
        url = f.personagem(*id).trimmed();
    if (url.isEmpty() && f.classe)
        url = chama(f.campanha, mon, mod, f.classe);
    if (url.isEmpty())
        url = chama(f.campanha, mon, mod, std::nullopt);
    if (url.isEmpty())
        url = chama(f.campanha, mon, std::nullopt, std::nullopt);
    return url.isEmpty() ? geral() : url;
}

bool BalaoEsquerdo(double esquerdaToken, double larguraQuadro) { return esquerdaToken > larguraQuadro - 300; }

QVector<TLinhaGrupo> LinhasGrupo(const TTokensVTT &tk, const std::function<QString(qint64)> &nomeTracker)
{
    QVector<TLinhaGrupo> r;
    const auto jogador = [](const QString &ali) { return ali == QLatin1String("PDJ") || ali == QLatin1String("ALI"); };
    // A deleted token's tombstone only keeps the slots numbered alike: nobody moves it.
    for (int t = 0; t < tk.Tamanho(); ++t)
        if (jogador(tk.Linha(t).value(ColToken::ALI)) && !TokenLinha::EhLapide(tk.Linha(t)))
            r.append({tk.Linha(t).value(ColToken::TPINI), tk.Linha(t).value(ColToken::NOME)});
    // The second pass takes the slots the first one left, so players lead the list and each group
    // keeps its array order.
    for (int t = 0; t < tk.Tamanho(); ++t) {
        const QStringList l = tk.Linha(t);
        if (jogador(l.value(ColToken::ALI)) || TokenLinha::EhLapide(l))
            continue;
        QString nome = l.value(ColToken::NOME);
        // The tracker's name replaces the token's own only when GRID is a whole number from 0 up
        // and the answer isn't empty.
        if (const auto g = inteiroPainel(l.value(ColToken::GRID)); g && *g >= 0 && nomeTracker)
            if (const QString n = nomeTracker(*g); !n.isEmpty())
                nome = n;
        r.append({l.value(ColToken::TPINI), nome});
    }
    return r;
}

QVector<bool> MarcasPorTipo(const QStringList &chaves, int escolha)
{
    QVector<bool> m;
    for (const QString &c : chaves) {
        const bool jogador = c.contains(QLatin1String("PDJ")) || c.contains(QLatin1String("ALI"));
        // Choice 3, like any value outside 0 to 2, matches no term and leaves every row unmarked.
        m << (escolha == 2 || (escolha == 0 && jogador) || (escolha == 1 && !jogador));
    }
    return m;
}

QVector<TLinhaAvulso> LinhasAvulsos(const TTokensVTT &tk)
{
    QVector<TLinhaAvulso> r;
    for (int t = 0; t < tk.Tamanho(); ++t) {
        const QStringList l = tk.Linha(t);
        // The stored index is the token's slot, not the row's place in this list, so it stays
        // usable on the token array.
        if (l.value(ColToken::TPINI).contains(QLatin1String("Avulso")))
            r.append({l.value(ColToken::NOME), l.value(ColToken::ABREVIADO), t});
    }
    return r;
}

QStringList NomesClonaveis(const TTokensVTT &tk)
{
    QStringList r;
    for (int t = 0; t < tk.Tamanho(); ++t)
        if (!tk.Linha(t).value(ColToken::TPINI).contains(QLatin1String("Avulso")) && !TokenLinha::EhLapide(tk.Linha(t)))
            r << tk.Linha(t).value(ColToken::NOME);
    return r;
}

const QStringList &Tamanhos()
{
    static const QStringList t = {QStringLiteral("Minúsculo"), QStringLiteral("Diminuto"), QStringLiteral("Miúdo"),
                                  QStringLiteral("Pequeno"),   QStringLiteral("Médio"),    QStringLiteral("Grande"),
                                  QStringLiteral("Enorme"),    QStringLiteral("Imenso"),   QStringLiteral("Colossal"),
                                  QStringLiteral("Colossal+")};
    return t;
}

int ItemTamanho(const QString &palavra) { return int(Tamanhos().indexOf(palavra.trimmed())); }

// Searches from the end, so of two live tokens with the same name the later slot is the source.
// The match is exact, including case and spaces.
int FonteClone(const TTokensVTT &tk, const QString &nome)
{
    for (int t = tk.Tamanho() - 1; t >= 0; --t)
        if (tk.Linha(t).value(ColToken::NOME) == nome && !TokenLinha::EhLapide(tk.Linha(t)))
            return t;
    return -1;
}

}
