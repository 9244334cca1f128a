// A campaign's players and invitations: joining through an invitation,
// removing a member, and the master's messages to the people of his campaign.
#include "Registro.h"

#include "Correio.h"
#include "Mailer.h"
#include "Membership.h"
#include "Util.h"

#include <cstdio>

namespace srv {

namespace {

const char *const kSemAvaliacao = "Antes de removê-lo da campanha, avalie o Jogador e diga-nos porque que removê-lo.";

bool sim(const std::string &t)
{
    const std::string s = trimBlanks(t);
    return s == "1" || s == "true" || s == "True" || s == "S";
}

std::string semAspasVirgulas(const std::string &s)
{
    std::string out;
    for (char ch : s)
        if (ch != '\'' && ch != '"' && ch != ',')
            out += ch;
    return trimBlanks(out);
}

// A character of the caller's own, a player character with no campaign: its id, or a
// refusal saying why not.
int64_t personagemLivre(Connection &conn, int64_t usu, const std::string &texto)
{
    const auto idPer = parseId(texto);
    if (!idPer || *idPer <= 0)
        throw MethodError(400, "Personagem inválido.");
    bool proprio = false, livre = false;
    conn.query("SELECT ID_USU, ID_CMP FROM campanha.personagem WHERE ID = ? AND TP = 'PDJ'", {Value(*idPer)},
               [&](const Row &r) {
                   proprio = !isNull(r[0]) && valueInt(r[0]) == usu;
                   livre = isNull(r[1]) || valueInt(r[1]) == 0;
                   return false;
               });
    if (!proprio)
        throw MethodError(403, "Este personagem não é seu.");
    if (!livre)
        throw MethodError(409, "Este personagem já está em uma campanha.");
    return *idPer;
}

// EntrarCampanha(id_convite, id_per, nome): the invitee joins the invitation's
// campaign with a new player character named `nome` (id_per 0) or with a
// character of his own that has no campaign; the invitation ends in state 8.
// All or nothing, so a failed insert leaves the invitation as it was.
Reply entrar(Chamada &c)
{
    const int64_t usu = c.quem().userId;
    const auto idConvite = parseId(c.args.texto(0));
    if (!idConvite || *idConvite <= 0)
        throw MethodError(400, "Convite inválido.");
    const auto idPer = parseId(c.args.texto(1));
    if (!idPer || *idPer < 0)
        throw MethodError(400, "Personagem inválido.");
    const std::string nome = semAspasVirgulas(c.args.texto(2));
    int64_t resultado = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t idCmp = 0, dono = 0, sit = -1;
        bool achou = false;
        conn->query("SELECT ID_CMP, ID_USU, SIT FROM campanha.convite WHERE ID = ?", {Value(*idConvite)},
                    [&](const Row &r) {
                        achou = true;
                        idCmp = valueInt(r[0]);
                        dono = isNull(r[1]) ? 0 : valueInt(r[1]);
                        sit = isNull(r[2]) ? -1 : valueInt(r[2]);
                        return false;
                    });
        if (!achou || dono != usu)
            throw MethodError(403, "Este convite não é seu.");
        if (sit != 1 && sit != 3 && sit != 5)
            throw MethodError(409, "Este convite não pode mais ser aceito.");
        if (!membershipOf(*conn, usu, idCmp).exists)
            throw MethodError(404, "Campanha não encontrada.");
        if (*idPer == 0) {
            if (nome.empty())
                throw MethodError(400, "Digite o nome do personagem para criá-lo.");
            conn->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (?, ?, 'PDJ', ?)",
                       {Value(usu), Value(idCmp), Value(nome)});
            resultado = conn->lastInsertId();
        } else {
            resultado = personagemLivre(*conn, usu, c.args.texto(1));
            conn->exec("UPDATE campanha.personagem SET ID_CMP = ? WHERE ID = ?", {Value(idCmp), Value(resultado)});
        }
        conn->exec("UPDATE campanha.convite SET SIT = 8 WHERE ID = ?", {Value(*idConvite)});
    });
    return ok(resultado);
}

