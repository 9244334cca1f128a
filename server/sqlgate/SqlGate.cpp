#include "SqlGate.h"
#include "Lexer.h"
#include "Policy.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>

namespace SqlGate {

namespace {

// The schemas clients name; "main" and anything else attached stay server-side.
const char *const kClientSchemas[] = {"campanha", "comum", "imagens", "logins"};

bool IsClientSchema(std::string_view s)
{
    for (const char *c : kClientSchemas)
        if (SameName(s, c))
            return true;
    return false;
}

// Words that never name a column here.
const std::set<std::string> kKeywords = {
    "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "ESCAPE", "ORDER", "GROUP", "BY", "HAVING",
    "LIMIT", "OFFSET", "ASC", "DESC", "AS", "DISTINCT", "ALL", "SELECT", "FROM", "WHERE", "INSERT", "INTO",
    "VALUES", "VALUE", "UPDATE", "SET", "DELETE", "UNION", "INTERSECT", "EXCEPT", "EXISTS", "CASE", "WHEN",
    "THEN", "ELSE", "END", "CAST", "COLLATE", "GLOB", "REGEXP", "MATCH", "CURRENT_TIMESTAMP", "CURRENT_DATE",
    "CURRENT_TIME", "JOIN", "ON", "USING", "RETURNING", "WITH", "PRAGMA", "ATTACH", "DETACH", "CREATE", "DROP",
    "ALTER", "REPLACE", "VACUUM", "ANALYZE", "REINDEX", "BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE"};

// Refusals travel as exceptions inside the compiler and leave as Outcome errors.
struct Refusal {
    std::string message;
};

[[noreturn]] void Refuse(std::string message) { throw Refusal{std::move(message)}; }

constexpr int kMaxDepth = 200;

// A piece of the statement as the gate writes it.
struct Expr {
    std::string sql;
    std::string column;     // set when the expression is a plain column reference
    bool integer = false;   // a bare whole number (ORDER BY 1 stays a position)
    std::string digits;
    bool literal = false;   // a number, text or NULL, possibly negated
    Value value;
    int param = -1;         // index of the literal's parameter
    bool truth = false;     // a comparison's or a logical operator's value
};

struct Target {
    std::string schema;   // lower case
    std::string table;    // catalog spelling
    TablePolicy policy;
};

bool ParseInt(std::string_view s, std::int64_t &out)
{
    if (s.empty())
        return false;
    const char *b = s.data(), *e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

std::string Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

// A value written into a key column: a whole number, or null for "Null" and "".
Value KeyValue(const std::string &column, const Value &v)
{
    if (v.type == Value::Type::Null || v.type == Value::Type::Integer)
        return v;
    if (v.type == Value::Type::Text) {
        const std::string t = Trim(v.text);
        std::int64_t n = 0;
        if (t.empty() || SameName(t, "null"))
            return Value::Null();
        if (ParseInt(t[0] == '+' ? std::string_view(t).substr(1) : std::string_view(t), n))
            return Value::Int(n);
    }
    if (v.type == Value::Type::Real && v.real > -9e18 && v.real < 9e18 && v.real == double(std::int64_t(v.real)))
        return Value::Int(std::int64_t(v.real));
    Refuse("Valor inválido para a coluna " + column + ": deve ser um número inteiro.");
}

// SQLite's text for a real number (as it converts one for a text comparison).
std::string RealText(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    std::string s = buf;
    if (s.find_first_of(".eEni") == std::string::npos)
        s += ".0";
    return s;
}

// The PostgreSQL type a column's kind is stored as.
const char *PgType(const std::string &kind)
{
    if (kind == "integer")
        return "bigint";
    if (kind == "real")
        return "double precision";
    return "text";
}

// The final text for PostgreSQL. The statement is the gate's own (client
// literals are parameters), so a scan by tokens is exact: quoted names are
// matched case-insensitively (the tables were made with unquoted names),
// "a IS b" becomes the null-safe comparison, instr() is strpos(), and a
// rule's constant truth "(1)" / "(0)" becomes a boolean.
std::string PgText(const std::string &sql)
{
    std::string out;
    out.reserve(sql.size() + 32);
    auto word = [&](std::size_t at, std::size_t &end) {
        end = at;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
            ++end;
        return sql.substr(at, end - at);
    };
    auto skipBlanks = [&](std::size_t at) {
        while (at < sql.size() && sql[at] == ' ')
            ++at;
        return at;
    };
    for (std::size_t i = 0; i < sql.size();) {
        const char ch = sql[i];
        if (ch == '"' || ch == '\'') {
            std::size_t j = i + 1;
            for (; j < sql.size(); ++j) {
                if (sql[j] == ch) {
                    if (j + 1 < sql.size() && sql[j + 1] == ch) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            const std::string lit = sql.substr(i, j + 1 - i);
            out += ch == '"' ? Lower(lit) : lit;
            i = j + 1;
            continue;
        }
        // "(1)" / "(0)" as a truth value; "IN (0)" is a list and a call's "(1)" an argument.
        auto afterIn = [&] {
            std::size_t e = out.size();
            while (e > 0 && out[e - 1] == ' ')
                --e;
            return e >= 2 && SameName(out.substr(e - 2, 2), "IN") &&
                   (e == 2 || !(std::isalnum(static_cast<unsigned char>(out[e - 3])) || out[e - 3] == '_'));
        };
        if (ch == '(' && i + 2 < sql.size() && (sql[i + 1] == '1' || sql[i + 1] == '0') && sql[i + 2] == ')' &&
            !afterIn() && !(i > 0 && (std::isalnum(static_cast<unsigned char>(sql[i - 1])) || sql[i - 1] == '_'))) {
            out += sql[i + 1] == '1' ? "(1 = 1)" : "(1 = 0)";
            i += 3;
            continue;
        }
        // "CASE WHEN 1 THEN": a rule that lets every caller through.
        if ((ch == '1' || ch == '0') && out.size() >= 5 && out.compare(out.size() - 5, 5, "WHEN ") == 0 &&
            sql.compare(i + 1, 6, " THEN ") == 0) {
            out += ch == '1' ? "(1 = 1)" : "(1 = 0)";
            ++i;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '_') {
            std::size_t end;
            const std::string w = word(i, end);
            if (w.size() && (i == 0 || !(std::isalnum(static_cast<unsigned char>(sql[i - 1])) || sql[i - 1] == '_' || sql[i - 1] == '?'))) {
                if (SameName(w, "IS")) {
                    std::size_t e2;
                    std::size_t at = skipBlanks(end);
                    std::string next = word(at, e2);
                    bool neg = false;
                    if (SameName(next, "NOT")) {
                        neg = true;
                        at = skipBlanks(e2);
                        next = word(at, e2);
                    }
                    if (!SameName(next, "NULL") && !SameName(next, "DISTINCT")) {
                        out += neg ? "IS DISTINCT FROM " : "IS NOT DISTINCT FROM ";
                        i = at;
                        continue;
                    }
                } else if (SameName(w, "instr") && end < sql.size() && sql[end] == '(') {
                    out += "strpos";
                    i = end;
                    continue;
                }
            }
            out += w;
            i = end;
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}

class Compiler {
public:
    Compiler(const Catalog &catalog, const Caller &who, Compiled &out, Dialect dialect = Dialect::Sqlite)
        : m_catalog(catalog), m_who(who), m_out(out), m_dialect(dialect) {}
    bool pg() const { return m_dialect == Dialect::Postgres; }

    // --- tokens ---------------------------------------------------------
    void load(std::string_view src)
    {
        m_src = std::string(src);
        const std::string err = Tokenize(m_src, m_toks);
        if (!err.empty())
            Refuse(err);
        m_pos = 0;
    }
    const Token &peek(std::size_t ahead = 0) const
    {
        const std::size_t i = std::min(m_pos + ahead, m_toks.size() - 1);
        return m_toks[i];
    }
    bool atEnd() const { return peek().type == Tok::End; }
    bool isWord(const char *w, std::size_t ahead = 0) const
    {
        const Token &t = peek(ahead);
        return t.type == Tok::Ident && SameName(t.text, w);
    }
    bool isOp(const char *op, std::size_t ahead = 0) const
    {
        const Token &t = peek(ahead);
        return t.type == Tok::Op && t.text == op;
    }
    bool acceptWord(const char *w)
    {
        if (!isWord(w))
            return false;
        ++m_pos;
        return true;
    }
    bool acceptOp(const char *op)
    {
        if (!isOp(op))
            return false;
        ++m_pos;
        return true;
    }
    void expectWord(const char *w)
    {
        if (!acceptWord(w))
            unexpected(std::string("esperado ") + w);
    }
    void expectOp(const char *op)
    {
        if (!acceptOp(op))
            unexpected(std::string("esperado \"") + op + "\"");
    }
    [[noreturn]] void unexpected(const std::string &what) const
    {
        const Token &t = peek();
        if (t.type == Tok::Op && t.text == ";")
            Refuse("Apenas um comando por chamada.");
        if (t.type == Tok::Ident && (SameName(t.text, "SELECT") || SameName(t.text, "UNION") || SameName(t.text, "EXISTS")))
            Refuse("Sub-consultas não são permitidas.");
        if (t.type == Tok::End)
            Refuse("Comando SQL incompleto: " + what + ".");
        Refuse("Comando SQL inválido perto de \"" + Utf8Prefix(std::string_view(m_src).substr(t.begin, t.end - t.begin), 40) +
               "\": " + what + ".");
    }
    void expectEnd()
    {
        if (!atEnd())
            unexpected("fim do comando");
    }

    // --- parameters -----------------------------------------------------
    std::string param(Value v)
    {
        m_out.params.push_back(std::move(v));
        return "?" + std::to_string(m_out.params.size());
    }
    std::string user()
    {
        if (m_user.empty())
            m_user = param(Value::Int(m_who.userId));
        return m_user;
    }
    // A text constant of a policy rule, bound once per value.
    std::string constant(const std::string &text)
    {
        auto &p = m_constants[text];
        if (p.empty())
            p = param(Value::Text(text));
        return p;
    }

    // --- names ----------------------------------------------------------
    Target resolveTable(std::string schema, const std::string &table)
    {
        if (schema.empty()) {
            std::vector<std::string> found;
            for (const std::string &s : m_catalog.schemasWith(table))
                if (IsClientSchema(s))
                    found.push_back(s);
            if (found.size() != 1)
                Refuse(found.empty() ? "Tabela desconhecida: " + table
                                     : "Tabela " + table + " ambígua: informe o esquema.");
            schema = found.front();
        }
        if (!IsClientSchema(schema) || !m_catalog.hasSchema(schema))
            Refuse("Esquema desconhecido: " + schema);
        Target t;
        t.schema = Lower(schema);
        t.table = m_catalog.tableName(t.schema, table);
        if (t.table.empty())
            Refuse("Tabela desconhecida: " + t.schema + "." + table);
        t.policy = PolicyFor(m_catalog, t.schema, t.table);
        if (t.policy.closed)
            Refuse("Acesso negado à tabela " + t.schema + "." + t.table + ".");
        return t;
    }

    // [schema.]table
    Target tableName(const std::string &defaultSchema)
    {
        const Token &a = peek();
        if (a.type != Tok::Ident || kKeywords.count(Upper(a.text)))
            unexpected("esperado o nome de uma tabela");
        ++m_pos;
        if (acceptOp(".")) {
            const Token &b = peek();
            if (b.type != Tok::Ident)
                unexpected("esperado o nome de uma tabela");
            ++m_pos;
            return resolveTable(a.text, b.text);
        }
        return resolveTable(defaultSchema, a.text);
    }

    void setTable(const Target &t)
    {
        m_table = t;
        m_hasTable = true;
        m_out.schema = t.schema;
        m_out.table = t.table;
    }
    std::string tableSql() const { return QuoteIdent(m_table.schema) + "." + QuoteIdent(m_table.table); }
    // A table read through Select, Listar, GetID or GetNome.
    void setReadTable(const Target &t)
    {
        if ((t.policy.unread || !t.policy.readable) && !m_who.internal)
            Refuse("Acesso negado à tabela " + t.schema + "." + t.table + ".");
        setTable(t);
    }

    // The catalog's spelling of a column of the current table, checked against the policy.
    std::string column(const std::string &name)
    {
        if (!m_hasTable)
            Refuse("Colunas não são permitidas aqui: " + name);
        const std::string c = m_catalog.columnName(m_table.schema, m_table.table, name);
        if (c.empty())
            Refuse("Coluna desconhecida: " + m_table.schema + "." + m_table.table + "." + name);
        if (Contains(m_table.policy.hidden, c))
            Refuse("Acesso negado à coluna " + c + ".");
        return c;
    }

    // --- engine spelling --------------------------------------------------
    static std::string asText(const std::string &sql) { return "CAST(" + sql + " AS text)"; }
    // A text PostgreSQL reads as a number where one is wanted, as SQLite converts it.
    static bool numeric(const std::string &t)
    {
        const std::string v = Trim(t);
        double d = 0;
        const char *b = v.data(), *e = v.data() + v.size();
        auto [p, ec] = std::from_chars(b, e, d);
        return !v.empty() && ec == std::errc() && p == e;
    }
    static std::string asInt(const std::string &sql) { return "CAST(" + sql + " AS integer)"; }
    // PostgreSQL: a real as the record text writes one, 15 significant
    // digits, no exponent, a decimal comma.
    std::string realAsRecordText(const std::string &sql)
    {
        const std::string n = "CAST(" + sql + " AS numeric)";
        return "(CASE WHEN " + n + " = 0 THEN " + param(Value::Text("0")) + " ELSE replace(CAST(trim_scale(round(" + n +
               ", 14 - CAST(floor(log(abs(" + n + "))) AS integer))) AS text), " + param(Value::Text(".")) + ", " +
               param(Value::Text(",")) + ") END)";
    }
    // A number's integer part, cut toward zero as SQLite converts a real to an integer.
    static std::string truncInt(const std::string &sql)
    {
        return "CAST(trunc(CAST(" + sql + " AS numeric)) AS bigint)";
    }
    // PostgreSQL's substr() counts in integer; a longer reach is the whole text anyway.
    static std::string pgInt(const std::string &sql)
    {
        return "CAST(least(" + sql + ", 2147483647) AS integer)";
    }
    // SQLite's substr(X, Y[, Z]): a start below 1 counts from the end (0 is just
    // before the first character) and a negative length takes the characters
    // before the start; PostgreSQL's substr knows neither.
    static std::string pgSubstr(const std::vector<Expr> &a)
    {
        const std::string x = asText(a[0].sql), y = truncInt(a[1].sql);
        const std::string len = "length(" + x + ")";
        // First character (0-based) and count before a negative length is applied.
        const std::string p1 = "(CASE WHEN " + y + " < 0 THEN greatest(" + len + " + " + y + ", 0) WHEN " + y +
                               " > 0 THEN " + y + " - 1 ELSE 0 END)";
        // A null start or length answers null (greatest() would skip it).
        if (a.size() < 3)
            return "(CASE WHEN " + y + " IS NULL THEN NULL ELSE substr(" + x + ", " + pgInt(p1 + " + 1") + ") END)";
        const std::string z = truncInt(a[2].sql);
        const std::string p2 = "(CASE WHEN " + y + " < 0 AND " + len + " + " + y + " < 0 THEN greatest(abs(" + z +
                               ") + " + len + " + " + y + ", 0) WHEN " + y + " = 0 THEN greatest(abs(" + z +
                               ") - 1, 0) ELSE abs(" + z + ") END)";
        return "(CASE WHEN " + y + " IS NULL OR " + z + " IS NULL THEN NULL WHEN " + z + " < 0 THEN substr(" + x + ", " +
               pgInt("greatest(" + p1 + " - " + p2 + ", 0) + 1") + ", " + pgInt(p2 + " + least(" + p1 + " - " + p2 + ", 0)") +
               ") ELSE substr(" + x + ", " + pgInt(p1 + " + 1") + ", " + pgInt(p2) + ") END)";
    }

    // A plain column compared with a literal: SQLite converts the literal to
    // the column's kind (ID = '5' finds row 5, NOME = 5 finds the text "5").
    // PostgreSQL compares only like with like, so the bound value takes the
    // column's kind here.
    void matchTypes(Expr &l, Expr &r)
    {
        if (!pg() || !m_hasTable)
            return;
        if (!l.column.empty() && r.literal && r.param >= 0)
            retype(l, r);
        else if (!r.column.empty() && l.literal && l.param >= 0)
            retype(r, l);
    }
    void retype(Expr &col, Expr &lit)
    {
        const std::string kind = m_catalog.columnType(m_table.schema, m_table.table, col.column);
        Value &v = m_out.params[std::size_t(lit.param)];
        if (kind == "integer" || kind == "real") {
            if (v.type != Value::Type::Text)
                return;
            const std::string t = Trim(v.text);
            std::int64_t n = 0;
            double d = 0;
            const char *b = t.data(), *e = t.data() + t.size();
            if (ParseInt(t, n)) {
                v = Value::Int(n);
            } else if (auto [p, ec] = std::from_chars(b, e, d); !t.empty() && ec == std::errc() && p == e) {
                v = Value::Real(d);
            } else {
                // Not a number: compared as texts, as SQLite ends up doing.
                col.sql = asText(col.sql);
            }
        } else if (kind == "text" || kind == "datetime") {
            if (v.type == Value::Type::Integer)
                v = Value::Text(std::to_string(v.integer));
            else if (v.type == Value::Type::Real)
                v = Value::Text(RealText(v.real));
        }
    }
    // A text written into a number column: "15,5" (the comma the clients
    // write) is read as 15.5 and an empty text as no value, which read back
    // the same; anything else is refused. SQLite would keep such a text as it
    // came, where it sorts after every number and sums as its first digits.
    Value numberFor(const std::string &col, const Value &v) const
    {
        const std::string kind = m_catalog.columnType(m_table.schema, m_table.table, col);
        if (v.type != Value::Type::Text || (kind != "integer" && kind != "real"))
            return v;
        std::string t = Trim(v.text);
        if (t.empty())
            return Value::Null();
        std::int64_t n = 0;
        if (ParseInt(t[0] == '+' ? std::string_view(t).substr(1) : std::string_view(t), n))
            return Value::Int(n);
        for (char &ch : t)
            if (ch == ',')
                ch = '.';
        double d = 0;
        const char *b = t.data() + (t[0] == '+' ? 1 : 0), *e = t.data() + t.size();
        if (auto [p, ec] = std::from_chars(b, e, d); ec == std::errc() && p == e)
            return Value::Real(d);
        Refuse("Valor inválido para a coluna " + col + ": deve ser um número.");
    }
    // A value written into a column, as the column's type.
    std::string stored(const std::string &col, const std::string &sql) const
    {
        if (!pg())
            return sql;
        return "CAST(" + sql + " AS " + PgType(m_catalog.columnType(m_table.schema, m_table.table, col)) + ")";
    }

    // --- expressions ----------------------------------------------------
    struct DepthGuard {
        explicit DepthGuard(int &d) : depth(d)
        {
            if (++depth > kMaxDepth)
                Refuse("Expressão aninhada demais.");
        }
        ~DepthGuard() { --depth; }
        int &depth;
    };

    Expr expr()
    {
        DepthGuard g(m_depth);
        return orExpr();
    }

    static Expr plain(std::string sql)
    {
        Expr e;
        e.sql = std::move(sql);
        return e;
    }
    static Expr truthValue(std::string sql)
    {
        Expr e = plain(std::move(sql));
        e.truth = true;
        return e;
    }
    // A truth value where a number is wanted: SQLite's is 1 or 0, PostgreSQL's
    // a boolean that arithmetic and functions refuse.
    Expr asNumber(Expr e) const
    {
        if (pg() && e.truth) {
            e.sql = "CAST(" + e.sql + " AS integer)";
            e.truth = false;
        }
        return e;
    }

    // One precedence level: operands of `next` joined by any of `ops` (keywords
    // when `words`, else operators). Joined once, so long chains (a client's
    // "ID = 1 or ID = 2 or ...") cost linear time.
    Expr level(Expr (Compiler::*next)(), std::initializer_list<const char *> ops, bool words)
    {
        const auto match = [&]() -> const char * {
            for (const char *o : ops)
                if (words ? isWord(o) : isOp(o))
                    return o;
            return nullptr;
        };
        Expr l = (this->*next)();
        if (!match())
            return l;
        std::string s = "(" + (words ? l.sql : asNumber(l).sql);
        while (const char *o = match()) {
            ++m_pos;
            s += std::string(" ") + o + " ";
            s += words ? (this->*next)().sql : asNumber((this->*next)()).sql;
        }
        return words ? truthValue(s + ")") : plain(s + ")");
    }
    Expr orExpr() { return level(&Compiler::andExpr, {"OR"}, true); }
    Expr andExpr() { return level(&Compiler::notExpr, {"AND"}, true); }
    Expr notExpr()
    {
        DepthGuard g(m_depth);
        if (acceptWord("NOT"))
            return truthValue("(NOT " + notExpr().sql + ")");
        return comparison();
    }
    // Comparisons chain left to right, as in SQLite: a = b = c is (a = b) = c.
    Expr comparison()
    {
        Expr l = additive();
        // Every link of a chain nests the written text one level deeper (and
        // copies it once), so links count against the depth until the chain ends.
        struct Links {
            int &depth;
            int n = 0;
            ~Links() { depth -= n; }
        } links{m_depth};
        for (;;) {
            DepthGuard g(m_depth);
            bool more = false;
            l = comparisonStep(std::move(l), more);
            if (!more)
                return l;
            ++links.n;
            if (++m_depth > kMaxDepth)
                Refuse("Expressão aninhada demais.");
        }
    }
    Expr comparisonStep(Expr l, bool &more)
    {
        Expr e = comparisonLink(std::move(l), more);
        if (more)
            e.truth = true;
        return e;
    }
    Expr comparisonLink(Expr l, bool &more)
    {
        more = true;
        static const char *const ops[] = {"=", "==", "<>", "!=", "<", "<=", ">", ">="};
        for (const char *op : ops) {
            if (acceptOp(op)) {
                Expr r = additive();
                if (l.truth != r.truth) {
                    l = asNumber(std::move(l));
                    r = asNumber(std::move(r));
                }
                matchTypes(l, r);
                return plain("(" + l.sql + " " + (std::string(op) == "==" ? "=" : op) + " " + r.sql + ")");
            }
        }
        if (acceptWord("IS")) {
            const bool neg = acceptWord("NOT");
            Expr r = additive();
            if (l.truth != r.truth) {
                l = asNumber(std::move(l));
                r = asNumber(std::move(r));
            }
            matchTypes(l, r);
            return plain("(" + l.sql + (neg ? " IS NOT " : " IS ") + r.sql + ")");
        }
        const bool neg = isWord("NOT") && (isWord("IN", 1) || isWord("LIKE", 1) || isWord("BETWEEN", 1));
        if (neg)
            ++m_pos;
        const std::string no = neg ? " NOT" : "";
        if (isWord("IN") || isWord("LIKE") || isWord("BETWEEN"))
            l = asNumber(std::move(l));
        if (acceptWord("IN")) {
            expectOp("(");
            std::string list;
            if (!isOp(")")) {
                do {
                    if (!list.empty())
                        list += ", ";
                    Expr item = asNumber(expr());
                    Expr left = l;
                    matchTypes(left, item);
                    list += item.sql;
                } while (acceptOp(","));
            }
            expectOp(")");
            return plain("(" + l.sql + no + " IN (" + list + "))");
        }
        if (acceptWord("LIKE")) {
            Expr r = additive();
            // SQLite's LIKE folds ASCII letters only and has no escape
            // character unless one is named; ILIKE on "C" texts does the same.
            if (pg()) {
                std::string s = "(" + asText(l.sql) + no + " ILIKE " + asText(r.sql) + " ESCAPE ";
                s += acceptWord("ESCAPE") ? asText(additive().sql) : param(Value::Text(""));
                return plain(s + ")");
            }
            std::string s = "(" + l.sql + no + " LIKE " + r.sql;
            if (acceptWord("ESCAPE"))
                s += " ESCAPE " + additive().sql;
            return plain(s + ")");
        }
        if (acceptWord("BETWEEN")) {
            Expr a = asNumber(additive());
            expectWord("AND");
            Expr b = asNumber(additive());
            Expr la = l, lb = l;
            matchTypes(la, a);
            matchTypes(lb, b);
            return plain("(" + l.sql + no + " BETWEEN " + a.sql + " AND " + b.sql + ")");
        }
        more = false;
        return l;
    }
    Expr additive() { return level(&Compiler::multiplicative, {"+", "-"}, false); }
    Expr multiplicative()
    {
        if (!pg())
            return level(&Compiler::unary, {"*", "/", "%"}, false);
        // SQLite answers NULL for a division by zero where PostgreSQL fails.
        Expr l = unary();
        while (isOp("*") || isOp("/") || isOp("%")) {
            const std::string op = peek().text;
            ++m_pos;
            l = asNumber(std::move(l));
            const Expr r = asNumber(unary());
            if (op == "%") {
                // SQLite takes the remainder of the operands' integer parts, and answers
                // a real when either operand is one: adding zero times each keeps that type.
                l = plain("((" + truncInt(l.sql) + " % NULLIF(" + truncInt(r.sql) + ", 0)) + 0 * " + l.sql +
                          " + 0 * " + r.sql + ")");
                continue;
            }
            l = plain(op == "*" ? "(" + l.sql + " * " + r.sql + ")"
                                : "(" + l.sql + " / NULLIF(" + r.sql + ", 0))");
        }
        return l;
    }
    Expr unary()
    {
        DepthGuard g(m_depth);
        if (isOp("-") || isOp("+")) {
            const std::string op = peek().text;
            ++m_pos;
            Expr e = asNumber(unary());
            // A negated number stays one literal, so key columns can take it.
            if (op == "-" && e.literal && e.param >= 0) {
                Value &v = m_out.params[std::size_t(e.param)];
                if (v.type == Value::Type::Integer && v.integer != INT64_MIN) {
                    v.integer = -v.integer;
                    e.value = v;
                    e.integer = false;
                    return e;
                }
                if (v.type == Value::Type::Real) {
                    v.real = -v.real;
                    e.value = v;
                    return e;
                }
            }
            return plain("(" + op + e.sql + ")");
        }
        return primary();
    }

    Expr number(const Token &t)
    {
        Expr e;
        e.literal = true;
        std::int64_t n = 0;
        if (t.text.find_first_of(".eE") == std::string::npos && ParseInt(t.text, n)) {
            e.value = Value::Int(n);
            e.integer = true;
            e.digits = std::to_string(n);
        } else {
            double d = 0;
            const char *b = t.text.data(), *end = t.text.data() + t.text.size();
            auto [p, ec] = std::from_chars(b, end, d);
            if (ec != std::errc() || p != end)
                Refuse("Número inválido: " + t.text);
            e.value = Value::Real(d);
        }
        e.param = int(m_out.params.size());
        e.sql = param(e.value);
        return e;
    }

    Expr primary()
    {
        const Token t = peek();
        if (t.type == Tok::Number) {
            ++m_pos;
            return number(t);
        }
        if (t.type == Tok::String) {
            ++m_pos;
            Expr e;
            e.literal = true;
            e.value = Value::Text(t.text);
            e.param = int(m_out.params.size());
            e.sql = param(e.value);
            return e;
        }
        if (acceptOp("(")) {
            if (isWord("SELECT") || isWord("WITH"))
                Refuse("Sub-consultas não são permitidas.");
            Expr e = expr();
            if (isOp(","))
                Refuse("Listas de valores só são permitidas depois de IN.");
            expectOp(")");
            e.sql = "(" + e.sql + ")";
            e.integer = false;   // "(1)" in ORDER BY is an expression, not a position
            return e;
        }
        if (t.type != Tok::Ident)
            unexpected("esperado um valor, uma coluna ou uma função");
        const std::string word = Upper(t.text);
        if (word == "NULL") {
            ++m_pos;
            Expr e = plain("NULL");
            e.literal = true;
            return e;
        }
        if (word == "CURRENT_TIMESTAMP" || word == "CURRENT_DATE" || word == "CURRENT_TIME") {
            ++m_pos;
            if (pg()) {
                // The texts SQLite answers, in UTC.
                const char *fmt = word == "CURRENT_DATE" ? "YYYY-MM-DD"
                                  : word == "CURRENT_TIME" ? "HH24:MI:SS" : "YYYY-MM-DD HH24:MI:SS";
                return plain("to_char(CURRENT_TIMESTAMP AT TIME ZONE " + param(Value::Text("UTC")) + ", " +
                             param(Value::Text(fmt)) + ")");
            }
            return plain(word);
        }
        if (word == "SELECT" || word == "EXISTS" || word == "WITH")
            Refuse("Sub-consultas não são permitidas.");
        if (isOp("(", 1)) {
            m_pos += 2;
            return function(t.text);
        }
        if (kKeywords.count(word))
            unexpected("palavra reservada fora de lugar");
        return columnRef();
    }

    // name | table.name | schema.table.name, or a select-list alias where aliases are allowed.
    Expr columnRef()
    {
        std::vector<std::string> parts;
        parts.push_back(peek().text);
        ++m_pos;
        while (parts.size() < 3 && isOp(".") && peek(1).type == Tok::Ident) {
            parts.push_back(peek(1).text);
            m_pos += 2;
        }
        if (isOp("."))
            unexpected("nome mal formado");
        const std::string name = parts.back();
        if (parts.size() == 1 && m_aliasesVisible) {
            const auto a = m_aliases.find(Upper(name));
            if (a != m_aliases.end() && m_catalog.columnName(m_table.schema, m_table.table, name).empty()) {
                // PostgreSQL reads an output name only alone in ORDER BY, and
                // not when two share it: the expression itself says the same.
                if (pg())
                    return plain("(" + m_aliasSql[a->first] + ")");
                return plain(QuoteIdent(a->second));
            }
        }
        if (parts.size() >= 2) {
            if (!m_hasTable || !SameName(parts[parts.size() - 2], m_table.table) ||
                (parts.size() == 3 && !SameName(parts[0], m_table.schema)))
                Refuse("Tabela não permitida nesta consulta: " +
                       (parts.size() == 3 ? parts[0] + "." : std::string()) + parts[parts.size() - 2]);
        }
        Expr e;
        e.column = column(name);
        e.sql = readColumn(e.column);
        return e;
    }

    std::vector<Expr> args()
    {
        std::vector<Expr> out;
        if (isOp(")")) {
            ++m_pos;
            return out;
        }
        do
            out.push_back(asNumber(expr()));
        while (acceptOp(","));
        expectOp(")");
        return out;
    }

    static std::string join(const std::vector<Expr> &a, const char *sep = ", ")
    {
        std::string s;
        for (std::size_t i = 0; i < a.size(); ++i)
            s += (i ? sep : "") + a[i].sql;
        return s;
    }

    // Functions the clients use, written in SQLite's own terms.
    Expr function(const std::string &name)
    {
        const std::string f = Upper(name);
        auto count = [&](const std::vector<Expr> &a, std::size_t lo, std::size_t hi) {
            if (a.size() < lo || a.size() > hi)
                Refuse("Número de argumentos inválido para " + f + ".");
        };
        if (f == "COUNT" || f == "SUM" || f == "MAX" || f == "MIN" || f == "AVG") {
            // Without rows in scope (an insert's values) an aggregate would make a
            // row of its own, one the row policy's condition cannot filter out.
            auto rowsInScope = [&] {
                if (!m_hasTable)
                    Refuse("Funções de agregação não são permitidas aqui: " + f + ".");
            };
            if (f == "COUNT" && isOp("*") && isOp(")", 1)) {
                rowsInScope();
                m_pos += 2;
                return plain("count(*)");
            }
            const bool distinct = acceptWord("DISTINCT");
            std::vector<Expr> a = args();
            count(a, 1, (f == "MAX" || f == "MIN") && !distinct ? 16 : 1);
            // MAX and MIN of several values are plain functions.
            if (a.size() == 1)
                rowsInScope();
            if (a.size() > 1 && pg()) {
                // SQLite's answers NULL when any value is NULL; greatest() skips them.
                std::string anyNull;
                for (const Expr &x : a)
                    anyNull += (anyNull.empty() ? "" : " OR ") + x.sql + " IS NULL";
                return plain("(CASE WHEN " + anyNull + " THEN NULL ELSE " + (f == "MAX" ? "greatest(" : "least(") +
                             join(a) + ") END)");
            }
            return plain(Lower(f) + "(" + (distinct ? "DISTINCT " : "") + join(a) + ")");
        }
        std::vector<Expr> a = args();
        if (f == "COALESCE" || f == "IFNULL") {
            count(a, 2, 16);
            // SQLite takes the first value whatever its kind; PostgreSQL needs
            // one kind: a text among numbers makes every value its text.
            if (pg()) {
                bool text = false, number = false;
                std::vector<bool> real;
                for (const Expr &x : a) {
                    const Value *lit = x.literal && x.param >= 0 ? &m_out.params[std::size_t(x.param)] : nullptr;
                    const std::string k = !x.column.empty() ? m_catalog.columnType(m_table.schema, m_table.table, x.column)
                                          : !lit ? std::string()
                                          : lit->type == Value::Type::Real ? "real"
                                          : lit->type != Value::Type::Text ? "integer"
                                          : numeric(lit->text) ? std::string()
                                                               : "text";
                    text = text || k == "text" || k == "datetime";
                    number = number || k == "integer" || k == "real";
                    real.push_back(k == "real");
                }
                // A real becomes the text the record would have shown for it.
                if (text && number)
                    for (std::size_t i = 0; i < a.size(); ++i)
                        a[i].sql = real[i] ? realAsRecordText(a[i].sql) : asText(a[i].sql);
            }
            return plain("coalesce(" + join(a) + ")");
        }
        if (f == "CONCAT") {
            count(a, 1, 16);
            if (pg())
                for (Expr &x : a)
                    x.sql = asText(x.sql);
            return plain("(" + join(a, " || ") + ")");
        }
        if (f == "LEFT") {
            count(a, 2, 2);
            if (pg())
                return plain("substr(" + asText(a[0].sql) + ", 1, greatest(" + asInt(a[1].sql) + ", 0))");
            return plain("substr(" + a[0].sql + ", 1, " + a[1].sql + ")");
        }
        if (f == "SUBSTR" || f == "SUBSTRING") {
            count(a, 2, 3);
            if (pg())
                return plain(pgSubstr(a));
            return plain("substr(" + join(a) + ")");
        }
        if (f == "RAND") {
            count(a, 0, 0);
            // A real number in [0, 1), as clients expect from RAND().
            if (pg())
                return plain("random()");
            return plain("(random() / 18446744073709551616.0 + 0.5)");
        }
        if (f == "ROUND") {
            count(a, 1, 2);
            // SQLite rounds half away from zero and answers a real, as numeric does here.
            if (pg())
                return plain("CAST(round(CAST(" + a[0].sql + " AS numeric)" +
                             (a.size() > 1 ? ", " + asInt(a[1].sql) : std::string()) + ") AS double precision)");
            return plain("round(" + join(a) + ")");
        }
        if (pg()) {
            // Text functions take any value as its text, as SQLite's do.
            static const std::map<std::string, std::pair<const char *, std::size_t>> text = {
                {"UPPER", {"upper", 1}}, {"LOWER", {"lower", 1}}, {"LENGTH", {"length", 1}},
                {"TRIM", {"trim", 1}}, {"REPLACE", {"replace", 3}}, {"INSTR", {"strpos", 2}}};
            const auto t = text.find(f);
            if (t != text.end()) {
                count(a, t->second.second, t->second.second);
                for (Expr &x : a)
                    x.sql = asText(x.sql);
                return plain(std::string(t->second.first) + "(" + join(a) + ")");
            }
        }
        struct Fixed {
            const char *name;
            std::size_t args;
        };
        static const Fixed fixed[] = {{"ABS", 1}, {"UPPER", 1}, {"LOWER", 1}, {"LENGTH", 1}, {"TRIM", 1},
                                      {"REPLACE", 3}, {"INSTR", 2}};
        for (const Fixed &x : fixed) {
            if (f == x.name) {
                count(a, x.args, x.args);
                return plain(Lower(f) + "(" + join(a) + ")");
            }
        }
        Refuse("Função não permitida: " + name);
    }

    // --- clauses --------------------------------------------------------
    // Select list: [DISTINCT] item, ...; item: * | table.* | expr [[AS] alias]
    std::string selectList(std::string_view campos)
    {
        load(campos);
        std::string out;
        m_items.clear();
        if (acceptWord("DISTINCT"))
            out = "DISTINCT ";
        else
            acceptWord("ALL");
        m_listPrefix = out;
        bool first = true;
        do {
            if (!first)
                out += ", ";
            first = false;
            if (isOp("*") || (peek().type == Tok::Ident && isOp(".", 1) && isOp("*", 2))) {
                if (!isOp("*") && !SameName(peek().text, m_table.table))
                    Refuse("Tabela não permitida nesta consulta: " + peek().text);
                m_pos += isOp("*") ? 1 : 3;
                std::string all;
                for (const std::string &c : m_catalog.columns(m_table.schema, m_table.table))
                    if (!Contains(m_table.policy.hidden, c)) {
                        all += (all.empty() ? "" : ", ") + namedColumn(c);
                        const std::string sql = readColumn(c);
                        m_items.push_back({sql, c, sql == QuoteIdent(c) ? std::string() : c});
                    }
                out += all;
                continue;
            }
            const std::size_t from = peek().begin;
            Expr e = expr();
            const std::size_t to = m_toks[m_pos - 1].end;
            std::string alias;
            if (acceptWord("AS")) {
                if (peek().type != Tok::Ident && peek().type != Tok::String)
                    unexpected("esperado um apelido");
                alias = peek().text;
                ++m_pos;
            } else if (peek().type == Tok::Ident && !kKeywords.count(Upper(peek().text))) {
                alias = peek().text;
                ++m_pos;
            }
            if (!alias.empty()) {
                m_aliases.emplace(Upper(alias), alias);   // the first of a name wins
                m_aliasSql.emplace(Upper(alias), e.sql);
            } else if (e.column.empty())
                alias = m_src.substr(from, to - from);   // the name the client reads back
            else if (e.sql != QuoteIdent(e.column))
                alias = e.column;   // a column read through its rule keeps its name
            out += e.sql + (alias.empty() ? "" : " AS " + QuoteIdent(alias));
            m_items.push_back({e.sql, e.column, alias});
        } while (acceptOp(","));
        expectEnd();
        return out;
    }

    std::string groupTerm()
    {
        Expr e = expr();
        if (!e.column.empty())
            m_groupColumns.insert(Upper(e.column));
        if (!e.integer)
            return e.sql;
        m_out.params.pop_back();   // a position, written as digits
        m_groupPositions.insert(e.digits);
        return e.digits;
    }

    // The select list of a grouped query on PostgreSQL. SQLite answers a plain
    // column left out of GROUP BY with one of the group's values; PostgreSQL
    // refuses it. min() picks one too (the same one when the group agrees, as
    // in "ID_CMP, NOME ... GROUP BY ID_CMP" of one campaign).
    std::string groupedList() const
    {
        std::string out = m_listPrefix;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const SelectItem &it = m_items[i];
            out += i ? ", " : "";
            const bool bare = !it.column.empty() && !m_groupColumns.count(Upper(it.column)) &&
                              !m_groupPositions.count(std::to_string(i + 1));
            if (bare)
                out += "min(" + it.sql + ") AS " + QuoteIdent(it.alias.empty() ? it.column : it.alias);
            else
                out += it.sql + (it.alias.empty() ? "" : " AS " + QuoteIdent(it.alias));
        }
        return out;
    }
    std::string orderTerm()
    {
        std::string s = groupTerm();
        bool desc = false;
        if (acceptWord("DESC")) {
            s += " DESC";
            desc = true;
        } else if (acceptWord("ASC")) {
            s += " ASC";
        }
        // SQLite puts NULLs before every value.
        if (pg())
            s += desc ? " NULLS LAST" : " NULLS FIRST";
        return s;
    }

    // Condition: [expr] [GROUP BY ... [HAVING expr]] [ORDER BY ...] [LIMIT n[,m] | LIMIT n OFFSET m]
    struct Tail {
        std::string where, rest;
        bool limited = false;
        bool grouped = false;
    };
    Tail condition(std::string_view condicao)
    {
        load(condicao);
        Tail t;
        if (!atEnd() && !isWord("GROUP") && !isWord("ORDER") && !isWord("LIMIT"))
            t.where = expr().sql;
        m_aliasesVisible = true;
        if (acceptWord("GROUP")) {
            expectWord("BY");
            t.grouped = true;
            std::string g;
            do
                g += (g.empty() ? "" : ", ") + groupTerm();
            while (acceptOp(","));
            t.rest += " GROUP BY " + g;
            if (acceptWord("HAVING"))
                t.rest += " HAVING " + expr().sql;
        }
        if (acceptWord("ORDER")) {
            expectWord("BY");
            std::string o;
            do
                o += (o.empty() ? "" : ", ") + orderTerm();
            while (acceptOp(","));
            t.rest += " ORDER BY " + o;
        }
        if (acceptWord("LIMIT")) {
            // "LIMIT a,b" is offset a, count b; "LIMIT a OFFSET b" count a, offset b.
            std::int64_t countN = limitNumber(), offsetN = 0;
            if (acceptOp(",")) {
                offsetN = countN;
                countN = limitNumber();
            } else if (acceptWord("OFFSET")) {
                offsetN = limitNumber();
            }
            t.rest += " LIMIT " + param(Value::Int(countN)) + " OFFSET " + param(Value::Int(offsetN));
            t.limited = true;
        }
        m_aliasesVisible = false;
        expectEnd();
        return t;
    }
    std::int64_t limitNumber()
    {
        const Token t = peek();
        std::int64_t n = 0;
        if (t.type != Tok::Number || !ParseInt(t.text, n))
            unexpected("esperado um número inteiro no LIMIT");
        ++m_pos;
        return n;
    }

    // A bare condition (Listar's Criterio, GetID-style parts).
    std::string whereOnly(std::string_view text)
    {
        load(text);
        if (atEnd())
            return {};
        std::string s = expr().sql;
        expectEnd();
        return s;
    }

    // --- writes ---------------------------------------------------------
    void checkWritable(const std::string &col)
    {
        if (Contains(m_table.policy.fixed, col))
            Refuse("A coluna " + col + " não pode ser gravada.");
    }

    // Refuses a write kind the table never takes from this caller.
    void checkKind(Kind kind)
    {
        if (m_who.internal)
            return;
        const auto &w = m_table.policy.writes;
        if (!w || !w(kind, m_who.access)) {
            const char *what = kind == Kind::Insert ? "incluir" : kind == Kind::Update ? "alterar" : "excluir";
            Refuse(std::string("Sem permissão para ") + what + " registros na tabela " + m_table.schema + "." +
                   m_table.table + ".");
        }
    }

    // The row of a write as the rules see it: `after` holds the columns written.
    RowView writeView(Kind kind, const std::vector<std::pair<std::string, std::string>> &after)
    {
        RowView v;
        v.kind = kind;
        v.user = user();
        v.access = m_who.access;
        v.text = [this](const std::string &t) { return constant(t); };
        v.postgres = pg();
        // A column's value in the stored row: none before an insert.
        const auto stored = [this, kind](std::string_view c) -> std::string {
            if (kind == Kind::Insert)
                return "NULL";
            return QuoteIdent(m_catalog.columnName(m_table.schema, m_table.table, c));
        };
        v.before = stored;
        v.after = [&after, stored](std::string_view c) -> std::string {
            for (const auto &[name, sql] : after)
                if (SameName(name, c))
                    return sql;
            return stored(c);
        };
        return v;
    }

    // The policy condition for a write, "" when the table has none or the caller is internal.
    std::string rule(Kind kind, const std::vector<std::pair<std::string, std::string>> &after)
    {
        if (!m_table.policy.rule || m_who.internal)
            return {};
        return "(" + m_table.policy.rule(writeView(kind, after)) + ")";
    }

    // Columns the server writes itself join the written ones, in place of any
    // value the client sent for them.
    void serverColumns(Kind kind, std::vector<std::pair<std::string, std::string>> &after)
    {
        const TablePolicy &p = m_table.policy;
        if (p.derived.empty() && p.stamped.empty() && p.inserted.empty())
            return;
        std::string dropped;
        std::erase_if(after, [&p, &dropped](const auto &w) {
            for (const auto &[name, r] : p.derived)
                if (SameName(name, w.first)) {
                    dropped += w.second + " ";
                    return true;
                }
            return false;
        });
        // The values of dropped columns stay bound but unused: as numbers, so that
        // PostgreSQL need not guess their type.
        for (std::size_t at = dropped.find('?'); at != std::string::npos; at = dropped.find('?', at + 1)) {
            std::size_t end = at + 1;
            while (end < dropped.size() && std::isdigit(static_cast<unsigned char>(dropped[end])))
                ++end;
            std::int64_t n = 0;
            if (ParseInt(dropped.substr(at + 1, end - at - 1), n) && n >= 1 && std::size_t(n) <= m_out.params.size())
                m_out.params[std::size_t(n - 1)] = Value::Int(0);
        }
        auto written = [&after](const std::string &c) {
            for (const auto &w : after)
                if (SameName(w.first, c))
                    return true;
            return false;
        };
        if (!m_who.internal)
            for (const std::string &c : p.stamped)
                if (!written(c))
                    after.emplace_back(m_catalog.columnName(m_table.schema, m_table.table, c), user());
        if (kind == Kind::Insert)
            for (const auto &[c, r] : p.inserted)
                if (!written(c)) {
                    const std::string name = m_catalog.columnName(m_table.schema, m_table.table, c);
                    after.emplace_back(name, stored(name, r(writeView(kind, after))));
                }
        std::vector<std::pair<std::string, std::string>> added;
        for (const auto &[c, r] : p.derived) {
            const std::string name = m_catalog.columnName(m_table.schema, m_table.table, c);
            added.emplace_back(name, stored(name, r(writeView(kind, after))));
        }
        after.insert(after.end(), added.begin(), added.end());
    }

    // The stored row as the read rules see it. Qualified, so that an alias of
    // the select list cannot stand in for a column.
    RowView readView()
    {
        RowView v;
        v.kind = Kind::Select;
        v.user = user();
        v.access = m_who.access;
        v.postgres = pg();
        v.text = [this](const std::string &t) { return constant(t); };
        v.before = [this](std::string_view c) -> std::string {
            return tableSql() + "." + QuoteIdent(m_catalog.columnName(m_table.schema, m_table.table, c));
        };
        v.after = v.before;
        return v;
    }

    // What the caller reads in place of a column.
    std::string readColumn(const std::string &c)
    {
        if (m_who.internal)
            return QuoteIdent(c);
        const auto r = m_table.policy.readAs.find(Upper(c));
        if (r == m_table.policy.readAs.end())
            return QuoteIdent(c);
        return "(" + r->second(readView()) + ")";
    }
    // The same in a select list, under the column's name.
    std::string namedColumn(const std::string &c)
    {
        const std::string sql = readColumn(c);
        return sql == QuoteIdent(c) ? sql : sql + " AS " + QuoteIdent(c);
    }

    // The policy's condition on the rows the caller may see, "" when every row may be.
    std::string readFilter()
    {
        if (m_who.internal || !m_table.policy.readable)
            return {};
        const std::string f = m_table.policy.readable(readView());
        return f == "1" ? std::string() : "(" + f + ")";
    }
    // A condition guarded by the read filter. SQLite may reorder the terms of
    // an AND, so a plain "filter AND condition" could still evaluate the
    // client's expressions (and their run-time errors) on hidden rows; a CASE
    // evaluates its THEN only when its WHEN holds.
    std::string readWhere(const std::string &where)
    {
        const std::string f = readFilter();
        if (f.empty())
            return where;
        return where.empty() ? f : "CASE WHEN " + f + " THEN " + where + " END";
    }

    // A written key column's value becomes a whole number or null.
    std::string keyed(const std::string &col, const Expr &e)
    {
        if (!Contains(m_table.policy.keys, col)) {
            // A typed text goes into a number column as Gravar writes it.
            if (e.literal && e.param >= 0)
                m_out.params[std::size_t(e.param)] = numberFor(col, e.value);
            return e.sql;
        }
        if (!e.literal)
            Refuse("Valor inválido para a coluna " + col + ": deve ser um número inteiro.");
        const Value v = KeyValue(col, e.value);
        if (e.param >= 0) {
            m_out.params[std::size_t(e.param)] = v;
            return e.sql;
        }
        return "NULL";
    }

    void insertStatement(const std::vector<std::string> &cols, const std::vector<std::string> &vals)
    {
        std::vector<std::pair<std::string, std::string>> after;
        for (std::size_t i = 0; i < cols.size(); ++i)
            after.emplace_back(cols[i], stored(cols[i], vals[i]));
        checkKind(Kind::Insert);
        serverColumns(Kind::Insert, after);
        std::string colSql, valSql;
        for (const auto &[c, v] : after) {
            colSql += (colSql.empty() ? "" : ", ") + QuoteIdent(c);
            valSql += (valSql.empty() ? "" : ", ") + v;
        }
        const std::string cond = rule(Kind::Insert, after);
        m_out.kind = Kind::Insert;
        m_out.sql = "INSERT INTO " + tableSql() + " (" + colSql + ") ";
        if (cond.empty()) {
            m_out.sql += "VALUES (" + valSql + ")";
        } else {
            m_out.sql += "SELECT " + valSql + " WHERE " + cond;
            m_out.noChangeError = "Sem permissão para gravar este registro.";
        }
    }

    // An update of the rows `where` picks, or of the one row `key` names (a
    // lookup written by the gate, see keyedWhere).
    void updateStatement(std::vector<std::pair<std::string, std::string>> sets, const std::string &where,
                         const std::string &key = {})
    {
        for (auto &[c, v] : sets)
            v = stored(c, v);
        checkKind(Kind::Update);
        serverColumns(Kind::Update, sets);
        std::string setSql;
        for (const auto &[c, v] : sets)
            setSql += (setSql.empty() ? "" : ", ") + QuoteIdent(c) + " = " + v;
        const std::string cond = rule(Kind::Update, sets);
        m_out.kind = Kind::Update;
        m_out.sql = "UPDATE " + tableSql() + " SET " + setSql;
        if (key.empty())
            appendWhere(where, cond);
        else
            m_out.sql += " WHERE " + keyedWhere(key, cond);
    }

    void deleteStatement(const std::string &where)
    {
        checkKind(Kind::Delete);
        const std::string cond = rule(Kind::Delete, {});
        m_out.kind = Kind::Delete;
        m_out.sql = "DELETE FROM " + tableSql();
        appendWhere(where, cond);
    }

    // The client's condition and the policy's, both required, and evaluated
    // only on rows the caller may see.
    void appendWhere(const std::string &where, const std::string &cond)
    {
        std::string w = where;
        if (!cond.empty())
            w = w.empty() ? cond : "(" + w + ") AND " + cond;
        w = readWhere(w);
        if (!w.empty())
            m_out.sql += " WHERE " + w;
    }

    // A lookup the gate writes itself: a plain column equal to a bound value.
    // It cannot fail on any row, so it needs no guard, and left outside one it
    // lets the engine find the row by its index instead of reading the table.
    // Only the rest of the condition (rules, client text) goes under the guard.
    std::string keyedWhere(const std::string &key, const std::string &rest = {})
    {
        const std::string f = readFilter();
        if (f.empty())
            return rest.empty() ? key : key + " AND " + rest;
        return key + " AND " + (rest.empty() ? f : readWhere(rest));
    }

    // Exec: one INSERT, UPDATE or DELETE.
    void exec(std::string_view sql)
    {
        load(sql);
        // One trailing ";" is tolerated; anything after it is a second statement.
        if (m_toks.size() >= 2 && m_toks[m_toks.size() - 2].type == Tok::Op && m_toks[m_toks.size() - 2].text == ";")
            m_toks.erase(m_toks.end() - 2);
        if (acceptWord("INSERT")) {
            expectWord("INTO");
            setTable(tableName({}));
            if (!acceptOp("("))
                unexpected("esperada a lista de colunas");
            std::vector<std::string> cols;
            do {
                if (peek().type != Tok::Ident)
                    unexpected("esperado o nome de uma coluna");
                cols.push_back(column(peek().text));
                ++m_pos;
            } while (acceptOp(","));
            expectOp(")");
            if (!acceptWord("VALUES") && !acceptWord("VALUE"))
                unexpected("esperado VALUES");
            expectOp("(");
            // Values are plain expressions; no row is in scope for them.
            const Target keep = m_table;
            m_hasTable = false;
            std::vector<Expr> vals;
            do
                vals.push_back(expr());
            while (acceptOp(","));
            expectOp(")");
            m_hasTable = true;
            m_table = keep;
            expectEnd();
            if (vals.size() != cols.size())
                Refuse("O número de colunas (" + std::to_string(cols.size()) + ") e de valores (" +
                       std::to_string(vals.size()) + ") não confere.");
            std::vector<std::string> sqls;
            checkDistinct(cols);
            for (std::size_t i = 0; i < cols.size(); ++i) {
                checkWritable(cols[i]);
                sqls.push_back(keyed(cols[i], vals[i]));
            }
            insertStatement(cols, sqls);
            return;
        }
        if (acceptWord("UPDATE")) {
            setTable(tableName({}));
            expectWord("SET");
            std::vector<std::pair<std::string, std::string>> sets;
            std::vector<std::string> cols;
            do {
                if (peek().type != Tok::Ident)
                    unexpected("esperado o nome de uma coluna");
                const std::string c = column(peek().text);
                ++m_pos;
                expectOp("=");
                checkWritable(c);
                Expr e = expr();
                cols.push_back(c);
                sets.emplace_back(c, keyed(c, e));
            } while (acceptOp(","));
            checkDistinct(cols);
            std::string where;
            if (acceptWord("WHERE"))
                where = expr().sql;
            expectEnd();
            updateStatement(sets, where);
            return;
        }
        if (acceptWord("DELETE")) {
            expectWord("FROM");
            setTable(tableName({}));
            std::string where;
            if (acceptWord("WHERE"))
                where = expr().sql;
            expectEnd();
            deleteStatement(where);
            return;
        }
        if (isWord("SELECT") || isWord("WITH"))
            Refuse("Exec aceita apenas INSERT, UPDATE ou DELETE; consultas vão por Select.");
        Refuse("Comando não permitido: só são aceitos INSERT, UPDATE ou DELETE.");
    }

    void checkDistinct(const std::vector<std::string> &cols)
    {
        for (std::size_t i = 0; i < cols.size(); ++i)
            for (std::size_t j = i + 1; j < cols.size(); ++j)
                if (SameName(cols[i], cols[j]))
                    Refuse("Coluna repetida: " + cols[i]);
    }

    const Catalog &m_catalog;
    const Caller &m_who;
    Compiled &m_out;
    Dialect m_dialect;
    std::string m_src;
    std::vector<Token> m_toks;
    std::size_t m_pos = 0;
    int m_depth = 0;
    Target m_table;
    bool m_hasTable = false;
    // Select-list aliases by upper-case name; a client may send thousands.
    std::map<std::string, std::string> m_aliases;
    std::map<std::string, std::string> m_aliasSql;
    struct SelectItem {
        std::string sql, column, alias;
    };
    std::vector<SelectItem> m_items;
    std::string m_listPrefix;
    std::set<std::string> m_groupColumns, m_groupPositions;
    bool m_aliasesVisible = false;
    std::string m_user;
    std::map<std::string, std::string> m_constants;
};

// Whether the text uses parameter ?n.
bool Uses(const std::string &sql, std::size_t n)
{
    const std::string mark = "?" + std::to_string(n);
    for (std::size_t at = sql.find(mark); at != std::string::npos; at = sql.find(mark, at + 1)) {
        const std::size_t after = at + mark.size();
        if (after == sql.size() || sql[after] < '0' || sql[after] > '9')
            return true;
    }
    return false;
}

template <typename F>
Outcome Run(const Catalog &catalog, Dialect dialect, const Caller &who, F &&body)
{
    Outcome o;
    try {
        Compiler c(catalog, who, o.compiled, dialect);
        body(c);
        if (dialect == Dialect::Postgres)
            o.compiled.sql = PgText(o.compiled.sql);
        // A parameter past the last one the text uses would have no slot to bind
        // (a rule that did not need the caller's id, for one).
        auto &params = o.compiled.params;
        while (!params.empty() && !Uses(o.compiled.sql, params.size()))
            params.pop_back();
        o.ok = true;
    } catch (const Refusal &r) {
        o = Outcome::Fail(r.message);
    }
    return o;
}

// Limit text: the count from the text after the first comma (or the whole
// text), at most four characters, digits only; the offset from before it.
void ParseLimite(const std::string &limite, std::int64_t &count, std::int64_t &offset)
{
    auto digits = [](std::string_view s) {
        std::int64_t n = 0;
        for (char c : s)
            if (c >= '0' && c <= '9')
                n = n * 10 + (c - '0');
        return n;
    };
    const std::size_t comma = limite.find(',');
    const std::string_view all(limite);
    count = digits(comma == std::string::npos ? all.substr(0, 4) : all.substr(comma + 1, 4));
    offset = comma == std::string::npos ? 0 : digits(all.substr(0, std::min<std::size_t>(comma, 9)));
}

}

Gate::Gate(Catalog catalog, Dialect dialect) : m_catalog(std::move(catalog)), m_dialect(dialect) {}

Outcome Gate::select(const Caller &who, const std::string &campos, const std::string &tabela,
                     const std::string &banco, const std::string &condicao, const std::string &limite) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) {
        c.load(tabela);
        c.setReadTable(c.tableName(banco));
        c.expectEnd();
        if (Trim(campos).empty())
            Refuse("Nenhuma coluna pedida.");
        std::string list = c.selectList(campos);
        const Compiler::Tail t = c.condition(condicao);
        if (t.grouped && c.pg())
            list = c.groupedList();
        std::string sql = "SELECT " + list + " FROM " + c.tableSql();
        const std::string where = c.readWhere(t.where);
        if (!where.empty())
            sql += " WHERE " + where;
        sql += t.rest;
        std::int64_t count = 0, offset = 0;
        ParseLimite(limite, count, offset);
        // A limit inside the condition already bounds the rows.
        if (count > 0 && !t.limited)
            sql += " LIMIT " + c.param(Value::Int(count)) + " OFFSET " + c.param(Value::Int(offset));
        c.m_out.kind = Kind::Select;
        c.m_out.sql = sql;
    });
}

Outcome Gate::listar(const Caller &who, const std::string &banco, const std::string &tabela,
                     const std::string &campo, const std::string &criterio) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) {
        c.load(tabela);
        c.setReadTable(c.tableName(banco));
        c.expectEnd();
        const std::size_t comma = campo.find(',');
        const std::string first = Trim(campo.substr(0, comma));
        const std::string second = comma == std::string::npos ? std::string() : Trim(campo.substr(comma + 1));
        if (first.empty())
            Refuse("Nenhuma coluna pedida.");
        const std::string f1 = c.whereOnly(first);
        const std::string f2 = second.empty() ? std::string() : c.whereOnly(second);
        const std::string id = c.readColumn(c.column("ID"));
        const std::string crit = c.whereOnly(criterio);
        std::string where = "coalesce(" + f1 + ", '') <> ''";
        if (!crit.empty())
            where += " AND " + crit;
        std::string sql = "SELECT " + id + ", " + f1 + (f2.empty() ? "" : ", " + f2) + " FROM " + c.tableSql() +
                          " WHERE " + c.readWhere(where) + " ORDER BY " + f1;
        c.m_out.kind = Kind::Select;
        c.m_out.sql = sql;
        c.m_out.listFields = f2.empty() ? 1 : 2;
    });
}

