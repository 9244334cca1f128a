#pragma once
// The rules database of engine tests: SQLite in memory (or a file given), answering the
// engines through the same statement cache the data module uses. While it lives it is
// the engines' database.

#include "IBancoRegras.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

class BancoMemoria : public IBancoRegras {
public:
    explicit BancoMemoria(const QString &arquivo = QStringLiteral(":memory:"))
    {
        if (sqlite3_open(arquivo.toUtf8().constData(), &m_db) != SQLITE_OK)
            ADD_FAILURE() << "open " << arquivo.toStdString() << ": " << sqlite3_errmsg(m_db);
        sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
        m_cache.reabre(m_db);
        Regras::UsaBanco([this]() -> IBancoRegras * { return this; });
    }
    ~BancoMemoria() override
    {
        Regras::UsaBanco({});
        m_cache.reabre(nullptr);
        sqlite3_close_v2(m_db);
    }
    BancoMemoria(const BancoMemoria &) = delete;
    BancoMemoria &operator=(const BancoMemoria &) = delete;

    Sql::Comando Prepara(const QString &sql) override { return m_cache.prepara(sql); }

    // Runs a script of statements; false, with the message as a test failure, when it fails.
    bool ExecDD(const QString &sql)
    {
        char *erro = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &erro);
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "") << " in " << sql.toStdString();
        sqlite3_free(erro);
        return rc == SQLITE_OK;
    }

    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    Sql::Cache m_cache;
};
