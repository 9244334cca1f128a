#pragma once
// The remote methods of class TMetodos: each takes the JSON array of its
// parameters and answers {"result": ...} or {"error": ...} with a status.
// Which methods exist, and who may call them, is the registry's table
// (methods/Registro.h).

#include "Auth.h"
#include "Channel.h"
#include "Mailer.h"
#include "Settings.h"
#include "Storage.h"
#include "methods/Registro.h"

#include <SqlGate.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace srv {

// What a request's headers decide before its body is read: a refusal to
// answer at once, or the session owner of a method that needs one.
struct Admission {
    std::optional<Reply> refusal;
    std::optional<Caller> caller;
    bool needsStorage = false;   // from memory alone the session could not be told
};

class Methods {
public:
    Methods(const Settings &settings, Storage &storage);
    // admit() then handle(req, admission).
    Reply handle(const Request &req);
    // Looks only at the method name and the headers (req.body is not used).
    // With memoryOnly it never waits on storage: a session not kept in memory
    // is left undecided (needsStorage) for a worker to admit().
    Admission admit(const Request &req, bool memoryOnly = false);
    Reply handle(const Request &req, const Admission &admission);
    // The answer of an admitted call that its method gives from memory alone,
    // or nullopt when it must run on a worker. Never waits on storage.
    std::optional<Reply> quick(const Request &req, const Admission &admission);
    // For an admitted call its method answers from a thread of its own: what
    // starts it, after which done gets the reply there, exactly once. Empty
    // when the call must run on a worker. Never waits on storage.
    std::function<void()> later(const Request &req, const Admission &admission, std::function<void(Reply)> done);

    Auth &auth() { return m_auth; }

    // The answer to a call the server's stop refused or cut short: nothing of it
    // was kept, and the client may send it again.
    static constexpr const char *kStopping = "Servidor encerrando. Tente novamente em instantes.";

    // The refusal of an answer larger than one answer may hold.
    static constexpr const char *kReplyTooLarge =
        "A resposta passa do tamanho máximo que o servidor envia. Peça menos dados de uma vez.";

    // Whether a method runs a client's SQL (the HTTP layer keeps workers free of them).
    static bool runsClientSql(const std::string &method);

private:
    const Settings &m_settings;
    Storage &m_storage;
    Auth m_auth;
    Channel m_channel;
    Mailer m_mailer;
    std::unique_ptr<SqlGate::Gate> m_gate;
    std::unique_ptr<Servicos> m_servicos;
};

}
