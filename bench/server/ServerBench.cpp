// Live channel benchmark (not a test).
//
//   tavro_server_bench [--campaigns 200] [--copies 6] [--seconds 30] [--threads 8]
//                      [--server-cpus 0,1] [--server PATH] [--timeout-ms 2000]
//                      [--sweep 1200,2400,3600,...] [--receipts no]
//                      [--engine postgres --pg CONNINFO] [--processes 2]
//                      [--lose-replies 0.1] [--drain-seconds 6] [--burst-seconds 2]
//                      [--reference yes|PATH] [--timeline yes] [--no-commands]
//                      [--server-conf 'workers = 4; threads = 2']
//
// Starts tavro-server on a fresh data folder (pinned to --server-cpus with
// taskset; the bench itself runs on the other cores), creates one master and
// copies-1 players per campaign, and runs one simulated copy of the program per
// user over its own keep-alive connection: it polls CallBack "R" every 500 ms
// (with its receipt, as the program does; --receipts no fetches the old way), every player sends one command to
// the master every 5 s and every master one group command every 10 s. A copy
// makes one call at a time, as the program does; a call that is due while the
// previous one is still out waits, and its latency counts from when it was
// due, not from when it went out. A call that gets no answer within
// --timeout-ms fails and its connection is opened again.
//
// After the measured seconds nothing more is sent and the pollers drain the
// queues; every command must then have arrived exactly once at each of its
// addressees.
//
// --sweep runs one such step per number of copies (whole campaigns), on one
// server, and reports the capacity: the most copies whose p99 stays under
// 20 ms with nothing lost, duplicated or failed.
//
// --lose-replies drops that share of the answers that carry a command, as a
// network that fails just then would: the copy never sees it, its connection
// is cut and it polls again on a new one with its old receipt; the command
// must still arrive exactly once.
//
// Each step also shows the server processes' CPU time per answered call
// ("cpu us"), which a busy machine disturbs far less than the latencies.
//
// A step starts with every copy connecting and making its first calls within
// half a second, each of them with a session, rights and a queue the server
// has not seen yet: as after a restart. The calls due in the first
// --burst-seconds are that burst ("burst p99"); the rest are the steady
// state ("steady p99", "steady failed"), and a sweep also reports the most
// copies whose steady state holds p99 under 20 ms with nothing lost,
// duplicated or failed after the burst. "clears at" is when the burst is over:
// the start of the first second, counted from the step's start in quarters, in
// which every quarter's p99 is under 20 ms.
//
// --reference runs every step of a sweep twice in a row, first against
// tavro-server, then against the reference (a minimal server on the same HTTP
// library, in the same threading mode, answering every call with a fixed body;
// tavro_reference_server, built beside this bench, or the path given), both on
// --server-cpus, and prints both capacities and their ratio. The reference
// delivers nothing: its steps count latencies and failures only.
//
// --timeline prints each step's p50 and p99 second by second (by when the
// calls were due): a backlog shows as a p99 that climbs while p50 stays low.
//
// On PostgreSQL, when the cluster runs on this machine and the bench may read
// its data folder's postmaster.pid, "db us" is the cluster's CPU time (every
// backend's, ended ones included) over every call answered in the step.
//
// --server-conf adds its settings (separated by ";") to the server's
// tavro-server.conf, to compare settings on the same cores.
//
// --no-commands leaves the sends out: every copy only polls, so no command is
// ever queued, taken or confirmed and every poll finds its queue empty. Its
// CPU a call beside the reference's is what the HTTP thread's own path costs
// (session, kept rights, parsing, the answer) without the workers' part.

#include <Auth.h>
#include <PgStorage.h>
#include <SqliteStorage.h>

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <tuple>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr double kP99LimitMs = 20.0;
const std::string kPath = "/datasnap/rest/TMetodos/";

int openConn(int port, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    // Bounds connect() and send() too: a full backlog must not hang the bench.
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string request(const std::string &method, const std::string &body, const std::string &token)
{
    std::string req = "POST " + kPath + method + " HTTP/1.1\r\nHost: b\r\nContent-Type: application/json\r\n";
    if (!token.empty())
        req += "Authorization: Bearer " + token + "\r\n";
    req += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return req;
}

// Takes one whole answer off the front of buf: its status and body. False when
// buf does not hold a whole one yet.
bool takeAnswer(std::string &buf, int &status, std::string &body)
{
    const size_t end = buf.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;
    std::string lower = buf.substr(0, end);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    const auto cl = lower.find("content-length:");
    const size_t len = cl == std::string::npos ? 0 : std::stoul(lower.substr(cl + 15));
    if (buf.size() < end + 4 + len)
        return false;
    status = std::atoi(buf.c_str() + buf.find(' ') + 1);
    body = buf.substr(end + 4, len);
    buf.erase(0, end + 4 + len);
    return true;
}

// One blocking call, for the set-up.
int blockingCall(int fd, const std::string &method, const std::string &body, const std::string &token,
                 std::string &out)
{
    const std::string req = request(method, body, token);
    if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size()))
        return 0;
    std::string buf;
    char chunk[16384];
    int status = 0;
    while (!takeAnswer(buf, status, out)) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return 0;
        buf.append(chunk, size_t(n));
    }
    return status;
}

