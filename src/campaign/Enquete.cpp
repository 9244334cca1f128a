/*
 * Stores a poll as tagged text and works out its votes and its report. Escreve and Le are the two
 * directions of the format and depend on Escapa and Restaura to keep values from being taken for
 * tags. An answer is a string of option indexes from 0 between bars, such as "|0|2|", built by
 * Vota or Marcadas and read by Contem and Opcoes. Detalhes joins these parts: it counts answers
 * with Contagens, finds the leaders with MaisVotadas and numbers options from 1 for people.
 */
#include "Enquete.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Enquete {

namespace {

// The value of <tag>…</tag> from `de` on; empty when absent. Values are escaped, so the
// first closing tag after the opening one is the field's own.
QString Campo(const QString &texto, const QString &tag, qsizetype &de)
{
    const QString abre = '<' + tag + '>', fecha = QStringLiteral("</") + tag + '>';
    const qsizetype i = texto.indexOf(abre, de);
    if (i < 0)
        return {};
    const qsizetype ini = i + abre.size();
    const qsizetype f = texto.indexOf(fecha, ini);
    if (f < 0)
        return {};
    // Moves past the closing tag so that a further search can continue from there. When a tag is
    // missing, de keeps its old value.
    de = f + fecha.size();
    return texto.mid(ini, f - ini);
}

QString Campo(const QString &texto, const QString &tag)
{
    qsizetype de = 0;
    return Campo(texto, tag, de);
}

// Writes the value as given, so the caller must escape it first; this lets an option hold nested
// tags.
QString Tag(const QString &tag, const QString &valorEscrito)
{
    return '<' + tag + '>' + valorEscrito + QStringLiteral("</") + tag + '>';
}

int Arredonda(double v) { return int(std::lround(v)); }

}

// The first entry wins when a tag is repeated. An absent tag and an empty value both give an empty
// text.
QString TOpcao::Dado(const QString &tag) const
{
    for (const auto &[t, v] : dados)
        if (t == tag)
            return v;
    return {};
}

QString Escapa(const QString &valor)
{
    QString s = valor;
    // The ampersand goes first, otherwise the ones added by the next two replacements would be
    // escaped again and "<" would end as "&amp;lt;".
    s.replace('&', QStringLiteral("&amp;"));
    s.replace('<', QStringLiteral("&lt;"));
    s.replace('>', QStringLiteral("&gt;"));
    return s;
}

