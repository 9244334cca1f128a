// Spending ammunition against a real tavro-server: the piece comes from the first stack
// that holds one, the last piece goes to exactly one of two copies shooting at once, and
// only the character's owner or the campaign's master may spend it.
#include "World.h"
#include "JogoServidor.h"

#include "FrmModulo.h"
#include "Municao.h"
#include "Sessao.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace test;
using nlohmann::json;

namespace {

// The item id shared by all arrow stacks in these tests. The next number, 502, serves as a
// different ammunition.
constexpr int kFlecha = 501;

// Stacks are written straight into the database, spent through the client function or a direct
// server call, and then read back from the table, so both the answer and the stored amounts are
// checked.
class MunicaoServidor : public WorldSuite<MunicaoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        world->server.sql("DELETE FROM campanha.itens");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        // The session belongs to the owner of the first character. Calls through the client
        // function use it, while direct server calls bring a token of their own.
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::number(world->per1);
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vPDJ = true;
        Sessao().FormReady = true;
    }
    void TearDown() override
    {
        DesfazModulo();
    }
    // Only ATUAL varies, and it is the amount that spending lowers. QTDE stays at 20 in each
    // stack, so an answer counted from it would stand out.
    static int64_t pilha(int64_t per, int idItem, const std::string &atual)
    {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL) VALUES ("
                                    + world->s(per) + ", " + world->s(world->cmp) + ", " + std::to_string(idItem)
                                    + ", 'Flecha', 20, " + atual + ")");
    }
    static std::string atuais()
    {
        // All stacks of all characters are listed in the order they were inserted, such as
        // "0,0,30". A piece taken from the wrong stack or the wrong owner therefore changes the
        // text.
        return world->server.scalar("SELECT group_concat(a, ',') FROM (SELECT ID, CAST(ATUAL AS INTEGER) AS a"
                                    " FROM campanha.itens ORDER BY ID) t");
    }
    static QString per1() { return QString::number(world->per1); }
};

TEST_F(MunicaoServidor, TheLastPieceShootsAndWarnsThatNoneIsLeftThenTheRollStops)
{
    pilha(world->per1, kFlecha, "0");
    pilha(world->per1, kFlecha, "1");
    pilha(world->per1, kFlecha + 1, "30");   // another ammunition is not touched

    const auto restantes = Rolagem::ConsumirMunicao(per1(), QString::number(kFlecha));
    // The answer is optional and is dereferenced next. Zero means that a piece was taken and it
    // was the last, so the shot still happens.
    ASSERT_EQ(restantes, 0);
    const Rolagem::TDisparo d = Rolagem::DecideMunicao(*restantes, QStringLiteral("Flecha"));
    EXPECT_TRUE(d.dispara);
    EXPECT_EQ(d.alerta, QString::fromUtf8("Sua munição (Flechas) esta acabando restam apenas 0!"));
    EXPECT_EQ(atuais(), "0,0,30");

    const auto nenhuma = Rolagem::ConsumirMunicao(per1(), QString::number(kFlecha));
    // Minus one means that there was nothing to take. It has to stay apart from zero, since this
    // answer stops the roll and zero lets it go on.
    ASSERT_EQ(nenhuma, -1);
    const Rolagem::TDisparo parou = Rolagem::DecideMunicao(*nenhuma, QStringLiteral("Flecha"));
    EXPECT_FALSE(parou.dispara);
    EXPECT_EQ(parou.alerta, QString::fromUtf8("Sem Flecha(s), adquira mais ou, se possuir, altere a quantidade atual"
                                              " no inventário de itens!"));
    EXPECT_EQ(atuais(), "0,0,30");
}

TEST_F(MunicaoServidor, PiecesComeFromTheFirstStackHoldingOneAndTheAnswerCountsThemAll)
{
    pilha(world->per1, kFlecha, "0");
    pilha(world->per1, kFlecha, "2");
    pilha(world->per1, kFlecha, "5");
    pilha(world->per2, kFlecha, "9");
    auto m = world->as(world->tMestre);
    // The stacks of 0, 2 and 5 hold 7 pieces, so 6 remain after one is spent. The empty stack is
    // passed over, and the other character's 9 are neither counted nor touched.
    EXPECT_EQ(m->ok("ConsumirMunicao", {world->s(world->per1), std::to_string(kFlecha)}), 6);
    EXPECT_EQ(atuais(), "0,1,5,9");
    // The same call is made with numbers instead of text, and the server accepts both forms. Two
    // more pieces empty the second stack, and the third is still full at 5 until the next call
    // takes from it.
    EXPECT_EQ(m->ok("ConsumirMunicao", {world->per1, kFlecha}), 5);
    EXPECT_EQ(m->ok("ConsumirMunicao", {world->per1, kFlecha}), 4);
    EXPECT_EQ(atuais(), "0,0,4,9");
    // Plenty left: the roll goes on without a word.
    EXPECT_EQ(Rolagem::DecideMunicao(6, QStringLiteral("Flecha")).alerta, QString());
    EXPECT_TRUE(Rolagem::DecideMunicao(6, QStringLiteral("Flecha")).dispara);
}

