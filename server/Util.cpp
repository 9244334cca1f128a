#include "Util.h"

#include <ctime>

namespace srv {

int64_t nowSeconds()
{
    return int64_t(std::time(nullptr));
}

std::string localTime(const char *fmt)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, fmt, &tm);
    return buf;
}

void needCount(const nlohmann::json &p, size_t n)
{
    if (p.size() != n)
        throw MethodError(400, "Número de parâmetros inválido: esperados " + std::to_string(n) + ".");
}

}
