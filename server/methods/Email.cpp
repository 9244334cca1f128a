// Mail from a user to himself or to the people of his campaigns.
#include "Registro.h"

#include "Mailer.h"
#include "Util.h"

#include <cstdio>

namespace srv {

namespace {

// EnviarEmail(arquivo, email, assunto, corpo). A user writes to himself or, as
// master of a campaign, to its players and to the invitees of its invitations
// who take invitations. The reply address and name are the caller's own,
// whatever "<Reply>...<Nome>..." the client sends, and the mail names him.
Reply enviarEmail(Chamada &call)
{
    const Caller &c = call.quem();
    const Args &p = call.args;
    const std::string arquivo = p.texto(0);
    const std::string to = Auth::normaliseEmail(p.texto(1));
    if (!Mailer::plausibleAddress(to))
        throw MethodError(400, "Endereço de e-mail inválido.");
    auto conn = call.srv.storage.acquire();
    // An invitation row is written by the master alone until the invitee answers,
    // so it proves only what the invitation flow itself checks: that the invitee
    // takes invitations (CONVITE not "0"). A player's character, instead, was put
    // in the campaign by its owner.
    const auto allowed = conn->scalar(
        "SELECT 1 FROM logins.usuario u WHERE u.EMAIL IN (?, ?) AND (u.ID = ?"
        " OR EXISTS (SELECT 1 FROM campanha.personagem p JOIN campanha.campanha k ON k.ID = p.ID_CMP"
        "            WHERE p.ID_USU = u.ID AND p.TP = 'PDJ' AND p.ID_CMP > 0 AND k.ID_USU = ?)"
        " OR (TRIM(COALESCE(u.CONVITE, '')) <> '0'"
        "     AND EXISTS (SELECT 1 FROM campanha.convite v JOIN campanha.campanha k ON k.ID = v.ID_CMP"
        "                 WHERE v.ID_USU = u.ID AND v.ID_CMP > 0 AND v.SIT IN (1, 2, 3, 4, 5, 8) AND k.ID_USU = ?)))",
        {Value(Auth::scramble(to)), Value(to), Value(c.userId), Value(c.userId), Value(c.userId)});
    if (!allowed)
        throw MethodError(403, "E-mail não enviado: destinatário não permitido.");
    std::string senderEmail, senderName;
    conn->query("SELECT EMAIL, USUARIO FROM logins.usuario WHERE ID = ?", {Value(c.userId)}, [&](const Row &r) {
        const std::string stored = valueText(r[0]);
        senderEmail = Auth::unscramble(stored);
        if (!Mailer::plausibleAddress(senderEmail))
            senderEmail = stored;
        senderName = trimBlanks(Auth::unscramble(valueText(r[1])));
        return false;
    });
    Mail mail;
    mail.to = to;
    mail.subject = p.texto(2);
    mail.body = p.texto(3);
    mail.sentBy = senderName + " (ID " + std::to_string(c.userId) + ")";
    if (arquivo.find("<Reply>") != std::string::npos && Mailer::plausibleAddress(senderEmail)) {
        mail.replyTo = senderEmail;
        mail.replyName = senderName;
    }
    try {
        call.srv.mailer.send(mail);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tavro-server: EnviarEmail: %s\n", e.what());
        return ok("Não foi possível enviar o e-mail. Tente novamente mais tarde.");
    }
    return ok("E-mail enviado com sucesso!");
}

}

void registrarEmail(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"EnviarEmail", Acesso::Sessao, {T, T, T, T}, {}, false, enviarEmail});
}

}
