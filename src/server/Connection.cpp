/*
 * Gives the HTTP library one socket as a row of separate requests. `readHead` gathers a head, has
 * `readFields` check it and choose the body's framing, and has `takeRange` cut lines out of it.
 * `read` then hands out head and body from the same buffer, refilled through `receive`, and
 * `endRequest` moves leftover bytes to the front for the next round. `_read` and `_end` are
 * offsets into `_buffer`, so they must change whenever its front does. The waits on the socket are
 * polls cut to the time left until `_deadline`, as the socket calls themselves do not block.
 */
#include "server/Connection.h"

#include "base/Text.h"
#include "server/Digits.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace server {
namespace {

constexpr int URI_TOO_LONG = 414;
constexpr int HEADERS_TOO_LARGE = 431;
constexpr int NOT_IMPLEMENTED = 501;
/// What one receive takes at most.
constexpr std::size_t RECEIVE_BYTES = 16 * 1024;
/// How often a connection looks whether its answer has been taken.
constexpr std::chrono::milliseconds DELIVERY_CHECK{20};
/// The buffer that a connection keeps between its requests: enough for an honest head.
constexpr std::size_t KEPT_BUFFER_BYTES = 2 * RECEIVE_BYTES;
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view PERSISTENT_VERSION = "HTTP/1.1";

// The results must stay whole literals: `refuse` passes their `data()` to `%s`, which reads up to
// the closing zero. A status not listed gets an empty reason.
std::string_view reasonOf(int status) {
    switch (status) {
    case BAD_REQUEST:
        return "Bad Request";
    case METHOD_NOT_ALLOWED:
        return "Method Not Allowed";
    case PAYLOAD_TOO_LARGE:
        return "Payload Too Large";
    case URI_TOO_LONG:
        return "URI Too Long";
    case HEADERS_TOO_LARGE:
        return "Request Header Fields Too Large";
    case NOT_IMPLEMENTED:
        return "Not Implemented";
    case SERVICE_UNAVAILABLE:
        return "Service Unavailable";
    default:
        return "";
    }
}

/// The blanks that may stand around a header's value, as the library trims them.
std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    // Once a first non-blank is found, a last one exists too, so the length is at least 1: for "
    // 12 " they are at 1 and 2, which gives 2 characters.
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Whether the text is a header's name: one token, with no blank in it or around it.
bool isFieldName(std::string_view name) {
    constexpr std::string_view SIGNS = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [SIGNS](char sign) {
        return (sign >= '0' && sign <= '9') || (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z') ||
               SIGNS.find(sign) != std::string_view::npos;
    });
}

/// The elements of a header's list, without blanks and in lower case; empty elements are dropped.
std::vector<std::string> listOf(std::string_view value) {
    std::vector<std::string> elements;
    for (const std::string& element : base::split(value, ','))
        if (const std::string_view trimmed = trimBlanks(element); !trimmed.empty())
            elements.push_back(base::toLower(trimmed));
    return elements;
}

// Reads `errno`, so it must be asked before another call can change it.
bool isInterrupted() {
    return errno == EINTR;
}

// `name` is `getpeername` or `getsockname`, which share a signature. On failure, or for an address
// that is not IPv4, `ip` and `port` keep what the caller put there.
void addressOf(int socket, std::string& ip, int& port, decltype(getsockname) name) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
        ip = text;
        port = ntohs(address.sin_port);
    }
}

} // namespace

// Both the idle wait and the deadline count from the accept, so time spent before a worker takes
// the connection is already used up.
Connection::Connection(int socket, Clock::time_point accepted, const ConnectionLimits& limits, int stopping,
                       int crowded, int busy)
    : _socket(socket),
      _stopping(stopping),
      _crowded(crowded),
      _busy(busy),
      _limits(limits),
      _idle(limits.idle),
      _nextIdle(limits.idle),
      _awaited(accepted),
      _deadline(accepted + limits.deadline) {}

