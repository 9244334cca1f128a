#pragma once
// The live channel: a queue of commands per addressee of a campaign, kept in
// campanha.callback so that it survives a restart.

#include "Auth.h"
#include "Storage.h"

#include <optional>
#include <string>

namespace srv {

// A refusal or bad input, with the Portuguese text and the HTTP status.
struct MethodError : std::runtime_error {
    MethodError(int status, const std::string &msg) : std::runtime_error(msg), status(status) {}
    int status;
};

struct Fetched {
    std::string command;   // empty when nothing was waiting
    int64_t senderId = 0;
    bool senderMestre = false;
};

class Channel {
public:
    explicit Channel(Storage &storage) : m_storage(storage) {}

    // op "E" queues for one addressee (or the group with "GRP"), "L" for the
    // whole group, "R" fetches the caller's oldest command. Throws MethodError.
    Fetched call(const Caller &caller, const std::string &op, const std::string &dest,
                 const std::string &idCmp, const std::string &idDest, const std::string &command);

    // Every "/" written as "\/", as the pollers expect.
    static std::string escapeSlashes(const std::string &s);

private:
    Storage &m_storage;
};

// Campaign membership as the server checks it.
struct Membership {
    bool exists = false;
    bool master = false;
    bool player = false;   // has a player character in it
    bool member() const { return master || player; }
};
Membership membershipOf(Connection &c, int64_t userId, int64_t campaignId);
// The same for a campaign id as a client sends it, which it sets in campaignId.
// MethodError 400 when the text is no id, 404 when the campaign does not exist.
Membership membershipOf(Connection &c, int64_t userId, const std::string &campaignIdText, int64_t &campaignId);

// A whole number read from a client's text ("12", " 12"); nullopt otherwise.
std::optional<int64_t> parseId(const std::string &text);

}
