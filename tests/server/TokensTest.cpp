// The board's tokens on the real server: the campaign's master writes them whole, a
// player changes only the conditions, picture and size of a token he controls, and
// nobody outside the campaign reads or writes them.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks which token rows and columns the master, a player and an outsider can read or change.
// SetUp() lays out the same four tokens before each test, three in the world's campaign and one in
// another, and the expected counts rest on that. Calls go through the user's session, while
// campo() and contagem() look into the database directly. That second look is needed because a
// call may answer 200 and still change nothing.
class TokensTest : public WorldSuite<TokensTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        auto &db = world->server;
        // Empties the table for every campaign, because contagem() counts all rows and the tests
        // expect exactly the four inserted below.
        db.sql("DELETE FROM campanha.tokens");
        // Aria's own token, Bran's, a creature whose CONTROLE lists Aria among others, and
        // a token of the outsider's campaign.
        proprio = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PX, STATUS, VISIVEL) VALUES (" + cmp() +
                            ", 'Aria', 'PDJ_" + s(world->per1) + "', '1', '', 'S')");
        alheio = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PX, STATUS, VISIVEL) VALUES (" + cmp() +
                           ", 'Bran', 'PDJ_" + s(world->per2) + "', '2', '', 'S')");
        // Aria's id stands second in CONTROLE, after a dot and a space, so control must be found
        // in an entry that is not the first.
        controlado = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PX, STATUS, CONTROLE) VALUES (" +
                               cmp() + ", '03', 'CRI_4_03', '3', '', '" + s(world->per2 + 100) + ". " +
                               s(world->per1) + "')");
        // The one row outside the world's campaign: it must outlive whatever the master or the
        // player sends.
        fora = db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PX, STATUS) VALUES (" +
                         s(world->otherCmp) + ", 'Cyr', 'PDJ_" + s(world->perOther) + "', '9', '')");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    // The column name is pasted into the SQL, so an expression such as PX || PY works too. NULL
    // comes back as "-", which keeps it apart from an empty string; in a joined expression one
    // NULL part turns the whole result into "-".
    static std::string campo(int64_t id, const std::string &coluna)
    {
        return world->server.scalar("SELECT COALESCE(CAST(" + coluna + " AS TEXT), '-') FROM campanha.tokens WHERE ID = " + s(id));
    }
    static std::string contagem() { return world->server.scalar("SELECT count(*) FROM campanha.tokens"); }
    // The condition names no campaign, so whatever is missing from the answer was held back by the
    // server for this user.
    static std::string nomes(const std::string &token)
    {
        return world->as(token)->ok("Select", {"NOME", "tokens", "campanha", "ID > 0", ""}).get<std::string>();
    }

    int64_t proprio = 0, alheio = 0, controlado = 0, fora = 0;
};

}

TEST_F(TokensTest, TheMasterInsertsUpdatesAndDeletesHisCampaignsTokens)
{
    auto m = world->as(world->tMestre);
    const std::string colunas =
        "ID_CMP,NOME,ABREVIADO,ALI,TPINI,ID_PER,ID_MON,ID_MOD,ESPACO,ALCANCE,PV,GRID,PX,PY,TERRA,ESCALA,VOO,DESLOCA,"
        "STATUS,ARMA,VISIVEL,ANGULO,CONTROLE,URL,UNIR,PROPORCAO";
    // Values pair with colunas by position, 26 of each: the fifteenth, 12, lands in TERRA. The
    // comma in 1,5 belongs to the value and must be stored as it is.
    const json valores = {cmp(), "Rex", "", "ALI", "Cmp_4_7", "Cmp_4_7", "4", "0", "1,5", "1,5", "13/13", "3",
                          "", "", "12", "", "", "", "", "", "N", "0", "", "", "", ""};
    // Id 0 makes Gravar insert, and the answer is the new row's ID, which the later statements
    // use.
    const int64_t id = m->ok("Gravar", {"campanha", "tokens", "0", colunas, valores}).get<int64_t>();
    ASSERT_GT(id, 0);
    EXPECT_EQ(world->server.scalar("SELECT NOME || '#' || TPINI || '#' || ESPACO || '#' || PV || '#' || TERRA || '#' ||"
                                   " VISIVEL FROM campanha.tokens WHERE ID = " + s(id)),
              "Rex#Cmp_4_7#1,5#13/13#12#N");

    m->ok("Exec", {"update campanha.tokens set PX = '4,5', PY = '2', ARMA = '3' where ID = " + s(alheio)});
    // PX 4,5, PY 2 and ARMA 3 joined without a separator read 4,523. The row is Bran's, so the
    // master's reach covers players' tokens.
    EXPECT_EQ(campo(alheio, "PX || PY || ARMA"), "4,523");
    // Its campaign and id stay: a move to another campaign or a new id is refused or filtered.
    EXPECT_EQ(m->call("Exec", {"update campanha.tokens set ID_CMP = " + s(world->otherCmp) + " where ID = " + s(id)}).status,
              200);
    // The call above answered 200, so only the stored value shows that the campaign was left
    // alone.
    EXPECT_EQ(campo(id, "ID_CMP"), cmp());
    EXPECT_EQ(m->call("Exec", {"update campanha.tokens set ID = 999 where ID = " + s(id)}).status, 400);

    // The outsider's campaign is out of his reach.
    m->call("Exec", {"update campanha.tokens set PX = 'x' where ID = " + s(fora)});
    m->call("Exec", {"delete from campanha.tokens where ID = " + s(fora)});
    // One read settles both calls above, whose statuses are not checked: the update would have
    // left x here, and the delete no row at all.
    EXPECT_EQ(campo(fora, "PX"), "9");
    EXPECT_EQ(m->call("Exec", {"insert into campanha.tokens (ID_CMP, NOME) values (" + s(world->otherCmp) + ", 'x')"}).status,
              403);

    m->ok("Exec", {"delete from campanha.tokens where ID_CMP = " + cmp()});
    // Rex and the three tokens from SetUp() are gone; the row left is the other campaign's.
    EXPECT_EQ(contagem(), "1");
}

