#pragma once
// HTTP/1.1 front end on libmicrohttpd: a few threads, each with its own epoll
// loop, so idle keep-alive connections cost no thread. Those threads only read
// and write: each method runs on a separate pool of workers while its
// connection is suspended, so a slow statement never stalls the others.

#include "Methods.h"
#include "Settings.h"

#include <filesystem>
#include <memory>
#include <string>

struct MHD_Daemon;

namespace srv {

class HttpServer {
public:
    HttpServer(const Settings &settings, Methods &methods);
    ~HttpServer();
    // Starts listening; throws std::runtime_error on failure. Answers the port.
    int start();
    // Stops accepting, answers or cancels what is queued, closes every connection.
    void stop();

    // Internal: the request handler's entry point.
    struct Pending;
    struct Answer;
    class Ledger;
    int handle(void *connection, const char *url, const char *method, const char *upload, size_t *uploadSize,
               void **state);
    // Internal: connection and request bookkeeping.
    class Watch;
    class Workers;
    Watch &watch() { return *m_watch; }

private:
    const Settings &m_settings;
    Methods &m_methods;
    MHD_Daemon *m_daemon = nullptr;
    std::string m_cert, m_key;
    std::unique_ptr<Watch> m_watch;
    std::unique_ptr<Ledger> m_ledger;   // outlives the workers and every connection
    std::unique_ptr<Workers> m_workers;
    std::filesystem::path m_files;   // the picture folder ("": none)
};

}
