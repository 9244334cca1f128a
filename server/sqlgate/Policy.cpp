#include "Policy.h"
#include "Lexer.h"
#include "Membership.h"

#include <atomic>
#include <cctype>
#include <ctime>
#include <map>

// Who may read and write what through the query methods. Every table a client
// reaches has an entry below; a table without one is closed. Rows of a
// campaign belong to its members: its master (campanha.ID_USU), the owners of
// its characters and the players who accepted an invitation to it. A row out
// of any campaign (ID_CMP 0 or null) belongs to the owner of its character or
// to its user; with neither, to nobody. Access level 5 (support) reads what
// support needs. Credential columns never leave the server.

namespace SqlGate {

namespace {

std::string Mastered(const RowView &v)
{
    return "(" + MasteredCampaigns(v.user) + ")";
}

// Campaigns the caller belongs to, as the body of a sub-select. No campaign
// has id 0, so 0 never matches.
std::string MemberIds(const RowView &v)
{
    return MemberCampaigns(v.user, v.text);
}

std::string Members(const RowView &v)
{
    return "(" + MemberIds(v) + ")";
}

// Campaigns the caller belongs to or holds a personal invitation to.
[[maybe_unused]] std::string Joinable(const RowView &v)
{
    return "(" + MemberIds(v) + " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"ID_USU\" = " +
           v.user + " AND \"SIT\" = 1 AND \"ID_CMP\" > 0)";
}

std::string OwnCharacters(const RowView &v)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + ")";
}

// Users whose contact data a master reads: the members of his campaigns and
// those who applied to one (an applicant accepted its open invitation).
std::string Players(const RowView &v)
{
    const std::string mine = Mastered(v);
    return "(" + PeopleOf(mine, v.text) + " UNION SELECT ID_USU FROM campanha.convite WHERE SIT = 2 AND ID_CMP IN " + mine +
           ")";
}

std::string All(const RowView &) { return "1"; }

// Before-row and after-row conditions joined as the kind of write needs them.
std::string Split(const RowView &v, const std::string &before, const std::string &after)
{
    switch (v.kind) {
    case Kind::Insert: return after;
    case Kind::Delete:
    case Kind::Select: return before;
    case Kind::Update: return "(" + before + ") AND (" + after + ")";
    }
    return {};
}

// A row of campaign `c`: its members. Out of any campaign: the owner of its
// character `p` or its user `u` (columns the table may lack: ""); else nobody.
std::string Scope(const RowView &v, const std::string &c, const std::string &p, const std::string &u)
{
    std::string outside;
    if (!p.empty())
        outside = p + " IN " + OwnCharacters(v);
    if (!u.empty())
        outside += (outside.empty() ? "" : " OR ") + u + " = " + v.user;
    return "(CASE WHEN COALESCE(" + c + ",0) = 0 THEN " + (outside.empty() ? "(0)" : outside) + " ELSE " + c + " IN " +
           Members(v) + " END)";
}

// The scope of a table's row through the columns it has.
Rule ScopeRule(bool character, bool user)
{
    return [character, user](const RowView &v) {
        auto at = [&](auto col) {
            return Scope(v, col("ID_CMP"), character ? col("ID_PER") : std::string(),
                         user ? col("ID_USU") : std::string());
        };
        return Split(v, at(v.before), at(v.after));
    };
}

Rule ScopeRead(Rule scope)
{
    return [scope](const RowView &v) { return v.access >= 5 ? std::string("1") : scope(v); };
}

// Rows kept in their user's name (ID_USU): new ones in the caller's, and never handed to another.
Rule InOwnName(Rule inner)
{
    return [inner](const RowView &v) {
        const std::string r = inner(v);
        switch (v.kind) {
        case Kind::Insert: return "(" + r + ") AND " + v.after("ID_USU") + " = " + v.user;
        case Kind::Update: return "(" + r + ") AND " + v.after("ID_USU") + " IS " + v.before("ID_USU");
        default: return r;
        }
    };
}

// Characters the caller may write: his own and those of the campaigns he masters.
std::string PersonagensGravaveis(const RowView &v)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + " OR \"ID_CMP\" IN " +
           Mastered(v) + ")";
}

// A spell note is its user's alone: written in his name, for no character (0) or one he
// may write, never handed to another user.
std::string MagiaNotaRule(const RowView &v)
{
    const std::string personagem =
        "(COALESCE(" + v.after("ID_PER") + ",0) = 0 OR " + v.after("ID_PER") + " IN " + PersonagensGravaveis(v) + ")";
    switch (v.kind) {
    case Kind::Insert: return v.after("ID_USU") + " = " + v.user + " AND " + personagem;
    case Kind::Update:
        return v.before("ID_USU") + " = " + v.user + " AND " + v.after("ID_USU") + " = " + v.user + " AND " + personagem;
    default: return v.before("ID_USU") + " = " + v.user;
    }
}

// A row that names its user (ID_USU): only that user.
std::string OwnRowRule(const RowView &v)
{
    return Split(v, v.before("ID_USU") + " = " + v.user, v.after("ID_USU") + " = " + v.user);
}

std::string OwnOrSupport(const RowView &v)
{
    return v.access >= 5 ? "1" : v.before("ID_USU") + " = " + v.user;
}

// --- campaigns --------------------------------------------------------------

// A campaign is read whole by its members; the inbox shows whoever holds an
// invitation to it, or could apply through an open one, its name, summary and
// rules (the columns below); everything else reads as null to them.
std::string CampanhaMember(const RowView &v)
{
    return v.access >= 5 ? "1" : v.before("ID") + " IN " + Members(v);
}

std::string CampanhaReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    // A removed member's closed rows (8, 9) show him nothing any more.
    return CampanhaMember(v) + " OR " + v.before("ID") +
           " IN (SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"SIT\" = 0 OR (\"ID_USU\" = " + v.user +
           " AND \"SIT\" NOT IN (8,9)))";
}

// The campaign's own master.
std::string CampanhaMaster(const RowView &v)
{
    return v.before("ID_USU") + " = " + v.user;
}

// ANOTACOES holds "<REGRAS>…</REGRAS><NOTAS>…</NOTAS>" with "<" escaped inside
// the texts, so the first "</REGRAS>" after "<REGRAS>" ends the rules. Anyone
// but the master reads the rules block and an empty notes block.
std::string AnotacoesRead(const RowView &v)
{
    const std::string a = v.before("ANOTACOES");
    const std::string open = "instr(" + a + ", " + v.text("<REGRAS>") + ")";
    const std::string close = "instr(" + a + ", " + v.text("</REGRAS>") + ")";
    const std::string empty = v.text("<NOTAS></NOTAS>");
    return "CASE WHEN " + CampanhaMaster(v) + " THEN " + a + " WHEN " + a + " IS NULL THEN NULL WHEN " + open +
           " > 0 AND " + close + " > " + open + " THEN substr(" + a + ", " + open + ", " + close + " + 9 - " + open +
           ") || " + empty + " ELSE " + v.text("<REGRAS></REGRAS>") + " || " + empty + " END";
}

// The scene document: whole for the master; for the other members without the trap and
// door data and the messages meant for the master alone (tavro_vtt_jogador, the scene
// codec's players' view; on PostgreSQL its twin of migration 0026).
std::string VttRead(const RowView &v)
{
    const std::string vtt = v.before("VTT");
    const std::string jogador = v.postgres ? "campanha.tavro_vtt_jogador" : "tavro_vtt_jogador";
    return "CASE WHEN " + CampanhaMaster(v) + " THEN " + vtt + " WHEN " + CampanhaMember(v) + " THEN " + jogador + "(" +
           vtt + ") END";
}

// The turn log: whole for the master; the other members read it without the parts meant
// for the master alone (tavro_turnos_jogador; on PostgreSQL its twin of the migration
// "turnos_jogador").
std::string TurnosRead(const RowView &v)
{
    const std::string turnos = v.before("TURNOS");
    const std::string jogador = v.postgres ? "campanha.tavro_turnos_jogador" : "tavro_turnos_jogador";
    return "CASE WHEN " + CampanhaMaster(v) + " THEN " + turnos + " WHEN " + CampanhaMember(v) + " THEN " + jogador +
           "(" + turnos + ") END";
}

// A new campaign is mastered by its creator; its master alone updates it, and
// never hands it over here (TransferirCampanha does); deletion goes through
// ExcluirCampanha, which takes its rows with it.
std::string CampanhaRule(const RowView &v)
{
    if (v.kind == Kind::Insert)
        return v.after("ID_USU") + " = " + v.user;
    return CampanhaMaster(v) + " AND " + v.after("ID_USU") + " IS " + v.before("ID_USU");
}

// A character: its owner and the members of its campaign. The inbox shows an
// invitee the names of the campaign's player characters.
// Seconds since the epoch as the statement is written: grants past it are dead.
std::string Now()
{
    return std::to_string(static_cast<long long>(std::time(nullptr)));
}

// The caller holds a live grant of temporary control over the character `idPer`.
std::string Granted(const RowView &v, const std::string &idPer)
{
    return idPer + " IN (SELECT \"ID_PER\" FROM \"campanha\".\"concessao\" WHERE \"ID_USU\" = " + v.user +
           " AND \"EXPIRA\" > " + Now() + ")";
}

// The character's owner, or the player who holds it for a while.
std::string PersonagemHolder(const RowView &v)
{
    return "(" + v.before("ID_USU") + " = " + v.user + " OR " + Granted(v, v.before("ID")) + ")";
}

std::string PersonagemFull(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return PersonagemHolder(v) + " OR " + v.before("ID_CMP") + " IN " + Members(v);
}

std::string PersonagemReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return PersonagemFull(v) + " OR (" + v.before("TP") + " = " + v.text("PDJ") + " AND " + v.before("ID_CMP") +
           " IN (SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"ID_USU\" = " + v.user +
           " AND \"SIT\" NOT IN (8,9) AND \"ID_CMP\" > 0))";
}

