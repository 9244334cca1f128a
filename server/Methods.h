#pragma once
// The remote methods of class TMetodos: each takes the JSON array of its
// parameters and answers {"result": ...} or {"error": ...} with a status.

#include "Auth.h"
#include "Channel.h"
#include "Mailer.h"
#include "Settings.h"
#include "Storage.h"

#include <SqlGate.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace srv {

struct Request {
    std::string method;
    std::string body;           // the JSON array of parameters
    std::string authorization;  // the Authorization header
    std::string service;        // the X-Tavro-Service header
    std::string peerAddress;
    int peerPort = 0;
};

struct Reply {
    int status = 200;
    nlohmann::json body;
};

// What a request's headers decide before its body is read: a refusal to
// answer at once, or the session owner of a method that needs one.
struct Admission {
    std::optional<Reply> refusal;
    std::optional<Caller> caller;
};

class Methods {
public:
    Methods(const Settings &settings, Storage &storage);
    // admit() then handle(req, admission).
    Reply handle(const Request &req);
    // Looks only at the method name and the headers (req.body is not used).
    Admission admit(const Request &req);
    Reply handle(const Request &req, const Admission &admission);

    Auth &auth() { return m_auth; }

private:
    using json = nlohmann::json;
    Reply dispatch(const Request &req, const json &params, const std::optional<Caller> &caller);
    Reply run(const Caller &caller, const std::string &method, const json &params, const Request &req);

    Reply select(const Caller &c, const json &p);
    Reply listar(const Caller &c, const json &p);
    Reply getId(const Caller &c, const json &p);
    Reply getNome(const Caller &c, const json &p);
    Reply gravar(const Caller &c, const json &p);
    Reply exec(const Caller &c, const json &p);
    Reply callBack(const Caller &c, const json &p);
    Reply logTurnos(const Caller &c, const json &p);
    Reply logCmp(const Caller &c, const json &p);
    Reply enviarEmail(const Caller &c, const json &p);

    SqlGate::Caller gateCaller(const Caller &c) const;

    const Settings &m_settings;
    Storage &m_storage;
    Auth m_auth;
    Channel m_channel;
    Mailer m_mailer;
    std::unique_ptr<SqlGate::Gate> m_gate;
};

}
