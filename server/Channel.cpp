#include "Channel.h"
#include "methods/Concessoes.h"

#include <Membership.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <pthread.h>
#include <random>
#include <tuple>
#include <unordered_set>
#include <unistd.h>
#include <cerrno>
#include <csignal>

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

// Claims or renews n queues for one process in one statement. A claim is
// taken where there is none, where it is this process's already, where it
// lapsed, or on PostgreSQL where its holder's connection is gone: a holder
// that is in fact alive finds out at its next write, which names its claim.
// Each row binds the queue, the process, until when; on SQLite also the
// process id; then the time now, once.
std::string claimStatement(size_t n, bool pg)
{
    std::string sql = "INSERT INTO campanha.canal_dono AS d (ID_CMP, DEST, ID_DEST, PROCESSO, ATE, SESSAO) VALUES ";
    for (size_t i = 0; i < n; ++i)
        sql += std::string(i ? ", " : "") + "(?, ?, ?, ?, ?, " + (pg ? "pg_backend_pid()" : "?") + ")";
    return sql + " ON CONFLICT (ID_CMP, DEST, ID_DEST) DO UPDATE SET PROCESSO = excluded.PROCESSO,"
                 " ATE = excluded.ATE, SESSAO = excluded.SESSAO WHERE d.PROCESSO = excluded.PROCESSO OR d.ATE <= ?"
        + (pg ? " OR NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE pid = d.SESSAO)" : "")
        + " RETURNING ID_CMP, DEST, ID_DEST";
}

// Statements of a few sizes only, each compiled once and kept by the
// connection: a size for every count would push the others out of its cache.
std::vector<size_t> statementSizes(size_t total)
{
    std::vector<size_t> out;
    for (const size_t size : {size_t(64), size_t(16), size_t(4), size_t(1)})
        for (; total >= size; total -= size)
            out.push_back(size);
    return out;
}

// "?, ?, ?" for n values.
std::string marks(size_t n, const char *one = "?")
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += std::string(i ? ", " : "") + one;
    return out;
}

std::string queuedBytesOf(SqlGate::Dialect d)
{
    // Bytes, not characters, on both engines.
    return d == SqlGate::Dialect::Postgres ? "octet_length(COMANDO)" : "length(CAST(COMANDO AS BLOB))";
}

}

Channel::Channel(Storage &storage, Clock now, int64_t leaseMs)
    : m_storage(storage), m_now(std::move(now)), m_leaseMs(leaseMs)
{
    if (!m_now)
        m_now = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
    std::random_device rd;
    char name[40];
    std::snprintf(name, sizeof name, "%d-%08x%08x", int(::getpid()), rd(), rd());
    m_process = name;
    m_writer = std::thread([this] { writerLoop(); });
}

Channel::~Channel()
{
    {
        std::lock_guard lock(m_batchMutex);
        m_stop = true;
    }
    m_batchWake.notify_all();
    m_writer.join();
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

// A queued command as the record holds it, from column `at` on.
template <class Item>
Item itemOf(const Row &r, size_t at)
{
    Item it;
    it.id = valueInt(r[at]);
    it.command = isNull(r[at + 1]) ? std::string() : valueText(r[at + 1]);
    it.senderId = isNull(r[at + 2]) ? 0 : valueInt(r[at + 2]);
    it.senderMestre = !isNull(r[at + 3]) && valueInt(r[at + 3]) != 0;
    it.handedTo = isNull(r[at + 4]) ? std::string() : valueText(r[at + 4]);
    it.handedAt = isNull(r[at + 5]) ? 0 : valueInt(r[at + 5]);
    return it;
}

}

