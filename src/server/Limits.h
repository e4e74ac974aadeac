#pragma once

#include <chrono>
#include <cstddef>

/// How much of the server one client may hold: in time, in workers and in memory.
namespace server {

struct ConnectionLimits {
    /// Each request of a connection is awaited from the accept for the first, and from the end of the answer
    /// before it for each later one. It is cut this long after, done or not; a later request, this long after
    /// its first byte.
    std::chrono::milliseconds deadline{10'000};
    /// How long a connection may wait for its first request to begin, and for its next one while half the
    /// workers or more are held, before it is closed. The wait for a next request counts from when the client
    /// has taken the answer before, so a slow line that takes a second to bring it still finds the connection
    /// open for its next request.
    std::chrono::milliseconds idle{2'000};
    /// How long a connection may wait for its next request while fewer than half the workers are held: longer
    /// than the app keeps an idle connection, so that the app is the one to close it, and the pages that a
    /// user opens a few seconds apart share a connection. The answer before says which in its `Keep-Alive`,
    /// and a connection that waits the longer time has the shorter one from when half the workers are held.
    std::chrono::milliseconds idleAtEase{10'000};
    /// How long a request may fall silent once it has begun.
    std::chrono::milliseconds silence{2'000};
    /// How long an accepted connection may wait for a worker before it is answered 503.
    std::chrono::milliseconds wait{1'000};
    /// Each connection holds a worker for as long as it lasts.
    std::size_t workers = 256;
    /// The stack of each worker. Nothing that a worker runs needs more, so a parse that recursed on a
    /// client's bytes would end here rather than hold megabytes in every worker.
    std::size_t workerStackBytes = 1024 * 1024;
    /// The memory that the calls being decoded at once may take, all workers together. Each call holds its
    /// allowance while it is decoded and answered, and one that finds no room within `wait` is answered 503.
    std::size_t decodingBytes = 16 * 1024 * 1024;
};

/// A request past any of these bounds is answered at once, and its connection ends.
inline constexpr std::size_t MAX_LINE_BYTES = 8 * 1024;
inline constexpr std::size_t MAX_HEADER_LINES = 100;
/// The request line and the headers.
inline constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
/// The body once it is unchunked and inflated. The largest honest call, a form of six addresses or a person
/// with a push token, takes about 2 KiB.
inline constexpr std::size_t MAX_BODY_BYTES = 8 * 1024;
/// A line of a chunked body: a chunk's size with its extensions, or a trailer line. An honest one takes a few
/// bytes.
inline constexpr std::size_t MAX_CHUNK_LINE_BYTES = 4 * 1024;
/// The whole request as it arrives, with the lines and the trailers of a chunked body.
inline constexpr std::size_t MAX_REQUEST_BYTES = 512 * 1024;
/// A `Range` header's value; a longer one is no single range, and the whole file is sent.
inline constexpr std::size_t MAX_RANGE_BYTES = 200;

} // namespace server
