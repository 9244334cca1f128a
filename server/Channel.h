#pragma once
// The live channel: a queue of commands per addressee of a campaign. Each
// server process serves the queues it claimed from its memory; campanha.callback
// is their record, read when a queue is claimed and when another process
// queued into it, so that the queues survive a restart.

#include "Auth.h"
#include "MethodTypes.h"
#include "Storage.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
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
    // How long a process's claim on a queue holds unless it renews it.
    static constexpr int64_t kClaimMs = 20000;

    explicit Channel(Storage &storage, Clock now = {}, int64_t leaseMs = kLeaseMs);
    ~Channel();
    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;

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

    // The same call run on the writer thread, no other thread waiting for it:
    // the answer, or the failure to answer with, goes to done there once the
    // call's batch is committed. What it answers starts it, so the caller can
    // get ready for done first. Empty when the call needs call() instead (a
    // poll whose right or queue must be read first).
    std::function<void()> later(const Caller &caller, const std::string &op, const std::string &dest,
                                const std::string &idCmp, const std::string &idDest, const std::string &command,
                                const std::optional<Receipt> &receipt,
                                std::function<void(std::exception_ptr, const Fetched &)> done);

    // A poll ("R") answered from memory, without the database: when the
    // caller's right to poll this addressee and the addressee's empty queue
    // were both read before and nothing that could change either has been
    // committed since. nullopt when the poll must go to the database.
    std::optional<Fetched> quickPoll(const Caller &caller, const std::string &dest, const std::string &idCmp,
                                     const std::string &idDest, const std::optional<Receipt> &receipt);

    // The receipt of a fetch's extra parameters (copy, last id); nullopt
    // when the copy is empty. MethodError 400 on malformed values.
    static std::optional<Receipt> parseReceipt(const std::string &copy, const std::string &ack);

    // The longest command one call queues, and the bytes one campaign's queue holds in all.
    void setLimits(size_t maxCommandBytes, int64_t maxQueueBytes)
    {
        m_maxCommand = maxCommandBytes;
        m_maxQueue = maxQueueBytes;
    }

    // How long a claim on a queue lasts: a process that dies holds its
    // queues this long before another serves them.
    void setClaim(int64_t ms) { m_claimMs = ms; }

    // Every "/" written as "\/", as the pollers expect.
    static std::string escapeSlashes(const std::string &s);

