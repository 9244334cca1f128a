#pragma once
// The values the gate bound for a statement, in the form the storage binds them.

#include "Storage.h"

#include <SqlGate.h>

#include <vector>

namespace srv {

inline Params toParams(const std::vector<SqlGate::Value> &in)
{
    Params out;
    out.reserve(in.size());
    for (const auto &v : in) {
        switch (v.type) {
        case SqlGate::Value::Type::Null: out.emplace_back(); break;
        case SqlGate::Value::Type::Integer: out.emplace_back(int64_t(v.integer)); break;
        case SqlGate::Value::Type::Real: out.emplace_back(v.real); break;
        case SqlGate::Value::Type::Text: out.emplace_back(v.text); break;
        }
    }
    return out;
}

}
