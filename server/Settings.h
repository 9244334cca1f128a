#pragma once
// Server settings: the command line, then "tavro-server.conf" in the data
// folder (lines "key = value", "#" comments).

#include <cstdint>
#include <filesystem>
#include <string>

namespace srv {

struct Settings {
    std::filesystem::path dataDir = "tavro-data";
    // "sqlite": one file per schema in dataDir; "postgres": the database
    // pg_conninfo names (a libpq connection string; its password, if any, in
    // the standard password file), which several server processes may share.
    std::string storage = "sqlite";
    std::string pgConninfo;
    std::string bind = "127.0.0.1";
    int port = 6600;
    std::string tlsCert;
    std::string tlsKey;

    int threads = 4;                       // HTTP worker threads (each with its own event loop)
    int idleTimeoutSeconds = 300;          // idle keep-alive connections are closed after this
    int maxConnections = 12000;            // past this the longest-idle connections are closed
    int maxConnectionsPerAddress = 128;    // a house or a club behind one address still fits
    int headerTimeoutSeconds = 10;         // the whole request header must arrive within this
    int requestTimeoutSeconds = 30;        // header and body together must arrive within this...
    int minRequestBytesPerSecond = 4096;   // ...plus a second for every this many bytes received
    int pgWarmConnections = -1;            // connections opened at start on PostgreSQL (-1: workers + threads)
    int workers = 8;                       // threads that run the methods; client SQL takes at most half
    int maxSqlPerUser = 2;                 // client statements one user may have queued or running
    int maxSqlQueue = 64;                  // client statements waiting for a worker, all users together
    size_t maxBodyBytes = 16 * 1024 * 1024;
    int64_t maxValueBytes = 16 * 1024 * 1024;   // longest text a statement may build
    int statementMillis = 5000;                  // time budget of each statement
    size_t maxAnswerBytes = 32 * 1024 * 1024;   // values one query may answer in all
    size_t maxReplyBytes = 8 * 1024 * 1024;     // what one answer to a caller may hold
    size_t maxQueuedReplyPerUser = 32 * 1024 * 1024;      // answers computed, not yet sent, per user
    size_t maxQueuedReplyPerAddress = 128 * 1024 * 1024;  // the same per caller address
    size_t maxQueuedReply = 256 * 1024 * 1024;            // the same for the whole server
    int64_t maxDbMemoryBytes = 512 * 1024 * 1024;   // the database engine's heap, all statements together

    int sessionHours = 24;
    // How long a master's grant of temporary control over a character lives.
    int64_t controlGrantSeconds = 6 * 3600;
    // Argon2id cost; tests lower it to the minimum.
    unsigned long long argon2Ops = 2;      // crypto_pwhash_OPSLIMIT_INTERACTIVE
    size_t argon2MemBytes = 64 * 1024 * 1024;
    int loginFailuresBeforeDelay = 3;
    int loginMaxDelaySeconds = 60;
    // Wrong passwords for one account from every address together before the
    // addresses it was never signed in from are held back.
    int loginAccountFailuresBeforeDelay = 10;

    // The service login of the remote-method transport. When both are set,
    // every call must also carry "X-Tavro-Service: user:password".
    std::string serviceUser;
    std::string servicePassword;

    // "host:port" of a plain SMTP relay; empty writes each message to outbox/.
    std::string smtpRelay;
    std::string mailFrom = "tavro@localhost";

    // Mailed keys: how many may be asked and how many typed per e-mail address
    // and per caller address within the window, whether the address has an account or not.
    int keyRequestsPerEmail = 5;
    int keyRequestsPerPeer = 30;
    int keyTriesPerEmail = 20;
    int keyTriesPerPeer = 100;
    int keyWindowMinutes = 60;
    // Mail a user has the server send for him (EnviarEmail, EnviarMensagem) within an hour.
    int mailsPerHour = 10;
    // Mail the server sends to one address within an hour, whoever asks for it.
    int mailsPerRecipientPerHour = 6;
    // Longest entry one call adds to a campaign's log or turn log, and longest
    // channel command; the bytes a campaign's channel queue may hold in all.
    size_t maxLogEntryBytes = 8 * 1024;
    size_t maxChannelCommandBytes = 256 * 1024;
    int64_t maxChannelQueueBytes = 8 * 1024 * 1024;
    // How long a server process's claim on a channel queue holds without being
    // renewed: after a process dies, its queues wait this long for another.
    int64_t channelClaimMs = 20000;
    // A shared creature's rows in each child list (attacks, items, feats, special
    // abilities, skills, languages), and the shared creatures one user keeps.
    int maxCreatureListRows = 200;
    int maxCreaturesPerUser = 500;
    // Addresses other copies fetch may name hosts of private networks and this computer
    // (a group that keeps its pictures on its own network); off: public hosts only.
    bool localAddresses = false;
    // The read-only picture folder served at /arquivos/ (empty: dataDir/arquivos, seeded
    // with the built-in pictures when missing) and the largest file it hands out.
    std::string filesDir;
    int64_t maxFileBytes = 4 * 1024 * 1024;
    // Tests only: a file whose number of seconds is added to the server's clock.
    std::string testClockFile;
    // Tests only: the ledger methods of this comma list fail after their writes, before the commit.
    std::string testFailMethod;

    // Reads dataDir/tavro-server.conf when it exists; returns an error text or "".
    std::string loadFile();
};

}
