#pragma once
// Problem reports and uploaded traces. The server decides who sees what: a user his
// own reports, the administrator (access level 5) every report and the answers.

#include "Auth.h"
#include "Storage.h"

#include <string>

namespace srv {

class Reports {
public:
    explicit Reports(Storage &storage) : m_storage(storage) {}

    static constexpr int kAdministrador = 5;
    static constexpr size_t kMaxLog = 65500;

    // ID, DATA_REP, RESUMO newest first: the caller's own, or for the administrator all
    // of them (only the unanswered with `pendentes`).
    std::string listar(const Caller &c, bool pendentes);
    // One report with its answer, for its reporter or the administrator.
    std::string ler(const Caller &c, int64_t id);
    // Id 0 inserts a new report of the caller, any other id updates the caller's own.
    // Answers the report's id.
    int64_t gravar(const Caller &c, int64_t id, const std::string &resumo, const std::string &tipo,
                   const std::string &form, const std::string &relato);
    // The administrator's answer.
    void responder(const Caller &c, int64_t id, const std::string &retorno);
    // Stores an uploaded trace or a form's debug snapshot (cut to its last kMaxLog bytes)
    // under the caller's name; `form` is "Log", "Rolagens" or "Teste". Answers its id.
    int64_t enviarLog(const Caller &c, const std::string &texto, const std::string &form = "Log");

private:
    Storage &m_storage;
};

}
