#pragma once
// Who belongs to a campaign: the one place that says it. The row policies put
// these sub-selects into the statements they write, and the server's methods
// run them through srv::membershipOf, so both always agree.
//
// The states of a user in a campaign, and what each allows:
//   master   - campanha.ID_USU: reads and writes the campaign's rows as its
//              policies let the master; grants control of its characters.
//   player   - owns a player character (TP 'PDJ') whose ID_CMP is the
//              campaign: reads the campaign's shared rows, writes his own
//              characters' rows, uses the live channel for them.
//   accepted - an invitation in state 3, 4 or 5 (accepted, no character yet):
//              reads what a player reads and joins with a character through
//              EntrarCampanha; owns nothing in it to write.
// Nothing else is membership. An invitation in state 8 (joined with a
// character) gives nothing by itself: the character does, so once it leaves
// the campaign (removal, leaving) every read and write of its player ends. Open
// (0), personal (1), applied (2), refused (6, 7) and closed (9) invitations
// only let the inbox show the campaign.

#include <functional>
#include <string>

namespace SqlGate {

// How a statement writes a text constant: the gate binds it as a parameter; the
// server's own statements may write it as a literal.
using Constant = std::function<std::string(const std::string &)>;
std::string Literal(const std::string &text);

// Invitation states of a member without a character.
inline constexpr const char *kAcceptedStates = "(3,4,5)";

// Sub-select bodies (no parentheses) of the campaign ids where `user` (a whole
// number written by the server, or "?" for a bound one) is master, player,
// accepted, or any of them.
// Column and table names are plain, so they read the same on both engines.
std::string MasteredCampaigns(const std::string &user);
std::string PlayedCampaigns(const std::string &user, const Constant &text = Literal);
std::string AcceptedCampaigns(const std::string &user);
std::string MemberCampaigns(const std::string &user, const Constant &text = Literal);

// Sub-select body of the users who are players or accepted members of the
// campaigns `campaigns` (a parenthesised list or sub-select) names.
std::string PeopleOf(const std::string &campaigns, const Constant &text = Literal);

}
