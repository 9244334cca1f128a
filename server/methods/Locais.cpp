// Places (worlds, cities, shops): the change log other users' saves leave for a place's
// creator, a city read for a campaign, the party's position, and the deletion of a shop, of a city with its
// places and of a world with its cities. Each runs in one transaction; the ids are parsed as whole numbers.
#include "ComerciosOcultos.h"
#include "Registro.h"

#include "Util.h"
#include "sqlgate/Membership.h"

#include <IniDocument.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace srv {

namespace {

constexpr int kLocaisLogMaximo = 30000;

struct LocalLido {
    int64_t id = 0;
    int64_t criador = 0;
    int64_t cmp = 0;
    int64_t comum = 0;
    std::string tipo;
};

int64_t locaisId(const std::string &texto, const char *oQue)
{
    const auto id = parseId(texto);
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

LocalLido locaisLe(Connection &conn, int64_t id)
{
    LocalLido l;
    bool achou = false;
    conn.query("SELECT COALESCE(ID_USU,0), COALESCE(ID_CMP,0), COALESCE(COMUM,0), COALESCE(TIPO,'') FROM "
               "campanha.local WHERE ID = ?",
               {Value(id)}, [&](const Row &r) {
                   achou = true;
                   l.criador = valueInt(r[0]);
                   l.cmp = valueInt(r[1]);
                   l.comum = valueInt(r[2]);
                   l.tipo = valueText(r[3]);
                   return false;
               });
    if (!achou)
        throw MethodError(404, "Local não encontrado.");
    l.id = id;
    return l;
}

bool locaisMestre(Connection &conn, int64_t usuario, int64_t cmp)
{
    return cmp > 0 && membershipOf(conn, usuario, cmp).master;
}

// A world or city the caller may change: its creator, its campaign's master, and whom its
// sharing lets in (every user under 3, access above 3 under 2).
bool locaisAltera(Connection &conn, const Caller &quem, const LocalLido &l)
{
    if (l.tipo != "Mundo" && l.tipo != "Cidade")
        return l.criador == quem.userId || locaisMestre(conn, quem.userId, l.cmp);
    return l.criador == quem.userId || locaisMestre(conn, quem.userId, l.cmp) || l.comum == 3 ||
           (l.comum == 2 && quem.acesso > 3);
}

bool locaisLe(Connection &conn, const Caller &quem, const LocalLido &l)
{
    return quem.acesso >= 5 || l.criador == quem.userId || l.comum > 0 ||
           (l.cmp > 0 && membershipOf(conn, quem.userId, l.cmp).member());
}

// RegistrarAlteracoes(id, itens): the items in front of the world's or city's log, dated by
// the server and naming the caller, the whole cut to its first 30,000 characters.
Reply locaisRegistrar(Chamada &c)
{
    const int64_t id = locaisId(c.args.texto(0), "Local");
    const QString itens = QString::fromStdString(c.args.texto(1));
    if (itens.trimmed().isEmpty())
        throw MethodError(400, "Nenhuma alteração a registrar.");
    const Caller &quem = c.quem();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const LocalLido l = locaisLe(*conn, id);
        if (l.tipo != "Mundo" && l.tipo != "Cidade")
            throw MethodError(400, "Somente mundos e cidades têm registro de alterações.");
        if (l.criador == quem.userId)
            throw MethodError(403, "O criador não registra as próprias alterações.");
        if (!locaisAltera(*conn, quem, l))
            throw MethodError(403, "Sem permissão para alterar este local.");
        const auto antigo = conn->scalar("SELECT LOGS FROM campanha.local WHERE ID = ?", {Value(id)});
        QString log = QString::fromStdString(localTime("%Y/%m/%d %H:%M:%S")) + QStringLiteral(" Usuário: ") +
                      QString::number(quem.userId) + QStringLiteral("| ") + itens + QLatin1Char('\r') +
                      (antigo && !isNull(*antigo) ? QString::fromStdString(valueText(*antigo)) : QString());
        log.truncate(kLocaisLogMaximo);
        conn->exec("UPDATE campanha.local SET LOGS = ? WHERE ID = ?", {Value(log.toStdString()), Value(id)});
        falhaDeTeste(c);
    });
    return ok(true);
}

