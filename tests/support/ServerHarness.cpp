/*
 * Runs a real tavro-server process for a test and gives the test an HTTP client and direct
 * database access to it. A Server first gets a ScratchDatabase, copied from an already migrated
 * template, then writes the configuration naming it, launches the binary and reads the chosen port
 * from its first output line. Fixture rows and checks bypass the server through a storage on the
 * same database, while HttpClient, Session and callMethod go through its REST interface.
 * TAVRO_TEST_ENGINE picks the engine, and portableSql and advanceCounters level out the
 * differences between SQLite and PostgreSQL. Template creation is guarded against test programs
 * running side by side, by an advisory lock on PostgreSQL and a file lock for shared SQLite
 * folders.
 */
#include "ServerHarness.h"

#include <Auth.h>
#include <ICallbackSink.h>
#include <PgStorage.h>
#include <SqliteStorage.h>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace test {

// Only the exact value "postgres" selects PostgreSQL; an unset variable or other text means
// SQLite.
bool onPostgres()
{
    const char *e = std::getenv("TAVRO_TEST_ENGINE");
    return e && std::string(e) == "postgres";
}

// Rewrites by text search, not by parsing, so it knows only the spellings handled below:
// lower-case function names with the parenthesis directly after them.
std::string portableSql(const std::string &sql)
{
    if (!onPostgres())
        return sql;
    std::string out = sql;
    // ifnull(a, b): a as text, as the checks read it.
    for (size_t at = out.find("ifnull("); at != std::string::npos; at = out.find("ifnull(", at + 1)) {
        // The first comma after the name is taken as the end of the first argument, so that
        // argument must hold no comma itself. ifnull(Nome, 'x') becomes coalesce(CAST(Nome AS
        // text), 'x').
        const size_t comma = out.find(',', at);
        // The comma goes first because it lies further right: replacing the function name before
        // it would shift the text and leave the comma's position stale.
        out.replace(comma, 1, " AS text),");
        out.replace(at, 7, "coalesce(CAST(");
    }
    const std::string fn = "group_concat(";
    for (size_t at = out.find(fn); at != std::string::npos; at = out.find(fn, at + 1)) {
        // Walks to the parenthesis that closes the call, remembering the last comma at depth 0 as
        // the start of the separator. Commas and parentheses inside quotes or nested calls do not
        // count, so a separator such as ',' or ')' is read whole.
        size_t i = at + fn.size(), comma = std::string::npos;
        int depth = 0;
        bool quoted = false;
        for (; i < out.size(); ++i) {
            const char ch = out[i];
            if (ch == '\'')
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (ch == '(')
                ++depth;
            else if (ch == ')' && depth-- == 0)
                break;
            else if (ch == ',' && depth == 0)
                comma = i;
        }
        const size_t argEnd = comma == std::string::npos ? i : comma;
        const std::string arg = out.substr(at + fn.size(), argEnd - at - fn.size());
        // Without a second argument SQLite joins with a comma, which string_agg must be told.
        // SELECT group_concat(Nome) FROM t ORDER BY ID becomes SELECT string_agg(CAST(Nome AS
        // text), ',' ORDER BY ID) FROM t.
        const std::string sep = comma == std::string::npos ? "','" : out.substr(comma + 1, i - comma - 1);
        const std::string repl = "string_agg(CAST(" + arg + " AS text), " + sep + " ORDER BY ID)";
        out.replace(at, i + 1 - at, repl);
        // The rows' order is the aggregate's now; an ORDER BY of the statement would need a GROUP BY.
        const std::string tail = " ORDER BY ID";
        // Only an ORDER BY ID at the very end of the statement is removed; an ordering by another
        // column stays.
        if (out.size() > tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0)
            out.erase(out.size() - tail.size());
    }
    // printf('%.Nf', x): N decimals with a point, as SQLite prints them.
    const std::string pf = "printf('%.";
    for (size_t at = out.find(pf); at != std::string::npos; at = out.find(pf, at + 1)) {
        const size_t digits = at + pf.size();
        // Reads a single digit, so the format can ask for 0 to 9 decimals.
        const int n = out[digits] - '0';
        // The format ends at the first comma after the digit, so it must hold nothing beyond the
        // number itself.
        const size_t argAt = out.find(',', digits) + 1;
        size_t i = argAt;
        for (int depth = 0; i < out.size(); ++i) {
            if (out[i] == '(')
                ++depth;
            else if (out[i] == ')' && depth-- == 0)
                break;
        }
        const std::string arg = out.substr(argAt, i - argAt);
        // With two decimals the pattern is FM999999999990.00: the last 0 before the point keeps
        // the leading zero of 0.50, and FM drops the padding. With none, the point is left out
        // too.
        const std::string repl = "to_char(CAST(" + arg + " AS double precision), 'FM999999999990" +
                                 (n > 0 ? "." + std::string(n, '0') : std::string()) + "')";
        out.replace(at, i + 1 - at, repl);
    }
    return out;
}

