/*
 * Signs users in with Argon2id passwords, slows repeated failures and decides which session a
 * token belongs to. signIn looks the account up, weighs the failure counts in logins.falha,
 * verifies the password and stores a session row holding just the token's hash. Later calls try
 * keptCaller, which reads memory alone, or authenticate, which falls back to the database and
 * keeps what it finds. A background thread started by keepSessions reads logins.sessao_fim and
 * drops ended sessions from memory; m_keptMutex guards the two maps it shares with the callers.
 * Hold-backs and key limits count milliseconds of m_clock, while sessions and known addresses
 * count seconds of nowSeconds.
 */
#include "Auth.h"

#include "Util.h"

#include <Contas.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace srv {

Auth::Auth(Storage &storage, const Settings &settings)
    : m_storage(storage), m_settings(settings), m_clock(settings.testClockFile)
{
    // Must come before hashPassword below, which already uses the library. A repeated sodium_init
    // answers 1, so just a negative value is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not initialise");
    if (m_clock.shifted())
        std::fprintf(stderr, "tavro-server: test_clock_file is set: the clock of hold-backs and key limits follows %s\n",
                     settings.testClockFile.c_str());
    // Verified against when the e-mail is unknown, so both failures cost the same.
    m_dummyHash = hashPassword("tavro-dummy-password");
}

