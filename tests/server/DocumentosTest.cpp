// The INI documents in server columns: who reads and writes a character's columns, and
// AlterarDocumento, which replays a copy's changes on the stored document.
#include "World.h"

#include <Banidos.h>
#include <ConfigControles.h>
#include <IniStore.h>
#include <Campanha.h>

#include <QDate>
#include <QFile>

#include <atomic>
#include <thread>

using namespace test;
using nlohmann::json;

namespace {

// GoogleTest builds a new fixture object for every test, and World is a plain member here, so each
// test starts with its own server and data. That is why the tests overwrite rows freely and
// restore nothing afterwards.
class Documentos : public ::testing::Test {
protected:
    World w;
    // These ids are read out of w while the fixture is being constructed, so w has to stay
    // declared above them.
    std::string a = w.s(w.cmp), p1 = w.s(w.per1), p2 = w.s(w.per2);

    // Reads the stored value straight from the database, not through the methods under test. NULL
    // comes back as an empty string, so a column never written and an empty one look alike to the
    // caller.
    std::string col(const std::string &tabela, const std::string &coluna, const std::string &id)
    {
        return w.server.scalar("SELECT ifnull(" + coluna + ", '') FROM campanha." + tabela + " WHERE ID = " + id);
    }
    // Hands back the raw reply, so refusals can be checked by status. ops is one flat array
    // holding four strings per change: operation, section, key and value. An empty array asks for
    // no change.
    HttpReply alterar(const std::string &token, const std::string &doc, const std::string &id, const json &ops)
    {
        return w.as(token)->call("AlterarDocumento", {doc, id, ops});
    }
    // The id is pasted right after "ID = ", so a caller may append a further condition to it, as
    // the sheet visibility test does.
    std::string select(const std::string &token, const std::string &campos, const std::string &id)
    {
        return w.as(token)->ok("Select", {campos, "personagem", "campanha", "ID = " + id, ""}).get<std::string>();
    }
    // Puts a carriage return before every line feed. The input must have bare line feeds, since
    // "a\r\n" would come out as "a\r\r\n".
    static std::string crlf(std::string s)
    {
        std::string r;
        for (char c : s) {
            if (c == '\n')
                r += '\r';
            r += c;
        }
        return r;
    }
};

}

TEST_F(Documentos, SheetAndNotesAreTheOwnersTheMastersAndSupports)
{
    // Every column asked for below gets a distinct value, so a leaked or dropped one can be told
    // from the answer itself.
    w.server.sql("UPDATE campanha.personagem SET FICHA = 'ficha-1', ANOTACOES = 'notas-1', PV = '12',"
                 " STATUS = 'Ferido', INICIATIVA = 'http://x/aria.png', RESUMO = 'resumo-1' WHERE ID = " + p1);
    const std::string todas = "NOME,TP,FICHA,ANOTACOES,PV,STATUS,INICIATIVA,RESUMO";
    const std::string publico = "<NOME>Aria</NOME><TP>PDJ</TP>";
    const std::string jogo = "<PV>12</PV><STATUS>Ferido</STATUS><INICIATIVA>http://x/aria.png</INICIATIVA>"
                             "<RESUMO>resumo-1</RESUMO>";
    // The comparison is on the whole answer, so the record number, the order of the tags and the
    // five spaces and carriage return that close the record are all part of what is checked.
    const std::string cheio = "<Reg_0001>" + publico + "<FICHA>ficha-1</FICHA><ANOTACOES>notas-1</ANOTACOES>" + jogo +
                              "</Reg_0001>     \r";
    EXPECT_EQ(select(w.tJog1, todas, p1), cheio) << "the owner";
    EXPECT_EQ(select(w.tMestre, todas, p1), cheio) << "the master";
    // For another player the two private columns keep their tags but come back empty, while the
    // game columns stay readable. The record keeps its shape, so a reader that expects each
    // requested field still finds it.
    EXPECT_EQ(select(w.tJog2, todas, p1),
              "<Reg_0001>" + publico + "<FICHA></FICHA><ANOTACOES></ANOTACOES>" + jogo + "</Reg_0001>     \r")
        << "another player of the campaign";
    // An outsider gets no record at all, not one with emptied fields.
    EXPECT_EQ(select(w.tOutsider, todas, p1), "") << "an outsider";
    // Only ID is requested, which this player may see, but the condition compares the hidden
    // sheet. A returned row would confirm the sheet's text without showing it, so the answer has
    // to be empty.
    EXPECT_EQ(select(w.tJog2, "ID", p1 + " AND FICHA = 'ficha-1'"), "") << "nor through a condition";
}

