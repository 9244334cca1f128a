/*
 * Reads the server's settings from a key = value file in the data directory into the fields of
 * Settings. A table maps each key to a setter that checks the text and writes straight to its
 * field. The result is an empty string on success, or one line naming the file and the problem.
 * Reading stops at the first bad line, and fields set by earlier lines keep their new values.
 * Limits that need a minimum or a range are adjusted once the whole file has been read.
 */
#include "Settings.h"

#include "Util.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

namespace srv {

std::string Settings::loadFile()
{
    const auto file = dataDir / "tavro-server.conf";
    std::ifstream in(file);
    // A file that can't be opened is not an error: the fields stay as they were, and the
    // adjustments at the end are skipped too.
    if (!in)
        return {};
    // Builds a setter that holds a reference to the field, so one lambda serves fields of
    // different integer types.
    auto num = [](auto &target) {
        return [&target](const std::string &v) {
            size_t used = 0;
            const long long n = std::stoll(v, &used);
            // stoll stops at the first character that is not a digit, so the count of used
            // characters exposes trailing text: "30s" uses 2 of 3 and is refused. Negative numbers
            // are refused, zero passes. Empty or too long numbers make stoll itself throw.
            if (used != v.size() || n < 0)
                throw std::invalid_argument(v);
            target = static_cast<std::remove_reference_t<decltype(target)>>(n);
        };
    };
    // Any text is accepted, even an empty one.
    auto text = [](std::string &target) { return [&target](const std::string &v) { target = v; }; };
    // The setters refer to this object's fields and to nothing outside the call. A key given twice
    // is simply set twice, so the last line wins.
    const std::map<std::string, std::function<void(const std::string &)>> keys{
        {"threads", num(threads)},
        {"idle_timeout", num(idleTimeoutSeconds)},
        {"max_connections", num(maxConnections)},
        {"max_body", num(maxBodyBytes)},
        {"max_connections_per_address", num(maxConnectionsPerAddress)},
        {"header_timeout", num(headerTimeoutSeconds)},
        {"request_timeout", num(requestTimeoutSeconds)},
        {"min_request_rate", num(minRequestBytesPerSecond)},
        {"workers", num(workers)},
        {"max_sql_per_user", num(maxSqlPerUser)},
        {"max_sql_queue", num(maxSqlQueue)},
        {"pg_warm_connections", num(pgWarmConnections)},
        {"max_value", num(maxValueBytes)},
        {"statement_timeout_ms", num(statementMillis)},
        {"max_answer", num(maxAnswerBytes)},
        {"max_reply", num(maxReplyBytes)},
        {"max_reply_queue_per_user", num(maxQueuedReplyPerUser)},
        {"max_reply_queue_per_address", num(maxQueuedReplyPerAddress)},
        {"max_reply_queue", num(maxQueuedReply)},
        {"max_db_memory", num(maxDbMemoryBytes)},
        {"session_hours", num(sessionHours)},
        {"control_grant_seconds", num(controlGrantSeconds)},
        {"argon2_ops", num(argon2Ops)},
        {"argon2_mem", num(argon2MemBytes)},
        {"login_failures_before_delay", num(loginFailuresBeforeDelay)},
        {"login_max_delay", num(loginMaxDelaySeconds)},
        {"login_account_failures_before_delay", num(loginAccountFailuresBeforeDelay)},
        {"service_user", text(serviceUser)},
        {"service_password", text(servicePassword)},
        {"smtp_relay", text(smtpRelay)},
        {"mail_from", text(mailFrom)},
        {"key_requests_per_email", num(keyRequestsPerEmail)},
        {"key_requests_per_peer", num(keyRequestsPerPeer)},
        {"key_tries_per_email", num(keyTriesPerEmail)},
        {"key_tries_per_peer", num(keyTriesPerPeer)},
        {"key_window_minutes", num(keyWindowMinutes)},
        {"mails_per_hour", num(mailsPerHour)},
        {"mails_per_recipient_per_hour", num(mailsPerRecipientPerHour)},
        {"max_log_entry", num(maxLogEntryBytes)},
        {"max_channel_command", num(maxChannelCommandBytes)},
        {"max_channel_queue", num(maxChannelQueueBytes)},
        {"channel_claim_ms", num(channelClaimMs)},
        {"max_creature_list_rows", num(maxCreatureListRows)},
        {"max_creatures_per_user", num(maxCreaturesPerUser)},
        {"local_addresses", [this](const std::string &v) {
             if (v != "on" && v != "off")
                 throw std::invalid_argument(v);
             localAddresses = v == "on";
         }},
        {"files_dir", text(filesDir)},
        {"max_file", num(maxFileBytes)},
        {"test_clock_file", text(testClockFile)},
        {"storage", [this](const std::string &v) {
             if (v != "sqlite" && v != "postgres")
                 throw std::invalid_argument(v);
             storage = v;
         }},
        {"pg_conninfo", text(pgConninfo)},
        {"test_fail_method", text(testFailMethod)},
    };
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        line = trimBlanks(line);
        // A # starts a comment only at the beginning of a line. After a value it stays part of it,
        // so "threads = 4 # four" is a bad value.
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first = separates, so values may hold more of them: "pg_conninfo = host=db
        // dbname=x" gives the value "host=db dbname=x".
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            return file.string() + ":" + std::to_string(n) + ": expected key = value";
        const std::string key = trimBlanks(line.substr(0, eq));
        const std::string value = trimBlanks(line.substr(eq + 1));
        const auto it = keys.find(key);
        if (it == keys.end())
            return file.string() + ":" + std::to_string(n) + ": unknown setting " + key;
        // Catches whatever a setter throws, whether from its own check or from stoll. The message
        // names the key but leaves the value out.
        try {
            it->second(value);
        } catch (...) {
            return file.string() + ":" + std::to_string(n) + ": bad value for " + key;
        }
    }
    // Checked after the loop, so the two settings may come in either order.
    if (storage == "postgres" && pgConninfo.empty())
        return file.string() + ": storage = postgres needs pg_conninfo";
    // From here on, values out of range are adjusted silently instead of being reported: threads =
    // 0 becomes 1.
    if (threads < 1)
        threads = 1;
    // At least two workers, even when the file asks for 0 or 1.
    workers = std::max(workers, 2);
    maxSqlPerUser = std::max(maxSqlPerUser, 1);
    maxConnections = std::max(maxConnections, 1);
    maxConnectionsPerAddress = std::max(maxConnectionsPerAddress, 1);
    minRequestBytesPerSecond = std::max(minRequestBytesPerSecond, 1);
    // Both ends are bounded: 500 becomes 1024, and anything above 1000000000 comes down to it.
    maxValueBytes = std::clamp<int64_t>(maxValueBytes, 1024, 1000000000);
    // Zero is raised to 1, so both failure thresholds are at least one.
    loginFailuresBeforeDelay = std::clamp(loginFailuresBeforeDelay, 1, 100000000);
    loginAccountFailuresBeforeDelay = std::clamp(loginAccountFailuresBeforeDelay, 1, 100000000);
    return {};
}

}
