#pragma once
// Small helpers the server's method classes share.

#include "Channel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace srv {

// s without the spaces, tabs and line ends around it.
std::string trimBlanks(const std::string &s);

// Bytes written in lower-case hex.
std::string toHex(const unsigned char *p, size_t n);
// n random bytes (libsodium's generator) written in lower-case hex.
std::string randomHex(size_t n);

// Seconds since the epoch, as the expiry columns keep them.
int64_t nowSeconds();
// The server's local time written with a strftime format.
std::string localTime(const char *fmt);

// Refuses a call whose parameter list does not hold exactly n values.
void needCount(const nlohmann::json &p, size_t n);

// The answer of a sign-in: one row with ID, USUARIO, ACESSO and TOKEN, or "".
std::string signInRecord(const SignIn &s);

// The caller address as every per-address limit counts it: an IPv6 address by its
// /64 ("2001:db8:1:2::/64"), which one subscriber usually holds whole; an IPv4
// one, also when mapped into IPv6, as it is.
std::string addressGroup(const std::string &address);

// Equal texts, compared in a time that does not tell where they differ.
bool constantTimeEquals(const std::string &a, const std::string &b);

}
