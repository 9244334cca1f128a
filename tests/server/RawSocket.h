#pragma once
// Plain loopback sockets for tests that must misbehave on the wire: half-sent
// headers, odd framing, floods of idle connections.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

namespace test {

// A connected socket from the loopback address `from` (any of 127.0.0.0/8), or -1.
// A small receiveBuffer keeps what the server sends in the server.
inline int dial(int port, const char *from = "127.0.0.1", int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in src{};
    src.sin_family = AF_INET;
    inet_pton(AF_INET, from, &src.sin_addr);
    sockaddr_in dst{};
    dst.sin_family = AF_INET;
    dst.sin_port = htons(uint16_t(port));
    dst.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&src), sizeof src) != 0
        || ::connect(fd, reinterpret_cast<sockaddr *>(&dst), sizeof dst) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the server has closed its end (nothing left to read but the end).
inline bool closedByPeer(int fd)
{
    char c;
    for (;;) {
        const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
        if (n == 0)
            return true;
        if (n < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK;
        // A reply already sent: skip it and look again.
    }
}

// Waits up to `wait` for the server to close its end.
inline bool closedWithin(int fd, std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (closedByPeer(fd))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN | POLLRDHUP, 0};
        ::poll(&p, 1, int(std::min<long long>(left.count(), 100)));
    }
}

// Sends req and reads one answer (headers and a Content-Length body) for at
// most `wait`; answers what arrived ("" when nothing).
inline std::string exchange(int fd, const std::string &req, std::chrono::milliseconds wait = std::chrono::seconds(5))
{
    if (!req.empty())
        ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    const auto until = std::chrono::steady_clock::now() + wait;
    std::string in;
    char buf[4096];
    for (;;) {
        const auto end = in.find("\r\n\r\n");
        const auto cl = in.find("Content-Length: ");
        if (end != std::string::npos && cl != std::string::npos && cl < end
            && in.size() >= end + 4 + std::stoul(in.substr(cl + 16)))
            return in;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return in;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0)
            return in;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return in;
        in.append(buf, size_t(n));
    }
}

inline int statusOf(const std::string &answer)
{
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

}