namespace {

// The one table whose id counter a statement may move: "" for none (a delete, a query,
// a trigger), "*" when the statement does not say.
std::string counterTableOf(const std::string &statement)
{
    // Lower case lets the keywords match however the statement spells them; the table name is
    // answered in lower case as well.
    std::string s;
    for (char ch : statement)
        s += char(std::tolower(static_cast<unsigned char>(ch)));
    // Answers the next word and moves at past it. An opening parenthesis also ends a word, so
    // "insert into db.t(ID)" gives "db.t" even with no space before the column list.
    const auto word = [&](size_t &at) {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])))
            ++at;
        const size_t from = at;
        while (at < s.size() && !std::isspace(static_cast<unsigned char>(s[at])) && s[at] != '(')
            ++at;
        return s.substr(from, at - from);
    };
    size_t at = 0;
    const std::string first = word(at);
    // This comes before the semicolon test below, so a CREATE whose trigger or function body holds
    // semicolons still answers "" rather than "*".
    if (first == "delete" || first == "select" || first == "create" || first == "drop")
        return {};
    std::string table;
    // An insert with words before INTO, such as INSERT OR REPLACE, fails this test and leaves
    // table empty, which ends as "*" below.
    if (first == "insert" && word(at) == "into")
        table = word(at);
    else if (first == "update")
        table = word(at);
    // Quoted or unqualified names, or more than one statement: every table.
    if (table.find('.') == std::string::npos || table.find('"') != std::string::npos ||
        s.find(';') != std::string::npos)
        return "*";
    return table;
}

}

// Only the written table's: reading every table's maximum after each fixture row cost
// the cluster more than the rows themselves.
void advanceCounters(srv::Storage &storage, const std::string &statement)
{
    // A storage of another engine needs no adjustment here, so the cast doubles as the engine
    // test.
    auto *pg = dynamic_cast<srv::PgStorage *>(&storage);
    if (!pg)
        return;
    const std::string table = counterTableOf(statement);
    if (table == "*")
        pg->advanceSequences();
    else if (!table.empty())
        pg->advanceSequences(table);
}

