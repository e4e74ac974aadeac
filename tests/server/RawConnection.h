#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// A loopback connection that sends what it is told to, when it is told to, and reads the bare answer.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(_socket); }

    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool connected() const { return _connected; }
    [[nodiscard]] int descriptor() const { return _socket; }

    /// Sends as much as the server takes in; it may stop reading, or answer and close, before the end.
    void send(std::string_view text) const {
        while (!text.empty()) {
            pollfd watched{.fd = _socket, .events = POLLOUT, .revents = 0};
            if (poll(&watched, 1, GIVE_UP_MS) <= 0 || (watched.revents & (POLLERR | POLLHUP)) != 0)
                return;
            const ssize_t sent = ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent <= 0)
                return;
            text.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// Whether the server has answered or let the connection go.
    [[nodiscard]] bool isEndedByServer(std::chrono::milliseconds wait = {}) const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
    }

    /// What the server sends while the client falls silent, until it ends the connection or stops sending.
    [[nodiscard]] std::string answer() const {
        std::string answer;
        char piece[4096];
        while (isEndedByServer(std::chrono::milliseconds(GIVE_UP_MS))) {
            const ssize_t count = recv(_socket, piece, sizeof piece, 0);
            if (count <= 0)
                break;
            answer.append(piece, static_cast<std::size_t>(count));
        }
        return answer;
    }

    /// The status of the answer that the server gives while the client falls silent, or 0 for none.
    [[nodiscard]] int status() const {
        const std::string answer = this->answer();
        constexpr std::string_view VERSION = "HTTP/1.1 ";
        int status = 0;
        if (answer.starts_with(VERSION))
            std::from_chars(answer.data() + VERSION.size(), answer.data() + answer.size(), status);
        return status;
    }

private:
    /// Far shorter than the server's limits in the tests that wait for an answer.
    static constexpr int GIVE_UP_MS = 3'000;

    int _socket;
    bool _connected = false;
};

} // namespace server
