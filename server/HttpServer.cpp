#include "HttpServer.h"
#include "Arquivos.h"
#include "Util.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <pthread.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <list>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace srv {

// The bytes of answers computed and not yet sent, per user, per address and in
// all: clients that call and never read must not pile them up in the server,
// however many accounts and addresses they use.
class HttpServer::Ledger {
public:
    explicit Ledger(const Settings &s) : m_settings(s) {}

    // Whether either already holds its share: its next call is not even run.
    bool full(int64_t user, const std::string &address)
    {
        std::lock_guard lock(m_mutex);
        return (user && held(m_users, user) >= m_settings.maxQueuedReplyPerUser)
            || held(m_addresses, address) >= m_settings.maxQueuedReplyPerAddress
            || m_total >= m_settings.maxQueuedReply;
    }

    // Charges an answer to both; false, charging nothing, when it would pass a share.
    bool take(int64_t user, const std::string &address, size_t bytes)
    {
        std::lock_guard lock(m_mutex);
        if ((user && held(m_users, user) + bytes > m_settings.maxQueuedReplyPerUser)
            || held(m_addresses, address) + bytes > m_settings.maxQueuedReplyPerAddress
            || m_total + bytes > m_settings.maxQueuedReply)
            return false;
        if (user)
            m_users[user] += bytes;
        m_addresses[address] += bytes;
        m_total += bytes;
        return true;
    }

    void give(int64_t user, const std::string &address, size_t bytes)
    {
        std::lock_guard lock(m_mutex);
        if (user)
            release(m_users, user, bytes);
        release(m_addresses, address, bytes);
        m_total -= std::min(m_total, bytes);
    }

private:
    template <class Map>
    static size_t held(const Map &m, const typename Map::key_type &k)
    {
        const auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    }
    template <class Map>
    static void release(Map &m, const typename Map::key_type &k, size_t bytes)
    {
        if (const auto it = m.find(k); it != m.end() && (it->second -= std::min(it->second, bytes)) == 0)
            m.erase(it);
    }

    const Settings &m_settings;
    std::mutex m_mutex;
    std::unordered_map<int64_t, size_t> m_users;
    std::unordered_map<std::string, size_t> m_addresses;
    size_t m_total = 0;
};

// A worker's answer, text ready; what it holds is charged to its caller until
// the last byte is sent or the connection goes.
namespace {
// Answers made and not yet sent (or dropped with their connection): the stop
// lets them go out before it closes the connections.
std::atomic<int> g_answersUnsent{0};
}

struct HttpServer::Answer {
    int status = 200;
    std::string text;
    Ledger *ledger = nullptr;   // set when charged
    size_t charged = 0;
    int64_t user = 0;
    std::string address;
    Answer() { g_answersUnsent.fetch_add(1, std::memory_order_relaxed); }
    Answer(const Answer &) = delete;
    ~Answer()
    {
        if (ledger)
            ledger->give(user, address, charged);
        g_answersUnsent.fetch_sub(1, std::memory_order_release);
    }
};

struct HttpServer::Pending {
    Request req;
    Admission admission;
    size_t bodyCap = 0;
    bool tooLarge = false;
    bool answered = false;   // refused from the headers: the body is never read
    bool admitting = false;  // suspended while a worker reads the session
    std::atomic<bool> admitted{false};   // set by that worker before it resumes the connection
    std::optional<std::pair<int, std::string>> late;   // a refusal sent once the request is in
    std::unique_ptr<Answer> answer;   // set by a worker before the connection resumes
};

