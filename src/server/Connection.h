#pragma once

#include "server/Limits.h"

#include <httplib.h>

#include <poll.h>

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The answer to a connection that finds no worker free in time, and to a request that finds no memory.
inline constexpr int SERVICE_UNAVAILABLE = 503;
inline constexpr int METHOD_NOT_ALLOWED = 405;

/// One accepted connection, as the HTTP library reads and writes it. Every wait on it ends by its deadline
/// and its silence limits, and no read goes past the bounds of one request, so that a client holds a worker
/// and memory only so long and so much. Once `readHead` has said yes, the library is handed the whole
/// request, but for its `Range` headers, which the library would parse with a stack frame for every byte.
class Connection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes the socket, which it closes. Every wait also ends when `stopping` becomes readable.
    Connection(int socket, Clock::time_point accepted, const ConnectionLimits& limits, int stopping);
    ~Connection() override;

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Reads the request line and the headers up to the blank line, which later reads give again. A head past
    /// its bounds is answered here. False when there is no whole head to serve.
    bool readHead();
    /// The method of the request line, once the head has been read.
    std::string_view method() const;
    /// The value of the one `Range` header of the head, when it has one of at most `MAX_RANGE_BYTES`.
    const std::optional<std::string>& range() const { return _range; }
    /// Answers with a status alone, unless part of an answer has been sent already.
    void refuse(int status);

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
    /// Appends what has arrived to the buffer: the count of bytes, 0 at the end of the stream, -1 when the
    /// connection fails, falls silent, outstays its deadline or goes past the bounds of a request.
    ssize_t receive();
    /// Takes the `Range` lines out of the head, which ends at `headEnd`.
    void takeRange(std::size_t headEnd);

    const int _socket;
    const int _stopping;
    const Clock::time_point _accepted;
    const Clock::time_point _deadline;
    const ConnectionLimits _limits;
    std::string _buffer;
    /// What of the buffer has been read.
    std::size_t _read = 0;
    std::size_t _received = 0;
    std::size_t _sent = 0;
    std::optional<std::string> _range;
};

} // namespace server
