#pragma once
// GoogleTest's own sharding deals the tests out one by one, so every shard set up
// nearly every suite again (a server and its world each). Here a shard runs whole
// suites: main() takes the shard from the environment before GoogleTest reads it, and
// after InitGoogleTest leaves the other shards' suites out through the filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace test {

struct SuiteShard {
    int total = 1;
    int index = 0;
};

// Before InitGoogleTest: GoogleTest then runs every test the filter lets through.
inline SuiteShard takeShardFromEnvironment()
{
    const char *total = std::getenv("GTEST_TOTAL_SHARDS");
    const char *index = std::getenv("GTEST_SHARD_INDEX");
    if (!total || !index)
        return {};
    const SuiteShard s{std::atoi(total), std::atoi(index)};
    if (s.total <= 1 || s.index < 0 || s.index >= s.total)
        return {};
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
    return s;
}

// GoogleTest's wildcards: '*' any run of characters, '?' one.
inline bool matchesPattern(const char *pattern, const char *name)
{
    if (*pattern == '\0')
        return *name == '\0';
    if (*pattern == '*')
        return matchesPattern(pattern + 1, name) || (*name && matchesPattern(pattern, name + 1));
    return *name && (*pattern == '?' || *pattern == *name) && matchesPattern(pattern + 1, name + 1);
}

inline bool matchesAny(const std::string &patterns, const std::string &name)
{
    size_t from = 0;
    while (from <= patterns.size()) {
        size_t to = patterns.find(':', from);
        if (to == std::string::npos)
            to = patterns.size();
        if (matchesPattern(patterns.substr(from, to - from).c_str(), name.c_str()))
            return true;
        from = to + 1;
    }
    return false;
}

// Whether GoogleTest's filter lets the test "Suite.Name" run.
inline bool filterRuns(const std::string &filter, const std::string &name)
{
    const size_t dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    return matchesAny(positive.empty() ? "*" : positive, name) && !matchesAny(negative, name);
}

// After InitGoogleTest: each suite goes whole to the shard with the fewest tests so
// far, the largest suites first; every shard computes the same split.
inline void keepShardsSuites(const SuiteShard &s)
{
    if (s.total <= 1)
        return;
    const std::string filter = GTEST_FLAG_GET(filter);
    auto *unit = ::testing::UnitTest::GetInstance();
    struct Suite {
        std::string name;
        int tests;
    };
    std::vector<Suite> suites;
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto *suite = unit->GetTestSuite(i);
        int runs = 0;
        for (int t = 0; t < suite->total_test_count(); ++t)
            runs += filterRuns(filter, std::string(suite->name()) + "." + suite->GetTestInfo(t)->name());
        if (runs > 0)
            suites.push_back({suite->name(), runs});
    }
    std::stable_sort(suites.begin(), suites.end(), [](const Suite &a, const Suite &b) { return a.tests > b.tests; });
    std::vector<int> load(size_t(s.total), 0);
    std::string others;
    for (const auto &suite : suites) {
        const auto lightest = size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += suite.tests;
        if (int(lightest) != s.index)
            others += ":" + suite.name + ".*";
    }
    if (others.empty())
        return;
    // The negative patterns are one list: the other shards' suites join it.
    std::string kept = filter.find('-') == std::string::npos ? filter + "-" : filter;
    kept += kept.back() == '-' || kept.back() == ':' ? others.substr(1) : others;
    GTEST_FLAG_SET(filter, kept);
}

}