// The sheet and the notes of a character: its owner (or the holder of a live grant), the
// master of its campaign, support.
std::string PersonagemPrivate(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return PersonagemHolder(v) + " OR " + v.before("ID_CMP") + " IN " + Mastered(v);
}

// A new character is its creator's, alone: out of any campaign, or in one he masters
// when it is no player character (players join only through the invitation methods).
// Its columns are written by its owner, the master of its campaign and support; its
// owner and kind change only through the transfer method; its campaign is only
// cleared, by its owner or that master. The owner or the master deletes it.
std::string PersonagemRule(const RowView &v)
{
    const std::string owner = v.before("ID_USU") + " = " + v.user;
    const std::string master = v.before("ID_CMP") + " IN " + Mastered(v);
    switch (v.kind) {
    case Kind::Insert:
        return v.after("ID_USU") + " = " + v.user + " AND (COALESCE(" + v.after("ID_CMP") + ",0) = 0 OR (" +
               v.after("ID_CMP") + " IN " + Mastered(v) + " AND COALESCE(CAST(" + v.after("TP") + " AS TEXT), " +
               v.text("") + ") <> " + v.text("PDJ") + "))";
    case Kind::Delete: return owner + " OR " + master;
    default: break;
    }
    // The notes are the owner's alone: a statement that writes them is his or nobody's,
    // whatever the stored text, so a refusal tells nothing about it.
    // The holder of a live grant writes as the owner, but never the notes, and never
    // deletes, hands over or takes the character out of its campaign.
    const bool notas = v.after("NOTAS") != v.before("NOTAS");
    const std::string holder = PersonagemHolder(v);
    const std::string writer = notas ? owner
                                     : "(" + holder + " OR " + master + (v.access >= 5 ? " OR 1 = 1" : "") + ")";
    const std::string kept = v.after("ID_USU") + " IS " + v.before("ID_USU") + " AND " + v.after("TP") + " IS " +
                             v.before("TP");
    const std::string campaign = "(" + v.after("ID_CMP") + " IS " + v.before("ID_CMP") + " OR (COALESCE(" +
                                 v.after("ID_CMP") + ",0) = 0 AND (" + owner + " OR " + master + ")))";
    return writer + " AND " + kept + " AND " + campaign;
}

// Invitations: members of the campaign and the invitee; open ones (SIT 0) any
// signed-in user; members without a character (4, 5) whoever reads the
// campaign's row, so the inbox lists them with the campaign's players.
std::string ConviteReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return v.before("ID_CMP") + " IN " + Members(v) + " OR " + v.before("ID_USU") + " = " + v.user + " OR " +
           v.before("SIT") + " = 0 OR (" + v.before("SIT") + " IN (4,5) AND " + v.before("ID_CMP") +
           " IN (SELECT \"ID\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " + Members(v) +
           " OR \"ID\" IN (SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"SIT\" = 0 OR \"ID_USU\" = " +
           v.user + ")))";
}

// Rows change only along the invitation's life, each step by the role that
// takes it: the campaign's master invites, opens places, answers applicants,
// closes refusals and removals and clears the rows of members who joined; the
// invitee answers his own; anyone applies through an open one, in his own name.
std::string ConviteRule(const RowView &v)
{
    const std::string u = v.user;
    auto b = v.before;
    auto a = v.after;
    // The row's columns stay outside the sub-select, where they name the invitation.
    auto pdj = [&](const std::string &usu, const std::string &cmp) {
        return "(" + usu + ", " + cmp + ") IN (SELECT \"ID_USU\", \"ID_CMP\" FROM \"campanha\".\"personagem\" WHERE \"TP\" = " +
               v.text("PDJ") + ")";
    };
    auto step = [&](const char *from, const char *to) {
        return "(" + b("SIT") + " IN " + from + " AND " + a("SIT") + " IN " + to + ")";
    };
    switch (v.kind) {
    case Kind::Insert: {
        const std::string invitee = "(SELECT TRIM(COALESCE(\"CONVITE\", " + v.text("") + ")) FROM \"logins\".\"usuario\" WHERE \"ID\" = " +
                                    a("ID_USU") + ")";
        const std::string open = "(" + a("SIT") + " = 0 AND COALESCE(" + a("ID_USU") + ",0) = 0)";
        const std::string personal = "(" + a("SIT") + " = 1 AND " + a("ID_USU") + " > 0 AND " + a("ID_USU") + " <> " + u +
                                     " AND " + invitee + " <> " + v.text("0") + ")";
        return a("ID_CMP") + " IN " + Mastered(v) + " AND " + a("ID_MST") + " = " + u + " AND (" + open + " OR " +
               personal + ")";
    }
    case Kind::Delete:
        return "(" + b("SIT") + " = 8 AND " + b("ID_CMP") + " IN " + Mastered(v) + ") OR (" + b("SIT") + " = 7 AND " +
               b("ID_USU") + " = " + u + ")";
    default: break;
    }
    const std::string same = a("ID_CMP") + " IS " + b("ID_CMP") + " AND " + a("ID_MST") + " IS " + b("ID_MST");
    const std::string people = a("ID_USU") + " IS " + b("ID_USU");
    const std::string byMaster = "(" + b("ID_CMP") + " IN " + Mastered(v) + " AND " + people + " AND (" + a("SIT") +
                                 " IS " + b("SIT") + " OR " + step("(2)", "(5,7)") + " OR " + step("(4)", "(5)") + " OR " +
                                 step("(5,6)", "(9)") + " OR (" + step("(3,4,5)", "(8)") + " AND " +
                                 pdj(b("ID_USU"), b("ID_CMP")) + ")))";
    // 5 to 5: the hub puts back "accepted, no character yet" when its new character is cancelled;
    // 8 to 5 when the character made with it is gone (a quick creation that failed half way).
    const std::string byInvitee = "(" + b("ID_USU") + " = " + u + " AND " + people + " AND (" + step("(1,3,5)", "(5)") +
                                  " OR " + step("(1,3,4,5)", "(6)") + " OR (" + step("(1,3,5)", "(8)") + " AND " +
                                  pdj(u, b("ID_CMP")) + ") OR (" + step("(8)", "(5)") + " AND NOT " +
                                  pdj(u, b("ID_CMP")) + ")))";
    const std::string apply = "(COALESCE(" + b("ID_USU") + ",0) = 0 AND " + a("ID_USU") + " = " + u + " AND " +
                              step("(0)", "(2)") + " AND NOT " + b("ID_CMP") + " IN " + Mastered(v) + ")";
    return same + " AND (" + byMaster + " OR " + byInvitee + " OR " + apply + ")";
}

// Places: those of the caller's campaigns, his own, and the shared ones (COMUM above 0).
// --- places (worlds, cities, shops) ------------------------------------------------
// A place is read by its creator, the members of its campaign and, once shared (COMUM
// above 0), by everyone. Worlds and cities are changed by their creator, their campaign's
// master and whom their sharing lets in; shops, which lie in a city of their own
// campaign, by that campaign's master alone. Only the creator renames, retypes or
// re-shares; the change log and deletions belong to the places' own methods.

std::string LocalLe(const RowView &v, const std::function<std::string(std::string_view)> &col)
{
    return "(" + col("ID_USU") + " = " + v.user + " OR " + col("ID_CMP") + " IN " + Members(v) + " OR COALESCE(" +
           col("COMUM") + ",0) > 0)";
}

// A shop its campaign's master hid is not read by the campaign's other members (a
// member of two campaigns does not read a shop hidden in either).
std::string LocalNaoOculto(const RowView &v)
{
    return "NOT EXISTS (SELECT 1 FROM \"campanha\".\"comercios_ocultos\" WHERE \"ID_LOC\" = " + v.before("ID") +
           " AND \"ID_CMP\" IN " + Members(v) + " AND \"ID_CMP\" NOT IN " + Mastered(v) + ")";
}

std::string LocalReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return LocalLe(v, v.before) + " AND " + LocalNaoOculto(v);
}

// The sharing that lets a user other than the creator change a world or a city.
std::string LocalCompartilhado(const RowView &v, const std::string &comum)
{
    return "(COALESCE(" + comum + ",0) = 3" + (v.access > 3 ? " OR COALESCE(" + comum + ",0) = 2" : std::string()) + ")";
}

std::string LocalMundoOuCidade(const std::string &tipo)
{
    return "COALESCE(" + tipo + ",'') IN ('Mundo','Cidade')";
}

// Worlds a city may be added to by the caller: his own and those their sharing opens.
std::string LocalMundosAbertos(const RowView &v)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"local\" WHERE \"TIPO\" = 'Mundo' AND (\"ID_USU\" = " + v.user +
           " OR " + LocalCompartilhado(v, "\"COMUM\"") + "))";
}

// Where a new or moved row may point: a city into an open world, a shop into a city of
// its own campaign (a shop belongs to the campaign that owns its city). The row's columns
// stay outside the sub-select, where they name the row.
std::string LocalDestino(const RowView &v)
{
    const std::string tipo = "COALESCE(" + v.after("TIPO") + ",'')";
    return "(" + tipo + " = 'Mundo' OR (" + tipo + " = 'Cidade' AND " + v.after("ID_MUN") + " IN " +
           LocalMundosAbertos(v) + ") OR (" + tipo + " NOT IN ('Mundo','Cidade') AND (" + v.after("ID_CIT") + ", " +
           v.after("ID_CMP") + ") IN (SELECT \"ID\", \"ID_CMP\" FROM \"campanha\".\"local\" WHERE \"TIPO\" = 'Cidade')))";
}