// What a player reads of a city whose map is hidden: the general section without the
// numbers and secrets.
QString locaisCidadeOculta(const QString &config)
{
    IniDocument doc;
    doc.setText(config);
    IniDocument geral;
    const QStringList ocultas{QStringLiteral("População"), QStringLiteral("Dinheiro"), QStringLiteral("Economia"),
                              QStringLiteral("Poder"), QStringLiteral("Oculto"), QStringLiteral("Tendência")};
    for (const QString &k : doc.keys(QStringLiteral("Geral"))) {
        bool oculta = false;
        for (const QString &o : ocultas)
            oculta = oculta || IniDocument::fold(o) == IniDocument::fold(k);
        if (!oculta)
            geral.setValue(QStringLiteral("Geral"), k, doc.value(QStringLiteral("Geral"), k));
    }
    return geral.text();
}

// LerLocalCampanha(id, id_cmp): a city the caller reads, for a campaign he belongs to.
Reply locaisLerCidade(Chamada &c)
{
    const int64_t id = locaisId(c.args.texto(0), "Local");
    const int64_t cmp = locaisId(c.args.texto(1), "Campanha");
    const Caller &quem = c.quem();
    nlohmann::json r = nlohmann::json::object();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const LocalLido l = locaisLe(*conn, id);
        if (l.tipo != "Cidade")
            throw MethodError(400, "O local não é uma cidade.");
        const Membership m = membershipOf(*conn, quem.userId, cmp);
        if (!m.member() || !locaisLe(*conn, quem, l))
            throw MethodError(403, "Sem acesso a esta cidade nesta campanha.");
        const char *colunas[] = {"ID_USU", "ID_MUN", "NOME", "TIPO", "COMUM", "LONGITUDE", "LATITUDE", "RESUMO",
                                 "CONFIG", "DESCRICAO"};
        conn->query("SELECT ID_USU, ID_MUN, NOME, TIPO, COMUM, LONGITUDE, LATITUDE, RESUMO, CONFIG, DESCRICAO FROM "
                    "campanha.local WHERE ID = ?",
                    {Value(id)}, [&](const Row &row) {
                        for (size_t i = 0; i < std::size(colunas); ++i)
                            r[colunas[i]] = isNull(row[i]) ? std::string() : valueText(row[i]);
                        return false;
                    });
        IniDocument doc;
        doc.setText(QString::fromStdString(r["CONFIG"].get<std::string>()));
        // The campaign's map rule, and a city's own when it carries one: either restricts.
        const auto configs = conn->scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = ?", {Value(cmp)});
        IniDocument regras;
        regras.setText(configs && !isNull(*configs) ? QString::fromStdString(valueText(*configs)) : QString());
        const auto aberto = [](const IniDocument &d) {
            const QString mapa = d.value(QStringLiteral("Config"), QStringLiteral("Mapa")).trimmed();
            return mapa.isEmpty() || mapa == QLatin1String("0");
        };
        const bool inteira = l.criador == quem.userId || m.master || (aberto(doc) && aberto(regras));
        if (!inteira) {
            r["CONFIG"] = locaisCidadeOculta(QString::fromStdString(r["CONFIG"].get<std::string>())).toStdString();
            r["DESCRICAO"] = std::string();
        }
    });
    return ok(r);
}

// [Comercios] Proibidos of a campaign's settings, in place of what it held.
void locaisGravaProibidos(Connection &conn, int64_t cmp, const std::string &lista)
{
    const auto configs = conn.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = ?", {Value(cmp)});
    IniDocument doc;
    doc.setText(configs && !isNull(*configs) ? QString::fromStdString(valueText(*configs)) : QString());
    doc.setValue(QStringLiteral("Comercios"), QStringLiteral("Proibidos"), QString::fromStdString(lista));
    conn.exec("UPDATE campanha.campanha SET CONFIGS = ? WHERE ID = ?", {Value(doc.text().toStdString()), Value(cmp)});
}

