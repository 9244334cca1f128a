#pragma once
// The server's side of signing in: the password sign-in, the device key that stands in
// for a remembered password, and the version notes shown before anyone signs in.
// Failures of the link come back as EServidor.

#include <QString>

namespace Entrada {

struct TConta {
    bool ok = false;
    QString id;
    QString usuario; // as stored (scrambled)
    int acesso = 0;
    QString token;
};

// Entrar: the password is checked by the server only.
TConta ComSenha(const QString &email, const QString &senha);
// EntrarDispositivo: a key this device received for the account of that e-mail.
TConta ComChave(const QString &email, const QString &chave);
// ChaveDispositivo: a new key for the signed-in account ("" when none came).
QString EmitirChave();
// RevogarDispositivo: the key stops working on the server.
void RevogarChave(const QString &chave);
// Versao: record text with VERSAO and SQLEXEC of the newest version.
QString Versao();

// The answer of a sign-in method read into an account.
TConta LerConta(const QString &registro);

}
