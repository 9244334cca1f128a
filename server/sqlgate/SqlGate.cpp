#include "SqlGate.h"

#include <sqlite3.h>

namespace SqlGate {

Catalog Catalog::FromConnection(sqlite3 *) { return {}; }
void Catalog::addTable(const std::string &, const std::string &, const std::vector<std::string> &) {}
bool Catalog::hasSchema(std::string_view) const { return false; }
std::string Catalog::tableName(std::string_view, std::string_view) const { return {}; }
std::string Catalog::columnName(std::string_view, std::string_view, std::string_view) const { return {}; }
std::vector<std::string> Catalog::columns(std::string_view, std::string_view) const { return {}; }
std::vector<std::string> Catalog::schemasWith(std::string_view) const { return {}; }

Gate::Gate(Catalog catalog) : m_catalog(std::move(catalog)) {}

static Outcome NotYet() { return Outcome::Fail("Consulta recusada."); }

Outcome Gate::select(const Caller &, const std::string &, const std::string &, const std::string &,
                     const std::string &, const std::string &) const { return NotYet(); }
Outcome Gate::listar(const Caller &, const std::string &, const std::string &, const std::string &,
                     const std::string &) const { return NotYet(); }
Outcome Gate::getId(const Caller &, const std::string &, const std::string &, const std::string &,
                    const std::string &) const { return NotYet(); }
Outcome Gate::getNome(const Caller &, const std::string &, const std::string &, const std::string &,
                      const std::string &) const { return NotYet(); }
Outcome Gate::gravar(const Caller &, const std::string &, const std::string &, const std::string &,
                     const std::vector<std::string> &, const std::vector<std::string> &) const { return NotYet(); }
Outcome Gate::exec(const Caller &, const std::string &) const { return NotYet(); }

std::vector<std::string> SplitList(const std::string &text)
{
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch == ',') { out.push_back(cur); cur.clear(); }
        else cur += ch;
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
