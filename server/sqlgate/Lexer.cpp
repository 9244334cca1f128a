/*
 * Cuts client SQL into tokens in one pass from left to right, and holds the helpers for comparing
 * names, quoting them and handling UTF-8. Tokenize checks the encoding of the whole text first,
 * then lets the first byte of each token choose between name, number, string and operator. The
 * first thing that fits none of them ends the scan with an error text, and out then holds just the
 * tokens before it. So a caller must see an empty result before using the list.
 */
#include "Lexer.h"

namespace SqlGate {

namespace {

// Bytes from 0x80 up count as letters, so an accented character stays whole inside a name.
bool IsIdentStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c); }
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}

std::string Upper(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

std::string Lower(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool SameName(std::string_view a, std::string_view b)
{
    // Changing ASCII case never changes the length, so unequal sizes settle the answer without
    // building the two copies.
    return a.size() == b.size() && Upper(a) == Upper(b);
}

std::string QuoteIdent(std::string_view name)
{
    std::string r = "\"";
    // A quote inside the name is written twice, so it can't end the identifier early: a"b becomes
    // "a""b".
    for (char c : name) {
        r += c;
        if (c == '"')
            r += '"';
    }
    r += '"';
    return r;
}

bool ValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A continuation byte in lead position matches no pattern and gives 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Also refuses a character cut off by the end of the text, and the leads 0xC0 and 0xC1,
        // which could only encode ASCII in an overlong form.
        if (len == 0 || i + len > s.size() || (len == 2 && c < 0xC2))
            return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

std::string Utf8Prefix(std::string_view s, std::size_t max)
{
    if (s.size() <= max)
        return std::string(s);
    std::size_t n = max;
    // A continuation byte at n means the cut falls inside a character, so n steps back to its lead
    // byte and the whole character is dropped. With "aé" (61 C3 A9) and max 2, n goes from 2 to 1
    // and "a" is left.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return std::string(s.substr(0, n));
}

std::string Tokenize(std::string_view src, std::vector<Token> &out)
{
    out.clear();
    // Error texts quote the input back; they must stay valid UTF-8.
    if (!ValidUtf8(src))
        return "Texto com codificação inválida (UTF-8) no comando.";
    std::size_t i = 0;
    const std::size_t n = src.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(src[i]);
        if (IsSpace(c)) {
            ++i;
            continue;
        }
        if (c == 0)
            return "Caractere nulo no comando.";
        Token t;
        t.begin = i;
        if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(static_cast<unsigned char>(src[i])))
                ++i;
            t.type = Tok::Ident;
            t.text = std::string(src.substr(t.begin, i - t.begin));
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(src[i + 1])))) {
            while (i < n && IsDigit(static_cast<unsigned char>(src[i])))
                ++i;
            if (i < n && src[i] == '.') {
                ++i;
                while (i < n && IsDigit(static_cast<unsigned char>(src[i])))
                    ++i;
            }
            if (i < n && (src[i] == 'e' || src[i] == 'E')) {
                // Looks ahead with j and moves i only once a digit is found: "1e+5" is one number,
                // while "2e" leaves i on the e and is refused below as malformed.
                std::size_t j = i + 1;
                if (j < n && (src[j] == '+' || src[j] == '-'))
                    ++j;
                if (j < n && IsDigit(static_cast<unsigned char>(src[j]))) {
                    i = j;
                    while (i < n && IsDigit(static_cast<unsigned char>(src[i])))
                        ++i;
                }
            }
            // "12abc" is neither a number nor a name.
            if (i < n && IsIdentStart(static_cast<unsigned char>(src[i]))) {
                while (i < n && IsIdentChar(static_cast<unsigned char>(src[i])))
                    ++i;
                return "Número mal formado no comando: " + Utf8Prefix(src.substr(t.begin, i - t.begin), 40);
            }
            t.type = Tok::Number;
            t.text = std::string(src.substr(t.begin, i - t.begin));
        } else if (c == '\'') {
            ++i;
            std::string s;
            bool closed = false;
            while (i < n) {
                // Two quotes in a row stand for one and the string goes on; a quote followed by
                // anything else closes it. So 'it''s' yields the text it's.
                if (src[i] == '\'') {
                    if (i + 1 < n && src[i + 1] == '\'') {
                        s += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                s += src[i++];
            }
            if (!closed)
                return "Texto sem aspas de fechamento no comando.";
            t.type = Tok::String;
            t.text = std::move(s);
        } else {
            // Comments are refused outright: nothing may hide part of a statement.
            if ((c == '-' && i + 1 < n && src[i + 1] == '-') || (c == '/' && i + 1 < n && src[i + 1] == '*') || c == '#')
                return "Comentários não são permitidos no comando.";
            // Pairs are tried before single characters, or "<=" would come out as "<" and "=". A
            // lone "!" matches neither set and is refused.
            static const char *const two[] = {"<=", ">=", "<>", "!=", "=="};
            std::string op;
            for (const char *p : two)
                if (src.substr(i, 2) == p)
                    op = p;
            if (op.empty()) {
                switch (c) {
                case '=': case '<': case '>': case '+': case '-': case '*': case '/': case '%':
                case '(': case ')': case ',': case '.': case ';':
                    op = std::string(1, char(c));
                    break;
                default:
                    // Bytes from 0x80 up were taken as names, so this one is ASCII and can be
                    // quoted alone without breaking the UTF-8 of the message. Double quotes,
                    // brackets, "?" and "|" end here.
                    return "Caractere não permitido no comando: " + std::string(1, char(c));
                }
            }
            i += op.size();
            t.type = Tok::Op;
            t.text = op;
        }
        // The span covers the source as written, so for a string it includes the outer quotes that
        // text lacks.
        t.end = i;
        out.push_back(std::move(t));
    }
    // The closing token has an empty span at the end of the source; an empty source gives this
    // token alone.
    Token end;
    end.type = Tok::End;
    end.begin = end.end = n;
    out.push_back(end);
    return {};
}

}
