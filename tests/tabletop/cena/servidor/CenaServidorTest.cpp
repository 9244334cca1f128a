// The scene document against a real tavro-server: the shipped template for a campaign
// without scenes, the savers' guards, two master copies, what a player reads of it and
// the one kind of key he may write.
#include "World.h"

#include <Consulta.h>
#include <Documento.h>
#include <DocumentStore.h>
#include <FrmModulo.h>
#include <ServerCall.h>
#include <Sessao.h>
#include <Stores.h>
#include <Trace.h>
#include <VisaoJogador.h>
#include <MarcasQuadro.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Runs the client's load and save of the scene document against a live server and checks what ends
// up in the campaign's VTT column. A test usually puts a document there by SQL, signs in with
// como, loads it with LerVTT, changes the store through the codec and saves with GravaVTT, then
// reads the column back by SQL. Other tests call the server's methods directly to see what a
// player may read or write. The session, the stores, the module and the callbacks are global, so
// the fixture sets them before each test and clears them afterwards. The last two tests compare
// the PostgreSQL versions of the players' filters with the C++ ones.
std::string fixtureServidor(const char *nome)
{
    QFile f(QStringLiteral(TAVRO_CENA_FIXTURES "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll().toStdString();
}

// Builds an SQL string literal by doubling each apostrophe, so that d'agua becomes 'd''agua'. The
// scene texts go straight into statements, where a single quote would otherwise end the literal
// early.
std::string sqlTexto(const std::string &s)
{
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

// One server with its users and campaigns for each test, plus the client's global state pointed at
// it. The helpers come in two sorts: vtt and poeVtt go to the database directly, past the server's
// rules, while selectVtt and alterar go through the server as the user of the given token.
class CenaServidor : public ::testing::Test {
protected:
    // Must stay the first member: a, p1 and p2 are initialised from it, and members are
    // initialised in the order of their declaration.
    World w;
    QTemporaryDir pasta;
    std::string a = w.s(w.cmp), p1 = w.s(w.per1), p2 = w.s(w.per2);
    // Every message shown to the user is collected here and never cleared within a test, so the
    // expected sizes add up over its steps.
    QStringList alertas;

    void SetUp() override
    {
        TFrmModulo::PastaBanco() = pasta.path();
        // A fresh session drops the token and campaign of an earlier test. The address is filled
        // in afterwards, since the port is known from the running server.
        Sessao() = TSessao{};
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(w.server.port());
        Sessao().vPlataforma = QStringLiteral("Linux");
        Uteis::ErrorBuffer().clear();
        Uteis::CreateStores();
        // The stores are global, so the scene store is emptied here in case something was left in
        // it.
        Uteis::Store(Uteis::Doc::Vtt).limpa();
        Uteis::CenaVTT().clear();
        // Joins the savers to the live server: one callback carries reads as row queries, the
        // other carries method calls.
        Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
            [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
                return Uteis::SelectRows(b, t, c, wh, l);
            },
            [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
        // The callback captures this fixture, so TearDown has to remove it before the object goes
        // away.
        Uteis::SetAlerta([this](const QString &t) { alertas.append(t); });
    }
    void TearDown() override
    {
        Uteis::SetDocumentStore(nullptr);
        Uteis::SetAlerta(nullptr);
        Uteis::Store(Uteis::Doc::Vtt).limpa();
        delete FrmModulo;
        // The pointer is global and outlives the fixture; left as it was, it would point at the
        // deleted module.
        FrmModulo = nullptr;
        Sessao() = TSessao{};
    }

    // The program signed in as one user, in a campaign.
    void como(const std::string &token, int64_t usuario, const std::string &campanha)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_CMP = QString::fromStdString(campanha);
        // The module is rebuilt last, once the session holds the new token, user and campaign.
        Uteis::RecriaModulo();
    }
    std::string vtt(const std::string &campanha)
    {
        // A campaign that never saved a scene has a null column, which is read here as an empty
        // string.
        return w.server.scalar("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + campanha);
    }
    void poeVtt(const std::string &campanha, const std::string &texto)
    {
        w.server.sql("UPDATE campanha.campanha SET VTT = " + sqlTexto(texto) + " WHERE ID = " + campanha);
    }
    std::string selectVtt(const std::string &token, const std::string &campos, const std::string &condicao)
    {
        return w.as(token)->ok("Select", {campos, "campanha", "campanha", condicao, ""}).get<std::string>();
    }
    HttpReply alterar(const std::string &token, const json &ops)
    {
        // The operations are one flat list with four strings each: operation, section, key and
        // value. Two operations in one call are therefore eight strings. The target is always
        // campaign a.
        return w.as(token)->call("AlterarDocumento", {"VTT", a, ops});
    }
    static IniStore storeDeTexto(const std::string &texto)
    {
        IniStore s;
        s.doc.setText(QString::fromStdString(texto));
        return s;
    }
};

TEST_F(CenaServidor, ANewCampaignLoadsTheTemplateAndItsFirstSaveStoresItUnderItsOwnId)
{
    // Campaign 1 belongs to another master and holds scenes of its own.
    ASSERT_EQ(a, "1");
    // Campaign 1 is handed to another owner and given scenes, so a load or save that used the
    // wrong id would show up as foreign data or as a changed row.
    w.server.sql("UPDATE campanha.campanha SET ID_USU = " + w.s(w.outsider) + " WHERE ID = 1");
    const std::string alheio = "[Geral]\r\nCena=Cena2\r\n\r\n[Cena2]\r\nlink=https://exemplo.org/alheia.png\r\n\r\n";
    poeVtt("1", alheio);
    // The new row names no VTT, so the load has no stored document to return and must take the
    // template.
    const std::string nova = w.s(w.server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" +
                                                 w.s(w.mestre) + ", 'Nova')"));

    como(w.tMestre, w.mestre, nova);
    ASSERT_TRUE(Uteis::LerVTT()) << Uteis::ErrorBuffer().toStdString();
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    EXPECT_EQ(s.doc.text(), Uteis::ModeloVTT());
    EXPECT_EQ(Uteis::CenaVTT(), "Cena1");
    EXPECT_FALSE(s.doc.text().contains("alheia"));
    const Cena::Cenario c = Cena::LeCenario(s, "Cena3");
    EXPECT_EQ(c.largura, 1750);
    EXPECT_EQ(c.grade, 70);
    EXPECT_TRUE(c.link.isEmpty());

    // A save without the safety marker is refused, so the store is stamped first.
    Cena::Marca(s);
    ASSERT_TRUE(Uteis::GravaVTT()) << Uteis::FalhaGravacao().toStdString();
    EXPECT_EQ(vtt(nova), s.doc.text().toStdString());
    IniStore salvo = storeDeTexto(vtt(nova));
    EXPECT_TRUE(Cena::TemMarcador(salvo));
    EXPECT_EQ(Cena::LeCenario(salvo, "Cena2").corR, 127);
    EXPECT_EQ(vtt("1"), alheio);
}

TEST_F(CenaServidor, TwoMasterCopiesSavingDifferentLayersBothSurvive)
{
    poeVtt(a, fixtureServidor("cena-completa.ini"));
    como(w.tMestre, w.mestre, a);
    ASSERT_TRUE(Uteis::LerVTT());
    // This copy stands for a second master's program that loaded the same document. It has to be
    // taken before the first save.
    IniStore outraCopia = Uteis::Store(Uteis::Doc::Vtt);

    Cena::Nevoa n;
    n.grupo = "0";
    n.largura = 9;
    Cena::GravaNevoas(Uteis::Store(Uteis::Doc::Vtt), "Cena1", {n});
    ASSERT_TRUE(Uteis::GravaVTT());

    // Brings back the state without the fog change. The second save then knows just its own wall
    // edit, as it would in a separate program.
    Uteis::Store(Uteis::Doc::Vtt) = outraCopia;
    Cena::Parede p;
    p.numero = 0;
    p.x = 4;
    Cena::GravaParedes(Uteis::Store(Uteis::Doc::Vtt), "Cena1", {p, p});
    ASSERT_TRUE(Uteis::GravaVTT());

    // The first copy's single fog row of width 9, the second copy's two walls and the five
    // untouched events must all be there. Had the second save sent its whole text, the fixture's
    // three fog rows would be back.
    IniStore salvo = storeDeTexto(vtt(a));
    ASSERT_EQ(Cena::LeNevoas(salvo, "Cena1").size(), 1);
    EXPECT_DOUBLE_EQ(Cena::LeNevoas(salvo, "Cena1")[0].largura, 9);
    EXPECT_EQ(Cena::LeParedes(salvo, "Cena1").size(), 2);
    EXPECT_EQ(Cena::LeEventos(salvo, "Cena1").size(), 5);
}

TEST_F(CenaServidor, TheSaversGuardsAgainstTheRealServer)
{
    const std::string original = fixtureServidor("cena-completa.ini");
    poeVtt(a, original);
    como(w.tMestre, w.mestre, a);
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);

    // Missing or misspelt marker: nothing written, and the user is told.
    ASSERT_TRUE(Uteis::LerVTT());
    // The marker is compared exactly: an empty one, one without the cedilla and one with a
    // lower-case "s" are all refused.
    for (const char *marca : {"", "Marcador de Seguranca", "Marcador de segurança"}) {
        Uteis::MemIniOp(s, "G", "Geral", "Seguranca", marca);
        // Gives the store an ordinary change besides the marker, so the refusal is not for want of
        // something to save.
        Uteis::MemIniOp(s, "G", "Geral", "Open", "False");
        EXPECT_FALSE(Uteis::GravaVTT()) << marca;
    }
    EXPECT_EQ(alertas.size(), 3);
    EXPECT_EQ(vtt(a), original);

    // A load that failed (the server does not answer): the stamped store saves nothing.
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:1");
    Uteis::RecriaModulo();
    EXPECT_FALSE(Uteis::LerVTT());
    EXPECT_EQ(s.estado(), IniStore::Estado::NaoCarregado);
    // The server is reachable again and the marker is stamped below, so the one reason left to
    // refuse the save is the failed load. Without that check, a store that was never filled could
    // replace the stored scenes.
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(w.server.port());
    Uteis::RecriaModulo();
    Cena::Marca(s);
    EXPECT_FALSE(Uteis::GravaVTT());
    EXPECT_EQ(alertas.size(), 4);
    EXPECT_TRUE(alertas.last().contains("não foram carregadas")) << alertas.last().toStdString();
    EXPECT_EQ(vtt(a), original);

    // A short document with the marker is saved (the reset's whole replacement).
    s.limpa();
    s.doc.setText("[Geral]\r\nCena=Cena1\r\nSeguranca=Marcador de Segurança\r\n\r\n[Cena1]\r\nlink=/mapa.png\r\n"
                  "Grade=70\r\n\r\n[FogCena1]\r\nQTD=1\r\n0=0|1,00|1,00|0,00|0,00|0|0|1|0|0|\r\n\r\n");
    // The size is counted in QString characters, where "ç" is one; in UTF-8 the same text takes
    // 151 bytes.
    ASSERT_EQ(s.doc.text().size(), 150);
    ASSERT_TRUE(Uteis::GravaVTT()) << Uteis::FalhaGravacao().toStdString();
    EXPECT_EQ(QString::fromStdString(vtt(a)), s.doc.text());
}

TEST_F(CenaServidor, APlayerReadsTheScenesWithoutTheMastersSecrets)
{
    const std::string doc = fixtureServidor("cena-completa.ini");
    poeVtt(a, doc);
    const std::string jogador = Cena::DocumentoDoJogador(QString::fromStdString(doc)).toStdString();
    // Makes sure the filter really removes something from this fixture. If both texts were equal,
    // the comparisons below would hold even with no filtering.
    ASSERT_NE(jogador, doc);
    const std::string onde = "ID = " + a;
    // Builds the reply exactly as the server sends it, including the five spaces and the carriage
    // return after the record.
    const auto registro = [](const std::string &v) { return "<Reg_0001><VTT>" + v + "</VTT></Reg_0001>     \r"; };

    EXPECT_EQ(selectVtt(w.tMestre, "VTT", onde), registro(doc)) << "the master reads every field";
    EXPECT_EQ(selectVtt(w.tJog1, "VTT", onde), registro(jogador));
    EXPECT_EQ(selectVtt(w.tJog2, "VTT", onde), registro(jogador));
    // Asking for all columns must go through the same filter as asking for VTT by name.
    const std::string todos = selectVtt(w.tJog1, "*", onde);
    EXPECT_NE(todos.find("<VTT>" + jogador + "</VTT>"), std::string::npos);
    EXPECT_EQ(todos.find("15;20;2;D6"), std::string::npos);
    // No condition probes what was taken out.
    for (const char *c : {" AND VTT LIKE '%15;20;2;D6%'", " AND instr(VTT, 'Nota do mestre') > 0",
                          " AND VTT LIKE '%12;18;%'"})
        EXPECT_EQ(selectVtt(w.tJog1, "ID", onde + c), "") << c;
    // The same condition finds the row for the master, so the empty answers above come from the
    // filter and not from a condition that could never match.
    EXPECT_NE(selectVtt(w.tMestre, "ID", onde + " AND VTT LIKE '%15;20;2;D6%'"), "");
    EXPECT_EQ(selectVtt(w.tOutsider, "VTT", onde), "") << "an outsider reads nothing";

    // The player's program loads the same view.
    como(w.tJog1, w.jog1, a);
    ASSERT_TRUE(Uteis::LerVTT());
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    const auto ev = Cena::LeEventos(s, "Cena1");
    ASSERT_EQ(ev.size(), 5);
    EXPECT_TRUE(ev[0].dados.isEmpty());
    EXPECT_TRUE(ev[0].mensagem.isEmpty());
    EXPECT_EQ(ev[1].dados, "12,50;3,00;<VER>");
    EXPECT_EQ(ev[1].mensagem, "Você foi levado ao salão");
    EXPECT_EQ(ev[1].som, "Teleporte 01");
    EXPECT_TRUE(ev[2].dados.isEmpty());
    EXPECT_EQ(ev[2].mensagem, "A porta range ao abrir");
    EXPECT_TRUE(ev[3].mensagem.isEmpty());
    EXPECT_TRUE(ev[4].mensagem.isEmpty());
    EXPECT_EQ(ev[4].dados, "0,50;0,50;");
    EXPECT_TRUE(Cena::TemMarcador(s));

    // Nor does the answer to his own save carry them.
    const HttpReply r = alterar(w.tJog1, {"G", "FOpenCena1", p1, "0,1,2"});
    ASSERT_EQ(r.status, 200) << r.body;
    const std::string resposta = r.json()["result"].get<std::string>();
    EXPECT_EQ(resposta.find("15;20;2;D6"), std::string::npos);
    EXPECT_EQ(resposta.find("Nota do mestre"), std::string::npos);
    // The reply does carry document text, as this section shows, so the two absences above mean
    // something.
    EXPECT_NE(resposta.find("FOpenCena1"), std::string::npos);
    EXPECT_NE(vtt(a).find("15;20;2;D6"), std::string::npos) << "the stored document keeps them";
}

TEST_F(CenaServidor, APlayerWritesOnlyHisOwnCharactersUncoveredFog)
{
    const std::string doc = fixtureServidor("cena-completa.ini");
    poeVtt(a, doc);
    // Each case is one call that must be refused as a whole; the name is there to identify it when
    // a check fails.
    const struct {
        const char *nome;
        json ops;
    } casos[] = {
        {"another character's fog", {"G", "FOpenCena1", p2, "0"}},
        {"a character of another campaign", {"G", "FOpenCena1", w.s(w.perOther), "0"}},
        {"deleting another's fog", {"D", "FOpenCena1", "15", ""}},
        {"a layer key", {"G", "FogCena1", "QTD", "0"}},
        {"a board text", {"G", "TextosCena1", "1", "|1|1|20|0|0|0|255|0|x|"}},
        {"the board texts' count", {"G", "TextosCena1", "QTD", "5"}},
        {"the scene open switch", {"G", "Geral", "Open", "True"}},
        {"the marker", {"D", "Geral", "Seguranca", ""}},
        {"erasing the fog section", {"E", "FOpenCena1", "", ""}},
        {"the whole text", {"S", "", "", "[FOpenCena1]\r\n" + p1 + "=0\r\n"}},
        {"a fourth slot", {"G", "FOpenCena4", p1, "0"}},
        {"his id with a leading zero", {"G", "FOpenCena1", "0" + p1, "0"}},
        {"his own key and a layer key together", {"G", "FOpenCena1", p1, "0", "G", "EvenCena1", "QTD", "0"}},
        // The events: a row switched off or rewritten, their count, the whole section.
        {"an event row", {"G", "EvenCena1", "0", "Inativo|Portal (1) |1|1|0|0|2|0|1||0|Nenhum|1|0|1,00;1,00;|||1|"}},
        {"the events' count", {"G", "EvenCena1", "QTD", "0"}},
        {"erasing the events", {"E", "EvenCena1", "", ""}},
        {"an event row of another slot", {"D", "EvenCena2", "0", ""}},
    };
    for (const auto &c : casos) {
        const HttpReply r = alterar(w.tJog1, c.ops);
        EXPECT_EQ(r.status, 403) << c.nome << ": " << r.body;
        // The status alone is not enough. In the case that puts his own key before a layer key,
        // the first operation is allowed by itself, and this shows that it was not applied either.
        EXPECT_EQ(vtt(a), doc) << c.nome;
    }
    // Nor through the query methods, for anyone.
    for (const std::string &t : {w.tJog1, w.tMestre}) {
        EXPECT_NE(w.as(t)->call("Gravar", {"campanha", "campanha", a, json::array({"VTT"}), json::array({"x"})}).status,
                  200);
        // The reply is not looked at here; the comparison with the original document after the
        // loop decides.
        w.as(t)->call("Exec", {"update campanha.campanha set VTT = 'x' where ID = " + a});
    }
    EXPECT_EQ(alterar(w.tOutsider, {"G", "FOpenCena1", w.s(w.perOther), "0"}).status, 403);
    EXPECT_EQ(vtt(a), doc);

    // His own key in each slot is saved, and the master's layer save meanwhile stays.
    como(w.tJog1, w.jog1, a);
    ASSERT_TRUE(Uteis::LerVTT());
    // The master saves after the player has loaded, so the player's store still holds the old fog
    // of Cena2. His save must not bring it back.
    ASSERT_EQ(alterar(w.tMestre, {"E", "FogCena2", "", "", "G", "FogCena2", "QTD", "0"}).status, 200);
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    // Two slots are written before one save, so the rule for his own key is tried on more than the
    // first slot.
    Cena::GravaFogAberto(s, "Cena1", QString::fromStdString(p1), "0,1,2");
    Cena::GravaFogAberto(s, "Cena3", QString::fromStdString(p1), "4");
    ASSERT_TRUE(Uteis::GravaVTT()) << Uteis::FalhaGravacao().toStdString();
    IniStore salvo = storeDeTexto(vtt(a));
    EXPECT_EQ(Cena::FogAberto(salvo, "Cena1", QString::fromStdString(p1)), "0,1,2");
    EXPECT_EQ(Cena::FogAberto(salvo, "Cena3", QString::fromStdString(p1)), "4");
    // The open fog of another character sits in the same section and must keep its value.
    EXPECT_EQ(Cena::FogAberto(salvo, "Cena1", "15"), "2");
    EXPECT_EQ(Uteis::MemIniOp(salvo, "L", "FogCena2", "QTD"), "0");
    EXPECT_EQ(Cena::LeEventos(salvo, "Cena1")[0].dados, "15;20;2;D6;0;REF;14;Reduz;")
        << "the player's save never writes back the view he read";
    // Deleting is allowed on his own key, while the same operation on the key "15" was refused
    // above.
    ASSERT_EQ(alterar(w.tJog1, {"D", "FOpenCena1", p1, ""}).status, 200);
    IniStore depois = storeDeTexto(vtt(a));
    EXPECT_TRUE(Cena::FogAberto(depois, "Cena1", QString::fromStdString(p1)).isEmpty());
}

// Clearing a scene deletes the campaign's free tokens by the prefix of their key and its
// blank rows; the tokens of characters and creatures, a key merely holding "Avulso" and
// another campaign's tokens stay.
TEST_F(CenaServidor, ClearingASceneDeletesOnlyTheFreeTokens)
{
    const std::string outra = w.s(w.otherCmp);
    // Pairs of key and name. The first four are to be deleted: two with the "Avulso_" prefix, one
    // with a blank key and one with a blank name. "AvulsoX" would match if the underscore acted as
    // a LIKE wildcard, and "avulso_2" if case were ignored.
    const char *chaves[][2] = {{"Avulso_1", "Avulso"}, {"Avulso_Orc", "Orc"}, {"", "sem chave"}, {"CRI_3", ""},
                               {"PDJ_7", "Aria"},      {"CRI_4", "Orc"},     {"NaoAvulsoX", "Outro"},
                               {"AvulsoX", "Quase"},   {"avulso_2", "Minúscula"}};
    for (const auto &c : chaves)
        for (const std::string &cmp : {a, outra})
            w.server.sql("INSERT INTO campanha.tokens (ID_CMP, TPINI, NOME) VALUES (" + cmp + ", " + sqlTexto(c[0]) +
                         ", " + sqlTexto(c[1]) + ")");
    // The clearing is a list of statements, each sent through Exec as the master.
    for (const QString &sql : Marcas::ApagaAvulsos(w.cmp))
        w.as(w.tMestre)->ok("Exec", {sql.toStdString()});
    const std::string ficam = "('PDJ_7', 'CRI_4', 'NaoAvulsoX', 'AvulsoX', 'avulso_2')";
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + a), "5");
    // Five rows in total and five among the listed keys together mean that exactly these remain.
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + a + " AND TPINI IN " + ficam), "5");
    // All nine rows were inserted in the other campaign too, so a statement without the campaign
    // condition would lower this count.
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + outra), "9");
}

}

