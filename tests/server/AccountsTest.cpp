// Registration, password reset, the own account and its deletion, through the
// real server; keys are read from the outbox, as a user reads them from mail.
#include "World.h"

#include <Auth.h>

#include <gtest/gtest.h>

#include <regex>

using namespace test;
using nlohmann::json;

namespace {

// Drives the account methods over HTTP as a client does, then checks the result in three places:
// the reply, the outbox and the server's tables. Calls without a session go through pub, calls
// with one through a Session built from the token that registration or sign-in returns. The suite
// shares one server and its world of users, so each test registers its own addresses and SetUp
// empties the outbox. Names, phones and addresses are stored scrambled, so queries compare them
// with srv::Auth::scramble of the plain value.
class AccountsTest : public WorldSuite<AccountsTest> {
public:
    // These tests ask many keys from one address; the limits have tests of their own.
    static constexpr const char *kSettings = "login_failures_before_delay = 100\nkey_requests_per_email = 100\n"
                                             "key_requests_per_peer = 1000\nkey_tries_per_email = 100\n"
                                             "key_tries_per_peer = 1000\n";

protected:
    // Tests count messages exactly, so mail left by an earlier test has to go first.
    void SetUp() override { takeMail(""); }

    // Each call uses a new client without a token, as someone who has not signed in would.
    static HttpReply pub(const std::string &method, const json &params)
    {
        HttpClient http(world->server.port());
        return callMethod(http, method, params);
    }
    static std::string error(const HttpReply &r) { return r.json().value("error", std::string("<none>")); }
    static std::string count(const std::string &query) { return world->server.scalar(query); }

    static std::vector<std::string> takeMail(const std::string &to) { return test::takeMail(world->server, to); }
    static std::string keyFor(const std::string &to) { return mailedKey(world->server, to); }
    // Always differs from the key given, even when that key happens to be AAAAAA, so a wrong try
    // is certain to be wrong.
    static std::string otherKey(const std::string &key) { return key == "AAAAAA" ? "BBBBBB" : "AAAAAA"; }

    // Registers an account through both steps; answers the sign-in record.
    static std::string registerAccount(const std::string &email, const std::string &senha,
                                       const std::string &nome = "Nova Pessoa",
                                       const std::string &fone = "(11)98765-4321")
    {
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string. After a failure the result may be empty, and the
        // caller's own checks then fail.
        EXPECT_EQ(pub("CadastroChave", {email}).status, 200);
        const auto r = pub("CadastroConcluir", {email, keyFor(email), nome, senha, senha, fone, "0", ""});
        EXPECT_EQ(r.status, 200) << r.body;
        return r.json().value("result", std::string());
    }
    static std::string tokenOf(const std::string &record)
    {
        // The 7 skips the tag <TOKEN> itself and 64 is the length of a token. A record without the
        // tag gives an empty string.
        const auto b = record.find("<TOKEN>");
        return b == std::string::npos ? std::string() : record.substr(b + 7, 64);
    }
};

}

