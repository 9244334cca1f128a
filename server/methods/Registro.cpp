/*
 * Holds the table of methods a request can name, and the helpers their handlers share for reading
 * arguments and building replies. The table is built once, by registrars that each add their own
 * entries; a name is then looked up in it and the parameters are checked against the entry found.
 * Handlers read those parameters as text whatever their JSON type, and refuse by throwing
 * MethodError with an HTTP status.
 */
#include "Registro.h"

#include "Settings.h"

#include <RecordText.h>
#include <SqlGate.h>

#include <stdexcept>

namespace srv {

Reply ok(nlohmann::json v)
{
    return Reply{200, nlohmann::json{{"result", std::move(v)}}};
}

Reply error(int status, const std::string &msg)
{
    return Reply{status, nlohmann::json{{"error", msg}}};
}

namespace {

// Integers are tested before numbers in general, because is_number is true for them too and they
// would otherwise be formatted as reals. Null becomes empty text; an array or object is refused.
std::string scalarText(const nlohmann::json &v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<int64_t>());
    if (v.is_number())
        return RecordText::FormatReal(v.get<double>()).toStdString();
    if (v.is_null())
        return {};
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    throw MethodError(400, "Parâmetro inválido.");
}

// Any single value fits any kind, so a number or null passes where text is declared, and a lone
// value passes for a list. An array fits only Lista, and only when flat; an empty one passes.
bool fits(Param kind, const nlohmann::json &v)
{
    if (v.is_primitive())
        return true;
    if (kind != Param::Lista || !v.is_array())
        return false;
    for (const auto &x : v)
        if (!x.is_primitive())
            return false;
    return true;
}

}

// A missing argument reads as empty text, the same as null, so a handler cannot tell an omitted
// optional from a null one.
std::string Args::texto(size_t i) const
{
    return i < m_p.size() ? scalarText(m_p[i]) : std::string();
}

// Accepts both forms that fits lets through: an array is converted element by element, a single
// value is split from its text.
std::vector<std::string> Args::lista(size_t i) const
{
    if (i >= m_p.size())
        return {};
    const auto &v = m_p[i];
    if (v.is_array()) {
        std::vector<std::string> out;
        for (const auto &x : v)
            out.push_back(scalarText(x));
        return out;
    }
    return SqlGate::SplitList(scalarText(v));
}

// Missing or unreadable text gives 0, so callers must treat 0 as no id.
int64_t Args::id(size_t i) const
{
    return parseId(texto(i)).value_or(0);
}

void falhaDeTeste(Chamada &c)
{
    // The commas on both sides make only whole names match: "CriarPDM,X" matches CriarPDM but not
    // Criar. A space after a comma would prevent the match.
    const std::string &lista = c.srv.settings.testFailMethod;
    if (!lista.empty() && ("," + lista + ",").find("," + c.req.method + ",") != std::string::npos)
        throw StorageError("falha de teste depois das gravações");
}

const Caller &Chamada::quem() const
{
    if (!caller)
        throw MethodError(401, "Sessão inválida ou expirada. Entre novamente.");
    return *caller;
}

// A repeated name or a missing handler throws while the table is being built; only Indisponivel
// entries may lack a handler.
void Registro::add(Metodo m)
{
    if (m_indice.count(m.nome))
        throw std::logic_error("método registrado duas vezes: " + m.nome);
    if (m.acesso != Acesso::Indisponivel && !m.fn)
        throw std::logic_error("método sem tratador: " + m.nome);
    // The size before the push is the new entry's position, and the name must be copied before m
    // is moved away.
    m_indice.emplace(m.nome, m_metodos.size());
    m_metodos.push_back(std::move(m));
}

const Metodo *Registro::find(const std::string &nome) const
{
    const auto i = m_indice.find(nome);
    return i == m_indice.end() ? nullptr : &m_metodos[i->second];
}

void Registro::confere(const Metodo &m, const nlohmann::json &p)
{
    // With two required and one optional parameter, two or three values pass, and the third is
    // checked against opcionais[0].
    if (p.size() < m.params.size() || p.size() > m.params.size() + m.opcionais.size())
        throw MethodError(400, "Número de parâmetros inválido: esperados " + std::to_string(m.params.size()) + ".");
    for (size_t i = 0; i < p.size(); ++i) {
        const Param kind = i < m.params.size() ? m.params[i] : m.opcionais[i - m.params.size()];
        if (!fits(kind, p[i]))
            throw MethodError(400, "Parâmetro inválido.");
    }
}

const Registro &Registro::instancia()
{
    // Built on the first call, once even with concurrent callers; if a registrar throws, the next
    // call starts over.
    static const Registro r = [] {
        Registro x;
        registrarSessoes(x);
        registrarConsultas(x);
        registrarCanal(x);
        registrarLogs(x);
        registrarEmail(x);
        registrarContas(x);
        registrarRelatos(x);
        registrarCampanhas(x);
        registrarItens(x);
        registrarConvites(x);
        registrarDocumentos(x);
        registrarUsuarios(x);
        registrarAlvos(x);
        registrarRecursosIniciais(x);
        registrarPersonagensMestre(x);
        registrarPersonagens(x);
        registrarCombate(x);
        registrarConcessoes(x);
        registrarTabuleiro(x);
        registrarCriaturas(x);
        registrarEnquetes(x);
        registrarAgenda(x);
        registrarLocais(x);
        registrarLojas(x);
        registrarMissoes(x);
        // Names of the old contract that no client calls: answered, never run.
        for (const char *n : {"DSServerModuleCreate", "Codifica", "Delete", "GetCanal", "ImpPDF", "DownloadFile"})
            x.add(Metodo{n, Acesso::Indisponivel, {}, {}, false, {}});
        return x;
    }();
    return r;
}

}
