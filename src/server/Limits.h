#pragma once

#include <chrono>
#include <cstddef>

/// How much of the server one client may hold: in time, in workers and in memory.
namespace server {

struct ConnectionLimits {
    /// A connection is cut this long after it was accepted, done or not: it carries one request.
    std::chrono::milliseconds deadline{10'000};
    /// How long after it was accepted a connection may wait before its request begins.
    std::chrono::milliseconds idle{1'000};
    /// How long a request may fall silent once it has begun.
    std::chrono::milliseconds silence{2'000};
    /// How long an accepted connection may wait for a worker before it is answered 503.
    std::chrono::milliseconds wait{1'000};
    /// Each connection holds a worker for as long as it lasts.
    std::size_t workers = 256;
};

/// A request past any of these bounds is answered at once, and its connection ends.
inline constexpr std::size_t MAX_LINE_BYTES = 8 * 1024;
inline constexpr std::size_t MAX_HEADER_LINES = 100;
/// The request line and the headers.
inline constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
/// The body once it is unchunked and inflated.
inline constexpr std::size_t MAX_BODY_BYTES = 256 * 1024;
/// The whole request as it arrives, with the lines and the trailers of a chunked body.
inline constexpr std::size_t MAX_REQUEST_BYTES = 512 * 1024;

} // namespace server
