/*
 * Serves the account calls: registration, password recovery, and the signed-in user's own data,
 * password, e-mail and removal. Two dispatchers route a method name to its handler, which checks
 * the form of its parameters before it touches the database. Flows that need proof of an address
 * run in two calls: the first stores a hashed key with issueKey and mails the plain one, the
 * second runs checkKey and then spendKey, which makes the change in the same transaction that
 * deletes the key. Refusals are thrown as MethodError with an HTTP-like status and a text for the
 * user.
 */
#include "Accounts.h"

#include "Campanhas.h"
#include "methods/Personagens.h"

#include "Util.h"

#include <Contas.h>
#include <Texto.h>
#include <sodium.h>

#include <cstdio>

namespace srv {

namespace {

using json = nlohmann::json;

// Used when registering; the text after it serves a signed-in user who asks for an address that
// another account holds.
const char *kTaken = "e-Mail já Cadastrado, Solicite a Recuperação da Senha!";
const char *kTakenOther = "e-Mail já Cadastrado em outra conta, Solicite a Recuperação da Senha!";
// Covers a key that was not issued, has expired, or was spent by a concurrent call, without
// telling which.
const char *kKeyMissing = "Chave inválida ou expirada. Solicite uma nova chave.";
const char *kKeyWrong = "A Chave Não Confere.";
const char *kKeyExhausted = "Tentativas esgotadas. Solicite uma nova chave.";
// Answers both the request limits and a target that already has kMaxPending keys waiting.
const char *kTooMany = "Muitas chaves pedidas. Aguarde alguns minutos e tente novamente.";
const char *kTooManyTries = "Muitas tentativas de chave. Aguarde alguns minutos e tente novamente.";
const char *kConfirm = "A Senha Não Confere.";
const char *kName = "Informe o Nome ou Apelido.";
const char *kPhone = "Deve ser um número de Telefone completo para recuperar a Senha.";
// Worded as a condition because recuperaChave returns it whether or not a key was sent.
const char *kRecovery = "Se o e-mail e o telefone conferirem com um cadastro, a chave para criar uma nova senha "
                        "foi enviada para o e-mail.";

// Reads one positional parameter as text, so handlers compare strings whatever JSON type the
// client sent: true and 1 both become "1", and null becomes empty. Fractions, arrays and objects
// are refused. The handlers call needCount before they index.
std::string arg(const json &p, size_t i)
{
    const auto &v = p.at(i);
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<int64_t>());
    if (v.is_boolean())
        return v.get<bool>() ? "1" : "0";
    if (v.is_null())
        return {};
    throw MethodError(400, "Parâmetro inválido.");
}

// The limit is in UTF-8 bytes, not characters: an "é" counts as two.
void needLength(const std::string &s, size_t max, const char *what)
{
    if (s.size() > max)
        throw MethodError(400, std::string(what) + " longo demais.");
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string trimmed(const std::string &s)
{
    return q(s).trimmed().toStdString();
}

// The address as stored, or a refusal with the format check's text.
std::string checkedEmail(const std::string &email)
{
    needLength(email, 254, "E-mail");
    const std::string lower = Auth::normaliseEmail(email);
    const QString problem = Uteis::ValidateEmail(q(lower));
    if (!problem.isEmpty())
        throw MethodError(400, problem.trimmed().toStdString());
    return lower;
}

// Runs the length cap first, then the composition rules, then the comparison with the
// confirmation, so the user gets the first problem in that order.
void checkNewPassword(const std::string &senha, const std::string &confirma)
{
    needLength(senha, 512, "Senha");
    const std::string problem = Accounts::passwordProblem(senha);
    if (!problem.empty())
        throw MethodError(400, problem);
    if (senha != confirma)
        throw MethodError(400, kConfirm);
}

void checkName(const std::string &nome)
{
    needLength(nome, 200, "Nome");
    if (trimmed(nome).empty())
        throw MethodError(400, kName);
}

// The phone as the page shows it, with its mask: complete when longer than 9, as the
// page judges it (a text such as "Não informar" passes there too).
void checkPhone(const std::string &fone)
{
    needLength(fone, 40, "Telefone");
    if (q(fone).trimmed().size() <= 9)
        throw MethodError(400, kPhone);
}

// Ties a key to its kind, account and target, so one issued for recovery does not match as an
// e-mail change, nor for another address. The line breaks keep neighbouring fields apart: account
// 1 with target "23" must not read like account 12 with target "3". Issue and check have to pass
// the same alvo text, which is why addresses come from checkedEmail.
std::string keyHash(const std::string &tipo, int64_t idUsu, const std::string &alvo, const std::string &key)
{
    return Auth::tokenHash(tipo + '\n' + std::to_string(idUsu) + '\n' + alvo + '\n' + key);
}

// Keys are compared in capitals and without the blanks a mail program may add.
std::string normaliseKey(const std::string &key)
{
    // Capitals lose nothing here, since issueKey draws from digits and capital letters alone.
    return q(key).trimmed().toUpper().toStdString();
}

}

// Keep this list in step with callPublic: a name accepted here without a branch there ends in its
// 404.
bool Accounts::isPublic(const std::string &m)
{
    return m == "Parceiros" || m == "CadastroChave" || m == "CadastroConcluir" || m == "RecuperaChave"
           || m == "RecuperaSenha";
}

bool Accounts::isOwn(const std::string &m)
{
    return m == "ContaDados" || m == "ContaGravar" || m == "ContaSenha" || m == "ContaEmailChave"
           || m == "ContaEmailConfirma" || m == "ContaExcluir";
}

// Returns the text of the problem, or an empty string when the password is acceptable. The length
// is counted in UTF-16 units of the QString, unlike the byte limits of needLength.
std::string Accounts::passwordProblem(const std::string &senha)
{
    const QString s = q(senha);
    if (s.size() < 4)
        return "A Senha deve ter no mínimo 4 Caracteres, com letra, número e caracter especial!";
    // Each helper keeps one class of character, so an empty result means that class is absent:
    // "abc1" is long enough but has no symbol and is refused.
    if (Uteis::DigitsOnly(s).isEmpty() || Uteis::LettersOnly(s).isEmpty() || Uteis::SymbolsOnly(s).isEmpty())
        return "A Senha deve conter Letras, Números e Caracteres Especiais";
    return {};
}

// Reduces a phone to digits without a leading 55, so that "+55 (11) 98765-4321" and "(11)
// 98765-4321" both give 11987654321. Both sides of a comparison have to pass through here.
std::string Accounts::phoneDigits(const std::string &fone)
{
    std::string d = Uteis::DigitsOnly(q(fone)).toStdString();
    if (d.rfind("55", 0) == 0)
        d.erase(0, 2);
    return d;
}

json Accounts::callPublic(const std::string &m, const json &p, const std::string &peer)
{
    if (m == "Parceiros")
        return parceiros();
    if (m == "CadastroChave")
        return cadastroChave(p, peer);
    if (m == "CadastroConcluir")
        return cadastroConcluir(p, peer);
    if (m == "RecuperaChave")
        return recuperaChave(p, peer);
    if (m == "RecuperaSenha")
        return recuperaSenha(p, peer);
    throw MethodError(404, "Método desconhecido: " + m);
}

// The account acted on comes from the Caller, not from a parameter. The peer goes to the handlers
// that check a password or a key, for their limits.
json Accounts::callOwn(const Caller &c, const std::string &m, const json &p, const std::string &peer)
{
    if (m == "ContaDados")
        return contaDados(c);
    if (m == "ContaGravar")
        return contaGravar(c, p);
    if (m == "ContaSenha")
        return contaSenha(c, p, peer);
    if (m == "ContaEmailChave")
        return contaEmailChave(c, p, peer);
    if (m == "ContaEmailConfirma")
        return contaEmailConfirma(c, p, peer);
    if (m == "ContaExcluir")
        return contaExcluir(c, p, peer);
    throw MethodError(404, "Método desconhecido: " + m);
}

// Holds back requests for keys by address and by peer together, so neither many peers for one
// address nor many addresses from one peer get round it. The handlers call it before they look the
// account up, so unknown addresses are limited too.
void Accounts::limitRequests(const std::string &email, const std::string &peer)
{
    const auto &s = m_auth.settings();
    if (!m_auth.withinLimits({{"kr:e:" + email, s.keyRequestsPerEmail}, {"kr:p:" + peer, s.keyRequestsPerPeer}},
                             std::chrono::minutes(s.keyWindowMinutes)))
        throw MethodError(429, kTooMany);
}

// Has its own "kt" counters, apart from the "kr" ones for requests. It also bounds guessing across
// successive keys, as TENTATIVAS counts per stored key and a new key starts afresh.
void Accounts::limitTries(const std::string &email, const std::string &peer)
{
    const auto &s = m_auth.settings();
    if (!m_auth.withinLimits({{"kt:e:" + email, s.keyTriesPerEmail}, {"kt:p:" + peer, s.keyTriesPerPeer}},
                             std::chrono::minutes(s.keyWindowMinutes)))
        throw MethodError(429, kTooManyTries);
}

// Draws a key and stores its hash; the plain text leaves through the key parameter for the mail.
// Registration passes account 0 with the address as alvo, recovery the account with an empty alvo,
// an e-mail change both. The key is filled in even when false is returned, but then it was not
// stored and must not be sent.
bool Accounts::issueKey(const std::string &tipo, int64_t idUsu, const std::string &alvo, std::string &key)
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    key.clear();
    // Six characters out of 36 give 36^6, about 2.18 billion keys. randombytes_uniform draws
    // without the bias a remainder would bring.
    for (int i = 0; i < 6; ++i)
        key += alphabet[randombytes_uniform(36)];
    bool issued = false;
    auto c = m_storage.acquire();
    c->writeTransaction([&] {
        // Expired keys go first, or they would count as pending. Counting and inserting in one
        // write transaction keeps two concurrent requests from both taking the last place.
        c->exec("DELETE FROM logins.chave WHERE EXPIRA < ?", {Value(nowSeconds())});
        const auto pending = c->scalar("SELECT COUNT(*) FROM logins.chave WHERE TIPO = ? AND ID_USU = ? AND ALVO = ?",
                                       {Value(tipo), Value(idUsu), Value(alvo)});
        if (pending && valueInt(*pending) >= kMaxPending)
            return;
        c->exec("INSERT INTO logins.chave (TIPO, ID_USU, ALVO, HASH, EXPIRA) VALUES (?, ?, ?, ?, ?)",
                {Value(tipo), Value(idUsu), Value(alvo), Value(keyHash(tipo, idUsu, alvo, key)),
                 Value(nowSeconds() + kKeyMinutes * 60)});
        issued = true;
    });
    return issued;
}

