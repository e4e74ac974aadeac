#include "server/Connection.h"

#include "base/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace server {
namespace {

constexpr int URI_TOO_LONG = 414;
constexpr int HEADERS_TOO_LARGE = 431;
/// What one receive takes at most.
constexpr std::size_t RECEIVE_BYTES = 16 * 1024;

std::string_view reasonOf(int status) {
    switch (status) {
    case URI_TOO_LONG:
        return "URI Too Long";
    case HEADERS_TOO_LARGE:
        return "Request Header Fields Too Large";
    case METHOD_NOT_ALLOWED:
        return "Method Not Allowed";
    case SERVICE_UNAVAILABLE:
        return "Service Unavailable";
    default:
        return "";
    }
}

/// Whether the header line has the name, in any case, with or without blanks before its colon.
bool isHeader(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || base::toLower(line.substr(0, name.size())) != name)
        return false;
    const std::size_t colon = line.find_first_not_of(" \t", name.size());
    return colon != std::string_view::npos && line[colon] == ':';
}

bool isInterrupted() {
    return errno == EINTR;
}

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

Connection::Connection(int socket, Clock::time_point accepted, const ConnectionLimits& limits, int stopping)
    : _socket(socket),
      _stopping(stopping),
      _accepted(accepted),
      _deadline(accepted + limits.deadline),
      _limits(limits) {}

Connection::~Connection() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
}

bool Connection::readHead() {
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
            if (lines > 0 && scanned == lineStart + 1 && _buffer[lineStart] == '\r') {
                takeRange(lineStart);
                return true;
            }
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

std::string_view Connection::method() const {
    return base::beforeFirst(_buffer, " ");
}

void Connection::refuse(int status) {
    if (_sent > 0)
        return;
    // Written without taking memory, as it also answers when there is none.
    char answer[128];
    const int size = std::snprintf(answer, sizeof answer,
                                   "HTTP/1.1 %d %s\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                                   reasonOf(status).data());
    write(answer, static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(sizeof answer) - 1)));
}

bool Connection::is_readable() const {
    return _read < _buffer.size() || await(POLLIN, readableUntil());
}

bool Connection::is_writable() const {
    return await(POLLOUT, _deadline);
}

ssize_t Connection::read(char* data, size_t size) {
    if (_read == _buffer.size()) {
        _buffer.clear();
        _read = 0;
        if (const ssize_t received = receive(); received <= 0)
            return received;
    }
    const std::size_t given = std::min(size, _buffer.size() - _read);
    std::memcpy(data, _buffer.data() + _read, given);
    _read += given;
    return static_cast<ssize_t>(given);
}

ssize_t Connection::write(const char* data, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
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
    pollfd watched[] = {{.fd = _socket, .events = events, .revents = 0},
                        {.fd = _stopping, .events = POLLIN, .revents = 0}};
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(until, _deadline) - Clock::now());
        if (left.count() <= 0)
            return false;
        const int ready = poll(watched, std::size(watched), static_cast<int>(left.count()));
        if (ready < 0 && isInterrupted())
            continue;
        return ready > 0 && watched[0].revents != 0 && watched[1].revents == 0;
    }
}

Connection::Clock::time_point Connection::readableUntil() const {
    return _received == 0 ? _accepted + _limits.idle : Clock::now() + _limits.silence;
}

ssize_t Connection::receive() {
    for (;;) {
        if (_received >= MAX_REQUEST_BYTES || !await(POLLIN, readableUntil()))
            return -1;
        const std::size_t kept = _buffer.size();
        const std::size_t room = std::min(RECEIVE_BYTES, MAX_REQUEST_BYTES - _received);
        _buffer.resize(kept + room);
        const ssize_t count = ::recv(_socket, _buffer.data() + kept, room, MSG_DONTWAIT);
        _buffer.resize(kept + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count >= 0) {
            _received += static_cast<std::size_t>(count);
            return count;
        }
        if (!isInterrupted() && errno != EAGAIN)
            return -1;
    }
}

void Connection::takeRange(std::size_t headEnd) {
    std::size_t ranges = 0;
    std::size_t lineStart = _buffer.find('\n') + 1;
    while (lineStart < headEnd) {
        const std::size_t lineEnd = _buffer.find('\n', lineStart) + 1;
        const std::string_view line(_buffer.data() + lineStart, lineEnd - lineStart);
        if (!isHeader(line, "range")) {
            lineStart = lineEnd;
            continue;
        }
        if (++ranges == 1)
            _range = std::string(base::trim(line.substr(line.find(':') + 1)));
        _buffer.erase(lineStart, line.size());
        headEnd -= line.size();
    }
    if (ranges != 1 || _range->size() > MAX_RANGE_BYTES)
        _range.reset();
}

} // namespace server
