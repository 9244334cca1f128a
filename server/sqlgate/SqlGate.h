#pragma once
// The server's gate for client SQL. Nothing a client sends is run as sent:
// each method's arguments are parsed with a small grammar, every schema, table
// and column is checked against the live database, every literal becomes a
// bound parameter, and the statement text is written here. Row policies
// (Policy.cpp) add their conditions to the statements written.
//
// Plain C++ on UTF-8 std::string; the only dependency is sqlite3. A Gate is
// immutable once built: worker threads may share one.
//
// What clients may write (keywords in any letter case):
//   fields     [DISTINCT] item, ...   item: * | table.* | expr [[AS] alias]
//   condition  [expr] [GROUP BY terms [HAVING expr]] [ORDER BY term [ASC|DESC], ...]
//              [LIMIT n | LIMIT offset, n | LIMIT n OFFSET offset]
//   expr       OR, AND, NOT; = == <> != < <= > >=; IS [NOT]; [NOT] IN (list);
//              [NOT] LIKE [ESCAPE]; [NOT] BETWEEN; + - * / %; unary -;
//              numbers, 'texts' ('' inside), NULL, CURRENT_TIMESTAMP/DATE/TIME,
//              [[schema.]table.]column, (expr), and the functions COUNT SUM MAX
//              MIN AVG COALESCE IFNULL CONCAT LEFT SUBSTR SUBSTRING RAND ROUND
//              ABS UPPER LOWER LENGTH TRIM REPLACE INSTR
//   Exec       INSERT INTO s.t (cols) VALUES|VALUE (exprs)
//              UPDATE s.t SET col = expr, ... [WHERE expr]
//              DELETE FROM s.t [WHERE expr]        (one statement, one table)
// Refused: a second statement, comments, quoted identifiers, placeholders,
// sub-selects, joins, any other statement kind or function, and any name the
// catalog does not hold.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace SqlGate {

struct Value {
    enum class Type { Null, Integer, Real, Text };
    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    static Value Null() { return {}; }
    static Value Int(std::int64_t v) { Value x; x.type = Type::Integer; x.integer = v; return x; }
    static Value Real(double v) { Value x; x.type = Type::Real; x.real = v; return x; }
    static Value Text(std::string v) { Value x; x.type = Type::Text; x.text = std::move(v); return x; }
    bool operator==(const Value &) const = default;
};

enum class Kind { Select, Insert, Update, Delete };

// The engine the written statements run on. Both answer the same for the same
// rows: the PostgreSQL text spells out what SQLite does implicitly (text and
// number comparisons, ASCII-only LIKE without an escape, NULL on division by zero).
enum class Dialect { Sqlite, Postgres };

// A statement ready to prepare: bind params (Bind below; the text numbers them
// ?1, ?2, ... and may use one more than once), then step.
struct Compiled {
    Kind kind = Kind::Select;
    std::string sql;
    std::vector<Value> params;
    std::string schema;   // lower case: "campanha", "comum", "imagens", "logins", "main"
    std::string table;    // as the catalog names it
    // Listar: columns of each row are ID, first field[, second field].
    int listFields = 0;
    // Gravar: the id an update answers (an insert answers the new row id).
    std::int64_t rowId = 0;
    // When not empty and the statement changes no row, answer this error
    // (a write the row policy filtered out, or an update of a missing row).
    std::string noChangeError;
};

// Either a statement or a Portuguese error text for the caller.
struct Outcome {
    bool ok = false;
    Compiled compiled;
    std::string error;
    explicit operator bool() const { return ok; }
    static Outcome Fail(std::string e) { Outcome o; o.error = std::move(e); return o; }
};

// Who is calling. Internal calls (the server's own methods) skip the row
// policies; closed tables and credential columns stay closed to everyone.
struct Caller {
    std::int64_t userId = 0;
    bool internal = false;
    int access = 0;   // the account's access level (5: support)
};

// Schemas, tables and columns a statement may name. Names compare without
// regard to ASCII letter case, as SQLite does.
class Catalog {
public:
    // Tables and views of "main" and of every attached schema.
    static Catalog FromConnection(sqlite3 *db);

    void addTable(const std::string &schema, const std::string &table, const std::vector<std::string> &columns,
                  const std::vector<std::string> &types = {});
    bool hasSchema(std::string_view schema) const;
    // The catalog's spelling of the table, or "" when unknown.
    std::string tableName(std::string_view schema, std::string_view table) const;
    // The catalog's spelling of the column, or "" when unknown.
    std::string columnName(std::string_view schema, std::string_view table, std::string_view column) const;
    // Columns in declared order; empty when the table is unknown.
    std::vector<std::string> columns(std::string_view schema, std::string_view table) const;
    // A column's kind: "integer", "real", "text", "datetime", or "" when the
    // declaration names none of these.
    std::string columnType(std::string_view schema, std::string_view table, std::string_view column) const;
    // The kind a declared type reads as (SQLite or PostgreSQL spelling).
    static std::string TypeClass(std::string_view declared);
    // Schemas holding a table of that name.
    std::vector<std::string> schemasWith(std::string_view table) const;
    // Every table of a schema, as the catalog spells it.
    std::vector<std::string> tables(std::string_view schema) const;

private:
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        std::vector<std::string> types;   // TypeClass of each column
    };
    // schema (lower) -> table (lower) -> table
    std::map<std::string, std::map<std::string, Table>> m_schemas;
    const Table *find(std::string_view schema, std::string_view table) const;
};

class Gate {
public:
    explicit Gate(Catalog catalog, Dialect dialect = Dialect::Sqlite);

    // Select(Campos, Tabela, Banco, Condicao, Limite). Condicao may end with
    // GROUP BY / ORDER BY; Limite is "count" or "offset,count" (0 = no limit).
    Outcome select(const Caller &who, const std::string &campos, const std::string &tabela,
                   const std::string &banco, const std::string &condicao, const std::string &limite) const;
    // Listar(Banco, Tabela, Campo, Criterio): Campo is "first" or "first,second".
    Outcome listar(const Caller &who, const std::string &banco, const std::string &tabela,
                   const std::string &campo, const std::string &criterio) const;
    // GetID(Banco, Tabela, Campo, Valor): one column ID of the first matching row.
    Outcome getId(const Caller &who, const std::string &banco, const std::string &tabela,
                  const std::string &campo, const std::string &valor) const;
    // GetNome(Banco, Tabela, Campo, ID): one column of the row with that id.
    Outcome getNome(const Caller &who, const std::string &banco, const std::string &tabela,
                    const std::string &campo, const std::string &id) const;
    // Gravar(Banco, Tabela, ID, TCampos, TValores): id "0" inserts, others update.
    // A value "Null" stores no value.
    Outcome gravar(const Caller &who, const std::string &banco, const std::string &tabela,
                   const std::string &id, const std::vector<std::string> &campos,
                   const std::vector<std::string> &valores) const;
    // Exec(SQL): one INSERT, UPDATE or DELETE with schema-qualified table names.
    Outcome exec(const Caller &who, const std::string &sql) const;

    const Catalog &catalog() const { return m_catalog; }
    Dialect dialect() const { return m_dialect; }

private:
    Catalog m_catalog;
    Dialect m_dialect;
};

// Splits the contract's comma lists (TCampos, TValores) at every comma.
std::vector<std::string> SplitList(const std::string &text);

// Binds c.params to stmt in order; returns SQLITE_OK or the first error code.
int Bind(sqlite3_stmt *stmt, const Compiled &c);

}
