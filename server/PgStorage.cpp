#include "PgStorage.h"

#include "MigrationSteps.h"

#include <RecordText.h>
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace srv {

namespace {

constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700, kBytea = 17;
// Serialises migrations between processes starting at the same time.
constexpr const char *kMigrationLock = "SELECT pg_advisory_xact_lock(7249022)";
const char *const kClientSchemas = "('campanha', 'comum', 'imagens', 'logins')";

struct PgError : StorageError {
    PgError(const std::string &what, std::string s) : StorageError(what), state(std::move(s)) {}
    std::string state;
};

std::string firstLine(const char *text)
{
    std::string s = text ? text : "";
    const auto nl = s.find('\n');
    if (nl != std::string::npos)
        s.resize(nl);
    return s;
}

// PostgreSQL cuts names at 63 bytes; an output name may be a client's whole expression.
constexpr size_t kMaxName = 63;
const std::string kLongName = "tavro_long_name_";

// "?" and "?N" outside quoted texts and names become "$N". With longNames, a
// quoted name too long for PostgreSQL becomes a short stand-in, and
// longNames[k] the name that kLongName + k stands for.
std::string placeholders(const std::string &sql, std::vector<std::string> *longNames = nullptr)
{
    std::string out;
    out.reserve(sql.size() + 16);
    int next = 0;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char ch = sql[i];
        if (ch == '\'' || ch == '"') {
            // A doubled quote stays inside.
            size_t end = sql.find(ch, i + 1);
            while (end != std::string::npos && end + 1 < sql.size() && sql[end + 1] == ch)
                end = sql.find(ch, end + 2);
            const size_t stop = end == std::string::npos ? sql.size() : end + 1;
            if (ch == '"' && longNames && end != std::string::npos && end - i - 1 > kMaxName) {
                std::string name = sql.substr(i + 1, end - i - 1);
                for (size_t q = name.find("\"\""); q != std::string::npos; q = name.find("\"\"", q + 1))
                    name.erase(q, 1);
                auto at = std::find(longNames->begin(), longNames->end(), name);
                if (at == longNames->end())
                    at = longNames->insert(longNames->end(), name);
                out += '"' + kLongName + std::to_string(at - longNames->begin()) + '"';
            } else {
                out.append(sql, i, stop - i);
            }
            i = stop - 1;
            continue;
        }
        if (ch != '?') {
            out += ch;
            continue;
        }
        size_t j = i + 1;
        while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9')
            ++j;
        out += '$';
        if (j > i + 1) {
            out.append(sql, i + 1, j - i - 1);
        } else {
            out += std::to_string(++next);
        }
        i = j - 1;
    }
    return out;
}

// Parameters as texts with their types: numbers typed, texts left for the
// statement to type (so "ID = ?" takes a text holding a number, as on SQLite).
struct Bound {
    std::vector<std::string> texts;
    std::vector<const char *> values;
    std::vector<Oid> types;

    explicit Bound(const Params &params)
    {
        texts.reserve(params.size());
        for (const auto &v : params) {
            if (auto *i = std::get_if<int64_t>(&v)) {
                texts.push_back(std::to_string(*i));
                types.push_back(kInt8);
            } else if (auto *d = std::get_if<double>(&v)) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.17g", *d);
                texts.emplace_back(buf);
                types.push_back(kFloat8);
            } else {
                texts.push_back(std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string());
                types.push_back(0);
            }
        }
        for (size_t i = 0; i < params.size(); ++i)
            values.push_back(isNull(params[i]) ? nullptr : texts[i].c_str());
    }
};

bool retryable(const std::string &state)
{
    return state == "40001" || state == "40P01";
}

using Clock = std::chrono::steady_clock;

}

