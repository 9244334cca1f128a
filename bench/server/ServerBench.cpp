// Live channel benchmark (not a test).
//
//   tavro_server_bench [--campaigns 200] [--copies 6] [--seconds 30] [--threads 16]
//                      [--server-cpus 0,1] [--server PATH]
//
// Starts tavro-server on a fresh data folder (pinned to --server-cpus with
// taskset), creates one master and copies-1 players per campaign, and runs one
// simulated copy of the program per user: it polls CallBack "R" every 500 ms
// over its own keep-alive connection; every player sends one command to the
// master every 5 s and every master one group command every 10 s. At the end
// the queues are drained and every command must have arrived exactly once at
// each of its addressees.

#include <Auth.h>
#include <SqliteStorage.h>

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

struct Conn {
    int fd = -1;
    std::string buf;
    bool open(int port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
            return false;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return true;
    }
    // One POST; answers the status and fills body. 0 on a broken connection.
    int post(const std::string &path, const std::string &body, const std::string &token, std::string &out)
    {
        std::string req = "POST " + path + " HTTP/1.1\r\nHost: b\r\nContent-Type: application/json\r\n";
        if (!token.empty())
            req += "Authorization: Bearer " + token + "\r\n";
        req += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size()))
            return 0;
        char chunk[16384];
        size_t end;
        while ((end = buf.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return 0;
            buf.append(chunk, size_t(n));
        }
        const std::string head = buf.substr(0, end);
        buf.erase(0, end + 4);
        const int status = std::atoi(head.c_str() + head.find(' ') + 1);
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        const auto cl = lower.find("content-length:");
        const size_t len = cl == std::string::npos ? 0 : std::stoul(head.substr(cl + 15));
        while (buf.size() < len) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return 0;
            buf.append(chunk, size_t(n));
        }
        out = buf.substr(0, len);
        buf.erase(0, len);
        return status;
    }
};

struct Copy {
    std::string token;
    int campaign = 0;     // index
    int64_t campaignId = 0;
    bool master = false;
    int64_t perId = 0;    // the player's character
    Conn conn;
    Clock::time_point nextPoll, nextSend;
    int seq = 0;
};

std::string arg(int argc, char **argv, const std::string &name, const std::string &def)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == "--" + name)
            return argv[i + 1];
    return def;
}

}