TEST_F(AccountsTest, RegistrationWithTheMailedKeyStoresValuesAsTypedAndSignsIn)
{
    const std::string email = "nova@example.com";
    // The values carry both kinds of quotes and commas, which would break a query or a list built
    // by plain joining.
    const std::string nome = "O'Brien, \"Bo\"", senha = "a1!,'\"x", fone = "(11)98765-4321, ramal 'b'";
    // Asked for in mixed case, while the mail is looked up in lower case: the address is
    // normalised before use.
    const auto sent = pub("CadastroChave", {"Nova@Example.com"});
    ASSERT_EQ(sent.status, 200) << sent.body;
    const auto mails = takeMail(email);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("Subject: Chave de Liberação para o Aplicativo Tavro"), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(mails[0], m, std::regex("Sua Chave de liberação é ([0-9A-Z]{6})")));
    const std::string key = m[1].str();
    // Only a hash of the key is kept.
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.chave WHERE HASH LIKE '%" + key + "%'"), "0");

    // Typed in lower case, it still matches.
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    // The key also has a space in front, which must be ignored. The last two arguments come back
    // below as NAOVERFONE 1 and PARCEIRO.
    const auto done = pub("CadastroConcluir", {email, " " + lower, nome, senha, senha, fone, "1", "Loja Parceira"});
    ASSERT_EQ(done.status, 200) << done.body;
    const std::string record = done.json()["result"];
    const std::string token = tokenOf(record);
    ASSERT_EQ(token.size(), 64u) << record;

    const std::string id = count("SELECT ID FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(email) + "'");
    Session s(world->server.port(), token);
    const std::string row = s.ok("ContaDados", json::array());
    EXPECT_NE(row.find("<ID>" + id + "</ID>"), std::string::npos) << row;
    EXPECT_NE(row.find("<USUARIO>" + srv::Auth::scramble(nome) + "</USUARIO>"), std::string::npos) << row;
    // Read from the table, because ContaDados shows only the last digits of the phone.
    EXPECT_EQ(count("SELECT FONE FROM logins.usuario WHERE ID = " + id), srv::Auth::scramble(fone));
    EXPECT_NE(row.find("<PARCEIRO>Loja Parceira</PARCEIRO><CONVITE></CONVITE><NAOVERFONE>1</NAOVERFONE>"),
              std::string::npos)
        << row;
    // The row sent to the client has no password column at all; the table holds an Argon2id hash,
    // recognised by its ten-character prefix.
    EXPECT_EQ(row.find("SENHA"), std::string::npos);
    EXPECT_EQ(count("SELECT substr(SENHA, 1, 10) FROM logins.usuario WHERE ID = " + id), "$argon2id$");
    EXPECT_FALSE(signIn(world->server.port(), email, senha).empty());

    // The key is spent, and the address is now taken.
    const auto again = pub("CadastroConcluir", {email, key, nome, senha, senha, fone, "0", ""});
    // The reply names the taken address, not the spent key, which tells the user to recover the
    // password instead of asking for another key.
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(error(again), "e-Mail já Cadastrado, Solicite a Recuperação da Senha!");
    const auto taken = pub("CadastroChave", {"NOVA@example.com"});
    EXPECT_EQ(taken.status, 409);
    // A refused request must not send a message either.
    EXPECT_TRUE(takeMail(email).empty());
}