namespace {

using SteadyClock = std::chrono::steady_clock;

const char *kMethodPrefix = "/datasnap/rest/TMetodos/";
// What the library keeps per connection for the request's header and the
// body's chunks as they come; a header larger than this is refused (431).
constexpr size_t kConnectionBufferBytes = 16 * 1024;
// What a connection waiting for its answer to be read holds besides the answer's text:
// its buffer, the library's and the server's records of it, the response.
constexpr size_t kHeldPerAnswer = kConnectionBufferBytes + 4 * 1024;
// Anyone may call the methods open before sign-in: their parameters are short.
constexpr size_t kOpenBodyBytes = 64 * 1024;

MHD_Result respond(MHD_Connection *conn, int status, const std::string &body, bool close = false)
{
    MHD_Response *r = MHD_create_response_from_buffer(body.size(), const_cast<char *>(body.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!r)
        return MHD_NO;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    if (close)
        MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result rc = MHD_queue_response(conn, unsigned(status), r);
    MHD_destroy_response(r);
    return rc;
}

// A picture of the file folder, or its refusal as the methods' JSON error.
MHD_Result respondFile(MHD_Connection *conn, const FileAnswer &a)
{
    if (a.type.empty())
        return respond(conn, a.status, a.body);
    MHD_Response *r = MHD_create_response_from_buffer(a.body.size(), const_cast<char *>(a.body.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!r)
        return MHD_NO;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, a.type.c_str());
    MHD_add_response_header(r, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(r, MHD_HTTP_HEADER_CACHE_CONTROL, "public, max-age=3600");
    const MHD_Result rc = MHD_queue_response(conn, unsigned(a.status), r);
    MHD_destroy_response(r);
    return rc;
}

// An answer queued when the library takes it now; false (nothing queued) otherwise.
bool tryRespond(MHD_Connection *conn, int status, const std::string &body)
{
    MHD_Response *r = MHD_create_response_from_buffer(body.size(), const_cast<char *>(body.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!r)
        return false;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result rc = MHD_queue_response(conn, unsigned(status), r);
    MHD_destroy_response(r);
    return rc == MHD_YES;
}

// Hands the answer's text to the library without a copy; it is freed, and its
// charge given back, once sent or dropped.
MHD_Result respondWith(MHD_Connection *conn, std::unique_ptr<HttpServer::Answer> answer)
{
    MHD_Response *r = MHD_create_response_from_buffer_with_free_callback_cls(
        answer->text.size(), answer->text.data(), [](void *a) { delete static_cast<HttpServer::Answer *>(a); },
        answer.get());
    if (!r)
        return MHD_NO;
    const int status = answer->status;
    answer.release();
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    const MHD_Result rc = MHD_queue_response(conn, unsigned(status), r);
    MHD_destroy_response(r);
    return rc;
}

std::string errorBody(const std::string &msg)
{
    return nlohmann::json{{"error", msg}}.dump();
}

std::string replyBody(const Reply &r)
{
    if (!r.text.empty())
        return r.text;
    return r.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string addressText(const sockaddr *sa, int *port = nullptr)
{
    char buf[INET6_ADDRSTRLEN] = {};
    if (sa->sa_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(sa);
        inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf);
        if (port)
            *port = ntohs(in->sin_port);
    } else if (sa->sa_family == AF_INET6) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(sa);
        inet_ntop(AF_INET6, &in6->sin6_addr, buf, sizeof buf);
        if (port)
            *port = ntohs(in6->sin6_port);
    }
    return buf;
}

// Bytes the peer has sent on this socket so far (0 when unknown).
uint64_t bytesReceived(int fd)
{
    tcp_info info{};
    socklen_t len = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0
        || len < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return 0;
    return info.tcpi_bytes_received;
}

// What the headers say about the body's framing: an error answer, or nothing.
struct Framing {
    int contentLengths = 0;
    bool badLength = false;
    bool badName = false;
    int transferEncodings = 0;
    std::string transferEncoding;

    std::optional<std::pair<int, std::string>> refusal() const
    {
        if (badName)
            return std::pair{400, std::string("Cabeçalho com nome inválido.")};
        if (contentLengths > 1 || badLength)
            return std::pair{400, std::string("Cabeçalho Content-Length inválido ou repetido.")};
        if (transferEncodings > 0 && contentLengths > 0)
            return std::pair{400, std::string("Content-Length e Transfer-Encoding na mesma chamada.")};
        if (transferEncodings > 1 || (transferEncodings == 1 && strcasecmp(transferEncoding.c_str(), "chunked") != 0))
            return std::pair{501, std::string("Transfer-Encoding não suportado.")};
        return std::nullopt;
    }
};

MHD_Result countFraming(void *cls, MHD_ValueKind, const char *key, const char *value)
{
    auto *f = static_cast<Framing *>(cls);
    const char *v = value ? value : "";
    // A blank before the colon makes a name that another server on the way may
    // read as the header it resembles; and the library glues the text of a
    // folded line to the header's name, so a framing header with anything
    // after its name was folded.
    const auto startsWith = [key](const char *name) { return strncasecmp(key, name, std::strlen(name)) == 0; };
    if (std::strpbrk(key, " \t")
        || (startsWith(MHD_HTTP_HEADER_CONTENT_LENGTH) && strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0)
        || (startsWith(MHD_HTTP_HEADER_TRANSFER_ENCODING) && strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) != 0))
        f->badName = true;
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        ++f->contentLengths;
        f->badLength = f->badLength || !*v || v[std::strspn(v, "0123456789")] != '\0';
    } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        ++f->transferEncodings;
        f->transferEncoding = v;
    }
    return MHD_YES;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}

// Every open connection: how many each address holds, whether a request is
// being handled, and since when its next request header has been arriving.
// libmicrohttpd's own time-out only measures silence, so a client sending one
// byte now and then would keep a connection for ever; and its caps refuse new
// callers when full. Here the header gets a deadline, and a full cap closes the
// connection idle the longest instead of refusing the newcomer.
//
// Everything a request's start and end or a new connection does here is O(1):
// the connections not handling a request are kept in the order they went idle
// (the oldest first, for the whole server and per address), and each
// connection is looked at again about once a second from a queue whose due
// times only grow, so the watch does only the looks that fall due, in short
// runs between which the requests get the lock.
class HttpServer::Watch {
public:
    explicit Watch(const Settings &s) : m_settings(s)
    {
        const int header = std::max(1, m_settings.headerTimeoutSeconds);
        m_lookEvery = std::min<SteadyClock::duration>(std::chrono::seconds(1), std::chrono::milliseconds(250) * header);
    }
    ~Watch() { stop(); }

