#pragma once
// PostgreSQL storage: the four schemas of one database, shared by every server
// process that points at it. Statements are the same the embedded engine runs:
// "?" and "?N" placeholders become "$N", every value is bound, and answers are
// written in the same record text. Write transactions are serializable and run
// again when the database reports a conflict with another transaction.

#include "Storage.h"

#include <array>
#include <atomic>
#include <mutex>
#include <condition_variable>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct pg_cancel;   // libpq's cancel handle

namespace srv {

class PgFeed;

class PgStorage : public Storage {
public:
    // Connects, checks the database and applies the migrations not yet
    // applied (one process at a time). Throws StorageError with one line.
    explicit PgStorage(std::string conninfo, const std::vector<Migration> &migrations = builtinMigrations());
    ~PgStorage() override;

    Lease acquire() override;
    void warm(int connections) override;
    SqlGate::Catalog catalog() override;
    SqlGate::Dialect dialect() const override { return SqlGate::Dialect::Postgres; }
    int schemaVersion() override;
    void setLimits(const StorageLimits &limits) override;
    StorageLimits limits() override;
    void interruptAll() override;
    bool stopping() const override { return m_stopping; }
    // The counters the notifications of every process's commits move, heard on
    // one connection of this storage's own (started by the first call); null
    // while that connection is not listening, so that everything is read.
    const ChangeFeed *changes() const override;
    // The backend that listens ("" before the first call or while it is lost).
    std::string listenerPid() const;
    // How long the listener waits before its first attempt to listen again
    // after a loss (doubling up to two seconds on further failures).
    void setListenRetry(int millis) { m_listenRetryMs = millis; }

    // Moves every identity counter past the largest id its table holds (after
    // rows were written with their ids); a counter never moves back. With a table
    // ("schema.table"), only that table's. The identity columns are read once per storage.
    void advanceSequences(const std::string &table = {});

    // Refused: a password belongs in the password file, never in settings or logs.
    static std::string checkConninfo(const std::string &conninfo);

protected:
    void release(std::unique_ptr<Connection> c) override;

private:
    std::unique_ptr<Connection> open();
    void listen();
    void migrate(const std::vector<Migration> &migrations);
    void loadDateColumns();
    bool isDateColumn(unsigned table, int column);
    std::vector<std::array<std::string, 3>> identityColumns();

    std::string m_conninfo;
    // Every open connection's cancel handle: the stop cuts short what they run.
    // Declared before the pool, which is emptied first.
    std::mutex m_cancelMutex;
    std::set<::pg_cancel *> m_cancels;
    std::mutex m_poolMutex;
    std::vector<std::unique_ptr<Connection>> m_pool;
    std::mutex m_limitsMutex;
    StorageLimits m_limits;
    std::atomic<bool> m_stopping{false};
    // (table oid << 16 | column number) of columns written day first.
    std::mutex m_datesMutex;
    std::set<uint64_t> m_dateColumns;
    std::mutex m_identityMutex;
    std::vector<std::array<std::string, 3>> m_identity;
    bool m_identityRead = false;
    // The listener: its thread is joined in the destructor, before any member goes.
    std::unique_ptr<PgFeed> m_feed;
    mutable std::once_flag m_listenOnce;
    mutable std::thread m_listener;
    mutable std::mutex m_listenMutex;
    std::condition_variable m_listenWake;
    bool m_listenStop = false;
    int m_wakeFd[2] = {-1, -1};
    std::string m_listenerPid;
    std::atomic<int> m_listenRetryMs{100};
    friend class PgConnection;
};

}
