#pragma once
// HTTP/1.1 front end on libmicrohttpd: a few threads, each with its own epoll
// loop, so idle keep-alive connections cost no thread.

#include "Methods.h"
#include "Settings.h"

#include <string>

struct MHD_Daemon;

namespace srv {

class HttpServer {
public:
    HttpServer(const Settings &settings, Methods &methods);
    ~HttpServer();
    // Starts listening; throws std::runtime_error on failure. Answers the port.
    int start();
    void stop();

    // Internal: the request handler's entry point.
    struct Pending;
    int handle(void *connection, const char *url, const char *method, const char *upload, size_t *uploadSize,
               void **state);

private:
    const Settings &m_settings;
    Methods &m_methods;
    MHD_Daemon *m_daemon = nullptr;
    std::string m_cert, m_key;
};

}
