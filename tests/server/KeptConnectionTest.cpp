// A connection that carries one request after another, and what ends it.

#include "server/ContentServer.h"

#include "amf/Packet.h"
#include "base/Text.h"
#include "server/RawConnection.h"

#include <gmock/gmock.h>

#include <charconv>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Every byte equals its own offset, so the range 5-5 must yield "5", and a range from 10 starts
// just past the last byte.
constexpr std::string_view OWL = "0123456789";

/// A listing, a module large enough to be worth compressing, and a sound.
struct Folder {
    // The directories come first because an ofstream does not create them. All streams are closed
    // by the time the constructor returns, so a server made afterwards finds whole files.
    Folder() {
        fs::create_directories(path / "modules");
        fs::create_directories(path / "files");
        std::ofstream(path / "version.xml")
            << "<data><item><type>water</type><xmlCmsUrl>/pl/water</xmlCmsUrl>"
               "</item></data>";
        std::ofstream module(path / "modules/water.xml");
        for (int i = 0; i < 100; ++i)
            module << "<item>woda " << i << "</item>\n";
        std::ofstream(path / "files/owl.mp3") << OWL;
    }
    // Declare the folder before the server that reads it, as the tests here do, so that the server
    // is destroyed first.
    ~Folder() { fs::remove_all(path); }
    // A copy would name the same directory, and the first of the two to be destroyed would delete
    // it for both.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The process id keeps test programs that run at once apart. Within one process the path is
    // the same every time, so two folders must not exist together.
    fs::path path = fs::temp_directory_path() / base::concat("zok-kept-test-", getpid());
};

struct Answer {
    /// 0 when the connection ended before the answer was whole.
    int status = 0;
    // The status line and header lines, with the last line end but without the blank line. A check
    // for "\r\nName: value\r\n" therefore matches the last header too.
    std::string head;
    std::string body;
};

/// Reads the next answer off the connection, after what was read of it before and is `pending`.
Answer readAnswer(const RawConnection& connection, std::string& pending, bool isToHead = false) {
    // Appends one piece to `pending`. It gives false after 3s of silence, at the end of the
    // connection or on an error; a count of -1 is raised to 0 so that it cannot become a huge
    // size.
    const auto receive = [&] {
        char piece[4096];
        if (!connection.isEndedByServer(3s))
            return false;
        const ssize_t count = recv(connection.descriptor(), piece, sizeof piece, 0);
        pending.append(piece, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return count > 0;
    };
    std::size_t headEnd = 0;
    // The search starts from the beginning again after every piece, because the four bytes sought
    // may be split between two pieces.
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos)
        if (!receive())
            return {};
    Answer answer{.head = pending.substr(0, headEnd + 2)};
    // Stays 0 when the head states no length, so such an answer is taken to have an empty body.
    std::size_t length = 0;
    // The leading line end ties the match to the start of a header line. The 18 used below is the
    // length of the sought text: 2 for the line end, 14 for the name, 2 for the colon and blank.
    if (const auto field = base::toLower(answer.head).find("\r\ncontent-length: ");
        field != std::string::npos)
        std::from_chars(answer.head.data() + field + 18, answer.head.data() + answer.head.size(), length);
    // An answer to HEAD may state the length that GET would have, but no body follows. Waiting for
    // it would time out and report status 0.
    if (isToHead)
        length = 0;
    while (pending.size() < headEnd + 4 + length)
        if (!receive())
            return {};
    // The number starts after the nine characters of "HTTP/1.1 ", and parsing stops at the blank
    // behind it.
    std::from_chars(answer.head.data() + 9, answer.head.data() + answer.head.size(), answer.status);
    answer.body = pending.substr(headEnd + 4, length);
    // Takes away just this answer. With pipelined requests the rest is already the start of the
    // next one, so the caller must pass the same `pending` again.
    pending.erase(0, headEnd + 4 + length);
    return answer;
}

// `lines` holds the request line and headers, each with its line end, but not the blank line that
// closes the head; text() and alone() add that. The body must already be framed as the headers
// say.
struct Request {
    std::string lines;
    std::string body;

