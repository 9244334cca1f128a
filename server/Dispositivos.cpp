#include "Dispositivos.h"

#include "Util.h"

#include <sodium.h>


namespace srv {

namespace {

std::string chaveNova()
{
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    return hex;
}

bool formaValida(const std::string &chave)
{
    return !chave.empty() && chave.size() <= 256;
}

}

std::string Dispositivos::emitir(const Caller &c)
{
    const std::string chave = chaveNova();
    auto conn = m_storage.acquire();
    conn->writeTransaction([&] {
        conn->exec("INSERT INTO logins.dispositivo (ID_USU, CHAVE, CRIADA, USADA) VALUES (?, ?, ?, ?)",
                   {Value(c.userId), Value(Auth::tokenHash(chave)), Value(nowSeconds()), Value(nowSeconds())});
    });
    return chave;
}

SignIn Dispositivos::entrar(const std::string &email, const std::string &chave)
{
    SignIn out;
    if (!formaValida(chave) || email.size() > 320) // no account has a longer address
        return out;
    const int64_t t = nowSeconds();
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
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    out.token = hex;
    const int64_t expira = t + int64_t(m_settings.sessionHours) * 3600;
    conn->writeTransaction([&] {
        conn->exec("DELETE FROM logins.dispositivo WHERE USADA < ?", {Value(limite)});
        conn->exec("UPDATE logins.dispositivo SET USADA = ? WHERE ID = ?", {Value(t), Value(idChave)});
        conn->exec("DELETE FROM logins.sessao WHERE EXPIRA < ?", {Value(t)});
        conn->exec("INSERT INTO logins.sessao (ID_USU, TOKEN, EXPIRA) VALUES (?, ?, ?)",
                   {Value(out.userId), Value(Auth::tokenHash(out.token)), Value(expira)});
    });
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