TEST_F(AccountsTest, RegistrationRefusalsAnswerClearlyAndCreateNothing)
{
    const std::string email = "recusa@example.com";
    ASSERT_EQ(pub("CadastroChave", {email}).status, 200);
    const std::string key = keyFor(email);
    const std::string before = count("SELECT COUNT(*) FROM logins.usuario");
    // Each case departs from a valid request in one respect only, so the message received can be
    // tied to it. The key is real except in the last case, which shows that the earlier refusals
    // come from their own field.
    const struct {
        const char *caso;
        std::string email, chave, nome, senha, confirma, fone, erro;
    } casos[] = {
        {"confirmation differs", email, key, "Ana", "ab1!", "ab1?", "(11)98765-4321", "A Senha Não Confere."},
        {"digits and letters only", email, key, "Ana", "abc1", "abc1", "(11)98765-4321",
         "A Senha deve conter Letras, Números e Caracteres Especiais"},
        {"too short", email, key, "Ana", "a1!", "a1!", "(11)98765-4321",
         "A Senha deve ter no mínimo 4 Caracteres, com letra, número e caracter especial!"},
        {"blank name", email, key, "  ", "ab1!", "ab1!", "(11)98765-4321", "Informe o Nome ou Apelido."},
        {"short phone", email, key, "Ana", "ab1!", "ab1!", "9876-5432",
         "Deve ser um número de Telefone completo para recuperar a Senha."},
        {"bad address", "recusa@example", key, "Ana", "ab1!", "ab1!", "(11)98765-4321",
         "Formato de E-mail não aceitável! \rNão existe ponto(s) digitado(s)."},
        {"key of another address", "outra@example.com", key, "Ana", "ab1!", "ab1!", "(11)98765-4321",
         "Chave inválida ou expirada. Solicite uma nova chave."},
        {"wrong key", email, otherKey(key), "Ana", "ab1!", "ab1!", "(11)98765-4321", "A Chave Não Confere."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = pub("CadastroConcluir", {c.email, c.chave, c.nome, c.senha, c.confirma, c.fone, "0", ""});
        // Only the class of status is fixed here; what tells the cases apart is the exact message.
        EXPECT_GE(r.status, 400);
        EXPECT_EQ(error(r), c.erro);
    }
    // Compares the total with the one taken before the loop, so an account created under any
    // address would show.
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.usuario"), before);
    // A cedilla counts as the third kind of character; the key survived the one wrong try.
    const auto ok = pub("CadastroConcluir", {email, key, "Ana", "ab1ç", "ab1ç", "(11)98765-4321", "0", ""});
    EXPECT_EQ(ok.status, 200) << ok.body;
}

TEST_F(AccountsTest, KeysExpireAndRunOutOfTries)
{
    const std::string expira = "expira@example.com", tenta = "tenta@example.com";
    ASSERT_EQ(pub("CadastroChave", {expira}).status, 200);
    const std::string k1 = keyFor(expira);
    // Moves the expiry into the past instead of waiting for it.
    world->server.sql("UPDATE logins.chave SET EXPIRA = 1 WHERE ALVO = '" + expira + "'");
    auto r = pub("CadastroConcluir", {expira, k1, "Ana", "ab1!", "ab1!", "(11)98765-4321", "0", ""});
    EXPECT_EQ(r.status, 403);
    EXPECT_EQ(error(r), "Chave inválida ou expirada. Solicite uma nova chave.");

    ASSERT_EQ(pub("CadastroChave", {tenta}).status, 200);
    const std::string k2 = keyFor(tenta);
    // Tries 1 to 4 say that the key does not match; the fifth uses up the last one and says so.
    for (int i = 1; i <= 5; ++i) {
        r = pub("CadastroConcluir", {tenta, otherKey(k2), "Ana", "ab1!", "ab1!", "(11)98765-4321", "0", ""});
        EXPECT_EQ(error(r), i < 5 ? "A Chave Não Confere." : "Tentativas esgotadas. Solicite uma nova chave.") << i;
    }
    // The right key no longer helps after the fifth wrong try, and the answer is the same as for
    // an expired key.
    r = pub("CadastroConcluir", {tenta, k2, "Ana", "ab1!", "ab1!", "(11)98765-4321", "0", ""});
    EXPECT_EQ(error(r), "Chave inválida ou expirada. Solicite uma nova chave.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.usuario WHERE EMAIL IN ('" + srv::Auth::scramble(expira) + "', '"
                    + srv::Auth::scramble(tenta) + "')"),
              "0");

    // Requests pile up to a limit, then wait.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pub("CadastroChave", {tenta}).status, 200);
    // This is the seventh request for the address: one above, five in the loop and this one. It is
    // refused far below the 100 per address in kSettings, so that setting is not what stops it.
    EXPECT_EQ(pub("CadastroChave", {tenta}).status, 429);
    // The message with the first key was already taken out by keyFor, so the five left belong to
    // the loop and the refused request sent none.
    EXPECT_EQ(takeMail(tenta).size(), 5u);
}

