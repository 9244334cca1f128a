/*
 * Turns a Mail into one plain-text UTF-8 message and hands it to an SMTP relay, or to a folder of
 * files when no relay is set. send() composes the whole text first and only then picks the route,
 * so both routes carry the same bytes. compose() cleans what goes into header lines and leaves
 * every body line ended by CRLF with leading dots doubled, which sendSmtp() relies on when it adds
 * the closing dot. Failure on either route is reported by throwing, and nothing is kept from one
 * message to the next.
 */
#include "Mailer.h"

#include "Util.h"

#include <sodium.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace srv {

// Swaps each CR or LF for one blank, so the length stays the same: "a\r\nb" becomes "a", two
// blanks, "b". A value cleaned this way cannot start a header line or SMTP command of its own.
std::string Mailer::headerSafe(const std::string &s)
{
    std::string out;
    for (char c : s)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}

// A check of form only: exactly one '@' with text on both sides, at most 254 bytes, and no blanks,
// control characters, brackets, commas, semicolons or quotes. "a@b" passes; "@b", "a@" and "a@b@c"
// do not.
bool Mailer::plausibleAddress(const std::string &s)
{
    const auto at = s.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= s.size() || s.size() > 254)
        return false;
    // The loop variable is unsigned so that bytes from 0x80 up do not turn negative and fall under
    // the c <= ' ' test.
    for (unsigned char c : s)
        if (c <= ' ' || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == 127)
            return false;
    return s.find('@', at + 1) == std::string::npos;
}

std::string Mailer::mailbox(const std::string &raw, const std::string &address)
{
    // Control characters, line breaks among them, become blanks.
    std::string name;
    for (unsigned char c : raw)
        name += (c < 0x20 || c == 0x7f) ? ' ' : char(c);
    name = trimBlanks(name);
    const std::string addr = "<" + headerSafe(address) + ">";
    // A name of nothing but blanks or control characters is gone after the trim, and the address
    // then stands alone in its angle brackets.
    if (name.empty())
        return addr;
    const bool ascii = std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x80; });
    std::string out;
    if (ascii) {
        out = "\"";
        for (char c : name) {
            // Inside a quoted string, a quote or backslash in the name needs a backslash before
            // it, or the string would end early.
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '"';
    } else {
        // Encoded words of at most 45 bytes (60 base64 characters), cut between characters.
        constexpr size_t kChunk = 45;
        char b64[sodium_base64_ENCODED_LEN(kChunk, sodium_base64_VARIANT_ORIGINAL)];
        for (size_t i = 0; i < name.size();) {
            // Takes up to 45 bytes, then steps back while the next chunk would begin with a UTF-8
            // continuation byte (10xxxxxx). With 44 ASCII letters followed by "é", byte 45 is the
            // second half of "é", so n drops to 44 and the whole "é" opens the next word.
            size_t n = std::min(kChunk, name.size() - i);
            while (n > 0 && i + n < name.size() && (static_cast<unsigned char>(name[i + n]) & 0xC0) == 0x80)
                --n;
            // Only a run of continuation bytes, which is not valid UTF-8, brings n down to 0.
            // Taking the chunk uncut then keeps the outer loop moving forward.
            if (n == 0)
                n = std::min(kChunk, name.size() - i);
            sodium_bin2base64(b64, sizeof b64, reinterpret_cast<const unsigned char *>(name.data() + i), n,
                              sodium_base64_VARIANT_ORIGINAL);
            // Words after the first are preceded by a blank, which mail readers drop between
            // adjacent encoded words, so the decoded name comes out joined.
            out += (out.empty() ? "=?UTF-8?B?" : " =?UTF-8?B?") + std::string(b64) + "?=";
            i += n;
        }
    }
    return out + " " + addr;
}

std::string Mailer::compose(const Mail &m) const
{
    std::string msg;
    msg += "From: " + headerSafe(m_settings.mailFrom) + "\r\n";
    msg += "To: " + headerSafe(m.to) + "\r\n";
    if (!m.replyTo.empty())
        msg += "Reply-To: " + mailbox(m.replyName, m.replyTo) + "\r\n";
    // userText counts only together with a sentBy; without a named user the message goes out
    // unmarked, as the system's own mail.
    const bool own = m.userText && !m.sentBy.empty();
    msg += "Subject: " + (own ? "Mensagem de " + headerSafe(m.sentBy) + ": " : std::string()) + headerSafe(m.subject) +
           "\r\n";
    msg += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    std::string body = m.body;
    if (own)
        body = "Mensagem escrita pelo usuário " + headerSafe(m.sentBy) +
               " e enviada pelo Tavro a pedido dele. O texto abaixo é dele: o Tavro não o escreveu nem o conferiu.\r\n"
               "----\r\n" + m.body;
    else if (!m.sentBy.empty())
        body = "Mensagem enviada pelo Tavro a pedido do usuário " + headerSafe(m.sentBy) + ".\r\n\r\n" + m.body;
    // Normalise line ends and dot-stuff so the body cannot end the SMTP DATA early.
    std::string line;
    // Ends the current line: a leading dot is doubled, so a body line "." goes out as ".." and
    // cannot be taken for the end of DATA.
    auto flush = [&] {
        if (!line.empty() && line[0] == '.')
            msg += '.';
        msg += line + "\r\n";
        line.clear();
    };
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // CRLF, a lone CR and a lone LF each end one line; the LF of a CRLF pair is skipped so
        // that it does not add an empty line.
        if (c == '\r') {
            if (i + 1 < body.size() && body[i + 1] == '\n')
                ++i;
            flush();
        } else if (c == '\n') {
            flush();
        } else {
            line += c;
        }
    }
    // Flushes a last line that had no line end. The message therefore always ends in CRLF, even
    // with an empty body, because the headers end that way too.
    if (!line.empty())
        flush();
    return msg;
}