TEST_F(MunicaoServidor, OfTwoCopiesRacingForTheLastPieceExactlyOneShoots)
{
    // Which thread gets there first changes from run to run, so the race is repeated ten times
    // with a fresh single piece.
    for (int volta = 0; volta < 10; ++volta) {
        SCOPED_TRACE(volta);
        world->server.sql("DELETE FROM campanha.itens");
        pilha(world->per1, kFlecha, "1");
        // 99 is no possible answer here. If a call fails, its slot keeps this value and the checks
        // on the smaller and larger answer fail too.
        int respostas[2] = {99, 99};
        int status[2] = {0, 0};
        // The player's sheet and the master's tracker, each on its own connection.
        const std::string tokens[2] = {world->tJog1, world->tMestre};
        std::thread t[2];
        for (int i = 0; i < 2; ++i) {
            t[i] = std::thread([&, i] {
                Session s(world->server.port(), tokens[i]);
                const HttpReply r = s.call("ConsumirMunicao", {world->s(world->per1), std::to_string(kFlecha)});
                // Each thread writes only to the slots of its own index, and they are read after
                // both threads have been joined, so no lock is needed.
                status[i] = r.status;
                if (r.status == 200)
                    respostas[i] = r.json()["result"].get<int>();
            });
        }
        for (auto &x : t)
            x.join();
        EXPECT_EQ(status[0], 200);
        EXPECT_EQ(status[1], 200);
        // Either side may win, so the answers are compared as a pair: one must be -1 and the other
        // 0. Two zeros would mean that one arrow was shot twice.
        EXPECT_EQ(std::min(respostas[0], respostas[1]), -1);
        EXPECT_EQ(std::max(respostas[0], respostas[1]), 0);
        EXPECT_EQ(atuais(), "0");
    }
}

TEST_F(MunicaoServidor, RefusalsChangeNothing)
{
    pilha(world->per1, kFlecha, "3");
    pilha(world->perOther, kFlecha, "3");
    const std::string p1 = world->s(world->per1), item = std::to_string(kFlecha);
    // The expected status tells the kinds of refusal apart: 401 without a session, 400 for a
    // missing or malformed id, and 403 for a well-formed id the caller has no right to. An unknown
    // character gets the same 403 as somebody else's.
    const struct {
        const char *quem;
        std::string token;
        json params;
        int status;
    } casos[] = {
        {"another player", world->tJog2, {p1, item}, 403},
        {"an outsider, master of another campaign", world->tOutsider, {p1, item}, 403},
        {"a master for a character outside his campaign", world->tMestre, {world->s(world->perOther), item}, 403},
        {"an unknown character", world->tJog1, {"999999", item}, 403},
        {"a character id with SQL", world->tJog1, {p1 + " or 1=1", item}, 400},
        {"an item id with SQL", world->tJog1, {p1, item + " or ID_ITEM > 0"}, 400},
        {"a zero id", world->tJog1, {"0", item}, 400},
        {"a negative item", world->tJog1, {p1, "-501"}, 400},
        {"a missing item", world->tJog1, {p1}, 400},
        {"no session", "", {p1, item}, 401},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.quem);
        Session s(world->server.port(), k.token);
        const HttpReply r = s.call("ConsumirMunicao", k.params);
        EXPECT_EQ(r.status, k.status) << r.body;
        // Both stacks are checked after each case, so a refused call that still took a piece is
        // caught at the case that did it.
        EXPECT_EQ(atuais(), "3,3");
    }
    // The client refuses ids that are no whole numbers before any call.
    EXPECT_EQ(Rolagem::ConsumirMunicao(QStringLiteral("1 or 1=1"), QString::number(kFlecha)), std::nullopt);
    // An empty optional means that no valid request was made. It differs from -1, which is an
    // answer about a stack that ran out.
    EXPECT_EQ(Rolagem::ConsumirMunicao(per1(), QStringLiteral("")), std::nullopt);
    EXPECT_EQ(Rolagem::ConsumirMunicao(QStringLiteral("-3"), QString::number(kFlecha)), std::nullopt);
    EXPECT_EQ(atuais(), "3,3");
    // And the owner may.
    EXPECT_EQ(Rolagem::ConsumirMunicao(per1(), QString::number(kFlecha)), 2);
}

// A spend that fails before its commit leaves the piece where it was.
class MunicaoFalha : public WorldSuite<MunicaoFalha> {
public:
    // This setting makes the server fail the named method, so the suite needs a world of its own,
    // apart from the tests where spending must work.
    static inline const std::string kSettings = "test_fail_method = ConsumirMunicao\n";
};

TEST_F(MunicaoFalha, AFailedSpendTakesNothing)
{
    world->server.sql("DELETE FROM campanha.itens");
    world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL) VALUES ("
                         + world->s(world->per1) + ", " + world->s(world->cmp) + ", " + std::to_string(kFlecha)
                         + ", 'Flecha', 20, 1)");
    auto j = world->as(world->tJog1);
    // Any status other than 200 will do, because what matters is the stored amount, which must
    // still be 1 after the failure.
    EXPECT_NE(j->call("ConsumirMunicao", {world->s(world->per1), std::to_string(kFlecha)}).status, 200);
    EXPECT_EQ(world->server.scalar("SELECT CAST(ATUAL AS INTEGER) FROM campanha.itens"), "1");
}

}