std::string LocalRule(const RowView &v)
{
    const std::string comumValido = "COALESCE(" + v.after("COMUM") + ",0) BETWEEN 0 AND 3";
    switch (v.kind) {
    case Kind::Insert:
        return v.after("ID_USU") + " = " + v.user + " AND " + v.after("ID_CMP") + " IN " + Mastered(v) + " AND " +
               comumValido + " AND " + LocalDestino(v);
    case Kind::Update: {
        const std::string criador = v.before("ID_USU") + " = " + v.user;
        // A shop only its campaign's master writes.
        const std::string quem = "(CASE WHEN " + LocalMundoOuCidade(v.before("TIPO")) + " THEN (" + criador + " OR " +
                                 v.before("ID_CMP") + " IN " + Mastered(v) + " OR " +
                                 LocalCompartilhado(v, v.before("COMUM")) + ") ELSE " + v.before("ID_CMP") + " IN " +
                                 Mastered(v) + " END)";
        const std::string proprio = "(" + criador + " OR (" + v.after("NOME") + " IS " + v.before("NOME") + " AND " +
                                    v.after("TIPO") + " IS " + v.before("TIPO") + " AND " + v.after("COMUM") +
                                    " IS " + v.before("COMUM") + "))";
        const std::string campanha = "(" + v.after("ID_CMP") + " IS " + v.before("ID_CMP") + " OR (" + criador +
                                     " AND " + v.after("ID_CMP") + " IN " + Mastered(v) + "))";
        const std::string destino = "((" + v.after("ID_MUN") + " IS " + v.before("ID_MUN") + " AND " +
                                    v.after("ID_CIT") + " IS " + v.before("ID_CIT") + " AND " + v.after("TIPO") +
                                    " IS " + v.before("TIPO") + " AND " + v.after("ID_CMP") + " IS " +
                                    v.before("ID_CMP") + ") OR " + LocalDestino(v) + ")";
        return quem + " AND " + proprio + " AND " + campanha + " AND " + comumValido + " AND " + v.after("ID_USU") +
               " IS " + v.before("ID_USU") + " AND " + destino;
    }
    default: return "0";
    }
}

// A city's document and texts are its creator's to read through the query methods; the
// others read a city through LerLocalCampanha. The change log is its creator's alone.
std::string LocalCidadePropria(const RowView &v, const char *coluna)
{
    if (v.access >= 5)
        return v.before(coluna);
    return "CASE WHEN COALESCE(" + v.before("TIPO") + ",'') <> 'Cidade' OR " + v.before("ID_USU") + " = " + v.user +
           " THEN " + v.before(coluna) + " END";
}

// The channel's queue is read by nobody here (the channel delivers it). A
// member withdraws what he sent, what waits for his characters, and, as the
// master, his campaign's whole queue.
std::string CallbackSeen(const RowView &v)
{
    return "(" + v.before("ID_CMP") + " IN " + Mastered(v) + " OR " + v.before("ID_REM") + " = " + v.user + " OR " +
           v.before("ID_PER") + " IN " + OwnCharacters(v) + ")";
}

// --- the party's ledger ---------------------------------------------------------

// A row the master of its campaign holds: his stock (no character) or a character of
// that very campaign; a master never reaches characters of other campaigns through it.
std::string ItensMestre(const RowView &v, const std::function<std::string(std::string_view)> &col)
{
    const std::string doCampanha = "(SELECT \"ID\", \"ID_CMP\" FROM \"campanha\".\"personagem\")";
    auto naCampanha = [&](const char *c) {
        return "(COALESCE(" + col(c) + ",0) = 0 OR (" + col(c) + ", " + col("ID_CMP") + ") IN " + doCampanha + ")";
    };
    return "(" + col("ID_CMP") + " IN " + Mastered(v) + " AND " + naCampanha("ID_PER") + " AND " +
           naCampanha("ID_PER_MST") + ")";
}

// A row of one of the caller's own characters, in that character's campaign or in none.
std::string ItensDono(const RowView &v, const std::function<std::string(std::string_view)> &col)
{
    return "(" + col("ID_PER") + " IN " + OwnCharacters(v) + " AND (COALESCE(" + col("ID_CMP") + ",0) = 0 OR (" +
           col("ID_PER") + ", " + col("ID_CMP") + ") IN (SELECT \"ID\", \"ID_CMP\" FROM \"campanha\".\"personagem\"" +
           " WHERE \"ID_USU\" = " + v.user + ")))";
}

// Read by the campaign's master and by the owner of the row's character (and support).
std::string ItensReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return "(" + v.before("ID_CMP") + " IN " + Mastered(v) + " OR " + v.before("ID_PER") + " IN " +
           OwnCharacters(v) + ")";
}

// An unidentified row ("I" usable, "X" not): its true name is the master's secret.
std::string ItensOculto(const RowView &v, const std::function<std::string(std::string_view)> &col)
{
    return "COALESCE(" + col("ORIGEM") + ", " + v.text("") + ") IN (" + v.text("I") + ", " + v.text("X") + ")";
}

std::string ItensIdentificarRead(const RowView &v)
{
    if (v.access >= 5)
        return v.before("IDENTIFICAR");
    return "CASE WHEN " + v.before("ID_CMP") + " IN " + Mastered(v) + " OR NOT " + ItensOculto(v, v.before) +
           " THEN " + v.before("IDENTIFICAR") + " END";
}

// Under the house rule [Config] Custom "Mestre" of the row's campaign only the master
// customises weapons: a write that changes CUSTOM of a row classified "Arma" before or
// after it. New rows pass (a purchase copies the catalogue's benefit text), and so do
// the shields, ammunition and other items a player may still customise.
std::string ItensCustomLivre(const RowView &v)
{
    if (v.kind != Kind::Update || v.after("CUSTOM") == v.before("CUSTOM"))
        return "(1 = 1)";
    const std::string ini = v.postgres ? "campanha.tavro_ini_valor" : "tavro_ini_valor";
    const std::string arma = v.text("Arma");
    return "(" + v.after("CUSTOM") + " IS " + v.before("CUSTOM") + " OR NOT (COALESCE(" + v.before("CLASSIFICACAO") +
           " = " + arma + ", 0 = 1) OR COALESCE(" + v.after("CLASSIFICACAO") + " = " + arma +
           ", 0 = 1)) OR COALESCE(" + ini + "((SELECT \"CONFIGS\" FROM \"campanha\".\"campanha\" WHERE \"ID\" = " +
           v.before("ID_CMP") + "), " + v.text("Config") + ", " + v.text("Custom") + "), " + v.text("") + ") <> " +
           v.text("Mestre") + ")";
}

// Written by the master; a player writes only his characters' rows and never moves one
// to another character or into or out of the master's stock. The transfer marks
// (ID_PER_MST, ID_PER_TRANS, ID_PER_REC) and a sale's link to the row it sold
// (ID_VENDIDO) are written by the methods alone; a new row lies in its character's
// campaign (0 outside one); of an unidentified row the player changes only its breakage
// record and damage.
std::string ItensRule(const RowView &v)
{
    const std::string mestre = Split(v, ItensMestre(v, v.before), ItensMestre(v, v.after));
    std::string same;
    for (const char *c : {"ID_PER", "ID_PER_MST", "ID_CMP", "ID_PER_TRANS", "ID_PER_REC", "ID_VENDIDO"})
        same += std::string(same.empty() ? "" : " AND ") + v.after(c) + " IS " + v.before(c);
    // The true name of a hidden row is secret: a statement that writes it is refused on
    // such a row whatever the text, so the answer tells nothing of the stored name.
    const bool nome = v.after("IDENTIFICAR") != v.before("IDENTIFICAR");
    std::string oculto = nome ? std::string("(0)") : v.after("IDENTIFICAR") + " IS " + v.before("IDENTIFICAR");
    for (const char *c : {"ID_ITEM", "ITEM", "QTDE", "ATUAL", "VALOR", "ORIGEM", "SOMA", "PERCENTUAL",
                          "CARGA", "FLUTUA", "CARGAS", "CLASSIFICACAO", "CONSUMO", "CUSTOM", "NOTA"})
        oculto += " AND " + v.after(c) + " IS " + v.before(c);
    std::string marcas;
    for (const char *c : {"ID_PER_MST", "ID_PER_TRANS", "ID_PER_REC", "ID_VENDIDO"})
        marcas += " AND COALESCE(" + v.after(c) + ",0) = 0";
    std::string dono;
    switch (v.kind) {
    case Kind::Insert:
        dono = "(" + v.after("ID_PER") + ", COALESCE(" + v.after("ID_CMP") +
               ",0)) IN (SELECT \"ID\", COALESCE(\"ID_CMP\",0) FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " +
               v.user + ")" + marcas;
        break;
    case Kind::Update:
        dono = ItensDono(v, v.before) + " AND " + ItensDono(v, v.after) + " AND " + same + " AND (NOT " +
               ItensOculto(v, v.before) + " OR (" + oculto + ")) AND " + ItensCustomLivre(v);
        break;
    default:
        // Deleting moves nothing: the master clears his campaign's rows; a player deletes
        // a mistaken row only through ExcluirItem, which weighs the campaign's rules.
        return "(" + v.before("ID_CMP") + " IN " + Mastered(v) + ")";
    }
    return "(" + mestre + ") OR (" + dono + ")";
}

// --- active effects -----------------------------------------------------------

// The caller's characters' ids as texts, as a sub-select.
std::string OwnCharacterIdTexts(const RowView &v)
{
    return "(SELECT CAST(\"ID\" AS TEXT) FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + ")";
}

// The character an owner key names, as text: "PDJ_<id>", or an ally key
// "<Con|Ani|Cmp|Fam|Mon|Inv>_<creature>_<owner>[_<serial>]" by its third field; NULL
// for any other key (the tracker's). Only the row's own column is read, outside any
// sub-select.
std::string KeyCharacter(const RowView &v, const std::string &tipo)
{
    const std::string rest = "substr(" + tipo + ", 5)";
    const std::string cut = "instr(" + rest + ", " + v.text("_") + ")";
    const std::string owner = "substr(" + tipo + ", 5 + " + cut + ")";
    const std::string ownerCut = "instr(" + owner + ", " + v.text("_") + ")";
    std::string allies;
    for (const char *p : {"Con_", "Ani_", "Cmp_", "Fam_", "Mon_", "Inv_"})
        allies += (allies.empty() ? "" : ", ") + v.text(p);
    return "(CASE WHEN substr(" + tipo + ", 1, 4) = " + v.text("PDJ_") + " THEN " + rest + " WHEN substr(" + tipo +
           ", 1, 4) IN (" + allies + ") AND " + cut + " > 1 THEN (CASE WHEN " + ownerCut + " > 0 THEN substr(" +
           owner + ", 1, " + ownerCut + " - 1) ELSE " + owner + " END) END)";
}

