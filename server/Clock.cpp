/*
 * Both clocks take their shift from the same optional file, so elapsed time and wall-clock time
 * move together; without a file name the shift is zero.
 */
#include "Clock.h"

#include <fstream>

namespace srv {

double Clock::offsetSeconds() const
{
    if (m_offsetFile.empty())
        return 0;
    // Read on every call: the test rewrites the file while the server runs.
    std::ifstream in(m_offsetFile);
    double seconds = 0;
    // A missing, empty or non-numeric file counts as no shift, not an error.
    if (!(in >> seconds))
        return 0;
    return seconds;
}

Clock::time_point Clock::now() const
{
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(offsetSeconds()));
}

int64_t Clock::epochMillis() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
           int64_t(offsetSeconds() * 1000);
}

}
