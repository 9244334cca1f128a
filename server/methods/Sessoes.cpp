// Sessions: sign-in and out, the newest version, and device keys.
#include "Registro.h"

#include "Dispositivos.h"
#include "Storage.h"
#include "Util.h"

namespace srv {

void registrarSessoes(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"GetSession", Acesso::Aberto, {}, {}, false, [](Chamada &c) {
               return ok("<" + randomHex(8) + "><" + c.req.peerAddress + ":" + std::to_string(c.req.peerPort) + ">");
           }});
    r.add({"Entrar", Acesso::Aberto, {T, T}, {}, false, [](Chamada &c) {
               return ok(signInRecord(c.srv.auth.signIn(c.args.texto(0), c.args.texto(1), c.req.peerGroup)));
           }});
    r.add({"Sair", Acesso::Sessao, {}, {}, false, [](Chamada &c) {
               c.srv.auth.signOut(c.quem());
               return ok(true);
           }});
    // The newest version and its notes, shown before sign-in.
    r.add({"Versao", Acesso::Aberto, {}, {}, false, [](Chamada &c) {
               auto conn = c.srv.storage.acquire();
               return ok(conn->recordText("SELECT VERSAO, SQLEXEC FROM logins.atualiza WHERE ID = 1", {}));
           }});
    // Holding a device key is what allows signing in with it and revoking it.
    r.add({"RevogarDispositivo", Acesso::Aberto, {T}, {}, false, [](Chamada &c) {
               Dispositivos(c.srv.storage, c.srv.settings).revogar(c.args.texto(0));
               return ok(true);
           }});
    r.add({"EntrarDispositivo", Acesso::Aberto, {T, T}, {}, false, [](Chamada &c) {
               return ok(signInRecord(
                   Dispositivos(c.srv.storage, c.srv.settings).entrar(c.args.texto(0), c.args.texto(1), c.req.peerGroup)));
           }});
    r.add({"ChaveDispositivo", Acesso::Sessao, {}, {}, false, [](Chamada &c) {
               return ok(Dispositivos(c.srv.storage, c.srv.settings).emitir(c.quem()));
           }});
}

}
