#pragma once
// The remote methods of class TMetodos, one table: per method its name, its
// handler, its parameters (checked here once), and who may call it. Each
// domain file of this folder adds its own methods (registrar* below).

#include "Auth.h"
#include "MethodTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SqlGate {
class Gate;
}

namespace srv {

class Channel;
class Mailer;
struct Settings;

struct Request {
    std::string method;
    std::string body;           // the JSON array of parameters
    std::string authorization;  // the Authorization header
    std::string service;        // the X-Tavro-Service header
    std::string peerAddress;
    std::string peerGroup;      // the address as per-address limits count it (addressGroup)
    int peerPort = 0;
};

struct Reply {
    int status = 200;
    nlohmann::json body;
    // The body already written, for the few answers sent so often that
    // building them as JSON shows (body then unused); empty otherwise.
    std::string text;
};

Reply ok(nlohmann::json v);
Reply error(int status, const std::string &msg);

enum class Acesso {
    Aberto,         // asked before sign-in
    Sessao,         // any signed-in user
    Administrador,  // a signed-in user of access level 5
    Indisponivel,   // a contract name this server never answers (501)
};

enum class Param {
    Texto,  // any JSON scalar, read as text
    Lista,  // a comma list (a scalar) or a JSON array of scalars
};

// The server's services a handler reaches.
struct Servicos {
    const Settings &settings;
    Storage &storage;
    Auth &auth;
    Channel &channel;
    Mailer &mailer;
    const SqlGate::Gate &gate;
};

// The parameters of a call, already checked against the method's entry.
class Args {
public:
    explicit Args(const nlohmann::json &p) : m_p(p) {}
    size_t size() const { return m_p.size(); }
    // Parameter i as text: strings as they are, numbers written out, "" when absent.
    std::string texto(size_t i) const;
    std::vector<std::string> lista(size_t i) const;
    // Parameter i as an id; 0 when it is none.
    int64_t id(size_t i) const;
    const nlohmann::json &json() const { return m_p; }

private:
    const nlohmann::json &m_p;
};

struct Chamada {
    Servicos &srv;
    const Request &req;
    const Caller *caller;   // null only for methods open before sign-in
    Args args;
    const Caller &quem() const;
};

using Handler = std::function<Reply(Chamada &)>;

struct Metodo {
    std::string nome;
    Acesso acesso = Acesso::Sessao;
    std::vector<Param> params;      // the parameters it needs, in order
    std::vector<Param> opcionais;   // those that may follow them
    bool sqlCliente = false;        // runs a client's SQL: only a share of the workers take it
    Handler fn;
    // Answers from memory alone, never waiting on storage, or nullopt when the
    // call needs fn: the HTTP threads try it before handing the call to a worker.
    std::function<std::optional<Reply>(Chamada &)> rapido;
    // Hands the call to a thread of its own that answers later, through the
    // function given (which may throw what fn would), never waiting here: what
    // it answers starts it. Empty when the call needs fn on a worker.
    using Resposta = std::function<void(const std::function<Reply()> &)>;
    std::function<std::function<void()>(Chamada &, Resposta)> adiado;
};

class Registro {
public:
    // Every method of this server.
    static const Registro &instancia();

    // Adds a method; a name already present is a programming error (std::logic_error).
    void add(Metodo m);
    const Metodo *find(const std::string &nome) const;
    const std::vector<Metodo> &todos() const { return m_metodos; }

    // Refuses (MethodError 400) a parameter list that does not fit the entry.
    static void confere(const Metodo &m, const nlohmann::json &p);

private:
    std::vector<Metodo> m_metodos;
    std::map<std::string, size_t> m_indice;
};

// Tests name methods in test_fail_method (a comma list): each throws after its writes,
// before the commit, so that the rollback is seen.
void falhaDeTeste(Chamada &c);

// The domains, each adding its methods.
void registrarConsultas(Registro &r);
void registrarCanal(Registro &r);
void registrarLogs(Registro &r);
void registrarEmail(Registro &r);
void registrarSessoes(Registro &r);
void registrarContas(Registro &r);
void registrarRelatos(Registro &r);
void registrarCampanhas(Registro &r);
void registrarItens(Registro &r);
void registrarConvites(Registro &r);
void registrarDocumentos(Registro &r);
void registrarUsuarios(Registro &r);
void registrarAlvos(Registro &r);
void registrarRecursosIniciais(Registro &r);
void registrarPersonagensMestre(Registro &r);
void registrarPersonagens(Registro &r);
void registrarCombate(Registro &r);
void registrarConcessoes(Registro &r);
void registrarTabuleiro(Registro &r);
void registrarCriaturas(Registro &r);
void registrarEnquetes(Registro &r);
void registrarAgenda(Registro &r);
void registrarLocais(Registro &r);
void registrarLojas(Registro &r);
void registrarMissoes(Registro &r);

// The head test LimparCombate chooses the queued commands of a combat by.
bool comandoDeCombate(const std::string &texto);

}
