// tavro-server: the application server.
//   tavro-server [--data-dir DIR] [--bind ADDR] [--port N] [--tls-cert F --tls-key F]
//   tavro-server account add --email E --name N --password-file F [--access 5] [--data-dir DIR]
//   tavro-server migrate-data --from DATA-DIR --to PG-CONNINFO

#include "HttpServer.h"
#include "Methods.h"
#include "Settings.h"
#include "SqliteStorage.h"
#include "StorageOpen.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <map>
#include <pthread.h>
#include <sys/resource.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: tavro-server [--data-dir DIR] [--bind ADDR] [--port N] [--tls-cert FILE --tls-key FILE]\n"
                 "       tavro-server account add --email E --name N --password-file F [--access N] [--data-dir DIR]\n"
                 "       tavro-server migrate-data --from DATA-DIR --to PG-CONNINFO\n";
    return 2;
}

// "--key value" pairs; answers false on a stray word or a missing value.
bool parseOptions(const std::vector<std::string> &args, size_t from, std::map<std::string, std::string> &out)
{
    for (size_t i = from; i < args.size(); i += 2) {
        if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size())
            return false;
        out[args[i].substr(2)] = args[i + 1];
    }
    return true;
}

int accountAdd(const std::vector<std::string> &args)
{
    std::map<std::string, std::string> o;
    if (!parseOptions(args, 2, o) || !o.count("email") || !o.count("name") || !o.count("password-file"))
        return usage();
    srv::Settings settings;
    if (o.count("data-dir"))
        settings.dataDir = o["data-dir"];
    if (const auto err = settings.loadFile(); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    std::ifstream in(o["password-file"], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << o["password-file"] << "\n";
        return 1;
    }
    std::string password;
    std::getline(in, password);
    while (!password.empty() && (password.back() == '\r' || password.back() == '\n'))
        password.pop_back();
    int access = 0;
    if (o.count("access")) {
        try {
            access = std::stoi(o["access"]);
        } catch (...) {
            return usage();
        }
    }
    try {
        const auto storage = srv::openStorage(settings);
        srv::Auth auth(*storage, settings);
        const auto id = auth.addAccount(o["email"], o["name"], password, access);
        std::cout << "account " << id << " created\n";
        return 0;
    } catch (const std::exception &e) {
        std::cerr << "tavro-server: " << e.what() << "\n";
        return 1;
    }
}

}

int migrateData(const std::vector<std::string> &args)
{
    std::map<std::string, std::string> o;
    if (!parseOptions(args, 1, o) || !o.count("from") || !o.count("to") || o.size() != 2)
        return usage();
    try {
        srv::migrateData(o["from"], o["to"], [](const std::string &line) { std::cout << line << "\n"; });
        return 0;
    } catch (const std::exception &e) {
        std::cerr << "tavro-server: migrate-data: " << e.what() << "\n";
        return 1;
    }
}

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "migrate-data")
        return migrateData(args);
    if (!args.empty() && args[0] == "account") {
        if (args.size() < 2 || args[1] != "add")
            return usage();
        return accountAdd(args);
    }
    std::map<std::string, std::string> o;
    if (!parseOptions(args, 0, o))
        return usage();
    srv::Settings settings;
    try {
        for (const auto &[k, v] : o) {
            if (k == "data-dir") settings.dataDir = v;
            else if (k == "bind") settings.bind = v;
            else if (k == "port") settings.port = std::stoi(v);
            else if (k == "tls-cert") settings.tlsCert = v;
            else if (k == "tls-key") settings.tlsKey = v;
            else return usage();
        }
    } catch (...) {
        return usage();
    }
    if (settings.port < 0 || settings.port > 65535)
        return usage();
    if (const auto err = settings.loadFile(); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    if (!settings.testFailMethod.empty())
        std::cerr << "tavro-server: test_fail_method is set: " << settings.testFailMethod << " always fail\n";

    // Signals are taken by sigwait below, never by the worker threads.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Memory a call frees stays with the process for the next one: handing it
    // back to the system after each call and faulting it in again (each time a
    // flush of every core's address cache) cost more than the calls themselves.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    // Every running copy keeps a connection open: allow as many descriptors as the system lets us,
    // and say so when that is fewer than the connections allowed plus the server's own files.
    rlimit rl{};
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
    const rlim_t wanted = rlim_t(settings.maxConnections) + 256;
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < wanted)
        std::cerr << "tavro-server: only " << rl.rlim_cur << " open files allowed for max_connections = "
                  << settings.maxConnections << "; raise the limit (ulimit -n " << wanted << ", or LimitNOFILE=)\n";

    if (settings.storage == "sqlite" && !srv::SqliteStorage::installProcessLimits(settings.maxDbMemoryBytes))
        std::cerr << "tavro-server: the database engine's memory limits could not be set\n";
    try {
        const auto storagePtr = srv::openStorage(settings);
        srv::Storage &storage = *storagePtr;
        // On PostgreSQL the heap is the database server's: each worker's statements get a
        // share of max_db_memory for their sorts and hashes (a statement may run several).
        storage.setLimits({settings.maxValueBytes, settings.statementMillis, settings.maxAnswerBytes,
                           settings.maxDbMemoryBytes / (4 * int64_t(settings.workers))});
        storage.warm(settings.pgWarmConnections < 0 ? settings.workers + settings.threads
                                                   : settings.pgWarmConnections);
        srv::Methods methods(settings, storage);
        methods.auth().keepSessions();
        srv::HttpServer http(settings, methods);
        const int port = http.start();
        std::printf("listening on %s:%d\n", settings.bind.c_str(), port);
        std::fflush(stdout);
        int sig = 0;
        sigwait(&set, &sig);
        storage.interruptAll();
        http.stop();
    } catch (const std::exception &e) {
        std::cerr << "tavro-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