Outcome Gate::getId(const Caller &who, const std::string &banco, const std::string &tabela,
                    const std::string &campo, const std::string &valor) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) {
        c.load(tabela);
        c.setReadTable(c.tableName(banco));
        c.expectEnd();
        const std::string id = c.readColumn(c.column("ID"));
        const std::string name = c.column(Trim(campo));
        const std::string col = c.readColumn(name);
        const std::string key = col + " = " + c.param(Value::Text(valor));
        c.m_out.kind = Kind::Select;
        // A column the caller sees in another form stays wholly under the guard.
        c.m_out.sql = "SELECT " + id + " FROM " + c.tableSql() + " WHERE " +
                      (col == QuoteIdent(name) ? c.keyedWhere(key) : c.readWhere(key)) + " LIMIT 1";
    });
}

Outcome Gate::getNome(const Caller &who, const std::string &banco, const std::string &tabela,
                      const std::string &campo, const std::string &id) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) {
        c.load(tabela);
        c.setReadTable(c.tableName(banco));
        c.expectEnd();
        // "ID = 0" + id: an empty id reads as 0.
        const std::string digits = Trim(id);
        std::int64_t n = 0;
        if (!digits.empty() && (digits.find_first_not_of("0123456789") != std::string::npos || !ParseInt(digits, n)))
            Refuse("ID inválido: " + id);
        const std::string col = c.readColumn(c.column(Trim(campo)));
        const std::string idName = c.column("ID");
        const std::string idCol = c.readColumn(idName);
        const std::string key = idCol + " = " + c.param(Value::Int(n));
        c.m_out.kind = Kind::Select;
        c.m_out.sql = "SELECT " + col + " FROM " + c.tableSql() + " WHERE " +
                      (idCol == QuoteIdent(idName) ? c.keyedWhere(key) : c.readWhere(key)) + " LIMIT 1";
    });
}