// Deleted shops leave the hidden lists too, table and settings alike: an id left in the
// settings' list would have every later change of it refused.
void locaisTiraDosOcultos(Connection &conn, const std::string &locais, const std::vector<Value> &args)
{
    std::vector<int64_t> campanhas;
    conn.query("SELECT DISTINCT ID_CMP FROM campanha.comercios_ocultos WHERE ID_LOC IN (" + locais + ")", args,
               [&](const Row &r) {
                   campanhas.push_back(valueInt(r[0]));
                   return true;
               });
    conn.exec("DELETE FROM campanha.comercios_ocultos WHERE ID_LOC IN (" + locais + ")", args);
    for (int64_t cmp : campanhas) {
        std::string lista;
        conn.query("SELECT ID_LOC FROM campanha.comercios_ocultos WHERE ID_CMP = ? ORDER BY ID_LOC", {Value(cmp)},
                   [&](const Row &r) {
                       lista += (lista.empty() ? "" : ",") + std::to_string(valueInt(r[0]));
                       return true;
                   });
        locaisGravaProibidos(conn, cmp, lista);
    }
}

// A city and every place in it.
void locaisApagaCidade(Connection &conn, int64_t cidade)
{
    locaisTiraDosOcultos(conn, "SELECT ID FROM campanha.local WHERE ID_CIT = ?", {Value(cidade)});
    conn.exec("DELETE FROM campanha.local WHERE ID_CIT = ?", {Value(cidade)});
    conn.exec("DELETE FROM campanha.local WHERE ID = ?", {Value(cidade)});
}

// ExcluirCidade(id): the creator's city and every place of it, unless a campaign has it as
// its current city.
Reply locaisExcluirCidade(Chamada &c)
{
    const int64_t id = locaisId(c.args.texto(0), "Local");
    const Caller &quem = c.quem();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const LocalLido l = locaisLe(*conn, id);
        if (l.tipo != "Cidade")
            throw MethodError(400, "O local não é uma cidade.");
        if (l.criador != quem.userId)
            throw MethodError(403, "Somente o criador exclui a cidade.");
        const auto uso = conn->scalar("SELECT COUNT(*) FROM campanha.campanha WHERE ID_CIT = ?", {Value(id)});
        if (uso && valueInt(*uso) > 0)
            throw MethodError(409, "Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais.\r"
                                   "Não será possível o Excluir!");
        locaisApagaCidade(*conn, id);
        falhaDeTeste(c);
    });
    return ok(true);
}

// ExcluirMundo(id[, "verificar"]): the creator's world with its cities and their places,
// unless a campaign has the world as its own or one of its cities as its current city
// (the road and the boat, 16 and 17, and 0 are no city). "verificar" only checks.
Reply locaisExcluirMundo(Chamada &c)
{
    const int64_t id = locaisId(c.args.texto(0), "Mundo");
    const bool soVerifica = c.args.texto(1) == "verificar";
    const Caller &quem = c.quem();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const LocalLido l = locaisLe(*conn, id);
        if (l.tipo != "Mundo")
            throw MethodError(400, "O local não é um mundo.");
        if (l.criador != quem.userId)
            throw MethodError(403, "Somente o criador exclui o mundo.");
        std::vector<int64_t> cidades;
        conn->query("SELECT ID FROM campanha.local WHERE ID_MUN = ? AND ID <> ? AND ID NOT IN (0, 16, 17)",
                    {Value(id), Value(id)}, [&](const Row &r) {
                        cidades.push_back(valueInt(r[0]));
                        return true;
                    });
        const auto uso = conn->scalar(
            "SELECT COUNT(*) FROM campanha.campanha WHERE ID_MUN = ? OR (ID_CIT NOT IN (0, 16, 17) AND ID_CIT IN "
            "(SELECT ID FROM campanha.local WHERE ID_MUN = ? AND ID <> ?))",
            {Value(id), Value(id), Value(id)});
        if (uso && valueInt(*uso) > 0)
            throw MethodError(409, "Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais.\r"
                                   "Não será possível o Excluir!");
        if (soVerifica)
            return;
        for (int64_t cidade : cidades)
            locaisApagaCidade(*conn, cidade);
        conn->exec("DELETE FROM campanha.local WHERE ID = ?", {Value(id)});
        falhaDeTeste(c);
    });
    return ok(true);
}

