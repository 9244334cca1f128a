// Mail from a user to himself or to the people of his campaigns.
#include "Correio.h"

#include "Settings.h"
#include "Util.h"

#include <chrono>
#include <cstdio>

namespace srv {

// Decides how far a mail from remetente may reach alvo, trying the wider right first: the caller's
// own text, then the fixed invitation text, then nothing. An idCmp of 0 matches every campaign the
// sender masters, as enviarEmail asks; any other value limits both queries to that one campaign.
Destinatario destinatario(Connection &c, int64_t remetente, int64_t alvo, int64_t idCmp)
{
    // The placeholders are filled by position, so each half of the UNION takes alvo, remetente and
    // idCmp twice; a condition added to the SQL needs its value at the same place in the list.
    const Value r(remetente), a(alvo), k(idCmp);
    // Invitation rows are the master's to write until the invitee answers: only
    // one the user answered (accepted, or his own application) lets the master's text through.
    const bool texto =
        c.scalar("SELECT 1 FROM campanha.personagem p JOIN campanha.campanha k ON k.ID = p.ID_CMP"
                 " WHERE p.ID_USU = ? AND p.TP = 'PDJ' AND k.ID_USU = ? AND (? = 0 OR k.ID = ?)"
                 " UNION SELECT 1 FROM campanha.convite v JOIN campanha.campanha k ON k.ID = v.ID_CMP"
                 " JOIN logins.usuario u ON u.ID = v.ID_USU"
                 " WHERE v.ID_USU = ? AND v.SIT IN (2,3,4,5,8) AND k.ID_USU = ? AND (? = 0 OR k.ID = ?)"
                 " AND TRIM(COALESCE(u.CONVITE, '')) <> '0'",
                 {a, r, k, k, a, r, k, k})
            .has_value();
    // The campaign handed back here is idCmp as given, so it may be 0; for an invitation below it
    // is the real campaign, which textoConvite prints.
    if (texto)
        return {Alcance::Texto, idCmp};
    // An unanswered invitation counts when the sender both wrote it and still masters its
    // campaign. With several, the lowest ID wins, so the mail names the same campaign each time. A
    // null CONVITE does not exclude the user; a stored 0 does.
    const auto convite =
        c.scalar("SELECT v.ID_CMP FROM campanha.convite v JOIN campanha.campanha k ON k.ID = v.ID_CMP"
                 " JOIN logins.usuario u ON u.ID = v.ID_USU"
                 " WHERE v.ID_USU = ? AND v.SIT = 1 AND v.ID_MST = ? AND k.ID_USU = ? AND (? = 0 OR k.ID = ?)"
                 " AND TRIM(COALESCE(u.CONVITE, '')) <> '0' ORDER BY v.ID LIMIT 1",
                 {a, r, r, k, k});
    if (convite)
        return {Alcance::Convite, valueInt(*convite)};
    return {};
}

std::string assuntoConvite() { return "Convite para uma campanha do Tavro"; }

// The campaign number is the one part that varies: nothing the sender typed reaches someone who
// has not answered yet.
std::string textoConvite(int64_t idCmp)
{
    return "Você recebeu um convite para participar de uma campanha do Tavro (campanha " + std::to_string(idCmp) +
           "). Para responder, entre no Tavro e abra os seus convites.\r\nSe não quiser receber convites, marque "
           "\"Nenhum\" em Convites para Campanha, nos seus dados.";
}

// Fills in a mail without sending it. If the sender has no row, the name stays empty and no reply
// address is set, but sentBy still carries the ID.
Mail mailDoUsuario(Connection &c, int64_t remetente, const std::string &para, const std::string &assunto,
                   const std::string &corpo, bool texto)
{
    std::string email, nome;
    c.query("SELECT EMAIL, USUARIO FROM logins.usuario WHERE ID = ?", {Value(remetente)}, [&](const Row &r) {
        const std::string stored = valueText(r[0]);
        // Falls back to the column as stored when the unscrambled text is no plausible address.
        // That fallback is unchecked here, which is why the address is tested again before it
        // becomes replyTo.
        email = Auth::unscramble(stored);
        if (!Mailer::plausibleAddress(email))
            email = stored;
        nome = trimBlanks(Auth::unscramble(valueText(r[1])));
        return false;
    });
    Mail mail;
    mail.to = para;
    mail.subject = assunto;
    mail.body = corpo;
    // User 7 named Ana gives "Ana (ID 7)", so the account can be told even from an empty or
    // repeated name.
    mail.sentBy = nome + " (ID " + std::to_string(remetente) + ")";
    mail.userText = texto;
    if (Mailer::plausibleAddress(email)) {
        mail.replyTo = email;
        mail.replyName = nome;
    }
    return mail;
}

// Returns quietly while both hourly limits hold and throws 429 otherwise. The cases are positions
// in the list passed to limitReached, 0 for the sender and 1 for the recipient, so reordering the
// list would swap the messages.
void contarEmail(Servicos &srv, int64_t remetente, const std::string &para)
{
    // Per recipient too: many senders together must not flood one inbox.
    switch (srv.auth.limitReached({{"ml:u:" + std::to_string(remetente), srv.settings.mailsPerHour},
                                   {"ml:d:" + Auth::normaliseEmail(para), srv.settings.mailsPerRecipientPerHour}},
                                  std::chrono::hours(1))) {
    case -1: return;
    case 0: throw MethodError(429, "Limite de e-mails por hora atingido. Tente novamente mais tarde.");
    default:
        throw MethodError(429, "Este destinatário já recebeu e-mails demais nesta hora. Tente novamente mais tarde.");
    }
}

namespace {

// EnviarEmail(arquivo, email, assunto, corpo). A user writes to himself or, as
// master of a campaign, to the people Destinatario lets him reach. The reply
// address and name are the caller's own, whatever "<Reply>...<Nome>..." the
// client sends, and the mail names him.
Reply enviarEmail(Chamada &call)
{
    const Caller &c = call.quem();
    const Args &p = call.args;
    const std::string arquivo = p.texto(0);
    const std::string to = Auth::normaliseEmail(p.texto(1));
    if (!Mailer::plausibleAddress(to))
        throw MethodError(400, "Endereço de e-mail inválido.");
    auto conn = call.srv.storage.acquire();
    // An address with no account gives 0 and leaves d at its default, the same value destinatario
    // returns for someone out of reach, so the refusal does not tell the two apart.
    const int64_t alvo = Auth::accountOf(*conn, to);
    Destinatario d;
    if (alvo == c.userId)
        d.alcance = Alcance::Texto;
    else if (alvo != 0)
        d = destinatario(*conn, c.userId, alvo, 0);
    if (d.alcance == Alcance::Nenhum)
        throw MethodError(403, "E-mail não enviado: destinatário não permitido.");
    // Comes after the permission check, so a refused recipient never touches the limits, and
    // before the send, so a failed delivery does not get round them.
    contarEmail(call.srv, c.userId, to);
    Mail mail = d.alcance == Alcance::Texto
                    ? mailDoUsuario(*conn, c.userId, to, p.texto(2), p.texto(3), true)
                    : mailDoUsuario(*conn, c.userId, to, assuntoConvite(), textoConvite(d.campanha), false);
    // The first argument serves just as a switch: without the Reply tag the mail carries no reply
    // address, while sentBy still names the caller.
    if (arquivo.find("<Reply>") == std::string::npos)
        mail.replyTo.clear();
    try {
        call.srv.mailer.send(mail);
    } catch (const std::exception &e) {
        // The cause goes to the server's log; the client gets an ordinary ok reply whose text
        // tells of the failure, so success cannot be read from the status alone.
        std::fprintf(stderr, "tavro-server: EnviarEmail: %s\n", e.what());
        return ok("Não foi possível enviar o e-mail. Tente novamente mais tarde.");
    }
    return ok(d.alcance == Alcance::Texto ? "E-mail enviado com sucesso!"
                                          : "E-mail enviado com o texto de convite do Tavro: o usuário ainda não "
                                            "respondeu ao seu convite.");
}

}

void registrarEmail(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"EnviarEmail", Acesso::Sessao, {T, T, T, T}, {}, false, enviarEmail});
}

}