Connection::~Connection() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
}

bool Connection::readHead() {
    // Offsets, not pointers, as `receive` may move the buffer. They outlive a receive, so no byte
    // is scanned twice, and the scan begins with whatever the request before left behind.
    std::size_t scanned = 0;
    std::size_t lineStart = 0;
    std::size_t lines = 0;
    for (;;) {
        for (; scanned < _buffer.size(); ++scanned) {
            if (scanned >= MAX_HEAD_BYTES || scanned - lineStart >= MAX_LINE_BYTES) {
                refuse(lines == 0 ? URI_TOO_LONG : HEADERS_TOO_LARGE);
                return false;
            }
            if (_buffer[scanned] != '\n')
                continue;
            // A blank line ends the head only after a request line. A line of LF alone does not
            // match here; it counts as a line, and `readFields` then refuses the head.
            if (lines > 0 && scanned == lineStart + 1 && _buffer[lineStart] == '\r') {
                // The fields come first: `takeRange` relies on the line ends and names checked
                // here, and the framing set here must be in place before it takes the body's first
                // bytes.
                if (const int refusal = readFields(lineStart); refusal != 0) {
                    refuse(refusal);
                    return false;
                }
                const std::size_t headEnd = takeRange(scanned + 1);
                // Body bytes may have arrived with the head. Those that the framing does not take
                // stay in the buffer past `_end`, where `read` does not reach them.
                _end = headEnd + _framing.take(std::string_view(_buffer).substr(headEnd));
                return true;
            }
            // The 1 is the request line; the blank line has returned above and is not counted.
            if (++lines > 1 + MAX_HEADER_LINES) {
                refuse(HEADERS_TOO_LARGE);
                return false;
            }
            lineStart = scanned + 1;
        }
        if (receive() <= 0)
            return false;
    }
}

bool Connection::isKept() {
    // Decided once, so that what the answer's head said and what `endRequest` does agree even if
    // the workers fill up in between.
    if (!_isKept) {
        pollfd crowded{.fd = _crowded, .events = POLLIN, .revents = 0};
        // Without a `_crowded` descriptor, -1, poll skips the entry and gives 0, which reads as
        // not crowded. A body left partly unread also ends the connection, as `_read` is then
        // short of `_end`.
        _isKept = _isPersistent && _framing.isEnded() && _read == _end && poll(&crowded, 1, 0) == 0;
        pollfd busy{.fd = _busy, .events = POLLIN, .revents = 0};
        // Here -1 needs its own test: poll would give 0 for it too, and so grant the longer wait.
        _nextIdle = _busy >= 0 && poll(&busy, 1, 0) == 0 ? _limits.idleAtEase : _limits.idle;
    }
    return *_isKept;
}

bool Connection::endRequest(bool isAnswered) {
    // If `isKept` was not called for this request, no answer promised to stay open, and the
    // connection ends.
    if (!isAnswered || !_isKept.value_or(false) || !awaitDelivery())
        return false;
    // What follows the request is the beginning of the next.
    _buffer.erase(0, _end);
    if (_buffer.capacity() > KEPT_BUFFER_BYTES)
        _buffer.shrink_to_fit();
    _read = 0;
    _end = 0;
    // Leftover bytes are the start of the next request, so it counts as begun: the silence limit
    // applies to it instead of the idle one, and it does not give way to others.
    _received = _buffer.size();
    _sent = 0;
    _awaited = Clock::now();
    _idle = _nextIdle;
    // The larger of the two, so that a deadline shorter than the idle wait does not cut that wait
    // off. `receive` sets the deadline anew at the first byte.
    _deadline = _awaited + std::max(_idle, _limits.deadline);
    _isLaterRequest = true;
    _range.reset();
    _isKept.reset();
    return true;
}

