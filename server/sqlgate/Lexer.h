#pragma once
// Tokens of the client SQL the gate accepts. Anything outside this small set
// (comments, quoted identifiers, placeholders, other punctuation) stops the
// scan with an error, so no text reaches the database unread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SqlGate {

enum class Tok { Ident, Number, String, Op, End };

struct Token {
    Tok type = Tok::End;
    std::string text;    // identifier as written; string contents unquoted; operator
    std::size_t begin = 0, end = 0;   // byte span in the source
};

// Fills out and returns "" or an error text in Portuguese.
std::string Tokenize(std::string_view src, std::vector<Token> &out);

// ASCII upper/lower case; other bytes (UTF-8 letters) unchanged, as SQLite compares names.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
bool SameName(std::string_view a, std::string_view b);

bool ValidUtf8(std::string_view s);
// At most max bytes of s, never cutting a character in two.
std::string Utf8Prefix(std::string_view s, std::size_t max);

// "name" with embedded quotes doubled.
std::string QuoteIdent(std::string_view name);

}