// The change counters of one process on PostgreSQL, moved by the notifications
// every commit sends. Each counter reads as its own count plus a base that moves
// whenever notifications may have been missed (the listening connection lost),
// so nothing read before that stays valid. The base starts at random: a copy
// that polls several processes never takes one's counter for another's.
class PgFeed : public ChangeFeed {
public:
    PgFeed() : m_slots(new std::atomic<uint64_t>[kSlots]())
    {
        std::random_device rd;
        m_base = ((uint64_t(rd()) << 32) ^ rd()) >> 2;
        char name[24];
        std::snprintf(name, sizeof name, "%08x%08x", rd(), rd());
        m_origin = name;
    }
    std::string origin() const override { return m_origin; }
    uint64_t rights() const override { return m_rights.load(std::memory_order_acquire) + base(); }
    uint64_t queue(int64_t campaign, const std::string &dest, int64_t idDest) const override
    {
        return m_slots[slot(campaign, dest, idDest)].load(std::memory_order_acquire) + base();
    }
    // One notice: "D" (rights) or "F|campaign|dest|id" (a queue); anything else moves everything.
    // A process's own list of them, "@origin;" first and ";" between, counts
    // only on the other processes: its own counters moved at its commit.
    void heard(std::string_view aviso)
    {
        if (aviso.starts_with('@')) {
            const size_t end = aviso.find(';');
            if (end == std::string_view::npos)
                return missed();
            if (aviso.substr(1, end - 1) != m_origin)
                heardList(aviso.substr(end + 1));
            return;
        }
        if (aviso == "D") {
            m_rights.fetch_add(1, std::memory_order_acq_rel);
            return;
        }
        int64_t cmp = 0, id = 0;
        const size_t a = aviso.find('|', 2), b = a == std::string_view::npos ? a : aviso.find('|', a + 1);
        if (aviso.substr(0, 2) != "F|" || b == std::string_view::npos
            || std::from_chars(aviso.data() + 2, aviso.data() + a, cmp).ec != std::errc()
            || std::from_chars(aviso.data() + b + 1, aviso.data() + aviso.size(), id).ec != std::errc()) {
            missed();
            return;
        }
        m_slots[slot(cmp, aviso.substr(a + 1, b - a - 1), id)].fetch_add(1, std::memory_order_acq_rel);
    }
    // A committing connection's own list, "aviso;" each, "*" at the end when cut.
    void heardList(std::string_view list)
    {
        if (!list.empty() && list.back() == '*') {
            missed();
            return;
        }
        for (size_t at = 0; at < list.size();) {
            const size_t end = list.find(';', at);
            heard(list.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            at = end == std::string_view::npos ? list.size() : end + 1;
        }
    }
    void missed() { m_base.fetch_add(1, std::memory_order_acq_rel); }
    std::atomic<bool> live{false};

private:
    uint64_t base() const { return m_base.load(std::memory_order_acquire); }
    std::unique_ptr<std::atomic<uint64_t>[]> m_slots;
    std::atomic<uint64_t> m_rights{0};
    std::atomic<uint64_t> m_base{0};
    std::string m_origin;
};

class PgConnection : public Connection {
public:
    PgConnection(PgStorage *owner, PGconn *db) : m_owner(owner), m_db(db)
    {
        // Notices (a long name cut short, IF NOT EXISTS) are not errors: kept out of the log.
        PQsetNoticeProcessor(m_db, [](void *, const char *) {}, nullptr);
        m_cancel = PQgetCancel(m_db);
        if (m_cancel) {
            std::lock_guard lock(m_owner->m_cancelMutex);
            m_owner->m_cancels.insert(m_cancel);
        }
    }
    ~PgConnection() override
    {
        if (m_cancel) {
            std::lock_guard lock(m_owner->m_cancelMutex);
            m_owner->m_cancels.erase(m_cancel);
            PQfreeCancel(m_cancel);
        }
        PQfinish(m_db);
    }

    void applyLimits(const StorageLimits &l)
    {
        if (l.statementMillis != m_limits.statementMillis || !m_limitsSet)
            simple("SET statement_timeout = " + std::to_string(std::max(0, l.statementMillis)));
        if (l.sortMemoryBytes != m_limits.sortMemoryBytes || !m_limitsSet)
            simple(l.sortMemoryBytes > 0
                       ? "SET work_mem = '" + std::to_string(std::max<int64_t>(l.sortMemoryBytes / 1024, 64)) + "kB'"
                       : std::string("RESET work_mem"));
        m_limits = l;
        m_limitsSet = true;
    }
    void capAnswer(size_t bytes) override { m_limits.maxAnswerBytes = std::min(m_limits.maxAnswerBytes, bytes); }
    bool healthy() const { return PQstatus(m_db) == CONNECTION_OK && !m_inTx; }

    // A statement without parameters (several allowed).
    void simple(const std::string &sql)
    {
        PGresult *r = PQexec(m_db, sql.c_str());
        check(r, "exec");
        PQclear(r);
    }

