// A non-player character of the campaign made whole by its master: the character row with
// its sheet and hit points, its belongings and its experience keys, in one transaction,
// so a refusal or a failure leaves nothing of it.
#include "EnderecosDocumentos.h"
#include "RecursosIniciais.h"
#include "Registro.h"

#include <IniDocument.h>

#include <QString>

#include <string>

namespace srv {

namespace {

// Measured against the sheet's length in bytes, so an accented letter, which UTF-8 stores in two
// bytes, counts twice.
constexpr size_t kFichaPDMMaxima = 512 * 1024;

// Reads a whole number for the hit points and the experience, refusing with the caller's own
// message. Only negatives and unreadable text are turned away here; zero passes this check.
int64_t inteiroPDM(const std::string &t, const char *erro)
{
    const auto n = parseId(t);
    if (!n || *n < 0)
        throw MethodError(400, erro);
    return *n;
}

Reply criarPDM(Chamada &c)
{
    const auto cmp = parseId(c.args.texto(0));
    if (!cmp || *cmp <= 0)
        throw MethodError(400, "Campanha inválida.");
    // Trimming comes first, so spaces and line breaks at the ends are dropped, while a break
    // inside the name is refused.
    const QString nomeQ = QString::fromStdString(c.args.texto(1)).trimmed();
    if (nomeQ.isEmpty() || nomeQ.size() > 120 || nomeQ.contains('\r') || nomeQ.contains('\n'))
        throw MethodError(400, "Digite o nome do personagem (até 120 letras, numa linha).");
    const std::string nome = nomeQ.toStdString();
    const std::string ficha = c.args.texto(2);
    if (ficha.size() > kFichaPDMMaxima)
        throw MethodError(400, "Ficha grande demais.");
    {
        // A new character has no earlier sheet, so an empty document goes in beside the new one. A
        // non-empty answer is a refusal and is turned into the message.
        IniDocument doc;
        doc.setText(QString::fromStdString(ficha));
        if (const std::string onde = EnderecoRecusado("FICHA", IniDocument(), doc, c.srv.settings.localAddresses);
            !onde.empty())
            throw MethodError(400, MensagemEndereco(onde));
    }
    const int64_t pv = inteiroPDM(c.args.texto(3), "Pontos de vida inválidos.");
    nlohmann::json lista;
    try {
        lista = nlohmann::json::parse(c.args.texto(4));
    } catch (const nlohmann::json::exception &) {
        throw MethodError(400, "Lista de itens inválida.");
    }
    // An empty list is accepted here: a character may start without belongings.
    if (!lista.is_array() || lista.size() > 400)
        throw MethodError(400, "Lista de itens inválida.");
    // Every row is checked before a connection is taken, so a bad one is refused without opening a
    // transaction. The `true` admits QUEBRAR and PV.
    std::vector<LinhaRecursos> linhas;
    for (const auto &o : lista)
        linhas.push_back(linhaRecursos(o, true));
    const int64_t xp = inteiroPDM(c.args.texto(5), "Experiência inválida.");

    int64_t id = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Membership m = membershipOf(*conn, c.quem().userId, *cmp);
        if (!m.exists)
            throw MethodError(404, "Campanha não encontrada.");
        if (!m.master)
            throw MethodError(403, "Somente o mestre da campanha cria personagens do mestre.");
        conn->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, PV, FICHA) VALUES (?, ?, 'PDM', ?, ?, ?)",
                   {Value(c.quem().userId), Value(*cmp), Value(nome), Value(std::to_string(pv)), Value(ficha)});
        // Must be read before the item inserts, which would replace it with their own ids.
        id = conn->lastInsertId();
        for (const LinhaRecursos &l : linhas) {
            std::string colunas = "ID_PER, ID_CMP", marcas = "?, ?";
            Params p{Value(id), Value(*cmp)};
            // Names and marks grow in step with the parameters: a row with ID_ITEM, ORIGEM and
            // SOMA ends with five columns and five marks. The names can be joined into the SQL
            // because linhaRecursos takes them from its fixed tables, not from the client's text.
            for (const auto &[col, valor] : l.valores) {
                colunas += std::string(", ") + col;
                marcas += ", ?";
                p.push_back(valor);
            }
            conn->exec("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + marcas + ")", p);
        }
        std::string configs;
        // CONFIGS is rewritten whole below, so it is read inside the same write transaction; a
        // copy read earlier could undo someone else's change.
        conn->query("SELECT COALESCE(CONFIGS, '') FROM campanha.campanha WHERE ID = ?", {Value(*cmp)},
                    [&](const Row &r) {
                        configs = valueText(r[0]);
                        return false;
                    });
        IniDocument doc;
        doc.setText(QString::fromStdString(configs));
        const QString chave = QString::number(id), valor = QString::number(xp);
        // With id 57 and experience 300, key 57 gets "300<I>00/00/0000|" under XPs and plain "300"
        // under XPTotal.
        doc.apply({QStringLiteral("G"), QStringLiteral("XPs"), chave, valor + QStringLiteral("<I>00/00/0000|")});
        doc.apply({QStringLiteral("G"), QStringLiteral("XPTotal"), chave, valor});
        conn->exec("UPDATE campanha.campanha SET CONFIGS = ? WHERE ID = ?", {Value(doc.text().toStdString()), Value(*cmp)});
        // Stays after the last write, so a forced failure has the whole set to undo.
        falhaDeTeste(c);
    });
    return ok(id);
}

}

void registrarPersonagensMestre(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"CriarPDM", Acesso::Sessao, {T, T, T, T, T, T}, {}, false, criarPDM});
}

}
