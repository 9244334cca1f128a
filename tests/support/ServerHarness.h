#pragma once
// Starts tavro-server on an ephemeral loopback port with a temporary data
// folder, and talks to it over plain HTTP/1.1 keep-alive.

#include <Storage.h>
#include <nlohmann/json.hpp>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace test {

// The engine the server suites run on: TAVRO_TEST_ENGINE=postgres runs them on
// the PostgreSQL cluster TAVRO_TEST_PG names (a libpq connection string of a
// user that may create databases), one fresh database per server.
bool onPostgres();

// A check written for SQLite, for the engine under test: group_concat(x[, sep])
// becomes string_agg in id order on PostgreSQL.
std::string portableSql(const std::string &sql);

// After a fixture statement wrote rows with their ids: on PostgreSQL the identity
// counters of the table it wrote (every table's when it does not say) move past them.
void advanceCounters(srv::Storage &storage, const std::string &statement);

// A fresh, migrated database of the engine under test, dropped with it. On
// SQLite the files live in dir.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::string &dir);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    // What tavro-server.conf needs to open it ("" on SQLite).
    std::string confLines() const;
    const std::string &conninfo() const { return m_conninfo; }
    // A storage on it (migrated); a new one per call.
    std::unique_ptr<srv::Storage> open() const;
    // The storage fixture rows go through: on PostgreSQL one kept for the database's
    // life, since every new connection costs the cluster a process; on SQLite a new one.
    std::shared_ptr<srv::Storage> fixtureStorage() const;

private:
    mutable std::mutex m_keptMutex;
    mutable std::shared_ptr<srv::Storage> m_kept;
    std::string m_dir;
    std::string m_name;
    std::string m_conninfo;
};

struct HttpReply {
    int status = 0;
    std::string body;
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// One keep-alive connection.
class HttpClient {
public:
    explicit HttpClient(int port);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpReply request(const std::string &verb, const std::string &path, const std::string &body = {},
                      const std::map<std::string, std::string> &headers = {});
    bool connected() const { return m_fd >= 0; }

private:
    bool connect();
    int m_port;
    int m_fd = -1;
    std::string m_buf;
};

class Server {
public:
    // conf: extra lines of tavro-server.conf (the Argon2 cost is always minimal).
    explicit Server(const std::string &conf = {});
    // A second server process on primary's database and settings (its data
    // folder), as several processes run behind one address.
    explicit Server(const Server &primary);
    ~Server();

    void start();
    // Stops the server and starts it again on the same port and data, as an administrator
    // restarts it under running clients.
    void restart();
    // After stop(): the same port and data again, as restart() does in one go.
    void startAgain() { startOn(m_port); }
    // SIGTERM, then wait; answers how long the server took to exit.
    std::chrono::milliseconds stop();
    // SIGKILL: the process dies mid-work, as on a crash.
    void kill();
    // From the next start on, what the server logs goes to a file errorLog() reads
    // (and to the test's output once this server goes) instead of straight to the output.
    void captureErrors() { m_captureErrors = true; }
    std::string errorLog() const;
    int port() const { return m_port; }
    int64_t pid() const;
    std::string dataDir() const { return m_dataDir; }
    static std::string binary();

    // Fixture data, written straight into the data folder.
    int64_t addAccount(const std::string &email, const std::string &name, const std::string &password,
                       int acesso = 0);
    void sql(const std::string &statement);
    int64_t insert(const std::string &statement);   // answers the new row id
    std::string scalar(const std::string &query);
    // Every delete from schema.table fails (a full disk, say) until allowed again.
    void failDeletes(const std::string &schema, const std::string &table, bool fail = true);
    // The same for INSERT, UPDATE or DELETE.
    void failWrites(const std::string &schema, const std::string &table, const std::string &kind, bool fail);

    // The server's PostgreSQL database ("" on SQLite).
    std::string conninfo() const { return m_db->conninfo(); }
    // A storage on the server's own database, for fixtures and checks.
    std::unique_ptr<srv::Storage> storage() const { return m_db->open(); }

private:
    void startOn(int port);
    QTemporaryDir m_dir;
    std::string m_dataDir;
    std::shared_ptr<ScratchDatabase> m_db;
    std::unique_ptr<QProcess> m_proc;
    int m_port = 0;
    bool m_captureErrors = false;
};

// A signed-in user: calls methods with its token over its own connection.
class Session {
public:
    Session(int port, const std::string &token) : m_http(port), m_token(token) {}
    HttpReply call(const std::string &method, const nlohmann::json &params);
    // The "result" of a call that must succeed.
    nlohmann::json ok(const std::string &method, const nlohmann::json &params);
    const std::string &token() const { return m_token; }
    HttpClient &http() { return m_http; }

private:
    HttpClient m_http;
    std::string m_token;
};

HttpReply callMethod(HttpClient &http, const std::string &method, const nlohmann::json &params,
                     const std::string &token = {});
// Signs in and answers the token ("" when refused).
std::string signIn(int port, const std::string &email, const std::string &password);

}