// Checks a typed key without using it up, and returns its hash for spendKey. The split lets
// callers do slow password hashing in between, with no write transaction open.
std::string Accounts::checkKey(const std::string &tipo, int64_t idUsu, const std::string &alvo,
                               const std::string &typed)
{
    const std::string hash = keyHash(tipo, idUsu, alvo, normaliseKey(typed));
    auto c = m_storage.acquire();
    // Set inside the transaction but thrown after it: an exception from within would undo the
    // count of the failed try.
    const char *refusal = nullptr;
    // The try is counted in its own transaction, so a refusal still uses it up.
    c->writeTransaction([&] {
        c->exec("DELETE FROM logins.chave WHERE EXPIRA < ?", {Value(nowSeconds())});
        int64_t match = 0;
        int rows = 0;
        // Several keys can be pending for one target and a match with any is enough, so the
        // callback returns true to read on through all rows. A match of 0 stands for none found,
        // which relies on row IDs not being 0.
        c->query("SELECT ID, HASH FROM logins.chave WHERE TIPO = ? AND ID_USU = ? AND ALVO = ?",
                 {Value(tipo), Value(idUsu), Value(alvo)}, [&](const Row &r) {
                     ++rows;
                     if (constantTimeEquals(valueText(r[1]), hash))
                         match = valueInt(r[0]);
                     return true;
                 });
        if (rows == 0) {
            refusal = kKeyMissing;
            return;
        }
        if (match == 0) {
            // There is no telling which pending key was meant, so a wrong try counts against all
            // of them. The update comes before the delete so that this try is included: a key at
            // kMaxTries - 1 is removed now.
            c->exec("UPDATE logins.chave SET TENTATIVAS = TENTATIVAS + 1 WHERE TIPO = ? AND ID_USU = ? AND ALVO = ?",
                    {Value(tipo), Value(idUsu), Value(alvo)});
            const int64_t gone = c->exec("DELETE FROM logins.chave WHERE TIPO = ? AND ID_USU = ? AND ALVO = ?"
                                         " AND TENTATIVAS >= ?",
                                         {Value(tipo), Value(idUsu), Value(alvo), Value(int64_t(kMaxTries))});
            refusal = gone > 0 ? kKeyExhausted : kKeyWrong;
        }
    });
    if (refusal)
        throw MethodError(403, refusal);
    return hash;
}