    bool isToHead() const { return lines.starts_with("HEAD "); }
    std::string text() const { return lines + "\r\n" + body; }
    std::string alone() const { return lines + "Connection: close\r\n\r\n" + body; }
};

// Sixteen digits are enough for a 64-bit size. to_chars writes no terminating null, so the string
// is built from the start and the end that it returns: 4096 gives "1000".
std::string hexadecimal(std::size_t number) {
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), number, 16).ptr};
}

/// The body in two chunks, the first with an extension.
std::string inTwoChunks(std::string_view body) {
    // "hello" splits into "he" and "llo" and becomes "2;a=b", "he", "3", "llo", "0" and an empty
    // line. The body needs at least two bytes, since an empty first half would be written as the
    // size 0, which ends a chunked body.
    const std::string_view first = body.substr(0, body.size() / 2);
    const std::string_view second = body.substr(first.size());
    return base::concat(hexadecimal(first.size()), ";a=b\r\n", first, "\r\n", hexadecimal(second.size()),
                        "\r\n", second, "\r\n0\r\n\r\n");
}

/// Whether the connection has been ended by the server, cleanly and with nothing more sent.
bool isEndedCleanly(const RawConnection& connection) {
    // recv gives 0 for an orderly end, 1 if another byte was sent and -1 after a reset, so both of
    // the latter count as not clean.
    char byte = 0;
    return connection.isEndedByServer(3s) && recv(connection.descriptor(), &byte, 1, 0) == 0;
}

// The server is built from the folder's path, so the order of these members matters: the folder is
// made first and removed last.
class KeptConnection : public testing::Test {
protected:
    Folder folder;
    ContentServer server{folder.path, 0};
};

// Collects the answer to each request on a connection of its own, then sends the same list over
// one connection, first turn by turn and then all at once, and compares. A body byte too many or
// too few would shift every message behind it.
TEST_F(KeptConnection, AnswersEachRequestInTurnAsItWouldAnswerItAlone) {
    const std::string call = amf::encodeCall("ZokService.setDeviceId", {"token", "ios"});
    const std::string length = std::to_string(call.size());
    // The list mixes compressed, partial, empty and failed answers with bodies framed in both
    // ways. The first call states its length twice in one header, and as the two agree the
    // connection can still be kept.
    const std::vector<Request> requests = {
        {"GET /pl/ HTTP/1.1\r\nHost: x\r\n", ""},
        {"GET /pl/water HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n", ""},
        {"GET /pl/water HTTP/1.1\r\nHost: x\r\n", ""},
        {"GET /files/owl.mp3 HTTP/1.1\r\nRange: bytes=5-5\r\n", ""},
        {"HEAD /files/owl.mp3 HTTP/1.1\r\n", ""},
        {"GET /files/nothing.mp3 HTTP/1.1\r\n", ""},
        {"GET /files/owl.mp3 HTTP/1.1\r\nRange: bytes=10-\r\n", ""},
        {"POST /amf HTTP/1.1\r\nContent-Length: " + length + ", " + length + "\r\n", call},
        {"POST /amf HTTP/1.1\r\nTransfer-Encoding: chunked\r\n", inTwoChunks(call)},
        {"POST /pl/ HTTP/1.1\r\nContent-Length: 0\r\n", ""},
        {"GET /files/owl.mp3 HTTP/1.1\r\n", ""},
    };
    std::vector<Answer> alone;
    for (const Request& request : requests) {
        const RawConnection connection(server.port());
        connection.send(request.alone());
        std::string pending;
        alone.push_back(readAnswer(connection, pending, request.isToHead()));
        // Stops the test here, because a 0 kept as the expected status would later match an answer
        // that failed to arrive.
        ASSERT_NE(alone.back().status, 0) << request.lines;
        EXPECT_THAT(alone.back().head, HasSubstr("\r\nConnection: close\r\n")) << request.lines;
    }
    // Fixed expectations for a few answers; the comparison below would accept an answer that is
    // wrong in the same way both times.
    EXPECT_EQ(alone[0].body, "<data><item><type>water</type><xmlCmsUrl>/pl/water</xmlCmsUrl></item></data>");
    EXPECT_THAT(alone[1].head, HasSubstr("Content-Encoding: gzip"));
    EXPECT_EQ(alone[3].body, "5");
    EXPECT_EQ(alone[10].body, OWL);

    for (const bool isPipelined : {false, true}) {
        const RawConnection connection(server.port());
        if (isPipelined)
            for (const Request& request : requests)
                connection.send(request.text());
        // Lives as long as the connection, since one read may bring the end of one answer together
        // with the start of the next.
        std::string pending;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (!isPipelined)
                connection.send(requests[i].text());
            const Answer answer = readAnswer(connection, pending, requests[i].isToHead());
            EXPECT_EQ(answer.status, alone[i].status) << requests[i].lines;
            EXPECT_EQ(answer.body, alone[i].body) << requests[i].lines;
            EXPECT_THAT(answer.head,
                        AllOf(HasSubstr("\r\nKeep-Alive: timeout=10\r\n"), Not(HasSubstr("close"))))
                << requests[i].lines;
        }
        // Anything left over would be bytes that belong to no answer, such as a body sent after a
        // HEAD.
        EXPECT_EQ(pending, "");
    }
}

