// What the board asks of the server besides its rows: before a board command is queued,
// the still undelivered commands it makes stale go, so that a quick series of moves
// reaches the other copies as its last state.
#include "Registro.h"

#include <ComandosQuadro.h>
#include <IniDocument.h>

#include <QString>

#include <string>
#include <vector>

namespace srv {

namespace {

// DescartarComandos(id_cmp, comando): the campaign's undelivered rows that the board
// command `comando` supersedes (its head and key read as the dispatchers read them).
// A player's call drops only rows he queued; the purge of every board command and of
// the presence requests is the master's. Answers how many rows went.
Reply descartarComandos(Chamada &c)
{
    const int64_t usuario = c.quem().userId;
    const ComandosQuadro::TLido novo = ComandosQuadro::Le(QString::fromStdString(c.args.texto(1)));
    if (!novo.Valido())
        throw MethodError(400, "O comando não é um comando do tabuleiro.");
    const auto purga = novo.entrada->purga;
    int64_t apagados = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0;
        const Membership m = membershipOf(*conn, usuario, c.args.texto(0), cmp);
        if (!m.member())
            throw MethodError(403, "Somente quem participa da campanha descarta comandos dela.");
        if (!m.master && (purga == ComandosQuadro::TPurga::Tudo || purga == ComandosQuadro::TPurga::Presenca))
            throw MethodError(403, "Somente o mestre da campanha descarta esses comandos.");
        if (purga == ComandosQuadro::TPurga::Nenhuma)
            return;
        std::string sql = "SELECT ID, COALESCE(COMANDO, '') FROM campanha.callback WHERE ID_CMP = ?"
                          " AND ENTREGUE_A IS NULL";
        std::vector<Value> params{Value(cmp)};
        if (!m.master) {
            sql += " AND ID_REM = ?";
            params.emplace_back(usuario);
        }
        std::vector<int64_t> ids;
        conn->query(sql, params, [&](const Row &r) {
            if (ComandosQuadro::Supera(novo, ComandosQuadro::Le(QString::fromStdString(valueText(r[1])))))
                ids.push_back(valueInt(r[0]));
            return true;
        });
        for (const int64_t id : ids)
            conn->exec("DELETE FROM campanha.callback WHERE ID = ?", {Value(id)});
        apagados = int64_t(ids.size());
        falhaDeTeste(c);
    });
    return ok(apagados);
}

// FecharVTT(id_cmp): the master shuts the tabletop for everybody, all or nothing: the
// scene document says it is closed and loses its [Tokens] count (the same replay on the
// stored text as AlterarDocumento), the campaign's undelivered board commands and every
// token row of the campaign go. The client sends "|VTT|OFF|" only after this answers.
Reply fecharVTT(Chamada &c)
{
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0;
        const Membership m = membershipOf(*conn, usuario, c.args.texto(0), cmp);
        if (!m.master)
            throw MethodError(403, "Somente o mestre da campanha fecha o tabuleiro.");
        std::string texto;
        conn->query("SELECT COALESCE(VTT, '') FROM campanha.campanha WHERE ID = ?", {Value(cmp)}, [&](const Row &r) {
            texto = valueText(r[0]);
            return false;
        });
        IniDocument doc;
        doc.setText(QString::fromStdString(texto));
        doc.apply({QStringLiteral("G"), QStringLiteral("Geral"), QStringLiteral("Open"), QStringLiteral("False")});
        doc.apply({QStringLiteral("E"), QStringLiteral("Tokens"), QString(), QString()});
        const std::string novo = doc.text().toStdString();
        if (novo != texto)
            conn->exec("UPDATE campanha.campanha SET VTT = ? WHERE ID = ?", {Value(novo), Value(cmp)});
        // Board commands by their head, read as the dispatchers read them, never by a pattern.
        std::vector<int64_t> ids;
        conn->query("SELECT ID, COALESCE(COMANDO, '') FROM campanha.callback WHERE ID_CMP = ? AND ENTREGUE_A IS NULL",
                    {Value(cmp)}, [&](const Row &r) {
                        if (ComandosQuadro::Le(QString::fromStdString(valueText(r[1]))).Valido())
                            ids.push_back(valueInt(r[0]));
                        return true;
                    });
        for (const int64_t id : ids)
            conn->exec("DELETE FROM campanha.callback WHERE ID = ?", {Value(id)});
        conn->exec("DELETE FROM campanha.tokens WHERE ID_CMP = ?", {Value(cmp)});
        falhaDeTeste(c);
    });
    return ok(true);
}

}

void registrarTabuleiro(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"DescartarComandos", Acesso::Sessao, {T, T}, {}, false, descartarComandos});
    r.add({"FecharVTT", Acesso::Sessao, {T}, {}, false, fecharVTT});
}

}
