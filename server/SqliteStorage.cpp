#include "SqliteStorage.h"

#include "MigrationSteps.h"

#include <IniDocument.h>
#include <Policy.h>
#include <RecordText.h>
#include <SqlComando.h>
#include <VisaoJogador.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstring>
#include <random>
#include <thread>
#include <unordered_map>
#include <utility>

namespace srv {

std::string valueText(const Value &v)
{
    if (auto *i = std::get_if<int64_t>(&v))
        return std::to_string(*i);
    if (auto *d = std::get_if<double>(&v))
        return RecordText::FormatReal(*d).toStdString();
    if (auto *s = std::get_if<std::string>(&v))
        return *s;
    return {};
}

int64_t valueInt(const Value &v)
{
    if (auto *i = std::get_if<int64_t>(&v))
        return *i;
    if (auto *d = std::get_if<double>(&v))
        return static_cast<int64_t>(*d);
    if (auto *s = std::get_if<std::string>(&v)) {
        try {
            return std::stoll(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::optional<Value> Connection::scalar(const std::string &sql, const Params &params)
{
    std::optional<Value> out;
    query(sql, params, [&](const Row &r) {
        if (!r.values.empty())
            out = r.values[0];
        return false;
    });
    return out;
}

namespace {

void randFunc(sqlite3_context *ctx, int, sqlite3_value **)
{
    thread_local std::mt19937_64 gen{std::random_device{}()};
    sqlite3_result_double(ctx, std::uniform_real_distribution<double>(0.0, 1.0)(gen));
}

// LEFT(text, n): the first n characters (not bytes) of the text.
void leftFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = reinterpret_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    int pos = 0;
    sqlite3_int64 chars = 0;
    while (pos < bytes && chars < n) {
        ++pos;
        while (pos < bytes && (s[pos] & 0xC0) == 0x80)
            ++pos;
        ++chars;
    }
    sqlite3_result_text(ctx, reinterpret_cast<const char *>(s), n <= 0 ? 0 : pos, SQLITE_TRANSIENT);
}

// tavro_sem_acento(text): the text with its accented letters made plain (search keys).
void semAcentoFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const std::string plain = SqlGate::WithoutAccents(std::string_view(s, std::size_t(sqlite3_value_bytes(argv[0]))));
    sqlite3_result_text(ctx, plain.data(), int(plain.size()), SQLITE_TRANSIENT);
}

// tavro_vtt_jogador(text): a scene document as anyone but the campaign's master reads it
// (the read rule of campanha.campanha VTT).
void vttJogadorFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray out =
        Cena::DocumentoDoJogador(QString::fromUtf8(s, qsizetype(sqlite3_value_bytes(argv[0])))).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// tavro_turnos_jogador(text): the turn log as anyone but the campaign's master reads it
// (the read rule of campanha.campanha TURNOS).
void turnosJogadorFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray out =
        Cena::TurnosDoJogador(QString::fromUtf8(s, qsizetype(sqlite3_value_bytes(argv[0])))).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// tavro_endereco_publico(text, locais): 1 when an address other copies fetch may be stored
// (SqlGate::PublicAddress), else 0.
void enderecoPublicoFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    const auto *s = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const bool locais = sqlite3_value_int(argv[1]) != 0;
    sqlite3_result_int(
        ctx, SqlGate::PublicAddress(std::string_view(s, std::size_t(sqlite3_value_bytes(argv[0]))), locais) ? 1 : 0);
}

// tavro_ini_valor(doc, section, key): the value of a key of an INI document as the INI
// reader gives it, NULL when absent (the campaign's house rules in row rules).
void iniValorFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    auto texto = [&](int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[i])),
                                 qsizetype(sqlite3_value_bytes(argv[i])));
    };
    IniDocument d;
    d.setText(texto(0));
    if (!d.hasKey(texto(1), texto(2))) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray out = d.value(texto(1), texto(2)).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// The running statement's deadline on this thread. Besides the progress
// handler (which the engine only calls between rows and at loops), every
// allocation checks it: a single function call over a long text cannot run on
// unnoticed, since each text it makes is allocated.
using SteadyClock = std::chrono::steady_clock;
thread_local SteadyClock::time_point t_deadline = SteadyClock::time_point::max();
std::atomic<bool> g_stopping{false};
sqlite3_mem_methods g_baseMalloc;

