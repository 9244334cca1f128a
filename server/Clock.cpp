#include "Clock.h"

#include <fstream>

namespace srv {

Clock::time_point Clock::now() const
{
    const auto t = std::chrono::steady_clock::now();
    if (m_offsetFile.empty())
        return t;
    // Read on every call: the test rewrites the file while the server runs.
    std::ifstream in(m_offsetFile);
    double seconds = 0;
    if (!(in >> seconds))
        return t;
    return t + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}
