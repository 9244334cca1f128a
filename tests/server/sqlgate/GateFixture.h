#pragma once
// A scratch server database: the four schemas attached in memory, built from
// the server's own migrations, with a small campaign in it. Every statement the
// gate writes is prepared, bound and run here; an authorizer records anything
// a client statement must never reach.

#include "SqlGate.h"

#include <ParametrosGate.h>
#include <PgStorage.h>
#include <Policy.h>
#include <ServerHarness.h>
#include <Storage.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace GateTest {

using Rows = std::vector<std::vector<std::string>>;

struct Result {
    bool prepared = false;
    std::string error;        // prepare or step error
    Rows rows;
    std::vector<std::string> names;   // result column names
    int changes = 0;
};

class GateFixture : public ::testing::Test {
protected:
    // Users: 1 masters campaign 10, 2 plays in it (character 20), 3 masters
    // campaign 11 and is an outsider to 10, 4 holds a personal invitation to 11.
    void SetUp() override
    {
        if (test::onPostgres()) {
            // The same rows in a fresh PostgreSQL database, and the gate writing for it.
            pgdb = std::make_unique<test::ScratchDatabase>(scratch.path().toStdString());
            pg = pgdb->open();
            fill();
            catalog = pg->catalog();
            gate = std::make_unique<SqlGate::Gate>(catalog, SqlGate::Dialect::Postgres);
            return;
        }
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        for (const char *s : {"campanha", "comum", "imagens", "logins"})
            exec(std::string("ATTACH ':memory:' AS ") + s);
        std::vector<std::filesystem::path> files;
        for (const auto &e : std::filesystem::directory_iterator(std::string(TAVRO_SOURCE_DIR) + "/server/migrations"))
            if (e.path().extension() == ".sql")
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        ASSERT_FALSE(files.empty());
        for (const auto &f : files) {
            std::ifstream in(f);
            std::stringstream ss;
            ss << in.rdbuf();
            exec(ss.str());
        }
        // The server's check of addresses other copies fetch, as its connections have it.
        sqlite3_create_function_v2(
            db, "tavro_endereco_publico", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context *ctx, int, sqlite3_value **argv) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
                sqlite3_result_int(ctx, !t || SqlGate::PublicAddress(t, sqlite3_value_int(argv[1]) != 0) ? 1 : 0);
            },
            nullptr, nullptr, nullptr);
        fill();
        catalog = SqlGate::Catalog::FromConnection(db);
        gate = std::make_unique<SqlGate::Gate>(catalog);
        sqlite3_set_authorizer(db, &GateFixture::Authorize, this);
    }

    void fill()
    {
        exec("INSERT INTO logins.usuario (ID, EMAIL, SENHA, USUARIO, ACESSO) VALUES"
             " (1,'m@x','hash1','Mestre',1),(2,'p@x','hash2','Jogador',1),(3,'o@x','hash3','Outro',1),"
             " (4,'c@x','hash4','Convidado',1)");
        exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (10,1,'Vale'),(11,3,'Serra')");
        exec("INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME, RESUMO) VALUES"
             " (20,2,10,'PDJ','Ana',NULL),(21,1,10,'PDM','Bruxa',''),(22,3,11,'PDJ','Caio','x'),"
             " (23,2,0,'PDJ','Duda',NULL),(24,4,0,'PDJ','Eva',NULL)");
        exec("INSERT INTO campanha.itens (ID, ID_PER, ID_CMP, ITEM, IDENTIFICAR, QTDE, VALOR) VALUES"
             " (30,20,10,'Espada','Espada Flamejante',1,15.5),(31,22,11,'Arco',NULL,2,0.125),"
             " (32,23,0,'Corda',NULL,1,1)");
        exec("INSERT INTO campanha.convite (ID, ID_CMP, ID_USU, ID_MST, SIT, CAMPANHA) VALUES"
             " (40,11,4,3,1,'Serra'),(41,11,NULL,3,0,'Serra'),(42,11,2,3,7,'Serra')");
    }

    void TearDown() override
    {
        gate.reset();
        if (db)
            sqlite3_close(db);
        pg.reset();
        pgdb.reset();
    }

    static srv::Params Params(const std::vector<SqlGate::Value> &in) { return srv::toParams(in); }
    // A value as SQLite's sqlite3_column_text writes it.
    static std::string Text(const srv::Value &v)
    {
        if (srv::isNull(v))
            return "<null>";
        if (auto *d = std::get_if<double>(&v)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15g", *d);
            std::string s = buf;
            if (s.find_first_of(".eEni") == std::string::npos)
                s += ".0";
            return s;
        }
        if (auto *i = std::get_if<int64_t>(&v))
            return std::to_string(*i);
        return std::get<std::string>(v);
    }

    Result runPg(const SqlGate::Compiled &c)
    {
        Result r;
        auto conn = pg->acquire();
        try {
            if (c.kind == SqlGate::Kind::Select) {
                conn->query(c.sql, Params(c.params), [&](const srv::Row &row) {
                    if (r.names.empty())
                        r.names = *row.names;
                    std::vector<std::string> out;
                    for (const auto &v : row.values)
                        out.push_back(Text(v));
                    r.rows.push_back(out);
                    return true;
                });
            } else {
                r.changes = int(conn->exec(c.sql, Params(c.params)));
            }
            r.prepared = true;
        } catch (const srv::StorageError &e) {
            r.error = e.what();
            // A value PostgreSQL cannot convert is reported as "invalid input syntax": not the gate's text.
            r.prepared = r.error.find("syntax error") == std::string::npos;
        }
        return r;
    }

    void exec(const std::string &sql)
    {
        if (pg) {
            {
                auto c = pg->acquire();
                ASSERT_NO_THROW(c->exec(sql)) << sql;
            }
            // Rows written with their ids: the id counters move past them.
            test::advanceCounters(*pg, sql);
            return;
        }
        char *err = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        ASSERT_EQ(rc, SQLITE_OK) << (err ? err : "") << "\n" << sql;
        sqlite3_free(err);
    }

    // Prepares, binds and runs what the gate wrote.
    Result run(const SqlGate::Compiled &c)
    {
        if (pg)
            return runPg(c);
        Result r;
        sqlite3_stmt *st = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(db, c.sql.c_str(), int(c.sql.size()), &st, &tail) != SQLITE_OK) {
            r.error = sqlite3_errmsg(db);
            sqlite3_finalize(st);
            return r;
        }
        r.prepared = true;
        EXPECT_TRUE(tail == nullptr || std::string(tail).find_first_not_of(" \t\r\n") == std::string::npos)
            << "second statement in: " << c.sql;
        // The server binds every parameter by position: each must have its slot.
        EXPECT_EQ(std::size_t(sqlite3_bind_parameter_count(st)), c.params.size()) << c.sql;
        EXPECT_EQ(SqlGate::Bind(st, c), SQLITE_OK) << c.sql;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            r.names.emplace_back(sqlite3_column_name(st, i));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char *t = sqlite3_column_text(st, i);
                row.emplace_back(t ? reinterpret_cast<const char *>(t) : "<null>");
            }
            r.rows.push_back(row);
        }
        if (rc != SQLITE_DONE)
            r.error = sqlite3_errmsg(db);
        r.changes = sqlite3_changes(db);
        sqlite3_finalize(st);
        return r;
    }

    // Runs an outcome that must be accepted and must execute cleanly.
    Result ok(const SqlGate::Outcome &o)
    {
        EXPECT_TRUE(o.ok) << o.error;
        if (!o.ok)
            return {};
        Result r = run(o.compiled);
        EXPECT_EQ(r.error, "") << o.compiled.sql;
        return r;
    }

    // A written statement's effect as the server reports it: rows changed, or
    // the gate's error when a guarded write changed nothing.
    std::string write(const SqlGate::Outcome &o)
    {
        if (!o.ok)
            return "refused: " + o.error;
        Result r = run(o.compiled);
        if (!r.error.empty())
            return "failed: " + r.error;
        if (r.changes == 0 && !o.compiled.noChangeError.empty())
            return "denied";
        return "changed " + std::to_string(r.changes);
    }

    std::string scalar(const std::string &sql)
    {
        if (pg) {
            auto c = pg->acquire();
            const auto v = c->scalar(test::portableSql(sql));
            return v ? Text(*v) : "<none>";
        }
        sqlite3_set_authorizer(db, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        std::string v = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char *t = sqlite3_column_text(st, 0);
            v = t ? reinterpret_cast<const char *>(t) : "<null>";
        }
        sqlite3_finalize(st);
        sqlite3_set_authorizer(db, &GateFixture::Authorize, this);
        return v;
    }

    // Anything a client statement must never touch, as SQLite itself sees it.
    static int Authorize(void *self, int action, const char *a, const char *b, const char *, const char *)
    {
        auto *f = static_cast<GateFixture *>(self);
        const std::string s1 = a ? a : "", s2 = b ? b : "";
        switch (action) {
        case SQLITE_READ:
        case SQLITE_UPDATE:
            if (s2 == "SENHA" || s1 == "sessao")
                f->violations.push_back("column " + s1 + "." + s2);
            break;
        case SQLITE_SELECT:
        case SQLITE_INSERT:
        case SQLITE_DELETE:
        case SQLITE_TRANSACTION:
        case SQLITE_RECURSIVE:
            break;
        case SQLITE_FUNCTION: {
            static const std::set<std::string> allowed = {"count", "sum", "max", "min", "avg", "coalesce", "substr",
                                                          "random", "round", "abs", "upper", "lower", "length",
                                                          "trim", "replace", "instr", "like", "current_timestamp",
                                                          "current_date", "current_time", "tavro_endereco_publico"};
            if (!allowed.count(s2))
                f->violations.push_back("function " + s2);
            break;
        }
        default:
            f->violations.push_back("action " + std::to_string(action));
        }
        return SQLITE_OK;
    }

    sqlite3 *db = nullptr;
    QTemporaryDir scratch;
    std::unique_ptr<test::ScratchDatabase> pgdb;
    std::unique_ptr<srv::Storage> pg;   // set when the suite runs on PostgreSQL
    SqlGate::Catalog catalog;
    std::unique_ptr<SqlGate::Gate> gate;
    std::vector<std::string> violations;
};

inline SqlGate::Caller User(std::int64_t id) { return SqlGate::Caller{id, false}; }
// A support account (access level 5): reads every row, writes as any user.
inline SqlGate::Caller Support(std::int64_t id) { return SqlGate::Caller{id, false, 5}; }

}