TEST_F(Documentos, CharacterWritesOfOthersChangeNothing)
{
    const std::string j1 = w.s(w.jog1), j2 = w.s(w.jog2), m = w.s(w.mestre), b = w.s(w.otherCmp);
    // Folds all characters into one string, so a stray insert or deletion shows as well as a
    // changed field. The COALESCE calls matter: joining NULL with || gives NULL, and group_concat
    // skips NULLs, so a character without a sheet would drop out of the snapshot.
    const auto linhas = [&] {
        return w.server.scalar("SELECT group_concat(ID || '/' || ID_USU || '/' || ID_CMP || TP || NOME || COALESCE(FICHA,'') || "
                               "COALESCE(ANOTACOES,''), '|') FROM campanha.personagem");
    };
    const std::string antes = linhas();
    // Each case differs from a permitted write in one respect: who asks, which column, which
    // owner, which campaign or which kind. Gravar with id "0" stands for an insert, so those cases
    // aim at new rows, not at existing ones.
    const struct {
        const char *nome;
        std::string token, metodo;
        json params;
    } recusas[] = {
        {"a player's notes on another's character", w.tJog2, "Gravar", {"campanha", "personagem", p1, "ANOTACOES", "x"}},
        {"a player renaming another's character", w.tJog2, "Exec", {"update campanha.personagem set NOME = 'x' where ID = " + p1}},
        {"an outsider", w.tOutsider, "Exec", {"update campanha.personagem set ANOTACOES = 'x' where ID = " + p1}},
        {"a sheet through a generic write", w.tJog1, "Exec", {"update campanha.personagem set FICHA = 'x' where ID = " + p1}},
        {"a sheet through Gravar", w.tJog1, "Gravar", {"campanha", "personagem", p1, "FICHA", "x"}},
        {"a campaign document through a generic write", w.tMestre, "Exec", {"update campanha.campanha set CONFIGS = 'x' where ID = " + a}},
        {"an insert in another user's name", w.tJog1, "Gravar", {"campanha", "personagem", "0", "ID_USU,TP,NOME", j2 + ",PDJ,Falso"}},
        {"an insert into a campaign he does not master", w.tJog1, "Gravar", {"campanha", "personagem", "0", "ID_USU,ID_CMP,TP,NOME", j1 + "," + a + ",PDJ,Falso"}},
        {"an insert into another master's campaign", w.tMestre, "Gravar", {"campanha", "personagem", "0", "ID_USU,ID_CMP,TP,NOME", m + "," + b + ",PDM,Falso"}},
        {"an insert with a sheet", w.tJog1, "Gravar", {"campanha", "personagem", "0", "ID_USU,TP,NOME,FICHA", j1 + ",PDJ,Falso,x"}},
        {"the owner handing it over", w.tJog1, "Exec", {"update campanha.personagem set ID_USU = " + j2 + " where ID = " + p1}},
        {"the master changing its kind", w.tMestre, "Exec", {"update campanha.personagem set TP = 'PDM' where ID = " + p1}},
        {"the owner moving it to another campaign", w.tJog1, "Exec", {"update campanha.personagem set ID_CMP = " + b + " where ID = " + p1}},
        {"another player deleting it", w.tJog2, "Exec", {"delete from campanha.personagem where ID = " + p1}},
    };
    for (const auto &r : recusas) {
        const HttpReply reply = w.as(r.token)->call(r.metodo, r.params);
        // Only Gravar has its status checked. For Exec the proof is the unchanged snapshot below,
        // whatever the reply says.
        if (r.metodo == "Gravar")
            EXPECT_GE(reply.status, 400) << r.nome << ": " << reply.body;
        EXPECT_EQ(linhas(), antes) << r.nome;
    }

    // What they may do: the master writes his player's notes, the owner takes it out of the campaign.
    w.as(w.tMestre)->ok("Gravar", {"campanha", "personagem", p1, "ANOTACOES,STATUS", "do mestre,Ferido"});
    EXPECT_EQ(col("personagem", "ANOTACOES", p1), "do mestre");
    // The owner may set the campaign to 0, although the table above refuses him the same column
    // with another campaign's id. Leaving is allowed, moving is not.
    w.as(w.tJog1)->ok("Exec", {"update campanha.personagem set ID_CMP = 0 where ID = " + p1});
    EXPECT_EQ(col("personagem", "ID_CMP", p1), "0");
    // The same insert was refused above for the other master's campaign. In his own it must
    // succeed and answer with a positive number.
    EXPECT_GT(w.as(w.tMestre)->ok("Gravar", {"campanha", "personagem", "0", "ID_USU,ID_CMP,TP,NOME", m + "," + a + ",PDM,Orc"})
                  .get<int64_t>(),
              0);
}

