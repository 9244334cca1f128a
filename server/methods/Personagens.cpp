// What a character's owner or its campaign's master does to the whole character: delete
// it, wipe its sheet, clear its active effects, take its favourite allies off the combat
// roster, and (the master only) hand it to another member. Each call is one transaction
// and decides the caller's rights from the stored row, never from what the client says.
#include "Personagens.h"

#include "Membership.h"
#include "Registro.h"
#include "Usuarios.h"
#include "Util.h"

#include <IniDocument.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace srv {

namespace {

struct Ficha {
    int64_t id = 0;
    int64_t dono = 0;
    int64_t campanha = 0; // 0 outside any campaign
    std::string texto;
    std::string anotacoes;
};

int64_t idParamPersonagens(Chamada &c, size_t i, const char *oQue)
{
    const auto id = parseId(c.args.texto(i));
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

Ficha carrega(Connection &conn, int64_t id)
{
    Ficha f;
    bool achou = false;
    conn.query("SELECT COALESCE(ID_USU, 0), COALESCE(ID_CMP, 0), COALESCE(FICHA, ''), COALESCE(ANOTACOES, '')"
               " FROM campanha.personagem WHERE ID = ?",
               {Value(id)}, [&](const Row &r) {
                   achou = true;
                   f.dono = valueInt(r[0]);
                   f.campanha = valueInt(r[1]);
                   f.texto = valueText(r[2]);
                   f.anotacoes = valueText(r[3]);
                   return false;
               });
    if (!achou)
        throw MethodError(404, "Personagem não encontrado.");
    f.id = id;
    return f;
}

bool mestreDe(Connection &conn, int64_t usuario, int64_t campanha)
{
    return campanha > 0 && membershipOf(conn, usuario, campanha).master;
}

// The character's owner or the master of its campaign.
Ficha doDonoOuMestre(Connection &conn, int64_t id, int64_t usuario)
{
    Ficha f = carrega(conn, id);
    if (f.dono != usuario && !mestreDe(conn, usuario, f.campanha))
        throw MethodError(403, "Sem permissão para alterar este personagem.");
    return f;
}

// Replays changes on a campaign document column and stores it when it changed.
template <class Fn>
void alteraDocumento(Connection &conn, int64_t campanha, const char *coluna, Fn &&altera)
{
    const auto v = conn.scalar("SELECT COALESCE(" + std::string(coluna) + ", '') FROM campanha.campanha WHERE ID = ?",
                               {Value(campanha)});
    if (!v)
        return;
    const std::string antes = valueText(*v);
    IniDocument doc;
    doc.setText(QString::fromStdString(antes));
    altera(doc);
    const std::string depois = doc.text().toStdString();
    if (depois != antes)
        conn.exec("UPDATE campanha.campanha SET " + std::string(coluna) + " = ? WHERE ID = ?",
                  {Value(depois), Value(campanha)});
}

// The rows of the character that go with its sheet: effects, items, queued commands.
void apagaLinhas(Connection &conn, int64_t id)
{
    const Value k(id);
    conn.exec("DELETE FROM campanha.ativos WHERE ID_PER = ?", {k});
    conn.exec("DELETE FROM campanha.itens WHERE ID_PER = ?", {k});
    conn.exec("DELETE FROM campanha.callback WHERE ID_PER = ?", {k});
}

Reply excluirPersonagem(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Ficha f = doDonoOuMestre(*conn, id, usuario);
        removerAliados(*conn, id, usuario);
        apagaLinhas(*conn, id);
        // Nothing else points at a deleted character: its spells and titles go with it.
        conn->exec("DELETE FROM campanha.magias WHERE ID_PER = ?", {Value(id)});
        conn->exec("DELETE FROM campanha.titulo WHERE ID_PER = ?", {Value(id)});
        conn->exec("DELETE FROM campanha.concessao WHERE ID_PER = ?", {Value(id)});
        conn->exec("DELETE FROM campanha.personagem WHERE ID = ?", {Value(id)});
        if (f.campanha > 0)
            alteraDocumento(*conn, f.campanha, "CONFIGS", [&](IniDocument &d) {
                const QString chave = QString::number(id);
                d.deleteKey(QStringLiteral("XPs"), chave);
                d.deleteKey(QStringLiteral("XPTotal"), chave);
            });
        falhaDeTeste(c);
    });
    return ok(true);
}