TEST_F(AccountsTest, RecoveryAnswersAlikeAndResetsWithASingleUseKey)
{
    const std::string email = "esqueci@example.com", fone = "(21)91234-5678";
    const std::string record = registerAccount(email, "velha1!", "Esquecido", fone);
    const std::string oldToken = tokenOf(record);
    const std::string id = count("SELECT ID FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(email) + "'");
    // Plants a remembered device, so that the reset has something to forget; it is counted at the
    // end.
    world->server.sql("INSERT INTO logins.dispositivo (ID_USU, CHAVE, CRIADA, USADA) VALUES (" + id + ", 'h', 0, 0)");

    // An unknown address, a wrong phone and the right data must get the same body, so that the
    // answer does not reveal whether an account exists. Only the outbox shows the difference.
    const auto unknown = pub("RecuperaChave", {"ninguem@example.com", fone});
    const auto wrongPhone = pub("RecuperaChave", {email, "(21)91234-0000"});
    // The phone was registered as (21)91234-5678. It matches here with spaces, no brackets and the
    // country code 55 in front, so the comparison does not depend on how it was typed.
    const auto right = pub("RecuperaChave", {"ESQUECI@example.com", "55 21 91234 5678"});
    ASSERT_EQ(right.status, 200) << right.body;
    EXPECT_EQ(unknown.body, right.body);
    EXPECT_EQ(wrongPhone.body, right.body);
    const auto mails = takeMail(email);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(takeMail("ninguem@example.com").empty());
    EXPECT_NE(mails[0].find("Subject: Recuperação de Conta"), std::string::npos);
    // The message carries neither the current password nor the end of the phone number.
    EXPECT_EQ(mails[0].find("velha1!"), std::string::npos);
    EXPECT_EQ(mails[0].find("5678"), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(mails[0], m, std::regex("é ([0-9A-Z]{6})")));
    const std::string key = m[1].str();

    // A confirmation that differs is refused without spending the key, which still works three
    // calls later.
    EXPECT_EQ(error(pub("RecuperaSenha", {email, key, "nova2@", "nova2#"})), "A Senha Não Confere.");
    // The key is bound to its address: under another one it counts as invalid.
    EXPECT_EQ(error(pub("RecuperaSenha", {"ninguem@example.com", key, "nova2@", "nova2@"})),
              "Chave inválida ou expirada. Solicite uma nova chave.");
    const auto reset = pub("RecuperaSenha", {email, key, "nova2@", "nova2@"});
    ASSERT_EQ(reset.status, 200) << reset.body;
    // The second use fails although the key was right a moment ago. The sign-ins that follow show
    // that outra3# was not stored and nova2@ was.
    EXPECT_EQ(pub("RecuperaSenha", {email, key, "outra3#", "outra3#"}).status, 403);
    EXPECT_TRUE(signIn(world->server.port(), email, "velha1!").empty());
    EXPECT_FALSE(signIn(world->server.port(), email, "nova2@").empty());
    // Sessions and remembered devices of the old password end.
    Session old(world->server.port(), oldToken);
    EXPECT_EQ(old.call("ContaDados", json::array()).status, 401);
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.dispositivo WHERE ID_USU = " + id), "0");
}

TEST_F(AccountsTest, OwnDataPasswordAndOnlyTheOwnRow)
{
    const std::string email = "dados@example.com";
    Session s(world->server.port(), tokenOf(registerAccount(email, "dados1!")));
    const std::string id = count("SELECT ID FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(email) + "'");
    // Joins the other player's name, phone and address into one value, to be compared after the
    // attempts below.
    const std::string otherBefore = count("SELECT USUARIO || FONE || EMAIL FROM logins.usuario WHERE ID = "
                                          + world->s(world->jog1));

    EXPECT_EQ(s.ok("ContaGravar", {"Zé, o \"Bravo\"", "(31)99876-5432", "", "1", "1"}), true);
    EXPECT_EQ(count("SELECT USUARIO FROM logins.usuario WHERE ID = " + id), srv::Auth::scramble("Zé, o \"Bravo\""));
    // The two flags are joined, so 11 means that both CONVITE and NAOVERFONE were stored as 1.
    EXPECT_EQ(count("SELECT CONVITE || NAOVERFONE FROM logins.usuario WHERE ID = " + id), "11");
    EXPECT_EQ(error(s.call("ContaGravar", {"", "(31)99876-5432", "", "1", "1"})), "Informe o Nome ou Apelido.");
    // The fourth argument takes only certain values; 7 is refused, not stored.
    EXPECT_EQ(s.call("ContaGravar", {"Zé", "(31)99876-5432", "", "7", "1"}).status, 400);

    // The query methods reach no other account, and never the e-mail.
    EXPECT_GE(s.call("Gravar", {"logins", "usuario", world->s(world->jog1), json::array({"USUARIO"}),
                               json::array({"x"})})
                  .status,
              400);
    EXPECT_GE(s.call("Gravar", {"logins", "usuario", id, json::array({"EMAIL"}), json::array({"x@y.com"})}).status,
              400);
    // Exec reports success here, so the reply proves nothing. The comparison below shows that the
    // other player's row was not touched.
    s.ok("Exec", {"Update logins.usuario set USUARIO = 'x' where ID = " + world->s(world->jog1)});
    // The hashes of the mailed keys cannot be read through Select, even with a valid session.
    EXPECT_GE(s.call("Select", {"HASH", "chave", "logins", "", ""}).status, 400);
    EXPECT_EQ(count("SELECT USUARIO || FONE || EMAIL FROM logins.usuario WHERE ID = " + world->s(world->jog1)),
              otherBefore);

    // The arguments are the current password, the new one and its repetition. Both refusals leave
    // dados1! in force, as the sign-in after them shows.
    EXPECT_EQ(error(s.call("ContaSenha", {"errada1!", "nova1!", "nova1!"})), "A Senha atual não confere.");
    EXPECT_EQ(error(s.call("ContaSenha", {"dados1!", "nova1!", "nova1?"})), "A Senha Não Confere.");
    const std::string other = signIn(world->server.port(), email, "dados1!");
    // Remembered logins of this device and of another one.
    const std::string deviceHere = s.ok("ChaveDispositivo", json::array());
    const std::string deviceThere = Session(world->server.port(), other).ok("ChaveDispositivo", json::array());
    HttpClient http(world->server.port());
    // Proves that the device key works before the change; without this the empty answers at the
    // end could have another cause.
    ASSERT_NE(callMethod(http, "EntrarDispositivo", {email, deviceThere}).json()["result"], "");
    const auto changed = s.call("ContaSenha", {"dados1!", "nova1!", "nova1!"});
    EXPECT_EQ(changed.status, 200);
    // The reply has to tell the user that remembered logins were forgotten, since other devices
    // will ask for the password again.
    EXPECT_NE(changed.json().value("result", std::string()).find("logins lembrados nos dispositivos foram esquecidos"),
              std::string::npos)
        << changed.body;
    EXPECT_TRUE(signIn(world->server.port(), email, "dados1!").empty());
    EXPECT_FALSE(signIn(world->server.port(), email, "nova1!").empty());
    // This session goes on; the one opened with the old password does not, nor any device key.
    EXPECT_EQ(s.call("ContaDados", json::array()).status, 200);
    // Opened with the old password before the change, so it ends, while s made the change itself
    // and stays open.
    EXPECT_EQ(Session(world->server.port(), other).call("ContaDados", json::array()).status, 401);
    for (const std::string &key : {deviceHere, deviceThere})
        EXPECT_EQ(callMethod(http, "EntrarDispositivo", {email, key}).json()["result"], "");
}

TEST_F(AccountsTest, EmailChangeIsConfirmedByAKeySentToTheNewAddress)
{
    const std::string email = "antigo@example.com", novo = "novo@example.com";
    Session s(world->server.port(), tokenOf(registerAccount(email, "troca1!")));

    // The password is right, so the refusal comes from the address alone, which belongs to another
    // account.
    auto r = s.call("ContaEmailChave", {"jog1@example.com", "troca1!"});
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(error(r), "e-Mail já Cadastrado em outra conta, Solicite a Recuperação da Senha!");
    ASSERT_EQ(s.call("ContaEmailChave", {novo, "troca1!"}).status, 200);
    // Nothing goes to the current address: the key must show that the user can read mail at the
    // new one.
    EXPECT_TRUE(takeMail(email).empty());
    const std::string key = keyFor(novo);

    // One wrong key does not use up the request; the right one is accepted further down.
    EXPECT_EQ(error(s.call("ContaEmailConfirma", {novo, otherKey(key)})), "A Chave Não Confere.");
    // Another user cannot spend this user's key.
    Session outro(world->server.port(), world->tJog2);
    EXPECT_EQ(outro.call("ContaEmailConfirma", {novo, key}).status, 403);
    // Until the key is confirmed the account still signs in with its old address.
    EXPECT_FALSE(signIn(world->server.port(), email, "troca1!").empty());

    // The address is accepted in another case than the one the key was asked for, and is stored in
    // lower case, as the sign-in with novo shows.
    ASSERT_EQ(s.call("ContaEmailConfirma", {"Novo@Example.com", key}).status, 200);
    EXPECT_TRUE(signIn(world->server.port(), email, "troca1!").empty());
    EXPECT_FALSE(signIn(world->server.port(), novo, "troca1!").empty());
    // The refused attempt by the other user must not have moved that account to the new address
    // either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble("jog2@example.com") + "'"),
              "1");
}

TEST_F(AccountsTest, DeletionRemovesTheAccountWithItsCampaignsAndCharactersInOneStep)
{
    const std::string email = "sai@example.com";
    const std::string token = tokenOf(registerAccount(email, "sair1!"));
    auto &sv = world->server;
    const std::string u = sv.scalar("SELECT ID FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(email) + "'");
    // insert gives back the id of the new row, which the rows planted below need.
    const std::string c1 = std::to_string(sv.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + u + ", 'C1')"));
    const std::string c2 = std::to_string(sv.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + u + ", 'C2')"));
    // Characters: one in each own campaign, one in someone else's.
    std::vector<std::string> pers;
    // The order matters later: pers[0] is in C1, pers[1] in C2 and pers[2] in a campaign of
    // another user.
    for (const std::string &cmp : {c1, c2, world->s(world->cmp)})
        pers.push_back(std::to_string(sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                                                + u + ", " + cmp + ", 'PDJ', 'P')")));
    // Another player's character inside C1. The campaign is deleted, but this row must remain.
    const std::string guest = std::to_string(
        sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->jog2) + ", " + c1 + ", 'PDJ', 'G')"));
    // Gives each own campaign a row in the tables that refer to ID_CMP, so a table left out of the
    // deletion would leave something to count.
    for (const std::string &cmp : {c1, c2}) {
        sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER) VALUES (" + cmp + ", 0)");
        sv.sql("INSERT INTO campanha.alvos (ID_CMP) VALUES (" + cmp + ")");
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST) VALUES (" + cmp + ", 'MST', 0)");
        sv.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU) VALUES (" + cmp + ", " + world->s(world->jog1) + ")");
        sv.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + cmp + ", 0, 'grupo')");
        sv.sql("INSERT INTO campanha.local (ID_CMP, COMUM, NOME) VALUES (" + cmp + ", 0, 'proprio')");
    }
    // COMUM is 2 here and 0 for the places above; only the places with 0 go with the campaign.
    sv.sql("INSERT INTO campanha.local (ID_CMP, COMUM, NOME) VALUES (" + c1 + ", 2, 'compartilhado')");
    // These rows sit under someone else's campaign and belong to the account only through ID_PER.
    // Deleting by campaign alone would miss them.
    for (const auto &p : pers) {
        sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER) VALUES (" + world->s(world->cmp) + ", " + p + ")");
        sv.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + world->s(world->cmp) + ", " + p + ", 'espada')");
        sv.sql("INSERT INTO campanha.magias (ID_PER) VALUES (" + p + ")");
        sv.sql("INSERT INTO campanha.titulo (ID_PER) VALUES (" + p + ")");
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER) VALUES (" + world->s(world->cmp) + ", 'PDJ', 1, " + p + ")");
    }
    // Three evaluations: one given by the account, one received by it and one between two other
    // players. The first two go, so a count of 1 is expected at the end.
    sv.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO) VALUES (" + u + ", " + world->s(world->jog1) + "), ("
           + world->s(world->jog1) + ", " + u + "), (" + world->s(world->jog1) + ", " + world->s(world->jog2) + ")");
    sv.sql("INSERT INTO logins.mensagem (ID_USU, MENSAGEM) VALUES (" + u + ", 'fica')");
    sv.sql("INSERT INTO logins.dispositivo (ID_USU, CHAVE, CRIADA, USADA) VALUES (" + u + ", 'd', 0, 0)");
    // Packs four table counts into one text such as 3/5/8/4, so that a single comparison shows
    // whether anything was deleted.
    const std::string others = "SELECT (SELECT COUNT(*) FROM campanha.campanha) || '/' || (SELECT COUNT(*) FROM campanha.personagem)"
                               " || '/' || (SELECT COUNT(*) FROM campanha.itens) || '/' || (SELECT COUNT(*) FROM logins.usuario)";
    const std::string before = sv.scalar(others);

    Session s(sv.port(), token);
    // The word must be confirmo, in any case; confirmar is refused even with the right password.
    auto r = s.call("ContaExcluir", {"confirmar", "sair1!"});
    EXPECT_EQ(error(r), "Digite Confirmo na caixa acima");
    EXPECT_EQ(sv.scalar(others), before);
    // A failure at the last step undoes every earlier one.
    sv.failDeletes("logins", "usuario");
    r = s.call("ContaExcluir", {"confirmo", "sair1!"});
    // The client sees a general message, without the database's own error text.
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(error(r), "Erro no banco de dados. Tente novamente mais tarde.") << r.body;
    EXPECT_EQ(sv.scalar(others), before);
    // The counts above do not include magias, so one of its rows is checked apart to show that the
    // child tables were restored too.
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM campanha.magias WHERE ID_PER = " + pers[0]), "1");
    // Passing false removes the forced failure, so the next call can go through.
    sv.failDeletes("logins", "usuario", false);

    r = s.call("ContaExcluir", {"ConFirmo", "sair1!"});
    ASSERT_EQ(r.status, 200) << r.body;
    // The ids are turned into numbers because the reply lists them as JSON numbers, which are not
    // equal to strings. Both own campaigns are listed.
    EXPECT_EQ(r.json()["result"]["campanhas"], json::array({std::stoll(c1), std::stoll(c2)}));
    // Three, because the character in the other user's campaign counts too, while the guest's
    // character in C1 does not.
    EXPECT_EQ(r.json()["result"]["personagens"].size(), 3u);

    const std::string in = "(" + c1 + ", " + c2 + ")", pin = "(" + pers[0] + ", " + pers[1] + ", " + pers[2] + ")";
    // Adds up what is left in every table that held something of the account. Counts cannot be
    // negative, so a total of 0 means that each of them is 0. Places and messages are left out
    // because some of them stay.
    const std::string left =
        "SELECT (SELECT COUNT(*) FROM logins.usuario WHERE ID = " + u + ") + (SELECT COUNT(*) FROM logins.sessao WHERE ID_USU = " + u
        + ") + (SELECT COUNT(*) FROM campanha.campanha WHERE ID IN " + in + ") + (SELECT COUNT(*) FROM campanha.personagem WHERE ID IN " + pin
        + ") + (SELECT COUNT(*) FROM campanha.ativos WHERE ID_CMP IN " + in + " OR ID_PER IN " + pin
        + ") + (SELECT COUNT(*) FROM campanha.alvos WHERE ID_CMP IN " + in + ") + (SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP IN "
        + in + " OR ID_PER IN " + pin + ") + (SELECT COUNT(*) FROM campanha.convite WHERE ID_CMP IN " + in
        + ") + (SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP IN " + in + " OR ID_PER IN " + pin
        + ") + (SELECT COUNT(*) FROM campanha.magias WHERE ID_PER IN " + pin + ") + (SELECT COUNT(*) FROM campanha.titulo WHERE ID_PER IN "
        + pin + ") + (SELECT COUNT(*) FROM logins.alaliacoes WHERE " + u + " IN (ID_CRITICO, ID_AVALIADO))"
        + " + (SELECT COUNT(*) FROM logins.dispositivo WHERE ID_USU = " + u + ")";
    EXPECT_EQ(sv.scalar(left), "0");
    // What the account does not own stays: shared places, other players' characters, other evaluations, messages.
    EXPECT_EQ(sv.scalar("SELECT NOME FROM campanha.local WHERE ID_CMP = " + c1), "compartilhado");
    EXPECT_EQ(sv.scalar("SELECT NOME FROM campanha.personagem WHERE ID = " + guest), "G");
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM logins.alaliacoes"), "1");
    EXPECT_EQ(sv.scalar("SELECT MENSAGEM FROM logins.mensagem WHERE ID_USU = " + u), "fica");
    EXPECT_EQ(sv.scalar("SELECT NOME FROM campanha.personagem WHERE ID = " + world->s(world->per1)), "Aria");
    // The token that asked for the deletion stops working with it.
    EXPECT_EQ(s.call("ContaDados", json::array()).status, 401);
    EXPECT_TRUE(signIn(sv.port(), email, "sair1!").empty());
}