enum class Kind { Poll, Send };

struct Call {
    Kind kind;
    Clock::time_point due;
    std::string command;   // for a send
};

struct Copy {
    // Fixed for the whole run.
    std::string token;
    size_t campaign = 0;
    int64_t campaignId = 0;
    bool master = false;
    int64_t perId = 0;
    std::string name;      // the receipt's copy name
    // Per step.
    int fd = -1;
    std::string in;
    std::deque<Call> calls;   // the front one is out when outAt is set
    std::optional<Clock::time_point> outAt;
    bool queued = false;      // the front call waited behind another
    bool connecting = false;
    Clock::time_point connectAt;
    std::string ack;
    std::set<std::string> seenIds;
    int seq = 0;
};

struct Stats {
    std::vector<double> latMs;
    std::vector<double> burstMs, steadyMs;   // the same, split at the end of the start burst
    std::vector<double> lagMs;   // due to sent, for calls that waited for no earlier one

    std::vector<std::pair<float, float>> byDue;   // (ms from the step's start to when the call was due, latency ms)
    long offered = 0, answered = 0, failed = 0, steadyFailed = 0, dropped = 0, allAnswered = 0;
    std::multiset<std::string> expected, received, uncertain;
    void merge(Stats &o)
    {
        latMs.insert(latMs.end(), o.latMs.begin(), o.latMs.end());
        burstMs.insert(burstMs.end(), o.burstMs.begin(), o.burstMs.end());
        steadyMs.insert(steadyMs.end(), o.steadyMs.begin(), o.steadyMs.end());
        lagMs.insert(lagMs.end(), o.lagMs.begin(), o.lagMs.end());
        byDue.insert(byDue.end(), o.byDue.begin(), o.byDue.end());
        offered += o.offered;
        answered += o.answered;
        failed += o.failed;
        steadyFailed += o.steadyFailed;
        dropped += o.dropped;
        allAnswered += o.allAnswered;
        expected.insert(o.expected.begin(), o.expected.end());
        received.insert(o.received.begin(), o.received.end());
        uncertain.insert(o.uncertain.begin(), o.uncertain.end());
    }
};

// CPU seconds (user and system) a process has used so far.
double cpuSeconds(pid_t pid)
{
    FILE *f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f)
        return 0;
    char buf[2048] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    const char *p = std::strrchr(buf, ')');
    if (!p || n == 0)
        return 0;
    // After the name: state, then 10 fields up to utime and stime.
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// CPU seconds a local PostgreSQL cluster has used so far: its postmaster, the
// backends it has reaped and those still running. 0 when it cannot be read.
double clusterCpuSeconds(pid_t postmaster)
{
    if (postmaster <= 0)
        return 0;
    const auto fields = [](pid_t pid, bool reaped) {
        FILE *f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
        if (!f)
            return std::pair<pid_t, double>{0, 0};
        char buf[2048] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        const char *p = std::strrchr(buf, ')');
        int parent = 0;
        unsigned long utime = 0, stime = 0;
        long cutime = 0, cstime = 0;
        if (!p || n == 0
            || std::sscanf(p + 2, "%*c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu %ld %ld", &parent, &utime,
                           &stime, &cutime, &cstime)
                != 5)
            return std::pair<pid_t, double>{0, 0};
        const double ticks = double(utime + stime) + (reaped ? double(cutime + cstime) : 0.0);
        return std::pair<pid_t, double>{pid_t(parent), ticks / double(sysconf(_SC_CLK_TCK))};
    };
    double total = fields(postmaster, true).second;
    for (const auto &e : std::filesystem::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto [parent, secs] = fields(pid_t(std::stol(name)), false);
        if (parent == postmaster)
            total += secs;
    }
    return total;
}

struct StepResult {
    size_t copies = 0;
    double cpuUsPerCall = 0;   // the servers' CPU time over every call answered, drain included
    double dbUsPerCall = 0;    // the same for the PostgreSQL cluster, when it runs on this machine
    long allAnswered = 0;
    double offeredRate = 0, answeredRate = 0;
    double p50 = 0, p99 = 0, max = 0;
    double burstP99 = 0, steadyP99 = 0;
    double lag99 = 0;   // the bench's own delay in sending: large means the figures are the bench's
    double clearS = 0;   // when the start burst was over (see above)
    long lost = 0, dup = 0, failed = 0, steadyFailed = 0, expected = 0, dropped = 0;
    bool pass() const { return p99 < kP99LimitMs && lost == 0 && dup == 0 && failed == 0; }
    bool steadyPass() const { return steadyP99 < kP99LimitMs && lost == 0 && dup == 0 && steadyFailed == 0; }
};

std::string arg(int argc, char **argv, const std::string &name, const std::string &def)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == "--" + name)
            return argv[i + 1];
    return def;
}

std::vector<int> cpuList(const std::string &s)
{
    std::vector<int> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ',')) {
        const auto dash = part.find('-');
        if (dash == std::string::npos) {
            out.push_back(std::stoi(part));
        } else {
            for (int c = std::stoi(part.substr(0, dash)); c <= std::stoi(part.substr(dash + 1)); ++c)
                out.push_back(c);
        }
    }
    return out;
}