    void start()
    {
        m_thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "tavro-watch");
            std::unique_lock lock(m_mutex);
            while (!m_stopping) {
                const auto wait = m_looks.empty() ? m_lookEvery : m_looks.front().due - SteadyClock::now();
                m_wake.wait_for(lock, std::clamp<SteadyClock::duration>(wait, std::chrono::milliseconds(10),
                                                                        m_lookEvery));
                if (m_stopping)
                    break;
                // A short run at a time: requests starting and ending wait for no more than that.
                for (bool more = true; more && !m_stopping;) {
                    more = lookDue(256);
                    if (more) {
                        lock.unlock();
                        std::this_thread::yield();
                        lock.lock();
                    }
                }
            }
        });
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // socketContext: the library's slot for this connection, which then
    // names its entry, so a request finds it without a look-up.
    void opened(MHD_Connection *c, void **socketContext)
    {
        const auto *fdInfo = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
        const auto *addrInfo = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (!fdInfo)
            return;
        std::string address = addrInfo ? addressGroup(addressText(addrInfo->client_addr)) : std::string();
        const auto now = SteadyClock::now();
        std::lock_guard lock(m_mutex);
        Conn &n = m_conns[c];
        n.conn = c;
        n.fd = fdInfo->connect_fd;
        n.serial = ++m_serial;
        n.since = now;
        *socketContext = &n;
        const auto at = m_addresses.try_emplace(std::move(address)).first;
        Address &a = at->second;
        n.address = &*at;
        ++m_total;
        ++a.count;
        becameIdle(n);
        m_looks.push_back({now + m_lookEvery, c, n.serial});
        if (a.count > m_settings.maxConnectionsPerAddress)
            cutOldest(&a.idle);
        if (m_total > m_settings.maxConnections)
            cutOldest(&m_idle);
    }

    void closed(MHD_Connection *c, void **socketContext)
    {
        *socketContext = nullptr;
        std::lock_guard lock(m_mutex);
        const auto it = m_conns.find(c);
        if (it == m_conns.end())
            return;
        if (!it->second.cut)
            forget(it->second);
        m_conns.erase(it);
    }

    // The header is in; its body, if any, is on its way.
    void requestStarted(MHD_Connection *c)
    {
        Conn *entry = of(c);
        std::lock_guard lock(m_mutex);
        if (entry && !entry->cut) {
            Conn &n = *entry;
            // A header that came whole between two looks was not timed: it starts now.
            if (!n.headerArriving)
                n.since = SteadyClock::now();
            if (!n.inRequest)
                busy(n);
            n.inRequest = true;
            n.bodyArriving = true;
        }
    }

    // The whole body is in: the call runs or is answered, and its time is its own.
    void requestReceived(MHD_Connection *c)
    {
        if (Conn *n = of(c))
            n->bodyArriving.store(false, std::memory_order_relaxed);
    }

    // No system call here, on every request: the bytes the peer has sent by
    // now are read by the watch's look after next; until then the cap passes
    // this connection over.
    void requestDone(MHD_Connection *c)
    {
        const auto now = SteadyClock::now();
        Conn *entry = of(c);
        std::lock_guard lock(m_mutex);
        if (entry && !entry->cut) {
            Conn &n = *entry;
            n.countKnown = false;
            n.headerArriving = false;
            n.bodyArriving = false;
            n.doneSinceLook = true;
            n.since = now;
            if (n.inRequest) {
                n.inRequest = false;
                becameIdle(n);
            }
        }
    }

