#pragma once
// The addresses kept inside the INI documents that other copies fetch: a sheet's portrait,
// a player's token picture, a scene's background and its placed pictures, the pictures of
// worlds, cities and shops, the master's links sent to the players. Stored only as the
// address columns are (SqlGate::PublicAddress).

#include <IniDocument.h>

#include <string>

namespace srv {

// The first such address the change wrote that may not be stored, as "section key"
// ("" when none): a value the stored document already held passes.
std::string EnderecoRecusado(const std::string &documento, const IniDocument &antes, const IniDocument &depois,
                             bool locais);

// The refusal's message for that "section key".
std::string MensagemEndereco(const std::string &onde);

}