Outcome Gate::gravar(const Caller &who, const std::string &banco, const std::string &tabela,
                     const std::string &id, const std::vector<std::string> &campos,
                     const std::vector<std::string> &valores) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) {
        c.load(tabela);
        c.setTable(c.tableName(banco));
        c.expectEnd();
        const std::string idText = Trim(id);
        std::int64_t rowId = 0;
        if (idText.empty() || idText.find_first_not_of("0123456789") != std::string::npos || !ParseInt(idText, rowId))
            Refuse("ID inválido: " + id);
        if (campos.empty() || (campos.size() == 1 && Trim(campos[0]).empty()))
            Refuse("Nenhuma coluna a gravar.");
        if (campos.size() != valores.size())
            Refuse("O número de colunas (" + std::to_string(campos.size()) + ") e de valores (" +
                   std::to_string(valores.size()) + ") não confere.");
        std::vector<std::string> cols;
        std::vector<std::string> vals;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            const std::string col = c.column(Trim(campos[i]));
            c.checkWritable(col);
            cols.push_back(col);
            Value v = SameName(Trim(valores[i]), "null") ? Value::Null() : Value::Text(valores[i]);
            if (Contains(c.m_table.policy.keys, col))
                v = KeyValue(col, v);
            else
                v = c.numberFor(col, v);
            vals.push_back(v.type == Value::Type::Null ? std::string("NULL") : c.param(std::move(v)));
        }
        c.checkDistinct(cols);
        if (rowId == 0) {
            c.insertStatement(cols, vals);
            return;
        }
        std::vector<std::pair<std::string, std::string>> sets;
        for (std::size_t i = 0; i < cols.size(); ++i)
            sets.emplace_back(cols[i], vals[i]);
        c.updateStatement(sets, {}, QuoteIdent(c.column("ID")) + " = " + c.param(Value::Int(rowId)));
        c.m_out.rowId = rowId;
        c.m_out.noChangeError = "Registro " + idText + " não encontrado ou sem permissão para gravá-lo.";
    });
}

Outcome Gate::exec(const Caller &who, const std::string &sql) const
{
    return Run(m_catalog, m_dialect, who, [&](Compiler &c) { c.exec(sql); });
}

std::vector<std::string> SplitList(const std::string &text)
{
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

int Bind(sqlite3_stmt *stmt, const Compiled &c)
{
    for (std::size_t i = 0; i < c.params.size(); ++i) {
        const Value &v = c.params[i];
        const int at = int(i) + 1;
        int rc = SQLITE_OK;
        switch (v.type) {
        case Value::Type::Null: rc = sqlite3_bind_null(stmt, at); break;
        case Value::Type::Integer: rc = sqlite3_bind_int64(stmt, at, v.integer); break;
        case Value::Type::Real: rc = sqlite3_bind_double(stmt, at, v.real); break;
        case Value::Type::Text:
            rc = sqlite3_bind_text(stmt, at, v.text.data(), int(v.text.size()), SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}
