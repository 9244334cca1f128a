#include "StorageOpen.h"

#include "PgStorage.h"
#include "SqliteStorage.h"

namespace srv {

std::unique_ptr<Storage> openStorage(const Settings &settings)
{
    if (settings.storage == "postgres")
        return std::make_unique<PgStorage>(settings.pgConninfo);
    return std::make_unique<SqliteStorage>(settings.dataDir);
}

void migrateData(const std::filesystem::path &from, const std::string &to,
                 const std::function<void(const std::string &)> &note)
{
    if (!std::filesystem::exists(from / "logins.db"))
        throw StorageError("no data folder at " + from.string());
    SqliteStorage source(from);
    PgStorage target(to);
    const SqlGate::Catalog src = source.catalog(), dst = target.catalog();
    for (const std::string schema : {"campanha", "comum", "imagens", "logins"}) {
        for (const auto &table : src.tables(schema)) {
            const std::string name = schema + "." + table;
            if (dst.tableName(schema, table).empty())
                throw StorageError(name + ": no such table on PostgreSQL");
            // Rows that only the migrations write, on both engines alike: the target has them.
            if (name == "comum.situacoes") {
                note(name + ": written by the migrations");
                continue;
            }
            const auto cols = src.columns(schema, table);
            std::string list, marks;
            for (const auto &c : cols) {
                list += (list.empty() ? "" : ", ") + c;
                marks += marks.empty() ? "?" : ", ?";
            }
            auto in = source.acquire();
            auto out = target.acquire();
            int64_t rows = 0;
            out->writeTransaction([&] {
                rows = 0;
                // The creature id counters start seeded by the migrations: each keeps the
                // larger of the two values, so no id either side gave is given again.
                if (name == "comum.sequencia") {
                    in->query("SELECT NOME, PROXIMO FROM comum.sequencia", {}, [&](const Row &r) {
                        if (out->exec("UPDATE comum.sequencia SET PROXIMO = ? WHERE NOME = ? AND PROXIMO < ?",
                                      {r[1], r[0], r[1]}) == 0 &&
                            !out->scalar("SELECT 1 FROM comum.sequencia WHERE NOME = ?", {r[0]}))
                            out->exec("INSERT INTO comum.sequencia (NOME, PROXIMO) VALUES (?, ?)", {r[0], r[1]});
                        ++rows;
                        return true;
                    });
                    return;
                }
                // The picture index, the shops' place names and the city names start with rows
                // the migrations seed; the source went through the same migrations, so its rows
                // (seed included) replace them.
                if (name == "comum.buckets" || name == "comum.nomes" || name == "comum.cidades")
                    out->exec("DELETE FROM " + name);
                if (out->scalar("SELECT 1 FROM " + name + " LIMIT 1"))
                    throw StorageError(name + " already holds rows on PostgreSQL");
                const std::string insert = "INSERT INTO " + name + " (" + list + ") VALUES (" + marks + ")";
                in->query("SELECT " + list + " FROM " + name, {}, [&](const Row &r) {
                    out->exec(insert, r.values);
                    ++rows;
                    return true;
                });
            });
            note(name + ": " + std::to_string(rows) + " rows");
        }
    }
    target.advanceSequences();
}

}