bool overBudget()
{
    return t_deadline != SteadyClock::time_point::max() && (g_stopping || SteadyClock::now() > t_deadline);
}

// The engine's heap, counted here rather than by its own statistics: those
// take one process-wide mutex on every allocation.
std::atomic<int64_t> g_heapUsed{0};
int64_t g_heapLimit = 0;   // 0: no limit

bool overHeap(int64_t more)
{
    return g_heapLimit > 0 && more > 0 && g_heapUsed.load(std::memory_order_relaxed) + more > g_heapLimit;
}

void *budgetMalloc(int n)
{
    if (overBudget() || overHeap(n))
        return nullptr;
    void *p = g_baseMalloc.xMalloc(n);
    if (p)
        g_heapUsed.fetch_add(g_baseMalloc.xSize(p), std::memory_order_relaxed);
    return p;
}

void budgetFree(void *p)
{
    if (p)
        g_heapUsed.fetch_sub(g_baseMalloc.xSize(p), std::memory_order_relaxed);
    g_baseMalloc.xFree(p);
}

void *budgetRealloc(void *p, int n)
{
    const int64_t before = p ? g_baseMalloc.xSize(p) : 0;
    if (overBudget() || overHeap(int64_t(n) - before))
        return nullptr;
    void *q = g_baseMalloc.xRealloc(p, n);
    if (q)
        g_heapUsed.fetch_add(int64_t(g_baseMalloc.xSize(q)) - before, std::memory_order_relaxed);
    return q;
}

// instr() in linear time: the engine's own compares at every position, so a
// long needle in a long haystack takes hours inside one call.
void instrFunc(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const int t0 = sqlite3_value_type(argv[0]);
    const int t1 = sqlite3_value_type(argv[1]);
    if (t0 == SQLITE_NULL || t1 == SQLITE_NULL)
        return;
    const bool bytes = t0 == SQLITE_BLOB && t1 == SQLITE_BLOB;
    const void *hay = bytes ? sqlite3_value_blob(argv[0]) : static_cast<const void *>(sqlite3_value_text(argv[0]));
    const int hayLen = sqlite3_value_bytes(argv[0]);
    const void *needle = bytes ? sqlite3_value_blob(argv[1]) : static_cast<const void *>(sqlite3_value_text(argv[1]));
    const int needleLen = sqlite3_value_bytes(argv[1]);
    if (needleLen == 0) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    if (!needle || (hayLen > 0 && !hay)) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (hayLen < needleLen) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto *found = static_cast<const unsigned char *>(memmem(hay, size_t(hayLen), needle, size_t(needleLen)));
    if (!found) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto *p = static_cast<const unsigned char *>(hay);
    sqlite3_int64 pos = 1;
    for (; p < found; ++p)
        if (bytes || (*p & 0xC0) != 0x80)
            ++pos;
    sqlite3_result_int64(ctx, pos);
}

[[noreturn]] void fail(sqlite3 *db, const std::string &what)
{
    throw StorageError(what + ": " + sqlite3_errmsg(db));
}

}

// The change counters in a small file of the data folder that every process
// opening the folder maps: each one's commits move them for all the others.
class SqliteFeed : public ChangeFeed {
public:
    static std::unique_ptr<SqliteFeed> open(const std::filesystem::path &file)
    {
        const size_t bytes = (2 + kSlots) * sizeof(uint64_t);
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return nullptr;
        struct stat st {};
        void *p = MAP_FAILED;
        if (fstat(fd, &st) == 0 && (size_t(st.st_size) >= bytes || ftruncate(fd, off_t(bytes)) == 0))
            p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (p == MAP_FAILED)
            return nullptr;
        return std::unique_ptr<SqliteFeed>(new SqliteFeed(static_cast<uint64_t *>(p), bytes));
    }
    ~SqliteFeed() override { munmap(m_words, m_bytes); }

