#include "Policy.h"
#include "Lexer.h"

// Who may write what. Reads stay open to signed-in users, but for stored
// messages, seen only by their sender and addressee; credential columns never
// leave the server; an account row is written only by its owner; rows of a
// campaign only by its members: its master (campanha.ID_USU) or a player with
// a character in it (personagem.ID_USU); a character's rows outside any
// campaign only by the character's owner.

namespace SqlGate {

namespace {

// Campaigns the caller belongs to.
std::string Members(const RowView &v)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"campanha\" WHERE \"ID_USU\" = " + v.user +
           " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + ")";
}

// Campaigns the caller belongs to or has been let into without a character yet:
// a personal invitation still open or accepted (states 1, 3, 4, 5, 8).
std::string Joinable(const RowView &v)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"campanha\" WHERE \"ID_USU\" = " + v.user +
           " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user +
           " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"ID_USU\" = " + v.user +
           " AND \"SIT\" IN (1,3,4,5,8))";
}

// Before-row and after-row conditions joined as the kind of write needs them.
std::string Split(const RowView &v, const std::string &before, const std::string &after)
{
    switch (v.kind) {
    case Kind::Insert: return after;
    case Kind::Delete: return before;
    case Kind::Update: return "(" + before + ") AND (" + after + ")";
    case Kind::Select: break;
    }
    return {};
}

// A row of campaign ID_CMP (0 or null: no campaign) is written by its members.
std::string CampaignRule(const RowView &v)
{
    auto ok = [&](const std::string &c) { return "(COALESCE(" + c + ",0) = 0 OR " + c + " IN " + Members(v) + ")"; };
    return Split(v, ok(v.before("ID_CMP")), ok(v.after("ID_CMP")));
}

// The same for rows that also name a character (ID_PER): out of any campaign,
// such a row is written only by the character's owner.
std::string CampaignOrOwnerRule(const RowView &v)
{
    auto ok = [&](const std::string &c, const std::string &p) {
        return "(CASE WHEN COALESCE(" + c + ",0) = 0 THEN COALESCE(" + p + ",0) = 0 OR " + p +
               " IN (SELECT \"ID\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + ") ELSE " + c +
               " IN " + Members(v) + " END)";
    };
    return Split(v, ok(v.before("ID_CMP"), v.before("ID_PER")), ok(v.after("ID_CMP"), v.after("ID_PER")));
}

// The campaign itself: members update it; its master alone deletes it or hands
// it to another master; a new campaign is mastered by its creator.
std::string CampanhaRule(const RowView &v)
{
    switch (v.kind) {
    case Kind::Insert: return v.after("ID_USU") + " = " + v.user;
    case Kind::Delete: return v.before("ID_USU") + " = " + v.user;
    default:
        return v.before("ID") + " IN " + Members(v) + " AND (" + v.after("ID_USU") + " IS " + v.before("ID_USU") +
               " OR " + v.before("ID_USU") + " = " + v.user + ")";
    }
}

// A character: its owner or a member of its campaign writes it. It may be
// given only to its writer and moved only into a campaign its writer may join.
std::string PersonagemRule(const RowView &v)
{
    const std::string before = v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_CMP") + " IN " + Members(v);
    const std::string after = "(" + v.after("ID_USU") + " = " + v.user + " OR " + v.after("ID_USU") + " IS " +
                              v.before("ID_USU") + ") AND (COALESCE(" + v.after("ID_CMP") + ",0) = 0 OR " +
                              v.after("ID_CMP") + " IS " + v.before("ID_CMP") + " OR " + v.after("ID_CMP") +
                              " IN " + Joinable(v) + ")";
    return Split(v, before, after);
}

// Invitations: members of the campaign manage them; the invitee answers his
// own (accept, refuse, join), applies through an open one, and deletes his own.
std::string ConviteRule(const RowView &v)
{
    const std::string members = Members(v);
    const std::string u = v.user;
    switch (v.kind) {
    case Kind::Insert: return v.after("ID_CMP") + " IN " + members;
    case Kind::Delete: return v.before("ID_CMP") + " IN " + members + " OR " + v.before("ID_USU") + " = " + u;
    default: break;
    }
    const std::string sameCampaign = v.after("ID_CMP") + " IS " + v.before("ID_CMP");
    const std::string byMember = "(" + v.before("ID_CMP") + " IN " + members + " AND " + v.after("ID_CMP") + " IN " + members + ")";
    const std::string answer = "(" + v.before("ID_USU") + " = " + u + " AND " + v.before("SIT") + " IN (1,3,4,5,8) AND " +
                               v.after("ID_USU") + " = " + u + " AND " + v.after("SIT") + " IN (3,4,5,6,8) AND " +
                               sameCampaign + ")";
    const std::string apply = "(COALESCE(" + v.before("ID_USU") + ",0) = 0 AND " + v.before("SIT") + " = 0 AND " +
                              v.after("ID_USU") + " = " + u + " AND " + v.after("SIT") + " = 2 AND " + sameCampaign + ")";
    return byMember + " OR " + answer + " OR " + apply;
}

// A row that names its user (ID_USU): written only by that user.
std::string OwnRowRule(const RowView &v)
{
    return Split(v, v.before("ID_USU") + " = " + v.user, v.after("ID_USU") + " = " + v.user);
}

