// Campaign polls: starting, closing and deleting one, each in one transaction, by the
// poll's creator or its campaign's master. Writing the poll and voting go through the
// query methods under the row policies.
#include "Registro.h"

#include "Util.h"

#include <Comando.h>

#include <QString>

#include <ctime>
#include <string>
#include <vector>

namespace srv {

namespace {

struct EnqueteLida {
    int64_t id = 0;
    int64_t cmp = 0;
    int64_t criador = 0;
    int sts = 0;
    std::string texto;
};

// The poll of parameter 0, refused unless the caller created it or masters its campaign.
EnqueteLida enqueteDoChamador(Connection &conn, Chamada &c, const char *recusa)
{
    const auto id = parseId(c.args.texto(0));
    if (!id || *id <= 0)
        throw MethodError(400, "Enquete inválida.");
    EnqueteLida e;
    bool achou = false;
    conn.query("SELECT COALESCE(ID_CMP,0), COALESCE(ID_USU,0), COALESCE(STS,0), COALESCE(QUIZ,'') FROM campanha.quiz"
               " WHERE ID = ?",
               {Value(*id)}, [&](const Row &r) {
                   achou = true;
                   e.cmp = valueInt(r[0]);
                   e.criador = valueInt(r[1]);
                   e.sts = int(valueInt(r[2]));
                   e.texto = valueText(r[3]);
                   return false;
               });
    if (!achou)
        throw MethodError(404, "Enquete não encontrada.");
    e.id = *id;
    const int64_t usuario = c.quem().userId;
    if (e.criador != usuario && !(e.cmp > 0 && membershipOf(conn, usuario, e.cmp).master))
        throw MethodError(403, recusa);
    return e;
}

// "|ALL|QST|<id>|" queued in the poll's campaign, told by its head and field.
void enqueteRemoverAnuncios(Connection &conn, const EnqueteLida &e)
{
    if (e.cmp <= 0)
        return;
    const QString id = QString::number(e.id);
    std::vector<int64_t> ids;
    conn.query("SELECT ID, COALESCE(COMANDO, '') FROM campanha.callback WHERE ID_CMP = ?", {Value(e.cmp)},
               [&](const Row &r) {
                   const Canal::TComando cmd = Canal::TComando::Ler(QString::fromStdString(valueText(r[1])));
                   const QStringList &p = cmd.Palavras();
                   if (p.size() >= 3 && p[0] == QLatin1String("ALL") && p[1] == QLatin1String("QST") && p[2] == id)
                       ids.push_back(valueInt(r[0]));
                   return true;
               });
    for (const int64_t x : ids)
        conn.exec("DELETE FROM campanha.callback WHERE ID = ?", {Value(x)});
}

// The day a poll starts, at midnight, or ten years on for one that waits for every vote.
std::string enqueteValidade(bool todos)
{
    std::time_t t = std::time(nullptr);
    std::tm d{};
    localtime_r(&t, &d);
    if (todos) {
        d.tm_mday += 3650;
        d.tm_hour = 12;  // away from daylight-saving edges
        d.tm_isdst = -1;
        t = std::mktime(&d);
        localtime_r(&t, &d);
    }
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d 00:00:00", &d);
    return buf;
}

bool enqueteSimOuNao(const std::string &v)
{
    if (v == "1" || v == "S" || v == "true" || v == "True")
        return true;
    if (v == "0" || v == "N" || v == "false" || v == "False" || v.empty())
        return false;
    throw MethodError(400, "O segundo argumento de IniciarEnquete é 0 ou 1.");
}

// IniciarEnquete(id, limpar): STS 1, DATA by the poll's validity, one empty answer row
// per other user who plays in the campaign (never the starter). Answers in the id of the
// invited users' rows created.
Reply enqueteIniciar(Chamada &c)
{
    const bool limpar = enqueteSimOuNao(c.args.texto(1));
    const int64_t usuario = c.quem().userId;
    int64_t convidados = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const EnqueteLida e = enqueteDoChamador(*conn, c, "Somente quem criou a enquete ou o mestre da campanha a inicia.");
        const Value k(e.id);
        if (limpar)
            conn->exec("DELETE FROM campanha.respquiz WHERE ID_QUIZ = ?", {k});
        const bool todos = e.texto.find("<VAL>Todos</VAL>") != std::string::npos;
        conn->exec("UPDATE campanha.quiz SET STS = 1, DATA = ? WHERE ID = ?", {Value(enqueteValidade(todos)), k});
        if (e.cmp > 0) {
            std::vector<int64_t> jogadores;
            conn->query("SELECT DISTINCT ID_USU FROM campanha.personagem WHERE TP = 'PDJ' AND ID_CMP = ? AND"
                        " COALESCE(ID_USU,0) <> 0 AND ID_USU <> ? AND ID_USU NOT IN"
                        " (SELECT COALESCE(ID_USU,0) FROM campanha.respquiz WHERE ID_QUIZ = ?) ORDER BY ID_USU",
                        {Value(e.cmp), Value(usuario), k}, [&](const Row &r) {
                            jogadores.push_back(valueInt(r[0]));
                            return true;
                        });
            for (const int64_t j : jogadores)
                conn->exec("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (?, ?, ?, '')",
                           {k, Value(e.cmp), Value(j)});
            convidados = int64_t(jogadores.size());
        }
        falhaDeTeste(c);
    });
    return ok(convidados);
}

// EncerrarEnquete(id): STS 2, unanswered rows and queued announcements gone.
Reply enqueteEncerrar(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const EnqueteLida e = enqueteDoChamador(*conn, c, "Somente quem criou a enquete ou o mestre da campanha a encerra.");
        if (e.sts == 0)
            throw MethodError(409, "Essa Enquete não foi iniciada!");
        if (e.sts == 2)
            throw MethodError(409, "Essa Enquete já foi Encerrada!");
        const Value k(e.id);
        conn->exec("UPDATE campanha.quiz SET STS = 2 WHERE ID = ?", {k});
        conn->exec("DELETE FROM campanha.respquiz WHERE ID_QUIZ = ? AND COALESCE(RESP, '') = ''", {k});
        enqueteRemoverAnuncios(*conn, e);
        falhaDeTeste(c);
    });
    return ok(true);
}

// ExcluirEnquete(id): the poll, its answers and its announcements.
Reply enqueteExcluir(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const EnqueteLida e = enqueteDoChamador(*conn, c, "Somente quem criou a enquete ou o mestre da campanha a exclui.");
        const Value k(e.id);
        conn->exec("DELETE FROM campanha.respquiz WHERE ID_QUIZ = ?", {k});
        conn->exec("DELETE FROM campanha.quiz WHERE ID = ?", {k});
        enqueteRemoverAnuncios(*conn, e);
        falhaDeTeste(c);
    });
    return ok(true);
}

}

void registrarEnquetes(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"IniciarEnquete", Acesso::Sessao, {T, T}, {}, false, enqueteIniciar});
    r.add({"EncerrarEnquete", Acesso::Sessao, {T}, {}, false, enqueteEncerrar});
    r.add({"ExcluirEnquete", Acesso::Sessao, {T}, {}, false, enqueteExcluir});
}

}