// Deletes the key and runs the caller's change in one transaction. If work throws, the deletion is
// undone as well and the key can be used again. The work has to use the connection it is given, as
// statements on another one would fall outside this transaction.
void Accounts::spendKey(const std::string &tipo, int64_t idUsu, const std::string &alvo, const std::string &hash,
                        const std::function<void(Connection &)> &work)
{
    auto c = m_storage.acquire();
    c->writeTransaction([&] {
        // Single use: every key of this kind for this target goes with it; a
        // concurrent use that got here first leaves nothing to delete.
        const int64_t gone = c->exec("DELETE FROM logins.chave WHERE TIPO = ? AND ID_USU = ? AND ALVO = ? AND HASH = ?"
                                     " AND EXPIRA >= ?",
                                     {Value(tipo), Value(idUsu), Value(alvo), Value(hash), Value(nowSeconds())});
        if (gone == 0)
            throw MethodError(403, kKeyMissing);
        c->exec("DELETE FROM logins.chave WHERE TIPO = ? AND ID_USU = ? AND ALVO = ?",
                {Value(tipo), Value(idUsu), Value(alvo)});
        work(*c);
    });
}

// Lets the mailer's exceptions through; each handler decides what the user is told.
void Accounts::send(const std::string &to, const std::string &subject, const std::string &body)
{
    Mail mail;
    mail.to = to;
    mail.subject = subject;
    mail.body = body;
    m_mailer.send(mail);
}