// The answer is a self-describing string with its own salt and cost settings, so hashes made under
// earlier settings still verify after argon2Ops or argon2MemBytes change. Two calls with the same
// password give different strings: compare with verifyPassword, not by equality.
std::string Auth::hashPassword(const std::string &password) const
{
    char out[crypto_pwhash_STRBYTES];
    // libsodium refuses costs under its minimum, so a setting that is too low is raised instead of
    // making every hash fail.
    const auto ops = std::max<unsigned long long>(m_settings.argon2Ops, crypto_pwhash_OPSLIMIT_MIN);
    const auto mem = std::max<size_t>(m_settings.argon2MemBytes, crypto_pwhash_MEMLIMIT_MIN);
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

// The cost is read from the hash itself, not from the settings. An empty hash matches no password,
// not even an empty one.
bool Auth::verifyPassword(const std::string &hash, const std::string &password)
{
    if (hash.empty())
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Auth::normaliseEmail(const std::string &email)
{
    std::string s = trimBlanks(email);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of accented letters can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Unkeyed and unsalted on purpose of lookup: the same token must give the same text to be found by
// equality in logins.sessao and m_kept. keptCaller builds this digest by itself, so a change here
// has to be made there too.
std::string Auth::tokenHash(const std::string &token)
{
    unsigned char h[crypto_generichash_BYTES];
    crypto_generichash(h, sizeof h, reinterpret_cast<const unsigned char *>(token.data()), token.size(), nullptr, 0);
    return toHex(h, sizeof h);
}

std::string Auth::scramble(const std::string &text)
{
    return Uteis::PersonalDataScrambler(QStringLiteral("E"), QString::fromStdString(text)).toStdString();
}

std::string Auth::unscramble(const std::string &stored)
{
    return Uteis::PersonalDataScrambler(QStringLiteral("D"), QString::fromStdString(stored)).toStdString();
}

// The forms a stored address may have: scrambled lower case, as addAccount writes it, then plain
// lower case, then plain as typed without outer blanks. The queries bind exactly three
// placeholders, so another form needs another one in each of them.
std::vector<std::string> Auth::emailForms(const std::string &email)
{
    const std::string lower = normaliseEmail(email);
    return {scramble(lower), lower, trimBlanks(email)};
}

// Answers 0 when no account matches. Should several rows match, the lowest ID wins, the same order
// signIn uses, so both settle on the same account.
int64_t Auth::accountOf(Connection &c, const std::string &email)
{
    const auto forms = emailForms(email);
    const auto id = c.scalar("SELECT ID FROM logins.usuario WHERE EMAIL IN (?, ?, ?) ORDER BY ID",
                             {Value(forms[0]), Value(forms[1]), Value(forms[2])});
    return id ? valueInt(*id) : 0;
}

int64_t Auth::addAccount(const std::string &email, const std::string &name, const std::string &password,
                         int acesso)
{
    const std::string key = normaliseEmail(email);
    if (key.empty() || name.empty() || password.empty())
        throw std::runtime_error("e-mail, name and password must not be empty");
    // Hashed before a connection is taken: the slow, memory-hungry step then holds neither a
    // connection nor the write transaction.
    const std::string hash = hashPassword(password);
    auto c = m_storage.acquire();
    int64_t id = 0;
    c->writeTransaction([&] {
        // Looked up in the same transaction as the insert, and in all the stored forms, so an
        // account kept under a plain address also counts as a duplicate.
        if (accountOf(*c, email))
            throw std::runtime_error("an account with this e-mail already exists");
        c->exec("INSERT INTO logins.usuario (EMAIL, SENHA, USUARIO, ACESSO, CONVITE, NAOVERFONE, DATA_CADASTRO)"
                " VALUES (?, ?, ?, ?, '2', '0', ?)",
                {Value(scramble(key)), Value(hash), Value(scramble(name)), Value(int64_t(acesso)),
                 Value(localTime("%Y-%m-%d %H:%M:%S"))});
        id = c->lastInsertId();
    });
    return id;
}

// True when at least one key is still waiting. The wait is over at the very millisecond ATE names,
// and the ATE of 0 written below the threshold holds nobody.
bool Auth::heldBack(Connection &c, const std::vector<std::string> &keys, int64_t now)
{
    for (const auto &key : keys) {
        const auto until = c.scalar("SELECT ATE FROM logins.falha WHERE CHAVE = ?", {Value(key)});
        if (until && now < valueInt(*until))
            return true;
    }
    return false;
}

void Auth::noteFailure(Connection &c, const std::string &key, int threshold, int64_t now)
{
    c.writeTransaction([&] {
        const auto had = c.scalar("SELECT CONTAGEM FROM logins.falha WHERE CHAVE = ?", {Value(key)});
        const int64_t count = (had ? valueInt(*had) : 0) + 1;
        int64_t until = 0;
        // With a threshold of 5, failures 1 to 4 leave ATE at 0, the 5th gives over = 0 and 1 s,
        // the 6th 2 s, the 7th 4 s. The exponent stops at 16 (65536 s), which keeps the shift in
        // range however high the count grows.
        if (const int64_t over = count - threshold; over >= 0) {
            // 1 s, 2 s, 4 s ... up to the ceiling.
            until = now + 1000 * int64_t(std::min<int64_t>(m_settings.loginMaxDelaySeconds, int64_t(1) << std::min<int64_t>(over, 16)));
        }
        if (had)
            c.exec("UPDATE logins.falha SET CONTAGEM = ?, ATE = ?, ULTIMA = ? WHERE CHAVE = ?",
                   {Value(count), Value(until), Value(now), Value(key)});
        else
            c.exec("INSERT INTO logins.falha (CHAVE, CONTAGEM, ATE, ULTIMA) VALUES (?, ?, ?, ?)",
                   {Value(key), Value(count), Value(until), Value(now)});
        // Keep the table small: a key with no failure for a day starts afresh.
        if (count % 64 == 1)
            c.exec("DELETE FROM logins.falha WHERE ULTIMA < ? AND ATE < ?", {Value(now - 86400000), Value(now)});
    });
}

// Deleting the row resets count and wait together, so the next failure counts as the first. A key
// without a row is no error.
void Auth::forgetFailures(Connection &c, const std::vector<std::string> &keys)
{
    c.writeTransaction([&] {
        for (const auto &key : keys)
            c.exec("DELETE FROM logins.falha WHERE CHAVE = ?", {Value(key)});
    });
}

SignIn Auth::signIn(const std::string &email, const std::string &password, const std::string &peer)
{
    SignIn out;
    const int64_t now = m_clock.epochMillis();
    auto c = m_storage.acquire();
    // No address is this long: refused before it is scrambled, looked up or
    // kept as a key of the failure counts.
    if (email.size() > kMaxEmailBytes) {
        // The address takes no part in the key here, so the failure counts against the network
        // address alone.
        noteFailure(*c, "p:" + peer, m_settings.loginFailuresBeforeDelay * 10, now);
        return out;
    }
    // Held back per account only where the failures came from: wrong tries
    // from elsewhere never keep the owner out; each address has its own count.
    const std::string key = "e:" + normaliseEmail(email) + "|" + peer;
    // Returns without noting a failure: tries made during this wait do not lengthen it.
    if (heldBack(*c, {key, "p:" + peer}, now))
        return out;
    std::string hash;
    const auto forms = emailForms(email);
    c->query("SELECT ID, SENHA, USUARIO, ACESSO FROM logins.usuario WHERE EMAIL IN (?, ?, ?) ORDER BY ID",
             {Value(forms[0]), Value(forms[1]), Value(forms[2])},
             [&](const Row &r) {
                 // Filled in before the password is checked, so from here on out may describe an
                 // account the caller has not proved to own. Returning false stops after the first
                 // row.
                 out.userId = valueInt(r[0]);
                 hash = valueText(r[1]);
                 out.usuario = valueText(r[2]);
                 out.acesso = int(valueInt(r[3]));
                 return false;
             });
    // Several texts reach one account (the address as typed, its stored form):
    // the account itself is held back too, whichever text the tries use.
    const std::string account = out.userId ? accountKey(out.userId, peer) : std::string();
    // Tries spread over many addresses: past the account's own count every address
    // it was never signed in from waits, so the owner's known places keep him in.
    const bool stranger = out.userId && !knownAddress(*c, out.userId, peer);
    // A known address skips this count entirely, even while strangers are made to wait.
    const bool heldEverywhere = stranger && heldBack(*c, {everywhereKey(out.userId)}, now);
    const bool held = (!account.empty() && heldBack(*c, {account}, now)) || heldEverywhere;
    // verifyPassword stands first so that && cannot skip its cost when the account is unknown or
    // held back. The userId test keeps a match with the dummy hash from signing anyone in, and
    // held refuses even the right password.
    const bool good = verifyPassword(out.userId ? hash : m_dummyHash, password) && out.userId != 0 && !held;
    if (!good) {
        noteFailure(*c, key, m_settings.loginFailuresBeforeDelay, now);
        if (!account.empty())
            noteFailure(*c, account, m_settings.loginFailuresBeforeDelay, now);
        // A try refused unchecked does not lengthen the wait of the owner's new places.
        if (out.userId && !heldEverywhere)
            noteFailure(*c, everywhereKey(out.userId), m_settings.loginAccountFailuresBeforeDelay, now);
        // Many users may share one address: it is held back only after many more failures.
        noteFailure(*c, "p:" + peer, m_settings.loginFailuresBeforeDelay * 10, now);
        // A fresh SignIn, not out, which by now may carry the user's ID, name and access level.
        return SignIn{};
    }
    // The account-wide count is not among these keys: one good sign-in does not end the wait for
    // addresses the account has not used.
    forgetFailures(*c, {key, account, "p:" + peer});
    // One transaction for both, so a session is not stored without its address becoming known.
    // openSession also puts the token into out.
    c->writeTransaction([&] {
        rememberAddress(*c, out.userId, peer);
        openSession(*c, m_settings, out);
    });
    pruneSessions(*c);
    out.ok = true;
    return out;
}

// The counts share the CHAVE column, and the prefix keeps them apart: "e:" typed address with
// peer, "u:" account with peer, "a:" account from everywhere, "p:" peer alone.
std::string Auth::everywhereKey(int64_t userId)
{
    return "a:" + std::to_string(userId);
}

bool Auth::knownAddress(Connection &c, int64_t userId, const std::string &peer)
{
    return c.scalar("SELECT 1 FROM logins.endereco WHERE ID_USU = ? AND ENDERECO = ?", {Value(userId), Value(peer)})
        .has_value();
}

void Auth::rememberAddress(Connection &c, int64_t userId, const std::string &peer)
{
    const int64_t t = nowSeconds();
    // An update that touches no row means the address is new. Old addresses are cleared just on
    // that path, so a sign-in from a known place costs a single statement. Runs inside the
    // caller's transaction.
    if (c.exec("UPDATE logins.endereco SET ULTIMA = ? WHERE ID_USU = ? AND ENDERECO = ?",
               {Value(t), Value(userId), Value(peer)}) == 0) {
        c.exec("INSERT INTO logins.endereco (ID_USU, ENDERECO, ULTIMA) VALUES (?, ?, ?)",
               {Value(userId), Value(peer), Value(t)});
        // An address unused for a year is a stranger again.
        c.exec("DELETE FROM logins.endereco WHERE ID_USU = ? AND ULTIMA < ?", {Value(userId), Value(t - 365 * 86400)});
    }
}

std::string Auth::accountKey(int64_t userId, const std::string &peer)
{
    return "u:" + std::to_string(userId) + "|" + peer;
}

// Asks a password again for an account already identified, sharing the "u:", "a:" and "p:" counts
// with signIn, so failures in one also slow the other. The right password during a hold-back still
// answers false and counts as a failure.
bool Auth::checkPassword(int64_t userId, const std::string &password, const std::string &peer)
{
    const int64_t now = m_clock.epochMillis();
    auto c = m_storage.acquire();
    const std::string account = accountKey(userId, peer);
    const bool heldEverywhere = !knownAddress(*c, userId, peer) && heldBack(*c, {everywhereKey(userId)}, now);
    const bool held = heldBack(*c, {account, "p:" + peer}, now) || heldEverywhere;
    // An ID without a row is verified against the dummy hash and then refused by the test of
    // stored.
    const auto stored = c->scalar("SELECT SENHA FROM logins.usuario WHERE ID = ?", {Value(userId)});
    // Verified even while held back, so both refusals cost the same.
    const bool right = verifyPassword(stored ? valueText(*stored) : m_dummyHash, password) && stored;
    if (!right || held) {
        noteFailure(*c, account, m_settings.loginFailuresBeforeDelay, now);
        if (!heldEverywhere)
            noteFailure(*c, everywhereKey(userId), m_settings.loginAccountFailuresBeforeDelay, now);
        noteFailure(*c, "p:" + peer, m_settings.loginFailuresBeforeDelay * 10, now);
        return false;
    }
    // Clears just this account's count at this address; unlike signIn, the count of the network
    // address stands.
    forgetFailures(*c, {account});
    return true;
}

// Not a pure question: a true answer has also recorded one event under each key.
bool Auth::withinLimits(const std::vector<std::pair<std::string, int>> &limits, std::chrono::seconds window)
{
    return limitReached(limits, window) < 0;
}

// Answers the index of the first limit already used up, or -1 after recording the event. With a
// limit of 5 and a window of 1800 s, the sixth call within the window is refused, and room returns
// once the oldest event is 1800 s old. A limit of 0 or less refuses every call.
int Auth::limitReached(const std::vector<std::pair<std::string, int>> &limits, std::chrono::seconds window)
{
    const int64_t now = m_clock.epochMillis();
    const int64_t since = now - int64_t(window.count()) * 1000;
    auto c = m_storage.acquire();
    int reached = -1;
    c->writeTransaction([&] {
        // Set again so that the body starts clean if the transaction runs it more than once.
        reached = -1;
        for (size_t i = 0; i < limits.size(); ++i) {
            const auto &[key, limit] = limits[i];
            const auto n = c->scalar("SELECT count(*) FROM logins.evento WHERE CHAVE = ? AND EM > ?",
                                     {Value(key), Value(since)});
            if ((n ? valueInt(*n) : 0) >= std::max(limit, 0)) {
                reached = int(i);
                return;
            }
        }
        // Recorded in a second pass, after every limit has passed: a refused call uses up no share
        // of any key and does not prolong its own refusal.
        for (const auto &[key, limit] : limits) {
            c->exec("DELETE FROM logins.evento WHERE CHAVE = ? AND EM <= ?", {Value(key), Value(since)});
            c->exec("INSERT INTO logins.evento (CHAVE, EM) VALUES (?, ?)", {Value(key), Value(now)});
        }
    });
    return reached;
}

std::string Auth::newToken()
{
    return randomHex(32);
}

// The plain token leaves through s alone and cannot be read back from the table, which gets its
// hash. The caller supplies the transaction and a set userId.
void Auth::openSession(Connection &c, const Settings &settings, SignIn &s)
{
    s.token = newToken();
    const int64_t t = nowSeconds();
    c.exec("INSERT INTO logins.sessao (ID_USU, TOKEN, EXPIRA) VALUES (?, ?, ?)",
           {Value(s.userId), Value(tokenHash(s.token)), Value(t + int64_t(settings.sessionHours) * 3600)});
}

void Auth::pruneSessions(Connection &c)
{
    static std::atomic<int64_t> last{0};
    const int64_t t = nowSeconds();
    int64_t before = last.load();
    // At most one cleaning a minute for the whole process. When several threads arrive together,
    // the exchange lets one through and the others return.
    if (t - before < 60 || !last.compare_exchange_strong(before, t))
        return;
    try {
        c.exec("DELETE FROM logins.sessao WHERE EXPIRA < ?", {Value(t)});
    } catch (const StorageError &) {
        last = before;   // tried again at the next sign-in; an expired session is refused anyway
    }
}

// Looks in memory only: no answer means the session is not kept here, not that it is invalid, and
// authenticate can still find it in the database.
std::optional<Caller> Auth::keptCaller(std::string_view token)
{
    if (token.empty() || token.size() > 256)
        return std::nullopt;
    // tokenHash's digest, written on the stack: this runs for every call.
    unsigned char h[crypto_generichash_BYTES];
    crypto_generichash(h, sizeof h, reinterpret_cast<const unsigned char *>(token.data()), token.size(), nullptr, 0);
    char hex[2 * sizeof h + 1];
    sodium_bin2hex(hex, sizeof hex, h, sizeof h);
    // A view into hex without its closing zero, so no string is allocated; it must not outlive
    // this call.
    const std::string_view hash(hex, 2 * sizeof h);
    std::shared_lock lock(m_keptMutex);
    // Expiry is tested at each use because an expired entry may still be in the map.
    if (const auto it = m_kept.find(hash); it != m_kept.end() && it->second.expira >= nowSeconds())
        return it->second.caller;
    return std::nullopt;
}

std::optional<Caller> Auth::authenticate(const std::string &token)
{
    if (token.empty() || token.size() > 256)
        return std::nullopt;
    const std::string hash = tokenHash(token);
    const int64_t now = nowSeconds();
    {
        // The shared lock ends with this block, before the database is asked, so a slow query does
        // not block threads that change the maps.
        std::shared_lock lock(m_keptMutex);
        if (const auto it = m_kept.find(hash); it != m_kept.end() && it->second.expira >= now)
            return it->second.caller;
    }
    auto c = m_storage.acquire();
    std::optional<Caller> out;
    int64_t expira = 0;
    // The join makes a session whose account is gone count as no session. ACESSO is kept as read
    // here, so a later change shows only once the entry is dropped and read again.
    c->query("SELECT s.ID, s.ID_USU, u.ACESSO, s.EXPIRA FROM logins.sessao s JOIN logins.usuario u ON u.ID = s.ID_USU"
             " WHERE s.TOKEN = ? AND s.EXPIRA >= ?",
             {Value(hash), Value(now)}, [&](const Row &r) {
                 out = Caller{valueInt(r[1]), int(valueInt(r[2])), valueInt(r[0])};
                 expira = valueInt(r[3]);
                 return false;
             });
    if (out) {
        // Ended meanwhile, it is forgotten at the next read of the ended
        // ones: they are read again for a while after they are first seen.
        constexpr size_t kMaxKept = 200000;
        std::unique_lock lock(m_keptMutex);
        // Nothing is kept while the ended sessions cannot be read, as an ended one would go
        // unnoticed; each call then asks the database.
        if (m_keeping) {
            // Both maps are emptied together: m_keptById must name exactly the hashes in m_kept,
            // or an ended session could not be found by its ID.
            if (m_kept.size() >= kMaxKept) {
                m_kept.clear();
                m_keptById.clear();
            }
            m_kept[hash] = KeptSession{*out, expira};
            m_keptById[out->sessionId] = hash;
        }
    }
    return out;
}

void Auth::signOut(const Caller &caller)
{
    auto c = m_storage.acquire();
    // The row goes first. Were memory cleared first, a call in between could still find the row
    // and keep the session again.
    c->writeTransaction([&] { c->exec("DELETE FROM logins.sessao WHERE ID = ?", {Value(caller.sessionId)}); });
    std::unique_lock lock(m_keptMutex);
    if (const auto it = m_keptById.find(caller.sessionId); it != m_keptById.end()) {
        // Uses the hash held by it, so it must come before that entry is erased.
        m_kept.erase(it->second);
        m_keptById.erase(it);
    }
}

// Touches memory only; the rows in logins.sessao stay, and a token whose row still exists is
// accepted again by authenticate. It walks every kept session under the exclusive lock, as no map
// is ordered by user.
void Auth::forgetSessionsOf(int64_t userId)
{
    std::unique_lock lock(m_keptMutex);
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (it->second.caller.userId == userId) {
            m_keptById.erase(it->second.caller.sessionId);
            it = m_kept.erase(it);
        } else {
            ++it;
        }
    }
}

Auth::~Auth()
{
    {
        // The flag changes under the mutex the thread waits with, so the wake-up cannot fall
        // between its test of the flag and its sleep. The join then keeps the members alive until
        // the thread is done with them.
        std::lock_guard lock(m_watchMutex);
        m_watchStopping = true;
    }
    m_watchWake.notify_all();
    if (m_watch.joinable())
        m_watch.join();
}

void Auth::keepSessions()
{
    if (m_watch.joinable())
        return;
    m_watch = std::thread([this] {
        std::unique_lock lock(m_watchMutex);
        for (int round = 1; !m_watchStopping; ++round) {
            // Released during the read so that the destructor can set the flag without waiting for
            // the database.
            lock.unlock();
            try {
                // With a pause of 100 ms between rounds, every 600th round prunes, roughly once a
                // minute or a little less often.
                readEndedSessions(round % 600 == 0);
            } catch (const std::exception &) {
                // Unread, any kept session may have ended: none is kept until the next read works.
                std::unique_lock kept(m_keptMutex);
                // m_lastEnded is left alone, so the next read that works resumes where the last
                // good one stopped.
                m_keeping = false;
                m_kept.clear();
                m_keptById.clear();
            }
            lock.lock();
            m_watchWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_watchStopping; });
        }
    });
}

