// Clients that hold connections open, slowly or idly, on loopback. Each test is bounded in clients and time.

#include "server/ContentServer.h"
#include "server/ListingFolder.h"
#include "server/RawConnection.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/tcp.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;

struct Folder : ListingFolder {
    Folder() : ListingFolder("zok-crowd-test") {}
};

/// The length of the queue of connections not yet accepted that the system keeps for a listening port.
std::optional<std::uint32_t> acceptQueueLength(int port) {
    const int diagnosis = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header = {.nlmsg_len = sizeof question,
                       .nlmsg_type = SOCK_DIAG_BY_FAMILY,
                       .nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP,
                       .nlmsg_seq = 0,
                       .nlmsg_pid = 0};
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = 1U << TCP_LISTEN;
    send(diagnosis, &question, sizeof question, 0);

    std::optional<std::uint32_t> length;
    alignas(nlmsghdr) char answer[16 * 1024];
    for (bool isDone = false; !isDone;) {
        int left = static_cast<int>(recv(diagnosis, answer, sizeof answer, 0));
        isDone = left <= 0;
        for (auto* message = reinterpret_cast<nlmsghdr*>(answer); !isDone && NLMSG_OK(message, left);
             message = NLMSG_NEXT(message, left)) {
            isDone = message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR;
            const auto* listening = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            // For a listening socket, the most that may wait to be accepted.
            if (!isDone && ntohs(listening->id.idiag_sport) == port)
                length = listening->idiag_wqueue;
        }
    }
    close(diagnosis);
    return length;
}

/// Begins a request and then drips one header line every `interval`, until it is stopped or its time is up.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds interval, std::chrono::seconds longest) {
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<RawConnection>(port));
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

    std::vector<std::unique_ptr<RawConnection>> clients;

private:
    std::atomic<bool> _stop = false;
    std::thread _dripper;
};

TEST(Crowd, SlowAndIdleClientsLeaveRoomForARequest) {
    const Folder folder;
    const ContentServer server(folder.path, 0);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<RawConnection>(server.port()));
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

TEST(Crowd, AQuietConnectionIsCutAtItsIdleOrSilenceLimitLongBeforeItsDeadline) {
    const Folder folder;
    const struct {
        ConnectionLimits limits;
        std::string_view sent;
    } cases[] = {
        {{.deadline = 30s, .idle = 200ms, .silence = 30s}, ""},
        {{.deadline = 30s, .idle = 30s, .silence = 200ms}, "GET /pl/ HTTP/1.1\r\n"},
    };
    for (const auto& [limits, sent] : cases) {
        const ContentServer server(folder.path, 0, limits);
        const RawConnection quiet(server.port());
        quiet.send(sent);
        EXPECT_TRUE(quiet.isEndedByServer(3s)) << "after \"" << sent << '"';
    }
}

TEST(Crowd, TheDeadlineCountsFromTheAcceptThoughTheConnectionWaitsForAWorker) {
    const Folder folder;
    const ContentServer server(folder.path, 0, {.deadline = 2s, .idle = 30s, .wait = 30s, .workers = 1});
    // The first holds the one worker to its deadline, while the second waits for it.
    const SlowClients slow(server.port(), 2, 100ms, 15s);
    EXPECT_TRUE(slow.clients.back()->isEndedByServer(3s));
}

// One worker, held by a slow client: a connection is refused when it has waited too long for the worker,
// and at once when as many wait already as there are workers.
TEST(Crowd, AConnectionThatCannotHaveAWorkerInTimeIsRefused) {
    const struct {
        ConnectionLimits limits;
        int slowClients;
    } cases[] = {
        {{.deadline = 30s, .wait = 200ms, .workers = 1}, 1},
        {{.deadline = 30s, .wait = 30s, .workers = 1}, 2},
    };
    for (const auto& [limits, slowClients] : cases) {
        const Folder folder;
        const ContentServer server(folder.path, 0, limits);
        const SlowClients slow(server.port(), slowClients, 100ms, 15s);

        httplib::Client client(server.address());
        client.set_read_timeout(3s);
        const auto answer = client.Get("/pl/");
        ASSERT_TRUE(answer) << "no answer: " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 503) << slowClients << " slow clients";
    }
}

TEST(Crowd, TheQueueOfConnectionsNotYetAcceptedIsAsLongAsTheSystemAllows) {
    const Folder folder;
    const ContentServer server(folder.path, 0);
    std::uint32_t longest = 0;
    std::ifstream("/proc/sys/net/core/somaxconn") >> longest;
    EXPECT_EQ(acceptQueueLength(server.port()), longest);
}

} // namespace
} // namespace server