private:
    using IdleList = std::list<MHD_Connection *>;
    struct Address {
        int count = 0;
        IdleList idle;
    };
    using AddressEntry = std::pair<const std::string, Address>;
    struct Conn {
        MHD_Connection *conn = nullptr;
        int fd = -1;
        uint64_t serial = 0;             // tells this connection from a later one at the same address in memory
        AddressEntry *address = nullptr;
        bool inRequest = false;          // headers read, not yet answered
        bool headerArriving = true;      // a new connection owes its first header
        std::atomic<bool> bodyArriving{false};   // header read, body not all in yet
        bool doneSinceLook = false;      // a request ended since the watch last looked
        uint64_t bytesWhenIdle = 0;      // what the peer had sent when last seen owing nothing
        bool countKnown = true;          // false until read again after a request
        SteadyClock::time_point since;   // idle since, or request arriving since
        bool cut = false;
        IdleList::iterator idleAt, addressIdleAt;   // in the idle lists, or in spare while busy
        IdleList spare;
    };
    struct Look {
        SteadyClock::time_point due;
        MHD_Connection *conn;
        uint64_t serial;
    };

    static Conn *of(MHD_Connection *c)
    {
        const auto *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Conn *>(info->socket_context) : nullptr;
    }

    // A connection's two list nodes are made once: between its requests
    // they wait in its own spare list, moved back and forth by splicing.
    void becameIdle(Conn &n)
    {
        if (n.spare.empty()) {
            n.idleAt = m_idle.insert(m_idle.end(), n.conn);
            n.addressIdleAt = n.address->second.idle.insert(n.address->second.idle.end(), n.conn);
            return;
        }
        m_idle.splice(m_idle.end(), n.spare, n.idleAt);
        n.address->second.idle.splice(n.address->second.idle.end(), n.spare, n.addressIdleAt);
    }

    void busy(Conn &n)
    {
        n.spare.splice(n.spare.end(), m_idle, n.idleAt);
        n.spare.splice(n.spare.end(), n.address->second.idle, n.addressIdleAt);
    }

    void forget(Conn &n)
    {
        if (!n.inRequest)
            busy(n);
        --m_total;
        if (--n.address->second.count <= 0)
            m_addresses.erase(m_addresses.find(n.address->first));
        n.address = nullptr;
    }

    // The peer sees the connection closed; libmicrohttpd notices and frees it.
    void cut(Conn &n)
    {
        ::shutdown(n.fd, SHUT_RDWR);
        n.cut = true;
        forget(n);
    }

    // Closes the connection of that list that has waited the longest without
    // a request being handled. One whose next request has started to arrive
    // is passed over: cutting it would lose a call the client has already sent;
    // and so is one that ended a request too lately for its bytes to be known
    // (under two looks ago). Only the oldest few are tried: when all of those
    // are in use, nobody is cut, and the library's own cap backs this one up.
    void cutOldest(IdleList *idle)
    {
        constexpr int kTries = 32;
        int tries = 0;
        for (MHD_Connection *c : *idle) {
            if (++tries > kTries)
                return;
            Conn &n = m_conns.at(c);
            if (!n.countKnown || arriving(n))
                continue;
            cut(n);
            return;
        }
    }

    static bool arriving(const Conn &n) { return bytesReceived(n.fd) > n.bytesWhenIdle; }

    // Looks at up to max connections whose look is due; true when more are due.
    bool lookDue(int max)
    {
        const auto now = SteadyClock::now();
        const auto deadline = std::chrono::seconds(m_settings.headerTimeoutSeconds);
        for (int k = 0; k < max; ++k) {
            if (m_looks.empty() || m_looks.front().due > now)
                return false;
            const Look l = m_looks.front();
            m_looks.pop_front();
            const auto it = m_conns.find(l.conn);
            if (it == m_conns.end() || it->second.serial != l.serial || it->second.cut)
                continue;
            Conn &n = it->second;
            m_looks.push_back({now + m_lookEvery, l.conn, l.serial});
            if (n.inRequest) {
                // A body may take long, but only at a rate: the whole request gets
                // its time plus a second for every so many bytes it has sent.
                if (n.bodyArriving && m_settings.requestTimeoutSeconds > 0) {
                    const uint64_t got = bytesReceived(n.fd);
                    // Begun right after the request before: its bytes count from this look.
                    if (!std::exchange(n.countKnown, true))
                        n.bytesWhenIdle = got;
                    const uint64_t sent = got - std::min(got, n.bytesWhenIdle);
                    const auto allowed = std::chrono::seconds(m_settings.requestTimeoutSeconds)
                        + std::chrono::milliseconds(sent * 1000 / uint64_t(m_settings.minRequestBytesPerSecond));
                    if (now - n.since > allowed)
                        cut(n);
                }
                continue;
            }
            // One that has just ended a request owes no header yet: no system
            // call for it. At the next look what its peer has sent is read; a
            // header that starts arriving meanwhile is timed from the look after.
            if (std::exchange(n.doneSinceLook, false))
                continue;
            if (!std::exchange(n.countKnown, true)) {
                n.bytesWhenIdle = bytesReceived(n.fd);
                continue;
            }
            if (!n.headerArriving && arriving(n)) {
                n.headerArriving = true;
                n.since = now;
            }
            if (n.headerArriving && m_settings.headerTimeoutSeconds > 0 && now - n.since > deadline)
                cut(n);
        }
        return !m_looks.empty() && m_looks.front().due <= now;
    }

    const Settings &m_settings;
    SteadyClock::duration m_lookEvery;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
    std::unordered_map<MHD_Connection *, Conn> m_conns;
    std::unordered_map<std::string, Address> m_addresses;
    IdleList m_idle;
    std::deque<Look> m_looks;   // due times in order: each look is made the same time ahead
    int m_total = 0;
    uint64_t m_serial = 0;
};

// The threads that run methods. A connection waits suspended while its call
// is queued or running, and is resumed with the reply.
class HttpServer::Workers {
public:
    Workers(const Settings &settings, Methods &methods, Ledger &ledger)
        : m_settings(settings), m_methods(methods), m_ledger(ledger), m_sqlCap(std::max(1, settings.workers / 2))
    {
        for (int i = 0; i < settings.workers; ++i)
            m_threads.emplace_back([this] {
                // Named so that a profile of the server tells its kinds of thread apart.
                pthread_setname_np(pthread_self(), "tavro-worker");
                run();
            });
    }
    ~Workers() { stop(); }