TEST(KeptConnectionTimes, AConnectionIdleForItsIdleTimeIsClosedAndALaterRequestFindsItClosed) {
    const Folder folder;
    // Both idle times are equal, so the number of free workers makes no difference, and the 30s
    // limits lie far beyond the 3s that the checks wait.
    const ContentServer server(folder.path, 0,
                               {.deadline = 30s, .idle = 300ms, .idleAtEase = 300ms, .silence = 30s});
    const RawConnection connection(server.port());
    connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    std::string pending;
    EXPECT_EQ(readAnswer(connection, pending).body, OWL);
    EXPECT_TRUE(isEndedCleanly(connection));

    connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    char byte = 0;
    // The closed connection may show as an orderly end, 0, or as a reset, -1; just a byte received
    // would be an answer.
    EXPECT_LE(recv(connection.descriptor(), &byte, 1, 0), 0) << "an answer on a closed connection";
}

TEST(KeptConnectionTimes, EachRequestHasItsOwnDeadlineAndIdleTime) {
    const Folder folder;
    // Ten pauses of 400ms add up to 4s, past both limits, while each single pause stays below
    // them. A limit counted over the whole connection would cut it midway.
    const ContentServer server(folder.path, 0, {.deadline = 2s, .idle = 1s, .idleAtEase = 1s});
    const RawConnection connection(server.port());
    std::string pending;
    // Twice as long as the deadline, in all.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(400ms);
        connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
        EXPECT_EQ(readAnswer(connection, pending).body, OWL) << "request " << i;
    }
}

