// Addresses every other copy fetches, stored only as http(s) with a public host: a
// player's token picture, a master's creature token picture, a library scene's
// background, a shared creature's picture and the addresses inside documents, on the
// real server.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// A suite of its own, apart from EnderecosLocaisTest below, because the two need servers running
// with different settings. The class passes itself to WorldSuite as the template argument, so the
// base can read this class's kSettings.
class EnderecosPublicosTest : public WorldSuite<EnderecosPublicosTest> {
public:
    static inline const std::string kSettings;
};

std::string s(int64_t v) { return std::to_string(v); }

}

TEST_F(EnderecosPublicosTest, OnlyHttpAddressesOfPublicHostsAreStoredWhereOtherCopiesFetch)
{
    auto &db = world->server;
    // Inserted straight into the database, so the setup does not depend on the methods under test.
    // TPINI ties the token to player one's character: with a per1 of 5 it reads 'PDJ_5'. The
    // picture address starts out unset.
    const int64_t token = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, VISIVEL) VALUES (" +
                                    s(world->cmp) + ", 'Aria', 'PDJ_" + s(world->per1) + "', 'S')");
    auto jog = world->as(world->tJog1);
    auto mestre = world->as(world->tMestre);
    // Numbers the names used by guardado. Scenes are not deleted between calls, so without a fresh
    // name ("Cena 1", "Cena 2" and so on) a scene stored for an earlier address would be counted
    // for a later one.
    int n = 0;
    // Each way an address reaches the server, answering whether it was stored.
    const auto guardado = [&](const std::string &url) {
        // One answer per way in, pushed in a fixed order: token, creature token, scene, shared
        // creature. The labels in the checking loop are matched by position, so a new way must be
        // added at the same place in both.
        std::vector<bool> r;
        // The reply is ignored on purpose here: what counts is whether the column holds this exact
        // address afterwards, read directly from the database.
        jog->call("Gravar", {"campanha", "tokens", s(token), "URL", json::array({url})});
        r.push_back(db.scalar("SELECT COALESCE(URL, '') FROM campanha.tokens WHERE ID = " + s(token)) == url);
        mestre->call("Gravar", {"imagens", "token", "0", "ID_CMP,ID_MON,IMAGEM", json::array({s(world->cmp), "7", url})});
        r.push_back(db.scalar("SELECT COUNT(*) FROM imagens.token WHERE ID_MON = 7 AND IMAGEM = '" + url + "'") != "0");
        // The scene is searched by its name and not by its link, so a scene saved with a changed
        // or emptied link would still count as stored.
        const std::string nome = "Cena " + std::to_string(++n);
        jog->call("Gravar", {"comum", "cenas", "0", "NOME,LINK", json::array({nome, url})});
        r.push_back(db.scalar("SELECT COUNT(*) FROM comum.cenas WHERE NOME = '" + nome + "'") != "0");
        // The double braces matter: nlohmann::json turns {{"IMAGEM", url}} into an object with one
        // key, while {"IMAGEM", url} would become an array of two strings. The method takes this
        // object as JSON text in a single argument, hence the dump below.
        const json criatura{{"id", 0}, {"monstro", {{"MONSTRO", nome}}}, {"imagem", {{"IMAGEM", url}}}};
        // The only way in judged by its status instead of by a row: 200 counts as stored, anything
        // else as refused.
        const int st = jog->call("SalvarCriatura", {criatura.dump()}).status;
        r.push_back(st == 200);
        db.sql("DELETE FROM imagens.token");
        // Puts a known address back, so the next call cannot find its own address left over from
        // this one. A refused address then shows as 'antes.png' still standing in the column.
        db.sql("UPDATE campanha.tokens SET URL = 'https://example.com/antes.png' WHERE ID = " + s(token));
        return r;
    };
    const struct {
        const char *url;
        bool aceito;
    } casos[] = {
        {"https://example.com/a.png", true},
        {"http://93.184.216.34/a.png", true},
        {"https://cdn.example.com:8443/x.png?y=1", true},
        {"https://8.8.8.8/a.png", true},
        {"/Tokens/Orc.png", true},
        {"orc.png", true},
        {"//127.0.0.1/a.png", false},
        {"\\\\servidor\\a.png", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/a.png", false},
        {"http://127.0.0.1/a.png", false},
        {"http://169.254.169.254/latest/meta-data", false},
        {"http://192.168.0.10/a.png", false},
        {"http://10.1.2.3/a.png", false},
        {"http://172.20.0.1/a.png", false},
        {"http://100.64.0.1/a.png", false},
        {"http://0.0.0.0/a.png", false},
        {"http://localhost:8080/a.png", false},
        {"http://printer.local/a.png", false},
        {"http://intranet/a.png", false},
        {"http://[::1]/a.png", false},
        {"http://2130706433/a.png", false},
        {"http://0x7f.0.0.1/a.png", false},
        {"http://0177.0.0.1/a.png", false},
        {"https://user@127.0.0.1/a.png", false},
        {"http://example.com@192.168.1.1/a.png", false},
        {"HTTP://127.0.0.1./a.png", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.url);
        const std::vector<bool> r = guardado(c.url);
        const char *onde[] = {"token URL", "creature token IMAGEM", "scene LINK", "shared creature IMAGEM"};
        // A non-fatal check, so one address that slips through still lets the remaining ways and
        // addresses be reported, each with its label and the traced URL.
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], c.aceito) << onde[i];
    }
    // An empty address is no address: it clears the picture.
    jog->ok("Gravar", {"campanha", "tokens", s(token), "URL", json::array({""})});
    // The last guardado call left 'antes.png' in the column, so an empty result proves the write
    // took effect. COALESCE lets the server store either NULL or an empty text.
    EXPECT_EQ(db.scalar("SELECT COALESCE(URL, '') FROM campanha.tokens WHERE ID = " + s(token)), "");
}

