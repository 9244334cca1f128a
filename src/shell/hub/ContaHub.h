#pragma once
// The account page ("Meus Dados") among the hub's pages.

class TFrmConta;
class TFrmInter;

namespace Shell {

// Adds the account page to the hub's pages; its BtnCadastroClick shows it, its back
// button returns to TabInter, and deleting the account closes the hub.
TFrmConta *HospedarContaHub(TFrmInter *hub);

}