namespace {

std::string adminConninfo()
{
    const char *c = std::getenv("TAVRO_TEST_PG");
    if (!c || !*c)
        throw std::runtime_error("TAVRO_TEST_ENGINE=postgres needs TAVRO_TEST_PG (./test sets both)");
    return c;
}

// Appends a keyword, so conninfo must be in the key=value form, not a URI, and db must need no
// quoting.
std::string withDb(const std::string &conninfo, const std::string &db)
{
    return conninfo + " dbname=" + db;
}

// The caller owns the connection and must end it with PQfinish.
PGconn *connect(const std::string &db)
{
    PGconn *c = PQconnectdb(withDb(adminConninfo(), db).c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        // libpq hands back a connection object even when connecting failed. Its message lives
        // inside that object, so it is copied before PQfinish frees it.
        const std::string e = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("PostgreSQL: " + e);
    }
    return c;
}

// The maintenance connection is kept for the process: every test database is made
// and dropped through it, and a new PostgreSQL backend costs about a tenth of a
// CPU-second.
std::mutex keptMutex;
// The caller must hold keptMutex, both for the static pointer and for as long as it uses the
// connection, since libpq allows one thread at a time on it. A connection found broken is
// replaced.
PGconn *keptConnection()
{
    static PGconn *kept = nullptr;
    if (!kept || PQstatus(kept) != CONNECTION_OK) {
        if (kept)
            PQfinish(kept);
        // connect() may throw; a pointer left on the freed connection would then be used and freed
        // again on the next call.
        kept = nullptr;
        kept = connect("postgres");
    }
    return kept;
}

// Runs one statement, on the kept connection for "postgres" or on a short-lived one for another
// database, and throws with the server's message and the statement when it fails.
void admin(const std::string &sql, const std::string &db = "postgres")
{
    // Locked only for the kept connection, and then held until the function returns, so the result
    // is read before another thread can use it.
    std::unique_lock lock(keptMutex, std::defer_lock);
    PGconn *c = nullptr;
    if (db == "postgres") {
        lock.lock();
        c = keptConnection();
    } else {
        c = connect(db);
    }
    PGresult *r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The text belongs to the result, so it is copied before PQclear.
    const std::string e = PQresultErrorMessage(r);
    PQclear(r);
    if (db != "postgres")
        PQfinish(c);
    if (!ok)
        throw std::runtime_error("PostgreSQL: " + e + sql);
}

// A file copy of the small template costs the cluster less than the default
// block-by-block copy through its log; PostgreSQL 15 has the choice.
bool fileCopy()
{
    // The version is asked once per process. keptMutex is not recursive, so this must not be
    // called while holding it; the ScratchDatabase constructor calls it while building the
    // statement, before admin() locks.
    static const bool yes = [] {
        std::lock_guard lock(keptMutex);
        return PQserverVersion(keptConnection()) >= 150000;
    }();
    return yes;
}

// One migrated template per set of migrations; every test database is a copy,
// which costs far less than migrating each.
std::string migrationsHash()
{
    std::string all;
    // Both dialects count, so a change to either one gives both engines a new template.
    for (const auto &m : srv::builtinMigrations())
        all += m.sql + m.pgSql;
    // The remainder has at most 11 digits, so "tavro_tpl_" plus the number plus "_new" is at most
    // 25 characters, well within PostgreSQL's 63-byte limit for names.
    return std::to_string(std::hash<std::string>{}(all) % 100000000000ULL);
}

// Makes the template on first use and answers its name. If making it throws, call_once does not
// count as done and the next caller tries again.
std::string templateName()
{
    const std::string name = "tavro_tpl_" + migrationsHash();
    static std::once_flag once;
    std::call_once(once, [&] {
        // A session's advisory lock belongs to the connection that took it, so this one stays open
        // until the unlock while admin() works over the kept connection.
        PGconn *c = PQconnectdb(withDb(adminConninfo(), "postgres").c_str());
        PQclear(PQexec(c, "SELECT pg_advisory_lock(7249023)"));
        PGresult *r = PQexecParams(c, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                                   std::vector<const char *>{name.c_str()}.data(), nullptr, nullptr, 0);
        // Asked only under the lock: a program that had to wait finds the template the first one
        // made.
        const bool exists = PQntuples(r) > 0;
        PQclear(r);
        std::string error;
        if (!exists) {
            try {
                // Migrated under a provisional name and renamed last, so a database with the final
                // name is a fully migrated one. The storage is closed in its own block because
                // PostgreSQL refuses to rename a database that still has connections.
                admin("CREATE DATABASE " + name + "_new");
                { srv::PgStorage migrated(withDb(adminConninfo(), name + "_new")); }
                admin("ALTER DATABASE " + name + "_new RENAME TO " + name);
            } catch (const std::exception &e) {
                // Kept as text and thrown after the unlock and PQfinish, so a failure does not
                // leave other programs waiting on the lock.
                error = e.what();
            }
        }
        PQclear(PQexec(c, "SELECT pg_advisory_unlock(7249023)"));
        PQfinish(c);
        if (!error.empty())
            throw std::runtime_error(error);
    });
    return name;
}

}

