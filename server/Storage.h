#pragma once
// The server's storage, behind one interface so that the methods do not depend
// on the database engine. Statements reaching it are written by the server
// itself (or by the SQL gate); values always travel as bound parameters.

#include <SqlGate.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace srv {

using Value = std::variant<std::monostate, int64_t, double, std::string>;
using Params = std::vector<Value>;

inline bool isNull(const Value &v) { return std::holds_alternative<std::monostate>(v); }
std::string valueText(const Value &v);
int64_t valueInt(const Value &v);

// A failure of the database itself (not of the caller's input).
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A query that answered more than its cap: stopped there.
struct AnswerTooLarge : StorageError {
    using StorageError::StorageError;
};

// Bounds on what one statement may cost. Client statements are written by the
// SQL gate but their expressions are the caller's: without these one of them
// can build gigabyte strings or run for minutes.
struct StorageLimits {
    int64_t maxValueBytes = 16 * 1024 * 1024;   // longest text or blob a statement may make
    int statementMillis = 5000;                  // each statement's time budget (0: none)
    size_t maxAnswerBytes = 32 * 1024 * 1024;   // values one query may hand back in all
    // Memory one sort or hash of a statement takes before it spills to disk
    // (PostgreSQL's work_mem; 0 keeps the database's setting). SQLite's heap
    // is bounded for the whole process instead.
    int64_t sortMemoryBytes = 0;
};

// A numbered schema change. sql runs on every engine unless the engine has
// its own text for the same number (pgSql: server/migrations/postgres/).
struct Migration {
    int number;
    std::string name;
    std::string sql;
    std::string pgSql;
};
// The migrations built into the program, in order.
const std::vector<Migration> &builtinMigrations();

// One result row: column names and values as the engine gives them.
struct Row {
    const std::vector<std::string> *names = nullptr;
    std::vector<Value> values;
    const Value &operator[](size_t i) const { return values[i]; }
};

class Connection {
public:
    virtual ~Connection() = default;
    // Runs a statement; answers the number of rows changed.
    virtual int64_t exec(const std::string &sql, const Params &params = {}) = 0;
    virtual int64_t lastInsertId() = 0;
    // Calls onRow for every row; onRow returns false to stop early.
    virtual void query(const std::string &sql, const Params &params,
                       const std::function<bool(const Row &)> &onRow) = 0;
    // Every row's values as record text writes them (reals with a decimal
    // comma, dates day first, nulls empty).
    virtual void textQuery(const std::string &sql, const Params &params,
                           const std::function<bool(const std::vector<std::string> &)> &onRow) = 0;
    // Record text of every row, as the clients read it (UTF-8).
    virtual std::string recordText(const std::string &sql, const Params &params) = 0;
    // The first column of the first row, if any.
    std::optional<Value> scalar(const std::string &sql, const Params &params = {});
    // Lowers the answer cap of this connection's queries until it goes back to the pool.
    virtual void capAnswer(size_t bytes) = 0;
    // Runs fn inside one write transaction; rolled back when fn throws.
    virtual void writeTransaction(const std::function<void()> &fn) = 0;
    // The same for work whose first statement writes and which touches few
    // of the schemas: on SQLite only those it touches are locked, each as it
    // is first touched, instead of every attached file. fn is run again from
    // the start when another writer committed between its reads and its writes.
    virtual void narrowWriteTransaction(const std::function<void()> &fn) { writeTransaction(fn); }
    // The narrow one for work that guards what it shares with other
    // processes by what it writes (the channel's claims, each write naming
    // its claim): fn is run again when another transaction changed a row it
    // changes. On PostgreSQL only then: it runs at repeatable read, so that
    // its many reads set no traps for the other processes' writers.
    virtual void guardedWriteTransaction(const std::function<void()> &fn) { narrowWriteTransaction(fn); }
    // Runs fn's reads together where that costs less than one by one (on
    // SQLite one read transaction instead of one per statement). No writes.
    virtual void readTogether(const std::function<void()> &fn) { fn(); }
    // The engine handle for the SQL gate's catalogue (null for other engines).
    virtual sqlite3 *sqliteHandle() { return nullptr; }
    // Appended to a sub-select that picks one row for this transaction to
    // claim: other processes skip the rows it holds instead of waiting for them.
    virtual std::string claimClause() const { return {}; }
};

// Counters that move after every commit that may change who polls what on
// the live channel (campaigns, characters, invitations, grants) or that
// queues a command for an addressee, whoever committed it. What was read from
// the database stays true while its counter has not moved, so the channel
// answers most polls from memory. Collisions between addressees only move a
// counter more often than needed.
class ChangeFeed {
public:
    virtual ~ChangeFeed() = default;
    virtual uint64_t rights() const = 0;
    virtual uint64_t queue(int64_t campaign, const std::string &dest, int64_t idDest) const = 0;
    // The name this process signs the notices it sends itself with, empty
    // where the engine's own triggers move the counters.
    virtual std::string origin() const { return {}; }

    // The queue counters are kept in this many slots, an addressee's picked by its hash.
    static constexpr size_t kSlots = size_t(1) << 16;
    static size_t slot(int64_t campaign, std::string_view dest, int64_t idDest)
    {
        uint64_t h = uint64_t(campaign) * 0x9E3779B97F4A7C15ull ^ uint64_t(idDest) * 0xC2B2AE3D27D4EB4Full;
        for (const char ch : dest)
            h = (h ^ uint8_t(ch)) * 0x100000001B3ull;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return size_t(h & (kSlots - 1));
    }
};

class Storage {
public:
    virtual ~Storage() = default;
    // A connection for the calling thread's current request, returned to the
    // pool when the handle goes.
    class Lease {
    public:
        Lease(Storage *s, std::unique_ptr<Connection> c) : m_s(s), m_c(std::move(c)) {}
        Lease(Lease &&) = default;
        ~Lease() { if (m_c) m_s->release(std::move(m_c)); }
        Connection *operator->() const { return m_c.get(); }
        Connection &operator*() const { return *m_c; }
    private:
        Storage *m_s;
        std::unique_ptr<Connection> m_c;
    };
    virtual Lease acquire() = 0;

    // The schemas, tables and columns clients may name, and how the gate
    // writes statements for this engine.
    virtual SqlGate::Catalog catalog() = 0;
    virtual SqlGate::Dialect dialect() const = 0;
    virtual int schemaVersion() = 0;
    // Applies to every statement started afterwards, on every connection.
    virtual void setLimits(const StorageLimits &limits) = 0;
    virtual StorageLimits limits() = 0;
    // Interrupts running statements and fails new ones: the server is stopping.
    virtual void interruptAll() = 0;
    // Whether interruptAll was called: a statement that failed since may only
    // have been cut short.
    virtual bool stopping() const = 0;
    // Opens up to this many connections before the first call, so the first
    // callers don't wait for them to be made.
    virtual void warm(int connections) { (void)connections; }
    // The change counters every writer of this database moves, or null when
    // some writer may not (then nothing read may be kept).
    virtual const ChangeFeed *changes() const { return nullptr; }

protected:
    virtual void release(std::unique_ptr<Connection> c) = 0;
};

}