    uint64_t rights() const override { return __atomic_load_n(&m_words[1], __ATOMIC_ACQUIRE); }
    uint64_t queue(int64_t campaign, const std::string &dest, int64_t idDest) const override
    {
        return __atomic_load_n(&m_words[2 + slot(campaign, dest, idDest)], __ATOMIC_ACQUIRE);
    }
    void rightsChanged() { __atomic_add_fetch(&m_words[1], 1, __ATOMIC_RELEASE); }
    void queued(size_t slot) { __atomic_add_fetch(&m_words[2 + slot], 1, __ATOMIC_RELEASE); }

private:
    SqliteFeed(uint64_t *words, size_t bytes) : m_words(words), m_bytes(bytes) {}
    uint64_t *m_words;
    size_t m_bytes;
};

class SqliteConnection : public Connection {
public:
    SqliteConnection(SqliteStorage *owner, sqlite3 *db) : m_owner(owner), m_db(db)
    {
        sqlite3_progress_handler(m_db, 100, &SqliteConnection::progress, this);
    }

    // Called by this connection's triggers (tavro_mudou): 1 for a change of
    // who belongs where, 2 for a command queued for (campaign, dest, id).
    static void changed(sqlite3_context *ctx, int argc, sqlite3_value **argv)
    {
        auto *c = static_cast<SqliteConnection *>(sqlite3_user_data(ctx));
        if (argc == 4 && sqlite3_value_int(argv[0]) == 2) {
            const auto *dest = reinterpret_cast<const char *>(sqlite3_value_text(argv[2]));
            c->m_queuedPending.push_back(uint32_t(SqliteFeed::slot(
                sqlite3_value_int64(argv[1]),
                dest ? std::string_view(dest, size_t(sqlite3_value_bytes(argv[2]))) : std::string_view(),
                sqlite3_value_int64(argv[3]))));
        } else {
            c->m_rightsPending = true;
        }
        sqlite3_result_null(ctx);
    }

    // The counters move only once the transaction is over, so whoever reads
    // one before its own snapshot never keeps what this one wrote as unchanged.
    // A rolled-back change moves them too, which costs only a reread.
    void publishIfDone()
    {
        if ((!m_rightsPending && m_queuedPending.empty()) || !sqlite3_get_autocommit(m_db))
            return;
        if (SqliteFeed *f = m_owner->m_feed.get()) {
            if (m_rightsPending)
                f->rightsChanged();
            for (const uint32_t slot : m_queuedPending)
                f->queued(slot);
        }
        m_rightsPending = false;
        m_queuedPending.clear();
    }
    struct AfterStatement {
        SqliteConnection &c;
        ~AfterStatement() { c.publishIfDone(); }
    };
    ~SqliteConnection() override
    {
        m_kept.clear();
        sqlite3_close_v2(m_db);
    }