Reply zerar(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Ficha f = doDonoOuMestre(*conn, id, usuario);
        removerAliados(*conn, id, usuario);
        apagaLinhas(*conn, id);
        // The player's notes stay; the old sheet text follows them, so nothing typed is lost.
        std::string notas = f.anotacoes;
        if (!notas.empty() && !f.texto.empty())
            notas += "\r\n";
        notas += f.texto;
        conn->exec("UPDATE campanha.personagem SET ANOTACOES = ?, FICHA = NULL, RESUMO = NULL, OUTROS = NULL"
                   " WHERE ID = ?",
                   {notas.empty() ? Value() : Value(notas), Value(id)});
        falhaDeTeste(c);
    });
    return ok(true);
}

Reply limparAtivos(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const int64_t usuario = c.quem().userId;
    int64_t n = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Ficha f = doDonoOuMestre(*conn, id, usuario);
        n = conn->exec("DELETE FROM campanha.ativos WHERE ID_PER = ? AND COALESCE(ID_CMP, 0) = ?",
                       {Value(id), Value(f.campanha)});
        falhaDeTeste(c);
    });
    return ok(n);
}

Reply transferirPersonagem(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const std::string textoUsu = c.args.texto(1);
    const auto alvo = textoUsu.empty() ? std::optional<int64_t>(0) : parseId(textoUsu);
    if (!alvo || *alvo < 0)
        throw MethodError(400, "Usuário inválido.");
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Ficha f = carrega(*conn, id);
        if (!mestreDe(*conn, usuario, f.campanha))
            throw MethodError(403, "Somente o mestre da campanha do personagem pode transferi-lo.");
        const Value k(id), cmp(f.campanha);
        // The private notes were the former owner's: they do not pass to the new one.
        const int64_t novoDono = *alvo == 0 ? usuario : *alvo;
        if (novoDono != f.dono)
            conn->exec("UPDATE campanha.personagem SET NOTAS = NULL WHERE ID = ?", {k});
        if (*alvo == 0 || *alvo == usuario) {
            conn->exec("UPDATE campanha.personagem SET ID_USU = ?, TP = 'PDM' WHERE ID = ?", {Value(usuario), k});
        } else {
            const Value a(*alvo);
            // Only to a member who accepted: a player, or one who accepted its invitation.
            if (!membershipOf(*conn, *alvo, f.campanha).member())
                throw MethodError(403, "O usuário não joga nesta campanha.");
            conn->exec("UPDATE campanha.personagem SET ID_USU = ?, TP = 'PDJ' WHERE ID = ?", {a, k});
            conn->exec("DELETE FROM campanha.convite WHERE ID_USU = ? AND ID_CMP = ?", {a, cmp});
        }
        falhaDeTeste(c);
    });
    return ok(true);
}

Reply aliados(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const int64_t usuario = c.quem().userId;
    int n = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        doDonoOuMestre(*conn, id, usuario);
        n = removerAliados(*conn, id, usuario);
        falhaDeTeste(c);
    });
    return ok(n);
}

// Characters a text holds, as both engines' length() counts them (code points).
int64_t caracteres(const std::string &texto)
{
    int64_t n = 0;
    for (const unsigned char ch : texto)
        if ((ch & 0xC0) != 0x80)
            ++n;
    return n;
}

// AnotarPersonagem(id, texto): the master of the character's campaign appends "\r" and the
// text to the character's private notes, which he still never reads. One bound statement,
// so two notes sent at once both land; a note that would take them past 65,500 characters
// is refused whole, with the room left.
Reply anotar(Chamada &c)
{
    constexpr int64_t kMaxNotas = 65500;
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const std::string texto = c.args.texto(1);
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
        throw MethodError(400, "A anotação está vazia.");
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const auto cmp = conn->scalar("SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = ?", {Value(id)});
        if (!cmp)
            throw MethodError(404, "Personagem não encontrado.");
        const int64_t campanha = valueInt(*cmp);
        if (!mestreDe(*conn, usuario, campanha))
            throw MethodError(403, "Somente o mestre da campanha do personagem pode anotar nele.");
        const std::string nota = "\r" + texto;
        const int64_t cabem = kMaxNotas - caracteres(nota);
        const int64_t n =
            cabem < 0 ? 0
                      : conn->exec("UPDATE campanha.personagem SET NOTAS = COALESCE(NOTAS, '') || ? WHERE ID = ?"
                                   " AND ID_CMP = ? AND length(COALESCE(NOTAS, '')) <= ?",
                                   {Value(nota), Value(id), Value(campanha), Value(cabem)});
        if (n == 0) {
            const auto tam = conn->scalar("SELECT length(COALESCE(NOTAS, '')) FROM campanha.personagem WHERE ID = ?",
                                          {Value(id)});
            const int64_t restam = std::max<int64_t>(0, kMaxNotas - (tam ? valueInt(*tam) : 0) - 1);
            throw MethodError(409, "As anotações do personagem passariam de 65500 caracteres.\rA anotação tem " +
                                       std::to_string(caracteres(texto)) + " caracteres; cabem mais " +
                                       std::to_string(restam) + ".");
        }
        falhaDeTeste(c);
    });
    return ok(true);
}

