/*
 * Writes the membership sub-selects as SQL text and runs nothing. MemberCampaigns joins the three
 * single-role queries, while PeopleOf goes the other way, from campaigns to users. The user and
 * campaigns arguments are pasted in unchanged, so they must already be valid SQL.
 */
#include "Membership.h"

namespace SqlGate {

std::string Literal(const std::string &text)
{
    std::string out = "'";
    for (char ch : text)
        out += ch == '\'' ? std::string("''") : std::string(1, ch);
    return out + "'";
}

std::string MasteredCampaigns(const std::string &user)
{
    return "SELECT ID FROM campanha.campanha WHERE ID_USU = " + user;
}

std::string PlayedCampaigns(const std::string &user, const Constant &text)
{
    return "SELECT ID_CMP FROM campanha.personagem WHERE ID_USU = " + user + " AND TP = " + text("PDJ") +
           " AND ID_CMP > 0";
}

std::string AcceptedCampaigns(const std::string &user)
{
    return "SELECT ID_CMP FROM campanha.convite WHERE ID_USU = " + user + " AND SIT IN " + kAcceptedStates +
           " AND ID_CMP > 0";
}

std::string MemberCampaigns(const std::string &user, const Constant &text)
{
    // UNION drops duplicates, so a master who also plays is listed once. With "?" as user, the
    // text needs that value bound three times.
    return MasteredCampaigns(user) + " UNION " + PlayedCampaigns(user, text) + " UNION " + AcceptedCampaigns(user);
}

std::string PeopleOf(const std::string &campaigns, const Constant &text)
{
    return "SELECT ID_USU FROM campanha.personagem WHERE TP = " + text("PDJ") + " AND ID_CMP IN " + campaigns +
           " UNION SELECT ID_USU FROM campanha.convite WHERE SIT IN " + kAcceptedStates + " AND ID_CMP IN " +
           campaigns;
}

}