    int64_t exec(const std::string &sql, const Params &params) override
    {
        stopping();
        Bound b(params);
        const std::string text = placeholders(sql);
        const std::string key = statementKey(text, b);
        const std::string name = prepared(text, key, b);
        PGresult *r = name.empty() ? PQexecParams(m_db, text.c_str(), int(params.size()), b.types.data(),
                                                  b.values.data(), nullptr, nullptr, 0)
                                   : PQexecPrepared(m_db, name.c_str(), int(params.size()), b.values.data(), nullptr,
                                                    nullptr, 0);
        try {
            check(r, "exec");
        } catch (const PgError &e) {
            forgetStale(e, key);
            throw;
        }
        const char *n = PQcmdTuples(r);
        const int64_t changed = n && *n ? std::atoll(n) : 0;
        PQclear(r);
        return changed;
    }

    int64_t lastInsertId() override
    {
        // lastval() fails when nothing was inserted; inside a transaction that
        // failure must not abort the caller's work.
        if (m_inTx)
            simple("SAVEPOINT tavro_lastval");
        PGresult *r = PQexec(m_db, "SELECT lastval()");
        int64_t id = 0;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
            id = std::atoll(PQgetvalue(r, 0, 0));
        PQclear(r);
        if (m_inTx)
            simple(id ? "RELEASE SAVEPOINT tavro_lastval" : "ROLLBACK TO SAVEPOINT tavro_lastval");
        return id;
    }

    void query(const std::string &sql, const Params &params,
               const std::function<bool(const Row &)> &onRow) override
    {
        std::vector<std::string> names;
        Row row;
        row.names = &names;
        stream(sql, params, [&](PGresult *r) {
            const int n = PQnfields(r);
            if (names.empty())
                for (int i = 0; i < n; ++i)
                    names.emplace_back(fieldName(r, i));
            row.values.clear();
            for (int i = 0; i < n; ++i)
                row.values.push_back(value(r, i));
            return onRow(row);
        });
    }

    void textQuery(const std::string &sql, const Params &params,
                   const std::function<bool(const std::vector<std::string> &)> &onRow) override
    {
        std::vector<std::string> values;
        stream(sql, params, [&](PGresult *r) {
            const int n = PQnfields(r);
            values.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                values[size_t(i)] = text(r, i).toStdString();
            return onRow(values);
        });
    }

    std::string recordText(const std::string &sql, const Params &params) override
    {
        RecordText::Writer w;
        std::vector<QString> names;
        stream(sql, params, [&](PGresult *r) {
            const int n = PQnfields(r);
            if (names.empty())
                for (int i = 0; i < n; ++i)
                    names.push_back(QString::fromUtf8(fieldName(r, i).c_str()));
            w.beginRow();
            for (int i = 0; i < n; ++i)
                w.column(names[size_t(i)], text(r, i));
            w.endRow();
            return true;
        });
        return w.text().toStdString();
    }

    void writeTransaction(const std::function<void()> &fn) override
    {
        transaction("BEGIN ISOLATION LEVEL SERIALIZABLE", fn);
    }

    // A write to a row another transaction changed since this one began still
    // fails it (and it runs again); what it only read does not.
    void guardedWriteTransaction(const std::function<void()> &fn) override
    {
        transaction("BEGIN ISOLATION LEVEL REPEATABLE READ", fn);
    }

    std::string claimClause() const override { return " FOR UPDATE SKIP LOCKED"; }

private:
    void transaction(const char *begin, const std::function<void()> &fn)
    {
        thread_local std::mt19937 gen{std::random_device{}()};
        for (int attempt = 0;; ++attempt) {
            simple(begin);
            m_inTx = true;
            try {
                fn();
                commit();
                return;
            } catch (const PgError &e) {
                rollback();
                // Another transaction touched the same rows: run again, a little later.
                if (!retryable(e.state) || attempt >= 30)
                    throw;
                std::this_thread::sleep_for(
                    std::chrono::microseconds(std::uniform_int_distribution<int>(100, 2000 * (1 + attempt % 5))(gen)));
            } catch (...) {
                rollback();
                throw;
            }
        }
    }