json Accounts::parceiros()
{
    auto c = m_storage.acquire();
    return c->recordText("SELECT PARCEIRO FROM logins.parceiros WHERE STATUS > 0 ORDER BY 1", {});
}

// CadastroChave(email): e-mails a registration key to an address not yet taken.
json Accounts::cadastroChave(const json &p, const std::string &peer)
{
    needCount(p, 1);
    const std::string email = checkedEmail(arg(p, 0));
    limitRequests(email, peer);
    {
        // The braces return the connection before issueKey acquires its own, so a request does not
        // hold two at once.
        auto c = m_storage.acquire();
        if (Auth::accountOf(*c, email))
            throw MethodError(409, kTaken);
    }
    std::string key;
    // Account 0 stands for an account that does not exist yet; the address alone identifies the
    // target.
    if (!issueKey("C", 0, email, key))
        throw MethodError(429, kTooMany);
    try {
        send(email, "Chave de Liberação para o Aplicativo Tavro", "Sua Chave de liberação é " + key);
    } catch (const std::exception &e) {
        // A failed mail is answered as ordinary text, not as an error status, while the details go
        // to stderr. The stored key stays until it expires.
        std::fprintf(stderr, "tavro-server: CadastroChave: %s\n", e.what());
        return "Não foi possível enviar o e-mail. Tente novamente mais tarde.";
    }
    return "Chave enviada para " + email + ". Digite-a no campo Chave de Validação.";
}

