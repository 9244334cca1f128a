// Reading another user's display name.
#include "Usuarios.h"

#include "Auth.h"
#include "Registro.h"
#include "Util.h"

namespace srv {

std::string nomeVisivel(Connection &c, int64_t idUsuario)
{
    if (idUsuario <= 0)
        return {};
    const auto v = c.scalar("SELECT USUARIO FROM logins.usuario WHERE ID = ?", {Value(idUsuario)});
    return v ? trimBlanks(Auth::unscramble(valueText(*v))) : std::string();
}

void registrarUsuarios(Registro &r)
{
    // Any signed-in user: authors of shared entries and fellow players are shown by name.
    // An id that is not a whole number answers like a missing account.
    r.add({"LerNomeUsuario", Acesso::Sessao, {Param::Texto}, {}, false, [](Chamada &c) {
               c.quem();
               const auto id = parseId(c.args.texto(0));
               if (!id)
                   return ok(std::string());
               auto conn = c.srv.storage.acquire();
               return ok(nomeVisivel(*conn, *id));
           }});
}

}