    void applyLimits(const StorageLimits &l)
    {
        m_limits = l;
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, int(std::clamp<int64_t>(l.maxValueBytes, 1, 1000000000)));
        // LIKE walks the text once per wildcard: keep patterns short.
        sqlite3_limit(m_db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1000);
    }

    // The time budget of one statement, from its prepare to its last step.
    class Budget {
    public:
        explicit Budget(SqliteConnection &c)
        {
            t_deadline = c.m_limits.statementMillis > 0
                ? SteadyClock::now() + std::chrono::milliseconds(c.m_limits.statementMillis)
                : SteadyClock::time_point::max();
            c.m_answerBytes = 0;
        }
        ~Budget() { t_deadline = SteadyClock::time_point::max(); }
    };

    static int progress(void *self)
    {
        auto *c = static_cast<SqliteConnection *>(self);
        return c->m_owner->m_stopping || g_stopping || SteadyClock::now() > t_deadline ? 1 : 0;
    }

    // Counts the current row's values against the answer cap.
    void countRow(sqlite3_stmt *st, int columns)
    {
        for (int i = 0; i < columns; ++i)
            m_answerBytes += size_t(sqlite3_column_bytes(st, i)) + 1;
        if (m_answerBytes > m_limits.maxAnswerBytes)
            throw AnswerTooLarge("query: answer larger than " + std::to_string(m_limits.maxAnswerBytes) + " bytes");
    }

    void capAnswer(size_t bytes) override { m_limits.maxAnswerBytes = std::min(m_limits.maxAnswerBytes, bytes); }

    struct Kept {
        Sql::Comando cmd;
        bool busy = false;
        uint64_t lastUse = 0;
    };
    // A compiled statement lent out for one call: back to the cache, reset and
    // unbound, when it goes; one compiled for this call alone is finalized.
    class Stmt {
    public:
        Stmt() = default;
        Stmt(Stmt &&o) noexcept : m_own(std::move(o.m_own)), m_kept(std::exchange(o.m_kept, nullptr)) {}
        Stmt &operator=(Stmt &&o) noexcept
        {
            if (this != &o) {
                giveBack();
                m_own = std::move(o.m_own);
                m_kept = std::exchange(o.m_kept, nullptr);
            }
            return *this;
        }
        ~Stmt() { giveBack(); }
        sqlite3_stmt *handle() const { return m_kept ? m_kept->cmd.handle() : m_own.handle(); }

    private:
        friend class SqliteConnection;
        void giveBack()
        {
            if (!m_kept)
                return;
            sqlite3_reset(m_kept->cmd.handle());
            sqlite3_clear_bindings(m_kept->cmd.handle());
            m_kept->busy = false;
            m_kept = nullptr;
        }
        Sql::Comando m_own;
        Kept *m_kept = nullptr;
    };

    // Only one statement per call. The server's own statements come back again
    // and again: each text is compiled once per connection and kept, the least
    // recently used going first when the cache is full.
    Stmt prepare(const std::string &sql, const Params &params)
    {
        constexpr size_t kKept = 128;
        Stmt s;
        const auto at = m_kept.find(sql);
        if (at != m_kept.end() && !at->second.busy) {
            s.m_kept = &at->second;
        } else {
            Sql::Comando cmd;
            try {
                cmd = Sql::Comando(m_db, std::string_view(sql));
            } catch (const Sql::Erro &e) {
                throw StorageError(std::string("prepare: ") + e.what());
            }
            if (at != m_kept.end()) {
                // Still reading rows of the kept one: this call gets its own.
                s.m_own = std::move(cmd);
            } else {
                if (m_kept.size() >= kKept) {
                    auto oldest = m_kept.end();
                    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
                        if (!it->second.busy && (oldest == m_kept.end() || it->second.lastUse < oldest->second.lastUse))
                            oldest = it;
                    if (oldest != m_kept.end())
                        m_kept.erase(oldest);
                }
                Kept &k = m_kept[sql];
                k.cmd = std::move(cmd);
                s.m_kept = &k;
            }
        }
        if (s.m_kept) {
            s.m_kept->busy = true;
            s.m_kept->lastUse = ++m_uses;
        }
        for (size_t i = 0; i < params.size(); ++i) {
            const int idx = int(i) + 1;
            const Value &v = params[i];
            int rc;
            if (auto *n = std::get_if<int64_t>(&v))
                rc = sqlite3_bind_int64(s.handle(), idx, *n);
            else if (auto *d = std::get_if<double>(&v))
                rc = sqlite3_bind_double(s.handle(), idx, *d);
            else if (auto *t = std::get_if<std::string>(&v))
                rc = sqlite3_bind_text(s.handle(), idx, t->data(), int(t->size()), SQLITE_TRANSIENT);
            else
                rc = sqlite3_bind_null(s.handle(), idx);
            if (rc != SQLITE_OK)
                fail(m_db, "bind");
        }
        return s;
    }

    int64_t exec(const std::string &sql, const Params &params) override
    {
        AfterStatement after{*this};   // after the statement is reset: its commit is done
        Stmt s;   // given back after the budget ends
        Budget b(*this);
        s = prepare(sql, params);
        int rc;
        while ((rc = sqlite3_step(s.handle())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            fail(m_db, "exec");
        return sqlite3_changes64(m_db);
    }

    int64_t lastInsertId() override { return sqlite3_last_insert_rowid(m_db); }

    void query(const std::string &sql, const Params &params,
               const std::function<bool(const Row &)> &onRow) override
    {
        AfterStatement after{*this};   // after the statement is reset: its commit is done
        Stmt s;   // given back after the budget ends
        Budget b(*this);
        s = prepare(sql, params);
        const int n = sqlite3_column_count(s.handle());
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.emplace_back(sqlite3_column_name(s.handle(), i));
        Row row;
        row.names = &names;
        int rc;
        while ((rc = sqlite3_step(s.handle())) == SQLITE_ROW) {
            countRow(s.handle(), n);
            row.values.clear();
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(s.handle(), i)) {
                case SQLITE_NULL: row.values.emplace_back(); break;
                case SQLITE_INTEGER: row.values.emplace_back(int64_t(sqlite3_column_int64(s.handle(), i))); break;
                case SQLITE_FLOAT: row.values.emplace_back(sqlite3_column_double(s.handle(), i)); break;
                default:
                    row.values.emplace_back(std::string(
                        reinterpret_cast<const char *>(sqlite3_column_text(s.handle(), i)),
                        size_t(sqlite3_column_bytes(s.handle(), i))));
                }
            }
            if (!onRow(row))
                return;
        }
        if (rc != SQLITE_DONE)
            fail(m_db, "query");
    }

    void textQuery(const std::string &sql, const Params &params,
                   const std::function<bool(const std::vector<std::string> &)> &onRow) override
    {
        AfterStatement after{*this};   // after the statement is reset: its commit is done
        Stmt s;   // given back after the budget ends
        Budget b(*this);
        s = prepare(sql, params);
        const int n = sqlite3_column_count(s.handle());
        std::vector<std::string> values(static_cast<size_t>(n));
        int rc;
        while ((rc = sqlite3_step(s.handle())) == SQLITE_ROW) {
            countRow(s.handle(), n);
            for (int i = 0; i < n; ++i)
                values[size_t(i)] = RecordText::SqliteValue(s.handle(), i).toStdString();
            if (!onRow(values))
                return;
        }
        if (rc != SQLITE_DONE)
            fail(m_db, "query");
    }

    std::string recordText(const std::string &sql, const Params &params) override
    {
        AfterStatement after{*this};   // after the statement is reset: its commit is done
        Stmt s;   // given back after the budget ends
        Budget b(*this);
        s = prepare(sql, params);
        RecordText::Writer w;
        const int n = sqlite3_column_count(s.handle());
        std::vector<QString> names;
        for (int i = 0; i < n; ++i)
            names.push_back(QString::fromUtf8(sqlite3_column_name(s.handle(), i)));
        int rc;
        while ((rc = sqlite3_step(s.handle())) == SQLITE_ROW) {
            countRow(s.handle(), n);
            w.beginRow();
            for (int i = 0; i < n; ++i)
                w.column(names[size_t(i)], RecordText::SqliteValue(s.handle(), i));
            w.endRow();
        }
        if (rc != SQLITE_DONE)
            fail(m_db, "query");
        return w.text().toStdString();
    }

    void writeTransaction(const std::function<void()> &fn) override
    {
        std::lock_guard lock(m_owner->m_writeMutex);
        exec("BEGIN IMMEDIATE", {});
        try {
            fn();
            exec("COMMIT", {});
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            publishIfDone();
            throw;
        }
    }

    // Begun deferred, so each file is locked only once a statement touches
    // it: the first write takes its file's write lock at once (waiting like
    // any other). A later write that finds its reads overtaken by another
    // connection's commit fails at once, having written nothing: run again.
    void narrowWriteTransaction(const std::function<void()> &fn) override
    {
        std::lock_guard lock(m_owner->m_writeMutex);
        const auto giveUp = SteadyClock::now() + std::chrono::seconds(10);
        for (unsigned attempt = 0;; ++attempt) {
            exec("BEGIN", {});
            try {
                fn();
                exec("COMMIT", {});
                return;
            } catch (const StorageError &) {
                const int code = sqlite3_extended_errcode(m_db);
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                publishIfDone();
                if ((code != SQLITE_BUSY_SNAPSHOT && code != SQLITE_BUSY) || SteadyClock::now() > giveUp
                    || m_owner->m_stopping)
                    throw;
            } catch (...) {
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                publishIfDone();
                throw;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100 << std::min(attempt, 5u)));
        }
    }

    void readTogether(const std::function<void()> &fn) override
    {
        if (!sqlite3_get_autocommit(m_db)) {
            fn();
            return;
        }
        exec("BEGIN", {});
        try {
            fn();
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        exec("COMMIT", {});
    }

    sqlite3 *sqliteHandle() override { return m_db; }

private:
    SqliteStorage *m_owner;
    sqlite3 *m_db;
    std::unordered_map<std::string, Kept> m_kept;
    uint64_t m_uses = 0;
    StorageLimits m_limits;
    size_t m_answerBytes = 0;
    bool m_rightsPending = false;
    std::vector<uint32_t> m_queuedPending;
};