// CadastroConcluir(email, chave, nome, senha, confirma, fone, naoverfone, parceiro):
// creates the account and answers the sign-in record (ID, USUARIO, ACESSO, TOKEN).
json Accounts::cadastroConcluir(const json &p, const std::string &peer)
{
    needCount(p, 8);
    const std::string email = checkedEmail(arg(p, 0));
    const std::string chave = arg(p, 1), nome = arg(p, 2), senha = arg(p, 3), confirma = arg(p, 4),
                      fone = arg(p, 5), naoVerFone = arg(p, 6) == "1" ? "1" : "0", parceiro = arg(p, 7);
    needLength(chave, 64, "Chave");
    needLength(parceiro, 200, "Parceiro");
    checkName(nome);
    checkNewPassword(senha, confirma);
    checkPhone(fone);
    // Placed after the form checks, so a badly filled form does not use up a try.
    limitTries(email, peer);
    {
        auto c = m_storage.acquire();
        if (Auth::accountOf(*c, email))
            throw MethodError(409, kTaken);
    }
    // The key first: a wrong one costs no hashing.
    const std::string keyHashed = checkKey("C", 0, email, chave);
    const std::string hash = m_auth.hashPassword(senha);
    spendKey("C", 0, email, keyHashed, [&](Connection &c) {
        // Checked again inside the transaction: two completions cannot both win.
        if (Auth::accountOf(c, email))
            throw MethodError(409, kTaken);
        // Phone, address and name are stored scrambled, while the password is stored as a hash. An
        // empty partner becomes NULL.
        c.exec("INSERT INTO logins.usuario (DATA_CADASTRO, ACESSO, FONE, EMAIL, SENHA, USUARIO, PARCEIRO, NAOVERFONE)"
               " VALUES (?, 0, ?, ?, ?, ?, ?, ?)",
               {Value(localTime("%Y-%m-%d %H:%M:%S")), Value(Auth::scramble(fone)), Value(Auth::scramble(email)), Value(hash),
                Value(Auth::scramble(nome)), parceiro.empty() ? Value() : Value(parceiro), Value(naoVerFone)});
    });
    // Signs in through the ordinary path, with the plain password, once the new row is in place.
    return signInRecord(m_auth.signIn(email, senha, peer));
}

// RecuperaChave(email, fone): the same answer whether or not the account exists.
json Accounts::recuperaChave(const json &p, const std::string &peer)
{
    needCount(p, 2);
    const std::string email = checkedEmail(arg(p, 0));
    const std::string fone = arg(p, 1);
    needLength(fone, 40, "Telefone");
    limitRequests(email, peer);
    int64_t id = 0;
    std::string stored;
    {
        auto c = m_storage.acquire();
        // An address may be stored in any of three forms, so the lookup asks for them all. The
        // callback returns false to stop at the first row, the one with the lowest ID.
        const auto forms = Auth::emailForms(email);
        c->query("SELECT ID, FONE FROM logins.usuario WHERE EMAIL IN (?, ?, ?) ORDER BY ID",
                 {Value(forms[0]), Value(forms[1]), Value(forms[2])}, [&](const Row &r) {
                     id = valueInt(r[0]);
                     stored = valueText(r[1]);
                     return false;
                 });
    }
    const std::string storedDigits =
        phoneDigits(Uteis::PersonalDataScrambler(QStringLiteral("D"), q(stored)).toStdString());
    const std::string typedDigits = phoneDigits(fone);
    std::string key;
    // The test for empty digits matters: a stored "Não informar" reduces to no digits and would
    // otherwise equal a phone left blank. issueKey stands last, so a key is stored only after the
    // account and phone have matched.
    if (id != 0 && !typedDigits.empty() && constantTimeEquals(storedDigits, typedDigits) && issueKey("R", id, "", key)) {
        try {
            send(email, "Recuperação de Conta",
                 "Sua chave para criar uma nova senha é " + key + "\rEla vale por " + std::to_string(kKeyMinutes)
                     + " minutos. Caso não tenha pedido a recuperação, ignore esta mensagem: sua senha continua a mesma.");
        } catch (const std::exception &e) {
            // The failure goes to the log alone; telling the caller would reveal that the e-mail
            // and phone had matched.
            std::fprintf(stderr, "tavro-server: RecuperaChave: %s\n", e.what());
        }
    }
    return kRecovery;
}

