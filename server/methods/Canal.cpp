// The live channel's one method.
#include "Registro.h"

#include "Channel.h"

namespace srv {

void registrarCanal(Registro &r)
{
    const Param T = Param::Texto;
    // Five texts; a fetch may add its receipt: the copy's name and the id of the
    // last command it received.
    r.add({"CallBack", Acesso::Sessao, {T, T, T, T, T}, {T, T}, false, [](Chamada &c) {
               const Args &a = c.args;
               const std::optional<Receipt> receipt =
                   a.size() > 5 ? Channel::parseReceipt(a.texto(5), a.texto(6)) : std::nullopt;
               const Fetched f =
                   c.srv.channel.call(c.quem(), a.texto(0), a.texto(1), a.texto(2), a.texto(3), a.texto(4), receipt);
               Reply reply = ok(f.command);
               // An empty command has its id too: a copy with a receipt must confirm it.
               if (f.id != 0) {
                   reply.body["sender"] =
                       nlohmann::json{{"id", std::to_string(f.senderId)}, {"mestre", f.senderMestre}};
                   reply.body["id"] = std::to_string(f.id);
               }
               return reply;
           }});
}

}
