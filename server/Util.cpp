/*
 * Turns request values into the forms the method classes compare, count or send back, keeping no
 * state between calls, so any thread may call in.
 */
#include "Util.h"

#include <RecordText.h>
#include <sodium.h>

#include <arpa/inet.h>

#include <cstring>
#include <ctime>
#include <vector>

namespace srv {

std::string trimBlanks(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    // Empty or all-blank text stops here; substr would throw on npos.
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string toHex(const unsigned char *p, size_t n)
{
    // sodium_bin2hex also writes a closing NUL: 2 bytes need 5 chars, and pop_back leaves 4.
    std::string s(n * 2 + 1, '\0');
    sodium_bin2hex(s.data(), s.size(), p, n);
    s.pop_back();
    return s;
}

std::string randomHex(size_t n)
{
    std::vector<unsigned char> raw(n);
    randombytes_buf(raw.data(), n);
    return toHex(raw.data(), n);
}

int64_t nowSeconds()
{
    return int64_t(std::time(nullptr));
}

std::string localTime(const char *fmt)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Fills the caller's own tm, where localtime would share one between threads.
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, fmt, &tm);
    return buf;
}

void needCount(const nlohmann::json &p, size_t n)
{
    // A JSON null has size 0, so it passes when n is 0.
    if (p.size() != n)
        throw MethodError(400, "Número de parâmetros inválido: esperados " + std::to_string(n) + ".");
}

std::string signInRecord(const SignIn &s)
{
    if (!s.ok)
        return {};
    RecordText::Writer w;
    w.beginRow();
    w.column("ID", QString::number(s.userId));
    w.column("USUARIO", QString::fromStdString(s.usuario));
    w.column("ACESSO", QString::number(s.acesso));
    w.column("TOKEN", QString::fromStdString(s.token));
    w.endRow();
    return w.text().toStdString();
}

std::string addressGroup(const std::string &address)
{
    in6_addr a{};
    // IPv4 and unparsable text come back unchanged.
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &a) != 1)
        return address;
    char buf[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&a)) {
        inet_ntop(AF_INET, a.s6_addr + 12, buf, sizeof buf);
        return buf;
    }
    std::memset(a.s6_addr + 8, 0, 8);
    inet_ntop(AF_INET6, &a, buf, sizeof buf);
    return std::string(buf) + "/64";
}

bool constantTimeEquals(const std::string &a, const std::string &b)
{
    // Sizes go first because sodium_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}
