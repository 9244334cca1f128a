/*
 * Issues device keys, exchanges them for sessions and deletes them. The table holds hashes, so the
 * plain key exists only in what emitir returns, and entrar and revogar hash the text they are
 * given to find its row. Each successful entrar renews the key's last use, from which its expiry
 * is counted.
 */
#include "Dispositivos.h"

#include "Util.h"

namespace srv {

namespace {

bool formaValida(const std::string &chave)
{
    // Bounds the caller's text before it is hashed or the database is asked.
    return !chave.empty() && chave.size() <= 256;
}

}

std::string Dispositivos::emitir(const Caller &c)
{
    const std::string chave = Auth::newToken();
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        conn->exec("INSERT INTO logins.dispositivo (ID_USU, CHAVE, CRIADA, USADA) VALUES (?, ?, ?, ?)",
                   {Value(c.userId), Value(Auth::tokenHash(chave)), Value(nowSeconds()), Value(nowSeconds())});
    });
    return chave;
}

SignIn Dispositivos::entrar(const std::string &email, const std::string &chave, const std::string &peer)
{
    SignIn out;
    if (!formaValida(chave) || email.size() > Auth::kMaxEmailBytes)
        return out;
    const int64_t t = nowSeconds();
    // 180 days of 86400 seconds, 15552000 in all: a key last used exactly that long ago still
    // works, one second more and it does not.
    const int64_t limite = t - kDiasSemUso * 86400;
    auto conn = m_storage.acquire();
    int64_t idChave = 0;
    const auto formas = Auth::emailForms(email);
    conn->query("SELECT d.ID, u.ID, u.USUARIO, u.ACESSO FROM logins.dispositivo d"
                " JOIN logins.usuario u ON u.ID = d.ID_USU WHERE d.CHAVE = ? AND d.USADA >= ?"
                " AND u.EMAIL IN (?, ?, ?)",
                {Value(Auth::tokenHash(chave)), Value(limite), Value(formas[0]), Value(formas[1]), Value(formas[2])},
                [&](const Row &r) {
                    idChave = valueInt(r[0]);
                    out.userId = valueInt(r[1]);
                    out.usuario = valueText(r[2]);
                    out.acesso = int(valueInt(r[3]));
                    return false;
                });
    if (!idChave)
        return SignIn{};
    conn->writeTransaction([&] {
        // Clears expired keys of all accounts, using the same limit as the query above, so the key
        // being used is not among them.
        conn->exec("DELETE FROM logins.dispositivo WHERE USADA < ?", {Value(limite)});
        conn->exec("UPDATE logins.dispositivo SET USADA = ? WHERE ID = ?", {Value(t), Value(idChave)});
        Auth::rememberAddress(*conn, out.userId, peer);
        Auth::openSession(*conn, m_settings, out);
    });
    Auth::pruneSessions(*conn);
    out.ok = true;
    return out;
}

void Dispositivos::revogar(const std::string &chave)
{
    if (!formaValida(chave))
        return;
    auto conn = m_storage.acquire();
    conn->writeTransaction(
        [&] { conn->exec("DELETE FROM logins.dispositivo WHERE CHAVE = ?", {Value(Auth::tokenHash(chave))}); });
}

}
