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

// The answer to a poll that found nothing, as replyOf writes it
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

// The answer to a call. A fetch's answer carries the change counter of who belongs
// where: a copy that kept who owns which character reads it again when the counter
// moved. Without a counter (no change feed on this engine) nothing is sent, and the
// copy reads it for every command.
Reply replyOf(Servicos &srv, bool fetch, const Fetched &f)
{
    Reply reply = ok(f.command);
    // An empty command has its id too: a copy with a receipt must confirm it.
    if (f.id != 0) {
        reply.body["sender"] = nlohmann::json{{"id", std::to_string(f.senderId)}, {"mestre", f.senderMestre}};
        reply.body["id"] = std::to_string(f.id);
    }
    if (fetch)
        if (const ChangeFeed *feed = srv.storage.changes())
            reply.body["direitos"] = std::to_string(feed->rights());
    return reply;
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
                 return replyOf(c.srv, a.texto(0) == "R", f);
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
    // Sends, and polls that confirm or take a command, go to the channel's
    // writer without holding a worker while their batch commits.
    m.adiado = [](Chamada &c, Metodo::Resposta responde) {
        const Args &a = c.args;
        Servicos *srv = &c.srv;
        const bool fetch = a.texto(0) == "R";
        return c.srv.channel.later(c.quem(), a.texto(0), a.texto(1), a.texto(2), a.texto(3), a.texto(4),
                                   receiptOf(a),
                                   [srv, fetch, responde = std::move(responde)](std::exception_ptr e, const Fetched &f) {
                                       responde([&] {
                                           if (e)
                                               std::rethrow_exception(e);
                                           return replyOf(*srv, fetch, f);
                                       });
                                   });
    };
    r.add(std::move(m));
}

}
