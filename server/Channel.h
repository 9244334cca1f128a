#pragma once
// The live channel: a queue of commands per addressee of a campaign, kept in
// campanha.callback so that it survives a restart.

#include "Auth.h"
#include "MethodTypes.h"
#include "Storage.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace srv {

struct Fetched {
    std::string command;   // empty when nothing was waiting
    int64_t id = 0;        // the command's queue id
    int64_t senderId = 0;
    bool senderMestre = false;
};

// How a copy fetches with confirmation: its own id (any short name it keeps
// for its whole run) and the queue id of the last command it received, 0 for none.
struct Receipt {
    std::string copy;
    int64_t ack = 0;
};

class Channel {
public:
    using Clock = std::function<int64_t()>;   // milliseconds since the epoch
    static constexpr int64_t kLeaseMs = 60000;

    explicit Channel(Storage &storage, Clock now = {}, int64_t leaseMs = kLeaseMs);

    // op "E" queues for one addressee (or the group with "GRP"), "L" for the
    // whole group, "R" fetches the caller's oldest command. Throws MethodError.
    //
    // A fetch without a receipt takes the command off the queue as it answers.
    // With one, the command stays, held for that copy, until the copy's next
    // fetch names it; until then that copy is handed it again, and after
    // leaseMs without a word any poller of the addressee may take it.
    Fetched call(const Caller &caller, const std::string &op, const std::string &dest,
                 const std::string &idCmp, const std::string &idDest, const std::string &command,
                 const std::optional<Receipt> &receipt = std::nullopt);

    // The receipt of a fetch's extra parameters (copy, last id); nullopt
    // when the copy is empty. MethodError 400 on malformed values.
    static std::optional<Receipt> parseReceipt(const std::string &copy, const std::string &ack);

    // The longest command one call queues, and the bytes one campaign's queue holds in all.
    void setLimits(size_t maxCommandBytes, int64_t maxQueueBytes)
    {
        m_maxCommand = maxCommandBytes;
        m_maxQueue = maxQueueBytes;
    }

    // Every "/" written as "\/", as the pollers expect.
    static std::string escapeSlashes(const std::string &s);

private:
    // The addressee a poll reads for (its character id, 0 for the master),
    // when the caller may read it. Throws MethodError.
    static int64_t pollerOf(Connection &c, const Caller &caller, const Membership &m, int64_t idCmp,
                            const std::string &dest, const std::string &idDestText);
    // Whether a fetch has anything to take or confirm.
    bool mayTake(Connection &c, int64_t idCmp, const std::string &dest, int64_t idDest,
                 const std::optional<Receipt> &receipt);
    Fetched fetch(Connection &c, int64_t idCmp, const std::string &dest, int64_t idDest,
                  const std::optional<Receipt> &receipt);

    // Runs work inside a write transaction shared with the other pollers that
    // want one at the same time: one commit for many receipts. Each one's work
    // lands whole with the others, or is run again alone when the batch fails.
    void inSharedWrite(Connection &c, const std::function<void(Connection &)> &work);
    struct Batched {
        const std::function<void(Connection &)> *work;
        bool done = false;
        std::exception_ptr error;
    };
    void runBatch(Connection &c, const std::vector<Batched *> &batch);

    Storage &m_storage;
    Clock m_now;
    int64_t m_leaseMs;
    size_t m_maxCommand = 256 * 1024;
    int64_t m_maxQueue = 8 * 1024 * 1024;
    std::mutex m_batchMutex;
    std::condition_variable m_batchDone;
    std::vector<Batched *> m_waiting;
    bool m_batchRunning = false;
};

}