// The caller's membership of the campaign named by the first parameter: only its master,
// players and accepted members read its members.
Membership membroDaCampanha(Chamada &c, Connection &conn, int64_t &cmp)
{
    const Membership m = membershipOf(conn, c.quem().userId, c.args.texto(0), cmp);
    if (!m.member())
        throw MethodError(403, "Somente o mestre e os jogadores da campanha veem seus membros.");
    return m;
}

// ListarMembros(id_cmp): the campaign's player characters with their players' names, and
// for the master the invited users who have no character there yet. Never an e-mail,
// phone or access level.
Reply membros(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    int64_t cmp = 0;
    const Membership m = membroDaCampanha(c, *conn, cmp);
    nlohmann::json linhas = nlohmann::json::array();
    std::set<int64_t> comPersonagem;
    std::vector<std::pair<int64_t, std::string>> pers; // ID_USU, NOME by character
    std::vector<int64_t> idsPer;
    conn->query("SELECT ID, COALESCE(NOME, ''), COALESCE(ID_USU, 0) FROM campanha.personagem"
                " WHERE ID_CMP = ? AND TP = 'PDJ' ORDER BY ID",
                {Value(cmp)}, [&](const Row &r) {
                    idsPer.push_back(valueInt(r[0]));
                    pers.emplace_back(valueInt(r[2]), valueText(r[1]));
                    comPersonagem.insert(valueInt(r[2]));
                    return true;
                });
    for (size_t i = 0; i < idsPer.size(); ++i)
        linhas.push_back({{"ID_PER", idsPer[i]},
                          {"NOME", pers[i].second},
                          {"ID_USU", pers[i].first},
                          {"USUARIO", nomeVisivel(*conn, pers[i].first)}});
    if (m.master) {
        std::vector<int64_t> convidados;
        conn->query("SELECT DISTINCT ID_USU FROM campanha.convite WHERE ID_CMP = ? AND COALESCE(ID_USU, 0) > 0"
                    " ORDER BY ID_USU",
                    {Value(cmp)}, [&](const Row &r) {
                        convidados.push_back(valueInt(r[0]));
                        return true;
                    });
        for (const int64_t u : convidados)
            if (!comPersonagem.count(u))
                linhas.push_back({{"ID_PER", 0}, {"NOME", ""}, {"ID_USU", u}, {"USUARIO", nomeVisivel(*conn, u)}});
    }
    return ok(linhas);
}


std::string textoCampo(const Row &r, size_t i)
{
    return isNull(r[i]) ? std::string() : valueText(r[i]);
}