// Read by the members of the row's campaign; out of any campaign only by the owner of
// the character its TIPO names.
std::string AtivosReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return "(CASE WHEN COALESCE(" + v.before("ID_CMP") + ",0) = 0 THEN " + KeyCharacter(v, v.before("TIPO")) +
           " IN " + OwnCharacterIdTexts(v) + " ELSE " + v.before("ID_CMP") + " IN " + Members(v) + " END)";
}

// Written by the master of the row's campaign, and by a player for the rows of one of
// his characters (TIPO names it, for itself or an ally): written by that character or
// by nobody (ID_PER), in that character's campaign or in none.
std::string AtivosRule(const RowView &v)
{
    auto at = [&](const std::function<std::string(std::string_view)> &col) {
        const std::string dono = KeyCharacter(v, col("TIPO"));
        const std::string writer = "(COALESCE(" + col("ID_PER") + ",0) = 0 OR CAST(" + col("ID_PER") +
                                   " AS TEXT) = " + dono + ")";
        const std::string campaign =
            "((COALESCE(" + col("ID_CMP") + ",0) = 0 AND " + dono + " IN " + OwnCharacterIdTexts(v) + ") OR (" +
            dono + " || " + v.text("|") + " || CAST(" + col("ID_CMP") +
            " AS TEXT)) IN (SELECT CAST(\"ID\" AS TEXT) || " + v.text("|") +
            " || CAST(\"ID_CMP\" AS TEXT) FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user +
            " AND \"ID_CMP\" > 0))";
        return "(" + col("ID_CMP") + " IN " + Mastered(v) + " OR (" + writer + " AND " + campaign + "))";
    };
    return Split(v, at(v.before), at(v.after));
}

// --- owners of a campaign's other rows -------------------------------------------

using Column = std::function<std::string(std::string_view)>;

// A character's rows (spells, titles): written by the master of the row's campaign for
// a character of that campaign (or none), and by a player for his own characters' rows,
// in that character's campaign or in none.
std::string CharacterRowRule(const RowView &v)
{
    auto at = [&](const Column &col) {
        const std::string ofCampaign = "(" + col("ID_PER") + ", " + col("ID_CMP") +
                                       ") IN (SELECT \"ID\", \"ID_CMP\" FROM \"campanha\".\"personagem\")";
        return "((" + col("ID_CMP") + " IN " + Mastered(v) + " AND (COALESCE(" + col("ID_PER") + ",0) = 0 OR " +
               ofCampaign + ")) OR " + ItensDono(v, col) + ")";
    };
    return Split(v, at(v.before), at(v.after));
}

// Places: a campaign's are its master's; out of any campaign their user's.
std::string CampaignOrOwnRule(const RowView &v)
{
    auto at = [&](const Column &col) {
        return "(CASE WHEN COALESCE(" + col("ID_CMP") + ",0) = 0 THEN " + col("ID_USU") + " = " + v.user + " ELSE " +
               col("ID_CMP") + " IN " + Mastered(v) + " END)";
    };
    return Split(v, at(v.before), at(v.after));
}

// --- the shared calendar ----------------------------------------------------------

// A user's calendar is read by himself and by whoever shares a campaign with him, as its
// master or a player in it.
std::string AgendaReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    const std::string m = Members(v);
    return "(" + v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_USU") +
           " IN (SELECT \"ID_USU\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " + m +
           " UNION SELECT \"ID_USU\" FROM \"campanha\".\"personagem\" WHERE \"ID_CMP\" IN " + m + "))";
}

// A user writes only his own entries and never ties one to a session time: the session
// methods set ID_COM, ID_CMP and ID_MRQ. Those rows are deleted through them too; the
// creator still edits his own, and a member's copy takes from him only its answer (STS,
// 0 to 3).
std::string AgendaRule(const RowView &v)
{
    const auto livre = [&](const char *c) { return "COALESCE(" + v.after(c) + ",0) = 0"; };
    switch (v.kind) {
    case Kind::Insert:
        return "(" + v.after("ID_USU") + " = " + v.user + " AND " + livre("ID_COM") + " AND " + livre("ID_CMP") +
               " AND " + livre("ID_MRQ") + ")";
    case Kind::Delete:
        return "(" + v.before("ID_USU") + " = " + v.user + " AND COALESCE(" + v.before("ID_COM") + ",0) = 0)";
    case Kind::Select:
        return "1";
    case Kind::Update:
        break;
    }
    std::string mesmos;
    for (const char *c : {"ID_USU", "ID_COM", "ID_CMP", "ID_MRQ"})
        mesmos += std::string(" AND ") + v.after(c) + " IS " + v.before(c);
    std::string copia;
    for (const char *c : {"TP", "TIPO", "DIA", "SEM", "INI", "FIM", "COMPROMISSO", "REP"})
        copia += std::string(" AND ") + v.after(c) + " IS " + v.before(c);
    return "(" + v.before("ID_USU") + " = " + v.user + mesmos + " AND (COALESCE(" + v.before("ID_COM") +
           ",0) = 0 OR " + v.before("ID_COM") + " = " + v.before("ID") + " OR (" + v.after("STS") +
           " IN (0, 1, 2, 3)" + copia + ")))";
}

// --- polls ----------------------------------------------------------------------

// The polls the caller reads, as a sub-select: those of his campaigns and his own. With
// `running`, only those being answered (STS 1).
std::string PollsRead(const RowView &v, bool running = false)
{
    return "(SELECT \"ID\" FROM \"campanha\".\"quiz\" WHERE (\"ID_CMP\" IN " + Members(v) + " OR \"ID_USU\" = " +
           v.user + ")" + (running ? " AND \"STS\" = 1" : "") + ")";
}

// A poll is read by the members of its campaign and by its creator.
std::string QuizReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return "(" + v.before("ID_CMP") + " IN " + Members(v) + " OR " + v.before("ID_USU") + " = " + v.user + ")";
}

// A campaign's master creates its polls, any user one out of any campaign (a calendar's),
// always in his own name and not yet started. The creator or the campaign's master
// rewrites the name and the text, and may only set it back to not started; starting,
// closing, dates and deletion go through the poll methods.
std::string QuizRule(const RowView &v)
{
    if (v.kind == Kind::Insert)
        return "((COALESCE(" + v.after("ID_CMP") + ",0) = 0 OR " + v.after("ID_CMP") + " IN " + Mastered(v) +
               ") AND " + v.after("ID_USU") + " = " + v.user + " AND COALESCE(" + v.after("STS") +
               ",0) = 0 AND " + v.after("DATA") + " IS NULL)";
    std::string same;
    for (const char *c : {"ID_CMP", "ID_USU", "ID_REF", "DATA"})
        same += std::string(" AND ") + v.after(c) + " IS " + v.before(c);
    return "((" + v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_CMP") + " IN " + Mastered(v) + ")" +
           same + " AND (" + v.after("STS") + " IS " + v.before("STS") + " OR " + v.after("STS") + " = 0))";
}

// Poll answers are read by whoever reads their poll.
std::string RespquizReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return "(" + v.before("ID_QUIZ") + " IN " + PollsRead(v) + ")";
}

// A voter writes only his own answer while its poll runs, and deletes only his own row
// left unanswered (a closed or expired poll's invitation). Inviting, clearing and purging
// answers go through the poll methods.
std::string RespquizRule(const RowView &v)
{
    const std::string own = v.before("ID_USU") + " = " + v.user;
    switch (v.kind) {
    case Kind::Insert:
        return "(" + v.after("ID_USU") + " = " + v.user + " AND " + v.after("ID_QUIZ") + " IN " + PollsRead(v, true) +
               ")";
    case Kind::Update:
        return "(" + own + " AND " + v.after("ID_USU") + " IS " + v.before("ID_USU") + " AND " + v.after("ID_QUIZ") +
               " IS " + v.before("ID_QUIZ") + " AND " + v.before("ID_QUIZ") + " IN " + PollsRead(v, true) + ")";
    default:
        return "(" + own + " AND COALESCE(" + v.before("RESP") + ", " + v.text("") + ") = " + v.text("") + ")";
    }
}

// An answer's campaign is its poll's.
std::string RespquizCampanha(const RowView &v)
{
    return "(SELECT \"ID_CMP\" FROM \"campanha\".\"quiz\" WHERE \"ID\" = " + v.after("ID_QUIZ") + ")";
}

// --- board tokens ---------------------------------------------------------------

// The token array's columns after ID and ID_CMP, in order.
const char *const kTokenColumns[] = {"NOME",   "ABREVIADO", "ALI",    "TPINI",  "ID_PER",  "ID_MON", "ID_MOD",
                                     "ESPACO", "ALCANCE",   "PV",     "GRID",   "PX",      "PY",     "TERRA",
                                     "ESCALA", "VOO",       "DESLOCA", "STATUS", "ARMA",   "VISIVEL", "ANGULO",
                                     "CONTROLE", "URL",     "UNIR",   "PROPORCAO"};

