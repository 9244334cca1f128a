// The invitation rows' life through the query methods: each step only from its
// states and only by the role that takes it; who reads which row.

#include "GateFixture.h"

using namespace GateTest;

namespace {

// Campaign 10: user 1 masters it, user 2 plays in it (character 20), user 3 is
// an outsider, user 4 holds no character there.
constexpr std::int64_t kMaster = 1, kPlayer = 2, kOutsider = 3, kInvitee = 4;

class ConvitePolicy : public GateFixture {
protected:
    // A fresh invitation row of campaign 10 for `usu` (0: none) in state `sit`.
    std::string Row(int sit, std::int64_t usu)
    {
        exec("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (10, " +
             (usu ? std::to_string(usu) : std::string("NULL")) + ", 1, " + std::to_string(sit) + ")");
        return scalar("SELECT max(ID) FROM campanha.convite");
    }
    std::string Set(std::int64_t user, const std::string &id, const std::string &sit, std::int64_t usu)
    {
        return write(gate->gravar(User(user), "campanha", "convite", id, {"SIT", "ID_USU"},
                                  {sit, usu ? std::to_string(usu) : std::string("0")}));
    }
    std::string Sit(const std::string &id) { return scalar("SELECT SIT FROM campanha.convite WHERE ID = " + id); }
};

struct Step {
    std::vector<int> from;
    int to;
    char by;                // 'M' master, 'I' invitee, 'A' anyone applying
    std::int64_t invitee;   // whose row (0: open)
};

}

namespace {

const Step kSteps[] = {
    {{1}, 1, 'M', kInvitee},        // a repeated invitation (its date is refreshed)
    {{0}, 2, 'A', 0},               // applying through an open invitation
    {{2}, 5, 'M', kInvitee},        // the master accepts the applicant...
    {{2}, 7, 'M', kInvitee},        // ...or refuses him
    {{1, 3, 5}, 5, 'I', kInvitee},  // accepted without a character (5: the hub's cancelled creation)
    {{1, 3, 4, 5}, 6, 'I', kInvitee},
    {{1, 3, 5}, 8, 'I', kPlayer},   // joined with his character
    {{8}, 5, 'I', kInvitee},        // back to accepted once his character is gone (a failed creation)
    {{3, 4, 5}, 8, 'M', kPlayer},   // the master's listing found his character
    {{4}, 5, 'M', kInvitee},
    {{5, 6}, 9, 'M', kInvitee},
};

// Whether the table lets role `by` take a row from `from` to `to`.
bool Allowed(char by, int from, int to)
{
    for (const Step &st : kSteps)
        if (st.by == by && st.to == to && std::find(st.from.begin(), st.from.end(), from) != st.from.end())
            return true;
    return false;
}

}