// The order of keys and sections counts here, because the expected text is compared whole.
TEST_F(Documentos, ChangesOfTwoCopiesAreReplayedOnTheStoredText)
{
    // The separator key "--" starts between Nome and Idade, so a key appended later lands after it
    // until somebody rewrites the separator.
    w.server.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\n--=--\r\nIdade=20\r\n\r\n"
                 "[Talentos]\r\nTal01=a\r\nTal02=b\r\n\r\n[Dia]\r\nTAL_5=2\r\n\r\n' WHERE ID = " + p1);
    // Copy B (the master) started a new day; copy A (the player), loaded before that,
    // rebuilt his feats and wrote "--" again, which puts it last.
    ASSERT_EQ(alterar(w.tMestre, "ficha", p1, {"E", "Dia", "", "", "D", "Persona", "Idade", "", "G", "Persona", "Sexo", "4"}).status, 200);
    // The master's call left Persona as Nome, "--", Sexo. Deleting "--" and setting it again moves
    // it behind Sexo, whereas a plain G on an existing key would keep its place. Likewise E
    // followed by G leaves Talentos with Tal01=c alone, so Tal02 is gone.
    const HttpReply ra = alterar(w.tJog1, "FICHA", p1,
                                 {"E", "Talentos", "", "", "G", "Talentos", "Tal01", "c", "D", "Persona", "--", "",
                                  "G", "Persona", "--", "--"});
    ASSERT_EQ(ra.status, 200) << ra.body;
    // Idade and the section Dia stay deleted although the player's copy was loaded while they
    // existed: he sends his changes, not his whole text, so he cannot bring them back.
    const std::string esperado = "[Persona]\r\nNome=Aria\r\nSexo=4\r\n--=--\r\n\r\n[Talentos]\r\nTal01=c\r\n\r\n";
    EXPECT_EQ(col("personagem", "FICHA", p1), esperado);
    // An empty list of changes works as a read: it alters nothing and returns the current
    // document.
    EXPECT_EQ(w.as(w.tJog1)->ok("AlterarDocumento", {"FICHA", p1, json::array()}), esperado)
        << "the answer is the stored text";

    // A store loaded from another row, or cleared, sends its whole text.
    ASSERT_EQ(alterar(w.tJog1, "FICHA", p1, {"S", "", "", "[Persona]\r\nNome=Nova\r\n"}).status, 200);
    // S replaces everything, so Sexo and Talentos are gone. The text sent ends in one line break
    // and is stored with the blank line that closes a section.
    EXPECT_EQ(col("personagem", "FICHA", p1), "[Persona]\r\nNome=Nova\r\n\r\n");
}

// All 48 writes, eight threads by six keys, go to one section of one column. If two calls read the
// same text before either stored its own, the later store would wipe out the other's key.
TEST_F(Documentos, EightThreadsLoseNoChange)
{
    constexpr int kThreads = 8, kCada = 6;
    std::vector<std::thread> ts;
    std::atomic<int> falhas{0};
    for (int t = 0; t < kThreads; ++t) {
        ts.emplace_back([&, t] {
            // Each thread opens its own session on the same token, so the calls really overlap and
            // share no client object.
            Session s(w.server.port(), w.tMestre);
            for (int i = 0; i < kCada; ++i) {
                const std::string k = "T" + std::to_string(t) + "_" + std::to_string(i);
                // Failures are counted in an atomic and judged once after the joins, which keeps
                // assertions out of the worker threads.
                if (s.call("AlterarDocumento", json{"CONFIGS", a, json{"G", "Teste", k, std::to_string(i)}}).status != 200)
                    ++falhas;
            }
        });
    }
    for (auto &t : ts)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    // Read only after every thread has been joined, so no write is still on its way.
    const std::string texto = col("campanha", "CONFIGS", a);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kCada; ++i)
            EXPECT_NE(texto.find("T" + std::to_string(t) + "_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n"),
                      std::string::npos)
                << t << "/" << i;
}