// A user opens pages a few seconds apart; a crowd of idle clients must not keep the workers.
TEST(KeptConnectionTimes, AConnectionWaitsLongerForItsNextRequestWhileMostWorkersAreFree) {
    const Folder folder;
    const ContentServer server(
        folder.path, 0, {.deadline = 30s, .idle = 300ms, .idleAtEase = 2s, .silence = 30s, .workers = 4});
    // The connection under test holds a worker itself, so one other makes two of the four. The
    // last case promises 2s but is still cut early, as the workers held are counted again while it
    // waits.
    const struct {
        const char* when;
        /// Others that hold a worker before the answer, and after it.
        int before, after;
        const char* keptFor;
        bool isKept;
    } cases[] = {
        {"at ease", 0, 0, "timeout=2", true},
        {"half the workers held", 1, 0, "timeout=0", false},
        {"half the workers held once the answer was given", 0, 1, "timeout=2", false},
    };
    // The holders belong to one round, so their connections close before the next case sets up its
    // own.
    for (const auto& [when, before, after, keptFor, isKept] : cases) {
        // Each holds a worker with a request that has begun.
        std::vector<std::unique_ptr<RawConnection>> holders;
        // The blank line is left out, so the request stays unfinished and occupies a worker. The
        // pause, taken even for a count of 0, gives the server time to hand the connections out.
        const auto hold = [&](int count) {
            for (int i = 0; i < count; ++i) {
                holders.push_back(std::make_unique<RawConnection>(server.port()));
                holders.back()->send("GET /files/owl.mp3 HTTP/1.1\r\n");
            }
            std::this_thread::sleep_for(200ms);
        };
        hold(before);
        const RawConnection connection(server.port());
        connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
        std::string pending;
        EXPECT_THAT(readAnswer(connection, pending).head, HasSubstr("Keep-Alive: " + std::string(keptFor)))
            << when;
        hold(after);
        // With the 200ms in hold() this makes about 1s since the answer: past the idle time of
        // 300ms, short of the 2s at ease.
        std::this_thread::sleep_for(800ms);
        connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
        // On a closed connection readAnswer returns an empty Answer, hence the empty body.
        EXPECT_EQ(readAnswer(connection, pending).body, isKept ? OWL : "") << when;
    }
}

// A request that begins late in its connection's idle time has its whole deadline.
TEST(KeptConnectionTimes, ALaterRequestHasItsDeadlineFromItsFirstByte) {
    const Folder folder;
    // The request starts 3s after the answer, within the 4s of idle time, and takes 1.2s, within
    // its 2s deadline. Counted from the accept or the previous answer, the deadline would have
    // passed before its first byte.
    const ContentServer server(folder.path, 0, {.deadline = 2s, .idle = 300ms, .idleAtEase = 4s});
    const RawConnection connection(server.port());
    connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    std::string pending;
    EXPECT_EQ(readAnswer(connection, pending).body, OWL);
    std::this_thread::sleep_for(3s);
    connection.send("GET /files/owl.mp3 HTTP/1.1\r\n");
    std::this_thread::sleep_for(1200ms);
    connection.send("\r\n");
    EXPECT_EQ(readAnswer(connection, pending).body, OWL);
}

// The answer waits in the connection's queue while the client reads nothing, as it would on a slow line.
TEST(KeptConnectionTimes, TheIdleTimeBeginsOnceTheClientHasTakenTheAnswer) {
    const Folder folder;
    const std::string large(1024 * 1024, 'a');
    std::ofstream(folder.path / "files/large.bin") << large;
    // The client sleeps for 1s, over three times the idle time, before it reads. If the idle time
    // ran from the moment the answer was written, the second request would find the connection
    // closed.
    const ContentServer server(folder.path, 0,
                               {.deadline = 30s, .idle = 300ms, .idleAtEase = 300ms, .silence = 30s});
    const RawConnection connection(server.port());
    connection.send("GET /files/large.bin HTTP/1.1\r\n\r\n");
    std::this_thread::sleep_for(1s);
    std::string pending;
    EXPECT_EQ(readAnswer(connection, pending).body, large);
    connection.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(readAnswer(connection, pending).body, OWL);
}