    // Queues the call and answers nothing, or answers the refusal to send at once.
    std::optional<Reply> submit(MHD_Connection *conn, Pending *p)
    {
        if (m_ledger.full(userOf(*p), p->req.peerGroup))
            return Reply{503, nlohmann::json{{"error", kUnread}}};
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return Reply{503, nlohmann::json{{"error", kStopping}}};
            // Client SQL waits for at most half of the workers, so sign-in, the
            // channel and the rest always find one free; within that half no
            // user holds more than his share, and a full queue refuses at once
            // rather than keep everyone waiting.
            if (Methods::runsClientSql(p->req.method)) {
                const int64_t user = userOf(*p);
                if (m_sqlPerUser[user] >= m_settings.maxSqlPerUser) {
                    dropIfNone(user);
                    return Reply{429, nlohmann::json{{"error", kUserBusy}}};
                }
                if (m_sql.size() >= size_t(m_settings.maxSqlQueue) && m_sqlRunning >= m_sqlCap) {
                    dropIfNone(user);
                    return Reply{503, nlohmann::json{{"error", kServerBusy}}};
                }
                ++m_sqlPerUser[user];
                m_sql.push_back(Job{conn, p});
            } else {
                m_other.push_back(Job{conn, p});
            }
        }
        m_wake.notify_one();
        return std::nullopt;
    }

    // A call its method answers from a thread of its own (the live channel's
    // writer): the connection waits suspended without holding a worker, and is
    // resumed with the reply. false when the call needs a worker.
    bool later(MHD_Connection *conn, Pending *p)
    {
        if (m_ledger.full(userOf(*p), p->req.peerGroup))
            return false;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return false;
            ++m_later;
        }
        auto start = m_methods.later(p->req, p->admission, [this, conn, p](Reply r) {
            p->answer = answerOf(*p, std::move(r));
            MHD_resume_connection(conn);
            std::lock_guard lock(m_mutex);
            --m_later;
            m_laterDone.notify_all();
        });
        if (!start) {
            std::lock_guard lock(m_mutex);
            --m_later;
            m_laterDone.notify_all();
            return false;
        }
        // Suspended before it starts: the reply may come at once.
        MHD_suspend_connection(conn);
        start();
        return true;
    }

    // Reads the session a request's headers name on a worker, so the HTTP
    // threads never wait on storage; the connection is resumed once it is read.
    bool admitLater(MHD_Connection *conn, Pending *p)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return false;
            m_other.push_back(Job{conn, p, true});
        }
        m_wake.notify_one();
        return true;
    }

    // Lets the running calls finish, then answers what is still queued.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping && m_threads.empty())
                return;
            m_stopping = true;
        }
        m_wake.notify_all();
        for (auto &t : m_threads)
            t.join();
        m_threads.clear();
        {
            // The calls handed elsewhere are answered there (the storage cuts them short).
            std::unique_lock lock(m_mutex);
            m_laterDone.wait(lock, [&] { return m_later == 0; });
        }
        for (auto *q : {&m_sql, &m_other})
            for (const Job &j : *q) {
                if (j.admit) {
                    j.p->admission = Admission{Reply{503, nlohmann::json{{"error", kStopping}}}, std::nullopt};
                    j.p->admitted.store(true, std::memory_order_release);
                    MHD_resume_connection(j.conn);
                    continue;
                }
                j.p->answer = std::make_unique<Answer>();
                j.p->answer->status = 503;
                j.p->answer->text = errorBody(kStopping);
                MHD_resume_connection(j.conn);
            }
        m_sql.clear();
        m_other.clear();
        m_sqlPerUser.clear();
    }

    static constexpr const char *kStopping = Methods::kStopping;
    static constexpr const char *kUserBusy =
        "Você já tem consultas demais em andamento. Tente novamente em instantes.";
    static constexpr const char *kServerBusy = "Servidor ocupado. Tente novamente em instantes.";
    static constexpr const char *kUnread =
        "Respostas demais esperando para serem lidas. Tente novamente em instantes.";

    // A call answered from memory on the HTTP thread, as a worker would have
    // answered it; nullptr when it needs a worker (or its caller may not be sent more).
    std::unique_ptr<Answer> quick(Pending &p)
    {
        if (m_ledger.full(userOf(p), p.req.peerGroup))
            return nullptr;
        auto reply = m_methods.quick(p.req, p.admission);
        return reply ? answerOf(p, std::move(*reply)) : nullptr;
    }

