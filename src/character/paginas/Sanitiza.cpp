// The allow-list filter for a detail body read back from the server: a small tag reader
// that writes again only what the page builder itself writes.
#include "Detalhe.h"

#include <QSet>

namespace {

// Elements kept, with the attributes each may carry.
const QSet<QString> &Elementos()
{
    // Names are stored in lower case because Sanitiza lowers each tag name before the look-up.
    // "o:p" is the reason its name reader also accepts a colon.
    static const QSet<QString> e = {QStringLiteral("p"),  QStringLiteral("span"),  QStringLiteral("b"),
                                    QStringLiteral("u"),  QStringLiteral("i"),     QStringLiteral("br"),
                                    QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("tr"),
                                    QStringLiteral("td"), QStringLiteral("th"),    QStringLiteral("div"),
                                    QStringLiteral("o:p")};
    return e;
}

// Elements dropped with everything inside them.
const QSet<QString> &Inteiros()
{
    // Sanitiza tests this set before Elementos. An element in neither set loses only its tags, and
    // its text stays in the body.
    static const QSet<QString> e = {QStringLiteral("script"),   QStringLiteral("style"),  QStringLiteral("iframe"),
                                    QStringLiteral("object"),   QStringLiteral("embed"),  QStringLiteral("noscript"),
                                    QStringLiteral("template"), QStringLiteral("textarea"), QStringLiteral("title"),
                                    QStringLiteral("svg"),      QStringLiteral("math"),   QStringLiteral("head")};
    return e;
}

// Letters and digits of any script pass, plus the characters in permitidos. An empty value also
// passes, so a caller that must refuse one has to test for it, as the table attributes in Atributo
// do.
bool SoCom(const QString &v, const QString &permitidos)
{
    for (const QChar c : v)
        if (!c.isLetterOrNumber() && !permitidos.contains(c))
            return false;
    return true;
}

// The attribute as it may be written again, or empty when it goes.
QString Atributo(const QString &elemento, const QString &nome, const QString &valor)
{
    // The value is written back without quotes, so it must hold no blank, quote or ">".
    // "MsoNormal" passes, while "a b" makes the whole attribute go.
    if (nome == QLatin1String("class"))
        return SoCom(valor, QStringLiteral("_-")) ? QStringLiteral(" class=") + valor : QString();
    if (nome == QLatin1String("style")) {
        // Fonts, sizes, margins and colours: no url(), no expression(), no escapes.
        const QString baixo = valor.toLower();
        // The value is written between single quotes, so a single quote is missing from the
        // permitted list, while a double quote may stay. Parentheses are missing too:
        // "color:#ff0000" is kept, but "color:rgb(1,2,3)" loses the whole attribute, not just that
        // part.
        if (!SoCom(valor, QStringLiteral(" :;.,\"#%-\t\r\n")) || baixo.contains(QStringLiteral("url")) ||
            baixo.contains(QStringLiteral("expression")) || baixo.contains(QStringLiteral("import")))
            return {};
        return QStringLiteral(" style='") + valor + QLatin1Char('\'');
    }
    static const QSet<QString> tabela = {QStringLiteral("width"), QStringLiteral("border"), QStringLiteral("cellspacing"),
                                         QStringLiteral("cellpadding"), QStringLiteral("align"), QStringLiteral("valign"),
                                         QStringLiteral("colspan"), QStringLiteral("rowspan")};
    const bool celula = elemento == QLatin1String("table") || elemento == QLatin1String("td") ||
                        elemento == QLatin1String("th") || elemento == QLatin1String("tr");
    // Layout attributes are kept on table elements only: width="50%" stays on a td and goes from a
    // p. An attribute without a value arrives here empty and is dropped.
    if (celula && tabela.contains(nome) && SoCom(valor, QStringLiteral("%")) && !valor.isEmpty())
        return QLatin1Char(' ') + nome + QStringLiteral("=\"") + valor + QLatin1Char('"');
    return {};
}

bool Espaco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\f');
}

// Text between tags: a stray ">" and an "&" that opens no entity become entities.
void Texto(QString &saida, QStringView t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('>')) {
            saida += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('&')) {
            // Looks ahead for an optional "#", one to ten ASCII letters or digits, and then ";".
            // With "&nbsp;" the "&" is kept, and the loop copies "nbsp;" as ordinary characters.
            // In "A & B" nothing follows that fits, so the result is "A &amp; B".
            qsizetype j = i + 1;
            if (j < t.size() && t[j] == QLatin1Char('#'))
                ++j;
            const qsizetype ini = j;
            while (j < t.size() && j - ini < 10 && t[j].isLetterOrNumber() && t[j].unicode() < 128)
                ++j;
            const bool entidade = j > ini && j < t.size() && t[j] == QLatin1Char(';');
            saida += entidade ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else {
            saida += c;
        }
    }
}

}