namespace {

// Every write that may change a poller's rights or queue a command moves the
// change counters, whatever wrote it: the server's own statements, the SQL
// gate's, or another process on the same folder.
const char *const kFeedTriggers[] = {
    "AFTER INSERT ON campanha.campanha BEGIN SELECT tavro_mudou(1); END",
    "AFTER DELETE ON campanha.campanha BEGIN SELECT tavro_mudou(1); END",
    "AFTER UPDATE OF ID, ID_USU ON campanha.campanha BEGIN SELECT tavro_mudou(1); END",
    "AFTER INSERT ON campanha.personagem BEGIN SELECT tavro_mudou(1); END",
    "AFTER DELETE ON campanha.personagem BEGIN SELECT tavro_mudou(1); END",
    "AFTER UPDATE OF ID, ID_USU, ID_CMP, TP ON campanha.personagem BEGIN SELECT tavro_mudou(1); END",
    "AFTER INSERT ON campanha.convite BEGIN SELECT tavro_mudou(1); END",
    "AFTER DELETE ON campanha.convite BEGIN SELECT tavro_mudou(1); END",
    "AFTER UPDATE ON campanha.convite BEGIN SELECT tavro_mudou(1); END",
    "AFTER INSERT ON campanha.concessao BEGIN SELECT tavro_mudou(1); END",
    "AFTER DELETE ON campanha.concessao BEGIN SELECT tavro_mudou(1); END",
    "AFTER UPDATE ON campanha.concessao BEGIN SELECT tavro_mudou(1); END",
    "AFTER INSERT ON campanha.callback BEGIN SELECT tavro_mudou(2, NEW.ID_CMP, NEW.DEST, NEW.ID_DEST); END",
    "AFTER UPDATE OF ID_CMP, DEST, ID_DEST ON campanha.callback"
    " BEGIN SELECT tavro_mudou(2, NEW.ID_CMP, NEW.DEST, NEW.ID_DEST); END",
};

}