namespace {

class EnderecosLocaisTest : public WorldSuite<EnderecosLocaisTest> {
public:
    // Settings text for the server, one "key = value" per line, each closed by a line break.
    static inline const std::string kSettings = "local_addresses = on\n";
};

}

// A server whose group keeps its pictures on its own network (local_addresses = on) stores
// their addresses, and still only http(s) ones.
TEST_F(EnderecosLocaisTest, AServerForALocalNetworkStoresItsHostsAndStillOnlyHttp)
{
    auto &db = world->server;
    const int64_t token = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, VISIVEL) VALUES (" +
                                    s(world->cmp) + ", 'Aria', 'PDJ_" + s(world->per1) + "', 'S')");
    auto jog = world->as(world->tJog1);
    for (const auto &[url, aceito] : std::vector<std::pair<std::string, bool>>{
             {"http://192.168.0.10/a.png", true}, {"http://127.0.0.1:8080/a.png", true},
             {"javascript:alert(1)", false}, {"file:///etc/passwd", false}}) {
        SCOPED_TRACE(url);
        jog->call("Gravar", {"campanha", "tokens", s(token), "URL", json::array({url})});
        EXPECT_EQ(db.scalar("SELECT COALESCE(URL, '') FROM campanha.tokens WHERE ID = " + s(token)) == url, aceito);
        const json criatura{{"id", 0}, {"monstro", {{"MONSTRO", url}}}, {"imagem", {{"IMAGEM", url}}}};
        EXPECT_EQ(jog->call("SalvarCriatura", {criatura.dump()}).status == 200, aceito);
        // The setting must reach documents too: the third argument is the change itself, here the
        // section, key and value of the portrait link in player one's sheet.
        EXPECT_EQ(jog->call("AlterarDocumento", {"FICHA", s(world->per1), {"G", "Persona", "Link", url}}).status == 200,
                  aceito);
    }
}

