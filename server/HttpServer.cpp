#include "HttpServer.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace srv {

struct HttpServer::Pending {
    Request req;
    Admission admission;
    bool tooLarge = false;
    bool answered = false;   // refused from the headers: the body is never read
};

namespace {

const char *kMethodPrefix = "/datasnap/rest/TMetodos/";

MHD_Result respond(MHD_Connection *conn, int status, const std::string &body)
{
    MHD_Response *r = MHD_create_response_from_buffer(body.size(), const_cast<char *>(body.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!r)
        return MHD_NO;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    const MHD_Result rc = MHD_queue_response(conn, unsigned(status), r);
    MHD_destroy_response(r);
    return rc;
}

std::string errorBody(const std::string &msg)
{
    return nlohmann::json{{"error", msg}}.dump();
}

MHD_Result accessHandler(void *cls, MHD_Connection *conn, const char *url, const char *method, const char *,
                         const char *upload, size_t *uploadSize, void **state)
{
    auto *self = static_cast<HttpServer *>(cls);
    return self->handle(conn, url, method, upload, uploadSize, state) ? MHD_YES : MHD_NO;
}

void completed(void *, MHD_Connection *, void **state, MHD_RequestTerminationCode)
{
    delete static_cast<HttpServer::Pending *>(*state);
    *state = nullptr;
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

HttpServer::HttpServer(const Settings &settings, Methods &methods) : m_settings(settings), m_methods(methods) {}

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
        const char *len = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (len && std::strtoull(len, nullptr, 10) > m_settings.maxBodyBytes) {
            // Answered before the body is read; the connection is then closed.
            p->tooLarge = true;
            return respond(conn, 413, errorBody("Chamada grande demais."));
        }
        // Routing and the session are settled from the headers, so nobody
        // without a valid token gets a body buffered.
        const std::string path = url ? url : "";
        const std::string verb = method ? method : "";
        p->answered = true;
        if (path == "/health") {
            if (verb != "GET" && verb != "HEAD")
                return respond(conn, 405, errorBody("Método HTTP não permitido."));
            return respond(conn, 200, R"({"status":"ok"})");
        }
        if (path.rfind(kMethodPrefix, 0) != 0)
            return respond(conn, 404, errorBody("Endereço desconhecido."));
        if (verb != "POST")
            return respond(conn, 405, errorBody("Use POST."));
        Request &req = p->req;
        req.method = path.substr(std::strlen(kMethodPrefix));
        if (const char *a = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION))
            req.authorization = a;
        if (const char *s = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, "X-Tavro-Service"))
            req.service = s;
        p->admission = m_methods.admit(req);
        if (const auto &r = p->admission.refusal)
            return respond(conn, r->status, r->body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        p->answered = false;
        return MHD_YES;
    }
    if (p->answered) {
        *uploadSize = 0;
        return MHD_YES;
    }
    if (*uploadSize) {
        if (!p->tooLarge) {
            if (p->req.body.size() + *uploadSize > m_settings.maxBodyBytes) {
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
    if (p->tooLarge)
        return respond(conn, 413, errorBody("Chamada grande demais."));

    Request &req = p->req;
    if (const auto *info = MHD_get_connection_info(conn, MHD_CONNECTION_INFO_CLIENT_ADDRESS)) {
        const sockaddr *sa = info->client_addr;
        char buf[INET6_ADDRSTRLEN] = {};
        if (sa->sa_family == AF_INET) {
            const auto *in = reinterpret_cast<const sockaddr_in *>(sa);
            inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf);
            req.peerPort = ntohs(in->sin_port);
        } else if (sa->sa_family == AF_INET6) {
            const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(sa);
            inet_ntop(AF_INET6, &in6->sin6_addr, buf, sizeof buf);
            req.peerPort = ntohs(in6->sin6_port);
        }
        req.peerAddress = buf;
    }
    const Reply r = m_methods.handle(req, p->admission);
    return respond(conn, r.status, r.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

int HttpServer::start()
{
    sockaddr_storage addr{};
    socklen_t addrLen = 0;
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ERROR_LOG;
    auto *v4 = reinterpret_cast<sockaddr_in *>(&addr);
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&addr);
    if (inet_pton(AF_INET, m_settings.bind.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(uint16_t(m_settings.port));
        addrLen = sizeof *v4;
    } else if (inet_pton(AF_INET6, m_settings.bind.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(uint16_t(m_settings.port));
        addrLen = sizeof *v6;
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
    (void)addrLen;
    MHD_OptionItem opts[] = {
        {MHD_OPTION_SOCK_ADDR, 0, &addr},
        {MHD_OPTION_THREAD_POOL_SIZE, m_settings.threads, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, m_settings.idleTimeoutSeconds, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, m_settings.maxConnections, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&completed), nullptr},
        {tls ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, 0, tls ? const_cast<char *>(m_cert.c_str()) : nullptr},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char *>(m_key.c_str())},
        {MHD_OPTION_END, 0, nullptr},
    };
    m_daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &accessHandler, this, MHD_OPTION_ARRAY, opts,
                                MHD_OPTION_END);
    if (!m_daemon)
        throw std::runtime_error("cannot listen on " + m_settings.bind + ":" + std::to_string(m_settings.port));
    const MHD_DaemonInfo *info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : m_settings.port;
}

void HttpServer::stop()
{
    if (m_daemon) {
        MHD_stop_daemon(m_daemon);
        m_daemon = nullptr;
    }
}

}
