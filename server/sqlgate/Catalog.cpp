/*
 * Reads the tables and columns of an open SQLite connection into nested maps keyed by lower-case
 * schema and table name, then answers lookups from memory without regard to ASCII case.
 * FromConnection fills the maps through addTable, and the lookups about one table go through find.
 * An unknown name gives an empty string, an empty list or null, not an error. Names come back as
 * declared, except those of schemasWith, which are the lower-case keys.
 */
#include "SqlGate.h"
#include "Lexer.h"

#include <sqlite3.h>

namespace SqlGate {

namespace {

// A statement that cannot be prepared gives an empty list, just as one without rows does, so a
// caller can't tell them apart. NULL values are skipped.
std::vector<std::string> Strings(sqlite3 *db, const std::string &sql, int column)
{
    std::vector<std::string> out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char *t = sqlite3_column_text(st, column);
        if (t)
            out.emplace_back(reinterpret_cast<const char *>(t));
    }
    sqlite3_finalize(st);
    return out;
}

}

Catalog Catalog::FromConnection(sqlite3 *db)
{
    Catalog cat;
    std::vector<std::string> schemas = Strings(db, "PRAGMA database_list", 1);
    if (schemas.empty())
        schemas = {"main", "campanha", "comum", "imagens", "logins"};
    for (const std::string &schema : schemas) {
        if (schema == "temp")
            continue;
        const std::string q = QuoteIdent(schema);
        // An underscore is a wildcard in LIKE, hence the escape: sqlite_sequence is left out, but
        // a table called sqlitedata stays.
        const auto tables = Strings(db, "SELECT name FROM " + q + ".sqlite_schema WHERE type IN ('table','view')"
                                        " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", 0);
        // The bare index creates the entry, so hasSchema knows a schema that has no tables.
        cat.m_schemas[Lower(schema)];
        for (const std::string &table : tables) {
            // The columns as a statement over the table reports them; no pragma needed.
            sqlite3_stmt *st = nullptr;
            // Preparing is enough to resolve the columns; the statement is never stepped, so no
            // row is read.
            const std::string sql = "SELECT * FROM " + q + "." + QuoteIdent(table);
            std::vector<std::string> cols, types;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    cols.emplace_back(sqlite3_column_name(st, i));
                    // Null for a column that is an expression, as a view may have; its class is
                    // then the empty string.
                    const char *t = sqlite3_column_decltype(st, i);
                    types.push_back(TypeClass(t ? t : ""));
                }
            }
            sqlite3_finalize(st);
            // A table whose statement could not be prepared is added too, with no columns:
            // tableName finds it, columnName does not.
            cat.addTable(schema, table, cols, types);
        }
    }
    return cat;
}

void Catalog::addTable(const std::string &schema, const std::string &table, const std::vector<std::string> &columns,
                       const std::vector<std::string> &types)
{
    Table t{table, columns, types};
    // Keeps both lists the same length, padding with empty classes or cutting the excess, because
    // columnType uses a column's position to index types.
    t.types.resize(columns.size());
    m_schemas[Lower(schema)][Lower(table)] = std::move(t);
}

std::string Catalog::TypeClass(std::string_view declared)
{
    // The first match wins, so the order of the tests matters: TIMESTAMP gives "datetime", BIGINT
    // "integer" and VARCHAR(20) "text". DECIMAL(10,2) holds none of the words and gives the empty
    // string.
    const std::string t = Upper(declared);
    auto has = [&](const char *w) { return t.find(w) != std::string::npos; };
    if (has("DATE") || has("TIME"))
        return "datetime";
    if (has("INT"))
        return "integer";
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC"))
        return "real";
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return "text";
    return {};
}

std::string Catalog::columnType(std::string_view schema, std::string_view table, std::string_view column) const
{
    const Table *t = find(schema, table);
    if (!t)
        return {};
    for (std::size_t i = 0; i < t->columns.size(); ++i)
        if (SameName(t->columns[i], column))
            return t->types[i];
    return {};
}

bool Catalog::hasSchema(std::string_view schema) const
{
    return m_schemas.count(Lower(schema)) > 0;
}

const Catalog::Table *Catalog::find(std::string_view schema, std::string_view table) const
{
    auto s = m_schemas.find(Lower(schema));
    if (s == m_schemas.end())
        return nullptr;
    auto t = s->second.find(Lower(table));
    // The pointer leads into the catalog's own map, so it must not outlive the catalog.
    return t == s->second.end() ? nullptr : &t->second;
}

std::string Catalog::tableName(std::string_view schema, std::string_view table) const
{
    const Table *t = find(schema, table);
    return t ? t->name : std::string();
}

std::string Catalog::columnName(std::string_view schema, std::string_view table, std::string_view column) const
{
    for (const std::string &c : columns(schema, table))
        if (SameName(c, column))
            return c;
    return {};
}

std::vector<std::string> Catalog::columns(std::string_view schema, std::string_view table) const
{
    const Table *t = find(schema, table);
    return t ? t->columns : std::vector<std::string>();
}

std::vector<std::string> Catalog::schemasWith(std::string_view table) const
{
    std::vector<std::string> out;
    // The map yields its keys in alphabetical order, which need not be the order in which SQLite
    // searches attached databases.
    for (const auto &[name, tables] : m_schemas)
        if (tables.count(Lower(table)))
            out.push_back(name);
    return out;
}

std::vector<std::string> Catalog::tables(std::string_view schema) const
{
    std::vector<std::string> out;
    const auto s = m_schemas.find(Lower(schema));
    if (s != m_schemas.end())
        for (const auto &[key, t] : s->second)
            out.push_back(t.name);
    return out;
}

}