// RecuperaSenha(email, chave, senha, confirma): sets a new password with a reset key.
json Accounts::recuperaSenha(const json &p, const std::string &peer)
{
    needCount(p, 4);
    const std::string email = checkedEmail(arg(p, 0));
    const std::string chave = arg(p, 1), senha = arg(p, 2), confirma = arg(p, 3);
    needLength(chave, 64, "Chave");
    checkNewPassword(senha, confirma);
    limitTries(email, peer);
    int64_t id = 0;
    {
        auto c = m_storage.acquire();
        id = Auth::accountOf(*c, email);
    }
    // An unknown address takes the same path, against account 0, which never
    // holds a reset key: the same answer in the same time. A password is hashed
    // only for a right key.
    const std::string keyHashed = checkKey("R", id, "", chave);
    const std::string hash = m_auth.hashPassword(senha);
    // The password change and the end of the sessions and devices stand or fall together with the
    // use of the key.
    spendKey("R", id, "", keyHashed, [&](Connection &c) {
        c.exec("UPDATE logins.usuario SET SENHA = ? WHERE ID = ?", {Value(hash), Value(id)});
        // Whoever knew the old password may hold a session or a remembered device: both end.
        c.exec("DELETE FROM logins.sessao WHERE ID_USU = ?", {Value(id)});
        c.exec("DELETE FROM logins.dispositivo WHERE ID_USU = ?", {Value(id)});
    });
    // Reached only if the transaction went through; after a failure, m_auth keeps its sessions
    // just as the table does.
    m_auth.forgetSessionsOf(id);
    return "Senha alterada com sucesso! Entre com a nova senha. Por segurança, todas as sessões desta conta foram "
           "encerradas e os logins lembrados nos dispositivos foram esquecidos.";
}

// Held back as at sign-in: a borrowed session is no way to guess the password.
void Accounts::requireCurrentPassword(const Caller &c, const std::string &senha, const std::string &peer)
{
    needLength(senha, 512, "Senha");
    if (!m_auth.checkPassword(c.userId, senha, peer))
        throw MethodError(403, "A Senha atual não confere.");
}

// The phone comes back as its last four digits only: it is what recovery asks
// for, so a borrowed session must not read it whole.
json Accounts::contaDados(const Caller &c)
{
    auto conn = m_storage.acquire();
    std::string final4;
    // If there is no phone row, final4 stays empty and the answer carries an empty FONE.
    if (const auto f = conn->scalar("SELECT FONE FROM logins.usuario WHERE ID = ?", {Value(c.userId)})) {
        const std::string d = phoneDigits(Auth::unscramble(valueText(*f)));
        // More than four digits are required, as a phone of exactly four would be shown whole:
        // 11987654321 gives "4321", while "4321" gives nothing.
        if (d.size() > 4)
            final4 = d.substr(d.size() - 4);
    }
    // The shortened phone is bound as a value under the column's own name, so the record keeps its
    // usual fields.
    return conn->recordText("SELECT ID, EMAIL, USUARIO, CAST(? AS TEXT) AS FONE, PARCEIRO, CONVITE, NAOVERFONE"
                            " FROM logins.usuario WHERE ID = ?",
                            {Value(final4), Value(c.userId)});
}

// ContaGravar(nome, fone, parceiro, convite, naoverfone): the caller's own row;
// an empty phone keeps the one stored.
json Accounts::contaGravar(const Caller &c, const json &p)
{
    needCount(p, 5);
    const std::string nome = arg(p, 0), fone = arg(p, 1), parceiro = arg(p, 2), convite = arg(p, 3),
                      naoVerFone = arg(p, 4) == "1" ? "1" : "0";
    checkName(nome);
    // contaDados hands out just four digits, so the page cannot send the full phone back. A blank
    // one therefore means "unchanged" and skips checkPhone.
    const bool mantemFone = q(fone).trimmed().isEmpty();
    if (!mantemFone)
        checkPhone(fone);
    needLength(parceiro, 200, "Parceiro");
    // An empty convite is allowed and is written as NULL, unlike an empty partner, which keeps the
    // stored value.
    if (!convite.empty() && convite != "0" && convite != "1" && convite != "2")
        throw MethodError(400, "Opção de convites inválida.");
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        // The partner is kept when the page leaves it on the first entry.
        conn->exec("UPDATE logins.usuario SET DATA_CADASTRO = ?, FONE = CASE WHEN ? = 1 THEN FONE ELSE ? END,"
                   " USUARIO = ?, PARCEIRO = CASE WHEN ? = '' THEN PARCEIRO ELSE ? END, CONVITE = ?, NAOVERFONE = ?"
                   " WHERE ID = ?",
                   {Value(localTime("%Y-%m-%d %H:%M:%S")), Value(int64_t(mantemFone ? 1 : 0)),
                    Value(Auth::scramble(fone)), Value(Auth::scramble(nome)), Value(parceiro), Value(parceiro),
                    convite.empty() ? Value() : Value(convite), Value(naoVerFone), Value(c.userId)});
    });
    return true;
}