void Auth::readEndedSessions(bool prune)
{
    // A row may commit after a newer one: the last ones are read again each time.
    constexpr int64_t kReread = 500;
    constexpr int64_t kKeptRows = 100000;
    auto c = m_storage.acquire();
    std::vector<int64_t> ended;
    int64_t newest = m_lastEnded;
    // On the first read no session is kept yet, so the ends already recorded do not matter and
    // reading starts near the newest row instead of going through the whole table.
    if (!m_keeping && m_lastEnded == 0)
        newest = valueInt(c->scalar("SELECT COALESCE(MAX(ID), 0) FROM logins.sessao_fim").value_or(Value()));
    // With newest at 1200, rows from 701 on are read. Most rounds therefore meet IDs already dealt
    // with, which the lookup below simply does not find.
    c->query("SELECT ID, ID_SESSAO FROM logins.sessao_fim WHERE ID > ?", {Value(newest - kReread)},
             [&](const Row &r) {
                 newest = std::max(newest, valueInt(r[0]));
                 ended.push_back(valueInt(r[1]));
                 return true;
             });
    {
        // Taken after the query, with the IDs already collected, so callers are not held up while
        // the database answers.
        std::unique_lock lock(m_keptMutex);
        for (const int64_t id : ended)
            if (const auto it = m_keptById.find(id); it != m_keptById.end()) {
                m_kept.erase(it->second);
                m_keptById.erase(it);
            }
        m_lastEnded = newest;
        // Turned on after the ended sessions are out of the maps and under the same lock, so
        // authenticate starts keeping from a consistent state.
        m_keeping = true;
    }
    // With newest at 150000, rows below 50000 go. The margin is far wider than the 500 rows read
    // again, so pruning does not take rows the next round still needs.
    if (prune && newest > kKeptRows)
        c->writeTransaction(
            [&] { c->exec("DELETE FROM logins.sessao_fim WHERE ID < ?", {Value(newest - kKeptRows)}); });
}

}