private:
    // A character as the channel reads it: its campaign, its owner (none when
    // the column is empty) and its kind.
    struct Character {
        int64_t cmp = 0;
        std::optional<int64_t> owner;
        std::string tp;
    };
    // The addressee a poll reads for (its character id, 0 for the master),
    // when the caller may read it. Throws MethodError.
    // byGrant tells whether only a master's grant lets the caller in; known is
    // the character's row read before in the same transaction (null when it
    // was not, an empty optional when it does not exist).
    static int64_t pollerOf(Connection &c, const Caller &caller, const Membership &m, int64_t idCmp,
                            const std::string &dest, const std::string &idDestText, bool *byGrant = nullptr,
                            const std::optional<Character> *known = nullptr);

    // What polls may be answered from memory: a poller's right (user, campaign,
    // addressee) with the rights counter it was read under, and an addressee's
    // queue seen empty with its queue counter then (and, for a queue another
    // process serves, until when its claim holds).
    struct PollKey {
        int64_t user, campaign, idDest;
        bool master;
        bool operator==(const PollKey &) const = default;
    };
    struct PollKeyHash {
        size_t operator()(const PollKey &k) const
        {
            return std::hash<int64_t>()(k.user * 1000003 ^ k.campaign * 7919 ^ k.idDest * 31 ^ int64_t(k.master));
        }
    };
    struct SeenEmpty {
        uint64_t counter = 0;
        int64_t until = 0;   // 0: as long as the counter stays
    };
    static std::optional<PollKey> pollKey(const Caller &caller, const std::string &dest, const std::string &idCmp,
                                          const std::string &idDest);
    std::mutex m_knownMutex;
    std::unordered_map<PollKey, uint64_t, PollKeyHash> m_allowed;   // user set; the rights counter
    std::unordered_map<PollKey, SeenEmpty, PollKeyHash> m_empty;    // user 0
    void remember(const PollKey &key, uint64_t rightsSeen, uint64_t queueSeen, bool empty, int64_t until);

    // An addressee's queue as this process holds it.
    struct QKey {
        int64_t cmp = 0;
        std::string dest;
        int64_t id = 0;
        bool operator==(const QKey &) const = default;
    };
    struct QKeyHash {
        size_t operator()(const QKey &k) const { return ChangeFeed::slot(k.cmp, k.dest, k.id); }
    };
    struct Item {
        int64_t id = 0;
        std::string command;
        int64_t senderId = 0;
        bool senderMestre = false;
        std::string handedTo;   // empty: not handed out
        int64_t handedAt = 0;
    };
    struct Queue {
        std::deque<Item> items;
        int64_t claimUntil = 0;   // this process's claim, 0 when it holds none
        bool loaded = false;      // items are the record as of counter seen
        bool seenValid = false;
        uint64_t seen = 0;
    };

    // What a poll does in the writer's transaction: the queue claimed (or
    // found served elsewhere, until heldUntil), then a confirmation and a hand-out from memory.
    void takeIn(Connection &tx, const QKey &k, const std::optional<Receipt> &receipt, Fetched &out,
                bool &leftEmpty, int64_t &heldUntil);
    // The queue this process serves, claimed or renewed in tx, read from the
    // record when memory may be behind it; null when another process serves it.
    Queue *own(Connection &tx, const QKey &k, int64_t &heldUntil);
    // A confirmation or a hand-out decided in memory, written with the
    // batch's others before its commit: a DELETE (a confirmation, or a
    // fetch without a receipt) or the hand-out's UPDATE for holder.
    struct Pending {
        QKey k;
        int64_t id = 0;
        bool remove = false;
        bool handOut = false;     // else a confirmation
        bool receipt = false;     // the poll came with one
        std::string holder;
        int64_t at = 0;
        Fetched *out = nullptr;   // the poll's answer
        bool *leftEmpty = nullptr;
    };
    std::vector<Pending> m_pending;
    // The next command of q free for holder, handed out in memory and its write pending.
    void handOut(Queue &q, const QKey &k, bool receipt, const std::string &holder, int64_t now, Fetched &out,
                 bool &leftEmpty);
    // Whether tx still runs under this process's claim on k.
    bool stillOwned(Connection &tx, const QKey &k);
    void writePending(Connection &tx);
    // A send's whole work in the writer's transaction; its refusal, if any.
    std::exception_ptr sendIn(Connection &tx, const Caller &caller, const std::string &op, const std::string &dest,
                              const std::string &idCmpText, const std::string &idDestText,
                              const std::string &command);
    Fetched fetch(const QKey &k, const std::optional<Receipt> &receipt, bool &leftEmpty, int64_t &heldUntil);

    // What a call will read in the batch's transaction, read for the whole
    // batch at once before any work runs: one statement for all of them
    // rather than one round trip each.
    struct Reads {
        int64_t user = 0, cmp = 0;
        int64_t character = 0;   // the addressee's character, 0 for none
        bool send = false;       // the campaign's queued bytes
        bool group = false;      // the campaign's player characters
    };
    // Every write of the channel (sends, hand-outs, confirmations, claims)
    // goes to the one writer thread, which commits what queued up meanwhile in
    // one transaction on a connection of its own and only then lets each
    // caller answer. Each one's work lands whole with the others, or is run
    // again alone when the batch fails; a work refuses by leaving a note for
    // its caller rather than by throwing, so one refusal never breaks a batch.
    struct Batched {
        std::function<void(Connection &)> work;
        std::function<void(std::exception_ptr)> then;   // set when nobody waits: run after the commit
        bool done = false;
        std::exception_ptr error;
        std::optional<QKey> polls;   // the queue a poll reads, if it is one
        std::optional<Reads> reads;
    };
    void inWriter(std::function<void(Connection &)> work, std::optional<QKey> polls);
    void toWriter(std::unique_ptr<Batched> b);
    void writerLoop();
    void runBatch(std::optional<Storage::Lease> &lease, const std::vector<Batched *> &batch);
    // The claims a batch's polls need, taken in one statement and their
    // queues read in one more, before any of its work runs.
    void claimTogether(Connection &tx, const std::vector<Batched *> &batch);
    // The batch's reads (memberships, characters, queued bytes, groups) into
    // the transaction's memory below; each lookup falls back to its own
    // statement for what was not read ahead.
    void readAhead(Connection &tx, const std::vector<Batched *> &batch);
    Membership memberOf(Connection &tx, int64_t user, const std::string &idCmpText, int64_t &idCmp);
    const std::optional<Character> &characterOf(Connection &tx, int64_t cmp, int64_t id);
    int64_t &queuedBytes(Connection &tx, int64_t cmp);
    const std::vector<int64_t> &groupOf(Connection &tx, int64_t cmp);
    // One transaction of the writer: the queues it touches are trusted again
    // only once it commits, and the other processes hear of what it queued.
    void committed(Connection &c, const std::vector<Batched *> &batch, const std::function<void(Connection &)> &fn);

    // The writer's alone.
    std::unordered_map<QKey, Queue, QKeyHash> m_queues;
    std::vector<QKey> m_touched;   // queues this transaction changed in memory
    std::unordered_map<QKey, int, QKeyHash> m_inserted;   // rows this transaction queued
    bool m_marked = false;   // the transaction is marked as the channel's (PostgreSQL)
    std::unordered_map<QKey, uint64_t, QKeyHash> m_before;   // counters read before it began
    // Queues claimTogether tried in this transaction: claimed (and read) until
    // then, or 0 when another process holds them.
    std::unordered_map<QKey, int64_t, QKeyHash> m_ahead;
    std::string m_process;   // this process's name in its claims
    // What this transaction read ahead: memberships by (user, campaign),
    // characters by id, queued bytes and player characters by campaign.
    std::map<std::pair<int64_t, int64_t>, Membership> m_members;
    std::unordered_map<int64_t, std::optional<Character>> m_characters;
    std::unordered_map<int64_t, int64_t> m_bytes;
    std::unordered_map<int64_t, std::vector<int64_t>> m_groups;

    Storage &m_storage;
    Clock m_now;
    int64_t m_leaseMs;
    size_t m_maxCommand = 256 * 1024;
    int64_t m_maxQueue = 8 * 1024 * 1024;
    int64_t m_claimMs = kClaimMs;
    std::mutex m_batchMutex;
    std::condition_variable m_batchWake;   // the writer: work waiting, or stop
    std::condition_variable m_batchDone;   // the callers: a batch committed
    std::vector<Batched *> m_waiting;
    bool m_stop = false;
    std::thread m_writer;
};

}
