// Clients that hold connections open, slowly or idly, on loopback. Each test is bounded in clients and time.

#include "server/ContentServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A server folder with nothing but a listing.
struct Folder {
    Folder() {
        fs::create_directories(path);
        std::ofstream(path / "version.xml") << "<data/>";
    }
    ~Folder() { fs::remove_all(path); }

    fs::path path = fs::temp_directory_path() / ("zok-crowd-test-" + std::to_string(getpid()));
};

/// A connection that sends what it is told to, when it is told to.
class Connection {
public:
    explicit Connection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() { close(_socket); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] bool connected() const { return _connected; }

    void send(std::string_view text) const { ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Whether the server has answered or let the connection go.
    [[nodiscard]] bool isEndedByServer() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, 0) > 0;
    }

private:
    int _socket;
    bool _connected = false;
};

/// Begins a request and then drips one header line every `interval`, until it is stopped or its time is up.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds interval, std::chrono::seconds longest) {
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<Connection>(port));
            clients.back()->send("GET /pl/ HTTP/1.1\r\nHost: localhost\r\n");
        }
        _dripper = std::thread([this, interval, until = std::chrono::steady_clock::now() + longest] {
            while (!_stop && std::chrono::steady_clock::now() < until) {
                for (const auto& client : clients)
                    client->send("X-Slow: 1\r\n");
                std::this_thread::sleep_for(interval);
            }
        });
    }
    ~SlowClients() {
        _stop = true;
        _dripper.join();
    }

    std::vector<std::unique_ptr<Connection>> clients;

private:
    std::atomic<bool> _stop = false;
    std::thread _dripper;
};

TEST(Crowd, SlowAndIdleClientsLeaveRoomForARequest) {
    const Folder folder;
    const ContentServer server(folder.path, 0);
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<Connection>(server.port()));
    // More than any machine's default number of workers, and each of them drips faster than any timeout.
    const SlowClients slow(server.port(), 80, 300ms, 30s);
    std::this_thread::sleep_for(200ms);

    // A generous bound: with the workers held, no answer comes before the slow clients give up.
    httplib::Client client(server.address());
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    const auto answer = client.Get("/pl/");
    ASSERT_TRUE(answer) << "no answer: " << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "<data/>");
}

TEST(Crowd, AConnectionIsCutAtItsDeadlineThoughItNeverFallsSilent) {
    const Folder folder;
    const ContentServer server(folder.path, 0, {.deadline = 1s});
    const SlowClients slow(server.port(), 1, 100ms, 15s);
    ASSERT_TRUE(slow.clients.front()->connected());

    bool isCut = false;
    for (const auto giveUp = std::chrono::steady_clock::now() + 10s;
         !isCut && std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(100ms);
        isCut = slow.clients.front()->isEndedByServer();
    }
    EXPECT_TRUE(isCut);
}

} // namespace
} // namespace server
