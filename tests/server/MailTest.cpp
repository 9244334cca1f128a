// Mail that users send through the server: who may receive it, and headers that
// name exactly one reply address whatever a name holds.
#include "World.h"

#include <Auth.h>
#include <Mailer.h>

#include <gtest/gtest.h>

#include <sodium.h>

#include <map>

using namespace test;
using nlohmann::json;

namespace {

// The addresses a mailbox header names: "<...>" outside quoted strings and
// encoded words, as a mail program reads them.
std::vector<std::string> addressesIn(const std::string &header)
{
    std::vector<std::string> out;
    bool quoted = false;
    for (size_t i = 0; i < header.size(); ++i) {
        const char c = header[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (header.compare(i, 2, "=?") == 0) {
            // Lands on the "=" of the closing "?=", and the loop's ++i steps past it, so nothing
            // inside an encoded word counts as a quote, bracket or comma.
            i = header.find("?=", i + 2) + 1;
        } else if (c == '<') {
            const auto e = header.find('>', i);
            out.push_back(header.substr(i + 1, e - i - 1));
            i = e;
        } else if (c == ',') {
            out.push_back(",");
        }
    }
    return out;
}

// The text of the encoded words of a header, decoded and joined.
std::string decodedWords(const std::string &header)
{
    std::string out;
    for (size_t b = header.find("=?UTF-8?B?"); b != std::string::npos; b = header.find("=?UTF-8?B?", b)) {
        b += 10;
        const auto e = header.find("?=", b);
        // The 12 is the ten characters of "=?UTF-8?B?" plus the closing "?=". RFC 2047 allows 75
        // in all, which leaves 63 for the payload; padded base64 comes in fours, so 60 characters,
        // or 45 bytes of text.
        EXPECT_LE(e - b + 12, 75u) << "an encoded word longer than 75 characters";
        // Base64 turns four characters into at most three bytes, so a buffer as long as the
        // payload is large enough; len then cuts off the unused tail.
        std::string bin(e - b, '\0');
        size_t len = 0;
        sodium_base642bin(reinterpret_cast<unsigned char *>(bin.data()), bin.size(), header.data() + b, e - b, nullptr,
                          &len, nullptr, sodium_base64_VARIANT_ORIGINAL);
        out += bin.substr(0, len);
        b = e;
    }
    return out;
}

// The value of the first header with this name, or an empty string if there is none. The leading
// line break ties the match to the start of a line, so the same words inside another header's
// value are not taken; it also means the very first line of the mail is not found. The value ends
// at the next line break, so a folded header would give its first line alone. The 4 counts that
// line break and the ": " after the name.
std::string headerOf(const std::string &mail, const std::string &name)
{
    const auto b = mail.find("\r\n" + name + ": ");
    if (b == std::string::npos)
        return {};
    const auto s = b + name.size() + 4;
    return mail.substr(s, mail.find("\r\n", s) - s);
}

}

TEST(Mailbox, AnyDisplayNameLeavesExactlyOneAddress)
{
    const std::string to = "mestre@example.com";
    const struct {
        const char *caso;
        // An empty header or decoded skips that comparison, so a case checks the exact quoted
        // form, the decoded text, or just the address. The long name is 75 bytes, 100 characters
        // in base64, and so needs more than one encoded word.
        std::string name, header, decoded;
    } casos[] = {
        {"plain", "Mestre", "\"Mestre\" <mestre@example.com>", ""},
        {"forged address list", "x\" <attacker@evil.com>, \"y", "\"x\\\" <attacker@evil.com>, \\\"y\" <mestre@example.com>",
         ""},
        {"escape that would swallow the closing quote", "a\\", "\"a\\\\\" <mestre@example.com>", ""},
        {"line break and header", "Zé\r\nBcc: todos@example.com", "", "Zé  Bcc: todos@example.com"},
        {"accents beyond one word", std::string(60, 'a') + "ção \"<x@y.z>\"", "", std::string(60, 'a') + "ção \"<x@y.z>\""},
        {"blank", " \r\n", "<mestre@example.com>", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string h = srv::Mailer::mailbox(c.name, to);
        // Comparing the whole list catches a second address and a stray comma alike.
        EXPECT_EQ(addressesIn(h), std::vector<std::string>{to}) << h;
        // A line break here would end the header and let the rest of the name be read as a new
        // one, such as the Bcc in the table.
        EXPECT_EQ(h.find_first_of("\r\n"), std::string::npos) << h;
        if (!c.header.empty()) {
            EXPECT_EQ(h, c.header);
        }
        if (!c.decoded.empty()) {
            EXPECT_EQ(decodedWords(h), c.decoded) << h;
        }
    }
}

TEST(ServerMail, OnlyPlayersAndInviteesWhoTakeInvitationsAndEveryMailNamesItsSender)
{
    World w;
    auto &sv = w.server;
    // Put unescaped between quotes, this name would close them early and turn one mailbox into
    // two, with the comma between them.
    const std::string forged = "x\" <attacker@evil.com>, \"y";
    auto master = w.as(w.tMestre);
    master->ok("ContaGravar", {forged, "(11)98765-4321", "", "2", "0"});

    // Invitation rows as a master may write them with a plain insert.
    auto invite = [&](const std::string &email, int64_t cmp, int sit, const char *convite) {
        const int64_t u = sv.addAccount(email, "Convidado", "senha-c1!");
        // The value is pasted in as SQL, so callers pass either NULL or a literal with its own
        // quotes.
        sv.sql("UPDATE logins.usuario SET CONVITE = " + std::string(convite) + " WHERE ID = " + w.s(u));
        sv.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" + w.s(cmp) + ", " + w.s(u) + ", "
               + w.s(w.mestre) + ", " + std::to_string(sit) + ")");
    };
    invite("pessoal@example.com", w.cmp, 1, "'1'");
    invite("aceito@example.com", w.cmp, 5, "NULL");
    invite("nenhum@example.com", w.cmp, 5, "'0'");   // takes no invitations: the row is the master's alone
    invite("recusou@example.com", w.cmp, 6, "'2'");
    // The row names this master in ID_MST but belongs to otherCmp, so having his id on an
    // invitation must not be enough: 403 below.
    invite("alheio@example.com", w.otherCmp, 1, "'2'");

    const struct {
        std::string to;
        int status;
    } casos[] = {
        {"jog1@example.com", 200},    {"pessoal@example.com", 200}, {"aceito@example.com", 200},
        {"nenhum@example.com", 403},  {"recusou@example.com", 403}, {"alheio@example.com", 403},
        {"fora@example.com", 403},    {"estranho@example.org", 403},
    };
    for (const auto &c : casos) {
        const auto r = master->call("EnviarEmail", {"<Reply>attacker@evil.com<Nome>" + forged, c.to, "Sessão", "Olá"});
        EXPECT_EQ(r.status, c.status) << c.to << ": " << r.body;
    }
    // A player writes to no one but himself.
    EXPECT_EQ(w.as(w.tJog1)->call("EnviarEmail", {"", "pessoal@example.com", "x", "y"}).status, 403);

    const auto mails = takeMail(sv, "");
    // One mail for each 200 in the table; the refused calls, the player's included, must have sent
    // nothing.
    ASSERT_EQ(mails.size(), 3u);
    for (const auto &m : mails) {
        // The caller's own address, whatever the client named, under one display name.
        const std::string reply = headerOf(m, "Reply-To");
        EXPECT_EQ(addressesIn(reply), std::vector<std::string>{"mestre@example.com"}) << reply;
        // His text to a member, marked as his; an invitee who has not answered gets the server's text.
        const std::string autor = forged + " (ID " + w.s(w.mestre) + ")";
        // Both patterns start with the blank line that ends the headers, so the notice must open
        // the body, with no text of the sender's before it.
        if (m.find("To: pessoal@example.com\r\n") != std::string::npos)
            EXPECT_NE(m.find("\r\n\r\nMensagem enviada pelo Tavro a pedido do usuário " + autor +
                             ".\r\n\r\nVocê recebeu um convite"),
                      std::string::npos)
                << m;
        else
            EXPECT_NE(m.find("\r\n\r\nMensagem escrita pelo usuário " + autor + " e enviada pelo Tavro a pedido dele."),
                      std::string::npos)
                << m;
        // Checks both directions at once: the master's own text is missing from the mail to the
        // unanswered invitee and present in the others.
        EXPECT_EQ(m.find("Olá") != std::string::npos, m.find("To: pessoal@example.com\r\n") == std::string::npos) << m;
    }
}

TEST(ServerMail, OneAddressGetsAtMostItsHourlyShareWhoeverSendsIt)
{
    World w;   // mails_per_hour 10, mails_per_recipient_per_hour 6
    auto &sv = w.server;
    const int64_t alvo = sv.addAccount("alvo@example.com", "Alvo", "senha-alvo");
    std::vector<std::string> estranhos;
    for (int i = 0; i < 4; ++i) {
        const std::string email = "estranho" + std::to_string(i) + "@example.com";
        const int64_t u = sv.addAccount(email, "Estranho", "senha-e1!");
        // Every sender gets a campaign and an open invitation to the same person, so the right to
        // write is settled and the hourly limits alone decide.
        const int64_t cmp = sv.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + w.s(u) + ", 'C')");
        sv.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" + w.s(cmp) + ", " + w.s(alvo) +
               ", " + w.s(u) + ", 1)");
        estranhos.push_back(signIn(sv.port(), email, "senha-e1!"));
    }
    std::map<int, int> statuses;
    std::string recusa;
    for (const auto &t : estranhos)
        for (int i = 0; i < 10; ++i) {
            const auto r = w.as(t)->call("EnviarEmail", {"", "alvo@example.com", "x", "y"});
            ++statuses[r.status];
            if (r.status == 429)
                recusa = r.json().value("error", std::string());
        }
    // Four senders make 40 calls, none more than his own 10, so the recipient's limit is what
    // stops them: the first sender's first 6 pass and the other 34 are refused.
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 6}, {429, 34}}));
    EXPECT_EQ(recusa, "Este destinatário já recebeu e-mails demais nesta hora. Tente novamente mais tarde.");
    EXPECT_EQ(takeMail(sv, "alvo@example.com").size(), 6u);
    // Whatever form of the address; the refused senders still write to others.
    EXPECT_EQ(w.as(estranhos[3])->call("EnviarEmail", {"", " ALVO@example.com", "x", "y"}).status, 429);
    // This sender has had 11 refusals by now and no mail sent. If refusals counted against his own
    // 10 an hour, this one would fail too.
    EXPECT_EQ(w.as(estranhos[3])->ok("EnviarEmail", {"", "estranho3@example.com", "x", "y"}), "E-mail enviado com sucesso!");
}