// An account row: only its owner, and never a new one (accounts are made by
// the account methods).
std::string UsuarioRule(const RowView &v)
{
    if (v.kind == Kind::Insert)
        return "0";
    return v.before("ID") + " = " + v.user;
}

// Rows kept by the server's operator: clients only read them.
std::string NoWriteRule(const RowView &)
{
    return "0";
}

// Stored messages (ID_USU addressee, ID_MST sender): seen only by the two of
// them. The sender posts them in his own name and may rewrite the text (the
// composer stores it in two steps); the addressee alone marks them read;
// either may delete one. Nobody moves a message to other people.
std::string MensagemReadRule(const RowView &v)
{
    return v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_MST") + " = " + v.user;
}

std::string MensagemRule(const RowView &v)
{
    const std::string u = v.user;
    switch (v.kind) {
    case Kind::Insert: return v.after("ID_MST") + " = " + u;
    case Kind::Delete: return MensagemReadRule(v);
    default: break;
    }
    auto same = [&](const char *c) { return v.after(c) + " IS " + v.before(c); };
    const std::string people = same("ID_USU") + " AND " + same("ID_MST");
    const std::string bySender = "(" + v.before("ID_MST") + " = " + u + " AND " + same("LIDA") + ")";
    const std::string byAddressee = "(" + v.before("ID_USU") + " = " + u + " AND " + same("MENSAGEM") + ")";
    return people + " AND (" + bySender + " OR " + byAddressee + ")";
}

// Ratings between users: a row is written only in its rater's (ID_CRITICO) name.
std::string AvaliacaoRule(const RowView &v)
{
    return Split(v, v.before("ID_CRITICO") + " = " + v.user, v.after("ID_CRITICO") + " = " + v.user);
}

// The channel's queue: only the channel queues commands, and it records who
// sent each one; members may still withdraw their campaign's waiting commands.
std::string CallbackRule(const RowView &v)
{
    return v.kind == Kind::Delete ? CampaignOrOwnerRule(v) : "0";
}

// Banner clicks: each user appends his own; the banner rows are the operator's.
std::string GerlinksRule(const RowView &v)
{
    return v.kind == Kind::Insert ? v.after("ID_USU") + " = " + v.user : "0";
}

}

bool Contains(const std::vector<std::string> &names, std::string_view name)
{
    for (const std::string &n : names)
        if (SameName(n, name))
            return true;
    return false;
}

TablePolicy PolicyFor(const Catalog &catalog, std::string_view schema, std::string_view table)
{
    const std::string s = Lower(schema), t = Lower(table);
    TablePolicy p;
    if (s == "logins" && (t == "sessao" || t == "dispositivo" || t == "debug")) {
        p.closed = true;
    } else if (s == "logins" && (t == "logins" || t == "report")) {
        p.keys = {"ID_USU"};
        p.rule = OwnRowRule;
        // Problem reports are read through the report methods, which decide who sees which.
        p.unread = t == "report";
    } else if (s == "logins" && t == "chave") {
        p.closed = true;
    } else if (s == "logins" && t == "atualiza") {
        // Its rows are run as SQL by every client that updates itself.
        p.rule = NoWriteRule;
    } else if (s == "logins" && t == "parceiros") {
        // Kept by the operator; clients only list it.
        p.rule = NoWriteRule;
    } else if (s == "logins" && t == "mensagem") {
        p.fixed = {"ID"};
        p.keys = {"ID_USU", "ID_MST", "LIDA"};
        p.rule = MensagemRule;
        p.readable = MensagemReadRule;
    } else if (s == "logins" && t == "alaliacoes") {
        p.fixed = {"ID"};
        p.keys = {"ID_CRITICO"};
        p.rule = AvaliacaoRule;
    } else if (s == "logins" && t == "gerlinks") {
        p.fixed = {"ID"};
        p.keys = {"ID_USU"};
        p.rule = GerlinksRule;
    } else if (s == "campanha" && t == "callback") {
        // Commands reach their addressee through the channel, which checks who polls.
        p.unread = true;
        p.keys = {"ID_CMP", "ID_PER"};
        p.rule = CallbackRule;
    } else if (s == "logins" && t == "usuario") {
        p.hidden = {"SENHA"};
        // The e-mail changes only through the key sent to the new address.
        p.fixed = {"ID", "ACESSO", "EMAIL"};
        p.rule = UsuarioRule;
    } else if (s == "campanha" && t == "campanha") {
        p.fixed = {"ID"};
        p.keys = {"ID_USU"};
        p.rule = CampanhaRule;
    } else if (s == "campanha" && t == "personagem") {
        p.keys = {"ID_USU", "ID_CMP"};
        p.rule = PersonagemRule;
    } else if (s == "campanha" && t == "convite") {
        p.keys = {"ID_USU", "ID_CMP", "SIT"};
        p.rule = ConviteRule;
    } else if (!catalog.columnName(schema, table, "ID_CMP").empty() && !catalog.columnName(schema, table, "ID_PER").empty()) {
        p.keys = {"ID_CMP", "ID_PER"};
        p.rule = CampaignOrOwnerRule;
    } else if (!catalog.columnName(schema, table, "ID_CMP").empty()) {
        p.keys = {"ID_CMP"};
        p.rule = CampaignRule;
    }
    return p;
}

}