void Channel::claimTogether(Connection &tx, const std::vector<Batched *> &batch)
{
    m_ahead.clear();
    const ChangeFeed *feed = m_storage.changes();
    const int64_t now = m_now();
    const auto current = [&](const QKey &k, const Queue &q) {
        return q.loaded && q.seenValid && feed && feed->queue(k.cmp, k.dest, k.id) == q.seen;
    };
    // Queues to claim or renew, and queues whose claim holds well ahead but
    // which another process queued into: those are only read again.
    std::vector<QKey> need, behind;
    for (const Batched *b : batch) {
        if (!b->polls)
            continue;
        const auto q = m_queues.find(*b->polls);
        if (q == m_queues.end() || q->second.claimUntil - now <= m_claimMs / 2)
            need.push_back(*b->polls);
        else if (!current(q->first, q->second))
            behind.push_back(*b->polls);
    }
    const auto order = [](std::vector<QKey> &keys) {
        std::sort(keys.begin(), keys.end(), [](const QKey &a, const QKey &b) {
            return std::tie(a.cmp, a.dest, a.id) < std::tie(b.cmp, b.dest, b.id);
        });
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    };
    // Always in one order, so that two processes claiming together never wait on each other in turn.
    order(need);
    order(behind);
    if (need.size() + behind.size() < 2)
        return;   // one alone is claimed or read where it is polled
    const bool pg = m_storage.dialect() == SqlGate::Dialect::Postgres;
    size_t from = 0;
    for (const size_t n : statementSizes(need.size())) {
        Params p;
        for (size_t i = from; i < from + n; ++i) {
            const QKey &k = need[i];
            m_ahead[k] = 0;
            p.insert(p.end(), {Value(k.cmp), Value(k.dest), Value(k.id), Value(m_process), Value(now + m_claimMs)});
            if (!pg)
                p.push_back(Value(int64_t(::getpid())));
        }
        p.push_back(Value(now));
        tx.query(claimStatement(n, pg), p, [&](const Row &r) {
            m_ahead[QKey{valueInt(r[0]), valueText(r[1]), valueInt(r[2])}] = now + m_claimMs;
            return true;
        });
        from += n;
    }
    // The queues claimed: read again when memory may be behind the record, or
    // after a lapse (another process may have served them meanwhile).
    std::vector<QKey> read;
    const auto reread = [&](const QKey &k, Queue &q) {
        q.items.clear();
        q.loaded = true;
        const auto before = m_before.find(k);
        q.seenValid = before != m_before.end();
        q.seen = q.seenValid ? before->second : 0;
        read.push_back(k);
    };
    for (const QKey &k : behind) {
        Queue &q = m_queues[k];
        m_ahead[k] = q.claimUntil;
        m_touched.push_back(k);
        reread(k, q);
    }
    for (const QKey &k : need) {
        if (!m_ahead[k])
            continue;
        Queue &q = m_queues[k];
        m_touched.push_back(k);
        if (!current(k, q) || q.claimUntil <= now)
            reread(k, q);
        q.claimUntil = now + m_claimMs;
    }
    from = 0;
    for (const size_t n : statementSizes(read.size())) {
        std::string sql = "SELECT ID_CMP, DEST, ID_DEST, ID, COMANDO, ID_REM, REM_MESTRE, ENTREGUE_A, ENTREGUE_EM"
                          " FROM campanha.callback WHERE ";
        Params p;
        for (size_t i = from; i < from + n; ++i) {
            sql += std::string(i > from ? " OR " : "") + "(ID_CMP = ? AND DEST = ? AND ID_DEST = ?)";
            p.insert(p.end(), {Value(read[i].cmp), Value(read[i].dest), Value(read[i].id)});
        }
        tx.query(sql + " ORDER BY ID", p, [&](const Row &r) {
            const auto q = m_queues.find(QKey{valueInt(r[0]), valueText(r[1]), valueInt(r[2])});
            if (q != m_queues.end())
                q->second.items.push_back(itemOf<Item>(r, 3));
            return true;
        });
        from += n;
    }
}

