#pragma once
// The p-th share (0..1) of a bench's timings, nearest rank.

#include <algorithm>
#include <vector>

inline double PercentilBench(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}
