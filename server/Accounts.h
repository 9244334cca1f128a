#pragma once
// Account methods: registration and password reset before sign-in, and the
// signed-in user's own account (data, password, e-mail, deletion). Every
// decision is taken here; the client's field checks only help the user.
// Keys sent by e-mail are drawn with libsodium, kept only as hashes, expire and
// allow a limited number of wrong tries.

#include "Auth.h"
#include "Channel.h"
#include "Mailer.h"
#include "Settings.h"
#include "Storage.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <string>

namespace srv {

class Accounts {
public:
    static constexpr int kKeyMinutes = 30;
    static constexpr int kMaxTries = 5;
    static constexpr int kMaxPending = 5;

    Accounts(Storage &storage, Auth &auth, Mailer &mailer) : m_storage(storage), m_auth(auth), m_mailer(mailer) {}

    // Methods callable without a session.
    static bool isPublic(const std::string &method);
    // Methods on the caller's own account.
    static bool isOwn(const std::string &method);

    // Both answer the "result" value or throw MethodError with a Portuguese text.
    // peer: the caller's network address, for the limits on mailed keys.
    nlohmann::json callPublic(const std::string &method, const nlohmann::json &p, const std::string &peer);
    nlohmann::json callOwn(const Caller &c, const std::string &method, const nlohmann::json &p,
                           const std::string &peer);

    // Password rules: at least 4 characters with a digit, a letter and another
    // character. "" when acceptable, else the message.
    static std::string passwordProblem(const std::string &senha);
    // The phone's digits without a leading country code 55.
    static std::string phoneDigits(const std::string &fone);

private:
    nlohmann::json parceiros();
    nlohmann::json cadastroChave(const nlohmann::json &p, const std::string &peer);
    nlohmann::json cadastroConcluir(const nlohmann::json &p, const std::string &peer);
    nlohmann::json recuperaChave(const nlohmann::json &p, const std::string &peer);
    nlohmann::json recuperaSenha(const nlohmann::json &p, const std::string &peer);

    nlohmann::json contaDados(const Caller &c);
    nlohmann::json contaGravar(const Caller &c, const nlohmann::json &p);
    nlohmann::json contaSenha(const Caller &c, const nlohmann::json &p, const std::string &peer);
    nlohmann::json contaEmailChave(const Caller &c, const nlohmann::json &p, const std::string &peer);
    nlohmann::json contaEmailConfirma(const Caller &c, const nlohmann::json &p, const std::string &peer);
    nlohmann::json contaExcluir(const Caller &c, const nlohmann::json &p, const std::string &peer);
    // The caller's current password, asked again before what a stolen session
    // must not do alone; MethodError 403 when it does not match.
    void requireCurrentPassword(const Caller &c, const std::string &senha, const std::string &peer);

    // Count one key request, or one typed key, against the address and the
    // caller's network address; refused (429) once either had its share in the
    // window, before the address is looked up, so accounts and strangers alike.
    void limitRequests(const std::string &email, const std::string &peer);
    void limitTries(const std::string &email, const std::string &peer);
    // Draws a key, stores its hash and answers it; false when too many are pending.
    bool issueKey(const std::string &tipo, int64_t idUsu, const std::string &alvo, std::string &key);
    // Checks a typed key, a wrong one using up a try; answers its hash when right.
    // Throws MethodError for a missing, expired, wrong or exhausted key. Cheap:
    // callers check the key before any password is hashed.
    std::string checkKey(const std::string &tipo, int64_t idUsu, const std::string &alvo, const std::string &typed);
    // Consumes a checked key inside `work`'s transaction; refused as missing when
    // a concurrent call consumed it first.
    void spendKey(const std::string &tipo, int64_t idUsu, const std::string &alvo, const std::string &hash,
                  const std::function<void(Connection &)> &work);
    void send(const std::string &to, const std::string &subject, const std::string &body);

    Storage &m_storage;
    Auth &m_auth;
    Mailer &m_mailer;
};

}
