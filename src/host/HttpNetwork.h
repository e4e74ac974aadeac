#pragma once

#include "platform/Network.h"

#include <QObject>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <map>

namespace host {

struct HttpLimits {
    int silenceMs = platform::Network::TIMEOUT_MS;
    /// What a page waits for is dropped when it brings fewer than `creepBytes` in any `promptCreepMs` from
    /// when it is sent.
    int promptCreepMs = platform::Network::PROMPT_CREEP_MS;
    /// A picture or sound is dropped when, once its answer has begun, it brings fewer than `creepBytes` in
    /// any `creepMs`.
    int creepMs = platform::Network::CREEP_MS;
    std::size_t creepBytes = platform::Network::CREEP_BYTES;
    /// The largest body, as it comes and as it unfolds.
    std::size_t answerBytes = platform::Network::LARGEST_DOWNLOAD;
    /// What the bodies of all the answers under way may hold at once.
    std::size_t answersBytes = 64 * 1024 * 1024;
    /// How long a connection whose answer ended cleanly waits for the next request to its server: long
    /// enough for the next page of a user who moves on within a few seconds. The content server keeps a
    /// connection idle a little longer while it has room, so that the app is the one to close it; when a
    /// server says that it keeps one for less (`Keep-Alive: timeout=N`), the app closes it a second before.
    int idleMs = 8000;
};

/// HTTP/1.1 on Qt's sockets, read by the app itself, on connections that carry one request after another.
///
/// A few connections carry requests to a server at once and the other requests wait in order. What a page
/// waits for has connections of its own, so that pictures and sounds on a slow line cannot keep it in that
/// queue. A connection whose answer ended cleanly waits `HttpLimits::idleMs` for the next request to its
/// server.
/// Every answer is read no further than its limit, whatever its framing; Qt's own HTTP client, given an
/// answer that never ends, reads on past its reply's end and keeps what it read.
///
/// The transfers run on a thread of their own that does nothing else, so an answer is read as it comes
/// and never waits for the app's thread, busy for a moment as it draws.
class HttpNetwork final : public QObject, public platform::Network {
public:
    explicit HttpNetwork(HttpLimits limits = {}) : _limits(limits) {}
    ~HttpNetwork() override;

    void get(const std::string& url, base::Callback<platform::Bytes> done) override;
    void getPromptly(const std::string& url, std::size_t largestAnswer,
                     base::Callback<platform::Bytes> done) override;
    void post(const std::string& url, const std::string& contentType, std::string body,
              std::size_t largestAnswer, base::Callback<platform::Bytes> done) override;

private:
    class Transfers;
    class Call;
    class Room;
    struct Ask;

    void send(Ask ask, base::Callback<platform::Bytes> done);
    void startThread();
    void abortUnwanted();
    void end(std::uint64_t id, platform::Bytes body, const std::string& failure);

    HttpLimits _limits;
    QThread _thread;
    /// Lives on `_thread`, which deletes it as it ends.
    Transfers* _transfers = nullptr;
    std::map<std::uint64_t, base::Callback<platform::Bytes>> _waiting;
    std::uint64_t _lastId = 0;
};

} // namespace host
