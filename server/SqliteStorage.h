#pragma once
// SQLite storage: one file per schema in the data folder, attached under the
// schema's name on every connection; WAL, busy timeout, foreign keys, RAND()
// and LEFT(). Writes are serialised inside the process so that concurrent
// requests never spin on the database lock.

#include "Storage.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace srv {

class SqliteStorage : public Storage {
public:
    static const std::vector<std::string> &schemas();

    // Opens (creating when missing) the data folder's files and applies the
    // migrations not yet applied. Throws StorageError on failure.
    explicit SqliteStorage(std::filesystem::path dataDir,
                           const std::vector<Migration> &migrations = builtinMigrations());
    ~SqliteStorage() override;

    Lease acquire() override;
    SqlGate::Catalog catalog() override;
    SqlGate::Dialect dialect() const override { return SqlGate::Dialect::Sqlite; }
    int schemaVersion() override;
    void setLimits(const StorageLimits &limits) override;
    StorageLimits limits() override;
    void interruptAll() override;
    bool stopping() const override { return m_stopping; }
    // Process-wide, before any database is opened: the engine's heap never
    // exceeds heapBytes, and allocations check the statement's time budget.
    static bool installProcessLimits(int64_t heapBytes);
    const ChangeFeed *changes() const override;

protected:
    void release(std::unique_ptr<Connection> c) override;

private:
    std::unique_ptr<Connection> open();
    void migrate(const std::vector<Migration> &migrations);
    void watchChanges(Connection &conn);

    std::filesystem::path m_dir;
    std::mutex m_poolMutex;
    std::vector<std::unique_ptr<Connection>> m_pool;
    std::mutex m_writeMutex;
    std::mutex m_limitsMutex;
    StorageLimits m_limits;
    std::atomic<bool> m_stopping{false};
    std::unique_ptr<class SqliteFeed> m_feed;
    friend class SqliteConnection;
};

}
