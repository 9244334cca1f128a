#include "Methods.h"

#include "Accounts.h"

#include "Dispositivos.h"
#include "Reports.h"
#include "Util.h"

#include <RecordText.h>

#include <cstdio>
#include <strings.h>

namespace srv {

namespace {

const char *kNoSession = "Sessão inválida ou expirada. Entre novamente.";

Params toParams(const std::vector<SqlGate::Value> &in)
{
    Params out;
    out.reserve(in.size());
    for (const auto &v : in) {
        switch (v.type) {
        case SqlGate::Value::Type::Null: out.emplace_back(); break;
        case SqlGate::Value::Type::Integer: out.emplace_back(int64_t(v.integer)); break;
        case SqlGate::Value::Type::Real: out.emplace_back(v.real); break;
        case SqlGate::Value::Type::Text: out.emplace_back(v.text); break;
        }
    }
    return out;
}

// Parameter i as text: strings as they are, numbers written out.
std::string text(const nlohmann::json &p, size_t i)
{
    const auto &v = p.at(i);
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<int64_t>());
    if (v.is_number())
        return RecordText::FormatReal(v.get<double>()).toStdString();
    if (v.is_null())
        return {};
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    throw MethodError(400, "Parâmetro inválido.");
}

// A comma list (a JSON string) or a JSON array of texts.
std::vector<std::string> list(const nlohmann::json &p, size_t i)
{
    const auto &v = p.at(i);
    if (v.is_array()) {
        std::vector<std::string> out;
        for (size_t k = 0; k < v.size(); ++k)
            out.push_back(text(v, k));
        return out;
    }
    return SqlGate::SplitList(text(p, i));
}

Reply ok(nlohmann::json v)
{
    return Reply{200, nlohmann::json{{"result", std::move(v)}}};
}

Reply error(int status, const std::string &msg)
{
    return Reply{status, nlohmann::json{{"error", msg}}};
}

}

Methods::Methods(const Settings &settings, Storage &storage)
    : m_settings(settings), m_storage(storage), m_auth(storage, settings), m_channel(storage), m_mailer(settings)
{
    auto c = m_storage.acquire();
    m_gate = std::make_unique<SqlGate::Gate>(SqlGate::Catalog::FromConnection(c->sqliteHandle()));
}

SqlGate::Caller Methods::gateCaller(const Caller &c) const
{
    SqlGate::Caller g;
    g.userId = c.userId;
    g.access = c.acesso;
    return g;
}