class Step {
public:
    Step(std::vector<Copy> &copies, size_t count, size_t copiesPer, std::vector<int> ports, int threads, int timeoutMs,
         bool receipts, double loseReplies, int drainSeconds, int burstSeconds, bool delivers = true,
         bool sends = true)
        : m_copies(copies), m_count(count), m_copiesPer(copiesPer), m_ports(std::move(ports)), m_threads(threads),
          m_timeout(std::chrono::milliseconds(timeoutMs)), m_receipts(receipts), m_loseReplies(loseReplies),
          m_drain(drainSeconds), m_burst(burstSeconds), m_delivers(delivers), m_sends(sends)
    {
    }

    StepResult run(int seconds)
    {
        const auto start = Clock::now() + 1s;   // time to open the connections
        m_start = start;
        m_measureEnd = start + std::chrono::seconds(seconds);
        m_burstEnd = start + m_burst;
        // Drained: nothing is sent after m_measureEnd, polls go on until then.
        m_drainEnd = m_measureEnd + m_drain;
        std::vector<std::thread> pool;
        std::vector<Stats> stats(static_cast<size_t>(m_threads));
        const size_t per = (m_count + size_t(m_threads) - 1) / size_t(m_threads);
        for (int t = 0; t < m_threads; ++t) {
            const size_t from = size_t(t) * per, to = std::min(m_count, from + per);
            if (from < to)
                pool.emplace_back([this, from, to, start, &stats, t] { worker(from, to, start, stats[size_t(t)]); });
        }
        for (auto &t : pool)
            t.join();
        Stats all;
        for (auto &s : stats)
            all.merge(s);

        StepResult r;
        r.copies = m_count;
        const double secs = std::chrono::duration<double>(m_measureEnd - start).count();
        r.offeredRate = double(all.offered) / secs;
        r.answeredRate = double(all.answered) / secs;
        std::sort(all.latMs.begin(), all.latMs.end());
        auto pct = [&](double p) { return all.latMs.empty() ? 0.0 : all.latMs[size_t(p * double(all.latMs.size() - 1))]; };
        r.p50 = pct(0.5);
        r.p99 = pct(0.99);
        r.max = pct(1.0);
        const auto p99Of = [](std::vector<double> &v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[size_t(0.99 * double(v.size() - 1))];
        };
        r.burstP99 = p99Of(all.burstMs);
        r.steadyP99 = p99Of(all.steadyMs);
        r.steadyFailed = all.steadyFailed;
        std::sort(all.lagMs.begin(), all.lagMs.end());
        r.lag99 = all.lagMs.empty() ? 0.0 : all.lagMs[size_t(0.99 * double(all.lagMs.size() - 1))];
        r.clearS = clearedAt(all.byDue, m_measureEnd - start);
        if (m_timeline)
            timeline(all.byDue, m_measureEnd - start);
        r.failed = all.failed;
        r.dropped = all.dropped;
        r.allAnswered = all.allAnswered;
        r.expected = long(all.expected.size());
        for (auto it = all.expected.begin(); it != all.expected.end(); it = all.expected.upper_bound(*it)) {
            const auto e = all.expected.count(*it), got = all.received.count(*it);
            if (got < e)
                r.lost += long(e - got);
            if (got > e)
                r.dup += long(got - e);
        }
        for (auto it = all.received.begin(); it != all.received.end(); it = all.received.upper_bound(*it)) {
            const auto got = long(all.received.count(*it));
            // A send that timed out may still have been queued.
            if (!all.expected.count(*it) && !all.uncertain.count(*it))
                r.dup += got;
            else if (all.uncertain.count(*it) && got > 1)
                r.dup += got - 1;
        }
        return r;
    }

private:
    // The start of the first second (in quarters from the step's start) whose
    // four quarters each hold p99 under the limit; the whole step when none does.
    static double clearedAt(std::vector<std::pair<float, float>> &byDue, Clock::duration measured)
    {
        const size_t quarters = size_t(std::chrono::duration_cast<std::chrono::milliseconds>(measured).count() / 250);
        std::vector<std::vector<float>> q(quarters);
        for (const auto &[due, lat] : byDue)
            if (due >= 0 && size_t(due / 250) < quarters)
                q[size_t(due / 250)].push_back(lat);
        std::vector<bool> ok(quarters);
        for (size_t k = 0; k < quarters; ++k) {
            auto &v = q[k];
            std::sort(v.begin(), v.end());
            ok[k] = v.empty() || v[size_t(0.99 * double(v.size() - 1))] < kP99LimitMs;
        }
        for (size_t k = 0; k + 4 <= quarters; ++k)
            if (ok[k] && ok[k + 1] && ok[k + 2] && ok[k + 3])
                return double(k) / 4;
        return double(quarters) / 4;
    }

    static void timeline(const std::vector<std::pair<float, float>> &byDue, Clock::duration measured)
    {
        const auto seconds = size_t(std::chrono::duration_cast<std::chrono::seconds>(measured).count());
        std::vector<std::vector<float>> q(seconds);
        for (const auto &[due, lat] : byDue)
            if (due >= 0 && size_t(due / 1000) < seconds)
                q[size_t(due / 1000)].push_back(lat);
        std::printf("  second:   p50 ms   p99 ms\n");
        for (size_t k = 0; k < seconds; ++k) {
            auto &v = q[k];
            std::sort(v.begin(), v.end());
            const auto at = [&](double p) { return v.empty() ? 0.0 : double(v[size_t(p * double(v.size() - 1))]); };
            std::printf("  %6zu: %8.2f %8.2f\n", k, at(0.5), at(0.99));
        }
    }

