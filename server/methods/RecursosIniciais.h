#pragma once
// The rows a new character's belongings start with: the starting money (ID_ITEM 1, "D",
// "E") and bought rows ("C", "S"), checked column by column from a client's JSON object.
#include "Storage.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace srv {

struct LinhaRecursos {
    std::vector<std::pair<const char *, Value>> valores; // ID_PER and ID_CMP are the server's
    bool dinheiro = false;
};

// Refuses (MethodError 400) a column outside the list, a bad number or another kind of
// row; comEstado admits QUEBRAR and PV as well.
LinhaRecursos linhaRecursos(const nlohmann::json &o, bool comEstado);

}