// ExcluirLocal(id): a shop or other place of a city, by its creator only; worlds and cities
// go through their own methods, which take what lies in them along.
Reply locaisExcluirLocal(Chamada &c)
{
    const int64_t id = locaisId(c.args.texto(0), "Local");
    const Caller &quem = c.quem();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const LocalLido l = locaisLe(*conn, id);
        if (l.tipo == "Mundo" || l.tipo == "Cidade")
            throw MethodError(400, "O local é um mundo ou uma cidade.");
        // The shop's campaign's master, or the master of the city it stands in (a shop
        // planted there from another campaign).
        const auto cidade = conn->scalar("SELECT COALESCE(c.ID_CMP,0) FROM campanha.local c, campanha.local l WHERE"
                                         " l.ID = ? AND c.ID = l.ID_CIT",
                                         {Value(id)});
        if (!locaisMestre(*conn, quem.userId, l.cmp) &&
            !(cidade && locaisMestre(*conn, quem.userId, valueInt(*cidade))))
            throw MethodError(403, "Somente o mestre da campanha do comércio o exclui.");
        locaisTiraDosOcultos(*conn, "?", {Value(id)});
        conn->exec("DELETE FROM campanha.local WHERE ID = ?", {Value(id)});
        falhaDeTeste(c);
    });
    return ok(true);
}

// PosicaoGrupo(id_cmp): where the party is, [Local] ID_MUN, LONGITUDE and LATITUDE of the
// master document, for the campaign's master and its players; the players never read the
// document itself.
Reply locaisPosicaoGrupo(Chamada &c)
{
    const Caller &quem = c.quem();
    auto conn = c.srv.storage.acquire();
    int64_t cmp = 0;
    const Membership m = membershipOf(*conn, quem.userId, c.args.texto(0), cmp);
    if (!m.master && !m.player)
        throw MethodError(403, "Somente o mestre e os jogadores da campanha sabem onde está o grupo.");
    const auto mestre = conn->scalar("SELECT MESTRE FROM campanha.campanha WHERE ID = ?", {Value(cmp)});
    IniDocument doc;
    doc.setText(mestre && !isNull(*mestre) ? QString::fromStdString(valueText(*mestre)) : QString());
    nlohmann::json r = nlohmann::json::object();
    for (const char *k : {"ID_MUN", "LONGITUDE", "LATITUDE"})
        r[k] = doc.value(QStringLiteral("Local"), QString::fromLatin1(k)).toStdString();
    return ok(r);
}

// OcultarComercios(id_cmp, ids): the comma list of the shops the campaign's players do
// not see, in place of the one it had; the table and [Comercios] Proibidos of the
// campaign's settings (in numeric order) change together, by the master only. Only shops
// the campaign lists (its own and the shared ones) can be hidden.
Reply locaisOcultarComercios(Chamada &c)
{
    const int64_t cmp = locaisId(c.args.texto(0), "Campanha");
    std::set<int64_t> ids;
    for (const QString &parte : QString::fromStdString(c.args.texto(1)).split(QLatin1Char(','))) {
        const QString t = parte.trimmed();
        if (t.isEmpty())
            continue;
        ids.insert(locaisId(t.toStdString(), "Comércio"));
    }
    const Caller &quem = c.quem();
    std::string lista;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        if (!locaisMestre(*conn, quem.userId, cmp))
            throw MethodError(403, "Somente o mestre da campanha oculta comércios.");
        for (int64_t id : ids) {
            const LocalLido l = locaisLe(*conn, id);
            if (l.tipo == "Mundo" || l.tipo == "Cidade")
                throw MethodError(400, "Somente comércios podem ser ocultados.");
            if (l.cmp != cmp && l.comum <= 0)
                throw MethodError(403, "O comércio não pertence à campanha.");
        }
        conn->exec("DELETE FROM campanha.comercios_ocultos WHERE ID_CMP = ?", {Value(cmp)});
        for (int64_t id : ids) {
            conn->exec("INSERT INTO campanha.comercios_ocultos (ID_CMP, ID_LOC) VALUES (?, ?)", {Value(cmp), Value(id)});
            lista += (lista.empty() ? "" : ",") + std::to_string(id);
        }
        locaisGravaProibidos(*conn, cmp, lista);
        falhaDeTeste(c);
    });
    return ok(lista);
}

}