void SqliteStorage::watchChanges(Connection &conn)
{
    sqlite3 *db = conn.sqliteHandle();
    auto *sc = static_cast<SqliteConnection *>(&conn);
    for (const int args : {1, 4})
        if (sqlite3_create_function_v2(db, "tavro_mudou", args, SQLITE_UTF8 | SQLITE_INNOCUOUS, sc,
                                       &SqliteConnection::changed, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            fail(db, "tavro_mudou");
    int n = 0;
    for (const char *t : kFeedTriggers) {
        const std::string sql = "CREATE TEMP TRIGGER IF NOT EXISTS tavro_mudou_" + std::to_string(n++) + " " + t;
        char *err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string msg = err ? err : "unknown error";
            sqlite3_free(err);
            throw StorageError("change triggers: " + msg);
        }
    }
}

const ChangeFeed *SqliteStorage::changes() const
{
    return m_feed.get();
}

const std::vector<std::string> &SqliteStorage::schemas()
{
    static const std::vector<std::string> s{"campanha", "comum", "imagens", "logins"};
    return s;
}

SqliteStorage::SqliteStorage(std::filesystem::path dataDir, const std::vector<Migration> &migrations)
    : m_dir(std::move(dataDir))
{
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    if (ec)
        throw StorageError("cannot create " + m_dir.string() + ": " + ec.message());
    migrate(migrations);
    // Watched only once the tables are there: the connections opened so far
    // get their triggers now. Without the counters' file nothing is kept.
    auto feed = SqliteFeed::open(m_dir / "mudancas.shm");
    if (!feed)
        return;
    std::lock_guard lock(m_poolMutex);
    try {
        for (auto &c : m_pool)
            watchChanges(*c);
    } catch (const StorageError &) {
        return;   // an older schema without the watched tables
    }
    m_feed = std::move(feed);
}

SqliteStorage::~SqliteStorage()
{
    m_pool.clear();
}

std::unique_ptr<Connection> SqliteStorage::open()
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw StorageError("open: " + msg);
    }
    auto sc = std::make_unique<SqliteConnection>(this, db);
    sc->applyLimits(limits());
    std::unique_ptr<Connection> conn = std::move(sc);
    sqlite3_busy_timeout(db, 10000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    for (const auto &s : schemas()) {
        const std::string file = (m_dir / (s + ".db")).string();
        conn->exec("ATTACH DATABASE ? AS " + s, {Value(file)});
        conn->exec("PRAGMA " + s + ".journal_mode = WAL");
        conn->exec("PRAGMA " + s + ".synchronous = NORMAL");
    }
    conn->exec("PRAGMA foreign_keys = ON");
    sqlite3_create_function_v2(db, "RAND", 0, SQLITE_UTF8, nullptr, randFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "instr", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, instrFunc, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "LEFT", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, leftFunc,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tavro_sem_acento", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, semAcentoFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tavro_vtt_jogador", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, vttJogadorFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tavro_turnos_jogador", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, turnosJogadorFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tavro_ini_valor", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, iniValorFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tavro_endereco_publico", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, enderecoPublicoFunc, nullptr, nullptr, nullptr);
    if (m_feed)
        watchChanges(*conn);
    return conn;
}

Storage::Lease SqliteStorage::acquire()
{
    {
        std::lock_guard lock(m_poolMutex);
        if (!m_pool.empty()) {
            auto c = std::move(m_pool.back());
            m_pool.pop_back();
            std::lock_guard l(m_limitsMutex);
            static_cast<SqliteConnection *>(c.get())->applyLimits(m_limits);
            return Lease(this, std::move(c));
        }
    }
    return Lease(this, open());
}

void SqliteStorage::release(std::unique_ptr<Connection> c)
{
    std::lock_guard lock(m_poolMutex);
    m_pool.push_back(std::move(c));
}

bool SqliteStorage::installProcessLimits(int64_t heapBytes)
{
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_baseMalloc) != SQLITE_OK)
        return false;
    sqlite3_mem_methods m = g_baseMalloc;
    m.xMalloc = budgetMalloc;
    m.xRealloc = budgetRealloc;
    m.xFree = budgetFree;
    g_heapLimit = std::max<int64_t>(0, heapBytes);
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &m) != SQLITE_OK)
        return false;
    // Its statistics serialise every allocation of every thread; the heap is
    // bounded by the count above instead.
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
}