namespace {

// Holds an exclusive lock on a file until it goes.
class FileLock {
public:
    // O_CLOEXEC keeps the descriptor out of programs this process starts; a server that inherited
    // it would go on holding the lock.
    explicit FileLock(const std::string &path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (m_fd < 0)
            throw std::runtime_error("cannot open " + path);
        // A signal may interrupt the wait, which is no failure, so it waits again.
        while (::flock(m_fd, LOCK_EX) != 0)
            if (errno != EINTR)
                throw std::runtime_error("cannot lock " + path);
    }
    // Closing the descriptor releases the lock. The file stays, so later programs lock the same
    // one.
    ~FileLock() { ::close(m_fd); }
    FileLock(const FileLock &) = delete;

private:
    int m_fd;
};

// The folder every test program of one ./test run starts its data folders from, under
// root (TAVRO_TEST_TEMPLATES): the first program migrates it while the others wait on
// the lock, and a new set of migrations gets a folder of its own.
std::filesystem::path sharedSqliteTemplate(const std::filesystem::path &root)
{
    namespace fs = std::filesystem;
    fs::create_directories(root);
    const fs::path dir = root / ("sqlite_" + migrationsHash());
    FileLock lock(dir.string() + ".lock");
    // Tested under the lock. The folder gets this name only by the rename below, after its storage
    // has closed, so its existence means it is complete.
    if (!fs::exists(dir)) {
        // A program that died migrating left its half-made folder behind.
        const fs::path partial = dir.string() + ".new";
        fs::remove_all(partial);
        // Closing the last connection checkpoints each file and drops its WAL.
        { srv::SqliteStorage migrated(partial); }
        fs::rename(partial, dir);
    }
    return dir;
}

// SQLite's counterpart of the template database: one migrated folder whose files each
// new data folder starts as a copy of. Migrating a fresh folder cost a server start more
// than all the rest of it, and a sanitized migration about a CPU-second per program.
const std::filesystem::path &sqliteTemplate()
{
    // A static initializer runs once even with several threads asking, and the others wait for it.
    static const std::filesystem::path dir = [] {
        const char *shared = std::getenv("TAVRO_TEST_TEMPLATES");
        if (shared && *shared)
            return sharedSqliteTemplate(shared);
        // Static so that the folder lasts until the process ends; a local one would be removed on
        // return, before anything was copied from it.
        static QTemporaryDir holder;
        const std::filesystem::path d = holder.path().toStdString();
        { srv::SqliteStorage migrated(d); }
        return d;
    }();
    return dir;
}

void startFromTemplate(const std::string &dir)
{
    namespace fs = std::filesystem;
    const fs::path to(dir);
    fs::create_directories(to);
    // Checked before copying, so a data folder is either left as it was or filled from the
    // template, not a mix of both.
    for (const auto &e : fs::directory_iterator(to))
        if (e.path().extension() == ".db")
            return; // a folder that already holds a database keeps it
    for (const auto &e : fs::directory_iterator(sqliteTemplate()))
        if (e.path().extension() == ".db")
            fs::copy_file(e.path(), to / e.path().filename());
}

}

