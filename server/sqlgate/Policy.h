#pragma once
// Row policies of the query methods, one entry per table (Policy.cpp).

#include "SqlGate.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace SqlGate {

// What a rule may look at while the gate writes a statement. Every accessor
// returns SQL text written by the gate (columns, bound parameters, literals).
struct RowView {
    Kind kind = Kind::Update;
    // A column of the row before the write ("NULL" for an insert).
    std::function<std::string(std::string_view)> before;
    // A column of the row after the write (insert, update).
    std::function<std::string(std::string_view)> after;
    // The caller's user id.
    std::string user;
};

struct TablePolicy {
    bool closed = false;                  // not reachable through the query methods at all
    bool unread = false;                  // rows never read back through them (writes may still filter on them)
    std::vector<std::string> hidden;      // credentials: never read nor written
    std::vector<std::string> fixed;       // readable, never written
    std::vector<std::string> keys;        // written only as whole numbers or null: the rule compares them
    // The condition every written row must meet; "" when writes are open.
    std::function<std::string(const RowView &)> rule;
    // The condition every row read must meet (kind Select, columns through
    // before); "" when every row may be read.
    std::function<std::string(const RowView &)> readable;
};

// The policy of a table of the catalog.
TablePolicy PolicyFor(const Catalog &catalog, std::string_view schema, std::string_view table);

bool Contains(const std::vector<std::string> &names, std::string_view name);

}