// ContaSenha(atual, nova, confirma)
json Accounts::contaSenha(const Caller &c, const json &p, const std::string &peer)
{
    needCount(p, 3);
    const std::string atual = arg(p, 0), nova = arg(p, 1), confirma = arg(p, 2);
    needLength(atual, 512, "Senha");
    checkNewPassword(nova, confirma);
    // Wrong tries are held back as at sign-in: a stolen session is no way to guess.
    if (!m_auth.checkPassword(c.userId, atual, peer))
        throw MethodError(403, "A Senha atual não confere.");
    // Hashed before a connection is taken, so the slow step holds up neither the pool nor a write
    // transaction.
    const std::string hash = m_auth.hashPassword(nova);
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        conn->exec("UPDATE logins.usuario SET SENHA = ? WHERE ID = ?", {Value(hash), Value(c.userId)});
        // Whoever knew the old password may hold a session or a remembered device:
        // other sessions end and every device key goes; this session stays.
        conn->exec("DELETE FROM logins.sessao WHERE ID_USU = ? AND ID <> ?", {Value(c.userId), Value(c.sessionId)});
        conn->exec("DELETE FROM logins.dispositivo WHERE ID_USU = ?", {Value(c.userId)});
    });
    // Takes the user's id alone, so it is not limited to the other sessions; what spares the
    // current one is its row, left in logins.sessao above.
    m_auth.forgetSessionsOf(c.userId);
    return "Senha alterada com sucesso! Por segurança, as outras sessões desta conta foram encerradas e os logins "
           "lembrados nos dispositivos foram esquecidos: entre neles com a nova senha.";
}

// ContaEmailChave(novo, senha): e-mails a key to the new address once the
// current password is given.
json Accounts::contaEmailChave(const Caller &c, const json &p, const std::string &peer)
{
    needCount(p, 2);
    const std::string email = checkedEmail(arg(p, 0));
    // Comes before the lookup, so a caller without the password does not learn whether the address
    // is taken.
    requireCurrentPassword(c, arg(p, 1), peer);
    limitRequests(email, peer);
    {
        auto conn = m_storage.acquire();
        // accountOf gives 0 for a free address; the caller's own id and another account's id get
        // different refusals.
        const int64_t owner = Auth::accountOf(*conn, email);
        if (owner == c.userId)
            throw MethodError(400, "Este já é o e-mail da sua conta.");
        if (owner != 0)
            throw MethodError(409, kTakenOther);
    }
    std::string key;
    // Tied to both the account and the new address, so the key cannot confirm a different address
    // or serve another user.
    if (!issueKey("E", c.userId, email, key))
        throw MethodError(429, kTooMany);
    try {
        send(email, "Confirmação de E-mail", "Sua chave para confirmar o novo e-mail da sua conta é " + key);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tavro-server: ContaEmailChave: %s\n", e.what());
        return "Não foi possível enviar o e-mail. Tente novamente mais tarde.";
    }
    return "Chave enviada para " + email + ". Digite-a para confirmar o novo e-mail.";
}

