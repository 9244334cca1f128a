// The query methods: client SQL parsed, checked and filtered by the gate.
#include "Registro.h"

#include "ParametrosGate.h"
#include "Settings.h"
#include "Storage.h"
#include "Util.h"

#include <RecordText.h>
#include <SqlGate.h>

#include <cstdio>

namespace srv {

namespace {

SqlGate::Caller gateCaller(const Caller &c)
{
    SqlGate::Caller g;
    g.userId = c.userId;
    g.access = c.acesso;
    return g;
}

const SqlGate::Compiled &compiled(const SqlGate::Outcome &o)
{
    if (!o)
        throw MethodError(400, o.error);
    return o.compiled;
}

// A client statement that fails while it runs (an overflow, a bad ESCAPE, a
// limit) answers this one refusal, whatever the rows hold: the engine's text or
// a status of its own would tell the caller something about the rows.
const char *kStatementFailed = "Não foi possível executar o comando.";

template <class F>
auto runClient(const Storage &storage, const char *method, F &&f)
{
    try {
        return f();
    } catch (const AnswerTooLarge &) {
        throw;   // what the caller may read anyway, and refused on its own
    } catch (const StorageError &e) {
        if (storage.stopping())
            throw;   // cut short by the stop: answered as such

        std::fprintf(stderr, "tavro-server: %s: %s\n", method, e.what());
        throw MethodError(400, kStatementFailed);
    }
}

// A connection for a client's statements: its queries stop as soon as they
// pass what one answer may hold.
Storage::Lease clientConnection(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    conn->capAnswer(c.srv.settings.maxReplyBytes);
    return conn;
}

// Runs a compiled write inside the caller's transaction; when it changes no row
// the gate may have named that a refusal.
void runWrite(Connection &conn, const SqlGate::Compiled &q)
{
    if (conn.exec(q.sql, toParams(q.params)) == 0 && !q.noChangeError.empty())
        throw MethodError(403, q.noChangeError);
}

Reply select(Chamada &c)
{
    const Args &a = c.args;
    const auto o = c.srv.gate.select(gateCaller(c.quem()), a.texto(0), a.texto(1), a.texto(2), a.texto(3), a.texto(4));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    return runClient(c.srv.storage, "Select", [&] { return ok(conn->recordText(q.sql, toParams(q.params))); });
}

Reply listar(Chamada &c)
{
    const Args &a = c.args;
    const auto o = c.srv.gate.listar(gateCaller(c.quem()), a.texto(0), a.texto(1), a.texto(2), a.texto(3));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    RecordText::ListWriter w;
    runClient(c.srv.storage, "Listar", [&] {
        conn->textQuery(q.sql, toParams(q.params), [&](const std::vector<std::string> &r) {
            const QString id = r.size() > 0 ? QString::fromStdString(r[0]) : QString();
            const QString first = r.size() > 1 ? QString::fromStdString(r[1]) : QString();
            if (q.listFields >= 2 && r.size() > 2) {
                const QString second = QString::fromStdString(r[2]);
                w.row(id, first, &second);
            } else {
                w.row(id, first);
            }
            return true;
        });
    });
    return ok(w.text().toStdString());
}

Reply getId(Chamada &c)
{
    const Args &a = c.args;
    const auto o = c.srv.gate.getId(gateCaller(c.quem()), a.texto(0), a.texto(1), a.texto(2), a.texto(3));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    const auto v = runClient(c.srv.storage, "GetID", [&] { return conn->scalar(q.sql, toParams(q.params)); });
    return ok(v ? valueInt(*v) : 0);
}

Reply getNome(Chamada &c)
{
    const Args &a = c.args;
    const auto o = c.srv.gate.getNome(gateCaller(c.quem()), a.texto(0), a.texto(1), a.texto(2), a.texto(3));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    std::string out;
    runClient(c.srv.storage, "GetNome", [&] {
        conn->textQuery(q.sql, toParams(q.params), [&](const std::vector<std::string> &r) {
            if (!r.empty())
                out = r[0];
            return false;
        });
    });
    return ok(out);
}

Reply gravar(Chamada &c)
{
    const Args &a = c.args;
    const auto o = c.srv.gate.gravar(gateCaller(c.quem()), a.texto(0), a.texto(1), a.texto(2), a.lista(3), a.lista(4));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    int64_t rowId = 0;
    runClient(c.srv.storage, "Gravar", [&] {
        conn->writeTransaction([&] {
            runWrite(*conn, q);
            rowId = q.kind == SqlGate::Kind::Insert ? conn->lastInsertId() : q.rowId;
        });
    });
    return ok(rowId);
}

// GravarSeAusente(Banco, Tabela, Condicao, TCampos, TValores): inserts the row unless a
// row the caller may read already meets the condition, in one transaction, so two
// copies switching the same thing on store it once. Answers the new id, 0 when it was
// already there.
Reply gravarSeAusente(Chamada &c)
{
    const Args &a = c.args;
    const auto quem = gateCaller(c.quem());
    const auto busca = c.srv.gate.select(quem, "ID", a.texto(1), a.texto(0), a.texto(2), "1");
    const auto &b = compiled(busca);
    const auto insere = c.srv.gate.gravar(quem, a.texto(0), a.texto(1), "0", a.lista(3), a.lista(4));
    const auto &i = compiled(insere);
    auto conn = clientConnection(c);
    int64_t rowId = 0;
    runClient(c.srv.storage, "GravarSeAusente", [&] {
        conn->writeTransaction([&] {
            rowId = 0;
            if (conn->scalar(b.sql, toParams(b.params)))
                return;
            runWrite(*conn, i);
            rowId = conn->lastInsertId();
        });
    });
    return ok(rowId);
}

Reply exec(Chamada &c)
{
    const auto o = c.srv.gate.exec(gateCaller(c.quem()), c.args.texto(0));
    const auto &q = compiled(o);
    auto conn = clientConnection(c);
    runClient(c.srv.storage, "Exec", [&] { conn->writeTransaction([&] { runWrite(*conn, q); }); });
    return ok(true);
}

}

void registrarConsultas(Registro &r)
{
    const Param T = Param::Texto, L = Param::Lista;
    r.add({"Select", Acesso::Sessao, {T, T, T, T, T}, {}, true, select});
    r.add({"Listar", Acesso::Sessao, {T, T, T, T}, {}, true, listar});
    r.add({"GetID", Acesso::Sessao, {T, T, T, T}, {}, true, getId});
    r.add({"GetNome", Acesso::Sessao, {T, T, T, T}, {}, true, getNome});
    r.add({"Gravar", Acesso::Sessao, {T, T, T, L, L}, {}, true, gravar});
    r.add({"GravarSeAusente", Acesso::Sessao, {T, T, T, L, L}, {}, true, gravarSeAusente});
    r.add({"Exec", Acesso::Sessao, {T}, {}, true, exec});
}

}