// ListarGrupo(id_cmp): the campaign members page as the server lets the caller see it:
// the master, each player character in the order they were made, each accepted member
// without a character. Phones only to the master (masked when their owner hides them),
// no e-mail but the master's.
Reply grupo(Chamada &c)
{
    auto conn = c.srv.storage.acquire();
    int64_t cmp = 0;
    const Membership m = membroDaCampanha(c, *conn, cmp);
    const auto fone = [&](int64_t u) -> std::string {
        if (!m.master || u <= 0)
            return {};
        std::string f;
        conn->query("SELECT COALESCE(FONE, ''), COALESCE(NAOVERFONE, '') FROM logins.usuario WHERE ID = ?", {Value(u)},
                    [&](const Row &r) {
                        f = trimBlanks(valueText(r[1])) == "1" ? "** *****-****"
                                                                 : trimBlanks(Auth::unscramble(valueText(r[0])));
                        return false;
                    });
        return f;
    };
    int64_t mestre = 0;
    if (const auto v = conn->scalar("SELECT COALESCE(ID_USU, 0) FROM campanha.campanha WHERE ID = ?", {Value(cmp)}))
        mestre = valueInt(*v);
    std::string email;
    if (const auto v = conn->scalar("SELECT COALESCE(EMAIL, '') FROM logins.usuario WHERE ID = ?", {Value(mestre)})) {
        email = trimBlanks(Auth::unscramble(valueText(*v)));
        if (!email.empty() && email.find('@') == std::string::npos)
            email = trimBlanks(valueText(*v));
    }
    nlohmann::json resposta;
    resposta["mestre"] = {{"ID_USU", mestre}, {"USUARIO", nomeVisivel(*conn, mestre)}, {"FONE", fone(mestre)},
                          {"EMAIL", email}};
    struct Pers {
        int64_t id, dono;
        std::string nome, resumo;
    };
    std::vector<Pers> pers;
    conn->query("SELECT ID, COALESCE(ID_USU, 0), NOME, RESUMO FROM campanha.personagem"
                " WHERE ID_CMP = ? AND TP = 'PDJ' ORDER BY ID",
                {Value(cmp)}, [&](const Row &r) {
                    if (valueInt(r[1]) > 0)
                        pers.push_back({valueInt(r[0]), valueInt(r[1]), textoCampo(r, 2), textoCampo(r, 3)});
                    return true;
                });
    nlohmann::json personagens = nlohmann::json::array();
    for (const Pers &p : pers)
        personagens.push_back({{"ID_USU", p.dono},
                               {"ID_PER", p.id},
                               {"USUARIO", nomeVisivel(*conn, p.dono)},
                               {"FONE", fone(p.dono)},
                               {"NOME", p.nome},
                               {"RESUMO", p.resumo}});
    std::vector<int64_t> aceitos;
    conn->query("SELECT ID_USU FROM campanha.convite WHERE ID_CMP = ? AND SIT IN " +
                    std::string(SqlGate::kAcceptedStates) + " AND COALESCE(ID_USU, 0) > 0 ORDER BY ID",
                {Value(cmp)}, [&](const Row &r) {
                    aceitos.push_back(valueInt(r[0]));
                    return true;
                });
    nlohmann::json membros = nlohmann::json::array();
    for (const int64_t u : aceitos)
        membros.push_back({{"ID_USU", u}, {"USUARIO", nomeVisivel(*conn, u)}, {"FONE", fone(u)}});
    resposta["personagens"] = personagens;
    resposta["membros"] = membros;
    return ok(resposta);
}

// SairCampanha(id_per, id_cmp): the owner of a player character takes it out of the
// campaign it plays in, whole or not at all: its favourite allies leave the combat
// roster, the campaign log says so while he can still write it, then the character, its
// queued commands and the control grants over it leave the campaign.
Reply sairCampanha(Chamada &c)
{
    const int64_t id = idParamPersonagens(c, 0, "Personagem");
    const int64_t cmp = idParamPersonagens(c, 1, "Campanha");
    const int64_t usuario = c.quem().userId;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t dono = 0, campanha = 0;
        std::string tipo, nome;
        bool achou = false;
        conn->query("SELECT COALESCE(ID_USU, 0), COALESCE(ID_CMP, 0), COALESCE(TP, ''), COALESCE(NOME, '')"
                    " FROM campanha.personagem WHERE ID = ?",
                    {Value(id)}, [&](const Row &r) {
                        achou = true;
                        dono = valueInt(r[0]);
                        campanha = valueInt(r[1]);
                        tipo = valueText(r[2]);
                        nome = valueText(r[3]);
                        return false;
                    });
        if (!achou)
            throw MethodError(404, "Personagem não encontrado.");
        if (dono != usuario || tipo != "PDJ")
            throw MethodError(403, "Somente o jogador dono do personagem o tira da campanha.");
        if (campanha != cmp)
            throw MethodError(409, "O personagem não está nesta campanha.");
        removerAliados(*conn, id, usuario);
        const std::string linha =
            localTime("%d/%m/%Y %H:%M:%S") + " - " + nomeVisivel(*conn, usuario) + " - " + nome + ": Saiu da Campanha\r\n";
        conn->exec("UPDATE campanha.campanha SET LOG = COALESCE(LOG, '') || ? WHERE ID = ?", {Value(linha), Value(cmp)});
        conn->exec("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = ? AND ID_CMP = ? AND ID_USU = ?",
                   {Value(id), Value(cmp), Value(usuario)});
        conn->exec("DELETE FROM campanha.callback WHERE ID_PER = ? AND ID_CMP = ?", {Value(id), Value(cmp)});
        conn->exec("DELETE FROM campanha.concessao WHERE ID_PER = ?", {Value(id)});
        // Playing no other character there, he keeps no grant in it either.
        if (!membershipOf(*conn, usuario, cmp).member())
            conn->exec("DELETE FROM campanha.concessao WHERE ID_CMP = ? AND ID_USU = ?", {Value(cmp), Value(usuario)});
        falhaDeTeste(c);
    });
    return ok(true);
}

}