    // Commits, and moves this process's counters for what the transaction
    // changed at once, without waiting for its own notifications to come back.
    void commit()
    {
        if (!PQsendQuery(m_db, "SELECT current_setting('tavro.mudou', true); COMMIT"))
            throw PgError("commit: " + firstLine(PQerrorMessage(m_db)), "");
        std::string avisos, error, state;
        bool rolledBack = false;
        while (PGresult *r = PQgetResult(m_db)) {
            const auto st = PQresultStatus(r);
            if (st == PGRES_TUPLES_OK) {
                if (PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
                    avisos = PQgetvalue(r, 0, 0);
            } else if (st == PGRES_COMMAND_OK) {
                rolledBack = std::strcmp(PQcmdStatus(r), "ROLLBACK") == 0;
            } else if (error.empty()) {
                error = "commit: " + firstLine(PQresultErrorMessage(r));
                const char *s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
                state = s ? s : "";
            }
            PQclear(r);
        }
        m_inTx = false;
        if (!error.empty())
            throw PgError(error, state);
        if (rolledBack)
            throw StorageError("commit: the transaction was rolled back");
        if (!avisos.empty() && m_owner->m_feed)
            m_owner->m_feed->heardList(avisos);
    }

    void rollback()
    {
        if (PQtransactionStatus(m_db) != PQTRANS_IDLE)
            PQclear(PQexec(m_db, "ROLLBACK"));
        m_inTx = false;
    }

    void stopping()
    {
        if (m_owner->m_stopping)
            throw StorageError("the server is stopping");
    }

    void check(PGresult *r, const char *what, bool clear = false)
    {
        const auto st = PQresultStatus(r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_SINGLE_TUPLE) {
            if (clear)
                PQclear(r);
            return;
        }
        const std::string msg = r ? firstLine(PQresultErrorMessage(r)) : firstLine(PQerrorMessage(m_db));
        const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const std::string s = state ? state : "";
        PQclear(r);
        throw PgError(std::string(what) + ": " + msg, s);
    }

    // Runs a query one row at a time; onRow answers false to stop.
    void stream(const std::string &sql, const Params &params, const std::function<bool(PGresult *)> &onRow)
    {
        stopping();
        Bound b(params);
        m_longNames.clear();
        const std::string text = placeholders(sql, &m_longNames);
        const std::string key = statementKey(text, b);
        const std::string name = prepared(text, key, b);
        if (!(name.empty() ? PQsendQueryParams(m_db, text.c_str(), int(params.size()), b.types.data(),
                                               b.values.data(), nullptr, nullptr, 0)
                           : PQsendQueryPrepared(m_db, name.c_str(), int(params.size()), b.values.data(), nullptr,
                                                 nullptr, 0)))
            throw PgError("query: " + firstLine(PQerrorMessage(m_db)), "");
        PQsetSingleRowMode(m_db);
        size_t bytes = 0;
        bool more = true, tooLarge = false;
        std::string error, state;
        while (PGresult *r = PQgetResult(m_db)) {
            const auto st = PQresultStatus(r);
            if (st == PGRES_SINGLE_TUPLE && more && error.empty()) {
                int64_t longest = 0;
                for (int i = 0; i < PQnfields(r); ++i) {
                    bytes += size_t(PQgetlength(r, 0, i)) + 1;
                    // A blob arrives as "\x" and two hex digits a byte.
                    const int64_t n = PQgetlength(r, 0, i);
                    longest = std::max<int64_t>(longest, PQftype(r, i) == kBytea ? (n - 2) / 2 : n);
                }
                try {
                    // PostgreSQL has no bound of its own below 1 GB: a value the
                    // statement built past max_value fails it, as on SQLite.
                    if (longest > m_limits.maxValueBytes)
                        throw StorageError("query: a value longer than " + std::to_string(m_limits.maxValueBytes) +
                                           " bytes");
                    if (bytes > m_limits.maxAnswerBytes) {
                        tooLarge = true;
                        throw StorageError("query: answer larger than " + std::to_string(m_limits.maxAnswerBytes) +
                                           " bytes");
                    }
                    more = onRow(r);
                } catch (const std::exception &e) {
                    error = e.what();
                }
                // Past the cap nothing more is computed: the statement is cancelled.
                if (tooLarge)
                    if (PGcancel *cancel = PQgetCancel(m_db)) {
                        char buf[256];
                        PQcancel(cancel, buf, sizeof buf);
                        PQfreeCancel(cancel);
                    }
                // Otherwise the rest, if any, is read and dropped: a cancel request costs
                // a connection of its own, more than the few rows a caller leaves.
            } else if (st != PGRES_SINGLE_TUPLE && st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK && more &&
                       error.empty()) {
                error = "query: " + firstLine(PQresultErrorMessage(r));
                const char *s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
                state = s ? s : "";
            }
            PQclear(r);
        }
        if (tooLarge)
            throw AnswerTooLarge(error);
        if (!error.empty()) {
            PgError e(error, state);
            forgetStale(e, key);
            throw e;
        }
    }

    // A statement the server runs again and again (the channel's polls, the
    // session check) is parsed and planned once per connection: from its
    // second run it is prepared under a name. The key holds the parameters'
    // types, which the statement's plan depends on.
    static std::string statementKey(const std::string &text, const Bound &b)
    {
        std::string key = text;
        key += '\0';
        for (const Oid t : b.types)
            key += std::to_string(t) + ',';
        return key;
    }
    // The prepared statement's name, or "" to run it unnamed this time.
    std::string prepared(const std::string &text, const std::string &key, const Bound &b)
    {
        constexpr size_t kMaxPrepared = 256;
        if (const auto at = m_prepared.find(key); at != m_prepared.end())
            return at->second;
        // Clients' own statements are seldom the same twice: not worth a round trip at first.
        if (m_seen.insert(key).second) {
            if (m_seen.size() > 4 * kMaxPrepared)
                m_seen.clear();
            return {};
        }
        if (m_prepared.size() >= kMaxPrepared) {
            simple("DEALLOCATE ALL");
            m_prepared.clear();
        }
        const std::string name = "tavro_" + std::to_string(++m_preparedCount);
        check(PQprepare(m_db, name.c_str(), text.c_str(), int(b.types.size()), b.types.data()), "prepare", true);
        m_prepared.emplace(key, name);
        return name;
    }
    // A plan made before the tables changed under it (another process's
    // migration) cannot answer rows of a new shape: it is made again next time.
    void forgetStale(const PgError &e, const std::string &key)
    {
        if (e.state == "0A000")
            m_prepared.erase(key);
    }

    // A column's output name, the long one where a stand-in was sent.
    std::string fieldName(PGresult *r, int i) const
    {
        const std::string n = PQfname(r, i);
        if (n.compare(0, kLongName.size(), kLongName) == 0) {
            const size_t k = std::strtoul(n.c_str() + kLongName.size(), nullptr, 10);
            if (k < m_longNames.size())
                return m_longNames[k];
        }
        return n;
    }

    Value value(PGresult *r, int i)
    {
        if (PQgetisnull(r, 0, i))
            return {};
        const char *v = PQgetvalue(r, 0, i);
        switch (PQftype(r, i)) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: return int64_t(std::atoll(v));
        case kBool: return int64_t(v[0] == 't' ? 1 : 0);
        case kFloat4:
        case kFloat8: return std::strtod(v, nullptr);
        case kNumeric:
            // Sums of whole numbers are whole; averages and the like are reals.
            if (!std::strpbrk(v, ".eEN"))
                return int64_t(std::atoll(v));
            return std::strtod(v, nullptr);
        default: return std::string(v, size_t(PQgetlength(r, 0, i)));
        }
    }