// The same rule for the addresses kept inside documents, which other copies fetch as well:
// a sheet's portrait and token picture, a player's token picture on the board, the master's links, a scene's background
// and its placed pictures, a world's, a city's and a shop's pictures.
TEST_F(EnderecosPublicosTest, AddressesInsideDocumentsFollowTheSameRule)
{
    auto &db = world->server;
    const std::string cmp = s(world->cmp), per = s(world->per1);
    const std::string mundo = s(db.insert("INSERT INTO campanha.local (ID_USU, ID_CMP, TIPO, COMUM, NOME) VALUES (" +
                                          s(world->mestre) + ", " + cmp + ", 'Mundo', 0, 'Aerth')"));
    const std::string loja = s(db.insert("INSERT INTO campanha.local (ID_USU, ID_CMP, TIPO, COMUM, NOME) VALUES (" +
                                         s(world->mestre) + ", " + cmp + ", 'Taverna', 0, 'Javali')"));
    // One place inside a document that holds an address: which document and id, the login that may
    // write it, the section and key, and the table and column where the text is read back. valor
    // wraps the bare address in the format that key stores.
    struct Onde {
        const char *doc;
        std::string id, quem, secao, chave;
        std::function<std::string(const std::string &)> valor;
        const char *tabela, *coluna;
    };
    const auto so = [](const std::string &u) { return u; };
    // Two entries bury the address in a longer value: between the NM tags of a master's link, and
    // as the eighth field of a placed picture's bar-separated record. They show that the rule
    // looks inside the value and not only at values that are an address as a whole.
    const std::vector<Onde> onde = {
        {"FICHA", per, world->tJog1, "Persona", "Link", so, "campanha.personagem", "FICHA"},
        {"FICHA", per, world->tJog1, "Persona", "Token", so, "campanha.personagem", "FICHA"},
        {"INICIATIVAS", cmp, world->tJog1, "Token", per, so, "campanha.campanha", "INICIATIVAS"},
        {"MESTRE", cmp, world->tMestre, "Links", "0",
         [](const std::string &u) { return "<NM>" + u + "</NM><LK>Mapa</LK>"; }, "campanha.campanha", "MESTRE"},
        {"VTT", cmp, world->tMestre, "Cena2", "link", so, "campanha.campanha", "VTT"},
        {"VTT", cmp, world->tMestre, "ImagensCena1", "0",
         [](const std::string &u) { return "Baú|1,00|1,00|2,00|3,00|0|1|" + u + "|"; }, "campanha.campanha", "VTT"},
        {"LOCAL", mundo, world->tMestre, "Geral", "Imagem", so, "campanha.local", "CONFIG"},
        {"LOCAL", mundo, world->tMestre, "Mundo", "ImagemPerto", so, "campanha.local", "CONFIG"},
        {"LOCAL", loja, world->tMestre, "Infos", "Imagem", so, "campanha.local", "CONFIG"},
    };
    const struct {
        const char *url;
        bool aceito;
    } casos[] = {
        {"https://example.com/a.png", true},
        {"/Tokens/Orc.png", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://127.0.0.1/a.png", false},
        {"http://169.254.169.254/latest/meta-data", false},
        {"http://192.168.0.10/a.png", false},
        {"http://[::1]/a.png", false},
    };
    for (const Onde &o : onde) {
        const std::string ler = "SELECT COALESCE(" + std::string(o.coluna) + ", '') FROM " + o.tabela + " WHERE ID = " + o.id;
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(o.doc) + " " + o.secao + " " + o.chave + " " + c.url);
            // Read anew for each case, because the accepted ones change the document. A refusal
            // must leave exactly the text the previous case ended with.
            const std::string antes = db.scalar(ler);
            const HttpReply r = world->as(o.quem)->call("AlterarDocumento", {o.doc, o.id, {"G", o.secao, o.chave, o.valor(c.url)}});
            if (c.aceito) {
                EXPECT_EQ(r.status, 200) << r.body;
                // The whole wrapped value is searched for, so the surrounding tags or fields must
                // be stored unchanged along with the address.
                EXPECT_NE(db.scalar(ler).find(o.valor(c.url)), std::string::npos);
            } else {
                EXPECT_EQ(r.status, 400);
                // Status 400 alone could come from a malformed change; the message shows that the
                // address was the reason.
                EXPECT_NE(r.body.find("servidor público"), std::string::npos) << r.body;
                EXPECT_EQ(db.scalar(ler), antes);
            }
        }
    }
    // A document holding an address from before the rule keeps it through other changes;
    // writing it anew is refused.
    db.sql("UPDATE campanha.campanha SET VTT = '[Cena1]\r\nlink=http://192.168.0.10/mapa.png\r\n' WHERE ID = " + cmp);
    auto mestre = world->as(world->tMestre);
    // The change touches another key of the very section that holds the private link, and must
    // succeed: an old address does not lock its document.
    mestre->ok("AlterarDocumento", {"VTT", cmp, {"G", "Cena1", "Grade", "50"}});
    // The same address already stands in Cena1, yet that does not excuse writing it into Cena3.
    EXPECT_EQ(mestre->call("AlterarDocumento", {"VTT", cmp, {"G", "Cena3", "link", "http://192.168.0.10/mapa.png"}}).status,
              400);
    // A whole text is held to it too.
    EXPECT_EQ(mestre->call("AlterarDocumento", {"VTT", cmp, {"S", "", "", "[Cena1]\r\nlink=http://10.0.0.1/m.png\r\n"}})
                  .status,
              400);
    // So is the sheet a master's character is made with.
    const auto pdm = [&](const std::string &link) {
        const json itens = json::array();
        // The sheet goes in as whole INI text and the item list as JSON text, here an empty array.
        return mestre->call("CriarPDM", {cmp, "Grog", "[Persona]\nNome=Grog\nLink=" + link + "\n", "12", itens.dump(), "0"});
    };
    EXPECT_EQ(pdm("http://127.0.0.1/grog.png").status, 400);
    // Must run before the accepted call below, which creates a character with this same name.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Grog'"), "0");
    EXPECT_EQ(pdm("https://example.com/grog.png").status, 200);
}