TEST_F(Documentos, CampaignSettingsSavedAsTheFormSavesThemComeOutUnchanged)
{
    // The golden text is converted from bare line feeds to the CRLF that documents are stored
    // with. A file that can't be opened fails the expectation but still yields an empty string,
    // because a lambda returning a value cannot use ASSERT.
    auto golden = [](const char *nome) {
        QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/campaign/golden/") + QLatin1String(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        return crlf(f.readAll().toStdString());
    };
    // Stored as the program writes documents: a blank line after each section.
    IniDocument d;
    // Passing the text through IniDocument gives the normal form. The raw golden text is what gets
    // sent below, so the server has to arrive at the same form by itself.
    d.setText(QString::fromStdString(golden("antes.ini")));
    const std::string antes = d.text().toStdString();
    w.as(w.tMestre)->ok("AlterarDocumento", {"CONFIGS", a, {"S", "", "", golden("antes.ini")}});
    ASSERT_EQ(col("campanha", "CONFIGS", a), antes);

    // The campaign form's save, as its store records it.
    IniStore s;
    // The store must be loaded with the exact text the server holds, because the changes it
    // records are later replayed on that text.
    s.carrega("campanha", "CONFIGS", w.cmp, QString::fromStdString(antes));
    TCampanha c;
    // The date handed in is a constant, not today's, so the test does not take it from the clock.
    TControles t = ConfigControles::Carrega(c, s, QDate(2026, 1, 1));
    t.nome = QStringLiteral("Terra Antiga");
    t.desc = QStringLiteral("Outra");
    t.cenario = QStringLiteral("Dragonlance");
    t.inicio = QDate(2026, 3, 5);
    t.dataCamp = QDate(1326, 3, 5);
    t.compra = -1;
    t.pd = -1;
    t.secA = -1;
    t.modelo = -1;
    // Writes the edited controls back into the store, which notes each difference as an operation.
    // It has to run before alteracoes is read below.
    ConfigControles::Grava(t, QString(), {}, s, c);
    // Flattens the recorded operations into the wire form, four strings each in the order op,
    // section, key, value. Two operations become one array of eight strings, not two arrays.
    json ops = json::array();
    for (const IniOperacao &o : s.alteracoes())
        for (const QString &v : {o.op, o.secao, o.chave, o.valor})
            ops.push_back(v.toStdString());
    // Both the answer and the stored column must equal the golden file byte for byte, so settings
    // the form does not touch have to survive in their places.
    EXPECT_EQ(w.as(w.tMestre)->ok("AlterarDocumento", {"CONFIGS", a, ops}), golden("depois.ini"));
    EXPECT_EQ(col("campanha", "CONFIGS", a), golden("depois.ini"));
}

