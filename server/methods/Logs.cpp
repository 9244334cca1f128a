// The campaign's logs: turns and events appended by its members.
#include "Registro.h"

#include "Util.h"

namespace srv {

namespace {

// Appends one entry to a log column of the caller's campaign.
// invitee: a user who holds an invitation to the campaign, applied to it or
// answered it may write too; the campaign log records his answers.
void appendLog(Storage &storage, const Caller &c, const std::string &idCmpText, const char *column,
               const std::string &entry, bool invitee = false)
{
    auto conn = storage.acquire();
    int64_t idCmp = 0;
    const Membership m = membershipOf(*conn, c.userId, idCmpText, idCmp);
    const bool invited = invitee && !m.member() &&
                         conn->scalar("SELECT 1 FROM campanha.convite WHERE ID_CMP = ? AND ID_USU = ? AND SIT IN (1,2,3,4,5,6,8)",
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

void registrarLogs(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"LogTurnos", Acesso::Sessao, {T, T, T}, {}, false, [](Chamada &c) {
               const Args &a = c.args;
               const std::string texto = a.texto(2);
               if (!texto.empty())
                   appendLog(c.srv.storage, c.quem(), a.texto(0), "TURNOS",
                             localTime("%d/%m/%Y %H:%M:%S") + " - " + a.texto(1) + ": " + texto + "\r\n");
               return ok(nullptr);
           }});
    r.add({"LogCMP", Acesso::Sessao, {T, T, T, T}, {}, false, [](Chamada &c) {
               const Args &a = c.args;
               const std::string texto = a.texto(3);
               if (!texto.empty())
                   appendLog(c.srv.storage, c.quem(), a.texto(0), "LOG",
                             localTime("%d/%m/%Y %H:%M:%S") + " - " + a.texto(1) + " - " + a.texto(2) + ": " + texto +
                                 "\r\n",
                             true);
               return ok(nullptr);
           }});
}

}
