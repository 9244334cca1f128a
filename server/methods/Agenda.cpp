// Session times of the shared calendar, each in one transaction: the creator's own
// appointment tied to a campaign, one copy and one poll invitation per other member, and
// the deletion of an appointment with its copies and its poll. Plain appointments, day
// statuses and shifts go through the query methods under the row policies.
#include "Registro.h"

#include "Util.h"

#include <algorithm>
#include <string>
#include <vector>

namespace srv {

namespace {

const char *const kEnqueteSessao = "Horário da Sessão";

struct CompromissoLido {
    int64_t id = 0;
    int64_t com = 0;
    Value dia, sem, ini, fim, rep, tipo, nome;
};

// The caller's own appointment of parameter 0; a member's copy of someone else's session
// time is refused: only its creator changes it.
CompromissoLido compromissoDoChamador(Connection &conn, Chamada &c)
{
    const auto id = parseId(c.args.texto(0));
    if (!id || *id <= 0)
        throw MethodError(400, "Compromisso inválido.");
    CompromissoLido a;
    bool achou = false;
    int64_t dono = 0;
    conn.query("SELECT COALESCE(ID_USU,0), COALESCE(ID_COM,0), DIA, SEM, INI, FIM, REP, TIPO, COMPROMISSO"
               " FROM logins.agenda WHERE ID = ?",
               {Value(*id)}, [&](const Row &r) {
                   achou = true;
                   dono = valueInt(r[0]);
                   a.com = valueInt(r[1]);
                   a.dia = r[2];
                   a.sem = r[3];
                   a.ini = r[4];
                   a.fim = r[5];
                   a.rep = r[6];
                   a.tipo = r[7];
                   a.nome = r[8];
                   return false;
               });
    if (!achou)
        throw MethodError(404, "Compromisso não encontrado.");
    if (dono != c.quem().userId)
        throw MethodError(403, "Somente o dono do compromisso o altera.");
    if (a.com != 0 && a.com != *id)
        throw MethodError(403, "Esta é uma cópia do horário marcado por outro usuário; somente quem o marcou o altera.");
    a.id = *id;
    return a;
}

// The session polls of an appointment and their answers.
void agendaApagaEnquetes(Connection &conn, int64_t id)
{
    const std::string polls = "SELECT ID FROM campanha.quiz WHERE NOME = ? AND ID_REF = ?";
    conn.exec("DELETE FROM campanha.respquiz WHERE ID_QUIZ IN (" + polls + ")", {Value(std::string(kEnqueteSessao)), Value(id)});
    conn.exec("DELETE FROM campanha.quiz WHERE NOME = ? AND ID_REF = ?", {Value(std::string(kEnqueteSessao)), Value(id)});
}

// SalvarSessao(id, id_cmp, enquete): the caller's appointment becomes the session time of
// a campaign he masters or plays in; every other player of it and its master get one copy
// (answer STS 0) and one empty answer to the new session poll. Answers the poll's id.
Reply agendaSalvarSessao(Chamada &c)
{
    const int64_t usuario = c.quem().userId;
    const std::string enquete = c.args.texto(2);
    if (enquete.empty())
        throw MethodError(400, "A enquete do horário da sessão está vazia.");
    int64_t idEnquete = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const CompromissoLido a = compromissoDoChamador(*conn, c);
        int64_t cmp = 0;
        const Membership m = membershipOf(*conn, usuario, c.args.texto(1), cmp);
        if (!m.exists)
            throw MethodError(404, "Campanha não encontrada.");
        if (!m.master && !m.player)
            throw MethodError(403, "Somente o mestre e os jogadores da campanha marcam a sessão dela.");
        const Value k(a.id);
        conn->exec("UPDATE logins.agenda SET ID_COM = ?, ID_CMP = ?, ID_MRQ = NULL WHERE ID = ?", {k, Value(cmp), k});

        // Who gets a copy: each other player once, and the master unless he scheduled it.
        std::vector<int64_t> membros;
        conn->query("SELECT DISTINCT ID_USU FROM campanha.personagem WHERE TP = 'PDJ' AND ID_CMP = ? AND"
                    " COALESCE(ID_USU,0) <> 0 AND ID_USU <> ? ORDER BY ID_USU",
                    {Value(cmp), Value(usuario)}, [&](const Row &r) {
                        membros.push_back(valueInt(r[0]));
                        return true;
                    });
        int64_t mestre = 0;
        conn->query("SELECT COALESCE(ID_USU,0) FROM campanha.campanha WHERE ID = ?", {Value(cmp)}, [&](const Row &r) {
            mestre = valueInt(r[0]);
            return false;
        });
        if (mestre != 0 && mestre != usuario && std::find(membros.begin(), membros.end(), mestre) == membros.end())
            membros.push_back(mestre);

        // The copies there are: each member's first is updated, any other goes.
        std::vector<std::pair<int64_t, int64_t>> copias;
        conn->query("SELECT ID, COALESCE(ID_USU,0) FROM logins.agenda WHERE ID_COM = ? AND ID <> ? ORDER BY ID",
                    {k, k}, [&](const Row &r) {
                        copias.emplace_back(valueInt(r[0]), valueInt(r[1]));
                        return true;
                    });
        std::vector<int64_t> feitos;
        for (const auto &[idCopia, dono] : copias) {
            const bool membro = std::find(membros.begin(), membros.end(), dono) != membros.end();
            const bool repetida = std::find(feitos.begin(), feitos.end(), dono) != feitos.end();
            if (!membro || repetida) {
                conn->exec("DELETE FROM logins.agenda WHERE ID = ?", {Value(idCopia)});
                continue;
            }
            feitos.push_back(dono);
            conn->exec("UPDATE logins.agenda SET TP = 3, TIPO = ?, COMPROMISSO = ?, DIA = ?, SEM = ?, INI = ?, FIM = ?,"
                       " REP = ?, STS = 0, ID_CMP = ?, ID_MRQ = ? WHERE ID = ?",
                       {a.tipo, a.nome, a.dia, a.sem, a.ini, a.fim, a.rep, Value(cmp), Value(usuario), Value(idCopia)});
        }
        for (const int64_t dono : membros)
            if (std::find(feitos.begin(), feitos.end(), dono) == feitos.end())
                conn->exec("INSERT INTO logins.agenda (ID_MRQ, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP, STS,"
                           " ID_COM, ID_CMP, ID_USU) VALUES (?, ?, 3, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
                           {Value(usuario), a.dia, a.tipo, a.nome, a.sem, a.ini, a.fim, a.rep, k, Value(cmp),
                            Value(dono)});

        // The poll replaced, with one empty answer per copy.
        agendaApagaEnquetes(*conn, a.id);
        conn->exec("INSERT INTO campanha.quiz (ID_CMP, NOME, STS, ID_REF, DATA, QUIZ, ID_USU)"
                   " VALUES (?, ?, 1, ?, ?, ?, ?)",
                   {Value(cmp), Value(std::string(kEnqueteSessao)), k, a.dia, Value(enquete), Value(usuario)});
        idEnquete = conn->lastInsertId();
        for (const int64_t dono : membros)
            conn->exec("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (?, ?, ?, '')",
                       {Value(idEnquete), Value(cmp), Value(dono)});
        falhaDeTeste(c);
    });
    return ok(idEnquete);
}

// ExcluirCompromisso(id): the caller's appointment, the copies of it and its session poll.
Reply agendaExcluirCompromisso(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const CompromissoLido a = compromissoDoChamador(*conn, c);
        const Value k(a.id);
        conn->exec("DELETE FROM logins.agenda WHERE ID_COM = ? AND ID <> ?", {k, k});
        agendaApagaEnquetes(*conn, a.id);
        conn->exec("DELETE FROM logins.agenda WHERE ID = ?", {k});
        falhaDeTeste(c);
    });
    return ok(true);
}

}

void registrarAgenda(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"SalvarSessao", Acesso::Sessao, {T, T, T}, {}, false, agendaSalvarSessao});
    r.add({"ExcluirCompromisso", Acesso::Sessao, {T}, {}, false, agendaExcluirCompromisso});
}

}