void Mailer::send(const Mail &mail)
{
    const std::string message = compose(mail);
    if (m_settings.smtpRelay.empty())
        writeOutbox(message);
    else
        sendSmtp(mail, message);
}

void Mailer::writeOutbox(const std::string &message)
{
    const auto dir = m_settings.dataDir / "outbox";
    std::filesystem::create_directories(dir);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Written under a .tmp name and renamed when complete, so whoever picks up *.eml files does
    // not meet a half-written one. The part after the milliseconds tells apart messages of the
    // same instant.
    const auto tmp = dir / (std::to_string(ms) + "-" + randomHex(6) + ".tmp");
    {
        std::ofstream out(tmp, std::ios::binary);
        out << message;
        if (!out)
            throw std::runtime_error("cannot write " + tmp.string());
    }
    auto final = tmp;
    final.replace_extension(".eml");
    std::filesystem::rename(tmp, final);
}

namespace {

// Owns the descriptor: the destructor closes it on every way out of sendSmtp(), thrown errors
// included. -1 means nothing is open. A copy would close the same descriptor twice, so keep it to
// one instance.
struct Socket {
    int fd = -1;
    ~Socket() { if (fd >= 0) ::close(fd); }
    std::string readReply()
    {
        // Reads one (possibly multi-line) SMTP reply.
        std::string all, line;
        char c;
        while (true) {
            // Reads byte by byte so that nothing beyond this reply is consumed. A receive timeout
            // also ends here, since recv() then returns -1.
            const ssize_t n = ::recv(fd, &c, 1, 0);
            if (n <= 0)
                throw std::runtime_error("SMTP relay closed the connection");
            line += c;
            if (c == '\n') {
                all += line;
                // A dash after the three-digit code announces more lines: "250-SIZE" reads on,
                // "250 OK" ends the reply. A line too short to hold that fourth character ends it
                // as well.
                if (line.size() < 4 || line[3] != '-')
                    return all;
                line.clear();
            }
        }
    }
    void write(const std::string &s)
    {
        size_t off = 0;
        while (off < s.size()) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the relay into an error return instead of a SIGPIPE that would
            // end the process.
            const ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0)
                throw std::runtime_error("SMTP relay write failed");
            off += size_t(n);
        }
    }
    // Compares just the first digit of the reply code, so '2' accepts 250 as well as 251. The
    // relay's text is flattened to one line before it goes into the exception.
    void expect(char first, const std::string &what)
    {
        const std::string r = readReply();
        if (r.empty() || r[0] != first)
            throw std::runtime_error("SMTP relay refused " + what + ": " + headerSafeStatic(r));
    }
    static std::string headerSafeStatic(const std::string &s) { return Mailer::headerSafe(s); }
};

}

void Mailer::sendSmtp(const Mail &mail, const std::string &message)
{
    // Splits at the last colon: "relay:2525" gives host "relay" and port "2525", while "relay"
    // alone gets port 25.
    const auto colon = m_settings.smtpRelay.rfind(':');
    const std::string host = colon == std::string::npos ? m_settings.smtpRelay : m_settings.smtpRelay.substr(0, colon);
    const std::string port = colon == std::string::npos ? "25" : m_settings.smtpRelay.substr(colon + 1);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &res) != 0 || !res)
        throw std::runtime_error("SMTP relay not found: " + m_settings.smtpRelay);
    Socket s;
    for (auto *a = res; a; a = a->ai_next) {
        s.fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s.fd < 0)
            continue;
        // Set before connect(), so a silent relay holds the calling thread for a bounded time at
        // each socket call, 30 seconds, rather than indefinitely.
        timeval tv{30, 0};
        setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(s.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (::connect(s.fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        ::close(s.fd);
        // Back to -1 so that the check after the loop sees the failure and the destructor does not
        // close the descriptor again.
        s.fd = -1;
    }
    freeaddrinfo(res);
    if (s.fd < 0)
        throw std::runtime_error("SMTP relay unreachable: " + m_settings.smtpRelay);
    // Strict turn-taking from here on: each command waits for its reply before the next is sent,
    // and the first refusal throws, which abandons the message.
    s.expect('2', "greeting");
    s.write("HELO tavro-server\r\n");
    s.expect('2', "HELO");
    s.write("MAIL FROM:<" + headerSafe(m_settings.mailFrom) + ">\r\n");
    s.expect('2', "MAIL FROM");
    s.write("RCPT TO:<" + headerSafe(mail.to) + ">\r\n");
    s.expect('2', "RCPT TO");
    s.write("DATA\r\n");
    s.expect('3', "DATA");
    // The message already ends in CRLF, so this dot stands on a line of its own and ends the DATA
    // phase.
    s.write(message + ".\r\n");
    s.expect('2', "message");
    s.write("QUIT\r\n");
}

}