// CampanhasDoPersonagem(id_per): the campaigns the caller plays in (or joined through an
// invitation) that his new character, still without one, may be brought into: [[id, name]].
Reply campanhasDoPersonagem(Chamada &c)
{
    const int64_t usu = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    personagemLivre(*conn, usu, c.args.texto(0));
    nlohmann::json r = nlohmann::json::array();
    static const std::string sql = "SELECT ID, NOME FROM campanha.campanha WHERE ID IN (" +
                                   SqlGate::PlayedCampaigns("?") + " UNION " + SqlGate::AcceptedCampaigns("?") +
                                   ") ORDER BY NOME, ID";
    conn->query(sql, {Value(usu), Value(usu)}, [&](const Row &l) {
        r.push_back({std::to_string(valueInt(l[0])), isNull(l[1]) ? std::string() : valueText(l[1])});
        return true;
    });
    return ok(r);
}

// TrazerPersonagem(id_per, id_cmp): a player brings his own character, still without a
// campaign, into a campaign he plays in or joined through an invitation.
Reply trazerPersonagem(Chamada &c)
{
    const int64_t usu = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    int64_t resultado = 0;
    conn->writeTransaction([&] {
        const int64_t idPer = personagemLivre(*conn, usu, c.args.texto(0));
        int64_t idCmp = 0;
        const Membership m = membershipOf(*conn, usu, c.args.texto(1), idCmp);
        if (!m.player && !m.accepted)
            throw MethodError(403, "Você não joga nesta campanha: peça um convite ao mestre dela.");
        conn->exec("UPDATE campanha.personagem SET ID_CMP = ? WHERE ID = ? AND ID_USU = ?",
                   {Value(idCmp), Value(idPer), Value(usu)});
        resultado = idCmp;
    });
    return ok(std::to_string(resultado));
}

// RemoverMembro(id_cmp, id_usu[, id_per]): the master takes a member out of
// his campaign once he has rated him. With id_per, that player character leaves
// the campaign with the commands queued for it and the grants over it; either
// way the member's invitation rows there are closed (state 9), and once he plays
// no other character there, his grants in it go too: nothing of his membership
// is left to read or write with.
Reply remover(Chamada &c)
{
    const int64_t usu = c.quem().userId;
    const auto alvo = parseId(c.args.texto(1));
    if (!alvo || *alvo <= 0)
        throw MethodError(400, "Usuário inválido.");
    const auto idPer = parseId(c.args.texto(2)).value_or(0);
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t idCmp = 0;
        if (!membershipOf(*conn, usu, c.args.texto(0), idCmp).master)
            throw MethodError(403, "Somente o mestre da campanha pode remover jogadores.");
        const bool avaliado =
            conn->scalar("SELECT 1 FROM logins.alaliacoes WHERE ID_CRITICO = ? AND ID_AVALIADO = ?"
                         " AND TRIM(COALESCE(AVALIACAO, '')) <> ''",
                         {Value(usu), Value(*alvo)})
                .has_value();
        if (!avaliado)
            throw MethodError(409, kSemAvaliacao);
        if (idPer > 0) {
            const int64_t n =
                conn->exec("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = ? AND ID_CMP = ? AND ID_USU = ?"
                           " AND TP = 'PDJ'",
                           {Value(idPer), Value(idCmp), Value(*alvo)});
            if (n == 0)
                throw MethodError(404, "Personagem não encontrado nesta campanha.");
            conn->exec("DELETE FROM campanha.callback WHERE ID_PER = ? AND ID_CMP = ?", {Value(idPer), Value(idCmp)});
            conn->exec("DELETE FROM campanha.concessao WHERE ID_PER = ?", {Value(idPer)});
        }
        conn->exec("UPDATE campanha.convite SET SIT = 9 WHERE ID_CMP = ? AND ID_USU = ?", {Value(idCmp), Value(*alvo)});
        if (!membershipOf(*conn, *alvo, idCmp).member())
            conn->exec("DELETE FROM campanha.concessao WHERE ID_CMP = ? AND ID_USU = ?", {Value(idCmp), Value(*alvo)});
    });
    return ok(true);
}

