#pragma once
// Outgoing e-mail: through a plain SMTP relay when one is set, otherwise one
// file per message in <data-dir>/outbox/.

#include "Settings.h"

#include <string>

namespace srv {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    std::string replyTo;      // optional
    std::string replyName;    // optional
    // The user on whose behalf the system writes ("" for its own mail): named at
    // the top of the body, so no user's mail passes for the system's.
    std::string sentBy;
    // The subject and body are that user's own text, not the system's: both say so.
    bool userText = false;
};

class Mailer {
public:
    explicit Mailer(const Settings &settings) : m_settings(settings) {}
    // Throws std::runtime_error when the message could not be handed over.
    void send(const Mail &mail);

    // Header values never carry line breaks (no header injection).
    static std::string headerSafe(const std::string &s);
    static bool plausibleAddress(const std::string &s);
    // "name <address>" with the name as one quoted string (plain ASCII) or as
    // UTF-8 encoded words, so whatever the name holds the header names one address.
    static std::string mailbox(const std::string &name, const std::string &address);

private:
    std::string compose(const Mail &mail) const;
    void writeOutbox(const std::string &message);
    void sendSmtp(const Mail &mail, const std::string &message);

    const Settings &m_settings;
};

}
