// What the master's tracker asks of the server when he throws a combat away: the rows the
// combat left behind go in one transaction, or none of them does.
#include "Registro.h"

#include <Comando.h>

#include <QString>

#include <string>
#include <vector>

namespace srv {

namespace {

// A combatant key: a character id, or a key built of parts joined by "_".
bool chave(const QString &w)
{
    if (w.isEmpty())
        return false;
    if (w.contains(QLatin1Char('_')))
        return true;
    for (const QChar ch : w)
        if (!ch.isDigit())
            return false;
    return true;
}

// The group, the master, the players, or one combatant.
bool destinatario(const QString &w)
{
    return w == QLatin1String("ALL") || w == QLatin1String("MST") || w == QLatin1String("PDJ")
           || w == QLatin1String("GRP") || chave(w);
}

}

// A queued command of the combat, told by its head: an initiative request or answer, an
// attack (both after an addressee word), an end of turn, an action, a turn announcement.
// A message that merely mentions one of them is no command of the combat.
bool comandoDeCombate(const std::string &texto)
{
    const Canal::TComando c = Canal::TComando::Ler(QString::fromStdString(texto));
    const QStringList &p = c.Palavras();
    if (p.isEmpty())
        return false;
    if (p[0] == QStringLiteral("AÇA"))
        return true;
    if (p.size() < 2)
        return false;
    if (p[0] == QLatin1String("END") && p[1] == QLatin1String("TRN"))
        return true;
    if ((p[1] == QLatin1String("INI") || p[1] == QLatin1String("ATQ")) && destinatario(p[0]))
        return true;
    return p[1] == QLatin1String("TRN") && chave(p[0]);
}

namespace {

// LimparCombate(id_cmp, outros[, purga]): the campaign master's creatures' effects go,
// TURNO is emptied and OUTROS takes the session dates text; unless purga is "0", the
// queued commands of the combat and the board's tokens go too (after a loot hand-out the
// players' queue and the board stay).
Reply limparCombate(Chamada &c)
{
    const int64_t usuario = c.quem().userId;
    const std::string outros = c.args.texto(1);
    const std::string p = c.args.size() > 2 ? c.args.texto(2) : std::string("1");
    if (p != "0" && p != "1")
        throw MethodError(400, "O terceiro argumento de LimparCombate é 0 ou 1.");
    const bool purga = p == "1";
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t cmp = 0;
        const Membership m = membershipOf(*conn, usuario, c.args.texto(0), cmp);
        if (!m.master)
            throw MethodError(403, "Somente o mestre da campanha limpa o combate.");
        const Value k(cmp);
        conn->exec("DELETE FROM campanha.ativos WHERE ID_CMP = ? AND COALESCE(ID_PER, 0) = 0", {k});
        std::vector<int64_t> ids;
        if (purga)
            conn->query("SELECT ID, COALESCE(COMANDO, '') FROM campanha.callback WHERE ID_CMP = ?", {k},
                        [&](const Row &r) {
                            if (comandoDeCombate(valueText(r[1])))
                                ids.push_back(valueInt(r[0]));
                            return true;
                        });
        for (const int64_t id : ids)
            conn->exec("DELETE FROM campanha.callback WHERE ID = ?", {Value(id)});
        if (purga)
            conn->exec("DELETE FROM campanha.tokens WHERE ID_CMP = ?", {k});
        conn->exec("UPDATE campanha.campanha SET TURNO = NULL, OUTROS = ? WHERE ID = ?", {Value(outros), k});
        falhaDeTeste(c);
    });
    return ok(true);
}

}

void registrarCombate(Registro &r)
{
    const Param T = Param::Texto;
    // Later arguments go among the optional ones, so older clients keep calling it.
    r.add({"LimparCombate", Acesso::Sessao, {T, T}, {T}, false, limparCombate});
}

}