void SqliteStorage::interruptAll()
{
    m_stopping = true;
    g_stopping = true;
}

void SqliteStorage::setLimits(const StorageLimits &limits)
{
    std::lock_guard l(m_limitsMutex);
    m_limits = limits;
}

StorageLimits SqliteStorage::limits()
{
    std::lock_guard l(m_limitsMutex);
    return m_limits;
}

SqlGate::Catalog SqliteStorage::catalog()
{
    auto c = acquire();
    return SqlGate::Catalog::FromConnection(c->sqliteHandle());
}

int SqliteStorage::schemaVersion()
{
    auto c = acquire();
    return int(valueInt(c->scalar("PRAGMA logins.user_version").value_or(Value())));
}

void SqliteStorage::migrate(const std::vector<Migration> &migrations)
{
    auto c = acquire();
    sqlite3 *db = c->sqliteHandle();
    const int current = int(valueInt(c->scalar("PRAGMA logins.user_version").value_or(Value())));
    for (const auto &m : migrations) {
        if (m.number <= current)
            continue;
        std::lock_guard lock(m_writeMutex);
        const auto desfaz = [&](const std::string &msg) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw StorageError("migration " + m.name + ": " + msg);
        };
        // Several statements per file: run as a script inside one transaction, with the
        // migration's step (if any) before the version moves.
        const auto script = [&](const std::string &sql) {
            char *err = nullptr;
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                const std::string msg = err ? err : "unknown error";
                sqlite3_free(err);
                desfaz(msg);
            }
        };
        script("BEGIN IMMEDIATE;\n" + m.sql);
        try {
            runMigrationStep(m, *c);
        } catch (const std::exception &e) {
            desfaz(e.what());
        }
        script("PRAGMA logins.user_version = " + std::to_string(m.number) + ";\nCOMMIT;");
    }
}

}
