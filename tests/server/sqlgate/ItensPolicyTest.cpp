// The party's ledger through the query methods, for callers without support's reach:
// the master of campaign 10 (user 1), its player (user 2, characters 20 and 23), the
// master and player of campaign 11 (user 3, character 22) and a user of neither (4).

#include "GateFixture.h"

using namespace GateTest;

class SqlGateItens : public GateFixture {
protected:
    void SetUp() override
    {
        GateFixture::SetUp();
        // The master of campaign 10 holds an item taken from character 20.
        exec("INSERT INTO campanha.itens (ID, ID_PER, ID_PER_MST, ID_CMP, ITEM) VALUES (33, 0, 20, 10, 'Estoque')");
    }
    std::string ids(std::int64_t user)
    {
        std::string s;
        for (const auto &row : ok(gate->select(User(user), "ID", "itens", "campanha", "ID > 0 order by ID", "")).rows)
            s += (s.empty() ? "" : ";") + row.at(0);
        return s;
    }
};

TEST_F(SqlGateItens, TheMasterReadsHisCampaignAndAPlayerHisCharactersRows)
{
    EXPECT_EQ(ids(1), "30;33");
    EXPECT_EQ(ids(2), "30;32");   // 32 lies outside any campaign: its character's owner
    EXPECT_EQ(ids(3), "31");
    EXPECT_EQ(ids(4), "");
}

TEST_F(SqlGateItens, OnlyTheMasterMovesRowsAndOnlyWithinHisCampaign)
{
    const struct {
        std::int64_t user;
        const char *sql, *effect;
    } cases[] = {
        // The master gives his stock to a character of his campaign, not to another campaign's.
        {1, "update campanha.itens set ID_PER = 22, ID_PER_MST = null where ID = 33", "changed 0"},
        {1, "update campanha.itens set ID_PER = 20, ID_PER_MST = null where ID = 33", "changed 1"},
        // A player keeps his rows where they are.
        {2, "update campanha.itens set ID_PER = 23 where ID = 30", "changed 0"},
        {2, "update campanha.itens set ID_PER = 0, ID_PER_MST = 20 where ID = 30", "changed 0"},
        {2, "update campanha.itens set ID_CMP = 0 where ID = 30", "changed 0"},
        {2, "update campanha.itens set QTDE = 4 where ID = 30", "changed 1"},
        {2, "delete from campanha.itens where ID_PER = 0", "changed 0"},
        {4, "delete from campanha.itens", "changed 0"},
    };
    for (const auto &[user, sql] : {std::pair<int, const char *>{1, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (22, 10, 'x')"},
                                    {2, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (20, 10, 'x')"},
                                    {2, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (23, 11, 'x')"},
                                    {2, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (0, 10, 'x')"}})
        write(gate->exec(User(user), sql));
    for (const auto &c : cases)
        EXPECT_EQ(write(gate->exec(User(c.user), c.sql)), c.effect) << "user " << c.user << ": " << c.sql;
    // Of the four new rows only the player's own, in his character's campaign, was written.
    EXPECT_EQ(scalar("SELECT group_concat(ID_PER || '/' || ID_CMP) FROM campanha.itens WHERE ITEM = 'x'"), "20/10");
    EXPECT_EQ(scalar("SELECT ID_PER || '/' || ifnull(ID_PER_MST,'n') FROM campanha.itens WHERE ID = 33"), "20/n");
    EXPECT_EQ(scalar("SELECT ID_PER || '/' || ID_CMP || '/' || printf('%.1f', QTDE) FROM campanha.itens WHERE ID = 30"), "20/10/4.0");
    EXPECT_TRUE(violations.empty()) << violations.front();
}