TEST_F(ConvitePolicy, EveryStepOnlyFromItsStatesAndByItsRole)
{
    for (const Step &st : kSteps) {
        const std::int64_t role = st.by == 'M' ? kMaster : st.invitee ? st.invitee : kInvitee;
        const std::int64_t usuAfter = st.by == 'A' ? role : st.invitee;
        for (int from : st.from) {
            SCOPED_TRACE(testing::Message() << from << " -> " << st.to << " by " << st.by);
            EXPECT_EQ(Set(role, Row(from, st.invitee), std::to_string(st.to), usuAfter), "changed 1");
            // The other role (unless the table gives it the same step) and an outsider.
            std::vector<std::pair<char, std::int64_t>> wrong;
            if (st.by == 'M')
                wrong = {{'I', st.invitee}, {'O', kOutsider}};
            else if (st.by == 'I')
                wrong = {{'M', kMaster}, {'O', kOutsider}};
            else
                wrong = {{'M', kMaster}};   // anyone else may apply, but not the master to his own campaign
            for (const auto &[r, user] : wrong) {
                // The master rewrites any row's name and date without moving it.
                if (Allowed(r, from, st.to) || (r == 'M' && from == st.to))
                    continue;
                const std::string id = Row(from, st.invitee);
                EXPECT_EQ(Set(user, id, std::to_string(st.to), st.by == 'A' ? user : usuAfter), "denied") << r;
                EXPECT_EQ(Sit(id), std::to_string(from));
            }
        }
        // From every state the role may not start this step from.
        for (int from = 0; from <= 9; ++from) {
            if (from == st.to || Allowed(st.by, from, st.to))
                continue;
            const std::string id = Row(from, st.by == 'A' ? 0 : st.invitee);
            EXPECT_EQ(Set(role, id, std::to_string(st.to), usuAfter), "denied")
                << from << " -> " << st.to << " by " << st.by;
            EXPECT_EQ(Sit(id), std::to_string(from));
        }
    }
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(ConvitePolicy, StepsThatNeedMoreThanTheRole)
{
    // State 8 means a character in the campaign: user 4 has none there.
    EXPECT_EQ(Set(kInvitee, Row(1, kInvitee), "8", kInvitee), "denied");
    EXPECT_EQ(Set(kMaster, Row(5, kInvitee), "8", kInvitee), "denied");
    // Back from 8 only while no character of his is in the campaign: user 3 has one.
    EXPECT_EQ(Set(kPlayer, Row(8, kPlayer), "5", kPlayer), "denied");
    // An open invitation goes only to the caller, and an answered row keeps its invitee and campaign.
    EXPECT_EQ(Set(kInvitee, Row(0, 0), "2", kPlayer), "denied");
    EXPECT_EQ(Set(kMaster, Row(2, kInvitee), "5", kPlayer), "denied");
    const std::string id = Row(1, kInvitee);
    EXPECT_EQ(write(gate->gravar(User(kInvitee), "campanha", "convite", id, {"SIT", "ID_CMP"}, {"5", "11"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(kMaster), "campanha", "convite", id, {"ID_MST"}, {"2"})), "denied");
    EXPECT_EQ(write(gate->exec(User(kMaster), "update campanha.convite set DATA_AT = CURRENT_TIMESTAMP where ID = " + id)),
              "changed 1");
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(ConvitePolicy, InsertsAndRemovals)
{
    exec("UPDATE logins.usuario SET CONVITE = '0' WHERE ID = 3");
    const auto insert = [&](std::int64_t user, const std::string &cmp, const std::string &usu, const std::string &mst,
                            const std::string &sit) {
        std::vector<std::string> cols{"ID_CMP", "ID_MST", "SIT"}, vals{cmp, mst, sit};
        if (!usu.empty()) {
            cols.push_back("ID_USU");
            vals.push_back(usu);
        }
        return write(gate->gravar(User(user), "campanha", "convite", "0", cols, vals));
    };
    EXPECT_EQ(insert(kMaster, "10", "4", "1", "1"), "changed 1");   // a personal invitation
    EXPECT_EQ(insert(kMaster, "10", "", "1", "0"), "changed 1");    // an open one
    EXPECT_EQ(insert(kMaster, "10", "4", "1", "0"), "denied");      // open, but for someone
    EXPECT_EQ(insert(kMaster, "10", "4", "1", "5"), "denied");      // straight into membership
    EXPECT_EQ(insert(kMaster, "10", "4", "2", "1"), "denied");      // in another master's name
    EXPECT_EQ(insert(kMaster, "10", "3", "1", "1"), "denied");      // user 3 takes no invitations
    EXPECT_EQ(insert(kMaster, "10", "99", "1", "1"), "denied");     // no such account
    EXPECT_EQ(insert(kMaster, "10", "1", "1", "1"), "denied");      // himself
    EXPECT_EQ(insert(kPlayer, "10", "4", "2", "1"), "denied");      // a player is no master
    EXPECT_EQ(insert(kMaster, "11", "4", "1", "1"), "denied");      // someone else's campaign

    const auto del = [&](std::int64_t user, const std::string &id) {
        return write(gate->exec(User(user), "delete from campanha.convite where ID = " + id));
    };
    std::string id = Row(8, kPlayer);
    EXPECT_EQ(del(kPlayer, id), "changed 0");
    EXPECT_EQ(del(kMaster, id), "changed 1");
    id = Row(7, kInvitee);
    EXPECT_EQ(del(kMaster, id), "changed 0");
    EXPECT_EQ(del(kInvitee, id), "changed 1");
    for (int sit : {0, 1, 2, 5, 6, 9}) {
        id = Row(sit, sit ? kInvitee : 0);
        EXPECT_EQ(del(kMaster, id), "changed 0") << sit;
        EXPECT_EQ(del(kInvitee, id), "changed 0") << sit;
    }
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(ConvitePolicy, WhoReadsWhichRow)
{
    exec("DELETE FROM campanha.convite");
    exec("INSERT INTO campanha.convite (ID, ID_CMP, ID_USU, ID_MST, SIT) VALUES"
         " (50,10,4,1,1),(51,10,NULL,1,0),(52,10,2,1,5),(53,11,2,3,2),(54,11,4,3,9)");
    const auto ids = [&](std::int64_t user) {
        std::string s;
        for (const auto &r : ok(gate->select(User(user), "ID", "convite", "campanha", "ID > 0 order by ID", "")).rows)
            s += (s.empty() ? "" : ",") + r[0];
        return s;
    };
    EXPECT_EQ(ids(kMaster), "50,51,52");
    EXPECT_EQ(ids(kPlayer), "50,51,52,53");
    // Campaign 10 has an open place, so its members without a character show to anyone.
    EXPECT_EQ(ids(kOutsider), "51,52,53,54");
    EXPECT_EQ(ids(kInvitee), "50,51,52,54");
    exec("DELETE FROM campanha.convite WHERE ID = 51");
    EXPECT_EQ(ids(kOutsider), "53,54");
    EXPECT_TRUE(violations.empty()) << violations.front();
}
