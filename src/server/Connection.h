#pragma once

#include "server/BodyFraming.h"
#include "server/Limits.h"

#include <httplib.h>

#include <poll.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The answers that a connection gives before the library sees a request, and that the routes share.
inline constexpr int BAD_REQUEST = 400;
inline constexpr int METHOD_NOT_ALLOWED = 405;
inline constexpr int PAYLOAD_TOO_LARGE = 413;
/// The answer to a connection that finds no worker free in time, and to a request that finds no memory.
inline constexpr int SERVICE_UNAVAILABLE = 503;

/// One accepted connection, as the HTTP library reads and writes it, for one request after another. Every
/// wait on it ends by its request's deadline and silence limits, and no read goes past the bounds of one
/// request, so that a client holds a worker and memory only so long and so much. Once `readHead` has said
/// yes, the library is handed the whole request, but for its `Range` headers, which the library would parse
/// with a stack frame for every byte, and nothing past the request's end.
class Connection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes the socket, which it closes. Every wait also ends when `stopping` becomes readable, and the wait
    /// for a request after the first when `crowded` does, as other connections then wait for a worker. The
    /// wait for a next request is `limits.idleAtEase` while `busy` is given and not readable, and
    /// `limits.idle` from when it becomes readable.
    Connection(int socket, Clock::time_point accepted, const ConnectionLimits& limits, int stopping,
               int crowded = -1, int busy = -1);
    ~Connection() override;

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Reads the next request's line and headers up to the blank line, which later reads give again. A head
    /// past its bounds, or one that could be read in two ways, is answered here. False when there is no
    /// whole head to serve.
    bool readHead();
    /// The method of the request line, once the head has been read.
    std::string_view method() const { return _method; }
    /// The path of the request line, without its query.
    std::string_view path() const { return _path; }
    /// The value of the one `Range` header of the head, when it has one of at most `MAX_RANGE_BYTES`.
    const std::optional<std::string>& range() const { return _range; }
    /// Whether the connection is kept for a request after this one, which the answer's head says. Decided
    /// at the first call, once the request has been read: it is kept when it was read to its end, asks for
    /// nothing else and no connection waits for a worker.
    bool isKept();
    /// How long the connection waits for the next request, once it is kept.
    std::chrono::milliseconds keptFor() const { return _nextIdle; }
    /// Ends the request whose answer has been written, whole or not, and readies the connection for the
    /// next one once the client has taken the answer. False when the connection ends here.
    bool endRequest(bool isAnswered);
    /// Answers with a status alone, and a header line when given, unless part of an answer has been sent.
    void refuse(int status, std::string_view header = {});

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    /// Whether the socket is ready for `events` before `until`, the deadline at the latest.
    bool await(short events, Clock::time_point until) const;
    Clock::time_point readableUntil() const;
    /// Waits until the client has taken the whole answer, or begins to send again, by the deadline at most:
    /// false when the connection should end. Until then the answer is still on its way, not idle.
    bool awaitDelivery() const;
    /// Appends what has arrived to the buffer: the count of bytes, 0 at the end of the stream, -1 when the
    /// connection fails, falls silent, outstays its deadline or goes past the bounds of a request.
    ssize_t receive();
    /// Reads the request line and the header fields of the head, whose blank line starts at `blankLine`: the
    /// status that refuses them, or 0.
    int readFields(std::size_t blankLine);
    /// Takes the `Range` lines out of the head, which ends at `headEnd`, and tells where it now ends.
    std::size_t takeRange(std::size_t headEnd);

    const int _socket;
    const int _stopping;
    const int _crowded;
    const int _busy;
    const ConnectionLimits _limits;
    /// How long the request may take to begin, and the next one once this one is answered.
    std::chrono::milliseconds _idle;
    std::chrono::milliseconds _nextIdle;
    /// When the request began to be awaited: at the accept, or at the end of the one before.
    Clock::time_point _awaited;
    Clock::time_point _deadline;
    bool _isLaterRequest = false;
    std::string _buffer;
    /// What of the buffer has been read, and where the request ends in it, or the buffer's end while the
    /// request goes on past it.
    std::size_t _read = 0;
    std::size_t _end = 0;
    std::size_t _received = 0;
    std::size_t _sent = 0;

    std::string _method;
    std::string _path;
    std::optional<std::string> _range;
    /// Whether the request would leave the connection open: HTTP/1.1 and no `Connection: close`.
    bool _isPersistent = false;
    BodyFraming _framing = BodyFraming::ofLength(0);
    std::optional<bool> _isKept;
};

} // namespace server