// On SQLite m_name stays empty, and the other methods take that as the sign of the engine.
ScratchDatabase::ScratchDatabase(const std::string &dir) : m_dir(dir)
{
    if (!onPostgres()) {
        startFromTemplate(dir);
        return;
    }
    static std::atomic<int> counter{0};
    const std::string tpl = templateName();
    // The process id keeps parallel test programs apart and the counter keeps databases within one
    // apart: the second one of process 4711 is t_4711_2.
    m_name = "t_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    // Process ids come round again, so an earlier run that died may have left a database of this
    // name. FORCE ends sessions still connected to it.
    admin("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    admin("CREATE DATABASE " + m_name + " TEMPLATE " + tpl + (fileCopy() ? " STRATEGY FILE_COPY" : ""));
    m_conninfo = withDb(adminConninfo(), m_name);
}

ScratchDatabase::~ScratchDatabase()
{
    if (m_name.empty())
        return;
    // Lets go of the fixture connection before the drop; FORCE deals with those still open
    // elsewhere.
    m_kept.reset();
    try {
        // A destructor must not throw, so a failed drop is passed over and the database stays on
        // the cluster.
        admin("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (...) {
    }
}

std::string ScratchDatabase::confLines() const
{
    return m_name.empty() ? std::string() : "storage = postgres\npg_conninfo = " + m_conninfo + "\n";
}

std::unique_ptr<srv::Storage> ScratchDatabase::open() const
{
    if (m_name.empty())
        return std::make_unique<srv::SqliteStorage>(m_dir);
    return std::make_unique<srv::PgStorage>(m_conninfo);
}

std::shared_ptr<srv::Storage> ScratchDatabase::fixtureStorage() const
{
    if (m_name.empty())
        return open();
    // Guards only the making of the storage, so that two threads do not each open one; the shared
    // pointer is used outside the lock.
    std::lock_guard lock(m_keptMutex);
    if (!m_kept)
        m_kept = open();
    return m_kept;
}

HttpClient::HttpClient(int port) : m_port(port)
{
    connect();
}

HttpClient::~HttpClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Drops the current connection, if there is one, and opens a new one. On failure m_fd is -1, which
// connected() reports and request() takes as a cue to try again.
bool HttpClient::connect()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Bytes left from the old connection would be read as the start of the next reply.
    m_buf.clear();
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(m_port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    int one = 1;
    // Sends small requests at once instead of letting the system hold them back to join them.
    setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // After 30 silent seconds recv() fails, and request() treats that like a closed connection, so
    // a hung server cannot block the test forever.
    timeval tv{30, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return true;
}

// Sends one request and reads its reply. If sending fails or the connection ends before the
// headers are complete, it reconnects and sends once more; after a second failure it answers a
// reply with status 0.
HttpReply HttpClient::request(const std::string &verb, const std::string &path, const std::string &body,
                              const std::map<std::string, std::string> &headers)
{
    std::string req = verb + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto &[k, v] : headers)
        req += k + ": " + v + "\r\n";
    if (verb == "POST")
        req += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    req += "\r\n" + body;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_fd < 0 && !connect())
            return {};
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would end
        // the test program. A partial send counts as failed, and the new connection keeps its
        // fragment apart from the retry.
        if (::send(m_fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size())) {
            connect();
            continue;
        }
        HttpReply r;
        // Headers.
        size_t end;
        char chunk[65536];
        while ((end = m_buf.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            m_buf.append(chunk, size_t(n));
        }
        if (end == std::string::npos) {
            // The server closed an idle keep-alive connection: try once more.
            connect();
            continue;
        }
        const std::string head = m_buf.substr(0, end);
        m_buf.erase(0, end + 4);
        // In "HTTP/1.1 200 OK" the first space is at 8, so the three characters from 9 are "200".
        r.status = std::stoi(head.substr(head.find(' ') + 1, 3));
        size_t len = 0;
        // Header names may come in any case. Lowering keeps every position, so an offset found in
        // lower also fits head, and 15 is the length of "content-length:".
        std::string lower = head;
        for (auto &c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const auto cl = lower.find("content-length:");
        if (cl != std::string::npos)
            len = std::stoul(head.substr(cl + 15));
        // The headers may have arrived with part of the body, or all of it. A connection that ends
        // midway leaves a shorter body under the status already read.
        while (m_buf.size() < len) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            m_buf.append(chunk, size_t(n));
        }
        r.body = m_buf.substr(0, len);
        m_buf.erase(0, len);
        // The server will not take another request on this connection, so the next one gets a
        // fresh one now.
        if (lower.find("connection: close") != std::string::npos)
            connect();
        return r;
    }
    return {};
}

// The order matters: the database must exist before its lines go into the configuration, and the
// file must be closed before the process starts. Lines from conf come last.
Server::Server(const std::string &conf) : m_dataDir(m_dir.path().toStdString())
{
    // A fresh database reuses the queue ids an earlier server in this process handed out.
    Canal::NovaEntrega();
    m_db = std::make_shared<ScratchDatabase>(dataDir());
    QFile f(m_dir.filePath("tavro-server.conf"));
    f.open(QIODevice::WriteOnly);
    // One warmed connection: enough to run that path, cheap for the many servers tests start.
    f.write("argon2_ops = 1\nargon2_mem = 8192\npg_warm_connections = 1\n");
    f.write(m_db->confLines().c_str());
    f.write(conf.c_str());
    f.close();
    start();
}

// Shares the database through m_db, which is dropped when the last server using it goes. The data
// folder belongs to primary's temporary directory, so primary must outlive this server.
Server::Server(const Server &primary) : m_dataDir(primary.m_dataDir), m_db(primary.m_db)
{
    start();
}

void Server::kill()
{
    if (!m_proc)
        return;
    ::kill(pid_t(m_proc->processId()), SIGKILL);
    m_proc->waitForFinished(10000);
    // m_port is kept, so startAgain() can bring the server back on the same port.
    m_proc.reset();
}

Server::~Server()
{
    // Stopped first, so the log printed next holds the shutdown messages too.
    stop();
    if (m_captureErrors)
        std::fputs(errorLog().c_str(), stderr);
}

std::string Server::errorLog() const
{
    // Read from this server's own folder, so a second server on the same database keeps a separate
    // log.
    QFile f(m_dir.filePath("stderr.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string Server::binary()
{
    return std::string(TAVRO_BINARY_DIR) + "/server/tavro-server";
}

void Server::restart()
{
    const int port = m_port;
    stop();
    startOn(port);
}

void Server::start()
{
    // Port 0 lets the system pick a free one, so servers of parallel tests do not collide.
    startOn(0);
}

// Starts the process and waits for its first output line, which carries the port actually in use.
// Returning means the server has announced that it is listening.
void Server::startOn(int port)
{
    m_proc = std::make_unique<QProcess>();
    // Appended, so the log of an earlier run survives a restart.
    if (m_captureErrors)
        m_proc->setStandardErrorFile(m_dir.filePath("stderr.log"), QIODevice::Append);
    else
        m_proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc->start(QString::fromStdString(binary()), {"--data-dir", QString::fromStdString(m_dataDir), "--bind",
                                                     "127.0.0.1", "--port", QString::number(port)});
    // Generous limits: beside a full parallel build and test run a sanitized start
    // has taken over 20 s; a server that never comes up still fails, only later.
    if (!m_proc->waitForStarted(60000))
        throw std::runtime_error("tavro-server did not start");
    QByteArray out;
    // One limit for the whole loop, not for each read: output that trickles in without a newline
    // does not prolong the wait.
    QDeadlineTimer limite(120000);
    while (!out.contains('\n')) {
        if (!m_proc->waitForReadyRead(int(std::max<qint64>(limite.remainingTime(), 1))))
            throw std::runtime_error("tavro-server printed no port");
        // The line may arrive in pieces, so they are collected until the newline shows up.
        out += m_proc->readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    const QByteArray prefix = "listening on 127.0.0.1:";
    if (!line.startsWith(prefix))
        throw std::runtime_error("unexpected first line: " + line.toStdString());
    m_port = line.mid(prefix.size()).toInt();
}

std::chrono::milliseconds Server::stop()
{
    std::chrono::milliseconds took{};
    if (!m_proc)
        return took;
    if (m_proc->state() != QProcess::NotRunning) {
        const auto t0 = std::chrono::steady_clock::now();
        ::kill(pid_t(m_proc->processId()), SIGTERM);
        // A server that ignores SIGTERM for 10 seconds is killed, so the time answered is then at
        // least that long. With no process running the answer is zero.
        if (!m_proc->waitForFinished(10000))
            m_proc->kill();
        m_proc->waitForFinished(5000);
        took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    }
    m_proc.reset();
    return took;
}

int64_t Server::pid() const
{
    return m_proc ? int64_t(m_proc->processId()) : 0;
}

namespace {

// The same minimal Argon2 values the constructor writes to the configuration, so hashing a fixture
// password costs next to nothing.
srv::Settings fixtureSettings(const std::string &dir)
{
    srv::Settings s;
    s.dataDir = dir;
    s.argon2Ops = 1;
    s.argon2MemBytes = 8192;
    return s;
}

}

int64_t Server::addAccount(const std::string &email, const std::string &name, const std::string &password,
                           int acesso)
{
    const auto s = fixtureSettings(dataDir());
    const auto storage = m_db->fixtureStorage();
    srv::Auth auth(*storage, s);
    return auth.addAccount(email, name, password, acesso);
}

// The statement runs as written, without portableSql, so it must suit the engine under test.
void Server::sql(const std::string &statement)
{
    const auto storage = m_db->fixtureStorage();
    {
        // The inner block gives the connection back before advanceCounters() works on the same
        // storage.
        auto c = storage->acquire();
        c->exec(statement);
    }
    advanceCounters(*storage, statement);
}

int64_t Server::insert(const std::string &statement)
{
    const auto storage = m_db->fixtureStorage();
    int64_t id = 0;
    {
        auto c = storage->acquire();
        c->exec(statement);
        // Asked on the connection that ran the insert, before it is given back, since the last id
        // belongs to that connection.
        id = c->lastInsertId();
    }
    advanceCounters(*storage, statement);
    return id;
}

std::string Server::scalar(const std::string &query)
{
    const auto storage = m_db->fixtureStorage();
    auto c = storage->acquire();
    const auto v = c->scalar(portableSql(query));
    return v ? srv::valueText(*v) : std::string("<none>");
}

HttpReply callMethod(HttpClient &http, const std::string &method, const nlohmann::json &params,
                     const std::string &token)
{
    std::map<std::string, std::string> h;
    if (!token.empty())
        h["Authorization"] = "Bearer " + token;
    return http.request("POST", "/datasnap/rest/TMetodos/" + method, params.dump(), h);
}

HttpReply Session::call(const std::string &method, const nlohmann::json &params)
{
    return callMethod(m_http, method, params, m_token);
}

nlohmann::json Session::ok(const std::string &method, const nlohmann::json &params)
{
    const HttpReply r = call(method, params);
    // EXPECT records the failure without ending the test, so the caller still gets an answer: null
    // when the body is not an object with a "result".
    EXPECT_EQ(r.status, 200) << method << " " << params.dump() << " -> " << r.body;
    const auto j = r.json();
    return j.is_object() && j.contains("result") ? j["result"] : nlohmann::json();
}

std::string signIn(int port, const std::string &email, const std::string &password)
{
    HttpClient http(port);
    // Two plain strings in braces make a JSON array, so the parameters go by position.
    const HttpReply r = callMethod(http, "Entrar", {email, password});
    if (r.status != 200)
        return {};
    const std::string text = r.json().value("result", "");
    const auto b = text.find("<TOKEN>");
    const auto e = text.find("</TOKEN>");
    if (b == std::string::npos || e == std::string::npos)
        return {};
    // 7 is the length of "<TOKEN>". In "<TOKEN>abc</TOKEN>" b is 0 and e is 10, so 3 characters
    // from 7 are taken: "abc".
    return text.substr(b + 7, e - b - 7);
}

}

namespace test {

void Server::failDeletes(const std::string &schema, const std::string &table, bool fail)
{
    failWrites(schema, table, "DELETE", fail);
}

// Adds or removes a trigger that aborts the write. It fires per row, so a statement that touches
// no row still succeeds. The name comes from kind, for example falha_delete, and removing needs
// the same schema, table and kind as adding.
void Server::failWrites(const std::string &schema, const std::string &table, const std::string &kind, bool fail)
{
    std::string name = "falha_";
    for (char ch : kind)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!onPostgres()) {
        // SQLite takes the schema on the trigger's name and the table bare; PostgreSQL, below,
        // wants it the other way round.
        sql(fail ? "CREATE TRIGGER " + schema + "." + name + " BEFORE " + kind + " ON " + table +
                       " BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"
                 : "DROP TRIGGER " + schema + "." + name);
        return;
    }
    if (fail) {
        // A PostgreSQL trigger needs a function to call. One per schema serves all kinds, so it is
        // created or replaced each time and stays when a trigger is dropped.
        sql("CREATE OR REPLACE FUNCTION " + schema + ".falha_teste() RETURNS trigger LANGUAGE plpgsql"
            " AS $$BEGIN RAISE EXCEPTION 'disco cheio'; END$$");
        sql("CREATE TRIGGER " + name + " BEFORE " + kind + " ON " + schema + "." + table +
            " FOR EACH ROW EXECUTE FUNCTION " + schema + ".falha_teste()");
    } else {
        sql("DROP TRIGGER " + name + " ON " + schema + "." + table);
    }
}

}