bool Connection::awaitDelivery() const {
    pollfd watched[] = {{.fd = _socket, .events = POLLIN, .revents = 0},
                        {.fd = _stopping, .events = POLLIN, .revents = 0},
                        {.fd = _crowded, .events = POLLIN, .revents = 0}};
    // SIOCOUTQ tells how many bytes the client has not yet acknowledged. Poll has no event for
    // that count reaching 0, hence the short waits: with 500 ms left it waits 20, with 7 left it
    // waits 7. If the count cannot be had, the answer passes for taken.
    for (int unsent = 0; ioctl(_socket, SIOCOUTQ, &unsent) == 0 && unsent > 0;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        const int ready =
            poll(watched, std::size(watched), static_cast<int>(std::min(left, DELIVERY_CHECK).count()));
        if (ready < 0 && !isInterrupted())
            return false;
        // The next request may begin before the client has acknowledged all of the answer.
        if (ready > 0)
            return watched[0].revents != 0 && watched[1].revents == 0 && watched[2].revents == 0;
    }
    return true;
}

void Connection::refuse(int status, std::string_view header) {
    // A status line after part of an answer would be read as more of that answer.
    if (_sent > 0)
        return;
    // Written without taking memory, as it also answers when there is none.
    char answer[256];
    const int size = std::snprintf(answer, sizeof answer,
                                   "HTTP/1.1 %d %s\r\nContent-Length: 0\r\nConnection: close\r\n%.*s%s\r\n",
                                   status, reasonOf(status).data(), static_cast<int>(header.size()),
                                   header.data(), header.empty() ? "" : "\r\n");
    // `snprintf` returns the length it wanted, or a negative number on failure. Clamping to 0 and
    // 255 keeps the write inside the buffer and leaves out the closing zero.
    write(answer, static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(sizeof answer) - 1)));
}

bool Connection::is_readable() const {
    // Bytes already in the buffer no longer show on the socket, so polling for them could wait in
    // vain.
    return _read < _end || await(POLLIN, readableUntil());
}

bool Connection::is_writable() const {
    return await(POLLOUT, _deadline);
}

ssize_t Connection::read(char* data, size_t size) {
    if (_read == _end) {
        // Nothing past a request's end is its own, and nothing past a refused byte is read.
        if (_framing.isEnded())
            return 0;
        if (_framing.isRefused())
            return -1;
        // Nothing is lost: a framing that is neither ended nor refused has taken the whole buffer,
        // and all of that has been read. A long body thus does not pile up here.
        _buffer.clear();
        _read = 0;
        if (const ssize_t received = receive(); received <= 0)
            return received;
        _end = _framing.take(_buffer);
    }
    const std::size_t given = std::min(size, _end - _read);
    std::memcpy(data, _buffer.data() + _read, given);
    _read += given;
    return static_cast<ssize_t>(given);
}

// Sends everything or returns -1. `_sent` grows with each partial send, so after a failure
// `refuse` still knows that an answer has begun.
ssize_t Connection::write(const char* data, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_DONTWAIT leaves the waiting to `await` and its deadline; MSG_NOSIGNAL turns a write
        // to a closed connection into an error instead of a SIGPIPE that could end the process.
        const ssize_t count = ::send(_socket, data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            _sent += static_cast<std::size_t>(count);
        } else if (!(count < 0 && (isInterrupted() || (errno == EAGAIN && await(POLLOUT, _deadline)))))
            return -1;
    }
    return static_cast<ssize_t>(sent);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    addressOf(_socket, ip, port, getpeername);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    addressOf(_socket, ip, port, getsockname);
}

