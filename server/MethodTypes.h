#pragma once
// Types every remote method shares: the refusal it throws, the id reader and
// the campaign membership check.

#include "Storage.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace srv {

// A refusal or bad input, with the Portuguese text and the HTTP status.
struct MethodError : std::runtime_error {
    MethodError(int status, const std::string &msg) : std::runtime_error(msg), status(status) {}
    int status;
};

// A user's membership of a campaign, decided by the same sub-selects as the row
// policies (Membership.h lists the states and what each allows).
struct Membership {
    bool exists = false;
    bool master = false;
    bool player = false;     // has a player character in it
    bool accepted = false;   // accepted an invitation, no character yet
    bool member() const { return master || player || accepted; }
};
Membership membershipOf(Connection &c, int64_t userId, int64_t campaignId);
// The same for a campaign id as a client sends it, which it sets in campaignId.
// MethodError 400 when the text is no id, 404 when the campaign does not exist.
Membership membershipOf(Connection &c, int64_t userId, const std::string &campaignIdText, int64_t &campaignId);

// A whole number read from a client's text ("12", " 12"); nullopt otherwise.
std::optional<int64_t> parseId(const std::string &text);

}
