// The campaign's logs: turns and events appended by its members.
#include "Registro.h"

#include "Settings.h"
#include "Util.h"

namespace srv {

namespace {

void checkEntrySize(const Servicos &srv, size_t bytes)
{
    if (bytes > srv.settings.maxLogEntryBytes)
        throw MethodError(413, "Texto grande demais para o log da campanha.");
}

// Appends one entry to a log column of the caller's campaign; `entry` builds
// it once the caller is known to be a member.
void appendLog(Storage &storage, const Caller &c, const std::string &idCmpText, const char *column,
               const std::function<std::string(Connection &)> &entry)
{
    auto conn = storage.acquire();
    int64_t idCmp = 0;
    const Membership m = membershipOf(*conn, c.userId, idCmpText, idCmp);
    // Membership (master, player, or accepted with no character yet) is decided in one place.
    if (!m.member())
        throw MethodError(403, "Sem permissão nesta campanha.");
    const std::string text = entry(*conn);
    conn->writeTransaction([&] {
        conn->exec(std::string("UPDATE campanha.campanha SET ") + column + " = COALESCE(" + column + ", '') || ? WHERE ID = ?",
                   {Value(text), Value(idCmp)});
    });
}

}

void registrarLogs(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"LogTurnos", Acesso::Sessao, {T, T, T}, {}, false, [](Chamada &c) {
               const Args &a = c.args;
               const std::string texto = a.texto(2);
               checkEntrySize(c.srv, a.texto(1).size() + texto.size());
               if (!texto.empty())
                   appendLog(c.srv.storage, c.quem(), a.texto(0), "TURNOS", [&](Connection &) {
                       return localTime("%d/%m/%Y %H:%M:%S") + " - " + a.texto(1) + ": " + texto + "\r\n";
                   });
               return ok(nullptr);
           }});
    // The entry names its writer as the server knows him; the client's user name is not taken.
    r.add({"LogCMP", Acesso::Sessao, {T, T, T, T}, {}, false, [](Chamada &c) {
               const Args &a = c.args;
               const std::string texto = a.texto(3);
               checkEntrySize(c.srv, a.texto(2).size() + texto.size());
               if (!texto.empty())
                   appendLog(
                       c.srv.storage, c.quem(), a.texto(0), "LOG",
                       [&](Connection &conn) {
                           std::string nome;
                           if (const auto u = conn.scalar("SELECT USUARIO FROM logins.usuario WHERE ID = ?",
                                                          {Value(c.quem().userId)}))
                               nome = trimBlanks(Auth::unscramble(valueText(*u)));
                           return localTime("%d/%m/%Y %H:%M:%S") + " - " + nome + " - " + a.texto(2) + ": " + texto +
                                  "\r\n";
                       });
               return ok(nullptr);
           }});
}

}