// A token one of the caller's characters controls: its key is "PDJ_" + the character's
// id, or its CONTROLE lists that id (comma or point separated, blanks ignored).
std::string TokenControlled(const RowView &v)
{
    // PostgreSQL types a bare parameter in "||" from nothing: every text is cast.
    auto t = [&](const std::string &s) { return "CAST(" + v.text(s) + " AS TEXT)"; };
    const std::string id = "CAST(\"ID\" AS TEXT)";
    const std::string lista = "(" + t(",") + " || REPLACE(REPLACE(COALESCE(" + v.before("CONTROLE") + ", " + t("") +
                              "), " + t(" ") + ", " + t("") + "), " + t(".") + ", " + t(",") + ") || " + t(",") + ")";
    return "EXISTS (SELECT 1 FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user + " AND \"ID_CMP\" = " +
           v.before("ID_CMP") + " AND (" + v.before("TPINI") + " = " + t("PDJ_") + " || " + id + " OR " + lista +
           " LIKE " + t("%,") + " || " + id + " || " + t(",%") + "))";
}

// Whether a member who is not the campaign's master sees the token: visible to all
// (VISIVEL "S"), or one of his characters of that campaign is in its point list, is its
// key or controls it.
std::string TokenVisto(const RowView &v)
{
    auto t = [&](const std::string &s) { return "CAST(" + v.text(s) + " AS TEXT)"; };
    const std::string id = "CAST(\"ID\" AS TEXT)";
    const std::string lista = "(" + t(".") + " || REPLACE(REPLACE(COALESCE(" + v.before("VISIVEL") + ", " + t("") +
                              "), " + t(" ") + ", " + t("") + "), " + t(",") + ", " + t(".") + ") || " + t(".") + ")";
    return "(TRIM(COALESCE(" + v.before("VISIVEL") + ", " + t("") + ")) = " + t("S") + " OR " + TokenControlled(v) +
           " OR EXISTS (SELECT 1 FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + v.user +
           " AND \"ID_CMP\" = " + v.before("ID_CMP") + " AND " + lista + " LIKE " + t("%.") + " || " + id + " || " +
           t(".%") + "))";
}

// A token hidden from the reader reads as a deleted one (the boards' tombstone, its
// name "4p494d0" and key "4p494d0_<row id>", every other column empty): the rows keep
// the order every copy numbers the tokens by, and nothing of the hidden creature leaks.
Rule TokenLido(const char *coluna)
{
    return [coluna](const RowView &v) {
        const std::string nome(coluna);
        std::string oculto = "NULL";
        if (nome == "NOME")
            oculto = v.text("4p494d0");
        else if (nome == "TPINI")
            oculto = "CAST(" + v.text("4p494d0_") + " AS TEXT) || CAST(" + v.before("ID") + " AS TEXT)";
        // A row without a name or a key stays blank: no board loads it, the master's deletes it.
        const std::string vazio = "COALESCE(" + v.before("NOME") + ", " + v.text("") + ") = " + v.text("") +
                                  " OR COALESCE(" + v.before("TPINI") + ", " + v.text("") + ") = " + v.text("");
        return "CASE WHEN " + v.before("ID_CMP") + " IN " + Mastered(v) + " OR " + TokenVisto(v) + " THEN " +
               v.before(coluna) + " WHEN " + vazio + " THEN NULL ELSE " + oculto + " END";
    };
}

// The master of the row's campaign writes his tokens whole; a player changes only the
// conditions, picture and size (STATUS, URL, PROPORCAO) of a token he controls.
std::string TokenRule(const RowView &v)
{
    const std::string master = Split(v, v.before("ID_CMP") + " IN " + Mastered(v), v.after("ID_CMP") + " IN " + Mastered(v));
    if (v.kind != Kind::Update)
        return master;
    const std::string sameCampaign = v.after("ID_CMP") + " IS " + v.before("ID_CMP");
    std::string kept;
    for (const char *c : kTokenColumns) {
        const std::string name(c);
        if (name == "STATUS" || name == "URL" || name == "PROPORCAO")
            continue;
        kept += " AND " + v.after(c) + " IS " + v.before(c);
    }
    return sameCampaign + " AND ((" + master + ") OR (" + v.before("ID_CMP") + " IN " + Members(v) + " AND " +
           TokenControlled(v) + kept + "))";
}

// --- accounts -----------------------------------------------------------------

// Every user reads the names (ID, USUARIO) shown in lists and whether a user
// takes invitations (CONVITE); the rest of a row only its owner, support, and,
// for the hidden-phone mark, the master of a campaign the user plays in or
// applied to.
Rule UsuarioColumn(const char *column, bool masterSees)
{
    return [column, masterSees](const RowView &v) {
        if (v.access >= 5)
            return v.before(column);
        std::string who = v.before("ID") + " = " + v.user;
        if (masterSees)
            who += " OR " + v.before("ID") + " IN " + Players(v);
        return "CASE WHEN " + who + " THEN " + v.before(column) + " END";
    };
}

// A phone reaches its owner and the master of a campaign the user applied to,
// answered or plays in, unless the user hides it (NAOVERFONE "1").
std::string FoneRead(const RowView &v)
{
    return "CASE WHEN " + v.before("ID") + " = " + v.user + " OR (" + v.before("ID") + " IN " + Players(v) +
           " AND COALESCE(" + v.before("NAOVERFONE") + ", " + v.text("") + ") <> " + v.text("1") + ") THEN " +
           v.before("FONE") + " END";
}

// An address reaches its owner and the players of a campaign its owner masters.
std::string EmailRead(const RowView &v)
{
    return "CASE WHEN " + v.before("ID") + " = " + v.user + " OR " + v.before("ID") +
           " IN (SELECT \"ID_USU\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " + Members(v) + ") THEN " +
           v.before("EMAIL") + " END";
}

// Stored messages (ID_USU addressee, ID_MST sender): seen only by the two of
// them. Only EnviarMensagem posts them; the addressee alone marks them read;
// either may delete one. Nobody moves a message to other people or rewrites it.
std::string MensagemReadRule(const RowView &v)
{
    return v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_MST") + " = " + v.user;
}

std::string MensagemRule(const RowView &v)
{
    const std::string u = v.user;
    if (v.kind == Kind::Delete)
        return MensagemReadRule(v);
    auto same = [&](const char *c) { return v.after(c) + " IS " + v.before(c); };
    return same("ID_USU") + " AND " + same("ID_MST") + " AND " + same("MENSAGEM") + " AND " + v.before("ID_USU") +
           " = " + u;
}

// Users the caller shares a campaign with, as its master, a player or the
// holder of an invitation row of it.
std::string Linked(const RowView &v)
{
    const std::string u = v.user;
    const std::string mine = "(SELECT \"ID\" FROM \"campanha\".\"campanha\" WHERE \"ID_USU\" = " + u +
                             " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"personagem\" WHERE \"ID_USU\" = " + u +
                             " AND \"TP\" = " + v.text("PDJ") +
                             " UNION SELECT \"ID_CMP\" FROM \"campanha\".\"convite\" WHERE \"ID_USU\" = " + u + ")";
    return "(SELECT \"ID_USU\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " + mine +
           " UNION SELECT \"ID_USU\" FROM \"campanha\".\"personagem\" WHERE \"TP\" = " + v.text("PDJ") +
           " AND \"ID_CMP\" IN " + mine + " UNION SELECT \"ID_USU\" FROM \"campanha\".\"convite\" WHERE \"ID_CMP\" IN " +
           mine + ")";
}

// Ratings: read by the rater, the rated user and the users linked to the rated
// user through a campaign.
std::string AvaliacaoReadable(const RowView &v)
{
    return v.before("ID_CRITICO") + " = " + v.user + " OR " + v.before("ID_AVALIADO") + " = " + v.user + " OR " +
           v.before("ID_AVALIADO") + " IN " + Linked(v);
}

// Written only in the rater's (ID_CRITICO) name, with ten answer digits.
std::string AvaliacaoRule(const RowView &v)
{
    const std::string digits = v.after("AVALIACAO");
    return Split(v, v.before("ID_CRITICO") + " = " + v.user,
                 v.after("ID_CRITICO") + " = " + v.user + " AND length(" + digits + ") = 10 AND trim(" + digits +
                     ", " + v.text("0123456789") + ") = " + v.text(""));
}

// Banner rows (ids below 9, or no user) are the operator's and read by all; a
// click row is its user's.
std::string GerlinksReadable(const RowView &v)
{
    if (v.access >= 5)
        return "1";
    return v.before("ID") + " < 9 OR COALESCE(" + v.before("ID_USU") + ",0) = 0 OR " + v.before("ID_USU") + " = " +
           v.user;
}

// --- traits and flaws ----------------------------------------------------------

// Shared entries (COMUM 1 to 3) reach every signed-in user; an entry kept to
// its author's campaigns (0) reaches him and the members of the campaigns he masters.
std::string CaracteristicaReadable(const RowView &v)
{
    return v.before("COMUM") + " IN (1,2,3) OR " + v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_USU") +
           " IN (SELECT \"ID_USU\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " + Members(v) + ")";
}

// New entries are in the caller's name. The author changes his entry; others
// change it only where its sharing level lets their access level (3: COMUM 2,
// 4 and above: COMUM 2 or 3), and leave its sharing level alone. Whoever
// writes is named as the last to change it; the author never changes.
std::string CaracteristicaRule(const RowView &v)
{
    const std::string alt = v.after("ID_ALT") + " = " + v.user;
    if (v.kind == Kind::Insert)
        return v.after("ID_USU") + " = " + v.user + " AND " + alt;
    const std::string author = v.before("ID_USU") + " = " + v.user;
    std::string levels;
    if (v.access >= 4)
        levels = "(2,3)";
    else if (v.access == 3)
        levels = "(2)";
    std::string writer = author;
    if (!levels.empty())
        writer += " OR (" + v.before("COMUM") + " IN " + levels + " AND " + v.after("COMUM") + " IS " +
                  v.before("COMUM") + ")";
    return "(" + writer + ") AND " + v.after("ID_USU") + " IS " + v.before("ID_USU") + " AND " + alt;
}