bool comercioOculto(Connection &conn, int64_t usuario, int64_t idLocal)
{
    const std::string u = std::to_string(usuario);
    const auto n = conn.scalar("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_LOC = ? AND ID_CMP IN (" +
                                   SqlGate::MemberCampaigns(u) + ") AND ID_CMP NOT IN (" +
                                   SqlGate::MasteredCampaigns(u) + ")",
                               {Value(idLocal)});
    return n && valueInt(*n) > 0;
}

void acertaComerciosOcultos(Connection &conn)
{
    std::vector<std::pair<int64_t, std::string>> campanhas;
    conn.query("SELECT ID, CONFIGS FROM campanha.campanha WHERE LOWER(CONFIGS) LIKE '%proibidos%' AND ID NOT IN "
               "(SELECT ID_CMP FROM campanha.comercios_ocultos)",
               {}, [&](const Row &r) {
                   campanhas.emplace_back(valueInt(r[0]), valueText(r[1]));
                   return true;
               });
    const QString secao = QStringLiteral("Comercios"), chave = QStringLiteral("Proibidos");
    for (const auto &[cmp, configs] : campanhas) {
        IniDocument doc;
        doc.setText(QString::fromStdString(configs));
        if (!doc.hasKey(secao, chave))
            continue;
        std::set<int64_t> ids;
        for (const QString &parte : doc.value(secao, chave).split(QLatin1Char(','))) {
            const auto id = parseId(parte.trimmed().toStdString());
            if (!id || *id <= 0)
                continue;
            const auto loja = conn.scalar("SELECT COUNT(*) FROM campanha.local WHERE ID = ? AND COALESCE(TIPO, '') "
                                          "NOT IN ('Mundo', 'Cidade') AND (ID_CMP = ? OR COMUM > 0)",
                                          {Value(*id), Value(cmp)});
            if (loja && valueInt(*loja) > 0)
                ids.insert(*id);
        }
        std::string lista;
        for (int64_t id : ids) {
            conn.exec("INSERT INTO campanha.comercios_ocultos (ID_CMP, ID_LOC) VALUES (?, ?)", {Value(cmp), Value(id)});
            lista += (lista.empty() ? "" : ",") + std::to_string(id);
        }
        if (doc.value(secao, chave).toStdString() != lista)
            locaisGravaProibidos(conn, cmp, lista);
    }
}

void registrarLocais(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"RegistrarAlteracoes", Acesso::Sessao, {T, T}, {}, false, locaisRegistrar});
    r.add({"LerLocalCampanha", Acesso::Sessao, {T, T}, {}, false, locaisLerCidade});
    r.add({"ExcluirCidade", Acesso::Sessao, {T}, {}, false, locaisExcluirCidade});
    r.add({"ExcluirMundo", Acesso::Sessao, {T}, {T}, false, locaisExcluirMundo});
    r.add({"ExcluirLocal", Acesso::Sessao, {T}, {}, false, locaisExcluirLocal});
    r.add({"PosicaoGrupo", Acesso::Sessao, {T}, {}, false, locaisPosicaoGrupo});
    r.add({"OcultarComercios", Acesso::Sessao, {T, T}, {}, false, locaisOcultarComercios});
}

}
