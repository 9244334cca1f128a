/*
 * Holds what methods share for reading a campaign id and finding out how a user stands towards
 * that campaign. The text overload of membershipOf() parses the id, refuses bad ones, and then
 * relies on the numeric overload for the single query that fills a Membership.
 */
#include "MethodTypes.h"

#include <Membership.h>

#include <charconv>

namespace srv {

std::optional<int64_t> parseId(const std::string &text)
{
    // Only blanks are trimmed, not tabs. from_chars must then consume all the rest: " 12 " gives
    // 12, while "12a", "+5" and a number beyond 64 bits give nullopt. "-5" is read as -5, so
    // callers check the range.
    const auto b = text.find_first_not_of(' ');
    const auto e = text.find_last_not_of(' ');
    if (b == std::string::npos)
        return std::nullopt;
    int64_t v = 0;
    const char *first = text.data() + b;
    const char *last = text.data() + e + 1;
    auto [p, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || p != last)
        return std::nullopt;
    return v;
}

Membership membershipOf(Connection &c, int64_t userId, int64_t campaignId)
{
    // The user as a parameter: one text for every caller, compiled once per connection.
    static const std::string sql = "SELECT ID_USU, CASE WHEN ID IN (" + SqlGate::PlayedCampaigns("?")
        + ") THEN 1 ELSE 0 END, CASE WHEN ID IN (" + SqlGate::AcceptedCampaigns("?")
        + ") THEN 1 ELSE 0 END FROM campanha.campanha WHERE ID = ?";
    Membership m;
    // The values follow the order of the placeholders: user, user, campaign. With no matching row
    // the callback does not run and every flag stays false.
    c.query(sql, {Value(userId), Value(userId), Value(campaignId)}, [&](const Row &r) {
        m.exists = true;
        // A campaign whose ID_USU is null has no master, whatever the user id.
        m.master = !isNull(r[0]) && valueInt(r[0]) == userId;
        m.player = valueInt(r[1]) != 0;
        m.accepted = valueInt(r[2]) != 0;
        return false;
    });
    return m;
}

Membership membershipOf(Connection &c, int64_t userId, const std::string &campaignIdText, int64_t &campaignId)
{
    const auto id = parseId(campaignIdText);
    if (!id || *id <= 0)
        throw MethodError(400, "Campanha inválida.");
    // Set before the existence check, so it already holds the parsed id when the 404 is thrown; on
    // a 400 it is left untouched.
    campaignId = *id;
    const Membership m = membershipOf(c, userId, campaignId);
    if (!m.exists)
        throw MethodError(404, "Campanha não encontrada.");
    return m;
}

}