// The search key of a name column: trimmed, lower case, without accents, the same on both engines.
std::string SearchKeyOf(const RowView &v, const char *column)
{
    const std::string name = "CAST(" + v.after(column) + " AS TEXT)";
    if (!v.postgres)
        return "lower(trim(tavro_sem_acento(" + name + ")))";
    std::string from, to;
    for (const auto &[accented, plain] : AccentedLetters()) {
        from += accented;
        to += plain;
    }
    return "lower(trim(translate(" + name + ", " + v.text(from) + ", " + v.text(to) + ")))";
}

std::string SearchKey(const RowView &v)
{
    return SearchKeyOf(v, "CARACTERISTICA");
}

// --- guilds and organisations ---------------------------------------------------

// The entries attached to a campaign the caller belongs to, as the body of a sub-select.
std::string OrgsDasMinhasCampanhas(const RowView &v)
{
    return "SELECT \"ID_ORG\" FROM \"comum\".\"orgs\" WHERE \"ID_CMP\" IN " + Members(v);
}

// Its creator; every user once shared (COMUM above 0); the members of every campaign it
// is attached to, whatever its level.
std::string ListaReadable(const RowView &v)
{
    return v.before("ID_USU") + " = " + v.user + " OR " + v.before("COMUM") + " > 0 OR " + v.before("ID") + " IN (" +
           OrgsDasMinhasCampanhas(v) + ")";
}

// New entries are the caller's (ID_CMP holds his id too). Owner and ID_CMP never change;
// kind, name and level are the creator's; the description is also anyone's at level 3
// and the higher access levels' (above 3) at level 2.
std::string ListaRule(const RowView &v)
{
    const std::string nivel = v.after("COMUM") + " IN (0,1,2,3)";
    if (v.kind == Kind::Insert)
        return v.after("ID_USU") + " = " + v.user + " AND " + v.after("ID_CMP") + " = " + v.user + " AND " + nivel;
    const std::string criador = v.before("ID_USU") + " = " + v.user;
    if (v.kind == Kind::Delete)
        return criador;
    const std::string descricao = "(" + v.before("COMUM") + " = 3" +
                                  (v.access > 3 ? " OR " + v.before("COMUM") + " = 2" : std::string()) + ")";
    const std::string mantidos = v.after("LISTA") + " IS " + v.before("LISTA") + " AND " + v.after("NOME") + " IS " +
                                 v.before("NOME") + " AND " + v.after("COMUM") + " IS " + v.before("COMUM");
    return v.after("ID_USU") + " IS " + v.before("ID_USU") + " AND " + v.after("ID_CMP") + " IS " +
           v.before("ID_CMP") + " AND " + nivel + " AND (" + criador + " OR (" + mantidos + " AND " + descricao + "))";
}

// A campaign's master attaches an entry he may read, and takes it off again.
std::string OrgRule(const RowView &v)
{
    if (v.kind == Kind::Insert) {
        const std::string legiveis = "SELECT \"ID\" FROM \"comum\".\"listas\" WHERE \"ID_USU\" = " + v.user +
                                     " OR \"COMUM\" > 0 OR \"ID\" IN (" + OrgsDasMinhasCampanhas(v) + ")";
        return v.after("ID_CMP") + " IN " + Mastered(v) + " AND " + v.after("ID_ORG") + " IN (" + legiveis + ")";
    }
    return v.before("ID_CMP") + " IN " + Mastered(v);
}

// --- write kinds --------------------------------------------------------------

std::function<bool(Kind, int)> Kinds(std::initializer_list<Kind> kinds, int minAccess = 0)
{
    const std::vector<Kind> k(kinds);
    return [k, minAccess](Kind kind, int access) {
        if (access < minAccess)
            return false;
        for (Kind x : k)
            if (x == kind)
                return true;
        return false;
    };
}

const auto kAnyWrite = {Kind::Insert, Kind::Update, Kind::Delete};

// Columns holding an address other copies fetch: a written value is empty or http(s) with
// a public host (a stored one left as it is passes).
Rule ComEnderecos(Rule inner, std::vector<std::string> colunas)
{
    return [inner, colunas](const RowView &v) {
        std::string r = inner ? "(" + inner(v) + ")" : std::string("(1 = 1)");
        if (v.kind != Kind::Insert && v.kind != Kind::Update)
            return r;
        const std::string f = v.postgres ? "campanha.tavro_endereco_publico" : "tavro_endereco_publico";
        for (const std::string &c : colunas) {
            const std::string novo = "CAST(" + v.after(c) + " AS TEXT)";
            r += " AND (" + (v.kind == Kind::Update ? v.after(c) + " IS " + v.before(c) + " OR " : std::string()) + f +
                 "(" + novo + ", " + (LocalAddresses() ? "1" : "0") + ") = 1)";
        }
        return r;
    };
}

// One entry per table a client reaches; schema.table in lower case.
using Entry = std::function<void(TablePolicy &)>;