TEST_F(TokensTest, APlayerChangesOnlyThreeColumnsOfTheTokensHeControls)
{
    auto j = world->as(world->tJog1);
    // Player and master get the same list here because Aria and Bran carry VISIVEL S and the
    // player controls 03. Hidden tokens are tested further down.
    EXPECT_EQ(nomes(world->tJog1), nomes(world->tMestre));
    const std::string lidos = nomes(world->tJog1);
    for (const char *n : {"Aria", "Bran", "03"})
        EXPECT_NE(lidos.find(std::string("<NOME>") + n + "</NOME>"), std::string::npos) << n << " in " << lidos;
    EXPECT_EQ(lidos.find("Cyr"), std::string::npos);

    // His own token (key PDJ_ + his id) and one whose CONTROLE lists him.
    j->ok("Exec", {"update campanha.tokens set STATUS = 'Caído', URL = 'a.png', PROPORCAO = '80' where ID = " + s(proprio)});
    j->ok("Exec", {"update campanha.tokens set STATUS = 'Cego' where ID = " + s(controlado)});
    EXPECT_EQ(campo(proprio, "STATUS || URL || PROPORCAO"), "Caídoa.png80");
    EXPECT_EQ(campo(controlado, "STATUS"), "Cego");

    // None of these may alter a row. The second mixes an allowed column with PX, and the allowed
    // part must not be written either.
    struct {
        const char *caso;
        std::string sql;
    } recusas[] = {
        {"PX of his token", "update campanha.tokens set PX = '7' where ID = " + s(proprio)},
        {"STATUS with PX", "update campanha.tokens set STATUS = 'x', PX = '7' where ID = " + s(proprio)},
        {"his token's key", "update campanha.tokens set TPINI = 'PDJ_1' where ID = " + s(proprio)},
        {"CONTROLE of the creature", "update campanha.tokens set CONTROLE = '' where ID = " + s(controlado)},
        {"STATUS of another's", "update campanha.tokens set STATUS = 'x' where ID = " + s(alheio)},
        {"another campaign's", "update campanha.tokens set STATUS = 'x' where ID = " + s(fora)},
        {"delete", "delete from campanha.tokens where ID = " + s(proprio)},
        {"delete all", "delete from campanha.tokens"},
    };
    // The row count and the summed text lengths stand for the table's state. COALESCE is needed
    // because a NULL STATUS or CONTROLE would make the joined text NULL, and sum() would skip that
    // row.
    const std::string antes = world->server.scalar(
        "SELECT count(*) || '#' || sum(length(COALESCE(STATUS, '') || PX || TPINI || COALESCE(CONTROLE, '')))"
        " FROM campanha.tokens");
    for (const auto &r : recusas) {
        const int st = j->call("Exec", {r.sql}).status;
        // Both answers are accepted, a refusal or a statement that ran without touching a row; the
        // comparison below decides.
        EXPECT_TRUE(st == 200 || st == 403) << r.caso << ": " << st;
        EXPECT_EQ(world->server.scalar("SELECT count(*) || '#' || sum(length(COALESCE(STATUS, '') || PX || TPINI ||"
                                       " COALESCE(CONTROLE, ''))) FROM campanha.tokens"),
                  antes)
            << r.caso;
    }
    // Changing PX from 1 to 7 keeps the summed length, so the value itself is read here.
    EXPECT_EQ(campo(proprio, "PX"), "1");
    EXPECT_EQ(j->call("Exec", {"insert into campanha.tokens (ID_CMP, NOME) values (" + cmp() + ", 'x')"}).status, 403);
    EXPECT_EQ(j->call("Gravar", {"campanha", "tokens", "0", "ID_CMP,NOME", json::array({cmp(), "x"})}).status, 403);
    EXPECT_EQ(contagem(), "4");

    // A character id that only starts the listed one does not count ("1" is not "12").
    world->server.sql("UPDATE campanha.tokens SET CONTROLE = '" + s(world->per1) + "0," + s(world->per1 + 1) +
                      "' WHERE ID = " + s(controlado));
    // If Aria's id were 12, the list would now be "120,13": 120 begins with 12 but is another id.
    // The player has lost control, and STATUS keeps the Cego he wrote earlier.
    j->call("Exec", {"update campanha.tokens set STATUS = 'x' where ID = " + s(controlado)});
    EXPECT_EQ(campo(controlado, "STATUS"), "Cego");
}