TEST_F(KeptConnection, EndsWithTheAnswerToARequestThatItCannotBeSureToHaveReadToItsEnd) {
    // The size is hexadecimal, so one chunk carries 4096 bytes and the three sent below carry
    // 12288.
    const std::string chunk = "1000\r\n" + std::string(0x1000, 'a') + "\r\n";
    const struct {
        std::string_view what;
        std::string sent;
        int status;
    } cases[] = {
        {"a body that no route reads", "POST /pl/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", 405},
        {"a call past its bound",
         "POST /amf HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk + chunk + chunk, 413},
        // The library reads a size of "0x5" as 5, where a stricter reader sees none.
        {"a chunk size that readers could read apart",
         "POST /amf HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n0\r\n\r\n", 400},
        {"a chunk without its line end",
         "POST /amf HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\naX\r\n0\r\n\r\n", 400},
        {"a request that ends the connection", "GET /pl/ HTTP/1.1\r\nConnection: keep-alive, close\r\n\r\n",
         200},
        {"an HTTP/1.0 request", "GET /pl/ HTTP/1.0\r\n\r\n", 200},
    };
    for (const auto& [what, sent, status] : cases) {
        const RawConnection connection(server.port());
        // A well-formed request follows in every case. If the server read on from a place it had
        // misjudged, or kept the connection, a second answer would show up in the checks below.
        connection.send(sent + "GET /pl/ HTTP/1.1\r\n\r\n");
        std::string pending;
        const Answer answer = readAnswer(connection, pending);
        EXPECT_EQ(answer.status, status) << what;
        EXPECT_THAT(answer.head, HasSubstr("\r\nConnection: close\r\n")) << what;
        EXPECT_EQ(pending, "") << what;
        // Closing a socket with unread input can reset the connection, which fails this check, so
        // the request left unanswered must not cause a reset.
        EXPECT_TRUE(isEndedCleanly(connection)) << what;
    }
}

TEST(KeptConnectionCrowd, AConnectionGivesUpItsWorkerToOneThatWaitsForIt) {
    const Folder folder;
    // The idle and silence limits are 30s, so within the 3s that the checks wait it is the waiting
    // connection that makes the holder give way.
    const ContentServer server(folder.path, 0, {.idle = 30s, .silence = 30s, .wait = 30s, .workers = 1});
    // One that waits for its next request, and one that is in the middle of its request, hold the worker.
    for (const bool isIdle : {true, false}) {
        const RawConnection holder(server.port());
        std::string pending;
        // Without the blank line the request is still under way; the idle round finishes it at
        // once and reads the answer.
        holder.send("GET /files/owl.mp3 HTTP/1.1\r\n");
        if (isIdle) {
            holder.send("\r\n");
            EXPECT_EQ(readAnswer(holder, pending).status, 200);
        }
        const RawConnection waiting(server.port());
        // Asks for the connection to end, so that the single worker is free again for the next
        // round.
        waiting.send("GET /files/owl.mp3 HTTP/1.1\r\nConnection: close\r\n\r\n");
        // Time for the acceptor to queue it.
        std::this_thread::sleep_for(500ms);
        // A request under way is not cut off: it gets its whole answer, which then announces the
        // close.
        if (!isIdle) {
            holder.send("\r\n");
            const Answer answer = readAnswer(holder, pending);
            EXPECT_EQ(answer.body, OWL);
            EXPECT_THAT(answer.head, HasSubstr("\r\nConnection: close\r\n"));
        }
        EXPECT_TRUE(isEndedCleanly(holder)) << (isIdle ? "idle" : "busy");
        std::string waited;
        EXPECT_EQ(readAnswer(waiting, waited).body, OWL) << (isIdle ? "idle" : "busy");
    }
}

// A connection waits in the queue for a moment even when a worker is free.
TEST(KeptConnectionCrowd, AConnectionKeepsItsWorkerWhileOthersFindWorkersFree) {
    const Folder folder;
    // With four workers and one kept connection, the short connections below find a worker free.
    // Their brief stay in the queue must not be taken for a lack of workers, or the kept one would
    // be closed.
    const ContentServer server(folder.path, 0, {.idle = 30s, .idleAtEase = 30s, .workers = 4});
    const RawConnection kept(server.port());
    std::string pending;
    kept.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(readAnswer(kept, pending).body, OWL);
    for (int i = 0; i < 100; ++i) {
        const RawConnection other(server.port());
        other.send("GET /files/owl.mp3 HTTP/1.1\r\nConnection: close\r\n\r\n");
        std::string otherPending;
        EXPECT_EQ(readAnswer(other, otherPending).body, OWL);
    }
    // Sent on the first connection again, so an answer shows that it outlived the hundred others.
    kept.send("GET /files/owl.mp3 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(readAnswer(kept, pending).body, OWL);
}

} // namespace
} // namespace server