    // As the embedded engine writes the value in record text.
    QString text(PGresult *r, int i)
    {
        const Value v = value(r, i);
        if (isNull(v))
            return {};
        if (auto *s = std::get_if<std::string>(&v)) {
            const QString t = QString::fromStdString(*s);
            const Oid table = PQftable(r, i);
            if (table != InvalidOid && m_owner->isDateColumn(table, PQftablecol(r, i)))
                return RecordText::SqlDateTimeToText(t);
            return t;
        }
        return QString::fromStdString(valueText(v));
    }

    PgStorage *m_owner;
    PGconn *m_db;
    PGcancel *m_cancel = nullptr;
    StorageLimits m_limits;
    bool m_limitsSet = false;
    bool m_inTx = false;
    std::vector<std::string> m_longNames;   // of the statement being read
    std::unordered_map<std::string, std::string> m_prepared;   // statement key -> name
    std::unordered_set<std::string> m_seen;                   // keys run once
    uint64_t m_preparedCount = 0;
};

bool PgStorage::isDateColumn(unsigned table, int column)
{
    std::lock_guard l(m_datesMutex);
    return m_dateColumns.count((uint64_t(table) << 16) | uint64_t(column & 0xffff)) > 0;
}

std::string PgStorage::checkConninfo(const std::string &conninfo)
{
    char *err = nullptr;
    PQconninfoOption *opts = PQconninfoParse(conninfo.c_str(), &err);
    if (!opts) {
        const std::string msg = err ? firstLine(err) : "invalid connection string";
        PQfreemem(err);
        return "pg_conninfo: " + msg;
    }
    std::string out;
    for (PQconninfoOption *o = opts; o->keyword; ++o)
        if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val)
            out = "pg_conninfo must not hold a password: put it in the PostgreSQL password file (~/.pgpass or PGPASSFILE)";
    PQconninfoFree(opts);
    return out;
}