void Channel::readAhead(Connection &tx, const std::vector<Batched *> &batch)
{
    std::vector<std::pair<int64_t, int64_t>> members;
    std::vector<int64_t> characters, sends, groups;
    for (const Batched *b : batch) {
        if (!b->reads)
            continue;
        const Reads &r = *b->reads;
        members.emplace_back(r.user, r.cmp);
        if (r.character > 0)
            characters.push_back(r.character);
        if (r.send)
            sends.push_back(r.cmp);
        if (r.group)
            groups.push_back(r.cmp);
    }
    const auto distinct = [](auto &v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    distinct(members);
    distinct(characters);
    distinct(sends);
    distinct(groups);
    // Campaigns and characters that do not exist are remembered as such too.
    for (const auto &[user, cmp] : members)
        m_members[{user, cmp}] = Membership{};
    for (const int64_t id : characters)
        m_characters[id] = std::nullopt;
    for (const int64_t cmp : sends)
        m_bytes[cmp] = 0;
    for (const int64_t cmp : groups)
        m_groups[cmp];

    // The same sub-selects as membershipOf, for each (user, campaign) pair.
    size_t from = 0;
    for (const size_t n : statementSizes(members.size())) {
        std::string pairs;
        Params p;
        for (size_t i = from; i < from + n; ++i) {
            pairs += i > from ? " UNION ALL SELECT CAST(? AS BIGINT), CAST(? AS BIGINT)"
                              : "SELECT CAST(? AS BIGINT) AS U, CAST(? AS BIGINT) AS C";
            p.insert(p.end(), {Value(members[i].first), Value(members[i].second)});
        }
        tx.query("SELECT r.U, c.ID, c.ID_USU, CASE WHEN c.ID IN (" + SqlGate::PlayedCampaigns("r.U")
                     + ") THEN 1 ELSE 0 END, CASE WHEN c.ID IN (" + SqlGate::AcceptedCampaigns("r.U")
                     + ") THEN 1 ELSE 0 END FROM (" + pairs + ") r JOIN campanha.campanha c ON c.ID = r.C",
                 p, [&](const Row &r) {
                     const int64_t user = valueInt(r[0]);
                     Membership &m = m_members[{user, valueInt(r[1])}];
                     m.exists = true;
                     m.master = !isNull(r[2]) && valueInt(r[2]) == user;
                     m.player = valueInt(r[3]) != 0;
                     m.accepted = valueInt(r[4]) != 0;
                     return true;
                 });
        from += n;
    }
    const auto byIds = [&](const std::vector<int64_t> &ids, const std::string &head, const std::string &tail,
                           const std::function<void(const Row &)> &each) {
        size_t at = 0;
        for (const size_t n : statementSizes(ids.size())) {
            Params p(ids.begin() + std::ptrdiff_t(at), ids.begin() + std::ptrdiff_t(at + n));
            tx.query(head + marks(n) + tail, p, [&](const Row &r) {
                each(r);
                return true;
            });
            at += n;
        }
    };
    byIds(characters, "SELECT ID, ID_CMP, ID_USU, TP FROM campanha.personagem WHERE ID IN (", ")",
          [&](const Row &r) {
              Character c;
              c.cmp = valueInt(r[1]);
              if (!isNull(r[2]))
                  c.owner = valueInt(r[2]);
              c.tp = isNull(r[3]) ? std::string() : valueText(r[3]);
              m_characters[valueInt(r[0])] = std::move(c);
          });
    byIds(sends, "SELECT ID_CMP, COALESCE(SUM(" + queuedBytesOf(m_storage.dialect())
              + "), 0) FROM campanha.callback WHERE ID_CMP IN (", ") GROUP BY ID_CMP",
          [&](const Row &r) { m_bytes[valueInt(r[0])] = valueInt(r[1]); });
    byIds(groups, "SELECT ID_CMP, ID FROM campanha.personagem WHERE TP = 'PDJ' AND ID_CMP IN (", ") ORDER BY ID",
          [&](const Row &r) { m_groups[valueInt(r[0])].push_back(valueInt(r[1])); });
}

Membership Channel::memberOf(Connection &tx, int64_t user, const std::string &idCmpText, int64_t &idCmp)
{
    const auto id = parseId(idCmpText);
    const auto known = id ? m_members.find({user, *id}) : m_members.end();
    if (known == m_members.end())
        return membershipOf(tx, user, idCmpText, idCmp);
    idCmp = *id;
    if (!known->second.exists)
        throw MethodError(404, "Campanha não encontrada.");
    return known->second;
}

const std::optional<Channel::Character> &Channel::characterOf(Connection &tx, int64_t cmp, int64_t id)
{
    auto known = m_characters.find(id);
    if (known == m_characters.end()) {
        std::optional<Character> c;
        tx.query("SELECT ID_CMP, ID_USU, TP FROM campanha.personagem WHERE ID = ?", {Value(id)}, [&](const Row &r) {
            c = Character{valueInt(r[0]), isNull(r[1]) ? std::nullopt : std::optional<int64_t>(valueInt(r[1])),
                          isNull(r[2]) ? std::string() : valueText(r[2])};
            return false;
        });
        known = m_characters.emplace(id, std::move(c)).first;
    }
    // Another campaign's character is none of this one's.
    static const std::optional<Character> none;
    return known->second && known->second->cmp == cmp ? known->second : none;
}

int64_t &Channel::queuedBytes(Connection &tx, int64_t cmp)
{
    auto known = m_bytes.find(cmp);
    if (known == m_bytes.end()) {
        const auto sum = tx.scalar("SELECT COALESCE(SUM(" + queuedBytesOf(m_storage.dialect())
                                       + "), 0) FROM campanha.callback WHERE ID_CMP = ?",
                                   {Value(cmp)});
        known = m_bytes.emplace(cmp, sum ? valueInt(*sum) : 0).first;
    }
    return known->second;
}

const std::vector<int64_t> &Channel::groupOf(Connection &tx, int64_t cmp)
{
    auto known = m_groups.find(cmp);
    if (known == m_groups.end()) {
        std::vector<int64_t> ids;
        tx.query("SELECT ID FROM campanha.personagem WHERE ID_CMP = ? AND TP = 'PDJ' ORDER BY ID", {Value(cmp)},
                 [&](const Row &r) {
                     ids.push_back(valueInt(r[0]));
                     return true;
                 });
        known = m_groups.emplace(cmp, std::move(ids)).first;
    }
    return known->second;
}

Channel::Queue *Channel::own(Connection &tx, const QKey &k, int64_t &heldUntil)
{
    heldUntil = 0;
    Queue &q = m_queues[k];
    const int64_t now = m_now();
    std::optional<int64_t> ahead;   // what claimTogether found for it in this transaction
    if (const auto a = m_ahead.find(k); a != m_ahead.end()) {
        ahead = a->second;
        m_ahead.erase(a);
    }
    if (ahead && *ahead > 0)
        return &q;   // claimed and read with its batch
    const ChangeFeed *feed = m_storage.changes();
    // Behind the record when another process queued into it since it was read.
    const bool current = q.loaded && q.seenValid && feed && feed->queue(k.cmp, k.dest, k.id) == q.seen;
    // A claim that holds well ahead is not written again: each hand-out names it anyway.
    const bool holds = !ahead && q.claimUntil - now > m_claimMs / 2;
    if (holds && current)
        return &q;
    m_touched.push_back(k);
    // Claimed, or renewed, in the transaction whose hand-outs it covers.
    const bool pg = m_storage.dialect() == SqlGate::Dialect::Postgres;
    bool got = holds;
    if (!ahead && !holds)
        tx.query(claimStatement(1, pg),
                 pg ? Params{Value(k.cmp), Value(k.dest), Value(k.id), Value(m_process), Value(now + m_claimMs),
                             Value(now)}
                    : Params{Value(k.cmp), Value(k.dest), Value(k.id), Value(m_process), Value(now + m_claimMs),
                             Value(int64_t(::getpid())), Value(now)},
                 [&](const Row &) {
                     got = true;
                     return false;
                 });
    if (!got) {
        std::string holder;
        int64_t until = now, session = 0;
        tx.query("SELECT PROCESSO, ATE, SESSAO FROM campanha.canal_dono WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ?",
                 {Value(k.cmp), Value(k.dest), Value(k.id)}, [&](const Row &r) {
                     holder = valueText(r[0]);
                     until = valueInt(r[1]);
                     session = valueInt(r[2]);
                     return false;
                 });
        // The processes on one SQLite folder share the machine: a holder's process id tells whether it lives.
        if (!pg && session > 0 && ::kill(pid_t(session), 0) != 0 && errno == ESRCH)
            got = tx.exec("UPDATE campanha.canal_dono SET PROCESSO = ?, ATE = ?, SESSAO = ?"
                          " WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ? AND PROCESSO = ?",
                          {Value(m_process), Value(now + m_claimMs), Value(int64_t(::getpid())), Value(k.cmp),
                           Value(k.dest), Value(k.id), Value(holder)})
                > 0;
        if (!got) {
            // Another process serves it: left alone until its claim lapses,
            // looked at again within a second in case its holder died.
            q = Queue{};
            heldUntil = std::clamp(until, now + 1, now + 1000);
            return nullptr;
        }
    }
    // Read again after a lapse too: another process may have served it meanwhile.
    if (!current || q.claimUntil <= now) {
        // What this batch handed out or confirmed so far is written first:
        // the record read back must not show those commands free again.
        writePending(tx);
        q.items.clear();
        tx.query("SELECT ID, COMANDO, ID_REM, REM_MESTRE, ENTREGUE_A, ENTREGUE_EM FROM campanha.callback"
                 " WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ? ORDER BY ID",
                 {Value(k.cmp), Value(k.dest), Value(k.id)}, [&](const Row &r) {
                     q.items.push_back(itemOf<Item>(r, 0));
                     return true;
                 });
        q.loaded = true;
        const auto before = m_before.find(k);
        q.seenValid = before != m_before.end();
        q.seen = q.seenValid ? before->second : 0;
    }
    if (!holds)
        q.claimUntil = now + m_claimMs;
    return &q;
}

void Channel::takeIn(Connection &tx, const QKey &k, const std::optional<Receipt> &receipt, Fetched &out,
                     bool &leftEmpty, int64_t &heldUntil)
{
    // Run again when the transaction is: only the last run's answer counts.
    out = Fetched{};
    leftEmpty = false;
    Queue *q = own(tx, k, heldUntil);
    if (!q) {
        // A copy's word that it has a command counts wherever it lands: the
        // record goes, and the serving process finds it gone at its next write.
        if (receipt && receipt->ack > 0)
            tx.exec("DELETE FROM campanha.callback WHERE ID = ? AND ID_CMP = ? AND DEST = ? AND ID_DEST = ?"
                    " AND ENTREGUE_A = ?",
                    {Value(receipt->ack), Value(k.cmp), Value(k.dest), Value(k.id), Value(receipt->copy)});
        return;
    }
    const int64_t now = m_now();
    const std::string holder = receipt ? receipt->copy : std::string();
    // The writes go with the batch's others (writePending), each naming the claim.
    // Only the copy it was handed to confirms a command: an id from
    // elsewhere, or one handed on after its lease ran out, deletes nothing.
    if (receipt && receipt->ack > 0) {
        const auto it = std::find_if(q->items.begin(), q->items.end(), [&](const Item &i) {
            return i.id == receipt->ack && i.handedTo == holder;
        });
        if (it != q->items.end()) {
            m_touched.push_back(k);
            m_pending.push_back(Pending{k, it->id, true, false, true, holder, now, &out, &leftEmpty});
            q->items.erase(it);
        }
    }
    handOut(*q, k, receipt.has_value(), holder, now, out, leftEmpty);
}

void Channel::handOut(Queue &q, const QKey &k, bool receipt, const std::string &holder, int64_t now, Fetched &out,
                      bool &leftEmpty)
{
    out = Fetched{};
    for (auto it = q.items.begin(); it != q.items.end(); ++it) {
        const bool free = it->handedTo.empty() || (!holder.empty() && it->handedTo == holder)
            || it->handedAt <= now - m_leaseMs;
        if (!free)
            continue;
        // A fetch without a receipt takes it off; one with a receipt holds it for the copy.
        m_touched.push_back(k);
        m_pending.push_back(Pending{k, it->id, !receipt, true, receipt, holder, now, &out, &leftEmpty});
        out.id = it->id;
        out.command = escapeSlashes(it->command);
        out.senderId = it->senderId;
        out.senderMestre = it->senderMestre;
        if (receipt) {
            it->handedTo = holder;
            it->handedAt = now;
        } else {
            q.items.erase(it);
        }
        break;
    }
    // A fetch that leaves nothing queued: the next poll need not look.
    leftEmpty = out.id == 0 && q.items.empty();
}

bool Channel::stillOwned(Connection &tx, const QKey &k)
{
    return tx.scalar("SELECT 1 FROM campanha.canal_dono WHERE ID_CMP = ? AND DEST = ? AND ID_DEST = ? AND PROCESSO = ?",
                     {Value(k.cmp), Value(k.dest), Value(k.id), Value(m_process)})
        .has_value();
}

void Channel::writePending(Connection &tx)
{
    // Each row's own queue must still be this process's: a queue taken over
    // meanwhile writes nothing. Asked row by row through the claims' key: as
    // an EXISTS, PostgreSQL may join it to every claim of the process instead.
    const std::string claimed = " AND (SELECT d.PROCESSO FROM campanha.canal_dono d WHERE d.ID_CMP = callback.ID_CMP"
                                " AND d.DEST = callback.DEST AND d.ID_DEST = callback.ID_DEST) = ? RETURNING ID";
    while (!m_pending.empty()) {
        std::vector<const Pending *> removes, handed;
        for (const Pending &p : m_pending)
            (p.remove ? removes : handed).push_back(&p);
        std::unordered_set<int64_t> wrote;
        const auto noteWritten = [&](const Row &r) {
            wrote.insert(valueInt(r[0]));
            return true;
        };
        size_t from = 0;
        for (const size_t n : statementSizes(removes.size())) {
            Params p;
            for (size_t i = from; i < from + n; ++i)
                p.push_back(Value(removes[i]->id));
            p.push_back(Value(m_process));
            tx.query("DELETE FROM campanha.callback WHERE ID IN (" + marks(n) + ")" + claimed, p, noteWritten);
            from += n;
        }
        from = 0;
        for (const size_t n : statementSizes(handed.size())) {
            std::string to = "CASE ID", at = "CASE ID";
            Params p;
            for (size_t i = from; i < from + n; ++i)
                p.insert(p.end(), {Value(handed[i]->id), Value(handed[i]->holder)});
            for (size_t i = from; i < from + n; ++i)
                p.insert(p.end(), {Value(handed[i]->id), Value(handed[i]->at)});
            for (size_t i = from; i < from + n; ++i)
                p.push_back(Value(handed[i]->id));
            p.push_back(Value(m_process));
            for (size_t i = 0; i < n; ++i) {
                to += " WHEN ? THEN ?";
                at += " WHEN ? THEN CAST(? AS BIGINT)";
            }
            tx.query("UPDATE campanha.callback SET ENTREGUE_A = " + to + " END, ENTREGUE_EM = " + at
                         + " END WHERE ID IN (" + marks(n) + ")" + claimed,
                     p, noteWritten);
            from += n;
        }
        // A write that found nothing: the queue is no longer this process's
        // (the poll answers nothing, and the queue is read again, under its
        // claim, at the next one), or the row went some other way, a discarded
        // command: it leaves memory and the poll takes the next one.
        std::vector<Pending> failed;
        for (Pending &p : m_pending)
            if (!wrote.count(p.id))
                failed.push_back(std::move(p));
        m_pending.clear();
        std::unordered_map<QKey, bool, QKeyHash> owned;
        for (const Pending &p : failed) {
            auto o = owned.find(p.k);
            if (o == owned.end())
                o = owned.emplace(p.k, stillOwned(tx, p.k)).first;
            const auto q = m_queues.find(p.k);
            if (!o->second) {
                *p.out = Fetched{};
                *p.leftEmpty = false;
                if (q != m_queues.end())
                    q->second = Queue{};
                continue;
            }
            if (q == m_queues.end())
                continue;
            std::erase_if(q->second.items, [&](const Item &i) { return i.id == p.id; });
            if (p.handOut && p.out->id == p.id)
                handOut(q->second, p.k, p.receipt, p.holder, p.at, *p.out, *p.leftEmpty);
        }
    }
}

Fetched Channel::fetch(const QKey &k, const std::optional<Receipt> &receipt, bool &leftEmpty, int64_t &heldUntil)
{
    Fetched out;
    inWriter([&](Connection &tx) { takeIn(tx, k, receipt, out, leftEmpty, heldUntil); }, k);
    return out;
}

void Channel::inWriter(std::function<void(Connection &)> work, std::optional<QKey> polls)
{
    Batched me{std::move(work), {}, false, nullptr, std::move(polls), std::nullopt};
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
    constexpr size_t kMaxBatch = 256;
    std::optional<Storage::Lease> lease;   // the writer's own connection
    std::unique_lock lock(m_batchMutex);
    for (;;) {
        m_batchWake.wait(lock, [&] { return m_stop || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;   // stopping, and nobody is left waiting
        const size_t n = std::min(kMaxBatch, m_waiting.size());
        std::vector<Batched *> batch(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(n));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(n));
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

void Channel::committed(Connection &c, const std::vector<Batched *> &batch,
                        const std::function<void(Connection &)> &fn)
{
    const ChangeFeed *feed = m_storage.changes();
    c.guardedWriteTransaction([&] {
        // A run before this one (rolled back, or run again after a conflict)
        // may have changed queues in memory: they are read again.
        for (const QKey &k : m_touched) {
            const auto q = m_queues.find(k);
            if (q != m_queues.end())
                q->second = Queue{};
        }
        m_touched.clear();
        m_inserted.clear();
        m_marked = false;
        m_pending.clear();
        m_members.clear();
        m_characters.clear();
        m_bytes.clear();
        m_groups.clear();
        // Counters read before the transaction's first read: a queue read in
        // it is current as of these at least.
        m_before.clear();
        if (feed)
            for (const Batched *b : batch)
                if (b->polls)
                    m_before[*b->polls] = feed->queue(b->polls->cmp, b->polls->dest, b->polls->id);
        claimTogether(c, batch);
        readAhead(c, batch);
        fn(c);
        writePending(c);
        // The other processes hear of every queue this batch added to, in one notice.
        if (!m_inserted.empty() && m_storage.dialect() == SqlGate::Dialect::Postgres) {
            std::string list;
            for (const auto &[k, n] : m_inserted)
                list += "F|" + std::to_string(k.cmp) + "|" + k.dest + "|" + std::to_string(k.id) + ";";
            const std::string origin = feed ? feed->origin() : std::string();
            // A notice holds some 8000 bytes: a longer one tells them to take everything as moved.
            const std::string notice = list.size() > 7000 ? "@" + origin + ";*" : "@" + origin + ";" + list;
            c.query("SELECT pg_notify('tavro_mudou', ?), set_config('tavro.mudou',"
                    " coalesce(current_setting('tavro.mudou', true), '') || ?, true)",
                    {Value(notice), Value(list.size() > 7000 ? std::string("*") : list)},
                    [](const Row &) { return true; });
        }
    });
    // Committed: what this batch queued moved the counters by its own count
    // (a row each on SQLite, a notice entry each on PostgreSQL), so the queues
    // it touched are still current when nobody else's moved them too.
    std::unordered_map<size_t, uint64_t> moved;
    const bool perRow = m_storage.dialect() != SqlGate::Dialect::Postgres;
    for (const auto &[k, n] : m_inserted)
        moved[QKeyHash()(k)] += perRow ? uint64_t(n) : 1;
    for (const QKey &k : m_touched) {
        const auto q = m_queues.find(k);
        if (q == m_queues.end())
            continue;
        const auto by = moved.find(QKeyHash()(k));
        if (by != moved.end()) {
            q->second.seen += by->second;
            moved.erase(by);   // once per queue, however often it was touched
        }
    }
    m_touched.clear();
    m_inserted.clear();
    // Queues nobody polls here any more are let go.
    if (m_queues.size() > 100000) {
        const int64_t now = m_now();
        std::erase_if(m_queues, [&](const auto &e) { return e.second.claimUntil <= now; });
    }
}

void Channel::runBatch(std::optional<Storage::Lease> &lease, const std::vector<Batched *> &batch)
{
    // A connection that failed (a lost backend, say) is given back and another taken.
    auto attempt = [&](const std::vector<Batched *> &which) {
        try {
            if (!lease)
                lease.emplace(m_storage.acquire());
            committed(**lease, which, [&](Connection &c) {
                for (Batched *b : which)
                    b->work(c);
            });
        } catch (const MethodError &) {
            throw;
        } catch (...) {
            lease.reset();
            throw;
        }
    };
    try {
        attempt(batch);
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
            attempt({b});
        } catch (...) {
            b->error = std::current_exception();
        }
    }
}

int64_t Channel::pollerOf(Connection &c, const Caller &caller, const Membership &m, int64_t idCmp,
                          const std::string &dest, const std::string &idDestText, bool *byGrant,
                          const std::optional<Character> *known)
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
    bool exists = false;
    std::optional<int64_t> owner;
    if (known) {
        exists = known->has_value();
        owner = exists ? (*known)->owner : std::nullopt;
    } else {
        const auto row =
            c.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = ? AND ID_CMP = ?", {Value(*id), Value(idCmp)});
        exists = row.has_value();
        if (row && !isNull(*row))
            owner = valueInt(*row);
    }
    const bool owns = owner && *owner == caller.userId;
    // A player the master lent the character to polls it while the grant lives.
    if (!owns && !m.master && !(exists && concessaoViva(c, *id, caller.userId)))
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
    if (empty == m_empty.end() || empty->second.counter != feed->queue(key->campaign, dest, key->idDest))
        return std::nullopt;
    // A queue another process serves is looked at again once its claim could have lapsed.
    if (empty->second.until && empty->second.until <= m_now())
        return std::nullopt;
    return Fetched{};
}

std::exception_ptr Channel::sendIn(Connection &tx, const Caller &caller, const std::string &op,
                                  const std::string &dest, const std::string &idCmpText,
                                  const std::string &idDestText, const std::string &command)
{
    // Refused without throwing through the batch: the others' work stays in it.
    try {
        int64_t idCmp = 0;
        const Membership m = memberOf(tx, caller.userId, idCmpText, idCmp);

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
            for (const int64_t id : groupOf(tx, idCmp))
                targets.push_back({"PDJ", id});
        };
        if (op == "L" || dest == "GRP") {
            group();
        } else if (dest == "MST") {
            targets.push_back({"MST", 0});
        } else if (dest == "PDJ" || dest == "ALI") {
            const auto id = parseId(idDestText);
            if (!id)
                throw MethodError(400, "Personagem inválido.");
            const std::optional<Character> &character = characterOf(tx, idCmp, *id);
            if (!character)
                throw MethodError(404, "Personagem não encontrado nesta campanha.");
            const int64_t owner = character->owner.value_or(0);
            if (dest == "PDJ" || character->tp == "PDJ") {
                targets.push_back({"PDJ", *id});
            } else {
                // An ally is fetched by its owner's poller: the owner's player
                // characters in this campaign, or the master's poller.
                tx.query("SELECT ID FROM campanha.personagem WHERE ID_CMP = ? AND ID_USU = ? AND TP = 'PDJ' ORDER BY ID",
                         {Value(idCmp), Value(owner)}, [&](const Row &r) {
                             targets.push_back({"PDJ", valueInt(r[0])});
                             return true;
                         });
                if (targets.empty())
                    targets.push_back({"MST", 0});
            }
        } else {
            throw MethodError(400, "Destino inválido.");
        }

        // Commands nobody fetches stay queued: a campaign holds a bounded amount.
        int64_t &queued = queuedBytes(tx, idCmp);
        const int64_t adding = int64_t(command.size()) * int64_t(targets.size());
        if (queued + adding > m_maxQueue)
            throw MethodError(429, "A fila do canal desta campanha está cheia. Tente novamente em instantes.");
        queued += adding;   // the batch's later sends count it
        // Announced by the batch as a whole, not row by row.
        if (!m_marked && m_storage.dialect() == SqlGate::Dialect::Postgres) {
            tx.query("SELECT set_config('tavro.canal', 'lote', true)", {}, [](const Row &) { return false; });
            m_marked = true;
        }
        for (const auto &t : targets) {
            Item item{0, command, caller.userId, m.master, {}, 0};
            tx.query("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER, COMANDO, ID_REM, REM_MESTRE)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING ID",
                     {Value(idCmp), Value(t.dest), Value(t.idDest), t.dest == "PDJ" ? Value(t.idDest) : Value(),
                      Value(command), Value(caller.userId), Value(int64_t(m.master ? 1 : 0))},
                     [&](const Row &r) {
                         item.id = valueInt(r[0]);
                         return false;
                     });
            const QKey k{idCmp, t.dest, t.idDest};
            ++m_inserted[k];
            // A queue served here gets it in memory too, in the order of the ids.
            const auto q = m_queues.find(k);
            if (q != m_queues.end() && q->second.loaded) {
                m_touched.push_back(k);
                auto &items = q->second.items;
                auto at = items.end();
                while (at != items.begin() && std::prev(at)->id > item.id)
                    --at;
                items.insert(at, std::move(item));
            }
        }
    } catch (const MethodError &) {
        return std::current_exception();
    }
    return nullptr;
}

void Channel::remember(const PollKey &key, uint64_t rightsSeen, uint64_t queueSeen, bool empty, int64_t until)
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
        m_empty[queue] = SeenEmpty{queueSeen, until};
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
        // Only a poll by a poller already found allowed: the rest reads its
        // right first, on a worker.
        const ChangeFeed *feed = m_storage.changes();
        const auto key = feed ? pollKey(caller, dest, idCmpText, idDestText) : std::nullopt;
        if (!key)
            return {};
        const uint64_t rightsSeen = feed->rights();
        const uint64_t queueSeen = feed->queue(key->campaign, dest, key->idDest);
        {
            std::lock_guard lock(m_knownMutex);
            const auto allowed = m_allowed.find(*key);
            if (allowed == m_allowed.end() || allowed->second != rightsSeen)
                return {};
        }
        struct Poll {
            Fetched out;
            bool leftEmpty = false, byGrant = false;
            int64_t heldUntil = 0;
            std::exception_ptr refused;
        };
        auto st = std::make_shared<Poll>();
        const QKey k{key->campaign, dest, key->idDest};
        b->polls = k;
        // What is handed out is handed on a right read in the same transaction.
        b->reads = Reads{caller.userId, k.cmp, k.id};
        b->work = [this, st, caller, dest, idCmpText, idDestText, receipt, k](Connection &tx) {
            *st = Poll{};
            try {
                int64_t idCmp = 0;
                const Membership m = memberOf(tx, caller.userId, idCmpText, idCmp);
                if (k.id > 0)
                    pollerOf(tx, caller, m, idCmp, dest, idDestText, &st->byGrant, &characterOf(tx, idCmp, k.id));
                else
                    pollerOf(tx, caller, m, idCmp, dest, idDestText, &st->byGrant);
            } catch (const MethodError &) {
                st->refused = std::current_exception();
                return;
            }
            takeIn(tx, k, receipt, st->out, st->leftEmpty, st->heldUntil);
        };
        b->then = [this, st, key = *key, rightsSeen, queueSeen, done = std::move(done)](std::exception_ptr e) {
            if (!e)
                e = st->refused;
            if (e)
                return done(e, Fetched{});
            if (!st->byGrant)
                remember(key, rightsSeen, queueSeen, st->leftEmpty || st->heldUntil, st->heldUntil);
            done(nullptr, st->out);
        };
    } else {
        if (const auto cmp = parseId(idCmpText); cmp && *cmp > 0) {
            const auto id = dest == "PDJ" || dest == "ALI" ? parseId(idDestText) : std::nullopt;
            b->reads = Reads{caller.userId, *cmp, id && *id > 0 ? *id : 0, true, op == "L" || dest == "GRP"};
        }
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
        int64_t idCmp = 0, idDest = 0;
        bool byGrant = false;
        // The counters are read before the right: a change committed after them moves them.
        const ChangeFeed *feed = m_storage.changes();
        const auto key = feed ? pollKey(caller, dest, idCmpText, idDestText) : std::nullopt;
        const uint64_t rightsSeen = key ? feed->rights() : 0;
        const uint64_t queueSeen = key ? feed->queue(key->campaign, dest, key->idDest) : 0;
        bool nothingQueued = false;
        {
            auto c = m_storage.acquire();
            c->readTogether([&] {
                const Membership m = membershipOf(*c, caller.userId, idCmpText, idCmp);
                idDest = pollerOf(*c, caller, m, idCmp, dest, idDestText, &byGrant);
                // A queue whose record holds nothing has nothing to hand out
                // or confirm, wherever it is served: answered here, and claimed
                // only once something is queued for it. A restart's first polls
                // then cost the writer nothing.
                nothingQueued = !c->scalar("SELECT 1 FROM campanha.callback WHERE ID_CMP = ? AND DEST = ?"
                                           " AND ID_DEST = ? LIMIT 1",
                                           {Value(idCmp), Value(dest), Value(idDest)})
                                     .has_value();
            });
        }
        if (nothingQueued) {
            if (key && !byGrant)
                remember(*key, rightsSeen, queueSeen, true, 0);
            return {};
        }
        // The queue itself is in the writer's memory.
        bool leftEmpty = false;
        int64_t heldUntil = 0;
        const Fetched out = fetch(QKey{idCmp, dest, idDest}, receipt, leftEmpty, heldUntil);
        // A grant runs out with the clock, not with a write: read every time.
        if (key && !byGrant)
            remember(*key, rightsSeen, queueSeen, leftEmpty || heldUntil, heldUntil);
        return out;
    }
    std::exception_ptr refused;
    inWriter([&](Connection &tx) { refused = sendIn(tx, caller, op, dest, idCmpText, idDestText, command); },
             std::nullopt);
    if (refused)
        std::rethrow_exception(refused);
    return {};
}

}
