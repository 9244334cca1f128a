#pragma once
// Accounts and sessions. Passwords are kept only as Argon2id hashes; a session
// token is random (256 bits) and only its hash is stored, with an expiry.

#include "Clock.h"
#include "Settings.h"
#include "Storage.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace srv {

struct Caller {
    int64_t userId = 0;
    int acesso = 0;
    int64_t sessionId = 0;
};

struct SignIn {
    bool ok = false;
    int64_t userId = 0;
    std::string usuario;
    int acesso = 0;
    std::string token;
};

class Auth {
public:
    Auth(Storage &storage, const Settings &settings);
    ~Auth();

    std::string hashPassword(const std::string &password) const;
    static bool verifyPassword(const std::string &hash, const std::string &password);

    // Creates an account; answers its id. Throws std::runtime_error when the
    // e-mail is taken or the input is empty.
    int64_t addAccount(const std::string &email, const std::string &name, const std::string &password,
                       int acesso);

    // Checks e-mail and password and opens a session. Refused when either is
    // wrong, or while the e-mail or the peer is held back after repeated failures.
    SignIn signIn(const std::string &email, const std::string &password, const std::string &peer);

    // Checks a signed-in user's password under the same hold-back as signIn:
    // false when wrong, or while the account is held back for this address.
    bool checkPassword(int64_t userId, const std::string &password, const std::string &peer);

    // The caller of a bearer token, when the session exists and has not expired.
    std::optional<Caller> authenticate(const std::string &token);
    // The same from the sessions kept in memory alone: nullopt when only the
    // database can tell (an unknown token, or none kept yet).
    std::optional<Caller> keptCaller(std::string_view token);
    void signOut(const Caller &c);

    // From now on the sessions found are kept in memory, so a known token costs
    // no query: a thread reads the sessions ended or changed (by any process on
    // the database) several times a second and forgets them; this process's
    // own sign-outs are forgotten at once. Stops with the object.
    void keepSessions();
    // Forgets at once every kept session of the user (their rows were just deleted).
    void forgetSessionsOf(int64_t userId);

    static std::string normaliseEmail(const std::string &email);
    // The stored forms an e-mail may match: accounts keep EMAIL (and USUARIO)
    // through the clients' personal-data scrambler, lower-cased first; a caller
    // may also send the stored form itself.
    static std::vector<std::string> emailForms(const std::string &email);
    // The id of the account with this e-mail in any of its forms, or 0.
    static int64_t accountOf(Connection &c, const std::string &email);
    static std::string scramble(const std::string &text);
    // The text of a scrambled column (USUARIO, EMAIL, FONE) as the user typed it.
    static std::string unscramble(const std::string &stored);
    static std::string tokenHash(const std::string &token);
    // 256 random bits in hex: session tokens and device keys.
    static std::string newToken();
    // Gives s a new token and stores its session for s.userId, expiring after the
    // configured hours; run inside the caller's write transaction.
    static void openSession(Connection &c, const Settings &settings, SignIn &s);
    // Deletes the expired sessions, at most once a minute per process and in a
    // statement of its own, after a sign-in's transaction: deleting them inside
    // every sign-in made concurrent sign-ins conflict on PostgreSQL until they failed.
    static void pruneSessions(Connection &c);
    // Keeps `peer` as an address the user signed in from; run inside the caller's write
    // transaction. Wrong passwords for the account from everywhere never hold those back.
    static void rememberAddress(Connection &c, int64_t userId, const std::string &peer);

    // An address has at most 254 characters; a little room for spaces around it.
    static constexpr size_t kMaxEmailBytes = 320;

    // Counts one event under every key when none of them has reached its limit
    // within the window; otherwise counts nothing and answers false.
    bool withinLimits(const std::vector<std::pair<std::string, int>> &limits, std::chrono::seconds window);
    // The same, answering the index of the first limit reached, or -1 when the event was counted.
    int limitReached(const std::vector<std::pair<std::string, int>> &limits, std::chrono::seconds window);

    const Clock &clock() const { return m_clock; }
    const Settings &settings() const { return m_settings; }

private:
    // Failure counts and counted events live in the database: every server
    // process on one database holds back the same addresses and accounts.
    // The failure count of one account from one address.
    static std::string accountKey(int64_t userId, const std::string &peer);
    // The failure count of one account over every address.
    static std::string everywhereKey(int64_t userId);
    static bool knownAddress(Connection &c, int64_t userId, const std::string &peer);
    bool heldBack(Connection &c, const std::vector<std::string> &keys, int64_t now);
    void noteFailure(Connection &c, const std::string &key, int threshold, int64_t now);
    void forgetFailures(Connection &c, const std::vector<std::string> &keys);

    void readEndedSessions(bool prune);

    Storage &m_storage;
    const Settings &m_settings;
    Clock m_clock;
    std::string m_dummyHash;

    struct KeptSession {
        Caller caller;
        int64_t expira = 0;
    };
    // The keys are hex digests: their first sixteen characters are already
    // as good a hash as any, and hashing all 64 on every call showed.
    // Looked up by a view too, so a call's digest needs no string of its own.
    struct DigestHash {
        using is_transparent = void;
        size_t operator()(std::string_view hex) const noexcept
        {
            uint64_t a = 0, b = 0;
            std::memcpy(&a, hex.data(), std::min(hex.size(), sizeof a));
            if (hex.size() > sizeof a)
                std::memcpy(&b, hex.data() + sizeof a, std::min(hex.size() - sizeof a, sizeof b));
            return size_t((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull);
        }
    };
    std::shared_mutex m_keptMutex;
    bool m_keeping = false;                                 // off until the thread has read the ended ones
    std::unordered_map<std::string, KeptSession, DigestHash, std::equal_to<>> m_kept;    // by token hash
    std::unordered_map<int64_t, std::string> m_keptById;    // session id to token hash
    int64_t m_lastEnded = 0;                                // newest logins.sessao_fim row read
    std::mutex m_watchMutex;
    std::condition_variable m_watchWake;
    bool m_watchStopping = false;
    std::thread m_watch;
};

}
