#pragma once
// Row policies of the query methods, one entry per table (Policy.cpp). A table
// without an entry is closed: no read and no write through the query methods.

#include "SqlGate.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace SqlGate {

// What a rule may look at while the gate writes a statement. Every accessor
// returns SQL text written by the gate (columns, bound parameters, literals).
struct RowView {
    Kind kind = Kind::Update;
    // A column of the row before the write ("NULL" for an insert); in reads, the stored row.
    std::function<std::string(std::string_view)> before;
    // A column of the row after the write (insert, update).
    std::function<std::string(std::string_view)> after;
    // The caller's user id.
    std::string user;
    // The caller's access level (5: support).
    int access = 0;
    // A text constant of the rule, bound as a parameter.
    std::function<std::string(const std::string &)> text;
    // The statement runs on PostgreSQL (else SQLite, with the server's functions).
    bool postgres = false;
};

using Rule = std::function<std::string(const RowView &)>;

struct TablePolicy {
    bool declared = false;                // named by an entry of Policy.cpp
    bool closed = false;                  // not reachable through the query methods at all
    bool unread = false;                  // rows never read back through them (writes still see `readable` rows)
    std::vector<std::string> hidden;      // credentials: never read nor written
    std::vector<std::string> fixed;       // readable, never written
    std::vector<std::string> keys;        // written only as whole numbers or null: the rule compares them
    // The rows a caller may see: his expressions run only on them, in reads and
    // in the conditions of writes. Unset: no row.
    Rule readable;
    // What the caller sees in place of a column (upper-case name), wherever a
    // statement names it: the column itself, part of it, or NULL.
    std::map<std::string, Rule> readAs;
    // The write kinds a caller of that access level may ask for at all; any
    // other is refused with an error. Unset: no writes.
    std::function<bool(Kind, int access)> writes;
    // The condition every written row must meet, besides `readable` for the
    // stored row; unset when that is all.
    Rule rule;
    // Columns the server writes on every insert and update, from the row after
    // the write; whatever a client sends for them is dropped.
    std::map<std::string, Rule> derived;
    // Columns that name the caller when a client's write leaves them out (the
    // rule still checks a value the client sends).
    std::vector<std::string> stamped;
    // Columns the server fills when a client's insert leaves them out (a key's next free
    // value); a value the client sends is kept, and the rule still checks it.
    std::map<std::string, Rule> inserted;
};

// The policy of a table of the catalog.
TablePolicy PolicyFor(const Catalog &catalog, std::string_view schema, std::string_view table);

bool Contains(const std::vector<std::string> &names, std::string_view name);

// The accented letters of names and their plain lower-case letters (UTF-8).
const std::vector<std::pair<std::string, std::string>> &AccentedLetters();
// The text with those letters made plain: the server's SQLite function
// "tavro_sem_acento"; PostgreSQL translates the same letters.
std::string WithoutAccents(std::string_view text);

// Whether an address other copies fetch may be stored: empty, a path of the copy's own
// picture store (no scheme, not "//host"), or http(s) with a public host (no "localhost"
// or local-only names, no single-label name, no loopback, private, link-local, shared,
// multicast or reserved IPv4, no IPv6 literal, no IPv4 written in another form). With
// `locais` (a server whose group keeps its pictures on its own network) any http(s) host
// passes. The server's SQLite function "tavro_endereco_publico(url, locais)";
// PostgreSQL's twin is in the migration "enderecos_publicos".
bool PublicAddress(std::string_view url, bool locais = false);
// The server's setting local_addresses, for the row rules (set once at start).
void SetLocalAddresses(bool on);
bool LocalAddresses();

}
