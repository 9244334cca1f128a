/*
 * Keeps problem reports in logins.report and uploaded traces in logins.debug, and decides in each
 * method what the caller may read or change. Each call checks its arguments or access level where
 * needed, then takes one connection from the storage and builds its answer from it. Reads run as
 * single queries, while writes go through writeTransaction. Its body may run again after a
 * conflict, so it has to give the same outcome when repeated from the start.
 */
#include "Reports.h"

#include "Channel.h"
#include "Util.h"

#include <Lexer.h>

namespace srv {

namespace {

// The last n bytes, starting on a whole UTF-8 character.
std::string ultimos(const std::string &s, size_t n)
{
    // The result can be shorter than n: bytes of the form 10xxxxxx continue a character, so a cut
    // that lands on them moves forward. With the bytes 61 C3 A9 62 and n = 2 the cut starts at A9,
    // moves to 62 and returns one byte.
    if (s.size() <= n)
        return s;
    size_t inicio = s.size() - n;
    while (inicio < s.size() && (static_cast<unsigned char>(s[inicio]) & 0xC0) == 0x80)
        ++inicio;
    return s.substr(inicio);
}

// Compared byte for byte with the type a client sends, so changing a spelling here makes gravar
// refuse the old one.
const char *const kTipos[] = {"Duvida", "Reportar Erro", "Sujestão de Melhoria"};

}

std::string Reports::listar(const Caller &c, bool pendentes)
{
    auto conn = m_storage.acquire();
    // The pending filter has no effect for an ordinary user, who gets his own reports either way.
    if (c.acesso != kAdministrador)
        return conn->recordText("SELECT ID, DATA_REP, RESUMO FROM logins.report WHERE ID_USU = ? ORDER BY ID DESC",
                                {Value(c.userId)});
    if (pendentes)
        return conn->recordText("SELECT ID, DATA_REP, RESUMO FROM logins.report WHERE DATA_RESP IS NULL"
                                " ORDER BY ID DESC", {});
    return conn->recordText("SELECT ID, DATA_REP, RESUMO FROM logins.report ORDER BY ID DESC", {});
}

std::string Reports::ler(const Caller &c, int64_t id)
{
    auto conn = m_storage.acquire();
    // The third parameter is 1 for the administrator and 0 for others, which switches the owner
    // test off or on. A missing report and somebody else's both match no row.
    return conn->recordText("SELECT ID_USU, DATA_REP, DATA_RESP, RESUMO, TIPO, FORM, RELATO, RETORNO FROM logins.report"
                            " WHERE ID = ? AND (ID_USU = ? OR ? = 1)",
                            {Value(id), Value(c.userId), Value(int64_t(c.acesso == kAdministrador))});
}

int64_t Reports::gravar(const Caller &c, int64_t id, const std::string &resumo, const std::string &tipo,
                        const std::string &form, const std::string &relato)
{
    bool tipoValido = false;
    for (const char *t : kTipos)
        tipoValido = tipoValido || tipo == t;
    if (resumo.empty() || relato.empty() || form.empty() || !tipoValido)
        throw MethodError(400, "Relato incompleto: assunto, tipo, tela e relato são necessários.");
    const std::string r = SqlGate::Utf8Prefix(resumo, 100);
    // Taken once outside the transaction, so a repeated run writes the same time.
    const std::string quando = localTime("%Y/%m/%d %H:%M:%S");
    auto conn = m_storage.acquire();
    int64_t out = id;
    conn->writeTransaction([&] {
        if (id == 0) {
            conn->exec("INSERT INTO logins.report (ID_USU, DATA_REP, RESUMO, TIPO, FORM, RELATO) VALUES (?, ?, ?, ?, ?, ?)",
                       {Value(c.userId), Value(quando), Value(r), Value(tipo), Value(form), Value(relato)});
            // Read on the same connection right after the insert, before another statement can
            // change it.
            out = conn->lastInsertId();
            return;
        }
        // DATA_REP keeps the first submission time; only DATA_ALT moves. The owner test binds the
        // administrator too.
        const int64_t n = conn->exec("UPDATE logins.report SET DATA_ALT = ?, RESUMO = ?, TIPO = ?, FORM = ?, RELATO = ?"
                                     " WHERE ID = ? AND ID_USU = ?",
                                     {Value(quando), Value(r), Value(tipo), Value(form), Value(relato), Value(id),
                                      Value(c.userId)});
        // Zero rows means an unknown id or another user's report, and the caller can't tell which.
        if (n == 0)
            throw MethodError(404, "Relato não encontrado.");
    });
    return out;
}

void Reports::responder(const Caller &c, int64_t id, const std::string &retorno)
{
    if (c.acesso != kAdministrador)
        throw MethodError(403, "Somente o administrador responde aos relatos.");
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        // Setting DATA_RESP is what takes the report off the pending list. A second answer
        // replaces the first.
        if (conn->exec("UPDATE logins.report SET DATA_RESP = ?, RETORNO = ? WHERE ID = ?",
                       {Value(localTime("%Y/%m/%d %H:%M:%S")), Value(retorno), Value(id)})
            == 0)
            throw MethodError(404, "Relato não encontrado.");
    });
}

int64_t Reports::enviarLog(const Caller &c, const std::string &texto, const std::string &form)
{
    if (form != "Log" && form != "Rolagens" && form != "Teste")
        throw MethodError(400, "Formulário de depuração desconhecido: use Log, Rolagens ou Teste.");
    auto conn = m_storage.acquire();
    int64_t id = 0;
    conn->writeTransaction([&] {
        const auto nome = conn->scalar("SELECT USUARIO FROM logins.usuario WHERE ID = ?", {Value(c.userId)});
        // The user name is stored as text, empty when the user's row is not found, so the trace is
        // still kept.
        conn->exec("INSERT INTO logins.debug (FORM, USUARIO, DESCRICAO) VALUES (?, ?, ?)",
                   {Value(form), Value(nome ? valueText(*nome) : std::string()), Value(ultimos(texto, kMaxLog))});
        id = conn->lastInsertId();
    });
    return id;
}

}
