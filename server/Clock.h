#pragma once
// The server's sense of elapsed time for sign-in hold-backs and key limits.
// Normally the steady clock; a test of a running server may name a file whose
// number (seconds) is added to it, so a test moves time on instead of sleeping.
// Only the operator's configuration can name that file.

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace srv {

class Clock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    explicit Clock(std::filesystem::path offsetFile = {}) : m_offsetFile(std::move(offsetFile)) {}
    time_point now() const;
    // Wall-clock milliseconds since the epoch, shifted the same way: what is
    // kept in the database, which several processes read.
    int64_t epochMillis() const;
    bool shifted() const { return !m_offsetFile.empty(); }

private:
    double offsetSeconds() const;
    std::filesystem::path m_offsetFile;
};

}
