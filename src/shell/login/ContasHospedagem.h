#pragma once
// Where the account pages live in the sign-in form: registration and recovery.

class TFrmLogin;
class TPaginaCadastro;
class TPaginaRecupera;

namespace Shell {

struct TPaginasLogin {
    TPaginaCadastro *cadastro = nullptr;
    TPaginaRecupera *recupera = nullptr;
};

// Puts the registration page into TabCadastro and the recovery page into TabEsqueci and
// wires "Cadastrar", the back buttons and the sign-in after a registration.
TPaginasLogin HospedarContasLogin(TFrmLogin *f);

}