namespace {

// The character an ally's roster key names as its owner:
// "<Con|Ani|Cmp|Fam|Mon|Inv>_<creature>_<owner>[_<serial>]"; 0 for any other key.
int64_t donoDoAliado(const QString &chave)
{
    static const QStringList tipos = {QStringLiteral("Con_"), QStringLiteral("Ani_"), QStringLiteral("Cmp_"),
                                      QStringLiteral("Fam_"), QStringLiteral("Mon_"), QStringLiteral("Inv_")};
    if (!tipos.contains(chave.left(4)))
        return 0;
    const QString resto = chave.mid(4);
    const qsizetype corte = resto.indexOf(QLatin1Char('_'));
    if (corte < 1)
        return 0;
    const QString dono = resto.mid(corte + 1).section(QLatin1Char('_'), 0, 0);
    return parseId(dono.toStdString()).value_or(0);
}

}

int removerAliados(Connection &conn, int64_t idPer, int64_t quem)
{
    std::string texto;
    int64_t campanha = 0;
    conn.query("SELECT COALESCE(FICHA, ''), COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = ?",
               {Value(idPer)}, [&](const Row &r) {
                   texto = valueText(r[0]);
                   campanha = valueInt(r[1]);
                   return false;
               });
    if (campanha <= 0 || texto.empty())
        return 0;
    IniDocument ficha;
    ficha.setText(QString::fromStdString(texto));
    // The sheet store writes blanks of section and key names as "_".
    const auto nome = [](QString s) { return s.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')); };
    QStringList chaves;
    for (const char *tipo : {"Animal", "Companheiro", "Controle", "Familiar", "Invocação", "Montaria"}) {
        const QString secao = nome(ficha.value(QStringLiteral("PetFavorito"), QString::fromUtf8(tipo)));
        if (secao.isEmpty())
            continue;
        const QString chave = nome(ficha.value(secao, QStringLiteral("vTPINI")));
        if (!chave.isEmpty())
            chaves << chave;
    }
    if (!chaves.isEmpty() && !membershipOf(conn, quem, campanha).master) {
        std::set<int64_t> meus;
        conn.query("SELECT ID FROM campanha.personagem WHERE ID_USU = ?", {Value(quem)}, [&](const Row &r) {
            meus.insert(valueInt(r[0]));
            return true;
        });
        chaves.removeIf([&](const QString &k) { return !meus.count(donoDoAliado(k)); });
    }
    int n = 0;
    if (chaves.isEmpty())
        return 0;
    alteraDocumento(conn, campanha, "INICIATIVAS", [&](IniDocument &d) {
        for (const QString &k : chaves)
            if (d.hasKey(QStringLiteral("Aliados"), k)) {
                d.deleteKey(QStringLiteral("Aliados"), k);
                d.apply({QStringLiteral("LR"), QStringLiteral("Aliados"), QStringLiteral("Aliados"), k});
                ++n;
            }
    });
    return n;
}

void registrarPersonagens(Registro &r)
{
    const Param T = Param::Texto;
    r.add({"ExcluirPersonagem", Acesso::Sessao, {T}, {}, false, excluirPersonagem});
    r.add({"ZerarPersonagem", Acesso::Sessao, {T}, {}, false, zerar});
    r.add({"LimparAtivos", Acesso::Sessao, {T}, {}, false, limparAtivos});
    r.add({"TransferirPersonagem", Acesso::Sessao, {T}, {T}, false, transferirPersonagem});
    r.add({"RemoverAliados", Acesso::Sessao, {T}, {}, false, aliados});
    r.add({"ListarMembros", Acesso::Sessao, {T}, {}, false, membros});
    r.add({"ListarGrupo", Acesso::Sessao, {T}, {}, false, grupo});
    r.add({"SairCampanha", Acesso::Sessao, {T, T}, {}, false, sairCampanha});
    r.add({"AnotarPersonagem", Acesso::Sessao, {T, T}, {}, false, anotar});
}

}