TEST_F(AccountsTest, ASessionWithoutThePasswordNeitherTakesTheAccountOverNorReadsTheWholePhone)
{
    const std::string email = "tomada@example.com";
    // The phone has a country code, spaces and brackets, so the check below also shows that its
    // last four digits are found whatever the format.
    Session s(world->server.port(), tokenOf(registerAccount(email, "minha1!", "Dona", "55 (11) 98765-4321")));
    const std::string u = count("SELECT ID FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(email) + "'");

    // Recovery asks for the phone: the page sees only its last digits.
    const std::string row = s.ok("ContaDados", json::array());
    EXPECT_NE(row.find("<FONE>4321</FONE>"), std::string::npos) << row;
    EXPECT_EQ(row.find("98765"), std::string::npos) << row;

    // An empty erro means that only the status is checked. The old forms leave the password
    // argument out and get 400, while an empty or wrong password gets 403. The row with the right
    // password shows that it does not replace the confirmation word.
    const struct {
        const char *caso, *metodo;
        json params;
        int status;
        std::string erro;
    } casos[] = {
        {"e-mail, no password", "ContaEmailChave", {"ladrao@example.com", ""}, 403, "A Senha atual não confere."},
        {"e-mail, wrong password", "ContaEmailChave", {"ladrao@example.com", "chute1!"}, 403, "A Senha atual não confere."},
        {"e-mail, old form", "ContaEmailChave", {"ladrao@example.com"}, 400, ""},
        {"deletion, no password", "ContaExcluir", {"confirmo", ""}, 403, "A Senha atual não confere."},
        {"deletion, wrong password", "ContaExcluir", {"confirmo", "chute1!"}, 403, "A Senha atual não confere."},
        {"deletion, password without the word", "ContaExcluir", {"sim", "minha1!"}, 400, "Digite Confirmo na caixa acima"},
        {"deletion, old form", "ContaExcluir", {"confirmo"}, 400, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = s.call(c.metodo, c.params);
        EXPECT_EQ(r.status, c.status) << r.body;
        if (!c.erro.empty()) {
            EXPECT_EQ(error(r), c.erro);
        }
    }
    // A refusal has to come before the key is made, so nothing may reach the address that was
    // asked for.
    EXPECT_TRUE(takeMail("ladrao@example.com").empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.usuario WHERE ID = " + u), "1");

    // With the password both go through; a save that leaves the phone blank keeps it.
    s.ok("ContaGravar", {"Dona", "", "", "2", "0"});
    // The page only ever receives 4321, so it cannot send the full number back. A blank phone
    // therefore means no change, and the stored value keeps its original format.
    EXPECT_EQ(count("SELECT FONE FROM logins.usuario WHERE ID = " + u), srv::Auth::scramble("55 (11) 98765-4321"));
    EXPECT_EQ(s.call("ContaEmailChave", {"nova-dona@example.com", "minha1!"}).status, 200);
    EXPECT_EQ(takeMail("nova-dona@example.com").size(), 1u);
    // The new address was never confirmed, and that pending request does not stand in the way of
    // the deletion.
    EXPECT_EQ(s.call("ContaExcluir", {"Confirmo", "minha1!"}).status, 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM logins.usuario WHERE ID = " + u), "0");
}