private:
    struct Job {
        MHD_Connection *conn;
        Pending *p;
        bool admit = false;   // only the session to read
    };

    static int64_t userOf(const Pending &p) { return p.admission.caller ? p.admission.caller->userId : 0; }

    // The reply as the text to send, refused when it is more than one answer
    // may hold or than its caller may have waiting. What is charged is what the
    // answer keeps in memory until it is read: its text, built by doubling, cut to
    // its size, and the connection it waits on; the request's body, read already,
    // goes now rather than wait with it.
    std::unique_ptr<Answer> answerOf(Pending &p, Reply reply)
    {
        std::string().swap(p.req.body);
        auto a = std::make_unique<Answer>();
        a->status = reply.status;
        a->text = reply.text.empty() ? replyBody(reply) : std::move(reply.text);
        reply = Reply{};
        a->text.shrink_to_fit();
        if (a->text.size() > m_settings.maxReplyBytes) {
            a->status = 413;
            a->text = errorBody(Methods::kReplyTooLarge);
        } else if (m_ledger.take(userOf(p), p.req.peerGroup, a->text.capacity() + kHeldPerAnswer)) {
            a->charged = a->text.capacity() + kHeldPerAnswer;
            a->ledger = &m_ledger;
            a->user = userOf(p);
            a->address = p.req.peerGroup;
            return a;
        } else {
            a->status = 503;
            a->text = errorBody(kUnread);
        }
        a->text.shrink_to_fit();
        return a;
    }

    void dropIfNone(int64_t user)
    {
        if (const auto it = m_sqlPerUser.find(user); it != m_sqlPerUser.end() && it->second <= 0)
            m_sqlPerUser.erase(it);
    }

    void run()
    {
        for (;;) {
            Job job{};
            bool sql = false;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stopping || !m_other.empty() || (!m_sql.empty() && m_sqlRunning < m_sqlCap); });
                if (m_stopping)
                    return;
                if (!m_other.empty()) {
                    job = m_other.front();
                    m_other.pop_front();
                } else {
                    job = m_sql.front();
                    m_sql.pop_front();
                    sql = true;
                    ++m_sqlRunning;
                }
            }
            if (job.admit) {
                try {
                    job.p->admission = m_methods.admit(job.p->req);
                } catch (const std::exception &e) {
                    std::fprintf(stderr, "tavro-server: %s: %s\n", job.p->req.method.c_str(), e.what());
                    job.p->admission = Admission{Reply{500, nlohmann::json{{"error", "Erro interno no servidor. Tente novamente mais tarde."}}}, std::nullopt};
                }
                job.p->admitted.store(true, std::memory_order_release);
                MHD_resume_connection(job.conn);
                continue;
            }
            try {
                job.p->answer = answerOf(*job.p, m_methods.handle(job.p->req, job.p->admission));
            } catch (const std::exception &e) {
                std::fprintf(stderr, "tavro-server: %s: %s\n", job.p->req.method.c_str(), e.what());
                job.p->answer = answerOf(*job.p, Reply{500, nlohmann::json{{"error", "Erro interno no servidor. Tente novamente mais tarde."}}});
            }
            if (sql) {
                {
                    std::lock_guard lock(m_mutex);
                    --m_sqlRunning;
                    const int64_t user = userOf(*job.p);
                    --m_sqlPerUser[user];
                    dropIfNone(user);
                }
                m_wake.notify_one();
            }
            MHD_resume_connection(job.conn);
        }
    }

    const Settings &m_settings;
    Methods &m_methods;
    Ledger &m_ledger;
    const int m_sqlCap;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_laterDone;
    int m_later = 0;   // calls handed to a method's own thread, not answered yet
    bool m_stopping = false;
    int m_sqlRunning = 0;
    std::unordered_map<int64_t, int> m_sqlPerUser;   // queued and running, per user
    std::deque<Job> m_sql, m_other;
    std::vector<std::thread> m_threads;
};

namespace {

MHD_Result accessHandler(void *cls, MHD_Connection *conn, const char *url, const char *method, const char *,
                         const char *upload, size_t *uploadSize, void **state)
{
    auto *self = static_cast<HttpServer *>(cls);
    return self->handle(conn, url, method, upload, uploadSize, state) ? MHD_YES : MHD_NO;
}

void completed(void *cls, MHD_Connection *conn, void **state, MHD_RequestTerminationCode)
{
    delete static_cast<HttpServer::Pending *>(*state);
    *state = nullptr;
    static_cast<HttpServer *>(cls)->watch().requestDone(conn);
}

void connectionNotice(void *cls, MHD_Connection *conn, void **socketContext, MHD_ConnectionNotificationCode code)
{
    auto &watch = static_cast<HttpServer *>(cls)->watch();
    if (code == MHD_CONNECTION_NOTIFY_STARTED)
        watch.opened(conn, socketContext);
    else
        watch.closed(conn, socketContext);
}

}

HttpServer::HttpServer(const Settings &settings, Methods &methods)
    : m_settings(settings), m_methods(methods), m_watch(std::make_unique<Watch>(settings)),
      m_ledger(std::make_unique<Ledger>(settings)), m_files(prepareFiles(settings.dataDir, settings.filesDir))
{
}

HttpServer::~HttpServer()
{
    stop();
}

