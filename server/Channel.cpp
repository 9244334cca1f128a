#include "Channel.h"
#include "methods/Concessoes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <pthread.h>

namespace srv {

std::string Channel::escapeSlashes(const std::string &s)
{
    std::string out;
    out.reserve(s.size() + 8);
    for (char ch : s) {
        if (ch == '/')
            out += '\\';
        out += ch;
    }
    return out;
}

namespace {

const char *kNotAllowed = "Sem permissão para este canal.";

struct Target {
    std::string dest;
    int64_t idDest;
};

}

Channel::Channel(Storage &storage, Clock now, int64_t leaseMs)
    : m_storage(storage), m_now(std::move(now)), m_leaseMs(leaseMs)
{
    if (!m_now)
        m_now = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
    // SQLite takes one writer at a time whatever we do. On PostgreSQL each
    // statement is a round trip: one thread alone would spend its time
    // waiting on the network, so several write side by side.
    m_writerCount = m_storage.dialect() == SqlGate::Dialect::Postgres ? kPgWriters : 1;
    for (size_t i = 0; i < m_writerCount; ++i)
        m_writers.emplace_back([this] { writerLoop(); });
}

Channel::~Channel()
{
    {
        std::lock_guard lock(m_batchMutex);
        m_stop = true;
    }
    m_batchWake.notify_all();
    for (auto &t : m_writers)
        t.join();
}

std::optional<Receipt> Channel::parseReceipt(const std::string &copy, const std::string &ack)
{
    if (copy.empty())
        return std::nullopt;
    const bool nameOk = copy.size() <= 64 && std::all_of(copy.begin(), copy.end(), [](unsigned char ch) {
                            return std::isalnum(ch) || ch == '-' || ch == '_' || ch == '{' || ch == '}';
                        });
    if (!nameOk)
        throw MethodError(400, "Cópia inválida.");
    Receipt r{copy, 0};
    if (ack.find_first_not_of(' ') != std::string::npos) {
        const auto id = parseId(ack);
        if (!id || *id < 0)
            throw MethodError(400, "Confirmação inválida.");
        r.ack = *id;
    }
    return r;
}

namespace {

// What a poller may take: free commands, those held for it, and those whose
// holder has said nothing for a whole lease.
const std::string kFree = " ID_CMP = ? AND DEST = ? AND ID_DEST = ?"
                          " AND (ENTREGUE_A IS NULL OR ENTREGUE_A = ? OR ENTREGUE_EM <= ?)";

}

bool Channel::mayTake(Connection &c, int64_t idCmp, const std::string &dest, int64_t idDest,
                      const std::optional<Receipt> &receipt, bool &empty)
{
    empty = false;
    // Most polls find nothing and confirm nothing, and then take no write lock.
    if (receipt && receipt->ack > 0)
        return true;
    const std::string holder = receipt ? receipt->copy : std::string();
    // NULL: nothing queued at all; 0: only commands held for other copies.
    const auto free = c.scalar("SELECT MAX(CASE WHEN ENTREGUE_A IS NULL OR ENTREGUE_A = ? OR ENTREGUE_EM <= ?"
                               " THEN 1 ELSE 0 END) FROM campanha.callback WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ?",
                               {Value(holder), Value(m_now() - m_leaseMs), Value(idCmp), Value(dest), Value(idDest)});
    empty = !free || isNull(*free);
    return !empty && valueInt(*free) != 0;
}

void Channel::takeIn(Connection &tx, int64_t idCmp, const std::string &dest, int64_t idDest,
                     const std::optional<Receipt> &receipt, Fetched &out, bool *leftEmpty) const
{
    // Run again when another process's transaction conflicts: only the
    // last run's answer counts.
    out = Fetched{};
    const int64_t now = m_now();
    const std::string holder = receipt ? receipt->copy : std::string();
    const std::string &free = kFree;
    const Params key{Value(idCmp), Value(dest), Value(idDest), Value(holder), Value(now - m_leaseMs)};
    auto take = [&](const Row &r) {
        out.id = valueInt(r[0]);
        out.command = escapeSlashes(valueText(r[1]));
        out.senderId = valueInt(r[2]);
        out.senderMestre = valueInt(r[3]) != 0;
        return true;
    };
    // Several server processes may poll one queue: the row is claimed for
    // this transaction, and the outer statement checks it is still free.
    const std::string oldest = "(SELECT ID FROM campanha.callback WHERE" + free + " ORDER BY ID LIMIT 1" +
                               tx.claimClause() + ") AND" + free;
    if (!receipt) {
        Params twice = key;
        twice.insert(twice.end(), key.begin(), key.end());
        tx.query("DELETE FROM campanha.callback WHERE ID = " + oldest + " RETURNING ID, COMANDO, ID_REM, REM_MESTRE",
                 twice, take);
    } else {
        // Only the copy it was handed to confirms a command: an id from
        // elsewhere, or one handed on after its lease ran out, deletes nothing.
        if (receipt->ack > 0)
            tx.exec("DELETE FROM campanha.callback WHERE ID = ? AND ID_CMP = ? AND DEST = ? AND ID_DEST = ?"
                    " AND ENTREGUE_A = ?",
                    {Value(receipt->ack), Value(idCmp), Value(dest), Value(idDest), Value(holder)});
        Params p{Value(holder), Value(now)};
        p.insert(p.end(), key.begin(), key.end());
        p.insert(p.end(), key.begin(), key.end());
        tx.query("UPDATE campanha.callback SET ENTREGUE_A = ?, ENTREGUE_EM = ? WHERE ID = " + oldest
                     + " RETURNING ID, COMANDO, ID_REM, REM_MESTRE",
                 p, take);
    }
    // A fetch that leaves nothing queued: the next poll need not look.
    if (leftEmpty)
        *leftEmpty = out.id == 0
            && !tx.scalar("SELECT ID FROM campanha.callback WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ? LIMIT 1",
                          {Value(idCmp), Value(dest), Value(idDest)});
}

Fetched Channel::fetch(int64_t idCmp, const std::string &dest, int64_t idDest,
                       const std::optional<Receipt> &receipt, bool *leftEmpty)
{
    Fetched out;
    inWriter([&](Connection &tx) { takeIn(tx, idCmp, dest, idDest, receipt, out, leftEmpty); });
    return out;
}

void Channel::inWriter(std::function<void(Connection &)> work)
{
    Batched me{std::move(work), {}, false, nullptr};
    {
        std::unique_lock lock(m_batchMutex);
        m_waiting.push_back(&me);
        m_batchWake.notify_one();
        m_batchDone.wait(lock, [&] { return me.done; });
    }
    if (me.error)
        std::rethrow_exception(me.error);
}

void Channel::toWriter(std::unique_ptr<Batched> b)
{
    std::lock_guard lock(m_batchMutex);
    m_waiting.push_back(b.release());
    m_batchWake.notify_one();
}

void Channel::writerLoop()
{
    pthread_setname_np(pthread_self(), "tavro-canal");
    // Whatever queued while the last commit ran makes the next batch: under
    // load many calls share one commit, alone a call waits for no timer.
    const size_t kMaxBatch = m_writerCount > 1 ? kPgBatch : 256;
    std::optional<Storage::Lease> lease;   // this writer's own connection
    std::unique_lock lock(m_batchMutex);
    for (;;) {
        m_batchWake.wait(lock, [&] { return m_stop || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;   // stopping, and nobody is left waiting
        // Several writers share what waits, and the next one is woken for the rest.
        const size_t share = (m_waiting.size() + m_writerCount - 1) / m_writerCount;
        const size_t n = std::min(kMaxBatch, share);
        std::vector<Batched *> batch(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(n));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(n));
        if (!m_waiting.empty())
            m_batchWake.notify_one();
        lock.unlock();
        runBatch(lease, batch);
        std::vector<std::unique_ptr<Batched>> handed;
        lock.lock();
        for (Batched *b : batch) {
            if (b->then)
                handed.emplace_back(b);
            else
                b->done = true;   // its caller may return, and b go, from here on
        }
        m_batchDone.notify_all();
        lock.unlock();
        // Answered after the commit, in the order they came.
        for (const auto &b : handed)
            b->then(b->error);
        lock.lock();
    }
}

void Channel::runBatch(std::optional<Storage::Lease> &lease, const std::vector<Batched *> &batch)
{
    // A connection that failed (a lost backend, say) is given back and another taken.
    auto attempt = [&](const std::function<void(Connection &)> &fn) {
        try {
            if (!lease)
                lease.emplace(m_storage.acquire());
            Connection &c = **lease;
            c.narrowWriteTransaction([&] { fn(c); });
        } catch (const MethodError &) {
            throw;
        } catch (...) {
            lease.reset();
            throw;
        }
    };
    try {
        attempt([&](Connection &c) {
            for (Batched *b : batch)
                b->work(c);
        });
        return;
    } catch (...) {
        if (batch.size() == 1) {
            batch.front()->error = std::current_exception();
            return;
        }
    }
    // One of them failed and took the others' work with it: each alone, so
    // only its own caller hears of it.
    for (Batched *b : batch) {
        try {
            attempt(b->work);
        } catch (...) {
            b->error = std::current_exception();
        }
    }
}

int64_t Channel::pollerOf(Connection &c, const Caller &caller, const Membership &m, int64_t idCmp,
                          const std::string &dest, const std::string &idDestText, bool *byGrant)
{
    if (dest == "MST") {
        if (!m.master)
            throw MethodError(403, kNotAllowed);
        return 0;
    }
    if (dest != "PDJ")
        throw MethodError(400, "Destino inválido.");
    const auto id = parseId(idDestText);
    if (!id)
        throw MethodError(400, "Personagem inválido.");
    const auto owner =
        c.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = ? AND ID_CMP = ?", {Value(*id), Value(idCmp)});
    const bool owns = owner && !isNull(*owner) && valueInt(*owner) == caller.userId;
    // A player the master lent the character to polls it while the grant lives.
    if (!owns && !m.master && !(owner && concessaoViva(c, *id, caller.userId)))
        throw MethodError(403, kNotAllowed);
    if (byGrant)
        *byGrant = !owns && !m.master;
    return *id;
}

std::optional<Channel::PollKey> Channel::pollKey(const Caller &caller, const std::string &dest,
                                                 const std::string &idCmpText, const std::string &idDestText)
{
    const auto cmp = parseId(idCmpText);
    if (!cmp || *cmp <= 0)
        return std::nullopt;
    if (dest == "MST")
        return PollKey{caller.userId, *cmp, 0, true};
    const auto id = dest == "PDJ" ? parseId(idDestText) : std::nullopt;
    if (!id)
        return std::nullopt;
    return PollKey{caller.userId, *cmp, *id, false};
}

std::optional<Fetched> Channel::quickPoll(const Caller &caller, const std::string &dest, const std::string &idCmpText,
                                          const std::string &idDestText, const std::optional<Receipt> &receipt)
{
    const ChangeFeed *feed = m_storage.changes();
    if (!feed || (receipt && receipt->ack > 0))
        return std::nullopt;
    const auto key = pollKey(caller, dest, idCmpText, idDestText);
    if (!key)
        return std::nullopt;
    PollKey queue = *key;
    queue.user = 0;
    std::lock_guard lock(m_knownMutex);
    const auto allowed = m_allowed.find(*key);
    if (allowed == m_allowed.end() || allowed->second != feed->rights())
        return std::nullopt;
    const auto empty = m_empty.find(queue);
    if (empty == m_empty.end() || empty->second != feed->queue(key->campaign, dest, key->idDest))
        return std::nullopt;
    return Fetched{};
}

std::exception_ptr Channel::sendIn(Connection &tx, const Caller &caller, const std::string &op,
                                  const std::string &dest, const std::string &idCmpText,
                                  const std::string &idDestText, const std::string &command) const
{
    // Refused without throwing through the batch: the others' work stays in it.
    try {
        int64_t idCmp = 0;
        const Membership m = membershipOf(tx, caller.userId, idCmpText, idCmp);

        if (op != "E" && op != "L")
            throw MethodError(400, "Operação inválida.");
        if (op == "L" && !m.master)
            throw MethodError(403, kNotAllowed);
        if (!m.member())
            throw MethodError(403, kNotAllowed);
        if (command.size() > m_maxCommand)
            throw MethodError(413, "Comando grande demais para o canal.");

        std::vector<Target> targets;
        auto group = [&] {
            targets.push_back({"MST", 0});
            tx.query("SELECT ID FROM campanha.personagem WHERE ID_CMP = ? AND TP = 'PDJ' ORDER BY ID", {Value(idCmp)},
                     [&](const Row &r) {
                         targets.push_back({"PDJ", valueInt(r[0])});
                         return true;
                     });
        };
        if (op == "L" || dest == "GRP") {
            group();
        } else if (dest == "MST") {
            targets.push_back({"MST", 0});
        } else if (dest == "PDJ" || dest == "ALI") {
            const auto id = parseId(idDestText);
            if (!id)
                throw MethodError(400, "Personagem inválido.");
            std::optional<int64_t> owner;
            std::string tp;
            tx.query("SELECT ID_USU, TP FROM campanha.personagem WHERE ID = ? AND ID_CMP = ?", {Value(*id), Value(idCmp)},
                     [&](const Row &r) {
                         owner = valueInt(r[0]);
                         tp = valueText(r[1]);
                         return false;
                     });
            if (!owner)
                throw MethodError(404, "Personagem não encontrado nesta campanha.");
            if (dest == "PDJ" || tp == "PDJ") {
                targets.push_back({"PDJ", *id});
            } else {
                // An ally is fetched by its owner's poller: the owner's player
                // characters in this campaign, or the master's poller.
                tx.query("SELECT ID FROM campanha.personagem WHERE ID_CMP = ? AND ID_USU = ? AND TP = 'PDJ' ORDER BY ID",
                         {Value(idCmp), Value(*owner)}, [&](const Row &r) {
                             targets.push_back({"PDJ", valueInt(r[0])});
                             return true;
                         });
                if (targets.empty())
                    targets.push_back({"MST", 0});
            }
        } else {
            throw MethodError(400, "Destino inválido.");
        }

        // Bytes, not characters, on both engines.
        const std::string bytes = m_storage.dialect() == SqlGate::Dialect::Postgres ? "octet_length(COMANDO)"
                                                                                    : "length(CAST(COMANDO AS BLOB))";
        // Commands nobody fetches stay queued: a campaign holds a bounded amount.
        const auto queued = tx.scalar("SELECT COALESCE(SUM(" + bytes + "), 0) FROM campanha.callback WHERE ID_CMP = ?",
                                      {Value(idCmp)});
        const int64_t adding = int64_t(command.size()) * int64_t(targets.size());
        if ((queued ? valueInt(*queued) : 0) + adding > m_maxQueue)
            throw MethodError(429, "A fila do canal desta campanha está cheia. Tente novamente em instantes.");
        for (const auto &t : targets)
            tx.exec("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER, COMANDO, ID_REM, REM_MESTRE)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {Value(idCmp), Value(t.dest), Value(t.idDest), t.dest == "PDJ" ? Value(t.idDest) : Value(),
                     Value(command), Value(caller.userId), Value(int64_t(m.master ? 1 : 0))});
    } catch (const MethodError &) {
        return std::current_exception();
    }
    return nullptr;
}

void Channel::remember(const PollKey &key, uint64_t rightsSeen, uint64_t queueSeen, bool empty)
{
    constexpr size_t kMaxKnown = 200000;
    std::lock_guard lock(m_knownMutex);
    if (m_allowed.size() >= kMaxKnown || m_empty.size() >= kMaxKnown) {
        m_allowed.clear();
        m_empty.clear();
    }
    m_allowed[key] = rightsSeen;
    PollKey queue = key;
    queue.user = 0;
    if (empty)
        m_empty[queue] = queueSeen;
    else
        m_empty.erase(queue);
}

std::function<void()> Channel::later(const Caller &caller, const std::string &op, const std::string &dest,
                                     const std::string &idCmpText, const std::string &idDestText,
                                     const std::string &command, const std::optional<Receipt> &receipt,
                                     std::function<void(std::exception_ptr, const Fetched &)> done)
{
    auto b = std::make_shared<Batched>();
    if (op == "R") {
        // Only a poll that confirms or takes something, by a poller already
        // found allowed: the rest reads first, on a worker.
        const ChangeFeed *feed = m_storage.changes();
        const auto key = feed ? pollKey(caller, dest, idCmpText, idDestText) : std::nullopt;
        if (!key)
            return {};
        const uint64_t rightsSeen = feed->rights();
        const uint64_t queueSeen = feed->queue(key->campaign, dest, key->idDest);
        {
            PollKey queue = *key;
            queue.user = 0;
            std::lock_guard lock(m_knownMutex);
            const auto allowed = m_allowed.find(*key);
            if (allowed == m_allowed.end() || allowed->second != rightsSeen)
                return {};
            const auto seenEmpty = m_empty.find(queue);
            const bool queued = seenEmpty != m_empty.end() && seenEmpty->second != queueSeen;
            if (!queued && !(receipt && receipt->ack > 0))
                return {};
        }
        struct Poll {
            Fetched out;
            bool leftEmpty = false, byGrant = false;
            std::exception_ptr refused;
        };
        auto st = std::make_shared<Poll>();
        // What is handed out is handed on a right read in the same transaction.
        b->work = [this, st, caller, dest, idCmpText, idDestText, receipt](Connection &tx) {
            *st = Poll{};
            int64_t idCmp = 0, idDest = 0;
            try {
                const Membership m = membershipOf(tx, caller.userId, idCmpText, idCmp);
                idDest = pollerOf(tx, caller, m, idCmp, dest, idDestText, &st->byGrant);
            } catch (const MethodError &) {
                st->refused = std::current_exception();
                return;
            }
            takeIn(tx, idCmp, dest, idDest, receipt, st->out, &st->leftEmpty);
        };
        b->then = [this, st, key = *key, rightsSeen, queueSeen, done = std::move(done)](std::exception_ptr e) {
            if (!e)
                e = st->refused;
            if (e)
                return done(e, Fetched{});
            if (!st->byGrant)
                remember(key, rightsSeen, queueSeen, st->leftEmpty);
            done(nullptr, st->out);
        };
    } else {
        auto refused = std::make_shared<std::exception_ptr>();
        b->work = [this, refused, caller, op, dest, idCmpText, idDestText, command](Connection &tx) {
            *refused = sendIn(tx, caller, op, dest, idCmpText, idDestText, command);
        };
        b->then = [refused, done = std::move(done)](std::exception_ptr e) { done(e ? e : *refused, Fetched{}); };
    }
    return [this, b] { toWriter(std::make_unique<Batched>(std::move(*b))); };
}

Fetched Channel::call(const Caller &caller, const std::string &op, const std::string &dest,
                      const std::string &idCmpText, const std::string &idDestText, const std::string &command,
                      const std::optional<Receipt> &receipt)
{
    if (op == "R") {
        auto c = m_storage.acquire();
        int64_t idCmp = 0;
        // Most polls only read: their rights and the empty queue in one snapshot.
        // The counters are read before it: a change committed after them moves them.
        const ChangeFeed *feed = m_storage.changes();
        const auto key = feed ? pollKey(caller, dest, idCmpText, idDestText) : std::nullopt;
        const uint64_t rightsSeen = key ? feed->rights() : 0;
        const uint64_t queueSeen = key ? feed->queue(key->campaign, dest, key->idDest) : 0;
        int64_t idDest = 0;
        bool waiting = false, empty = false, byGrant = false;
        // A poller already found allowed, with nothing committed since that
        // could change it, has only its queue read (a confirmation not even that).
        // One whose queue was seen empty and has had a command queued since
        // goes straight to take it.
        bool known = false, queued = false;
        if (key) {
            PollKey queue = *key;
            queue.user = 0;
            std::lock_guard lock(m_knownMutex);
            const auto allowed = m_allowed.find(*key);
            known = allowed != m_allowed.end() && allowed->second == rightsSeen;
            const auto seenEmpty = m_empty.find(queue);
            queued = seenEmpty != m_empty.end() && seenEmpty->second != queueSeen;
        }
        if (known) {
            idCmp = key->campaign;
            idDest = key->idDest;
            waiting = queued || mayTake(*c, idCmp, dest, idDest, receipt, empty);
        }
        // What is handed out is handed on a right read now: a change of rights
        // may reach the counters a moment after its commit (another process's,
        // heard by notification), and only an empty answer may be that late.
        if (!known || waiting) {
            c->readTogether([&] {
                const Membership m = membershipOf(*c, caller.userId, idCmpText, idCmp);
                idDest = pollerOf(*c, caller, m, idCmp, dest, idDestText, &byGrant);
                if (!known)
                    waiting = mayTake(*c, idCmp, dest, idDest, receipt, empty);
            });
        }
        bool leftEmpty = false;
        const Fetched out = waiting ? fetch(idCmp, dest, idDest, receipt, key ? &leftEmpty : nullptr) : Fetched{};
        // A grant runs out with the clock, not with a write: read every time.
        if (key && !byGrant)
            remember(*key, rightsSeen, queueSeen, empty || leftEmpty);
        return out;
    }
    std::exception_ptr refused;
    inWriter([&](Connection &tx) { refused = sendIn(tx, caller, op, dest, idCmpText, idDestText, command); });
    if (refused)
        std::rethrow_exception(refused);
    return {};
}

}