QString Restaura(const QString &valor)
{
    QString s = valor;
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand comes last, mirroring Escapa: a typed "&lt;" is stored as "&amp;lt;" and must
    // return as "&lt;", not as "<".
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

// The header fields go before the options, so Le, which takes the first match of a name, finds
// them ahead of any option data tag of the same name.
QString Escreve(const TTexto &t)
{
    QString s = Tag(QStringLiteral("ID_USU"), Escapa(t.idUsu)) + Tag(QStringLiteral("RSP"), Escapa(t.rsp)) +
                Tag(QStringLiteral("PRC"), Escapa(t.prc)) + Tag(QStringLiteral("VAL"), Escapa(t.val)) +
                Tag(QStringLiteral("EU"), Escapa(t.eu)) +
                Tag(QStringLiteral("QTD"), QString::number(t.opcoes.size())) +
                Tag(QStringLiteral("EQT"), Escapa(t.pergunta));
    for (qsizetype i = 0; i < t.opcoes.size(); ++i) {
        const TOpcao &o = t.opcoes[i];
        QString v = Escapa(o.texto);
        // Data tags follow the option's text inside the same R tag. Their names are not escaped
        // and must use only ASCII letters, digits and underscores, or Le will not find them.
        for (const auto &[tag, valor] : o.dados)
            v += Tag(tag, Escapa(valor));
        s += Tag(QStringLiteral("R") + QString::number(i), v);
    }
    return s;
}

TTexto Le(const QString &texto)
{
    TTexto t;
    t.idUsu = Restaura(Campo(texto, QStringLiteral("ID_USU")));
    t.rsp = Restaura(Campo(texto, QStringLiteral("RSP")));
    t.prc = Restaura(Campo(texto, QStringLiteral("PRC")));
    t.val = Restaura(Campo(texto, QStringLiteral("VAL")));
    t.eu = Restaura(Campo(texto, QStringLiteral("EU")));
    t.pergunta = Restaura(Campo(texto, QStringLiteral("EQT")));
    bool ok = false;
    const int n = Campo(texto, QStringLiteral("QTD")).trimmed().toInt(&ok);
    // The back reference pairs a closing tag with its own opening name, the lazy match stops at
    // the first one, and the option lets a value span several lines.
    static const QRegularExpression dado(QStringLiteral("<([A-Za-z0-9_]+)>(.*?)</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // An unreadable count gives no options. An option missing from the text is still added, empty,
    // so later ones keep the index that the votes refer to.
    for (int i = 0; ok && i < n; ++i) {
        const QString v = Campo(texto, QStringLiteral("R") + QString::number(i));
        // Text is escaped, so the first "<" can only begin the data tags: "Sim<A>1</A>" splits
        // into "Sim" and one pair.
        const qsizetype corte = v.indexOf('<');
        TOpcao o;
        o.texto = Restaura(corte < 0 ? v : v.left(corte));
        if (corte >= 0)
            for (auto it = dado.globalMatch(v, corte); it.hasNext();) {
                const auto m = it.next();
                o.dados.append({m.captured(1), Restaura(m.captured(2))});
            }
        t.opcoes.append(o);
    }
    return t;
}

// With multi, 0 added to "|2|" gives "|2|0|"; otherwise the new vote replaces the old one. The old
// answer must end in a bar, which the new one shares, and a repeated option is not filtered out.
QString Vota(const QString &antiga, int v, bool multi)
{
    if (!antiga.isEmpty() && multi)
        return antiga + QString::number(v) + '|';
    return '|' + QString::number(v) + '|';
}

// The bars on both sides keep option 1 from being found inside "|10|".
bool Contem(const QString &resp, int v)
{
    return resp.contains('|' + QString::number(v) + '|');
}

QList<int> Opcoes(const QString &resp)
{
    QList<int> out;
    for (const QString &p : resp.split('|', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = p.trimmed().toInt(&ok);
        if (ok)
            out.append(v);
    }
    return out;
}

// Turns "|0|2|" into "|1|3|". The empty parts at both ends are kept in the split and do not
// convert, so the outer bars survive the join.
QString ParaPessoas(const QString &resp)
{
    QStringList partes = resp.split('|');
    for (QString &p : partes) {
        bool ok = false;
        const int v = p.toInt(&ok);
        if (ok)
            p = QString::number(v + 1);
    }
    return partes.join('|');
}

// An answer adds at most one to an option, even if it names it twice. Options outside 0 to n - 1
// are ignored, and a negative n gives an empty list.
QList<int> Contagens(const QStringList &respostas, int n)
{
    QList<int> c(qMax(n, 0), 0);
    for (int i = 0; i < n; ++i)
        for (const QString &r : respostas)
            if (Contem(r, i))
                ++c[i];
    return c;
}

// Ties are all returned in option order: counts 2, 0, 2 give 0 and 2. With no votes the list is
// empty, so options at zero are not reported as tied.
QList<int> MaisVotadas(const QList<int> &contagens)
{
    const int melhor = contagens.isEmpty() ? 0 : *std::max_element(contagens.begin(), contagens.end());
    QList<int> out;
    if (melhor <= 0)
        return out;
    for (int i = 0; i < contagens.size(); ++i)
        if (contagens[i] == melhor)
            out.append(i);
    return out;
}

QString Marcadas(const QList<int> &opcoes)
{
    if (opcoes.isEmpty())
        return {};
    QString s = QStringLiteral("|");
    for (int v : opcoes)
        s += QString::number(v) + '|';
    return s;
}

// Finished results override the setting. "Depois" waits until the reader has marked something, and
// any other value shows the counts.
bool MostraContagens(const QString &prc, bool resultados, const QString &marcadas)
{
    if (resultados)
        return true;
    if (prc == QLatin1String("Nunca"))
        return false;
    if (prc == QLatin1String("Depois"))
        return !marcadas.isEmpty();
    return true;
}

// The height grows with the text length, with a floor of 30: 60 characters give 60 with counts and
// 60 * 25 / 30 = 50 without.
int AlturaItem(const QString &texto, bool contagens)
{
    const int n = int(texto.size());
    return contagens ? qMax(30, n) : qMax(30, Arredonda(n * 25.0 / 30.0));
}

int AlturaPergunta(const QString &pergunta)
{
    const int h = Arredonda(pergunta.size() * 25.0 / 30.0);
    // The floor meets the formula without a jump: 36 characters round to 30 and give 49, 37 round
    // to 31 and give 50.
    return h < 31 ? 49 : h + 19;
}

QString Limpo(const QString &texto)
{
    QString s = texto;
    s.remove('\'');
    s.remove('"');
    s.remove(',');
    return s.trimmed();
}

// Lengths are measured after cleaning, so quotes, commas and outer spaces do not count. Both texts
// need at least four characters and the poll at least two options.
bool Valido(const QString &nome, const QString &pergunta, int opcoes)
{
    return Limpo(nome).size() >= 4 && Limpo(pergunta).size() > 3 && opcoes > 1;
}

QString Detalhes(const QString &nome, int sts, const QString &data, const TTexto &t, const QList<TVoto> &votos)
{
    QStringList l;
    l << nome << QString();
    l << (sts == 0 ? QStringLiteral("Status: Não Inicializada")
                   : sts == 1 ? QStringLiteral("Status: Ativa") : QStringLiteral("Status: Finalizada"));
    l << QStringLiteral("Data Limite: ") + data << QString();
    int votaram = 0;
    QStringList respostas;
    for (const TVoto &v : votos) {
        // Blank answers are passed on as well; they contain no option, so they do not affect the
        // counts.
        respostas << v.resp;
        if (!v.resp.trimmed().isEmpty())
            ++votaram;
    }
    l << QStringLiteral("Votantes: ") + QString::number(votos.size());
    l << QStringLiteral("Já Votaram: ") + QString::number(votaram);
    l << QStringLiteral("Faltam Votar: ") + QString::number(votos.size() - votaram) << QString();
    l << QStringLiteral("Opções:");
    for (int i = 0; i < t.opcoes.size(); ++i)
        l << QString::number(i + 1) + QStringLiteral(") ") + t.opcoes[i].texto;
    l << QString();
    const QList<int> contagens = Contagens(respostas, int(t.opcoes.size()));
    const QList<int> melhores = MaisVotadas(contagens);
    if (melhores.isEmpty()) {
        l << QStringLiteral("Opção Mais Votada: nenhuma");
    } else {
        const int b = contagens[melhores.first()];
        if (melhores.size() == 1) {
            const QString num = QString::number(melhores.first() + 1);
            // A leader has at least one vote, so b below 2 means exactly one and selects the
            // singular wording.
            l << (b < 2 ? QStringLiteral("Opção Mais Votada: Opção ") + num + QStringLiteral(" com apenas 1 voto")
                        : QStringLiteral("Opção Mais Votada: Opção ") + num + QStringLiteral(" com ") +
                              QString::number(b) + QStringLiteral(" votos"));
        } else {
            QStringList nums;
            for (int v : melhores)
                nums << QString::number(v + 1);
            const QString lista = nums.join(',');
            l << (b < 2 ? QStringLiteral("Opções Mais Votadas: ") + lista + QStringLiteral(" com 1 voto cada")
                        : QStringLiteral("Opções Mais Votadas: ") + lista + QStringLiteral(" com ") +
                              QString::number(b) + QStringLiteral(" votos cada"));
        }
    }
    l << QString();
    l << QStringLiteral("Votantes e Opções escolhidas");
    for (const TVoto &v : votos)
        l << (v.resp.trimmed().isEmpty() ? v.nome + QStringLiteral(" Ainda não votou")
                                         : v.nome + ' ' + ParaPessoas(v.resp));
    return l.join('\n');
}

}