TEST_F(Documentos, RefusedChangesChangeNothing)
{
    // The experience section starts with the second player's key only, so a first key for the
    // other character can be seen arriving later.
    const std::string conf = "[Config]\r\nNivelInicial=1\r\n\r\n[XPs]\r\n" + p2 + "=100\r\n\r\n";
    w.server.sql("UPDATE campanha.campanha SET CONFIGS = '" + conf + "', INICIATIVAS = '[Geral]\r\nRodada=1\r\n\r\n',"
                 " MESTRE = '[Notas]\r\nA=1\r\n\r\n', VTT = '[Geral]\r\nOpen=True\r\n\r\n' WHERE ID = " + a);
    w.server.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Bran\r\n\r\n' WHERE ID = " + p2);
    // The first player is recorded as this place's creator, which is what later lets him change it
    // while the second player is refused.
    const std::string local = w.s(w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, CONFIG) VALUES (" + a +
                                                  ", " + w.s(w.jog1) + ", 'Cidade', 'Vila', '[Geral]\r\nX=1\r\n\r\n')"));
    // Joins every document the cases aim at, so a refused call that wrote to the wrong one would
    // be noticed too. The four campaign columns are all filled above, since one NULL would turn
    // their whole concatenation into NULL.
    const auto tudo = [&] {
        return w.server.scalar("SELECT CONFIGS || INICIATIVAS || MESTRE || VTT FROM campanha.campanha WHERE ID = " + a) +
               col("personagem", "FICHA", p2) + col("personagem", "FICHA", p1) + col("local", "CONFIG", local);
    };
    const std::string antes = tudo();
    // 403 marks a caller without the right, 400 a malformed request and 404 a campaign that isn't
    // there. Rights are judged over the whole call: his own experience key sent together with a
    // house rule is refused and neither is written. Outsiders are refused even an empty list,
    // because its answer would be the document.
    const struct {
        const char *nome;
        std::string token, doc, id;
        json ops;
        int status;
    } casos[] = {
        {"a player changing a house rule", w.tJog1, "CONFIGS", a, {"G", "Config", "NivelInicial", "20"}, 403},
        {"a player changing another's experience", w.tJog1, "CONFIGS", a, {"G", "XPs", p2, "9999"}, 403},
        {"his own key and a house rule together", w.tJog1, "CONFIGS", a,
         {"G", "XPs", p1, "50", "G", "Config", "NivelInicial", "20"}, 403},
        {"a player erasing the experience section", w.tJog1, "CONFIGS", a, {"E", "XPs", "", ""}, 403},
        {"a player's whole text", w.tJog1, "CONFIGS", a, {"S", "", "", "[XPs]\r\n" + p1 + "=1\r\n"}, 403},
        {"a player's combat", w.tJog1, "INICIATIVAS", a, {"G", "Geral", "Rodada", "9"}, 403},
        {"a player's master notes", w.tJog1, "MESTRE", a, {"G", "Notas", "B", "2"}, 403},
        {"a player's tabletop", w.tJog1, "VTT", a, {"G", "Geral", "Open", "False"}, 403},
        {"a player's sheet of another", w.tJog1, "FICHA", p2, {"G", "Persona", "Nome", "x"}, 403},
        {"another player's place", w.tJog2, "LOCAL", local, {"G", "Geral", "X", "2"}, 403},
        {"an outsider's settings", w.tOutsider, "CONFIGS", a, {"G", "XPs", p1, "1"}, 403},
        {"an outsider's sheet", w.tOutsider, "FICHA", p2, json::array(), 403},
        {"an outsider's master notes", w.tOutsider, "MESTRE", a, json::array(), 403},
        {"a line break smuggling a key", w.tJog1, "CONFIGS", a, {"G", "XPs", p1, "1\r\n[Config]\r\nNivelInicial=20"}, 400},
        {"a section closing its bracket", w.tJog1, "CONFIGS", a, {"G", "XPs]\r\n[Config", p1, "1"}, 400},
        {"a key with its own value", w.tMestre, "CONFIGS", a, {"G", "Config", "A=B", "1"}, 400},
        {"an unknown change", w.tMestre, "CONFIGS", a, {"X", "Config", "A", "1"}, 400},
        {"three values", w.tMestre, "CONFIGS", a, {"G", "Config", "A"}, 400},
        {"an unknown document", w.tMestre, "TURNOS", a, json::array(), 400},
        {"a campaign that does not exist", w.tMestre, "CONFIGS", "999", json::array(), 404},
        {"an id that is no number", w.tMestre, "FICHA", "1 or 1=1", json::array(), 400},
    };
    for (const auto &c : casos) {
        const HttpReply r = alterar(c.token, c.doc, c.id, c.ops);
        EXPECT_EQ(r.status, c.status) << c.nome << ": " << r.body;
        EXPECT_EQ(tudo(), antes) << c.nome;
    }

    // What they may: a player his own character's experience keys, the place's creator his place.
    ASSERT_EQ(alterar(w.tJog1, "CONFIGS", a, {"G", "XPs", p1, "50", "G", "xptotal", p1, "150", "D", "AjusteNivel", p1, ""}).status,
              200);
    // The new key p1=50 goes after the existing p2=100, and xptotal is created at the end.
    // Deleting from AjusteNivel, which does not exist, succeeds and leaves no empty section
    // behind.
    EXPECT_EQ(w.server.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + a),
              "[Config]\r\nNivelInicial=1\r\n\r\n[XPs]\r\n" + p2 + "=100\r\n" + p1 + "=50\r\n\r\n[xptotal]\r\n" + p1 +
                  "=150\r\n\r\n");
    EXPECT_EQ(alterar(w.tJog1, "LOCAL", local, {"G", "Geral", "X", "2"}).status, 200);
    EXPECT_EQ(alterar(w.tMestre, "LOCAL", local, {"G", "Geral", "Y", "3"}).status, 200);
    // Both writes are present: the creator's replaced X in place and the master's appended Y.
    EXPECT_EQ(col("local", "CONFIG", local), "[Geral]\r\nX=2\r\nY=3\r\n\r\n");
}