const std::map<std::string, Entry> &Entries()
{
    static const std::map<std::string, Entry> entries = {
        // --- campaigns ---
        {"campanha.campanha", [](TablePolicy &p) {
             // Its documents change only through AlterarDocumento.
             p.fixed = {"ID", "CONFIGS", "INICIATIVAS", "MESTRE", "VTT"};
             p.keys = {"ID_USU"};
             p.readable = CampanhaReadable;
             // ID, ID_USU, NOME, RESUMO, OUTROS and CONFIGS: whoever reads the row.
             p.readAs["ANOTACOES"] = AnotacoesRead;
             p.readAs["MESTRE"] = [](const RowView &v) {
                 return "CASE WHEN " + CampanhaMaster(v) + " THEN " + v.before("MESTRE") + " END";
             };
             p.readAs["VTT"] = VttRead;
             p.readAs["TURNOS"] = TurnosRead;
             for (const char *c : {"LOG", "TURNO", "INICIATIVAS", "ID_MUN", "ID_CIT"})
                 p.readAs[c] = [c](const RowView &v) {
                     return "CASE WHEN " + CampanhaMember(v) + " THEN " + v.before(c) + " END";
                 };
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = CampanhaRule;
         }},
        {"campanha.personagem", [](TablePolicy &p) {
             // The sheet changes only through AlterarDocumento.
             p.fixed = {"FICHA"};
             p.keys = {"ID_USU", "ID_CMP"};
             p.readable = PersonagemReadable;
             // ID, NOME, ID_USU, ID_CMP and TP: whoever reads the row (member lists).
             for (const char *c : {"RESUMO", "OUTROS", "PV", "STATUS", "INICIATIVA"})
                 p.readAs[c] = [c](const RowView &v) {
                     return "CASE WHEN " + PersonagemFull(v) + " THEN " + v.before(c) + " END";
                 };
             for (const char *c : {"FICHA", "ANOTACOES", "DETALHES"})
                 p.readAs[c] = [c](const RowView &v) {
                     return "CASE WHEN " + PersonagemPrivate(v) + " THEN " + v.before(c) + " END";
                 };
             // The player's private notes: his alone, not the master's, support's nor those
             // of whoever holds the character for a while.
             p.readAs["NOTAS"] = [](const RowView &v) {
                 return "CASE WHEN " + v.before("ID_USU") + " = " + v.user + " THEN " + v.before("NOTAS") + " END";
             };
             p.writes = Kinds(kAnyWrite);
             p.rule = PersonagemRule;
         }},
        // Grants of temporary control: read, while they live, by the campaign's master and
        // the grantee; written only by ConcederControle and RevogarControle.
        {"campanha.concessao", [](TablePolicy &p) {
             p.keys = {"ID_CMP", "ID_PER", "ID_USU"};
             p.readable = [](const RowView &v) {
                 return "(" + v.before("ID_USU") + " = " + v.user + " OR " + v.before("ID_CMP") + " IN " +
                        Mastered(v) + ") AND " + v.before("EXPIRA") + " > " + Now();
             };
         }},
        {"campanha.convite", [](TablePolicy &p) {
             p.keys = {"ID_USU", "ID_CMP", "SIT", "ID_MST"};
             p.readable = ConviteReadable;
             p.writes = Kinds(kAnyWrite);
             p.rule = ConviteRule;
         }},
        {"campanha.itens", [](TablePolicy &p) {
             p.keys = {"ID_PER", "ID_PER_MST", "ID_CMP", "ID_PER_TRANS", "ID_PER_REC", "ID_VENDIDO"};
             p.readable = ItensReadable;
             p.readAs["IDENTIFICAR"] = ItensIdentificarRead;
             p.writes = Kinds(kAnyWrite);
             p.rule = ItensRule;
         }},
        // Active effects, by owner key (TIPO).
        {"campanha.ativos", [](TablePolicy &p) {
             p.keys = {"ID_CMP", "ID_PER"};
             p.readable = AtivosReadable;
             p.writes = Kinds(kAnyWrite);
             p.rule = AtivosRule;
         }},
        // The board's tokens: read by the campaign's master and players (a token hidden from
        // a player as a tombstone); written by its master, and in three columns by the
        // player who controls a token.
        {"campanha.tokens", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_CMP"};
             p.readable = [](const RowView &v) { return v.before("ID_CMP") + " IN " + Members(v); };
             // A player reads of a token hidden from him only that it is there.
             for (const char *c : kTokenColumns)
                 p.readAs[c] = TokenLido(c);
             p.writes = Kinds(kAnyWrite);
             p.rule = ComEnderecos(TokenRule, {"URL"});
         }},
        // A character's rows: read in a campaign by its members, outside by the character's
        // owner; written by the owner and the campaign's master.
        {"campanha.magias", [](TablePolicy &p) {
             p.keys = {"ID_CMP", "ID_PER"};
             p.readable = ScopeRead(ScopeRule(true, false));
             p.writes = Kinds(kAnyWrite);
             p.rule = CharacterRowRule;
         }},
        {"campanha.titulo", [](TablePolicy &p) {
             p.keys = {"ID_CMP", "ID_PER"};
             p.readable = ScopeRead(ScopeRule(true, false));
             p.writes = Kinds(kAnyWrite);
             p.rule = CharacterRowRule;
         }},
        // Polls: read by the campaign's members and the creator; see QuizRule.
        {"campanha.quiz", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_CMP", "ID_USU", "ID_REF", "STS"};
             p.readable = QuizReadable;
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = QuizRule;
             p.stamped = {"ID_USU"};
         }},
        // The combat target list: read by the campaign's master and players; written only
        // whole by its master (GravarAlvos) or one row's defences at a time (AtualizarAlvo).
        {"campanha.alvos", [](TablePolicy &p) {
             p.keys = {"ID_CMP", "ID_PER"};
             p.readable = [](const RowView &v) { return v.before("ID_CMP") + " IN " + Members(v); };
         }},
        // Poll answers: each voter his own, while the poll runs.
        {"campanha.respquiz", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_QUIZ", "ID_CMP", "ID_USU"};
             p.readable = RespquizReadable;
             p.writes = Kinds(kAnyWrite);
             p.rule = RespquizRule;
             p.derived["ID_CMP"] = RespquizCampanha;
             p.stamped = {"ID_USU"};
         }},
        {"campanha.local", [](TablePolicy &p) {
             p.fixed = {"ID", "CONFIG", "LOGS"};
             p.keys = {"ID_CMP", "ID_USU", "ID_MUN", "ID_CIT", "ID_CEN", "COMUM"};
             p.readable = LocalReadable;
             p.readAs["CONFIG"] = [](const RowView &v) { return LocalCidadePropria(v, "CONFIG"); };
             p.readAs["DESCRICAO"] = [](const RowView &v) { return LocalCidadePropria(v, "DESCRICAO"); };
             p.readAs["LOGS"] = [](const RowView &v) {
                 return "CASE WHEN " + v.before("ID_USU") + " = " + v.user + " THEN " + v.before("LOGS") + " END";
             };
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = LocalRule;
         }},
        // Shops hidden from a campaign's players: read by its master, written by
        // OcultarComercios alone.
        {"campanha.comercios_ocultos", [](TablePolicy &p) {
             p.readable = [](const RowView &v) { return v.before("ID_CMP") + " IN " + Mastered(v); };
         }},
        {"campanha.callback", [](TablePolicy &p) {
             p.unread = true;
             p.keys = {"ID_CMP", "ID_PER"};
             p.readable = CallbackSeen;
             // Only the channel queues commands, and it records who sent each one.
             p.writes = Kinds({Kind::Delete});
             p.rule = ScopeRule(true, false);
         }},
        // Which process serves which channel queue: the server's own.
        {"campanha.canal_dono", [](TablePolicy &p) { p.closed = true; }},
        {"logins.agenda", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU", "TP", "SEM", "INI", "FIM", "REP", "ID_COM", "ID_CMP", "ID_MRQ", "STS"};
             p.readable = AgendaReadable;
             p.writes = Kinds(kAnyWrite);
             p.rule = AgendaRule;
             p.stamped = {"ID_USU"};
         }},
        // --- shared libraries ---
        // Scenes shared by their authors: read by every signed-in user, written
        // only by the author, whose id a new entry takes when it names none.
        {"comum.cenas", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU"};
             p.readable = All;
             p.writes = Kinds(kAnyWrite);
             p.rule = ComEnderecos(OwnRowRule, {"LINK"});
             p.stamped = {"ID_USU"};
         }},
        // Spell notes: each user reads and writes only his own.
        {"comum.magia", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_MAG", "ID_PER", "ID_USU", "ID_CMP"};
             p.readable = [](const RowView &v) { return v.before("ID_USU") + " = " + v.user; };
             p.writes = Kinds(kAnyWrite);
             p.rule = MagiaNotaRule;
         }},
        // Traits and flaws: written by their authors and, by sharing level, by
        // higher access levels; never deleted through the query methods.
        {"comum.caracteristicas", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU", "ID_ALT", "COMUM"};
             p.readable = CaracteristicaReadable;
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = CaracteristicaRule;
             p.derived["BUSCA"] = SearchKey;
             p.stamped = {"ID_ALT"};
         }},
        // Guilds and organisations users write, and the campaigns that chose them.
        {"comum.listas", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU", "ID_CMP", "COMUM"};
             p.readable = ListaReadable;
             p.writes = Kinds(kAnyWrite);
             p.rule = ListaRule;
             p.derived["BUSCA"] = [](const RowView &v) { return SearchKeyOf(v, "NOME"); };
         }},
        {"comum.orgs", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_ORG", "ID_CMP"};
             p.readable = [](const RowView &v) { return v.before("ID_CMP") + " IN " + Members(v); };
             p.writes = Kinds({Kind::Insert, Kind::Delete});
             p.rule = OrgRule;
         }},
        // Side quests: a library every user reads; each written and deleted by its creator
        // alone. Its rating (NOTA) and the ratings' rows are AvaliarMissao's; who gave a
        // rating is read by that user only.
        {"comum.sidequest", [](TablePolicy &p) {
             p.fixed = {"ID", "NOTA"};
             p.keys = {"ID_USU", "ID_MUN", "ID_CIT", "ND_DE", "ND_A"};
             p.readable = All;
             p.writes = Kinds(kAnyWrite);
             p.rule = OwnRowRule;
             p.stamped = {"ID_USU"};
         }},
        {"comum.avalia", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_SD", "ID_USU", "NOTA"};
             p.readable = All;
             p.readAs["ID_USU"] = [](const RowView &v) {
                 return "CASE WHEN " + v.before("ID_USU") + " = " + v.user + " THEN " + v.before("ID_USU") + " END";
             };
         }},
        // Creatures users share: reference rows read by all; only the creature
        // editor's save method writes them, never the query methods.
        {"comum.monstro", [](TablePolicy &p) { p.readable = All; }},
        {"comum.monstro_item", [](TablePolicy &p) { p.readable = All; }},
        {"comum.monstro_atq", [](TablePolicy &p) { p.readable = All; }},
        {"comum.monstro_tal", [](TablePolicy &p) { p.readable = All; }},
        {"comum.especiais", [](TablePolicy &p) { p.readable = All; }},
        {"comum.monstro_prc", [](TablePolicy &p) { p.readable = All; }},
        {"comum.animal", [](TablePolicy &p) { p.readable = All; }},
        {"comum.raca", [](TablePolicy &p) { p.readable = All; }},
        {"comum.raca_idm", [](TablePolicy &p) { p.readable = All; }},
        // Events of the day for the weather: read by all, rows come with migrations only.
        {"comum.situacoes", [](TablePolicy &p) { p.readable = All; }},
        // The city names of the city editor's random name: read by all, rows come with migrations only.
        {"comum.cidades", [](TablePolicy &p) { p.readable = All; }},
        // The shops' place names by name class: read by all, rows come with migrations only.
        {"comum.nomes", [](TablePolicy &p) { p.readable = All; }},
        // The picture library's index: read by every signed-in user (the pickers), kept by support.
        {"comum.buckets", [](TablePolicy &p) {
             p.readable = All;
             p.writes = Kinds(kAnyWrite, 5);
             p.rule = ComEnderecos({}, {"URL"});
         }},
        // Creature pictures: read by all, kept by the editors (level above 3). Rows from
        // 10000 up belong to users' own creatures: only their author's save writes them.
        {"imagens.monstro", [](TablePolicy &p) {
             p.readable = All;
             p.keys = {"ID"};
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos([](const RowView &v) {
                 return Split(v, "COALESCE(" + v.before("ID") + ", 0) < 10000",
                              "COALESCE(" + v.after("ID") + ", 0) < 10000");
             }, {"IMAGEM"});
             // A catalogue picture sent without an id takes the next one below the users'
             // creatures, whatever their ids moved the table's own counter to.
             p.inserted = {{"ID", [](const RowView &) {
                                return std::string("(SELECT COALESCE(MAX(\"ID\"), 0) + 1 FROM \"imagens\".\"monstro\" "
                                                   "WHERE \"ID\" < 10000)");
                            }}};
         }},
        // The id counters of users' creatures: the server's alone.
        {"comum.sequencia", [](TablePolicy &p) { p.closed = true; }},
        // A campaign's own creature pictures: read by its master and players, kept by its master.
        {"imagens.mon_cmp", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_CMP", "ID_MON", "ID_MOD", "ID_CLA"};
             p.readable = [](const RowView &v) { return v.before("ID_CMP") + " IN " + Members(v); };
             p.writes = Kinds(kAnyWrite);
             p.rule = ComEnderecos([](const RowView &v) {
                 return Split(v, v.before("ID_CMP") + " IN " + Mastered(v), v.after("ID_CMP") + " IN " + Mastered(v));
             }, {"IMAGEM"});
         }},
        // Pictures of a creature under a template: everyone's (campaign 0) read by any
        // signed-in user, a campaign's by its master and players; kept by the editors.
        {"imagens.mon_mod", [](TablePolicy &p) {
             p.readable = [](const RowView &v) {
                 return "(" + v.before("ID_CMP") + " = 0 OR " + v.before("ID_CMP") + " IN " + Members(v) + ")";
             };
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos({}, {"IMAGEM"});
         }},
        // Token pictures of creatures: a campaign's rows are kept by its master. Its members
        // read them, and anyone reads the rows stored by a user above level 2 or by the
        // master of a campaign the reader plays in (the board borrows those). Who stored a
        // row, and at which level, is the server's to write.
        {"imagens.token", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_CMP", "ID_MON", "ID_MOD", "ID_CLA"};
             p.readable = [](const RowView &v) {
                 return "(" + v.before("ID_CMP") + " IN " + Members(v) + " OR " + v.before("ACESSO") + " > 2 OR " +
                        v.before("ID_USU") + " IN (SELECT \"ID_USU\" FROM \"campanha\".\"campanha\" WHERE \"ID\" IN " +
                        Members(v) + "))";
             };
             p.writes = Kinds(kAnyWrite);
             p.rule = ComEnderecos([](const RowView &v) {
                 return Split(v, v.before("ID_CMP") + " IN " + Mastered(v), v.after("ID_CMP") + " IN " + Mastered(v));
             }, {"IMAGEM"});
             p.derived["ID_USU"] = [](const RowView &v) { return v.user; };
             p.derived["ACESSO"] = [](const RowView &v) { return std::to_string(v.access); };
         }},
        // Pictures of rules entries: read by all, kept by the editors (level above 3).
        {"imagens.arma", [](TablePolicy &p) {
             p.readable = All;
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos({}, {"IMAGEM"});
         }},
        {"imagens.item", [](TablePolicy &p) {
             p.readable = All;
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos({}, {"IMAGEM"});
         }},
        {"imagens.divindade", [](TablePolicy &p) {
             p.readable = All;
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos({}, {"IMAGEM"});
         }},
        {"imagens.modelo", [](TablePolicy &p) {
             p.readable = All;
             p.writes = Kinds(kAnyWrite, 4);
             p.rule = ComEnderecos({}, {"IMAGEM"});
         }},
        // --- accounts ---
        // New accounts and their deletion belong to the account methods; the
        // e-mail changes only through the key sent to the new address.
        {"logins.usuario", [](TablePolicy &p) {
             p.hidden = {"SENHA"};
             p.fixed = {"ID", "ACESSO", "EMAIL"};
             p.readable = All;
             p.readAs["EMAIL"] = EmailRead;
             p.readAs["FONE"] = FoneRead;
             p.readAs["NAOVERFONE"] = UsuarioColumn("NAOVERFONE", true);
             for (const char *c : {"ACESSO", "PARCEIRO", "DATA_CADASTRO"})
                 p.readAs[c] = UsuarioColumn(c, false);
             // Which character the account's copy plays in a combat: its owner's alone,
             // not even support's.
             p.readAs["AUTO"] = [](const RowView &v) {
                 return "CASE WHEN " + v.before("ID") + " = " + v.user + " THEN " + v.before("AUTO") + " END";
             };
             p.writes = Kinds({Kind::Update});
             p.rule = [](const RowView &v) { return v.before("ID") + " = " + v.user; };
         }},
        // Sign-in records (times, addresses): their user and support.
        {"logins.logins", [](TablePolicy &p) {
             p.keys = {"ID_USU"};
             p.readable = OwnOrSupport;
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = OwnRowRule;
         }},
        // Problem reports are read through the report methods, which decide who sees which.
        {"logins.report", [](TablePolicy &p) {
             p.unread = true;
             p.keys = {"ID_USU"};
             p.readable = OwnOrSupport;
             p.writes = Kinds(kAnyWrite);
             p.rule = OwnRowRule;
         }},
        {"logins.mensagem", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU", "ID_MST", "LIDA"};
             p.readable = MensagemReadRule;
             p.writes = Kinds({Kind::Update, Kind::Delete});
             p.rule = MensagemRule;
         }},
        // Ratings: each written by its rater; deleted only with an account.
        {"logins.alaliacoes", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_CRITICO", "ID_AVALIADO"};
             p.readable = AvaliacaoReadable;
             p.writes = Kinds({Kind::Insert, Kind::Update});
             p.rule = AvaliacaoRule;
         }},
        // Its rows are run as SQL by every client that updates itself: read only.
        {"logins.atualiza", [](TablePolicy &p) { p.readable = All; }},
        // Partners: kept by the operator, listed by the account pages.
        {"logins.parceiros", [](TablePolicy &p) { p.readable = All; }},
        // Banner rows and the clicks each user appends.
        {"logins.gerlinks", [](TablePolicy &p) {
             p.fixed = {"ID"};
             p.keys = {"ID_USU"};
             p.readable = GerlinksReadable;
             p.writes = Kinds({Kind::Insert});
             p.rule = OwnRowRule;
         }},
        // Server-side only: sessions, device keys, mailed keys, the debug log.
        {"logins.sessao", [](TablePolicy &p) { p.closed = true; }},
        {"logins.sessao_fim", [](TablePolicy &p) { p.closed = true; }},
        {"logins.dispositivo", [](TablePolicy &p) { p.closed = true; }},
        {"logins.chave", [](TablePolicy &p) { p.closed = true; }},
        {"logins.falha", [](TablePolicy &p) { p.closed = true; }},
        {"logins.endereco", [](TablePolicy &p) { p.closed = true; }},
        {"logins.evento", [](TablePolicy &p) { p.closed = true; }},
        {"logins.debug", [](TablePolicy &p) { p.closed = true; }},
    };
    return entries;
}

}