TEST_F(TokensTest, AnOutsiderReadsAndWritesNothing)
{
    auto o = world->as(world->tOutsider);
    const std::string lidos = nomes(world->tOutsider);
    EXPECT_EQ(lidos.find("Aria"), std::string::npos) << lidos;
    EXPECT_NE(lidos.find("Cyr"), std::string::npos) << "his own campaign's token";
    o->call("Exec", {"update campanha.tokens set STATUS = 'x' where ID = " + s(proprio)});
    o->call("Exec", {"delete from campanha.tokens where ID_CMP = " + cmp()});
    EXPECT_EQ(o->call("Exec", {"insert into campanha.tokens (ID_CMP, NOME) values (" + cmp() + ", 'x')"}).status, 403);
    // The update and delete above are judged by their effect: STATUS is still the empty string
    // from SetUp() and all four rows remain.
    EXPECT_EQ(campo(proprio, "STATUS"), "");
    EXPECT_EQ(contagem(), "4");
}

// A player reads of a token hidden from him only that it is there, as a deleted one: not
// its name, hit points, place or picture, not even through a condition on them. He reads
// it whole once it is shown to all or to his character, and always his own and those he
// controls; the master reads every one.
TEST_F(TokensTest, APlayerReadsOnlyTheTokensShownToHimAndHisOwn)
{
    auto &db = world->server;
    // Every token made here has the same hit points, place and picture, so the checks below can
    // look for the same texts whichever row they read.
    auto oculto = [&](const std::string &nome, const std::string &visivel) {
        return db.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PV, PX, PY, URL, VISIVEL) VALUES (" + cmp() +
                         ", '" + nome + "', 'MON_" + nome + "', '66/66', '5', '6', 'https://example.com/x.png', '" +
                         visivel + "')");
    };
    // Three ways of being hidden from Aria's player: N, an empty VISIVEL, and a list naming only
    // Bran's character.
    const int64_t n = oculto("Dragao", "N"), vazio = oculto("Lich", ""), outro = oculto("Ogro", s(world->per2));
    // Here the list names both characters, with a dot and no space between them, so Aria's player
    // must see the token.
    const int64_t dele = oculto("Elfo", s(world->per2) + "." + s(world->per1));
    // With VISIVEL at N, only owning or controlling these two can still open them to the player.
    db.sql("UPDATE campanha.tokens SET VISIVEL = 'N' WHERE ID IN (" + s(proprio) + ", " + s(controlado) + ")");
    auto linha = [&](const std::string &token, int64_t id) {
        return world->as(token)
            ->ok("Select", {"NOME,TPINI,PV,PX,PY,URL,VISIVEL", "tokens", "campanha", "ID = " + s(id), ""})
            .get<std::string>();
    };
    // The name a player gets in place of a hidden token's. TPINI carries the same text plus the
    // row's ID, so row 7 would read 4p494d0_7.
    const std::string lapide = "<NOME>4p494d0</NOME>";
    for (const int64_t id : {n, vazio, outro}) {
        SCOPED_TRACE(id);
        const std::string lido = linha(world->tJog1, id);
        EXPECT_NE(lido.find(lapide), std::string::npos) << lido;
        EXPECT_NE(lido.find("<TPINI>4p494d0_" + s(id) + "</TPINI>"), std::string::npos) << lido;
        for (const char *segredo : {"MON_", "66/66", "<PX>5", "example.com"})
            EXPECT_EQ(lido.find(segredo), std::string::npos) << segredo << " in " << lido;
        // The master reads the same row in full, so the values are still stored and only the
        // player's answer leaves them out.
        EXPECT_NE(linha(world->tMestre, id).find("66/66"), std::string::npos);
    }
    EXPECT_NE(linha(world->tJog2, outro).find("<NOME>Ogro</NOME>"), std::string::npos) << "shown to Bran";
    for (const int64_t id : {dele, proprio, controlado})
        EXPECT_EQ(linha(world->tJog1, id).find(lapide), std::string::npos) << id;
    // A condition on a hidden column finds nothing either.
    EXPECT_EQ(world->as(world->tJog1)
                  ->ok("Select", {"ID", "tokens", "campanha", "PV = '66/66' OR NOME = 'Dragao'", ""})
                  .get<std::string>()
                  .find("<ID>" + s(n) + "</ID>"),
              std::string::npos);
    // Shown to all, it reads whole.
    db.sql("UPDATE campanha.tokens SET VISIVEL = 'S' WHERE ID = " + s(n));
    // The same row that gave the replacement name above now gives its own, so a change of VISIVEL
    // takes effect on the next read.
    EXPECT_NE(linha(world->tJog1, n).find("<NOME>Dragao</NOME>"), std::string::npos);
}