namespace {

// PostgreSQL reads the players' view through a twin of the codec's filter: on every
// document, however odd, both give the same text.
TEST(CenaParidade, ThePostgresTwinGivesThePlayersViewOfTheCodec)
{
    if (!onPostgres())
        GTEST_SKIP() << "compares with PostgreSQL: runs in the PostgreSQL pass";
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    auto storage = db.open();
    auto conn = storage->acquire();

    std::vector<std::string> docs = {fixtureServidor("cena-completa.ini"), "", "\r\n", "[EvenCena1]", "x|y|z"};
    // Headings, comments, separators and fields that the reader and the filter must see alike.
    const char *cabecas[] = {"[EvenCena1]", "[ even ]", "[EVENX]", "[Fog]", "[Even", "[]", "[Eve]", " [evencena2] ", ";[EvenCena1]"};
    // Spellings of small numbers with spaces, signs and leading zeros, next to values that are no
    // integers. The kind and the recipients decide what is hidden, so both filters must agree on
    // which of these are numbers.
    const char *campos[] = {"", "0", "1", "2", "3", " 2 ", "+2", "02", "-2", "2,0", "dois", "+", "+-2", "\t3",
                            "002", "x=y", "Você", "15;20;"};
    const char *fins[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    // A fixed seed gives the same documents on each run, so a mismatch can be reproduced.
    uint32_t semente = 12345;
    const auto sorteio = [&](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat in short cycles, so they are shifted out
        // before the remainder is taken. n must not be 0.
        return (semente >> 8) % n;
    };
    for (int d = 0; d < 300; ++d) {
        std::string doc;
        const int linhas = int(sorteio(12));
        for (int l = 0; l < linhas; ++l) {
            // About one line in four is a heading, so rows fall under event sections, under others
            // and before any heading.
            if (sorteio(4) == 0) {
                doc += cabecas[sorteio(std::size(cabecas))];
            } else {
                // One key in six is " k " and the others run from 0 to 4; one line in eight lacks
                // its "=".
                doc += (sorteio(6) == 0 ? " k " : std::to_string(sorteio(5))) + (sorteio(8) == 0 ? "" : "=");
                // From 0 to 20 fields, which gives rows shorter and longer than the 18 of an
                // event. The last field gets its closing separator about half the time.
                const int n = int(sorteio(21));
                for (int f = 0; f < n; ++f)
                    doc += std::string(campos[sorteio(std::size(campos))]) + (f + 1 < n || sorteio(2) ? "|" : "");
            }
            doc += fins[sorteio(std::size(fins))];
        }
        docs.push_back(doc);
    }
    for (const std::string &doc : docs) {
        const auto pg = conn->scalar("SELECT campanha.tavro_vtt_jogador(?)", {srv::Value(doc)});
        // A null result would mean the function has no answer for this text. Stopping here keeps
        // the next line from reading an empty optional.
        ASSERT_TRUE(pg.has_value());
        EXPECT_EQ(srv::valueText(*pg), Cena::DocumentoDoJogador(QString::fromStdString(doc)).toStdString()) << doc;
    }
}

// The turn log's players' view: the twin and the server's own filter agree.
TEST(CenaParidade, ThePostgresTwinGivesThePlayersTurnLog)
{
    if (!onPostgres())
        GTEST_SKIP() << "compares with PostgreSQL: runs in the PostgreSQL pass";
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    auto storage = db.open();
    auto conn = storage->acquire();
    // Besides whole tags there are fragments that can join into one: "<" followed by "MST>" opens
    // a part, and "</" followed by "MST>" closes it.
    const char *pedacos[] = {"<MST>", "</MST>", "<PDJ>", "</PDJ>", "texto", "Você", "\r\n", "<", "MST>", "</", "ç"};
    uint32_t semente = 777;
    const auto sorteio = [&](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 8) % n;
    };
    for (int d = 0; d < 300; ++d) {
        std::string log;
        // The count is drawn once, from 0 to 13, so empty logs occur as well.
        for (int n = int(sorteio(14)); n > 0; --n)
            log += pedacos[sorteio(std::size(pedacos))];
        const auto pg = conn->scalar("SELECT campanha.tavro_turnos_jogador(?)", {srv::Value(log)});
        ASSERT_TRUE(pg.has_value());
        // Random order yields unclosed, nested and stray closing tags, where the two versions are
        // most likely to differ.
        EXPECT_EQ(srv::valueText(*pg), Cena::TurnosDoJogador(QString::fromStdString(log)).toStdString()) << log;
    }
}

}