// EnviarMensagem(id_usu, id_cmp, texto, mensagem, email): the master of the
// campaign writes to one of its players or applicants: the text is stored as
// typed and/or mailed to the address the server knows, with the caller's own
// address to answer to. An invitee who has not answered yet gets the server's
// invitation text instead.
Reply enviarMensagem(Chamada &c)
{
    const int64_t usu = c.quem().userId;
    const auto alvo = parseId(c.args.texto(0));
    if (!alvo || *alvo <= 0)
        throw MethodError(400, "Usuário inválido.");
    const bool mensagem = sim(c.args.texto(3)), email = sim(c.args.texto(4));
    if (!mensagem && !email)
        throw MethodError(400, "Marque pelo menos um tipo de mensagem");
    auto conn = c.srv.storage.acquire();
    int64_t idCmp = 0;
    if (!membershipOf(*conn, usu, c.args.texto(1), idCmp).master)
        throw MethodError(403, "Somente o mestre da campanha pode escrever aos jogadores dela.");
    const Destinatario d = destinatario(*conn, usu, *alvo, idCmp);
    if (d.alcance == Alcance::Nenhum)
        throw MethodError(403, "Mensagem não enviada: o usuário não participa desta campanha.");
    const bool proprio = d.alcance == Alcance::Texto;
    const std::string texto = proprio ? c.args.texto(2) : textoConvite(idCmp);
    std::string para;
    conn->query("SELECT EMAIL FROM logins.usuario WHERE ID = ?", {Value(*alvo)}, [&](const Row &r) {
        const std::string stored = valueText(r[0]);
        para = Auth::unscramble(stored);
        if (!Mailer::plausibleAddress(para))
            para = stored;
        return false;
    });
    const bool enviavel = email && Mailer::plausibleAddress(para);
    // Counted before anything is stored: a refusal leaves the text to send later.
    if (enviavel)
        contarEmail(c.srv, usu, para);
    std::string resultado;
    if (mensagem) {
        conn->writeTransaction([&] {
            conn->exec("INSERT INTO logins.mensagem (ID_USU, ID_MST, MENSAGEM, LIDA) VALUES (?, ?, ?, 0)",
                       {Value(*alvo), Value(usu), Value(texto)});
        });
        resultado = proprio ? "Mensagem Enviada!"
                            : "Mensagem de convite do Tavro enviada: o usuário ainda não respondeu ao seu convite.";
    }
    if (email) {
        std::string res;
        if (!enviavel) {
            res = "E-mail não enviado: o usuário não tem um endereço válido.";
        } else {
            std::string assunto = assuntoConvite();
            if (proprio) {
                if (const auto n = conn->scalar("SELECT NOME FROM campanha.campanha WHERE ID = ?", {Value(idCmp)}))
                    assunto = valueText(*n);
            }
            try {
                c.srv.mailer.send(mailDoUsuario(*conn, usu, para, assunto, texto, proprio));
                res = proprio ? "E-mail enviado com sucesso!"
                              : "E-mail enviado com o texto de convite do Tavro: o usuário ainda não respondeu ao "
                                "seu convite.";
            } catch (const std::exception &e) {
                std::fprintf(stderr, "tavro-server: EnviarMensagem: %s\n", e.what());
                res = "Não foi possível enviar o e-mail. Tente novamente mais tarde.";
            }
        }
        resultado += (resultado.empty() ? "" : "\n") + res;
    }
    return ok(resultado);
}

}

void registrarConvites(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"EntrarCampanha", Acesso::Sessao, {T, T, T}, {}, false, entrar});
    r.add({"CampanhasDoPersonagem", Acesso::Sessao, {T}, {}, false, campanhasDoPersonagem});
    r.add({"TrazerPersonagem", Acesso::Sessao, {T, T}, {}, false, trazerPersonagem});
    r.add({"RemoverMembro", Acesso::Sessao, {T, T}, {T}, false, remover});
    r.add({"EnviarMensagem", Acesso::Sessao, {T, T, T, T, T}, {}, false, enviarMensagem});
}

}