    void worker(size_t from, size_t to, Clock::time_point start, Stats &st)
    {
        const int ep = epoll_create1(EPOLL_CLOEXEC);
        // Each copy's next poll (0) and next send (1), soonest first.
        std::priority_queue<std::tuple<Clock::time_point, size_t, int>,
                            std::vector<std::tuple<Clock::time_point, size_t, int>>, std::greater<>>
            timers;
        std::mt19937 rng{static_cast<unsigned>(from + 1)};
        for (size_t i = from; i < to; ++i) {
            Copy &cp = m_copies[i];
            cp.fd = -1;
            cp.calls.clear();
            cp.outAt.reset();
            connect(ep, i);
            timers.emplace(start + std::chrono::milliseconds(rng() % 500), i, 0);
            const auto firstSend = start + std::chrono::milliseconds(1000 + rng() % (cp.master ? 10000 : 5000));
            if (m_sends)
                timers.emplace(firstSend, i, 1);
        }
        auto lastSweep = Clock::now();
        std::vector<epoll_event> events(256);
        for (;;) {
            auto now = Clock::now();
            // Calls that fall due.
            while (!timers.empty() && std::get<0>(timers.top()) <= now) {
                auto [due, i, what] = timers.top();
                timers.pop();
                Copy &cp = m_copies[i];
                if (what == 0) {
                    if (due >= m_drainEnd)
                        continue;
                    cp.calls.push_back({Kind::Poll, due, {}});
                    if (due < m_measureEnd)
                        ++st.offered;
                    timers.emplace(due + 500ms, i, 0);
                } else {
                    if (due >= m_measureEnd)
                        continue;
                    const std::string cmd = "|BEN|" + std::to_string(i) + "|" + std::to_string(cp.seq++) + "|";
                    cp.calls.push_back({Kind::Send, due, cmd});
                    ++st.offered;
                    timers.emplace(due + (cp.master ? 10s : 5s), i, 1);
                }
                if (!cp.outAt) {
                    cp.queued = false;
                    sendFront(ep, i, st);
                }
            }
            bool busy = false;
            for (size_t i = from; i < to && !busy; ++i)
                busy = m_copies[i].outAt.has_value() || !m_copies[i].calls.empty();
            if (timers.empty() && !busy)
                break;
            int waitMs = 10;
            if (!timers.empty())
                waitMs = int(std::clamp<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::get<0>(timers.top()) - now).count() + 1,
                                              0, 10));
            const int n = epoll_wait(ep, events.data(), int(events.size()), waitMs);
            now = Clock::now();
            for (int k = 0; k < n; ++k)
                event(ep, size_t(events[size_t(k)].data.u64), events[size_t(k)].events, st, now);
            // Calls out (or connections under way) for too long fail; the copy
            // starts over on a new connection.
            if (now - lastSweep > 50ms) {
                lastSweep = now;
                for (size_t i = from; i < to; ++i) {
                    Copy &cp = m_copies[i];
                    if (cp.outAt && now - *cp.outAt > m_timeout) {
                        fail(ep, i, st);
                        sendFront(ep, i, st);
                    } else if (cp.connecting && now - cp.connectAt > m_timeout) {
                        if (!cp.calls.empty())
                            fail(ep, i, st);
                        else
                            drop(ep, i);
                        sendFront(ep, i, st);
                    }
                }
            }
        }
        for (size_t i = from; i < to; ++i)
            if (m_copies[i].fd >= 0) {
                ::close(m_copies[i].fd);
                m_copies[i].fd = -1;
            }
        ::close(ep);
    }

    // Starts a connection without waiting for it: a server slow to accept must
    // hold up only the copies that wait for it.
    void connect(int ep, size_t i)
    {
        Copy &cp = m_copies[i];
        drop(ep, i);
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Copies spread over the server processes, as behind one address.
        a.sin_port = htons(uint16_t(m_ports[i % m_ports.size()]));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int rc = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        if (rc != 0 && errno != EINPROGRESS) {
            ::close(fd);
            return;
        }
        cp.fd = fd;
        cp.connecting = rc != 0;
        cp.connectAt = Clock::now();
        epoll_event e{};
        e.events = EPOLLIN | (cp.connecting ? EPOLLOUT : 0u);
        e.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e);
    }

    void drop(int ep, size_t i)
    {
        Copy &cp = m_copies[i];
        if (cp.fd >= 0) {
            epoll_ctl(ep, EPOLL_CTL_DEL, cp.fd, nullptr);
            ::close(cp.fd);
        }
        cp.fd = -1;
        cp.connecting = false;
        cp.in.clear();
    }

    void sendFront(int ep, size_t i, Stats &st)
    {
        Copy &cp = m_copies[i];
        while (!cp.calls.empty() && !cp.outAt) {
            if (cp.fd < 0)
                connect(ep, i);
            if (cp.fd < 0) {
                fail(ep, i, st);
                continue;
            }
            if (cp.connecting)
                return;   // sent once connected
            const Call &c = cp.calls.front();
            const std::string cmp = std::to_string(cp.campaignId);
            json p;
            if (c.kind == Kind::Poll) {
                p = cp.master ? json::array({"R", "MST", cmp, "0", ""})
                              : json::array({"R", "PDJ", cmp, std::to_string(cp.perId), ""});
                if (m_receipts) {
                    p.push_back(cp.name);
                    p.push_back(cp.ack);
                }
            }
            else
                p = cp.master ? json::array({"L", "GRP", cmp, "", c.command})
                              : json::array({"E", "MST", cmp, "0", c.command});
            const std::string req = request("CallBack", p.dump(), cp.token);
            if (::send(cp.fd, req.data(), req.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(req.size())) {
                cp.outAt = Clock::now();
                if (c.due < m_measureEnd && !cp.queued)
                    st.lagMs.push_back(std::chrono::duration<double, std::milli>(*cp.outAt - c.due).count());
            } else {
                fail(ep, i, st);
            }
        }
    }

    // The front call failed (out too long, refused, or could not go out); the
    // copy's next call opens a new connection.
    void fail(int ep, size_t i, Stats &st)
    {
        Copy &cp = m_copies[i];
        const Call c = cp.calls.front();
        cp.calls.pop_front();
        cp.outAt.reset();
        if (c.due < m_measureEnd) {
            ++st.failed;
            if (c.due >= m_burstEnd)
                ++st.steadyFailed;
        }
        if (c.kind == Kind::Send)
            for (const auto &a : addressees(i))
                st.uncertain.insert(a + c.command);
        drop(ep, i);
    }

    void event(int ep, size_t i, uint32_t what, Stats &st, Clock::time_point now)
    {
        Copy &cp = m_copies[i];
        if (!cp.connecting) {
            readable(ep, i, st, now);
            return;
        }
        int err = 0;
        socklen_t len = sizeof err;
        getsockopt(cp.fd, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0 || (what & (EPOLLERR | EPOLLHUP))) {
            if (!cp.calls.empty())
                fail(ep, i, st);
            else
                drop(ep, i);
        } else {
            cp.connecting = false;
            epoll_event e{};
            e.events = EPOLLIN;
            e.data.u64 = i;
            epoll_ctl(ep, EPOLL_CTL_MOD, cp.fd, &e);
        }
        sendFront(ep, i, st);
    }

    std::vector<std::string> addressees(size_t i) const
    {
        const Copy &cp = m_copies[i];
        const size_t base = cp.campaign * m_copiesPer;
        std::vector<std::string> out;
        if (cp.master)
            for (size_t j = 0; j < m_copiesPer; ++j)
                out.push_back(std::to_string(base + j));
        else
            out.push_back(std::to_string(base));
        return out;
    }

    void readable(int ep, size_t i, Stats &st, Clock::time_point now)
    {
        Copy &cp = m_copies[i];
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::recv(cp.fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                cp.in.append(chunk, size_t(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                if (cp.outAt)
                    fail(ep, i, st);
                else
                    drop(ep, i);
                sendFront(ep, i, st);
                return;
            }
            break;
        }
        int status = 0;
        std::string body;
        while (cp.outAt && takeAnswer(cp.in, status, body)) {
            const Call c = cp.calls.front();
            if (status != 200) {
                fail(ep, i, st);
                continue;
            }
            cp.calls.pop_front();
            cp.outAt.reset();
            cp.queued = true;
            ++st.allAnswered;
            if (c.due < m_measureEnd) {
                ++st.answered;
                st.latMs.push_back(std::chrono::duration<double, std::milli>(now - c.due).count());
                (c.due < m_burstEnd ? st.burstMs : st.steadyMs).push_back(st.latMs.back());
                st.byDue.emplace_back(std::chrono::duration<float, std::milli>(c.due - m_start).count(),
                                      float(st.latMs.back()));
            }
            if (!m_delivers)
                continue;   // the reference hands out nothing
            if (c.kind == Kind::Send) {
                for (const auto &a : addressees(i))
                    st.expected.insert(a + c.command);
            } else {
                const json j = json::parse(body, nullptr, false);
                const std::string cmd = j.value("result", "");
                const std::string id = j.value("id", "");
                thread_local std::mt19937 lossRng{std::random_device{}()};
                if (m_loseReplies > 0 && !cmd.empty()
                    && std::uniform_real_distribution<double>(0, 1)(lossRng) < m_loseReplies) {
                    // Never seen: no receipt for it, and the connection goes.
                    ++st.dropped;
                    drop(ep, i);
                    break;
                }
                cp.ack = id;
                if (!m_receipts) {
                    if (!cmd.empty())
                        st.received.insert(std::to_string(i) + cmd);
                } else if (!id.empty() && cp.seenIds.insert(id).second) {
                    st.received.insert(std::to_string(i) + cmd);
                }
            }
        }
        sendFront(ep, i, st);
    }

    std::vector<Copy> &m_copies;
    size_t m_count, m_copiesPer;
    std::vector<int> m_ports;
    int m_threads;
    Clock::duration m_timeout;
    bool m_receipts;
    double m_loseReplies;
    std::chrono::seconds m_drain, m_burst;
    bool m_delivers;
    bool m_sends;

public:
    bool m_timeline = false;

private:
    Clock::time_point m_measureEnd, m_drainEnd, m_burstEnd;
    Clock::time_point m_start;   // the same for every worker
};

}

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto began = Clock::now();
    auto stage = [&](const char *what) {
        std::printf("[%5.1f s] %s\n", std::chrono::duration<double>(Clock::now() - began).count(), what);
    };
    const size_t copiesPer = std::stoul(arg(argc, argv, "copies", "6"));
    const int threads = std::stoi(arg(argc, argv, "threads", "8"));
    const int timeoutMs = std::stoi(arg(argc, argv, "timeout-ms", "2000"));
    const std::string cpus = arg(argc, argv, "server-cpus", "0,1");
    const std::string serverBin = arg(argc, argv, "server", TAVRO_SERVER_BIN);
    const std::string sweepArg = arg(argc, argv, "sweep", "");
    const bool receipts = arg(argc, argv, "receipts", "yes") != "no";
    const int seconds = std::stoi(arg(argc, argv, "seconds", sweepArg.empty() ? "30" : "10"));
    const double loseReplies = std::stod(arg(argc, argv, "lose-replies", "0"));
    // An overloaded server (or a starved bench) needs longer to hand out what is queued.
    const int drainSeconds = std::stoi(arg(argc, argv, "drain-seconds", "6"));
    const int burstSeconds = std::stoi(arg(argc, argv, "burst-seconds", "2"));
    const std::string engine = arg(argc, argv, "engine", "sqlite");
    const std::string pgConninfo = arg(argc, argv, "pg", "");
    const int processes = std::max(1, std::stoi(arg(argc, argv, "processes", "1")));
    std::string referenceBin = arg(argc, argv, "reference", "");
    const bool timeline = arg(argc, argv, "timeline", "no") == "yes";
    const bool noCommands = std::find(argv + 1, argv + argc, std::string("--no-commands")) != argv + argc;
    if (referenceBin == "yes")
        referenceBin = TAVRO_REFERENCE_BIN;
    if (engine != "sqlite" && (engine != "postgres" || pgConninfo.empty())) {
        std::fprintf(stderr, "--engine sqlite, or --engine postgres with --pg CONNINFO of an empty database\n");
        return 2;
    }

    std::vector<size_t> steps;   // copies per step, whole campaigns
    if (sweepArg.empty()) {
        steps.push_back(std::stoul(arg(argc, argv, "campaigns", "200")) * copiesPer);
    } else {
        std::stringstream ss(sweepArg);
        std::string part;
        while (std::getline(ss, part, ','))
            steps.push_back((std::stoul(part) + copiesPer - 1) / copiesPer * copiesPer);
    }
    const size_t total = *std::max_element(steps.begin(), steps.end());
    const size_t campaigns = total / copiesPer;

    // One socket per copy here and one in the server.
    rlimit rl{};
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
        if (rl.rlim_cur < total + 64)
            std::fprintf(stderr, "warning: %lu open files allowed for %zu copies\n", (unsigned long)rl.rlim_cur,
                         total);
    }

    const auto dir = std::filesystem::temp_directory_path() / ("tavro-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        FILE *f = std::fopen((dir / "tavro-server.conf").c_str(), "w");
        std::fprintf(f, "argon2_ops = 1\nargon2_mem = 8192\nlogin_failures_before_delay = 1000000\n"
                        "max_connections = %zu\nmax_connections_per_address = %zu\n",
                     total + 64, total + 64);
        if (engine == "postgres")
            std::fprintf(f, "storage = postgres\npg_conninfo = %s\n", pgConninfo.c_str());
        std::string extra = arg(argc, argv, "server-conf", "");
        std::replace(extra.begin(), extra.end(), ';', '\n');
        std::fprintf(f, "%s\n", extra.c_str());
        std::fclose(f);
    }

    // Accounts, campaigns and characters.
    std::vector<Copy> copies;
    pid_t postmaster = 0;   // the cluster's, when it runs here and says where its data is
    {
        srv::Settings s;
        s.dataDir = dir;
        s.argon2Ops = 1;
        s.argon2MemBytes = 8192;
        std::unique_ptr<srv::Storage> storagePtr;
        if (engine == "postgres")
            storagePtr = std::make_unique<srv::PgStorage>(pgConninfo);
        else
            storagePtr = std::make_unique<srv::SqliteStorage>(dir);
        srv::Storage &storage = *storagePtr;
        srv::Auth auth(storage, s);
        auto c = storage.acquire();
        if (engine == "postgres") {
            try {
                const auto data = c->scalar("SELECT current_setting('data_directory')");
                std::ifstream pidFile(std::filesystem::path(data ? srv::valueText(*data) : "") / "postmaster.pid");
                long pid = 0;
                if (pidFile >> pid)
                    postmaster = pid_t(pid);
            } catch (const std::exception &) {
            }
            if (!postmaster)
                std::fprintf(stderr, "warning: the cluster's processes are not readable here: no \"db us\"\n");
        }
        for (size_t k = 0; k < campaigns; ++k) {
            for (size_t j = 0; j < copiesPer; ++j) {
                const std::string email = "u" + std::to_string(k) + "_" + std::to_string(j) + "@bench";
                const int64_t user = auth.addAccount(email, "U", "pw", 0);
                Copy cp;
                cp.campaign = k;
                cp.master = j == 0;
                cp.token = email;   // replaced by the token after sign-in
                cp.name = "bench-" + std::to_string(copies.size());
                if (cp.master) {
                    c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (?, 'B')", {srv::Value(user)});
                    cp.campaignId = c->lastInsertId();
                } else {
                    cp.campaignId = copies[k * copiesPer].campaignId;
                    c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (?, ?, 'PDJ', 'P')",
                            {srv::Value(user), srv::Value(cp.campaignId)});
                    cp.perId = c->lastInsertId();
                }
                copies.push_back(std::move(cp));
            }
        }
    }

    stage("accounts made");
    // The servers, pinned to the given cores; the bench keeps off them. Several
    // processes share the data folder's settings (and so the database).
    // One server process (its pid and port), pinned to the given cores; 0 when it did not start.
    auto startServer = [&](const std::string &bin) -> std::pair<pid_t, int> {
        int pipefd[2];
        if (pipe(pipefd) != 0)
            return {0, 0};
        const pid_t pid = fork();
        if (pid == 0) {
            // The server goes with the bench, however the bench ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(pipefd[1], 1);
            close(pipefd[0]);
            const std::string d = dir.string();
            if (cpus.empty())
                execl(bin.c_str(), bin.c_str(), "--data-dir", d.c_str(), "--port", "0", (char *)nullptr);
            else
                execlp("taskset", "taskset", "-c", cpus.c_str(), bin.c_str(), "--data-dir", d.c_str(), "--port", "0",
                       (char *)nullptr);
            _exit(127);
        }
        close(pipefd[1]);
        std::string line;
        char ch;
        while (read(pipefd[0], &ch, 1) == 1 && ch != '\n')
            line += ch;
        close(pipefd[0]);
        const int port = std::atoi(line.c_str() + line.rfind(':') + 1);
        if (port <= 0) {
            std::fprintf(stderr, "%s did not start: %s\n", bin.c_str(), line.c_str());
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return {0, 0};
        }
        return {pid, port};
    };
    std::vector<pid_t> pids;
    std::vector<int> ports;
    auto stopServers = [&] {
        for (pid_t p : pids)
            kill(p, SIGTERM);
        for (pid_t p : pids)
            waitpid(p, nullptr, 0);
    };
    for (int k = 0; k < processes; ++k) {
        const auto [pid, port] = startServer(serverBin);
        if (!pid) {
            stopServers();
            return 1;
        }
        pids.push_back(pid);
        ports.push_back(port);
    }
    // The reference: one process, as its threads are tavro-server's HTTP threads.
    pid_t refPid = 0;
    int refPort = 0;
    if (!referenceBin.empty()) {
        std::tie(refPid, refPort) = startServer(referenceBin);
        if (!refPid) {
            stopServers();
            return 1;
        }
    }
    if (!cpus.empty()) {
        // Of the cores the bench was given (taskset), those the servers do not have.
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            for (const int c : cpuList(cpus))
                if (c >= 0 && c < CPU_SETSIZE)
                    CPU_CLR(c, &set);
            if (CPU_COUNT(&set) > 0)
                sched_setaffinity(0, sizeof set, &set);
        }
    }
    const int port = ports.front();
    std::printf("%s: %d server process(es) from port %d (cpus %s); up to %zu campaigns x %zu copies = %zu copies; %d s a step\n",
                engine.c_str(), processes, port, cpus.empty() ? "all" : cpus.c_str(), campaigns, copiesPer, total, seconds);

    // Sign everybody in, over a few connections at once.
    {
        std::atomic<size_t> next{0};
        std::atomic<bool> failed{false};
        std::vector<std::thread> pool;
        for (int t = 0; t < 8; ++t)
            pool.emplace_back([&] {
                const int fd = openConn(port, 10000);
                for (size_t i; !failed && (i = next++) < copies.size();) {
                    std::string out;
                    if (fd < 0 || blockingCall(fd, "Entrar", json::array({copies[i].token, "pw"}).dump(), "", out) != 200) {
                        failed = true;
                        break;
                    }
                    const std::string t = json::parse(out)["result"];
                    copies[i].token = t.substr(t.find("<TOKEN>") + 7, 64);
                }
                if (fd >= 0)
                    ::close(fd);
            });
        for (auto &t : pool)
            t.join();
        if (failed) {
            std::fprintf(stderr, "sign-in failed\n");
            stopServers();
            std::filesystem::remove_all(dir);
            return 1;
        }
    }
    stage("signed in");
    // Each server's steps, the reference's after tavro-server's of the same size.
    struct Target {
        const char *name;
        std::vector<pid_t> pids;
        std::vector<int> ports;
        bool delivers;
        std::vector<StepResult> results;
        int failing = 0;
    };
    std::vector<Target> targets{{"tavro", pids, ports, true, {}, 0}};
    if (refPid)
        targets.push_back({"ref", {refPid}, {refPort}, false, {}, 0});
    std::printf("%5s %8s %12s %12s %9s %9s %9s %8s %6s %6s %8s %10s %9s %10s %10s %7s %7s %7s\n", "", "copies",
                "offered/s", "answered/s", "p50 ms", "p99 ms", "max ms", "lost", "dup", "failed", "dropped", "lag p99",
                "cpu us", "burst p99", "steady p99", "failed", "clears", "db us");
    for (size_t n : steps) {
        bool ran = false;
        for (auto &t : targets) {
            // Two steps over in a row, steady state too: the larger ones would only take longer to fail.
            if (t.failing == 2)
                continue;
            ran = true;
            Step step(copies, n, copiesPer, t.ports, threads, timeoutMs, receipts, loseReplies, drainSeconds,
                      burstSeconds, t.delivers, !noCommands);
            step.m_timeline = timeline;
            double cpuBefore = 0;
            for (pid_t p : t.pids)
                cpuBefore += cpuSeconds(p);
            const double dbBefore = t.delivers ? clusterCpuSeconds(postmaster) : 0;
            StepResult r = step.run(seconds);
            double cpuAfter = 0;
            for (pid_t p : t.pids)
                cpuAfter += cpuSeconds(p);
            r.cpuUsPerCall = r.allAnswered ? (cpuAfter - cpuBefore) * 1e6 / double(r.allAnswered) : 0;
            const double dbAfter = t.delivers ? clusterCpuSeconds(postmaster) : 0;
            r.dbUsPerCall = r.allAnswered ? (dbAfter - dbBefore) * 1e6 / double(r.allAnswered) : 0;
            t.results.push_back(r);
            std::printf("%5s %8zu %12.0f %12.0f %9.2f %9.2f %9.2f %8ld %6ld %6ld %8ld %10.2f %9.0f %10.2f %10.2f %7ld "
                        "%6.2fs %7.0f  %s %s\n",
                        t.name, r.copies, r.offeredRate, r.answeredRate, r.p50, r.p99, r.max, r.lost, r.dup, r.failed,
                        r.dropped, r.lag99, r.cpuUsPerCall, r.burstP99, r.steadyP99, r.steadyFailed, r.clearS,
                        r.dbUsPerCall, r.pass() ? "ok" : "over", r.steadyPass() ? "steady-ok" : "steady-over");
            std::fflush(stdout);
            t.failing = r.pass() || r.steadyPass() ? 0 : t.failing + 1;
        }
        if (!ran)
            break;
    }

    int rc = 0;
    if (steps.size() > 1) {
        std::vector<size_t> steadyCopies;
        for (const auto &t : targets) {
            const char *who = targets.size() > 1 ? t.name : "";
            const char *sep = targets.size() > 1 ? " " : "";
            const StepResult *best = nullptr;
            for (const auto &r : t.results)
                if (r.pass() && (!best || r.copies > best->copies))
                    best = &r;
            if (best)
                std::printf("%s%scapacity: %zu copies (%.0f calls/s): p99 %.2f ms under %.0f ms, 0 lost, 0 duplicated\n",
                            who, sep, best->copies, best->offeredRate, best->p99, kP99LimitMs);
            else
                std::printf("%s%scapacity: below the smallest step\n", who, sep);
            const StepResult *steady = nullptr;
            for (const auto &r : t.results)
                if (r.steadyPass() && (!steady || r.copies > steady->copies))
                    steady = &r;
            if (steady)
                std::printf("%s%ssteady capacity: %zu copies (%.0f calls/s): p99 %.2f ms after the first %d s, 0 lost, 0 "
                            "duplicated, 0 failed after them (the start burst's p99 %.2f ms, cleared at %.2f s, %.0f us "
                            "a call)\n",
                            who, sep, steady->copies, steady->offeredRate, steady->steadyP99, burstSeconds,
                            steady->burstP99, steady->clearS, steady->cpuUsPerCall);
            else
                std::printf("%s%ssteady capacity: below the smallest step\n", who, sep);
            steadyCopies.push_back(steady ? steady->copies : 0);
        }
        if (targets.size() > 1) {
            if (steadyCopies[1] > 0)
                std::printf("ratio: tavro's steady capacity is %.2f of the reference's (%zu / %zu copies)%s\n",
                            double(steadyCopies[0]) / double(steadyCopies[1]), steadyCopies[0], steadyCopies[1],
                            targets[1].failing < 2 && steadyCopies[1] == targets[1].results.back().copies
                                ? "; the reference held the largest step, so this is at most the ratio"
                                : "");
            // CPU a call at each size both ran: the reference's share of ours.
            for (const auto &a : targets[0].results)
                for (const auto &b : targets[1].results)
                    if (a.copies == b.copies && b.cpuUsPerCall > 0)
                        std::printf("cpu a call at %zu copies: tavro %.0f us, reference %.0f us (%.2fx)\n", a.copies,
                                    a.cpuUsPerCall, b.cpuUsPerCall, a.cpuUsPerCall / b.cpuUsPerCall);
        }
    } else {
        const auto &r = targets.front().results.front();
        rc = r.lost || r.dup || r.failed ? 1 : 0;
    }
    for (const auto &r : targets.front().results)
        if (r.dbUsPerCall > 0)
            std::printf("database cpu a call at %zu copies: %.0f us (the servers' %.0f us)\n", r.copies, r.dbUsPerCall,
                        r.cpuUsPerCall);

    if (refPid) {
        kill(refPid, SIGTERM);
        waitpid(refPid, nullptr, 0);
    }
    stopServers();
    std::filesystem::remove_all(dir);
    return rc;
}
