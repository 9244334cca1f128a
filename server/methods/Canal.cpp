// The live channel's one method.
#include "Registro.h"

#include "Channel.h"

#include <charconv>

namespace srv {

namespace {

std::optional<Receipt> receiptOf(const Args &a)
{
    return a.size() > 5 ? Channel::parseReceipt(a.texto(5), a.texto(6)) : std::nullopt;
}

// A fetch's answer carries the change counter of who belongs where: a copy that kept who
// owns which character reads it again when the counter moved. Without a counter (no
// change feed on this engine) nothing is sent, and the copy reads it for every command.
Reply withRights(Chamada &c, Reply reply)
{
    if (const ChangeFeed *feed = c.srv.storage.changes())
        reply.body["direitos"] = std::to_string(feed->rights());
    return reply;
}

// The answer to a poll that found nothing, as withRights(ok("")) writes it
// (keys in order), without building it: most calls are this one.
Reply emptyPoll(Chamada &c)
{
    const ChangeFeed *feed = c.srv.storage.changes();
    if (!feed)
        return ok("");
    Reply r;
    r.text.reserve(40);
    r.text += R"({"direitos":")";
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, feed->rights()).ptr;
    r.text.append(digits, end);
    r.text += R"(","result":""})";
    return r;
}

}

void registrarCanal(Registro &r)
{
    const Param T = Param::Texto;
    // Five texts; a fetch may add its receipt: the copy's name and the id of the
    // last command it received.
    Metodo m{"CallBack", Acesso::Sessao, {T, T, T, T, T}, {T, T}, false, [](Chamada &c) {
                 const Args &a = c.args;
                 const Fetched f = c.srv.channel.call(c.quem(), a.texto(0), a.texto(1), a.texto(2), a.texto(3),
                                                      a.texto(4), receiptOf(a));
                 Reply reply = ok(f.command);
                 // An empty command has its id too: a copy with a receipt must confirm it.
                 if (f.id != 0) {
                     reply.body["sender"] =
                         nlohmann::json{{"id", std::to_string(f.senderId)}, {"mestre", f.senderMestre}};
                     reply.body["id"] = std::to_string(f.id);
                 }
                 return a.texto(0) == "R" ? withRights(c, std::move(reply)) : reply;
             }};
    // Most polls find the same empty queue as the one before.
    m.rapido = [](Chamada &c) -> std::optional<Reply> {
        const Args &a = c.args;
        if (a.texto(0) != "R")
            return std::nullopt;
        if (c.srv.channel.quickPoll(c.quem(), a.texto(1), a.texto(2), a.texto(3), receiptOf(a)))
            return emptyPoll(c);
        return std::nullopt;
    };
    r.add(std::move(m));
}

}