namespace {

enum class Access { Open, Session, NeverCalled, Unknown };

Access accessOf(const std::string &m)
{
    // Asked before sign-in. Device keys: holding the key is what allows
    // revoking it and signing in with it. Versao: the newest version and its notes.
    if (m == "GetSession" || m == "Entrar" || m == "RevogarDispositivo" || m == "EntrarDispositivo" || m == "Versao"
        || Accounts::isPublic(m))
        return Access::Open;
    static const char *const kKnown[] = {"Sair", "Select", "Listar", "GetID", "GetNome", "Gravar", "Exec",
                                         "CallBack", "LogTurnos", "LogCMP", "EnviarEmail",
                                         "ChaveDispositivo", "ListarReports", "LerReport", "GravarReport",
                                         "ResponderReport", "EnviarLog"};
    static const char *const kNeverCalled[] = {"DSServerModuleCreate", "Codifica", "Delete",
                                               "GetCanal", "ImpPDF", "DownloadFile"};
    for (const char *k : kKnown)
        if (m == k)
            return Access::Session;
    if (Accounts::isOwn(m))
        return Access::Session;
    for (const char *k : kNeverCalled)
        if (m == k)
            return Access::NeverCalled;
    return Access::Unknown;
}

// Runs f, turning what it throws into the error answer.
template <class F>
Reply guarded(const std::string &method, F &&f)
{
    try {
        return f();
    } catch (const MethodError &e) {
        return error(e.status, e.what());
    } catch (const StorageError &e) {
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

Reply Methods::handle(const Request &req)
{
    return handle(req, admit(req));
}

Admission Methods::admit(const Request &req)
{
    Admission a;
    if (!m_settings.serviceUser.empty() && !m_settings.servicePassword.empty()
        && !constantTimeEquals(req.service, m_settings.serviceUser + ":" + m_settings.servicePassword)) {
        a.refusal = error(401, "Serviço não autorizado.");
        return a;
    }
    const std::string &m = req.method;
    const Access access = accessOf(m);
    if (access == Access::Open)
        return a;
    if (access == Access::Unknown) {
        a.refusal = error(404, "Método desconhecido: " + m);
        return a;
    }
    // An empty reply admits the call.
    Reply r = guarded(m, [&] {
        // "Bearer <token>"; the scheme's letter case does not matter.
        const std::string &h = req.authorization;
        if (h.size() < 7 || strncasecmp(h.c_str(), "bearer ", 7) != 0)
            return error(401, kNoSession);
        const auto b = h.find_first_not_of(' ', 7);
        const auto e = h.find_last_not_of(' ');
        a.caller = m_auth.authenticate(b == std::string::npos ? std::string() : h.substr(b, e - b + 1));
        if (!a.caller)
            return error(401, kNoSession);
        if (access == Access::NeverCalled)
            return error(501, "Método não disponível neste servidor: " + m);
        return Reply{};
    });
    if (!r.body.is_null()) {
        a.caller.reset();
        a.refusal = std::move(r);
    }
    return a;
}

Reply Methods::handle(const Request &req, const Admission &admission)
{
    if (admission.refusal)
        return *admission.refusal;
    json params;
    if (req.body.empty()) {
        params = json::array();
    } else {
        params = json::parse(req.body, nullptr, false);
        if (params.is_discarded() || !params.is_array())
            return error(400, "O corpo da chamada deve ser uma lista JSON de parâmetros.");
    }
    return guarded(req.method, [&] { return dispatch(req, params, admission.caller); });
}

Reply Methods::dispatch(const Request &req, const json &p, const std::optional<Caller> &caller)
{
    const std::string &m = req.method;
    if (m == "GetSession") {
        return ok("<" + randomHex(8) + "><" + req.peerAddress + ":" + std::to_string(req.peerPort) + ">");
    }
    if (m == "Entrar") {
        needCount(p, 2);
        return ok(signInRecord(m_auth.signIn(text(p, 0), text(p, 1), req.peerAddress)));
    }
    if (m == "RevogarDispositivo") {
        needCount(p, 1);
        Dispositivos(m_storage, m_settings).revogar(text(p, 0));
        return ok(true);
    }
    if (m == "EntrarDispositivo") {
        needCount(p, 2);
        return ok(signInRecord(Dispositivos(m_storage, m_settings).entrar(text(p, 0), text(p, 1))));
    }
    if (m == "Versao") {
        needCount(p, 0);
        auto conn = m_storage.acquire();
        return ok(conn->recordText("SELECT VERSAO, SQLEXEC FROM logins.atualiza WHERE ID = 1", {}));
    }
    if (Accounts::isPublic(m))
        return ok(Accounts(m_storage, m_auth, m_mailer).callPublic(m, p, req.peerAddress));

    // Every other method was admitted with its session.
    if (!caller)
        return error(401, kNoSession);
    return run(*caller, m, p, req);
}

Reply Methods::run(const Caller &c, const std::string &m, const json &p, const Request &req)
{
    if (m == "Sair") {
        m_auth.signOut(c);
        return ok(true);
    }
    if (m == "Select")
        return select(c, p);
    if (m == "Listar")
        return listar(c, p);
    if (m == "GetID")
        return getId(c, p);
    if (m == "GetNome")
        return getNome(c, p);
    if (m == "Gravar")
        return gravar(c, p);
    if (m == "Exec")
        return exec(c, p);
    if (m == "CallBack")
        return callBack(c, p);
    if (m == "LogTurnos")
        return logTurnos(c, p);
    if (m == "LogCMP")
        return logCmp(c, p);
    if (m == "EnviarEmail")
        return enviarEmail(c, p);
    if (m == "ChaveDispositivo")
        return ok(Dispositivos(m_storage, m_settings).emitir(c));
    if (m == "ListarReports") {
        needCount(p, 1);
        return ok(Reports(m_storage).listar(c, text(p, 0) == "1"));
    }
    if (m == "LerReport") {
        needCount(p, 1);
        return ok(Reports(m_storage).ler(c, parseId(text(p, 0)).value_or(0)));
    }
    if (m == "GravarReport") {
        needCount(p, 5);
        return ok(Reports(m_storage).gravar(c, parseId(text(p, 0)).value_or(0), text(p, 1), text(p, 2), text(p, 3),
                                           text(p, 4)));
    }
    if (m == "ResponderReport") {
        needCount(p, 2);
        Reports(m_storage).responder(c, parseId(text(p, 0)).value_or(0), text(p, 1));
        return ok(true);
    }
    if (m == "EnviarLog") {
        needCount(p, 1);
        return ok(Reports(m_storage).enviarLog(c, text(p, 0)));
    }
    if (Accounts::isOwn(m))
        return ok(Accounts(m_storage, m_auth, m_mailer).callOwn(c, m, p, req.peerAddress));
    return error(404, "Método desconhecido: " + m);
}

namespace {

const SqlGate::Compiled &compiled(const SqlGate::Outcome &o)
{
    if (!o)
        throw MethodError(400, o.error);
    return o.compiled;
}

// A client statement that fails while it runs (an overflow, a bad ESCAPE, a
// limit) answers this one refusal, whatever the rows hold: the engine's text or
// a status of its own would tell the caller something about the rows.
const char *kStatementFailed = "Não foi possível executar o comando.";

template <class F>
auto runClient(const char *method, F &&f)
{
    try {
        return f();
    } catch (const StorageError &e) {
        std::fprintf(stderr, "tavro-server: %s: %s\n", method, e.what());
        throw MethodError(400, kStatementFailed);
    }
}

// Runs a compiled write inside the caller's transaction; when it changes no row
// the gate may have named that a refusal.
void runWrite(Connection &conn, const SqlGate::Compiled &q)
{
    if (conn.exec(q.sql, toParams(q.params)) == 0 && !q.noChangeError.empty())
        throw MethodError(403, q.noChangeError);
}

}

Reply Methods::select(const Caller &c, const json &p)
{
    needCount(p, 5);
    const auto o = m_gate->select(gateCaller(c), text(p, 0), text(p, 1), text(p, 2), text(p, 3), text(p, 4));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    return runClient("Select", [&] { return ok(conn->recordText(q.sql, toParams(q.params))); });
}

Reply Methods::listar(const Caller &c, const json &p)
{
    needCount(p, 4);
    const auto o = m_gate->listar(gateCaller(c), text(p, 0), text(p, 1), text(p, 2), text(p, 3));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    RecordText::ListWriter w;
    runClient("Listar", [&] {
        conn->textQuery(q.sql, toParams(q.params), [&](const std::vector<std::string> &r) {
            const QString id = r.size() > 0 ? QString::fromStdString(r[0]) : QString();
            const QString first = r.size() > 1 ? QString::fromStdString(r[1]) : QString();
            if (q.listFields >= 2 && r.size() > 2) {
                const QString second = QString::fromStdString(r[2]);
                w.row(id, first, &second);
            } else {
                w.row(id, first);
            }
            return true;
        });
    });
    return ok(w.text().toStdString());
}

Reply Methods::getId(const Caller &c, const json &p)
{
    needCount(p, 4);
    const auto o = m_gate->getId(gateCaller(c), text(p, 0), text(p, 1), text(p, 2), text(p, 3));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    const auto v = runClient("GetID", [&] { return conn->scalar(q.sql, toParams(q.params)); });
    return ok(v ? valueInt(*v) : 0);
}

Reply Methods::getNome(const Caller &c, const json &p)
{
    needCount(p, 4);
    const auto o = m_gate->getNome(gateCaller(c), text(p, 0), text(p, 1), text(p, 2), text(p, 3));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    std::string out;
    runClient("GetNome", [&] {
        conn->textQuery(q.sql, toParams(q.params), [&](const std::vector<std::string> &r) {
            if (!r.empty())
                out = r[0];
            return false;
        });
    });
    return ok(out);
}

Reply Methods::gravar(const Caller &c, const json &p)
{
    needCount(p, 5);
    const std::string id = text(p, 2);
    const auto o = m_gate->gravar(gateCaller(c), text(p, 0), text(p, 1), id, list(p, 3), list(p, 4));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    int64_t rowId = 0;
    runClient("Gravar", [&] {
        conn->writeTransaction([&] {
            runWrite(*conn, q);
            rowId = q.kind == SqlGate::Kind::Insert ? conn->lastInsertId() : q.rowId;
        });
    });
    return ok(rowId);
}

Reply Methods::exec(const Caller &c, const json &p)
{
    needCount(p, 1);
    const auto o = m_gate->exec(gateCaller(c), text(p, 0));
    const auto &q = compiled(o);
    auto conn = m_storage.acquire();
    runClient("Exec", [&] { conn->writeTransaction([&] { runWrite(*conn, q); }); });
    return ok(true);
}

Reply Methods::callBack(const Caller &c, const json &p)
{
    // Five texts; a fetch may add its receipt: the copy's name and the id of the
    // last command it received.
    if (p.size() < 5 || p.size() > 7)
        needCount(p, 5);
    const std::optional<Receipt> receipt =
        p.size() > 5 ? Channel::parseReceipt(text(p, 5), p.size() > 6 ? text(p, 6) : std::string()) : std::nullopt;
    const Fetched f = m_channel.call(c, text(p, 0), text(p, 1), text(p, 2), text(p, 3), text(p, 4), receipt);
    Reply r = ok(f.command);
    // An empty command has its id too: a copy with a receipt must confirm it.
    if (f.id != 0) {
        r.body["sender"] = json{{"id", std::to_string(f.senderId)}, {"mestre", f.senderMestre}};
        r.body["id"] = std::to_string(f.id);
    }
    return r;
}

namespace {

// Appends one entry to a log column of the caller's campaign.
// invitee: a user let into the campaign by an invitation still open or accepted
// (no character yet) may write too; the campaign log records his answers.
void appendLog(Storage &storage, const Caller &c, const std::string &idCmpText, const char *column,
               const std::string &entry, bool invitee = false)
{
    auto conn = storage.acquire();
    int64_t idCmp = 0;
    const Membership m = membershipOf(*conn, c.userId, idCmpText, idCmp);
    const bool invited = invitee && !m.member() &&
                         conn->scalar("SELECT 1 FROM campanha.convite WHERE ID_CMP = ? AND ID_USU = ? AND SIT IN (1,3,4,5,8)",
                                      {Value(idCmp), Value(c.userId)})
                             .has_value();
    if (!m.member() && !invited)
        throw MethodError(403, "Sem permissão nesta campanha.");
    conn->writeTransaction([&] {
        conn->exec(std::string("UPDATE campanha.campanha SET ") + column + " = COALESCE(" + column + ", '') || ? WHERE ID = ?",
                   {Value(entry), Value(idCmp)});
    });
}

}

Reply Methods::logTurnos(const Caller &c, const json &p)
{
    needCount(p, 3);
    const std::string texto = text(p, 2);
    if (!texto.empty())
        appendLog(m_storage, c, text(p, 0), "TURNOS",
                  localTime("%d/%m/%Y %H:%M:%S") + " - " + text(p, 1) + ": " + texto + "\r\n");
    return ok(nullptr);
}

Reply Methods::logCmp(const Caller &c, const json &p)
{
    needCount(p, 4);
    const std::string texto = text(p, 3);
    if (!texto.empty())
        appendLog(m_storage, c, text(p, 0), "LOG",
                  localTime("%d/%m/%Y %H:%M:%S") + " - " + text(p, 1) + " - " + text(p, 2) + ": " + texto + "\r\n", true);
    return ok(nullptr);
}

// EnviarEmail(arquivo, email, assunto, corpo). A user writes to himself or, as
// master of a campaign, to its players and to the invitees of its invitations
// who take invitations. The reply address and name are the caller's own,
// whatever "<Reply>...<Nome>..." the client sends, and the mail names him.
Reply Methods::enviarEmail(const Caller &c, const json &p)
{
    needCount(p, 4);
    const std::string arquivo = text(p, 0);
    const std::string to = Auth::normaliseEmail(text(p, 1));
    if (!Mailer::plausibleAddress(to))
        throw MethodError(400, "Endereço de e-mail inválido.");
    auto conn = m_storage.acquire();
    // An invitation row is written by the master alone until the invitee answers,
    // so it proves only what the invitation flow itself checks: that the invitee
    // takes invitations (CONVITE not "0"). A player's character, instead, was put
    // in the campaign by its owner.
    const auto allowed = conn->scalar(
        "SELECT 1 FROM logins.usuario u WHERE u.EMAIL IN (?, ?) AND (u.ID = ?"
        " OR EXISTS (SELECT 1 FROM campanha.personagem p JOIN campanha.campanha k ON k.ID = p.ID_CMP"
        "            WHERE p.ID_USU = u.ID AND p.TP = 'PDJ' AND p.ID_CMP > 0 AND k.ID_USU = ?)"
        " OR (TRIM(COALESCE(u.CONVITE, '')) <> '0'"
        "     AND EXISTS (SELECT 1 FROM campanha.convite v JOIN campanha.campanha k ON k.ID = v.ID_CMP"
        "                 WHERE v.ID_USU = u.ID AND v.ID_CMP > 0 AND v.SIT IN (1, 2, 3, 4, 5, 8) AND k.ID_USU = ?)))",
        {Value(Auth::scramble(to)), Value(to), Value(c.userId), Value(c.userId), Value(c.userId)});
    if (!allowed)
        throw MethodError(403, "E-mail não enviado: destinatário não permitido.");
    std::string senderEmail, senderName;
    conn->query("SELECT EMAIL, USUARIO FROM logins.usuario WHERE ID = ?", {Value(c.userId)}, [&](const Row &r) {
        const std::string stored = valueText(r[0]);
        senderEmail = Auth::unscramble(stored);
        if (!Mailer::plausibleAddress(senderEmail))
            senderEmail = stored;
        senderName = trimBlanks(Auth::unscramble(valueText(r[1])));
        return false;
    });
    Mail mail;
    mail.to = to;
    mail.subject = text(p, 2);
    mail.body = text(p, 3);
    mail.sentBy = senderName + " (ID " + std::to_string(c.userId) + ")";
    if (arquivo.find("<Reply>") != std::string::npos && Mailer::plausibleAddress(senderEmail)) {
        mail.replyTo = senderEmail;
        mail.replyName = senderName;
    }
    try {
        m_mailer.send(mail);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tavro-server: EnviarEmail: %s\n", e.what());
        return ok("Não foi possível enviar o e-mail. Tente novamente mais tarde.");
    }
    return ok("E-mail enviado com sucesso!");
}

}
