#include "Auth.h"

#include "Util.h"

#include <Contas.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace srv {

Auth::Auth(Storage &storage, const Settings &settings)
    : m_storage(storage), m_settings(settings), m_clock(settings.testClockFile)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not initialise");
    if (m_clock.shifted())
        std::fprintf(stderr, "tavro-server: test_clock_file is set: the clock of hold-backs and key limits follows %s\n",
                     settings.testClockFile.c_str());
    // Verified against when the e-mail is unknown, so both failures cost the same.
    m_dummyHash = hashPassword("tavro-dummy-password");
}

std::string Auth::hashPassword(const std::string &password) const
{
    char out[crypto_pwhash_STRBYTES];
    const auto ops = std::max<unsigned long long>(m_settings.argon2Ops, crypto_pwhash_OPSLIMIT_MIN);
    const auto mem = std::max<size_t>(m_settings.argon2MemBytes, crypto_pwhash_MEMLIMIT_MIN);
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool Auth::verifyPassword(const std::string &hash, const std::string &password)
{
    if (hash.empty())
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Auth::normaliseEmail(const std::string &email)
{
    std::string s = trimBlanks(email);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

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

std::vector<std::string> Auth::emailForms(const std::string &email)
{
    const std::string lower = normaliseEmail(email);
    return {scramble(lower), lower, trimBlanks(email)};
}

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
    const std::string hash = hashPassword(password);
    auto c = m_storage.acquire();
    int64_t id = 0;
    c->writeTransaction([&] {
        if (accountOf(*c, email))
            throw std::runtime_error("an account with this e-mail already exists");
        c->exec("INSERT INTO logins.usuario (EMAIL, SENHA, USUARIO, ACESSO, CONVITE, NAOVERFONE, DATA_CADASTRO)"
                " VALUES (?, ?, ?, ?, '2', '0', strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'))",
                {Value(scramble(key)), Value(hash), Value(scramble(name)), Value(int64_t(acesso))});
        id = c->lastInsertId();
    });
    return id;
}

bool Auth::heldBack(const std::string &key, TimePoint now)
{
    const auto it = m_failures.find(key);
    return it != m_failures.end() && now < it->second.until;
}

void Auth::noteFailure(const std::string &key, int threshold, TimePoint now)
{
    auto &f = m_failures[key];
    ++f.count;
    const int over = f.count - threshold;
    if (over >= 0) {
        // 1 s, 2 s, 4 s ... up to the ceiling.
        const int secs = std::min(m_settings.loginMaxDelaySeconds, 1 << std::min(over, 16));
        f.until = now + std::chrono::seconds(secs);
    }
    // Keep the map small: forget entries whose delay is long over.
    if (m_failures.size() > 100000) {
        for (auto i = m_failures.begin(); i != m_failures.end();)
            i = now > i->second.until + std::chrono::minutes(10) ? m_failures.erase(i) : std::next(i);
    }
}

SignIn Auth::signIn(const std::string &email, const std::string &password, const std::string &peer)
{
    SignIn out;
    const auto now = m_clock.now();
    // No address is this long: refused before it is scrambled, looked up or
    // kept as a key of the failure counts.
    if (email.size() > kMaxEmailBytes) {
        std::lock_guard lock(m_failMutex);
        noteFailure("p:" + peer, m_settings.loginFailuresBeforeDelay * 10, now);
        return out;
    }
    const std::string key = normaliseEmail(email);
    {
        std::lock_guard lock(m_failMutex);
        if (heldBack("e:" + key, now) || heldBack("p:" + peer, now))
            return out;
    }
    auto c = m_storage.acquire();
    std::string hash;
    const auto forms = emailForms(email);
    c->query("SELECT ID, SENHA, USUARIO, ACESSO FROM logins.usuario WHERE EMAIL IN (?, ?, ?) ORDER BY ID",
             {Value(forms[0]), Value(forms[1]), Value(forms[2])},
             [&](const Row &r) {
                 out.userId = valueInt(r[0]);
                 hash = valueText(r[1]);
                 out.usuario = valueText(r[2]);
                 out.acesso = int(valueInt(r[3]));
                 return false;
             });
    // Several texts reach one account (the address as typed, its stored form):
    // the account itself is held back too, whichever text the tries use.
    const std::string account = out.userId ? "u:" + std::to_string(out.userId) : std::string();
    bool held = false;
    if (!account.empty()) {
        std::lock_guard lock(m_failMutex);
        held = heldBack(account, now);
    }
    const bool good = verifyPassword(out.userId ? hash : m_dummyHash, password) && out.userId != 0 && !held;
    if (!good) {
        std::lock_guard lock(m_failMutex);
        noteFailure("e:" + key, m_settings.loginFailuresBeforeDelay, now);
        if (!account.empty())
            noteFailure(account, m_settings.loginFailuresBeforeDelay, now);
        // Many users may share one address: it is held back only after many more failures.
        noteFailure("p:" + peer, m_settings.loginFailuresBeforeDelay * 10, now);
        return SignIn{};
    }
    {
        std::lock_guard lock(m_failMutex);
        m_failures.erase("e:" + key);
        m_failures.erase(account);
        m_failures.erase("p:" + peer);
    }
    c->writeTransaction([&] { openSession(*c, m_settings, out); });
    out.ok = true;
    return out;
}

bool Auth::withinLimits(const std::vector<std::pair<std::string, int>> &limits, std::chrono::seconds window)
{
    const auto now = m_clock.now();
    std::lock_guard lock(m_eventMutex);
    auto recent = [&](std::deque<TimePoint> &events) {
        while (!events.empty() && events.front() <= now - window)
            events.pop_front();
        return events.size();
    };
    for (const auto &[key, limit] : limits) {
        const auto it = m_events.find(key);
        if (it != m_events.end() && recent(it->second) >= size_t(std::max(limit, 0)))
            return false;
        if (it == m_events.end() && limit <= 0)
            return false;
    }
    for (const auto &[key, limit] : limits)
        m_events[key].push_back(now);
    // Keep the map small: forget keys with nothing left in the window.
    if (m_events.size() > 100000) {
        for (auto i = m_events.begin(); i != m_events.end();)
            i = recent(i->second) == 0 ? m_events.erase(i) : std::next(i);
    }
    return true;
}

std::string Auth::newToken()
{
    return randomHex(32);
}

void Auth::openSession(Connection &c, const Settings &settings, SignIn &s)
{
    s.token = newToken();
    const int64_t t = nowSeconds();
    c.exec("DELETE FROM logins.sessao WHERE EXPIRA < ?", {Value(t)});
    c.exec("INSERT INTO logins.sessao (ID_USU, TOKEN, EXPIRA) VALUES (?, ?, ?)",
           {Value(s.userId), Value(tokenHash(s.token)), Value(t + int64_t(settings.sessionHours) * 3600)});
}

std::optional<Caller> Auth::authenticate(const std::string &token)
{
    if (token.empty() || token.size() > 256)
        return std::nullopt;
    auto c = m_storage.acquire();
    std::optional<Caller> out;
    c->query("SELECT s.ID, s.ID_USU, u.ACESSO FROM logins.sessao s JOIN logins.usuario u ON u.ID = s.ID_USU"
             " WHERE s.TOKEN = ? AND s.EXPIRA >= ?",
             {Value(tokenHash(token)), Value(nowSeconds())}, [&](const Row &r) {
                 out = Caller{valueInt(r[1]), int(valueInt(r[2])), valueInt(r[0])};
                 return false;
             });
    return out;
}

void Auth::signOut(const Caller &caller)
{
    auto c = m_storage.acquire();
    c->writeTransaction([&] { c->exec("DELETE FROM logins.sessao WHERE ID = ?", {Value(caller.sessionId)}); });
}

}
