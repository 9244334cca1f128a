#pragma once
// Device keys: a revocable stand-in for the password that a copy of the program
// keeps when its user asks it to remember the sign-in. A key opens ordinary
// sessions; only its hash is stored; a key unused for too long stops working.

#include "Auth.h"
#include "Settings.h"
#include "Storage.h"

#include <string>

namespace srv {

class Dispositivos {
public:
    Dispositivos(Storage &storage, const Settings &settings) : m_storage(storage), m_settings(settings) {}

    // A new key for the caller's account (the signed-in device).
    std::string emitir(const Caller &c);
    // Opens a session with a key issued to the account of this e-mail: the same
    // answer as a password sign-in, or "" when the key is unknown, revoked,
    // expired or belongs to another account.
    SignIn entrar(const std::string &email, const std::string &chave, const std::string &peer);
    // Forgets a key; unknown keys are no error.
    void revogar(const std::string &chave);

    static constexpr int64_t kDiasSemUso = 180;

private:
    Storage &m_storage;
    const Settings &m_settings;
};

}