PgStorage::PgStorage(std::string conninfo, const std::vector<Migration> &migrations)
    : m_conninfo(std::move(conninfo))
{
    if (const auto err = checkConninfo(m_conninfo); !err.empty())
        throw StorageError(err);
    migrate(migrations);
    loadDateColumns();
    m_feed = std::make_unique<PgFeed>();
}

PgStorage::~PgStorage()
{
    {
        std::lock_guard lock(m_listenMutex);
        m_listenStop = true;
        if (m_wakeFd[1] >= 0)
            (void)!::write(m_wakeFd[1], "x", 1);
    }
    m_listenWake.notify_all();
    if (m_listener.joinable())
        m_listener.join();
    for (const int fd : m_wakeFd)
        if (fd >= 0)
            ::close(fd);
}

const ChangeFeed *PgStorage::changes() const
{
    std::call_once(m_listenOnce, [this] {
        auto *self = const_cast<PgStorage *>(this);
        if (::pipe2(self->m_wakeFd, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_listener = std::thread([self] { self->listen(); });
    });
    return m_feed && m_feed->live.load(std::memory_order_acquire) ? m_feed.get() : nullptr;
}

std::string PgStorage::listenerPid() const
{
    std::lock_guard lock(m_listenMutex);
    return m_listenerPid;
}

// One connection listens for every process's notices and moves the counters.
// It notices its loss by the socket (the backend ended, the connection broke:
// the read fails) and, for a link that goes silent, by a ping every second
// without news that must be answered within two. From the loss until it listens
// again the counters are not offered, and they all move on both sides of it.
void PgStorage::listen()
{
    using namespace std::chrono;
    int retryMs = m_listenRetryMs;
    for (;;) {
        {
            std::unique_lock lock(m_listenMutex);
            if (m_listenStop)
                return;
        }
        const char *keys[] = {"dbname", "application_name", nullptr};
        const char *values[] = {m_conninfo.c_str(), "tavro-escuta", nullptr};
        PGconn *db = PQconnectdbParams(keys, values, 1);
        PGresult *r = PQstatus(db) == CONNECTION_OK ? PQexec(db, "LISTEN tavro_mudou") : nullptr;
        const bool listening = r && PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (listening && PQsetnonblocking(db, 1) == 0) {
            retryMs = m_listenRetryMs;
            {
                std::lock_guard lock(m_listenMutex);
                m_listenerPid = std::to_string(PQbackendPID(db));
            }
            m_feed->missed();
            m_feed->live.store(true, std::memory_order_release);
            auto lastNews = steady_clock::now();
            std::optional<steady_clock::time_point> pinged;
            for (;;) {
                pollfd fds[2] = {{PQsocket(db), POLLIN, 0}, {m_wakeFd[0], POLLIN, 0}};
                const int n = ::poll(fds, 2, 250);
                if (n < 0 && errno != EINTR)
                    break;
                if (fds[1].revents)
                    break;
                const auto now = steady_clock::now();
                if (fds[0].revents) {
                    if (!PQconsumeInput(db))
                        break;
                    bool failed = false;
                    while (!PQisBusy(db)) {
                        PGresult *res = PQgetResult(db);
                        if (!res)
                            break;
                        failed |= PQresultStatus(res) != PGRES_TUPLES_OK;
                        PQclear(res);
                        pinged.reset();
                    }
                    if (failed)
                        break;
                    while (PGnotify *note = PQnotifies(db)) {
                        m_feed->heard(note->extra ? note->extra : "");
                        PQfreemem(note);
                    }
                    lastNews = now;
                }
                if (PQstatus(db) != CONNECTION_OK)
                    break;
                if (pinged && now - *pinged > seconds(2))
                    break;
                if (!pinged && now - lastNews > seconds(1)) {
                    if (!PQsendQuery(db, "SELECT 1"))
                        break;
                    PQflush(db);
                    pinged = now;
                }
            }
            m_feed->live.store(false, std::memory_order_release);
            m_feed->missed();
            std::lock_guard lock(m_listenMutex);
            m_listenerPid.clear();
        }
        PQfinish(db);
        std::unique_lock lock(m_listenMutex);
        m_listenWake.wait_for(lock, milliseconds(retryMs), [this] { return m_listenStop; });
        retryMs = std::max(retryMs, std::min(retryMs * 2, 2000));
    }
}

std::unique_ptr<Connection> PgStorage::open()
{
    PGconn *db = PQconnectdb(m_conninfo.c_str());
    if (PQstatus(db) != CONNECTION_OK) {
        const std::string msg = firstLine(PQerrorMessage(db));
        PQfinish(db);
        throw StorageError("cannot connect to PostgreSQL: " + msg);
    }
    auto c = std::make_unique<PgConnection>(this, db);
    // Texts compare and sort by their bytes and dates are UTC, as on the
    // embedded engine; functions come only from the system catalogue.
    c->simple("SET TimeZone = 'UTC'; SET DateStyle = 'ISO, YMD'; SET extra_float_digits = 1;"
              " SET client_encoding = 'UTF8'; SET search_path = pg_catalog, pg_temp");
    c->applyLimits(limits());
    return c;
}

Storage::Lease PgStorage::acquire()
{
    {
        std::lock_guard lock(m_poolMutex);
        while (!m_pool.empty()) {
            auto c = std::move(m_pool.back());
            m_pool.pop_back();
            auto *pc = static_cast<PgConnection *>(c.get());
            if (!pc->healthy())
                continue;
            pc->applyLimits(limits());
            return Lease(this, std::move(c));
        }
    }
    return Lease(this, open());
}

// A new PostgreSQL backend reads the catalogue entries of every table it
// touches on first use (tens of milliseconds over a few statements): made at
// start, in parallel, so the first calls find connections that have done it.
void PgStorage::warm(int connections)
{
    std::string touch;
    {
        auto c = acquire();
        c->query("SELECT table_schema, table_name FROM information_schema.tables WHERE table_type = 'BASE TABLE'"
                 " AND table_schema IN ('campanha', 'comum', 'imagens', 'logins')",
                 {}, [&](const Row &r) {
                     touch += "EXPLAIN SELECT * FROM " + valueText(r[0]) + "." + valueText(r[1]) + ";";
                     return true;
                 });
    }
    std::vector<std::unique_ptr<Connection>> made(size_t(std::max(0, connections)));
    std::vector<std::thread> threads;
    for (auto &slot : made)
        threads.emplace_back([&, s = &slot] {
            try {
                auto c = open();
                static_cast<PgConnection *>(c.get())->simple(touch);
                *s = std::move(c);
            } catch (const std::exception &) {
                // Not fatal: a call opens its own connection as before.
            }
        });
    for (auto &t : threads)
        t.join();
    std::lock_guard lock(m_poolMutex);
    for (auto &c : made)
        if (c)
            m_pool.push_back(std::move(c));
}

void PgStorage::release(std::unique_ptr<Connection> c)
{
    std::lock_guard lock(m_poolMutex);
    m_pool.push_back(std::move(c));
}

void PgStorage::setLimits(const StorageLimits &limits)
{
    std::lock_guard l(m_limitsMutex);
    m_limits = limits;
}

StorageLimits PgStorage::limits()
{
    std::lock_guard l(m_limitsMutex);
    return m_limits;
}

void PgStorage::interruptAll()
{
    m_stopping = true;
    // A statement already running would otherwise go on to its time limit and hold
    // the stop that long; a cancel reaching an idle connection does nothing.
    std::lock_guard lock(m_cancelMutex);
    for (PGcancel *c : m_cancels) {
        char buf[256];
        PQcancel(c, buf, sizeof buf);
    }
}

int PgStorage::schemaVersion()
{
    auto c = acquire();
    return int(valueInt(c->scalar("SELECT coalesce(max(numero), 0) FROM tavro.versao").value_or(Value())));
}

void PgStorage::migrate(const std::vector<Migration> &migrations)
{
    auto lease = acquire();
    auto &c = static_cast<PgConnection &>(*lease);
    int known = 0;
    for (const auto &m : migrations)
        known = std::max(known, m.number);
    c.writeTransaction([&] {
        c.simple(kMigrationLock);
        c.simple("CREATE SCHEMA IF NOT EXISTS tavro;"
                 " CREATE TABLE IF NOT EXISTS tavro.versao (numero integer NOT NULL)");
        const int current = int(valueInt(c.scalar("SELECT coalesce(max(numero), 0) FROM tavro.versao").value_or(Value())));
        if (current > known)
            throw StorageError("the database's schema (" + std::to_string(current) + ") is newer than this program's (" +
                               std::to_string(known) + ")");
        for (const auto &m : migrations) {
            if (m.number <= current)
                continue;
            try {
                c.simple(m.pgSql.empty() ? m.sql : m.pgSql);
                runMigrationStep(m, c);
            } catch (const std::exception &e) {
                throw StorageError("migration " + m.name + ": " + e.what());
            }
            c.exec("INSERT INTO tavro.versao (numero) VALUES (?)", {Value(int64_t(m.number))});
        }
    });
}

void PgStorage::loadDateColumns()
{
    auto c = acquire();
    std::set<uint64_t> cols;
    c->query("SELECT a.attrelid::bigint, a.attnum FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid"
             " JOIN pg_namespace n ON n.oid = t.typnamespace"
             " WHERE n.nspname = 'tavro' AND t.typname = 'datetime' AND NOT a.attisdropped",
             {}, [&](const Row &r) {
                 cols.insert((uint64_t(valueInt(r[0])) << 16) | uint64_t(valueInt(r[1]) & 0xffff));
                 return true;
             });
    std::lock_guard l(m_datesMutex);
    m_dateColumns = std::move(cols);
}

SqlGate::Catalog PgStorage::catalog()
{
    auto c = acquire();
    SqlGate::Catalog cat;
    std::string schema, table;
    std::vector<std::string> cols, types;
    auto flush = [&] {
        if (!table.empty())
            cat.addTable(schema, table, cols, types);
        cols.clear();
        types.clear();
    };
    c->query(std::string("SELECT table_schema, table_name, column_name, data_type, coalesce(domain_name, '')"
                         " FROM information_schema.columns WHERE table_schema IN ") + kClientSchemas +
                 " ORDER BY table_schema, table_name, ordinal_position",
             {}, [&](const Row &r) {
                 const std::string s = valueText(r[0]), t = valueText(r[1]);
                 if (s != schema || t != table) {
                     flush();
                     schema = s;
                     table = t;
                 }
                 // Stored lower case (unquoted names); the gate names columns in
                 // its answers and refusals as the shared migrations declare them.
                 std::string col = valueText(r[2]);
                 for (auto &ch : col)
                     ch = char(std::toupper(static_cast<unsigned char>(ch)));
                 cols.push_back(col);
                 types.push_back(valueText(r[4]) == "datetime" ? "datetime"
                                                               : SqlGate::Catalog::TypeClass(valueText(r[3])));
                 return true;
             });
    flush();
    return cat;
}

std::vector<std::array<std::string, 3>> PgStorage::identityColumns()
{
    std::lock_guard l(m_identityMutex);
    if (!m_identityRead) {
        auto c = acquire();
        // From the system catalogue: information_schema.columns costs the database tens of
        // milliseconds a read.
        c->query(std::string("SELECT n.nspname, c.relname, a.attname FROM pg_catalog.pg_attribute a"
                             " JOIN pg_catalog.pg_class c ON c.oid = a.attrelid"
                             " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE a.attidentity <> '' AND NOT a.attisdropped AND c.relkind IN ('r', 'p')"
                             " AND n.nspname IN ") + kClientSchemas,
                 {}, [&](const Row &r) {
                     m_identity.push_back({valueText(r[0]), valueText(r[1]), valueText(r[2])});
                     return true;
                 });
        m_identityRead = true;
    }
    return m_identity;
}

void PgStorage::advanceSequences(const std::string &table)
{
    std::string only = table;
    for (auto &ch : only)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const auto ids = identityColumns();
    auto c = acquire();
    for (const auto &[s, t, col] : ids) {
        const std::string name = s + "." + t;
        if (!only.empty() && name != only)
            continue;
        // Never backwards: ids handed out before, whose rows were deleted since, are
        // still known to peers (a reused channel id reads as already delivered).
        c->query("SELECT setval(s.q, greatest(m.v, 1), m.v > 0) FROM (SELECT pg_get_serial_sequence(?, ?)::regclass AS q) s,"
                 " LATERAL (SELECT greatest(coalesce(max(" + col + "), 0), coalesce(pg_sequence_last_value(s.q), 0)) AS v"
                 " FROM " + name + ") m",
                 {Value(name), Value(col)}, [](const Row &) { return true; });
    }
}

}
