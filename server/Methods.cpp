/*
 * Takes a request from its headers to its reply, looking each method up in the registry. admit()
 * decides from the method name and headers whether the call may go on and who is calling. An
 * admitted call can then be tried with quick() or later(), which step aside for anything unusual,
 * while handle() runs the method in full and words every refusal. Exceptions from a method run by
 * handle() or later() pass through guarded(), which turns them into error replies.
 */
#include "Methods.h"

#include "Util.h"
#include "sqlgate/Policy.h"

#include <cstdio>
#include <strings.h>

namespace srv {

namespace {

const char *kNoSession = "Sessão inválida ou expirada. Entre novamente.";

// Runs f, turning what it throws into the error answer.
template <class F>
Reply guarded(const std::string &method, const Storage &storage, F &&f)
{
    // The handlers are tried from top to bottom. MethodError and the JSON exceptions derive from
    // std::exception, so they must stay above the last handler, or a refusal with its own status
    // would come out as a 500.
    try {
        return f();
    } catch (const MethodError &e) {
        return error(e.status, e.what());
    } catch (const AnswerTooLarge &) {
        return error(413, Methods::kReplyTooLarge);
    } catch (const StorageError &e) {
        // The stop fails what it interrupts in the engine's words for other
        // failures ("out of memory", "canceling statement"): it is the stop.
        if (storage.stopping()) {
            std::fprintf(stderr, "tavro-server: %s: cut short by the stop\n", method.c_str());
            return error(503, Methods::kStopping);
        }
        // The engine's text names tables and statements: it stays in the server's log.
        std::fprintf(stderr, "tavro-server: %s: %s\n", method.c_str(), e.what());
        return error(500, "Erro no banco de dados. Tente novamente mais tarde.");
    } catch (const nlohmann::json::exception &) {
        return error(400, "Parâmetros inválidos.");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tavro-server: %s: %s\n", method.c_str(), e.what());
        return error(500, "Erro interno no servidor. Tente novamente mais tarde.");
    }
}

}

Methods::Methods(const Settings &settings, Storage &storage)
    : m_settings(settings), m_storage(storage), m_auth(storage, settings), m_channel(storage), m_mailer(settings)
{
    // The gate is built before Servicos, which is handed *m_gate. As the last member, m_servicos
    // is also destroyed first, while everything it was given still exists.
    m_gate = std::make_unique<SqlGate::Gate>(m_storage.catalog(), m_storage.dialect());
    SqlGate::SetLocalAddresses(m_settings.localAddresses);
    m_channel.setLimits(m_settings.maxChannelCommandBytes, m_settings.maxChannelQueueBytes);
    m_channel.setClaim(m_settings.channelClaimMs);
    m_servicos = std::make_unique<Servicos>(Servicos{m_settings, m_storage, m_auth, m_channel, m_mailer, *m_gate});
}

// An unknown method answers false here; refusing it is left to admit().
bool Methods::runsClientSql(const std::string &method)
{
    const Metodo *m = Registro::instancia().find(method);
    return m && m->sqlCliente;
}

Reply Methods::handle(const Request &req)
{
    return handle(req, admit(req));
}

// Checks run in a fixed order: service credentials, method name, then session and access level.
// The result holds a refusal, a caller, needsStorage, or nothing at all for an open method.
Admission Methods::admit(const Request &req, bool memoryOnly)
{
    Admission a;
    // Applies only when both user and password are configured, and then to open methods too. The
    // request must carry the two joined by a colon, as in "user:password".
    if (!m_settings.serviceUser.empty() && !m_settings.servicePassword.empty()
        && !constantTimeEquals(req.service, m_settings.serviceUser + ":" + m_settings.servicePassword)) {
        a.refusal = error(401, "Serviço não autorizado.");
        return a;
    }
    const std::string &m = req.method;
    const Metodo *entry = Registro::instancia().find(m);
    if (!entry) {
        a.refusal = error(404, "Método desconhecido: " + m);
        return a;
    }
    if (entry->acesso == Acesso::Aberto)
        return a;
    // An empty reply admits the call.
    Reply r = guarded(m, m_storage, [&] {
        // "Bearer <token>"; the scheme's letter case does not matter.
        const std::string &h = req.authorization;
        // "Bearer " with its blank is 7 characters, so a shorter header cannot hold the scheme.
        if (h.size() < 7 || strncasecmp(h.c_str(), "bearer ", 7) != 0)
            return error(401, kNoSession);
        // Trims blanks around the token: in "Bearer  abc " b is 8 and e is 10, which leaves the
        // three characters "abc". A header with nothing after the scheme gives an empty token.
        const auto b = h.find_first_not_of(' ', 7);
        const auto e = h.find_last_not_of(' ');
        const std::string_view token =
            b == std::string::npos ? std::string_view() : std::string_view(h).substr(b, e - b + 1);
        a.caller = memoryOnly ? m_auth.keptCaller(token) : m_auth.authenticate(std::string(token));
        // Memory could not settle it, so the call is neither admitted nor refused, and admit() has
        // to run again without memoryOnly. Empty tokens and those over 256 bytes skip this and get
        // the 401 at once.
        if (!a.caller && memoryOnly && !token.empty() && token.size() <= 256) {
            a.needsStorage = true;
            return Reply{};
        }
        if (!a.caller)
            return error(401, kNoSession);
        // Comes after the session check, so a caller without a session gets 401 and does not learn
        // that the method is unavailable.
        if (entry->acesso == Acesso::Indisponivel)
            return error(501, "Método não disponível neste servidor: " + m);
        if (entry->acesso == Acesso::Administrador && a.caller->acesso != 5)
            return error(403, "Somente o administrador pode usar este método.");
        return Reply{};
    });
    // The 501 and 403 refusals arise after the caller was set. Clearing it keeps refusal and
    // caller from ever being present together.
    if (!r.body.is_null()) {
        a.caller.reset();
        a.refusal = std::move(r);
    }
    return a;
}

// Serves only session methods that have a rapido entry, and needs a body holding a JSON array.
// nullopt is no error: the same request can still go through handle(), which gives the proper
// reply.
std::optional<Reply> Methods::quick(const Request &req, const Admission &admission)
{
    if (admission.refusal || !admission.caller)
        return std::nullopt;
    const Metodo *entry = Registro::instancia().find(req.method);
    if (!entry || !entry->rapido || entry->acesso != Acesso::Sessao || req.body.empty())
        return std::nullopt;
    // Anything out of the ordinary, refusals included, is left to the full call.
    try {
        // With exceptions turned off, bad JSON comes back as a discarded value, tested on the next
        // line.
        const nlohmann::json params = nlohmann::json::parse(req.body, nullptr, false);
        if (params.is_discarded() || !params.is_array())
            return std::nullopt;
        Registro::confere(*entry, params);
        Chamada c{*m_servicos, req, &*admission.caller, Args(params)};
        return entry->rapido(c);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::function<void()> Methods::later(const Request &req, const Admission &admission, std::function<void(Reply)> done)
{
    if (admission.refusal || !admission.caller)
        return {};
    const Metodo *entry = Registro::instancia().find(req.method);
    if (!entry || !entry->adiado || entry->acesso != Acesso::Sessao || req.body.empty())
        return {};
    // Anything out of the ordinary, refusals included, is left to the full call.
    try {
        const nlohmann::json params = nlohmann::json::parse(req.body, nullptr, false);
        if (params.is_discarded() || !params.is_array())
            return {};
        Registro::confere(*entry, params);
        // c and params end with this call, while the returned function runs later, so what adiado
        // returns must not refer to either of them.
        Chamada c{*m_servicos, req, &*admission.caller, Args(params)};
        // The method name is copied and done is moved into the callback, because req may be gone
        // by the time it runs. It also holds this, so the Methods object must outlive any call
        // still under way. guarded() turns an exception from f into a reply, so done gets an
        // answer in that case too.
        return entry->adiado(c, [this, method = req.method, done = std::move(done)](const std::function<Reply()> &f) {
            done(guarded(method, m_storage, f));
        });
    } catch (const std::exception &) {
        return {};
    }
}

Reply Methods::handle(const Request &req, const Admission &admission)
{
    if (admission.refusal)
        return *admission.refusal;
    const Metodo *entry = Registro::instancia().find(req.method);
    // A registered method without an fn is answered like an unknown one.
    if (!entry || !entry->fn)
        return error(404, "Método desconhecido: " + req.method);
    // Every method but the open ones was admitted with its session.
    if (entry->acesso != Acesso::Aberto && !admission.caller)
        return error(401, kNoSession);
    nlohmann::json params;
    // An empty body means a call without parameters and is treated as []. Any other JSON that is
    // not an array, such as {"a":1}, is refused with 400.
    if (req.body.empty()) {
        params = nlohmann::json::array();
    } else {
        params = nlohmann::json::parse(req.body, nullptr, false);
        if (params.is_discarded() || !params.is_array())
            return error(400, "O corpo da chamada deve ser uma lista JSON de parâmetros.");
    }
    Reply r = guarded(req.method, m_storage, [&] {
        // Inside guarded(), so that an exception over mismatched parameters becomes an error reply
        // just like one thrown by the method itself.
        Registro::confere(*entry, params);
        // The caller pointer is null when an open method runs without a session, so such methods
        // must not count on it.
        Chamada c{*m_servicos, req, admission.caller ? &*admission.caller : nullptr, Args(params)};
        return entry->fn(c);
    });
    // A statement the stop cut short fails like a bad or broken one; its
    // transaction was rolled back, so the caller is told to try again, not that
    // what he sent failed.
    if (r.status >= 400 && m_storage.stopping())
        return error(503, kStopping);
    return r;
}

}