int HttpServer::handle(void *connection, const char *url, const char *method, const char *upload,
                       size_t *uploadSize, void **state)
{
    auto *conn = static_cast<MHD_Connection *>(connection);
    auto *p = static_cast<Pending *>(*state);
    if (!p) {
        // First call for this request: only the headers are known.
        p = new Pending;
        *state = p;
        m_watch->requestStarted(conn);
        p->answered = true;
        // A body whose length is ambiguous is never read: refused and closed.
        Framing framing;
        MHD_get_connection_values(conn, MHD_HEADER_KIND, &countFraming, &framing);
        if (const auto r = framing.refusal())
            return respond(conn, r->first, errorBody(r->second), true);
        const char *len = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (len && std::strtoull(len, nullptr, 10) > m_settings.maxBodyBytes) {
            // Answered before the body is read; the connection is then closed.
            return respond(conn, 413, errorBody("Chamada grande demais."), true);
        }
        // Routing and the session are settled from the headers, so nobody
        // without a valid token gets a body buffered.
        const std::string_view path = url ? url : "";
        const std::string_view verb = method ? method : "";
        if (path == "/health") {
            if (verb != "GET" && verb != "HEAD")
                return respond(conn, 405, errorBody("Método HTTP não permitido."));
            return respond(conn, 200, R"({"status":"ok"})");
        }
        if (path.starts_with(kArquivosPrefix))
            return respondFile(conn, serveFile(m_files, std::string(verb), std::string(path), m_settings.maxFileBytes));
        if (!path.starts_with(kMethodPrefix))
            return respond(conn, 404, errorBody("Endereço desconhecido."));
        if (verb != "POST")
            return respond(conn, 405, errorBody("Use POST."));
        Request &req = p->req;
        req.method = path.substr(std::strlen(kMethodPrefix));
        if (const char *a = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION))
            req.authorization = a;
        if (const char *s = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, "X-Tavro-Service"))
            req.service = s;
        p->admission = m_methods.admit(req, true);
        if (p->admission.needsStorage) {
            // A session not seen yet: read on a worker, the body left unread meanwhile.
            p->admitting = true;
            MHD_suspend_connection(conn);
            if (m_workers && m_workers->admitLater(conn, p))
                return MHD_YES;
            MHD_resume_connection(conn);
            p->admitting = false;
            return respond(conn, 503, errorBody(Workers::kStopping), true);
        }
        if (const auto &r = p->admission.refusal)
            return respond(conn, r->status, replyBody(*r));
        p->bodyCap = p->admission.caller ? m_settings.maxBodyBytes : std::min(m_settings.maxBodyBytes, kOpenBodyBytes);
        if (len && std::strtoull(len, nullptr, 10) > p->bodyCap)
            return respond(conn, 413, errorBody("Chamada grande demais."), true);
        p->answered = false;
        return MHD_YES;
    }
    if (p->admitting) {
        // Nothing is taken before the worker has read the session: the
        // library offers the same bytes again once the connection is resumed.
        if (!p->admitted.load(std::memory_order_acquire))
            return MHD_YES;
        p->admitting = false;
        const char *len = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const unsigned long long announced = len ? std::strtoull(len, nullptr, 10) : 0;
        if (const auto &r = p->admission.refusal)
            p->late = std::pair{r->status, replyBody(*r)};
        else if (announced > m_settings.maxBodyBytes)
            p->late = std::pair{413, errorBody("Chamada grande demais.")};
        p->bodyCap = m_settings.maxBodyBytes;
        // Refused: the body is dropped as it comes, the refusal sent as soon
        // as the library takes it and the connection closed.
        p->answered = p->late.has_value();
        // The library runs the headers' step again after a resume: the body follows.
        const bool chunked =
            MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr;
        if (!p->answered && *uploadSize == 0 && (announced > 0 || chunked))
            return MHD_YES;
    }
    if (p->answered) {
        // Sent at once where the library takes an answer before the body,
        // else once the body is in; the connection is then closed.
        if (p->late && *uploadSize == 0) {
            const auto late = std::move(*p->late);
            p->late.reset();
            return respond(conn, late.first, late.second, true);
        }
        if (p->late && tryRespond(conn, p->late->first, p->late->second))
            p->late.reset();
        *uploadSize = 0;
        return MHD_YES;
    }
    if (*uploadSize) {
        if (!p->tooLarge) {
            if (p->req.body.size() + *uploadSize > p->bodyCap) {
                p->tooLarge = true;
                p->req.body.clear();
                p->req.body.shrink_to_fit();
            } else {
                p->req.body.append(upload, *uploadSize);
            }
        }
        *uploadSize = 0;
        return MHD_YES;
    }
    if (p->answer)   // resumed by the worker that ran the method
        return respondWith(conn, std::move(p->answer));
    m_watch->requestReceived(conn);
    if (p->tooLarge)
        return respond(conn, 413, errorBody("Chamada grande demais."));

    Request &req = p->req;
    if (const auto *info = MHD_get_connection_info(conn, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
        req.peerAddress = addressText(info->client_addr, &req.peerPort);
    req.peerGroup = addressGroup(req.peerAddress);
    // Most polls need no database: answered here, without a worker's round trip.
    if (m_workers)
        if (auto answer = m_workers->quick(*p))
            return respondWith(conn, std::move(answer));
    if (m_workers && m_workers->later(conn, p))
        return MHD_YES;
    // Suspended before it is queued: a worker may resume it at once.
    MHD_suspend_connection(conn);
    const auto refused = m_workers ? m_workers->submit(conn, p)
                                   : std::optional<Reply>(Reply{503, nlohmann::json{{"error", Workers::kStopping}}});
    if (!refused)
        return MHD_YES;
    MHD_resume_connection(conn);
    const bool stopping = refused->body.value("error", std::string()) == Workers::kStopping;
    return respond(conn, refused->status, replyBody(*refused), stopping);
}

namespace {

// The library's own log, with the bind failure kept back: the library knows only the
// address it was handed, so it names port 0. The reason goes into our own message,
// which names the address and the port.
struct BindLog {
    std::string reason;
};

void libraryLog(void *cls, const char *fmt, va_list ap)
{
    char text[512];
    vsnprintf(text, sizeof text, fmt, ap);
    std::string line(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.rfind("Failed to bind", 0) == 0) {
        const auto colon = line.rfind(": ");
        static_cast<BindLog *>(cls)->reason = colon == std::string::npos ? line : line.substr(colon + 2);
        return;
    }
    std::fprintf(stderr, "tavro-server: %s\n", line.c_str());
}

}

int HttpServer::start()
{
    sockaddr_storage addr{};
    // The inter-thread channel wakes every event loop at once on stop and on resume.
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ITC | MHD_USE_ERROR_LOG;
    auto *v4 = reinterpret_cast<sockaddr_in *>(&addr);
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&addr);
    if (inet_pton(AF_INET, m_settings.bind.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(uint16_t(m_settings.port));
    } else if (inet_pton(AF_INET6, m_settings.bind.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(uint16_t(m_settings.port));
        flags |= MHD_USE_IPv6;
    } else {
        throw std::runtime_error("bad bind address: " + m_settings.bind);
    }
    const bool tls = !m_settings.tlsCert.empty() || !m_settings.tlsKey.empty();
    if (tls) {
        if (m_settings.tlsCert.empty() || m_settings.tlsKey.empty())
            throw std::runtime_error("--tls-cert and --tls-key go together");
        m_cert = readFile(m_settings.tlsCert);
        m_key = readFile(m_settings.tlsKey);
        flags |= MHD_USE_TLS;
    }
    // The library's own cap is split between its threads and refuses the
    // newcomer; the watch keeps the real cap, so this one only backs it up.
    const unsigned hardCap = unsigned(m_settings.maxConnections) * 2u + 64u * unsigned(m_settings.threads);
    BindLog bindLog;
    MHD_OptionItem opts[] = {
        // First, or the library logs the options before it in its own way.
        {MHD_OPTION_EXTERNAL_LOGGER, intptr_t(&libraryLog), &bindLog},
        {MHD_OPTION_SOCK_ADDR, 0, &addr},
        {MHD_OPTION_THREAD_POOL_SIZE, m_settings.threads, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, m_settings.idleTimeoutSeconds, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, intptr_t(hardCap), nullptr},
        // Each connection's buffer (headers, body chunks) is cleared whole
        // after every request: the library's 32 KiB cost a cold memset per
        // call, and 10,000 of them 320 MiB. Our headers take well under 1 KiB.
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, intptr_t(kConnectionBufferBytes), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&completed), this},
        {MHD_OPTION_NOTIFY_CONNECTION, intptr_t(&connectionNotice), this},
        {tls ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, 0, tls ? const_cast<char *>(m_cert.c_str()) : nullptr},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char *>(m_key.c_str())},
        {MHD_OPTION_END, 0, nullptr},
    };
    m_workers = std::make_unique<Workers>(m_settings, m_methods, *m_ledger);
    m_daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &accessHandler, this, MHD_OPTION_ARRAY, opts,
                                MHD_OPTION_END);
    if (!m_daemon) {
        m_workers.reset();
        std::string why = bindLog.reason.empty() ? std::string() : ": " + bindLog.reason;
        if (bindLog.reason.find("in use") != std::string::npos)
            why = ": port " + std::to_string(m_settings.port) + " is already in use (another tavro-server, or another "
                  "program, listens on it); stop it or choose another port with --port";
        throw std::runtime_error("cannot listen on " + m_settings.bind + ":" + std::to_string(m_settings.port) + why);
    }
    m_watch->start();
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : m_settings.port;
}

void HttpServer::stop()
{
    if (!m_daemon)
        return;
    // No new connections; the calls running finish (the storage is told to
    // cut them short), the queued ones are answered, then every connection,
    // idle or not, is closed at once.
    const MHD_socket listener = MHD_quiesce_daemon(m_daemon);
    m_watch->stop();
    m_workers->stop();
    // A worker's answer resumes its connection; the HTTP thread sends it on its
    // next turn, which closing every connection now would take away (the caller
    // would see the connection drop instead of being told to send again).
    for (int i = 0; i < 200 && g_answersUnsent.load(std::memory_order_acquire) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
    if (listener != MHD_INVALID_SOCKET)
        ::close(listener);
    m_workers.reset();
}

}