// ContaEmailConfirma(novo, chave)
json Accounts::contaEmailConfirma(const Caller &c, const json &p, const std::string &peer)
{
    needCount(p, 2);
    const std::string email = checkedEmail(arg(p, 0));
    const std::string chave = arg(p, 1);
    needLength(chave, 64, "Chave");
    limitTries(email, peer);
    // No password is asked for here, since contaEmailChave required it before the key was issued.
    // An address other than the one asked for finds no key and is refused.
    const std::string keyHashed = checkKey("E", c.userId, email, chave);
    spendKey("E", c.userId, email, keyHashed, [&](Connection &conn) {
        // The address may have been registered since the key was mailed, so it is looked up again
        // inside the transaction. A refusal here leaves the key unspent.
        const int64_t owner = Auth::accountOf(conn, email);
        if (owner != 0 && owner != c.userId)
            throw MethodError(409, kTakenOther);
        conn.exec("UPDATE logins.usuario SET EMAIL = ? WHERE ID = ?", {Value(Auth::scramble(email)), Value(c.userId)});
    });
    return "E-mail alterado com sucesso!";
}

// ContaExcluir(confirmacao, senha): the account with its campaigns and
// characters, in one transaction, once the confirm word and the current
// password are given. Answers the ids removed, for the client's local clean-up.
json Accounts::contaExcluir(const Caller &c, const json &p, const std::string &peer)
{
    needCount(p, 2);
    // Blanks around the word and its capitals do not matter: " CONFIRMO " passes.
    if (q(arg(p, 0)).trimmed().toLower() != QLatin1String("confirmo"))
        throw MethodError(400, "Digite Confirmo na caixa acima");
    requireCurrentPassword(c, arg(p, 1), peer);
    // The ids are gathered before anything is deleted: they drive the loops below and form the
    // answer, and the rows they come from will be gone.
    json campanhas = json::array(), personagens = json::array();
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        const Value u(c.userId);
        conn->query("SELECT ID FROM campanha.campanha WHERE ID_USU = ? ORDER BY ID", {u}, [&](const Row &r) {
            campanhas.push_back(valueInt(r[0]));
            return true;
        });
        // Selects by owner, so it includes the user's characters in campaigns run by others, which
        // excluirCampanha below is not called for.
        conn->query("SELECT ID FROM campanha.personagem WHERE ID_USU = ? ORDER BY ID", {u}, [&](const Row &r) {
            personagens.push_back(valueInt(r[0]));
            return true;
        });
        // Read while the sheets and the campaigns' combat documents still exist.
        for (const auto &id : personagens)
            removerAliados(*conn, id.get<int64_t>(), c.userId);
        for (const auto &id : campanhas) {
            excluirCampanha(*conn, id.get<int64_t>());
        }
        // Rows that refer to a character go before the character itself. Nothing here checks how
        // many rows went, so a character already removed with its campaign does no harm.
        for (const auto &id : personagens) {
            const Value k(id.get<int64_t>());
            conn->exec("DELETE FROM campanha.ativos WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.itens WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.magias WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.titulo WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.callback WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.concessao WHERE ID_PER = ?", {k});
            conn->exec("DELETE FROM campanha.personagem WHERE ID = ?", {k});
        }
        // The loop above removed grants by character; this removes those tied to the user.
        conn->exec("DELETE FROM campanha.concessao WHERE ID_USU = ?", {u});
        conn->exec("DELETE FROM logins.alaliacoes WHERE ID_CRITICO = ? OR ID_AVALIADO = ?", {u, u});
        // Reaches the recovery and e-mail keys. Registration keys are stored under account 0 and
        // are not matched.
        conn->exec("DELETE FROM logins.chave WHERE ID_USU = ?", {u});
        conn->exec("DELETE FROM logins.sessao WHERE ID_USU = ?", {u});
        conn->exec("DELETE FROM logins.dispositivo WHERE ID_USU = ?", {u});
        conn->exec("DELETE FROM logins.endereco WHERE ID_USU = ?", {u});
        // Stands last and must remove exactly one row; otherwise the exception undoes all the
        // deletions above.
        if (conn->exec("DELETE FROM logins.usuario WHERE ID = ?", {u}) != 1)
            throw MethodError(404, "Conta não encontrada.");
    });
    m_auth.forgetSessionsOf(c.userId);
    return json{{"campanhas", campanhas}, {"personagens", personagens}};
}

}
