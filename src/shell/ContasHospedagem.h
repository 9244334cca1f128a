#pragma once
// Where the account pages live: the registration and recovery pages in the sign-in
// form, the account page in the hub.

class TFrmConta;
class TFrmInter;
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

// Adds the account page ("Meus Dados") to the hub's pages; its BtnCadastroClick shows it
// and its back button returns to TabInter.
TFrmConta *HospedarContaHub(TFrmInter *hub);

}