int main(int argc, char **argv)
{
    const int campaigns = std::stoi(arg(argc, argv, "campaigns", "200"));
    const int copiesPer = std::stoi(arg(argc, argv, "copies", "6"));
    const int seconds = std::stoi(arg(argc, argv, "seconds", "30"));
    const int threads = std::stoi(arg(argc, argv, "threads", "16"));
    const std::string cpus = arg(argc, argv, "server-cpus", "0,1");
    const std::string serverBin = arg(argc, argv, "server", TAVRO_SERVER_BIN);

    const auto dir = std::filesystem::temp_directory_path() / ("tavro-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        FILE *f = std::fopen((dir / "tavro-server.conf").c_str(), "w");
        std::fputs("argon2_ops = 1\nargon2_mem = 8192\nlogin_failures_before_delay = 1000000\n", f);
        std::fclose(f);
    }

    // Accounts, campaigns and characters.
    std::vector<Copy> copies;
    {
        srv::Settings s;
        s.dataDir = dir;
        s.argon2Ops = 1;
        s.argon2MemBytes = 8192;
        srv::SqliteStorage storage(dir);
        srv::Auth auth(storage, s);
        auto c = storage.acquire();
        for (int k = 0; k < campaigns; ++k) {
            for (int j = 0; j < copiesPer; ++j) {
                const std::string email = "u" + std::to_string(k) + "_" + std::to_string(j) + "@bench";
                const int64_t user = auth.addAccount(email, "U", "pw", 0);
                Copy cp;
                cp.campaign = k;
                cp.master = j == 0;
                cp.token = email;   // replaced by the token after sign-in
                if (cp.master) {
                    c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (?, 'B')", {srv::Value(user)});
                    cp.campaignId = c->lastInsertId();
                } else {
                    cp.campaignId = copies[size_t(k * copiesPer)].campaignId;
                    c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (?, ?, 'PDJ', 'P')",
                            {srv::Value(user), srv::Value(cp.campaignId)});
                    cp.perId = c->lastInsertId();
                }
                copies.push_back(std::move(cp));
            }
        }
    }

    // The server, pinned to the given cores.
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return 1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        const std::string d = dir.string();
        if (cpus.empty())
            execl(serverBin.c_str(), serverBin.c_str(), "--data-dir", d.c_str(), "--port", "0", (char *)nullptr);
        else
            execlp("taskset", "taskset", "-c", cpus.c_str(), serverBin.c_str(), "--data-dir", d.c_str(), "--port",
                   "0", (char *)nullptr);
        _exit(127);
    }
    close(pipefd[1]);
    std::string line;
    char ch;
    while (read(pipefd[0], &ch, 1) == 1 && ch != '\n')
        line += ch;
    const int port = std::atoi(line.c_str() + line.rfind(':') + 1);
    if (port <= 0) {
        std::fprintf(stderr, "server did not start: %s\n", line.c_str());
        return 1;
    }
    std::printf("server on port %d (cpus %s); %d campaigns x %d copies = %zu copies\n", port,
                cpus.empty() ? "all" : cpus.c_str(), campaigns, copiesPer, copies.size());

    // Sign everybody in, one connection per copy.
    for (auto &cp : copies) {
        if (!cp.conn.open(port)) {
            std::fprintf(stderr, "connect failed\n");
            return 1;
        }
        std::string out;
        cp.conn.post("/datasnap/rest/TMetodos/Entrar", json::array({cp.token, "pw"}).dump(), "", out);
        const std::string t = json::parse(out)["result"];
        cp.token = t.substr(t.find("<TOKEN>") + 7, 64);
    }

    std::mutex m;
    std::multiset<std::string> expected, received;
    std::vector<double> pollMs;
    std::atomic<long> polls{0}, errors{0}, sends{0};
    std::atomic<bool> sending{true}, running{true};

    auto worker = [&](size_t from, size_t to) {
        std::mt19937 rng{static_cast<unsigned>(from)};
        const auto start = Clock::now();
        for (size_t i = from; i < to; ++i) {
            copies[i].nextPoll = start + std::chrono::milliseconds(rng() % 500);
            copies[i].nextSend = start + std::chrono::milliseconds(1000 + rng() % (copies[i].master ? 10000 : 5000));
        }
        std::vector<double> lat;
        std::multiset<std::string> exp, rec;
        std::string out;
        while (running) {
            auto now = Clock::now();
            auto soonest = now + std::chrono::milliseconds(50);
            for (size_t i = from; i < to; ++i) {
                Copy &cp = copies[i];
                const std::string cmp = std::to_string(cp.campaignId);
                if (sending && now >= cp.nextSend) {
                    const std::string cmd = "|BEN|" + std::to_string(i) + "|" + std::to_string(cp.seq++) + "|";
                    json p = cp.master ? json::array({"L", "GRP", cmp, "", cmd}) : json::array({"E", "MST", cmp, "0", cmd});
                    if (cp.conn.post("/datasnap/rest/TMetodos/CallBack", p.dump(), cp.token, out) == 200) {
                        ++sends;
                        // Expected deliveries, keyed by addressee.
                        const size_t base = size_t(cp.campaign * copiesPer);
                        if (cp.master)
                            for (int j = 0; j < copiesPer; ++j)
                                exp.insert(std::to_string(base + size_t(j)) + cmd);
                        else
                            exp.insert(std::to_string(base) + cmd);
                    } else {
                        ++errors;
                    }
                    cp.nextSend += std::chrono::milliseconds(cp.master ? 10000 : 5000);
                }
                if (now >= cp.nextPoll) {
                    json p = cp.master ? json::array({"R", "MST", cmp, "0", ""})
                                       : json::array({"R", "PDJ", cmp, std::to_string(cp.perId), ""});
                    const auto t0 = Clock::now();
                    const int st = cp.conn.post("/datasnap/rest/TMetodos/CallBack", p.dump(), cp.token, out);
                    lat.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    ++polls;
                    if (st != 200) {
                        ++errors;
                    } else {
                        std::string cmd = json::parse(out)["result"];
                        if (!cmd.empty())
                            rec.insert(std::to_string(i) + cmd);
                    }
                    cp.nextPoll += std::chrono::milliseconds(500);
                    now = Clock::now();
                }
                soonest = std::min({soonest, cp.nextPoll, sending ? cp.nextSend : soonest});
            }
            std::this_thread::sleep_until(soonest);
        }
        std::lock_guard lock(m);
        expected.insert(exp.begin(), exp.end());
        received.insert(rec.begin(), rec.end());
        pollMs.insert(pollMs.end(), lat.begin(), lat.end());
    };

    std::vector<std::thread> pool;
    const size_t per = (copies.size() + size_t(threads) - 1) / size_t(threads);
    const auto t0 = Clock::now();
    for (size_t f = 0; f < copies.size(); f += per)
        pool.emplace_back(worker, f, std::min(copies.size(), f + per));
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long pollsAtEnd = polls;
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    sending = false;
    // Let the pollers drain the queues (a copy takes one command per poll).
    std::this_thread::sleep_for(std::chrono::seconds(5));
    running = false;
    for (auto &t : pool)
        t.join();

    std::sort(pollMs.begin(), pollMs.end());
    auto pct = [&](double p) { return pollMs.empty() ? 0.0 : pollMs[size_t(p * double(pollMs.size() - 1))]; };
    long lost = 0, dup = 0;
    for (auto it = expected.begin(); it != expected.end(); it = expected.upper_bound(*it)) {
        const auto e = expected.count(*it), r = received.count(*it);
        if (r < e) lost += long(e - r);
        if (r > e) dup += long(r - e);
    }
    for (auto it = received.begin(); it != received.end(); it = received.upper_bound(*it))
        if (!expected.count(*it))
            dup += long(received.count(*it));
    std::printf("polls: %ld in %.1f s = %.0f polls/s; commands sent: %ld, deliveries expected: %zu\n", pollsAtEnd,
                elapsed, double(pollsAtEnd) / elapsed, sends.load(), expected.size());
    std::printf("poll latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", pct(0.5), pct(0.99), pct(1.0));
    std::printf("lost: %ld, duplicated: %ld, errors: %ld\n", lost, dup, errors.load());

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(dir);
    return lost || dup || errors ? 1 : 0;
}