bool Connection::await(short events, Clock::time_point until) const {
    // A connection that waits for its next request gives way to those that wait for a worker.
    const bool givesWay = _isLaterRequest && _received == 0;
    // And one that was given the longer wait has the shorter one once half the workers are held.
    const bool mayHurry = givesWay && _idle > _limits.idle;
    // Poll ignores entries whose descriptor is -1, which switches off the signals that do not
    // apply and keeps the indexes fixed.
    pollfd watched[] = {{.fd = _socket, .events = events, .revents = 0},
                        {.fd = _stopping, .events = POLLIN, .revents = 0},
                        {.fd = givesWay ? _crowded : -1, .events = POLLIN, .revents = 0},
                        {.fd = mayHurry ? _busy : -1, .events = POLLIN, .revents = 0}};
    for (;;) {
        // Worked out again on each round, so interruptions do not lengthen the wait. Rounding up
        // lets 0.4 ms count as 1 and not as time run out.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(until, _deadline) - Clock::now());
        if (left.count() <= 0)
            return false;
        const int ready = poll(watched, std::size(watched), static_cast<int>(left.count()));
        if (ready < 0 && isInterrupted())
            continue;
        if (ready > 0 && watched[3].revents != 0 && watched[0].revents == 0) {
            // The shorter wait counts from `_awaited`, not from now. With an `idle` of 5 s, a
            // signal after 2 s leaves 3 more, and one after 8 s ends the wait on the next round.
            until = std::min(until, _awaited + _limits.idle);
            // The descriptor may stay readable, and poll would then return at once, round after
            // round.
            watched[3].fd = -1;
            continue;
        }
        // Stopping and crowding win over a socket that is ready. An error or hang-up on the socket
        // also counts as ready, and the send or receive that follows reports it.
        return ready > 0 && watched[0].revents != 0 && watched[1].revents == 0 && watched[2].revents == 0;
    }
}

Connection::Clock::time_point Connection::readableUntil() const {
    // The idle limit is a fixed moment, while the silence limit starts again at each wait, so slow
    // but steady bytes are held back by the deadline alone.
    return _received == 0 ? _awaited + _idle : Clock::now() + _limits.silence;
}

ssize_t Connection::receive() {
    for (;;) {
        if (_received >= MAX_REQUEST_BYTES || !await(POLLIN, readableUntil()))
            return -1;
        const std::size_t kept = _buffer.size();
        // At least 1, thanks to the check above, so a `recv` of 0 means the end of the stream and
        // not an empty request for bytes.
        const std::size_t room = std::min(RECEIVE_BYTES, MAX_REQUEST_BYTES - _received);
        _buffer.resize(kept + room);
        const ssize_t count = ::recv(_socket, _buffer.data() + kept, room, MSG_DONTWAIT);
        // Cuts the buffer back to what arrived, also after a failure, as `readHead` and `read`
        // take its size for the count of real bytes.
        _buffer.resize(kept + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count >= 0) {
            // A later request has its whole deadline from its first byte, however long it was awaited.
            if (count > 0 && _received == 0 && _isLaterRequest)
                _deadline = Clock::now() + _limits.deadline;
            _received += static_cast<std::size_t>(count);
            return count;
        }
        // Readiness can prove false by the time of the receive; EAGAIN then goes back to waiting.
        if (!isInterrupted() && errno != EAGAIN)
            return -1;
    }
}