// The allies section of the combat document: each player adds and removes his own
// characters' allies item by item, so two saving at once are both listed and what the
// master wrote meanwhile stays; anything else of the section is refused whole.
TEST_F(Documentos, PlayersChangeOnlyTheirOwnAlliesItemByItem)
{
    // An ally lives in two places: as an item of the comma-separated list under the key Aliados,
    // and as a key of the same name holding its summary. Both have to be added and removed
    // together.
    w.server.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Aliados]\r\nAliados=Fam_9_" + p2 + "\r\nFam_9_" + p2 +
                 "=<NM>Gato</NM>\r\n\r\n' WHERE ID = " + a);
    // The character id at the end of an ally's key decides whose it is, so k1 belongs to the first
    // player and k2 to the second.
    const std::string k1 = "Cmp_520_" + p1, k2 = "Ani_7_" + p2;
    // LI adds one item to the list as stored at that moment. Writing the full list with G would
    // erase whatever the other thread had just added.
    std::thread t1([&] {
        EXPECT_EQ(alterar(w.tJog1, "INICIATIVAS", a, {"G", "Aliados", k1, "<NM>Rex</NM>", "LI", "Aliados", "Aliados", k1}).status,
                  200);
    });
    std::thread t2([&] {
        EXPECT_EQ(alterar(w.tJog2, "INICIATIVAS", a, {"G", "Aliados", k2, "<NM>Tom</NM>", "LI", "Aliados", "Aliados", k2}).status,
                  200);
    });
    t1.join();
    t2.join();
    // The master's creature, saved between a player's load and his save, survives it.
    ASSERT_EQ(alterar(w.tMestre, "INICIATIVAS", a, {"G", "Criaturas", "Orc", "1"}).status, 200);
    ASSERT_EQ(alterar(w.tJog2, "INICIATIVAS", a, {"D", "Aliados", "Fam_9_" + p2, "", "LR", "Aliados", "Aliados", "Fam_9_" + p2})
                  .status,
              200);
    IniDocument d;
    d.setText(QString::fromStdString(col("campanha", "INICIATIVAS", a)));
    // Either thread may have finished first, so membership is checked and not order. A size of
    // exactly two also rules out a duplicate and the removed Fam_9 item.
    const QStringList lista = d.value("Aliados", "Aliados").split(',');
    EXPECT_TRUE(lista.contains(QString::fromStdString(k1)) && lista.contains(QString::fromStdString(k2)) && lista.size() == 2)
        << d.text().toStdString();
    EXPECT_EQ(d.value("Aliados", QString::fromStdString(k1)), "<NM>Rex</NM>");
    EXPECT_FALSE(d.hasKey("Aliados", QString::fromStdString("Fam_9_" + p2)));
    EXPECT_EQ(d.value("Criaturas", "Orc"), "1");

    const std::string antes = col("campanha", "INICIATIVAS", a);
    // A player may not write the list with G even if it names only his own ally, since that would
    // drop everybody else's. The 400 cases use the master's token, which shows that a comma inside
    // an item or an empty item is refused for its form, not for lack of rights.
    const struct {
        const char *nome;
        std::string token;
        json ops;
        int status;
    } casos[] = {
        {"another's ally summary", w.tJog1, {"G", "Aliados", k2, "x"}, 403},
        {"another's ally deleted", w.tJog1, {"D", "Aliados", k2, ""}, 403},
        {"another's list item added", w.tJog1, {"LI", "Aliados", "Aliados", "Cmp_1_" + p2}, 403},
        {"another's list item removed", w.tJog1, {"LR", "Aliados", "Aliados", k2}, 403},
        {"the whole list written", w.tJog1, {"G", "Aliados", "Aliados", k1}, 403},
        {"his own item and another key together", w.tJog1, {"LI", "Aliados", "Aliados", k1, "G", "Criaturas", "Orc", "0"}, 403},
        {"a list op outside the allies", w.tJog1, {"LI", "PDJ", "Lista", k1}, 403},
        {"two items in one", w.tMestre, {"LI", "Aliados", "Aliados", k1 + ",x_" + p1}, 400},
        {"an empty item", w.tMestre, {"LR", "Aliados", "Aliados", ""}, 400},
        {"an outsider's own-looking key", w.tOutsider, {"G", "Aliados", k1, "x"}, 403},
    };
    for (const auto &c : casos) {
        const HttpReply r = alterar(c.token, "INICIATIVAS", a, c.ops);
        EXPECT_EQ(r.status, c.status) << c.nome << ": " << r.body;
        EXPECT_EQ(col("campanha", "INICIATIVAS", a), antes) << c.nome;
    }
    // The master changes any ally.
    EXPECT_EQ(alterar(w.tMestre, "INICIATIVAS", a, {"LR", "Aliados", "Aliados", k2, "D", "Aliados", k2, ""}).status, 200);
}