namespace Detalhe {

// Each pass copies the text up to the next "<" through Texto, then decides what that "<" opens.
// The index i is left just past whatever was consumed, so the next pass starts on unread input.
// Input is never copied as a tag: tags are built again from the checked name and attributes.
QString Sanitiza(const QString &corpo)
{
    QString saida;
    const qsizetype n = corpo.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = corpo.indexOf(QLatin1Char('<'), i);
        Texto(saida, QStringView(corpo).mid(i, (lt < 0 ? n : lt) - i));
        if (lt < 0)
            break;
        i = lt + 1;
        // Comments must be tested before the general "<!" case below, because a comment may
        // contain ">" and would otherwise end too early, leaving its tail as text. An unclosed
        // comment takes the rest of the body with it.
        if (corpo.mid(i, 3) == QLatin1String("!--")) {
            const qsizetype fim = corpo.indexOf(QStringLiteral("-->"), i + 3);
            i = fim < 0 ? n : fim + 3;
            continue;
        }
        if (i < n && (corpo[i] == QLatin1Char('!') || corpo[i] == QLatin1Char('?'))) {
            // Declarations and processing instructions go whole.
            const qsizetype fim = corpo.indexOf(QLatin1Char('>'), i);
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        const bool fecha = i < n && corpo[i] == QLatin1Char('/');
        const qsizetype ini = fecha ? i + 1 : i;
        // Here i already stands after the "<", so the following characters are read as text on the
        // next pass: "a < 3" becomes "a &lt; 3".
        if (ini >= n || !(corpo[ini].unicode() < 128 && corpo[ini].isLetter())) {
            // A "<" that opens no tag is text.
            saida += QStringLiteral("&lt;");
            continue;
        }
        i = ini;
        qsizetype j = i;
        while (j < n && (corpo[j].isLetterOrNumber() || corpo[j] == QLatin1Char(':')) && corpo[j].unicode() < 128)
            ++j;
        // Lowering the name makes "<TD>" and "<td>" equal for both sets, and the tag is written
        // back in lower case.
        const QString nome = corpo.mid(i, j - i).toLower();
        // The attributes, quote-aware, up to the tag's ">".
        QString atributos;
        bool fechou = false;
        // Every pass moves j forward, even on a stray "=", which gives an empty attribute name and
        // is then consumed, so the loop ends on any input.
        while (j < n) {
            const QChar c = corpo[j];
            if (c == QLatin1Char('>')) {
                fechou = true;
                ++j;
                break;
            }
            if (Espaco(c) || c == QLatin1Char('/')) {
                ++j;
                continue;
            }
            qsizetype k = j;
            while (k < n && !Espaco(corpo[k]) && corpo[k] != QLatin1Char('>') && corpo[k] != QLatin1Char('=') &&
                   !(corpo[k] == QLatin1Char('/') && k > j))
                ++k;
            const QString atr = corpo.mid(j, k - j).toLower();
            j = k;
            while (j < n && Espaco(corpo[j]))
                ++j;
            QString valor;
            if (j < n && corpo[j] == QLatin1Char('=')) {
                ++j;
                while (j < n && Espaco(corpo[j]))
                    ++j;
                // A ">" inside quotes belongs to the value and does not end the tag. If the
                // closing quote is missing, the value runs to the end of the body, fechou stays
                // false and the tag is discarded.
                if (j < n && (corpo[j] == QLatin1Char('"') || corpo[j] == QLatin1Char('\''))) {
                    const QChar aspas = corpo[j];
                    const qsizetype fim = corpo.indexOf(aspas, j + 1);
                    valor = corpo.mid(j + 1, (fim < 0 ? n : fim) - j - 1);
                    j = fim < 0 ? n : fim + 1;
                } else {
                    // An unquoted value ends only at a blank or ">", so a "/" stays in it:
                    // "width=50/>" gives "50/", which Atributo then refuses.
                    qsizetype f = j;
                    while (f < n && !Espaco(corpo[f]) && corpo[f] != QLatin1Char('>'))
                        ++f;
                    valor = corpo.mid(j, f - j);
                    j = f;
                }
            }
            // Attributes of closing tags and of unlisted elements are still read, since that is
            // how the tag's real end is found, but none of them is kept.
            if (!fecha && Elementos().contains(nome))
                atributos += Atributo(nome, atr, valor);
        }
        i = j;
        // What was written before the unfinished tag is still returned.
        if (!fechou)
            break; // an unfinished tag ends the body
        if (!fecha && Inteiros().contains(nome)) {
            // Dropped with its content, up to its own closing tag.
            const qsizetype fim = corpo.indexOf(QStringLiteral("</") + nome, i, Qt::CaseInsensitive);
            const qsizetype gt = fim < 0 ? -1 : corpo.indexOf(QLatin1Char('>'), fim);
            i = gt < 0 ? n : gt + 1;
            continue;
        }
        // Only the tag goes. "<a href=x>link</a>" leaves "link", because the text between the tags
        // is read on a later pass. A lone closing tag of an element in Inteiros also ends here.
        if (!Elementos().contains(nome))
            continue;
        // Opening and closing tags are not matched against each other, so the nesting stays as it
        // came. A self-closing "<br/>" is written as "<br>".
        saida += fecha ? QStringLiteral("</") + nome + QLatin1Char('>') : QLatin1Char('<') + nome + atributos + QLatin1Char('>');
    }
    return saida;
}

}
