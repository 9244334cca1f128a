#pragma once
// Character filters and plain text changes. Pure: no state, no tracing, never throws.

#include <QString>

namespace Uteis {

// Only the digits 0-9 of the text, in order ("PDJ_12" -> "12").
QString DigitsOnly(const QString &texto);
// Only A-Z, a-z, Ç and ç, in order (other accented letters are not letters here).
QString LettersOnly(const QString &texto);
// Without ' and ".
QString StripQuotes(const QString &texto);
// Without ', " and ,.
QString StripQuotesCommas(const QString &texto);
// à á â ã ä -> a and the like for a, e, i, o, u and ç, case kept; other characters stay.
QString StripAccents(const QString &texto);
// Without carriage returns (line feeds stay) and without "#SD" in any case.
QString StripBreaks(const QString &texto);
// Without the blocks between "{" and the next "}" (braces included), left to right, the
// text around them joined with nothing added. A "}" with no "{" before it and a "{" with
// no "}" after it stay. One pass, so any text ends.
QString StripBracedBlocks(const QString &texto);
// Every occurrence of antigo replaced by novo, case-sensitive, left to right.
QString ReplaceText(const QString &texto, const QString &antigo, const QString &novo);
// Zeros in front until the text has at least largura characters.
QString PadZeros(const QString &texto, int largura);
// "  JOÃO  DA SILVA-COSTA " -> "João da Silva-Costa": short words (up to three
// characters) after the first stay lower case.
QString ProperCase(const QString &texto);
QString IfThenText(bool condicao, const QString &a, const QString &b);

// A text as an SQL string literal: single quotes around, each quote inside doubled.
QString QuotedStr(const QString &texto);
// A comma list of ids from a document, kept to its whole numbers and written again
// ("1, 2,x;3" -> "1,2"), so it can be spliced into SQL without changing the statement.
QString ListaInteiros(const QString &lista);

}