int Connection::readFields(std::size_t blankLine) {
    const std::string_view head = std::string_view(_buffer).substr(0, blankLine);
    std::vector<std::string_view> lines;
    for (std::string_view rest = head; !rest.empty();) {
        // The LF is found each time, as the head stops just before the blank line and so ends with
        // one.
        const std::size_t lineEnd = rest.find('\n') + 1;
        // The library skips a line that ends without a carriage return; it would read another request.
        if (!rest.substr(0, lineEnd).ends_with(LINE_END))
            return BAD_REQUEST;
        lines.push_back(rest.substr(0, lineEnd - LINE_END.size()));
        rest.remove_prefix(lineEnd);
    }
    const std::string_view requestLine = lines.front();
    _method = base::beforeFirst(requestLine, " ");
    const std::string_view target = base::beforeFirst(base::afterFirst(requestLine, " "), " ");
    _path = base::beforeFirst(target, "?");
    // Must match exactly, so HTTP/1.0 or anything more after the version closes the connection
    // after its answer.
    _isPersistent = base::afterFirst(base::afterFirst(requestLine, " "), " ") == PERSISTENT_VERSION;

    std::optional<std::uint64_t> length;
    std::size_t codingLines = 0;
    std::vector<std::string> codings;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::size_t colon = line.find(':');
        // A blank before the colon, or at the line's start as a folded line has it, makes the line no
        // header, or another header, to another reader.
        if (colon == std::string_view::npos || !isFieldName(line.substr(0, colon)))
            return BAD_REQUEST;
        const std::string name = base::toLower(line.substr(0, colon));
        const std::string_view value = trimBlanks(line.substr(colon + 1));
        if (name == "content-length") {
            // A list of one length over and over is that length; two lengths are none.
            for (const std::string& element : base::split(value, ',')) {
                const auto stated = digitsValue(trimBlanks(element));
                if (!stated || (length && *length != *stated))
                    return BAD_REQUEST;
                length = stated;
            }
        } else if (name == "transfer-encoding") {
            ++codingLines;
            for (std::string& coding : listOf(value))
                codings.push_back(std::move(coding));
        } else if (name == "connection") {
            const auto options = listOf(value);
            if (std::find(options.begin(), options.end(), "close") != options.end())
                _isPersistent = false;
        }
    }

    // Counts lines, not codings: a Transfer-Encoding with an empty value names no coding, yet must
    // not pass for a request without the header. It gets 400.
    if (codingLines > 0) {
        // The library takes a body for chunked only when the header says that alone.
        const bool isChunkedAlone = codingLines == 1 && codings.size() == 1 && codings.front() == "chunked";
        if (isChunkedAlone && !length) {
            _framing = BodyFraming::chunked();
            return 0;
        }
        // `gzip, chunked` has a clear end but is not supported, so it gets 501. `chunked, gzip`, a
        // repeated `chunked`, or a length stated beside the coding gets 400.
        const bool isChunkedLast = !codings.empty() && codings.back() == "chunked" &&
                                   std::count(codings.begin(), codings.end(), "chunked") == 1;
        return isChunkedLast && !length ? NOT_IMPLEMENTED : BAD_REQUEST;
    }
    if (length && *length > MAX_BODY_BYTES)
        return PAYLOAD_TOO_LARGE;
    // No stated length means no body. Setting the framing here also replaces the one left by the
    // request before.
    _framing = BodyFraming::ofLength(length.value_or(0));
    return 0;
}

std::size_t Connection::takeRange(std::size_t headEnd) {
    constexpr std::string_view NAME = "range:";
    std::size_t ranges = 0;
    std::size_t lineStart = _buffer.find('\n') + 1;
    while (lineStart < headEnd) {
        const std::size_t lineEnd = _buffer.find('\n', lineStart) + 1;
        const std::string_view line(_buffer.data() + lineStart, lineEnd - lineStart);
        if (base::toLower(line.substr(0, NAME.size())) != NAME) {
            lineStart = lineEnd;
            continue;
        }
        // The value is copied before the erase, which shifts other text under `line`. `Range:
        // bytes=0-9` with its line end is 18 bytes: past the name's 6 and without the last 2
        // remain 10, trimmed to `bytes=0-9`, and `headEnd` falls by 18. `lineStart` stays, as the
        // next line has moved there.
        if (++ranges == 1)
            _range = std::string(trimBlanks(line.substr(NAME.size(), line.size() - NAME.size() - 2)));
        _buffer.erase(lineStart, line.size());
        headEnd -= line.size();
    }
    // With no such line `_range` is empty, and the count, tested first, keeps it from being read.
    // Several lines, or one too long, leave the request as if it had asked for no range.
    if (ranges != 1 || _range->size() > MAX_RANGE_BYTES)
        _range.reset();
    return headEnd;
}

} // namespace server