const std::vector<std::pair<std::string, std::string>> &AccentedLetters()
{
    static const std::vector<std::pair<std::string, std::string>> letters = {
        {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ã", "a"}, {"ä", "a"}, {"Á", "a"}, {"À", "a"}, {"Â", "a"},
        {"Ã", "a"}, {"Ä", "a"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"É", "e"}, {"È", "e"},
        {"Ê", "e"}, {"Ë", "e"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"}, {"Í", "i"}, {"Ì", "i"},
        {"Î", "i"}, {"Ï", "i"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"}, {"Ó", "o"},
        {"Ò", "o"}, {"Ô", "o"}, {"Õ", "o"}, {"Ö", "o"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"},
        {"Ú", "u"}, {"Ù", "u"}, {"Û", "u"}, {"Ü", "u"}, {"ç", "c"}, {"Ç", "c"}, {"ñ", "n"}, {"Ñ", "n"},
    };
    return letters;
}

std::string WithoutAccents(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool done = false;
        // Every accented letter here is two bytes of UTF-8 starting at 0xC3.
        if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size())
            for (const auto &[accented, plain] : AccentedLetters())
                if (text.compare(i, accented.size(), accented) == 0) {
                    out += plain;
                    i += accented.size();
                    done = true;
                    break;
                }
        if (!done)
            out += text[i++];
    }
    return out;
}

namespace {
std::atomic<bool> g_locais{false};
}

void SetLocalAddresses(bool on) { g_locais = on; }
bool LocalAddresses() { return g_locais; }

bool PublicAddress(std::string_view url, bool locais)
{
    std::string t;
    for (const char ch : url)
        t += char(std::tolower(static_cast<unsigned char>(ch)));
    const auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= ' '; };
    while (!t.empty() && blank(t.front()))
        t.erase(t.begin());
    while (!t.empty() && blank(t.back()))
        t.pop_back();
    if (t.empty())
        return true;
    // A path without a scheme names a file of the copy's own picture store.
    const auto fimEsquema = t.find(':');
    const auto fimCaminho = t.find_first_of("/?#\\");
    const bool esquema = fimEsquema != std::string::npos && (fimCaminho == std::string::npos || fimEsquema < fimCaminho);
    if (!esquema)
        return !(t.size() >= 2 && (t[0] == '/' || t[0] == '\\') && (t[1] == '/' || t[1] == '\\'));
    std::string resto;
    if (t.rfind("http://", 0) == 0)
        resto = t.substr(7);
    else if (t.rfind("https://", 0) == 0)
        resto = t.substr(8);
    else
        return false;
    std::string host = resto.substr(0, resto.find_first_of("/?#\\"));
    if (const auto at = host.rfind('@'); at != std::string::npos)
        host = host.substr(at + 1);
    if (host.empty() || host.front() == '[')
        return false;
    if (const auto colon = host.find(':'); colon != std::string::npos) {
        const std::string porta = host.substr(colon + 1);
        if (porta.find_first_not_of("0123456789") != std::string::npos)
            return false;
        host = host.substr(0, colon);
    }
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    if (locais)
        return !host.empty();
    const auto dot = host.rfind('.');
    if (host.empty() || dot == std::string::npos)
        return false;
    const std::string ultimo = host.substr(dot + 1);
    for (const char *local : {"localhost", "local", "internal", "lan", "home", "corp", "intranet", "arpa"})
        if (ultimo == local)
            return false;
    // A name's last label is never a number: such a host is an IPv4 address, taken only
    // written plainly, in four decimal parts.
    if (ultimo.empty() || ultimo.find_first_not_of("0123456789") == std::string::npos ||
        (ultimo.rfind("0x", 0) == 0)) {
        int partes[4] = {0, 0, 0, 0};
        size_t de = 0;
        for (int i = 0; i < 4; ++i) {
            const size_t ate = i < 3 ? host.find('.', de) : host.size();
            if (ate == std::string::npos)
                return false;
            const std::string p = host.substr(de, ate - de);
            if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos ||
                (p.size() > 1 && p[0] == '0'))
                return false;
            partes[i] = std::stoi(p);
            if (partes[i] > 255)
                return false;
            de = ate + 1;
        }
        if (de <= host.size())
            return false;
        const int a = partes[0], b = partes[1];
        return !(a == 0 || a == 10 || a == 127 || (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) ||
                 (a == 192 && b == 168) || (a == 100 && b >= 64 && b <= 127) || (a == 192 && b == 0) ||
                 (a == 198 && (b == 18 || b == 19)) || a >= 224);
    }
    return true;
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
    TablePolicy p;
    const auto e = Entries().find(Lower(schema) + "." + Lower(table));
    if (e == Entries().end()) {
        p.closed = true;
        return p;
    }
    p.declared = true;
    if (e->second) {
        e->second(p);
        return p;
    }
    // A campaign's rows, scoped through the columns the table has.
    const bool character = !catalog.columnName(schema, table, "ID_PER").empty();
    const bool user = !character && !catalog.columnName(schema, table, "ID_USU").empty();
    p.keys = {"ID_CMP"};
    if (character)
        p.keys.push_back("ID_PER");
    if (user)
        p.keys.push_back("ID_USU");
    p.readable = ScopeRead(ScopeRule(character, user));
    p.writes = Kinds(kAnyWrite);
    p.rule = ScopeRule(character, user);
    return p;
}

}
