/*
 * Runs the HTTP client end to end against real loopback servers and checks what reaches the caller
 * and what reached the server. Most tests script a Qt server that lives on the test's own thread,
 * so it answers while the test runs the event loop, which waiting for an answer does. A test sets
 * the scripted pieces first, sends requests, then compares the body, or its absence, with counts
 * of requests and connections. Answers without end come from plain sockets on threads of their own
 * and are judged by the process's memory and read totals. A server that meters its bytes stands
 * for a slow line, and a TLS server with a self-signed certificate checks trust.
 */
#include "host/HttpNetwork.h"

#include "host/Disk.h"
#include "host/HttpReader.h"
#include "host/QtFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

namespace host {
namespace {

using platform::Bytes;

// These times depend on each other. A pause is shorter than silence, so an answer that drips a
// piece each pause is never silent; ten such pauses last 3000 ms, twice the prompt creep span, so
// the same answer does creep.
constexpr int SILENCE_MS = 1000;
constexpr int PROMPT_CREEP_MS = 1500;
constexpr int PAUSE_MS = 300;
// Limits the fixture's downloads and is also the limit most tests pass with a post, so a body of
// 1000 bytes fits and one of 1001 does not.
constexpr std::size_t LARGEST_ANSWER = 1000;
// How many requests of one kind it takes to occupy a server's connections for that kind; the next
// one has to wait.
constexpr int CONNECTIONS = 6;
/// What a module may be: a prompt download is held to its network's figure.
constexpr std::size_t DOWNLOAD = platform::Network::LARGEST_DOWNLOAD;

// The status goes in unchecked, so a caller can append header lines to it, as in "302
// Found\r\nLocation: /moved". The length is merely stated: giving 10 and then sending "half" makes
// an answer that is cut off.
QByteArray head(const QByteArray& status, int length) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

/// An answer after which the server waits for the next request.
QByteArray kept(const QByteArray& body) {
    // It has no Connection header, and HTTP/1.1 keeps a connection open unless told otherwise.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// A whole answer whose body comes `drop` bytes at a time.
std::vector<QByteArray> dripping(const QByteArray& body, int drop = 1) {
    // The head is a piece of its own, so "ok" makes three pieces and takes three pauses, 900 ms.
    std::vector<QByteArray> drops = {head("200 OK", int(body.size()))};
    // The last drop may be shorter, since mid() stops at the end of the body.
    for (qsizetype at = 0; at < body.size(); at += drop)
        drops.push_back(body.mid(at, drop));
    return drops;
}

/// A loopback server that answers every request with `pieces`, a pause apart, and then hangs up, unless
/// another request comes on the connection first. The first requests may be answered with `firstAnswers`
/// instead, one each. A connection that the client opens and never uses counts for nothing.
class Http : public test::QtFixture {
protected:
    // Listening without a port lets the system pick a free one, so the address can be put together
    // only afterwards.
    Http() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(server.nextPendingConnection()); });
    }

    // The patient kind of download, made through the fixture's network with its tight figures.
    Bytes get(const std::string& address) {
        return answerTo<Bytes>([&](auto done) { network.get(address, done); });
    }

    // Declared ahead of the network, so the network is destroyed first, while the server and the
    // counters still exist.
    QTcpServer server;
    std::string url;
    // Read when a request arrives, not when it is sent by the client, so a test must not change it
    // while requests are still on their way. An empty piece writes nothing and serves as a longer
    // pause.
    std::vector<QByteArray> pieces;
    // An entry with no pieces leaves its request unanswered. Entries go to requests in the order
    // they arrive, on whichever connection.
    std::deque<std::vector<QByteArray>> firstAnswers;
    // When false the server leaves the connection open after its answer, so its end is up to the
    // client.
    bool hangsUp = true;
    /// A request past this many on one connection is read, and the connection closed without an answer, as
    /// a server that has just given up waiting does.
    int answersPerConnection = std::numeric_limits<int>::max();
    // The heads and bodies of the requests on every connection, one after another; nothing clears
    // it during a test.
    std::string received;
    // Includes requests that were read and then refused with a closed connection.
    int requests = 0;
    // Counted at a connection's first bytes, not when it is accepted, so one opened in reserve
    // does not show up.
    int connections = 0;
    /// Those that have ended, whichever end closed them.
    int ended = 0;
    HttpNetwork network{
        {.silenceMs = SILENCE_MS, .promptCreepMs = PROMPT_CREEP_MS, .answerBytes = LARGEST_ANSWER}};

private:
    /// What the server knows of one connection.
    struct Peer {
        // Belongs to Qt and deletes itself after it disconnects.
        QTcpSocket* socket;
        // A child of the socket, so it goes when the socket goes.
        QTimer* hangUp;
        // Bytes received but not yet part of a whole request.
        std::string unread;
        bool used = false;
        int answered = 0;
    };

    // The peer's state is shared by the two handlers that capture it, and so lasts as long as the
    // socket's signal connections do.
    void serve(QTcpSocket* socket) {
        // The deletion is put off until the event loop is reached again, so the handler below that
        // counts the end still runs for the same signal.
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        auto peer = std::make_shared<Peer>(Peer{.socket = socket, .hangUp = new QTimer(socket)});
        peer->hangUp->setSingleShot(true);
        QObject::connect(peer->hangUp, &QTimer::timeout, socket, &QTcpSocket::disconnectFromHost);
        QObject::connect(socket, &QIODevice::readyRead, [this, peer] { take(*peer); });
        // Adds 0 for a connection that never carried a byte, and 1 otherwise, to match how
        // connections are counted.
        QObject::connect(socket, &QAbstractSocket::disconnected, [this, peer] { ended += peer->used; });
    }

    /// Each whole request: its head, and the body its length gives.
    void take(Peer& peer) {
        // One read may bring part of a request or more than one, so the bytes are gathered first
        // and whole requests are then cut off the front.
        const std::string news = peer.socket->readAll().toStdString();
        received += news;
        peer.unread += news;
        // The exchange gives the old value, so the connection is counted at its first bytes and
        // not again.
        if (!std::exchange(peer.used, true))
            ++connections;
        for (auto end = peer.unread.find("\r\n\r\n"); end != std::string::npos;
             end = peer.unread.find("\r\n\r\n")) {
            // Without such a header the search gives npos, and with one in a following request it
            // gives a place past this head's end; neither is less than the end, so the body counts
            // as empty. 16 is the length of "Content-Length: ".
            const auto stated = peer.unread.find("Content-Length: ");
            const std::size_t body = stated < end ? std::stoul(peer.unread.substr(stated + 16)) : 0;
            // Keeps what is there and waits for the rest of the body. The 4 is the blank line that
            // ends the head.
            if (peer.unread.size() < end + 4 + body)
                return;
            peer.unread.erase(0, end + 4 + body);
            // The next request has come in time, so the pending hang-up is called off before the
            // answer is scheduled.
            peer.hangUp->stop();
            // With a limit of 1, the second request raises the count to 2 and is the first to be
            // refused.
            if (++peer.answered > answersPerConnection) {
                ++requests;
                return peer.socket->disconnectFromHost();
            }
            reply(peer.socket, peer.hangUp);
        }
    }

    // Schedules the answer and returns at once; the pieces are written later from the event loop.
    void reply(QTcpSocket* socket, QTimer* hangUp) {
        ++requests;
        std::vector<QByteArray> answer = pieces;
        // Moved out rather than copied, and removed, so each entry answers a single request.
        if (!firstAnswers.empty()) {
            answer = std::move(firstAnswers.front());
            firstAnswers.pop_front();
        }
        int delayMs = 0;
        // The delay grows with each piece: three pieces leave at 300, 600 and 900 ms. The socket
        // is the timer's context, so pieces still due are dropped when the connection is gone.
        for (const QByteArray& piece : answer)
            QTimer::singleShot(delayMs += PAUSE_MS, socket, [socket, piece] { socket->write(piece); });
        // Starts the hang-up timer when the last piece is written, and it fires a pause later. Two
        // pieces leave at 300 and 600 ms, and the connection closes at 900 ms unless a request
        // stops the timer.
        if (hangsUp)
            QTimer::singleShot(delayMs, hangUp, [hangUp] { hangUp->start(PAUSE_MS); });
    }
};

TEST_F(Http, PostsABodyAndGivesTheAnswer) {
    pieces = {head("201 Created", 2) + "ok"};
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { network.post(url, "application/x-amf", "body", LARGEST_ANSWER, done); }),
              "ok");
    // The ending shows that the body follows the head's last line break directly and that nothing
    // comes after it.
    EXPECT_THAT(received,
                testing::AllOf(testing::HasSubstr("application/x-amf"), testing::EndsWith("\nbody")));
}

TEST_F(Http, APostReadsItsAnswerNoFurtherThanItAsks) {
    pieces = {head("200 OK", 5) + "hello"};
    // The limit is inclusive: five bytes pass a limit of 5, and a limit of 4 gives no body at all
    // rather than the first four bytes.
    const auto post = [&](std::size_t largest) {
        return answerTo<Bytes>(
            [&](auto done) { network.post(url, "application/x-amf", "call", largest, done); });
    };
    EXPECT_EQ(post(5), "hello");
    EXPECT_EQ(post(4), std::nullopt);
}

TEST_F(Http, AnAnswerIsReadInEachFramingAndNoFurtherThanItAsks) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // Each row frames a body of at most five bytes, or breaks the framing. Line ends are split
    // between writes in "chunks in pieces", and "3;x=y" is a chunk size with an extension that is
    // no part of the body. In "a chunk too large" the chunks add up to 2 + 4 = 6; in "a chunk
    // without its end" the two bytes are followed by "llo" where a line break belongs.
    const struct {
        const char* framing;
        std::vector<QByteArray> pieces;
        Bytes answer;
    } answers[] = {
        {"chunks", {chunked + "2\r\nhe\r\n3;x=y\r\nllo\r\n0\r\nTrailer: 1\r\n\r\n"}, "hello"},
        {"chunks in pieces", {chunked + "2\r", "\nh", "e\r\n3\r\nl", "lo\r\n0\r", "\n\r\n"}, "hello"},
        {"up to the end", {ok + "Connection: close\r\n\r\nhel", "lo"}, "hello"},
        {"after a continue", {"HTTP/1.1 100 Continue\r\n\r\n" + head("200 OK", 5) + "hello"}, "hello"},
        {"empty", {head("204 No Content", 0)}, ""},
        {"a chunk too large", {chunked + "2\r\nhe\r\n4\r\nllo!\r\n0\r\n\r\n"}, std::nullopt},
        {"too much up to the end", {ok + "\r\nhello!"}, std::nullopt},
        {"a length too large", {head("200 OK", 6)}, std::nullopt},
        {"a chunk without its end", {chunked + "2\r\nhello\r\n0\r\n\r\n"}, std::nullopt},
        {"chunks cut off", {chunked + "5\r\nhel"}, std::nullopt},
        {"compressed, yet not",
         {ok + "Content-Encoding: gzip\r\nContent-Length: 5\r\n\r\nhello"},
         std::nullopt},
        {"no HTTP", {"hello\r\n\r\n"}, std::nullopt},
    };
    // Pieces a pause apart would creep under the fixture's tight figures.
    HttpNetwork roomy{{.answerBytes = 5}};
    // Every framing goes through all three kinds of request, which must agree. The prompt one is
    // passed the larger module limit, yet the six-byte rows expect nothing of it, so the network's
    // own figure of 5 has to hold there too.
    for (const auto& [framing, answer, expected] : answers) {
        pieces = answer;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { roomy.post(url, "application/x-amf", "call", 5, done); }),
                  expected)
            << framing;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { roomy.get(url, done); }), expected) << framing;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { roomy.getPromptly(url, DOWNLOAD, done); }), expected)
            << framing;
    }
}

/// `plain` gzip-compressed.
QByteArray gzipped(const QByteArray& plain) {
    // A zeroed stream makes zlib use its default allocator. Adding 16 to the window bits asks for
    // a gzip wrapper instead of a zlib one.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY),
              Z_OK);
    // With room for the worst case, a single call can finish the stream, which is what the check
    // for Z_STREAM_END relies on.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(plain.size()))), '\0');
    // zlib's input pointer is not const, but compressing does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts off the unused room, which would otherwise follow the gzip data as stray bytes.
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// The size is written in hexadecimal: sixteen bytes are announced as "10". Empty data would give
// "0" and a blank line, which ends a chunked body.
QByteArray chunk(const QByteArray& data) {
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

TEST_F(Http, ADownloadUnfoldsACompressedAnswerNoFurtherThanItsLimit) {
    QByteArray plain;
    // 250 repeats of four bytes give exactly 1000; the truncation below keeps the size exact if
    // the limit is ever no multiple of four.
    while (plain.size() < qsizetype(LARGEST_ANSWER))
        plain += "zok ";
    plain.truncate(LARGEST_ANSWER);
    const QByteArray packed = gzipped(plain);
    // The packed form must stay far below the limit. Otherwise a client that counted compressed
    // bytes instead of unfolded ones could pass the rows that expect a failure.
    ASSERT_LT(packed.size() * 10, plain.size());
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // The last part is taken as whatever follows two thirds, so the remainder of the division is
    // not lost.
    const qsizetype third = packed.size() / 3;
    // The body unfolds to exactly the limit in the rows that succeed, and to 1001 bytes in
    // "unfolding past the limit". "Cut off" lacks just the last four bytes of gzip's eight-byte
    // trailer: the data itself is complete, yet the answer must fail. The middle chunk is broken
    // five bytes in, so that a write ends inside a chunk.
    const struct {
        const char* framing;
        std::vector<QByteArray> pieces;
        Bytes answer;
    } answers[] = {
        {"with a length",
         {ok + "Content-Length: " + QByteArray::number(packed.size()) + "\r\n\r\n" + packed},
         plain.toStdString()},
        {"in chunks and pieces",
         {chunked + chunk(packed.left(third)), chunk(packed.mid(third, third)).left(5),
          chunk(packed.mid(third, third)).mid(5) + chunk(packed.mid(2 * third)) + "0\r\n\r\n"},
         plain.toStdString()},
        {"up to the end", {ok + "\r\n" + packed.left(third), packed.mid(third)}, plain.toStdString()},
        {"unfolding past the limit", {ok + "\r\n" + gzipped(plain + "!")}, std::nullopt},
        {"a bomb", {ok + "\r\n" + gzipped(QByteArray(10 * 1000 * 1000, '\0'))}, std::nullopt},
        {"cut off", {ok + "\r\n" + packed.chopped(4)}, std::nullopt},
        {"more after its end", {ok + "\r\n" + packed + "more"}, std::nullopt},
        {"not compressed at all", {ok + "\r\n" + plain}, std::nullopt},
    };
    HttpNetwork roomy{{.answerBytes = LARGEST_ANSWER}};
    for (const auto& [framing, answer, expected] : answers) {
        pieces = answer;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { roomy.get(url, done); }), expected) << framing;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { roomy.getPromptly(url, DOWNLOAD, done); }), expected)
            << framing;
    }
    // Checked before the post below, while downloads are the one kind of request this fixture's
    // server has received.
    EXPECT_THAT(received, testing::HasSubstr("\r\nAccept-Encoding: gzip\r\n"));
    // A remote call asks for no compression, and takes none.
    pieces = answers[0].pieces;
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { roomy.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); }),
              std::nullopt);
}

TEST_F(Http, EveryKindOfFailureGivesNoBody) {
    // The rows that do not hang up can be ended by the client's silence limit alone. The oversized
    // row is one byte past the largest answer and is otherwise whole.
    const struct {
        const char* kind;
        std::vector<QByteArray> pieces;
        bool hangsUp = true;
    } failures[] = {
        {"not found", {head("404 Not Found", 2) + "no"}},
        {"no error, but no 2xx", {head("304 Not Modified", 0)}},
        {"cut off", {head("200 OK", 10) + "half"}},
        {"oversized", {head("200 OK", LARGEST_ANSWER + 1) + QByteArray(LARGEST_ANSWER + 1, 'x')}},
        {"silent", {}, false},
        {"silent halfway", {head("200 OK", 10) + "half"}, false},
    };
    const auto post = [&] {
        return answerTo<Bytes>(
            [&](auto done) { network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); });
    };
    // Both settings are set anew for each row, so a silent row does not leave the server's manner
    // to the next.
    for (const auto& failure : failures) {
        pieces = failure.pieces;
        hangsUp = failure.hangsUp;
        EXPECT_EQ(get(url), std::nullopt) << failure.kind;
        EXPECT_EQ(post(), std::nullopt) << failure.kind;
    }
    // The server stops listening, so a new connection to the same address is refused.
    server.close();
    EXPECT_EQ(get(url), std::nullopt) << "no connection";
    EXPECT_EQ(post(), std::nullopt) << "no connection";
}

TEST_F(Http, NeverReadsALocalFile) {
    // The file has to exist and be readable; otherwise the missing body below would prove nothing.
    ASSERT_TRUE(replaceFile(path("secret"), "secret", Readers::Anyone));
    const QByteArray file = "file://" + path("secret").toUtf8();
    // The location travels in the status argument, so one server answer covers the way by
    // redirect, after the direct way.
    pieces = {head("302 Found\r\nLocation: " + file, 0)};
    EXPECT_EQ(get(file.toStdString()), std::nullopt);
    EXPECT_EQ(get(url), std::nullopt);
}

TEST_F(Http, OnlyWhatAPageWaitsForEndsSoonWhenItsAnswerDrips) {
    const QByteArray dripped = "drip, drip";
    // If a pause were as long as silence, the dripping row would fail for that reason and show
    // nothing about creeping.
    static_assert(PAUSE_MS < SILENCE_MS);
    // Ten bytes, a pause each, take 3000 ms against a creep span of 1500 ms.
    ASSERT_GT(dripped.size() * PAUSE_MS, PROMPT_CREEP_MS);
    const std::vector<QByteArray> drops = dripping(dripped);
    const struct {
        std::vector<QByteArray> pieces;
        Bytes patient, prompt;
    } answers[] = {
        {{head("200 OK", 2) + "ok"}, "ok", "ok"},
        {drops, dripped.toStdString(), std::nullopt},
    };
    // The same slow answer must reach the patient download whole and be given up by the two kinds
    // of request that a page waits for.
    for (const auto& [answer, patient, prompt] : answers) {
        pieces = answer;
        EXPECT_EQ(get(url), patient);
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.getPromptly(url, DOWNLOAD, done); }), prompt);
        EXPECT_EQ(answerTo<Bytes>([&](auto done) {
                      network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done);
                  }),
                  prompt);
    }
}

TEST_F(Http, FollowsARedirectOnlyToTheSameSchemeHostAndPort) {
    // A second server on the same host but another port, which must not be contacted at all.
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    int strayRequests = 0;
    QObject::connect(&elsewhere, &QTcpServer::newConnection, [&] {
        ++strayRequests;
        elsewhere.nextPendingConnection()->write(head("200 OK", 5) + "stray");
    });
    const std::string port = std::to_string(server.serverPort());
    // A relative location and the full address of the same server are followed. The others differ
    // in one part each: port, host name or scheme. "localhost" counts as another host, although it
    // leads to the same machine.
    const std::pair<std::string, Bytes> redirects[] = {
        {"/moved", "ok"},
        {"http://127.0.0.1:" + port + "/moved", "ok"},
        {"http://127.0.0.1:" + std::to_string(elsewhere.serverPort()) + "/", std::nullopt},
        {"http://localhost:" + port + "/", std::nullopt},
        {"https://127.0.0.1:" + port + "/", std::nullopt},
    };
    for (const auto& [location, answer] : redirects) {
        requests = 0;
        // One redirect, then the usual answer, so whether "ok" arrives tells whether the redirect
        // was followed.
        firstAnswers = {{head("302 Found\r\nLocation: " + QByteArray::fromStdString(location), 0)}};
        pieces = {head("200 OK", 2) + "ok"};
        EXPECT_EQ(get(url), answer) << location;
        // Two requests mean that it was followed; one means that it was given up without a second
        // try.
        EXPECT_EQ(requests, answer ? 2 : 1) << location;
    }
    EXPECT_EQ(strayRequests, 0);

    // A 307 asks the client to repeat the same method and body, so a post that followed redirects
    // would send its call again.
    const QByteArray moved = head("307 Temporary Redirect\r\nLocation: /moved", 0);
    requests = 0;
    firstAnswers = {{moved}};
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); }),
              std::nullopt)
        << "a remote call goes nowhere else";
    EXPECT_EQ(requests, 1);
    // Five redirects take six requests, the last of which gets "ok". With six, the sixth request
    // is still answered with a redirect and the download ends without a body.
    for (const int redirects : {5, 6}) {
        firstAnswers.assign(std::size_t(redirects), {moved});
        EXPECT_EQ(get(url), redirects <= 5 ? Bytes("ok") : std::nullopt) << redirects << " redirects";
        firstAnswers.clear();
    }
}

TEST_F(Http, AConnectionWhoseAnswerEndedCleanlyCarriesTheNextRequest) {
    hangsUp = false;
    pieces = {kept("ok")};
    // Four rounds of three kinds make the 12 requests, and mixing the kinds shows that they share
    // the one connection left open.
    for (int time = 0; time < 4; ++time) {
        EXPECT_EQ(get(url), "ok");
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.getPromptly(url, DOWNLOAD, done); }), "ok");
        EXPECT_EQ(answerTo<Bytes>([&](auto done) {
                      network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done);
                  }),
                  "ok");
    }
    EXPECT_EQ(requests, 12);
    EXPECT_EQ(connections, 1) << "one, whichever kind of request";

    // After any of these the connection is closed, and the next request opens another.
    const struct {
        // The server does not hang up in these rows, so it is the client that must judge the
        // connection unfit, from the headers, the framing or the bytes left over.
        const char* answer;
        std::vector<QByteArray> pieces;
    } spent[] = {
        {"the server closes", {head("200 OK", 2) + "ok"}},
        {"up to the end", {"HTTP/1.1 200 OK\r\n\r\nok"}},
        {"more than its length", {kept("ok") + "!"}},
        {"a failure", {kept("").replace("200 OK", "404 Not Found")}},
        {"past the bound", {kept(QByteArray(LARGEST_ANSWER + 1, 'x'))}},
        {"a redirect, whose body is not read",
         {head("302 Found\r\nLocation: /moved", 0).replace("close", "keep-alive")}},
    };
    for (const auto& [answer, first] : spent) {
        firstAnswers = {first};
        // Taken before the spending request, which still goes on the connection left by the row
        // before. The next request then opens one more. For the redirect, the new connection is
        // opened while following it and is used again by the second request, so the count is the
        // same.
        const int before = connections;
        get(url);
        EXPECT_EQ(get(url), "ok") << answer;
        EXPECT_EQ(connections, before + 1) << answer;
    }
}

TEST_F(Http, AConnectionIdleForItsTimeIsClosedByTheApp) {
    constexpr int IDLE_MS = 1000;
    hangsUp = false;
    pieces = {kept("ok")};
    // Figures not named here keep their defaults; just the idle time is shortened.
    HttpNetwork idling{{.idleMs = IDLE_MS}};
    const auto fetch = [&] { return answerTo<Bytes>([&](auto done) { idling.get(url, done); }); };
    EXPECT_EQ(fetch(), "ok");
    // The condition is never met, so this merely lets a quarter of the idle time pass with the
    // event loop running.
    waitUntil([] { return false; }, std::chrono::milliseconds(IDLE_MS / 4));
    EXPECT_EQ(fetch(), "ok");
    EXPECT_EQ(connections, 1) << "used again within its idle time";
    // The server never hangs up here.
    EXPECT_TRUE(waitUntil([&] { return ended == 1; }, std::chrono::milliseconds(3 * IDLE_MS)));
    // The earlier connection has ended, so the request must still succeed, on a second one.
    EXPECT_EQ(fetch(), "ok");
    EXPECT_EQ(connections, 2);
}

// A remote call sent on a connection that the server is closing would be lost.
TEST_F(Http, AConnectionIsKeptNoLongerThanASecondBeforeTheServerSaysItClosesIt) {
    hangsUp = false;
    // The blank line occurs once in the answer, so the replacement adds a single header at the end
    // of the head.
    const auto saying = [](const QByteArray& keepAlive) {
        return kept("ok").replace("\r\n\r\n", "\r\nKeep-Alive: " + keepAlive + "\r\n\r\n");
    };
    // One second less the second kept in hand leaves nothing, so each of the two requests needs a
    // connection of its own.
    pieces = {saying("timeout=1")};
    EXPECT_EQ(get(url), "ok");
    EXPECT_EQ(get(url), "ok");
    EXPECT_EQ(connections, 2);
    EXPECT_TRUE(waitUntil([&] { return ended == 2; }, std::chrono::milliseconds(500))) << "closed at once";

    // Two seconds less one leaves a second of use, and the timeout must be found although another
    // parameter stands before it.
    pieces = {saying("max=100, timeout=2")};
    EXPECT_EQ(get(url), "ok");
    EXPECT_EQ(get(url), "ok");
    EXPECT_EQ(connections, 3) << "used again within its second";
    QElapsedTimer clock;
    clock.start();
    // The server never hangs up here.
    EXPECT_TRUE(waitUntil([&] { return ended == 3; }, std::chrono::milliseconds(3000)));
    // The connection should end about a second after its last answer. The bound of 1800 ms leaves
    // room for a slow machine and still lies before the server's two seconds.
    EXPECT_LT(clock.elapsed(), 1800) << "before the server would close it";
}

TEST_F(Http, ADownloadThatMeetsAConnectionClosedUnderItIsSentOnceMoreAndARemoteCallNever) {
    hangsUp = false;
    // The server answers one request per connection and closes at the second, after reading it.
    answersPerConnection = 1;
    pieces = {kept("ok")};
    EXPECT_EQ(get(url), "ok");
    EXPECT_EQ(get(url), "ok");
    // The first download is request 1. The second goes out on the same connection as request 2,
    // meets the close, and is repeated on a new connection as request 3.
    EXPECT_EQ(requests, 3) << "sent again on a new connection";
    EXPECT_EQ(connections, 2);

    const auto post = [&] {
        return answerTo<Bytes>(
            [&](auto done) { network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); });
    };
    // The call goes on the connection that the download left, which the server closes under it.
    requests = 0;
    // The server has read the call, so it may have acted on it; sending it again could carry it
    // out twice. The failure is reported instead.
    EXPECT_EQ(post(), std::nullopt);
    EXPECT_EQ(requests, 1) << "a call is never sent twice";
    // The closed connection is out of the way, so the next call opens a new one and gets its
    // answer.
    EXPECT_EQ(post(), "ok");
}

TEST_F(Http, AtMostSixConnectionsGoToAServerForPicturesAndSixForWhatAPageWaitsFor) {
    hangsUp = false;
    // The empty piece delays each answer to 600 ms, so that the waiting requests pile up before a
    // connection is free again.
    pieces = {"", kept("ok")};
    constexpr int EACH = 10;
    int answered = 0;
    // Ten of each kind are more than the six connections a kind may have, so both limits are
    // reached and four of each kind have to wait.
    for (int request = 0; request < EACH; ++request) {
        network.get(url, {this, [&answered](const Bytes& answer) { answered += answer == "ok"; }});
        network.post(url, "application/x-amf", "call", LARGEST_ANSWER,
                     {this, [&answered](const Bytes& answer) { answered += answer == "ok"; }});
    }
    ASSERT_TRUE(waitUntil([&] { return answered == 2 * EACH; }));
    // Twelve is both the most allowed and what this load must open: fewer would mean that the two
    // kinds hold each other up.
    EXPECT_EQ(connections, 2 * CONNECTIONS);
}

TEST_F(Http, NeitherASlowAnswerNorWaitingBehindOneIsSilence) {
    // Five pieces take 1500 ms, longer than silence. The request behind the six busy ones waits
    // that long before it is sent and must not be failed for it.
    pieces = dripping("slow");
    for (int busy = 0; busy < CONNECTIONS; ++busy)
        network.get(url, {this, [] {}});
    EXPECT_EQ(get(url), "slow");
}

TEST_F(Http, AnAnswerThatCreepsIsDroppedFromItsSendingOrForAPictureFromItsBeginning) {
    constexpr int CREEP_MS = 1000;
    constexpr int CREEP_BYTES = 4;
    // Both creep spans are the same, so rows that end differently for a picture and a page differ
    // by where the window starts.
    HttpNetwork strict{{.promptCreepMs = CREEP_MS, .creepMs = CREEP_MS, .creepBytes = CREEP_BYTES}};
    // A window holds three or four pauses: as many bytes are too few, twice as many enough.
    static_assert(CREEP_MS / PAUSE_MS < CREEP_BYTES && 2 * (CREEP_MS / PAUSE_MS) >= CREEP_BYTES);
    const QByteArray body(10, '.');
    const QByteArray burst(2 * CREEP_BYTES, '.');
    std::vector<QByteArray> burstThenDrops = dripping(body);
    // The head announces 18 bytes and brings eight at once; the other ten follow one at a time.
    // The early burst must not make up for the later creeping.
    burstThenDrops[0] = head("200 OK", int(burst.size() + body.size())) + burst;
    // The head brings the first bytes, so that a page's window, which opens as the request is sent, holds
    // enough of them whatever the pauses.
    std::vector<QByteArray> twoEachPause = dripping(body, 2);
    // Joins the head with the first two bytes and removes the piece they came from, which leaves
    // five pieces, 1500 ms, against a window of 1000 ms.
    twoEachPause[0] += twoEachPause[1];
    twoEachPause.erase(twoEachPause.begin() + 1);
    ASSERT_GT(int(twoEachPause.size()) * PAUSE_MS, CREEP_MS) << "longer than a window, yet enough";
    // The last row sends nothing for four pauses and then a whole answer at 1500 ms. A page's
    // window opened at the sending and is over by then; a picture's opens with the answer's
    // beginning, so the picture arrives.
    const struct {
        const char* kind;
        std::vector<QByteArray> pieces;
        Bytes picture, page;
    } answers[] = {
        {"a byte each pause", dripping(body), std::nullopt, std::nullopt},
        {"two bytes each pause", twoEachPause, body.toStdString(), body.toStdString()},
        {"a burst, then a byte each pause", burstThenDrops, std::nullopt, std::nullopt},
        {"a late beginning", {"", "", "", "", head("200 OK", 2) + "ok"}, "ok", std::nullopt},
    };
    for (const auto& [kind, answer, picture, page] : answers) {
        pieces = answer;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { strict.get(url, done); }), picture) << kind;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { strict.getPromptly(url, DOWNLOAD, done); }), page) << kind;
    }
}

TEST_F(Http, ADownloadThatNobodyWaitsForIsEndedAtOnceAndFreesItsConnection) {
    // Silence would end the stalled downloads, but later than the test waits.
    HttpNetwork patient{{.silenceMs = std::numeric_limits<int>::max()}};
    // Six entries without pieces: with no hang-up either, those requests stay open until the
    // client ends them.
    firstAnswers.assign(CONNECTIONS, {});
    hangsUp = false;
    pieces = {head("200 OK", 2) + "ok"};
    // The downloads report through this scope, so cancelling it means that nobody waits for them
    // any more.
    base::Scope page;
    for (int stalled = 0; stalled < CONNECTIONS; ++stalled)
        patient.get(url, {page, [] {}});
    // All six must have reached the server first, so that they hold the connections when the page
    // is cancelled.
    ASSERT_TRUE(waitUntil([&] { return requests == CONNECTIONS; }));
    page.cancel();
    // A seventh download can be sent only if the cancelled ones have given up a connection.
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { patient.get(url, done); }), "ok");
}

TEST_F(Http, WhatAPageWaitsForIsSentAtOnceWhateverPicturesAreDownloading) {
    // Each picture takes 21 pieces, 6300 ms, which outlasts the two short requests made below.
    firstAnswers.assign(CONNECTIONS, dripping(QByteArray(20, '.')));
    pieces = {head("200 OK", 2) + "ok"};
    int picturesOver = 0;
    for (int picture = 0; picture < CONNECTIONS; ++picture)
        network.get(url, {this, [&picturesOver] { ++picturesOver; }});
    // The slow answers go to whichever requests arrive first, so the pictures must be in before
    // anything else is sent.
    ASSERT_TRUE(waitUntil([&] { return requests == CONNECTIONS; }));
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.getPromptly(url, DOWNLOAD, done); }), "ok");
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); }),
              "ok");
    EXPECT_EQ(picturesOver, 0) << "sent only once a picture was over";
}

TEST_F(Http, WhatAPageWaitsForCreepsOnlyFromWhenItIsSent) {
    // Each answer takes three pauses, and the creep span is half again as long: one answer fits, two do not.
    constexpr int ANSWER_MS = 3 * PAUSE_MS;
    // The span is 1350 ms. The last request waits 900 ms behind the others and takes 900 ms
    // itself, 1800 ms in all, so it succeeds only if the wait is not counted.
    HttpNetwork prompt{{.promptCreepMs = ANSWER_MS * 3 / 2}};
    pieces = dripping("ok");
    ASSERT_EQ(int(pieces.size()) * PAUSE_MS, ANSWER_MS);
    for (int ahead = 0; ahead < CONNECTIONS; ++ahead)
        prompt.getPromptly(url, DOWNLOAD, {this, [] {}});
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { prompt.getPromptly(url, DOWNLOAD, done); }), "ok");
}

TEST_F(Http, ARequestThatWaitsBehindDrippingHeadsIsNotFailedBeforeItIsSent) {
    // Each of the first answers takes its head in pieces, longer than silence, and keeps coming all along.
    const QByteArray dripHead = head("200 OK", 2) + "ok";
    // The 59 bytes are cut into steps of 12, which makes five pieces and 1500 ms, against a
    // silence of 1000 ms.
    std::vector<QByteArray> headInPieces;
    for (qsizetype at = 0; at < dripHead.size(); at += dripHead.size() / 5 + 1)
        headInPieces.push_back(dripHead.mid(at, dripHead.size() / 5 + 1));
    ASSERT_GT(int(headInPieces.size()) * PAUSE_MS, SILENCE_MS);
    firstAnswers.assign(CONNECTIONS, headInPieces);
    pieces = {head("200 OK", 2) + "ok"};
    // Four of the ten have to wait for one of the six connections; those get the quick answer.
    constexpr int THUMBNAILS = 10;
    std::vector<Bytes> answers;
    for (int thumbnail = 0; thumbnail < THUMBNAILS; ++thumbnail)
        network.get(url, {this, [&answers](Bytes answer) { answers.push_back(std::move(answer)); }});
    ASSERT_TRUE(waitUntil([&] { return answers.size() == THUMBNAILS; }));
    // Exactly as many requests as thumbnails: none was dropped before it was sent, and none was
    // sent twice.
    EXPECT_EQ(requests, THUMBNAILS);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "ok"), THUMBNAILS);
}

/// The peak of the process's memory so far.
std::size_t peakBytes() {
    // The mark can rise but does not fall when memory is freed, so callers compare two readings
    // instead of using one by itself. Linux gives the figure in kilobytes.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) * 1024;
    }
    ADD_FAILURE() << "no VmHWM";
    return 0;
}

/// A loopback server on a thread of its own that answers one request with an answer that never ends, as
/// fast as the line takes it. When `midway` is given, it is called once `midwayBytes` have been sent, and the
/// answer goes on in writes of a piece each.
class EndlessPeer {
public:
    explicit EndlessPeer(std::string head, std::string piece, std::size_t midwayBytes = 0,
                         std::function<void()> midway = {}) {
        // Binding without a port leaves the choice to the system, and getsockname then tells which
        // one it was.
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(_listener, 1), 0);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/amf";
        // Many pieces to a write, so that the peer is faster than any reader.
        std::string pieces;
        // Without a midway call the piece is repeated to at least a megabyte; with one it is sent
        // singly, so that the count passes the midway mark by less than a piece.
        while (pieces.size() < 1024 * 1024 && !midway)
            pieces += piece;
        if (midway)
            pieces = piece;
        // The thread owns its copies of the texts and the callback, but uses the listener and the
        // counters of this object, which therefore must outlive it.
        _thread = std::thread([this, head = std::move(head), pieces = std::move(pieces), midwayBytes,
                               midway = std::move(midway)] {
            const int connection = ::accept(_listener, nullptr, nullptr);
            char request[4096];
            // One read is taken as the request; what it says does not matter here.
            if (connection < 0 || ::recv(connection, request, sizeof request, 0) <= 0)
                return;
            ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
            // Without a callback the midway point counts as passed, so an empty function is never
            // called.
            bool isMidway = !midway;
            // The first round starts with zero bytes written. The loop ends when a write fails
            // because the client has closed, or when the destructor asks for it; MSG_NOSIGNAL
            // turns a broken connection into an error instead of a signal that would end the
            // process.
            for (ssize_t written = 0; written >= 0 && !_over;
                 written = ::send(connection, pieces.data(), pieces.size(), MSG_NOSIGNAL)) {
                // Counts what the system accepted for sending, without the head. That includes
                // bytes still in its buffers, which the client may not have read.
                sent += std::size_t(written);
                if (!isMidway && sent >= midwayBytes) {
                    isMidway = true;
                    midway();
                }
            }
            ::close(connection);
        });
    }

    ~EndlessPeer() {
        // The order matters: the flag stops the sending loop, the shutdown wakes a thread still
        // waiting for a connection, and the listener is closed only after the thread has ended, as
        // the thread uses it.
        _over = true;
        ::shutdown(_listener, SHUT_RDWR);
        _thread.join();
        ::close(_listener);
    }

    std::string url;
    // Written by the peer's thread while the test reads it, hence atomic.
    std::atomic<std::size_t> sent = 0;

private:
    int _listener = -1;
    std::atomic<bool> _over = false;
    std::thread _thread;
};

using EndlessAnswer = test::QtFixture;

/// Zeros in a raw deflate stream that can follow itself any number of times: it starts afresh and ends on a
/// whole byte, with no last block.
std::string deflatedZeros(std::size_t count) {
    // Negative window bits give raw deflate data, with no header or trailer that would stand
    // between two copies.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string zeros(count, '\0');
    // The bound is meant for a finished stream, so a little room is added for the marker that the
    // flush writes.
    std::string packed(deflateBound(&stream, uLong(count)) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
    stream.avail_in = uInt(count);
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    // A full flush aligns the output to a byte and forgets earlier data, so a copy never refers
    // back to the one before it. Z_OK is expected, not Z_STREAM_END, since the stream is left
    // open.
    EXPECT_EQ(deflate(&stream, Z_FULL_FLUSH), Z_OK);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// The same framing as for the scripted answers, for standard strings.
std::string chunkOf(const std::string& data) {
    return QByteArray::number(qsizetype(data.size()), 16).toStdString() + "\r\n" + data + "\r\n";
}

TEST_F(EndlessAnswer, IsReadNoFurtherThanItsLimitWhateverItsFraming) {
    constexpr std::size_t LARGEST_CALL = 64 * 1024;
    constexpr std::size_t LARGEST_DOWNLOAD = 4 * 1024 * 1024;
    constexpr std::size_t LARGEST_LISTING = 256 * 1024;
    // What the system's buffers on both ends of the line hold besides.
    constexpr std::size_t LINE_BYTES = 16 * 1024 * 1024;
    // Well above what a bounded answer needs, and well below what piling up an endless one would
    // take.
    constexpr std::size_t SPARE_MEMORY = 50 * 1000 * 1000;
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\n";
    // A gzip header, then a megabyte of zeros in a thousand bytes, again and again.
    const std::string gzipHeader("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    // The pieces repeat for ever after the head. The first four rows are endless bodies, two of
    // them small on the line and a thousand times larger when unfolded. The last three grow almost
    // entirely by framing, so a limit that counted body bytes alone would hardly stop them.
    const struct {
        const char* framing;
        std::string head, piece;
    } answers[] = {
        {"in chunks", ok + "Transfer-Encoding: chunked\r\n\r\n", chunkOf(std::string(0x10000, '\0'))},
        {"compressed, in chunks",
         ok + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkOf(gzipHeader),
         chunkOf(deflatedZeros(1024 * 1024))},
        {"compressed, without a length",
         ok + "Content-Encoding: gzip\r\nConnection: close\r\n\r\n" + gzipHeader, deflatedZeros(1024 * 1024)},
        {"without a length", ok + "Connection: close\r\n\r\n", std::string(0x10000, '\0')},
        // Only framing: nothing of it is body.
        {"interim heads", "", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"trailer lines", ok + "Transfer-Encoding: chunked\r\n\r\n0\r\n",
         "X-Trailer: " + std::string(8000, 't') + "\r\n"},
        {"chunks of a byte with long extensions", ok + "Transfer-Encoding: chunked\r\n\r\n",
         "1;" + std::string(15'000, 'e') + "\r\nx\r\n"},
    };
    HttpNetwork network{{.answerBytes = LARGEST_DOWNLOAD}};
    const struct {
        const char* request;
        // Hides which call is made and which limit it takes, so that the loops below treat the
        // four kinds alike.
        std::function<void(const std::string&, base::Callback<Bytes>)> send;
        std::size_t largest;
    } requests[] = {
        {"a remote call",
         [&](const std::string& url, base::Callback<Bytes> done) {
             network.post(url, "application/x-amf", "call", LARGEST_CALL, std::move(done));
         },
         LARGEST_CALL},
        {"a picture",
         [&](const std::string& url, base::Callback<Bytes> done) { network.get(url, std::move(done)); },
         LARGEST_DOWNLOAD},
        {"a module",
         [&](const std::string& url, base::Callback<Bytes> done) {
             network.getPromptly(url, DOWNLOAD, std::move(done));
         },
         LARGEST_DOWNLOAD},
        {"the listing",
         [&](const std::string& url, base::Callback<Bytes> done) {
             network.getPromptly(url, LARGEST_LISTING, std::move(done));
         },
         LARGEST_LISTING},
    };
    for (const auto& [framing, head, piece] : answers) {
        for (const auto& [request, send, largest] : requests) {
            // A peer serves a single connection, so each combination of framing and request needs
            // its own.
            EndlessPeer peer(head, piece);
            const std::size_t before = peakBytes();
            EXPECT_EQ(answerTo<Bytes>([&](auto done) {
                          send(peer.url, done);
                          // The app, busy drawing, is slow to hear of the answer.
                          QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::seconds(1)); });
                      }),
                      std::nullopt)
                << framing << ", " << request;
            // Gives a client that went on reading after its failure half a second to show it in
            // the peer's count.
            waitUntil([] { return false; }, std::chrono::milliseconds(500));
            // The server can have sent what the client read plus what fits the buffers between
            // them; more means that the client kept reading.
            EXPECT_LT(peer.sent, largest + LINE_BYTES) << framing << ", " << request;
            // Taking the larger reading keeps the unsigned difference from wrapping round if the
            // second one comes out smaller.
            EXPECT_LT(std::max(peakBytes(), before) - before, SPARE_MEMORY) << framing << ", " << request;
        }
    }
}

/// What this process has read, from files and from the line.
std::size_t bytesRead() {
    // A running total for the whole process, so a test takes one reading before and one after and
    // looks at the difference.
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("rchar:"))
            return std::stoul(line.substr(6));
    }
    ADD_FAILURE() << "no rchar";
    return 0;
}

TEST_F(EndlessAnswer, ManyAtOnceAreEachReadFromTheSystemNoFurtherThanOnePiecePastTheirLimit) {
    constexpr int PEERS = 24;
    constexpr std::size_t LARGEST_CALL = 64 * 1024;
    constexpr std::size_t PIECE = 64 * 1024;
    const std::string ok = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::vector<std::unique_ptr<EndlessPeer>> peers;
    // Each chunk carries 64 KiB, the size of a whole call's limit, so the second chunk is already
    // too much.
    for (int peer = 0; peer < PEERS; ++peer)
        peers.push_back(std::make_unique<EndlessPeer>(ok, chunkOf(std::string(0x10000, '\0'))));
    HttpNetwork network;
    const std::size_t before = bytesRead();
    int answered = 0;
    for (const auto& peer : peers) {
        network.post(peer->url, "application/x-amf", "call", LARGEST_CALL,
                     {this, [&answered](const Bytes&) { ++answered; }});
    }
    ASSERT_TRUE(waitUntil([&] { return answered == PEERS; }, std::chrono::seconds(60)));
    // Per peer that is the 64 KiB it asked for, the allowance for framing and one more piece of 64
    // KiB. What 24 peers keep sending beyond it must stay unread.
    EXPECT_LE(bytesRead() - before, PEERS * (LARGEST_CALL + HttpReader::FRAMING_BYTES + PIECE));
}

/// The id of the network's own thread, which bears its name.
pid_t networkThread() {
    // Linux lists a process's threads here by id, with the name of each in its comm file. Without
    // a match the result is 0, which names no thread, so a signal sent to it fails.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        if (std::string name; std::getline(comm, name) && name == "network")
            return pid_t(std::stol(task.path().filename().string()));
    }
    return 0;
}

/// Keeps the thread that takes it from going on, for a while.
void holdUp(int) {
    // Runs as a signal handler on the interrupted thread; nanosleep may be called there.
    const timespec second{.tv_sec = 1, .tv_nsec = 0};
    nanosleep(&second, nullptr);
}

// The answer piles up in the system while the network's thread is held up, on a busy phone, say; Qt would
// then read all that is there at once, past the answer's limit.
TEST_F(EndlessAnswer, ThatPiledUpWhileTheNetworkWasHeldUpIsReadFromTheSystemAPieceAtATime) {
    constexpr std::size_t LARGEST_DOWNLOAD = 4 * 1024 * 1024;
    constexpr std::size_t PIECE = 64 * 1024;
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    struct sigaction holding = {};
    struct sigaction before = {};
    // Installed before the peer can send the signal, whose usual effect is to end the process.
    holding.sa_handler = holdUp;
    ASSERT_EQ(sigaction(SIGUSR1, &holding, &before), 0);
    HttpNetwork network{{.answerBytes = LARGEST_DOWNLOAD}};
    // Set on the peer's thread. Declared before the peer, so it still exists while the peer's
    // destructor waits for that thread.
    std::atomic<bool> isHeldUp = false;
    // At 2 MiB sent, half the limit, the download is under way and the rest can pile up during the
    // second of standstill.
    EndlessPeer peer(ok, std::string(PIECE, '\0'), LARGEST_DOWNLOAD / 2, [&isHeldUp] {
        // The signal goes to that one thread; sent to the process, it could interrupt another and
        // hold up the wrong one.
        isHeldUp = ::syscall(SYS_tgkill, getpid(), networkThread(), SIGUSR1) == 0;
    });
    const std::size_t read = bytesRead();
    bool failed = false;
    network.get(peer.url, {this, [&failed](const Bytes& answer) { failed = !answer; }});
    ASSERT_TRUE(waitUntil([&] { return failed; }, std::chrono::seconds(20)));
    // The download is over and the signal has been handled, so the earlier handler can come back.
    sigaction(SIGUSR1, &before, nullptr);
    // Without this check the test would also pass when the thread was not found and nothing was
    // held up.
    EXPECT_TRUE(isHeldUp);
    // The limit and two pieces of 64 KiB: 4 MiB and 128 KiB in all.
    EXPECT_LE(bytesRead() - read, LARGEST_DOWNLOAD + 2 * PIECE);
}

TEST_F(EndlessAnswer, ManyAtOnceFromManyServersShareOneRoom) {
    constexpr int PEERS = 40;
    constexpr std::size_t LARGEST_DOWNLOAD = 4 * 1024 * 1024;
    constexpr std::size_t ROOM = 4 * 1024 * 1024;
    const std::string ok = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::vector<std::unique_ptr<EndlessPeer>> peers;
    for (int peer = 0; peer < PEERS; ++peer)
        peers.push_back(std::make_unique<EndlessPeer>(ok, chunkOf(std::string(0x10000, '\0'))));
    // The room for all answers together is as large as the limit for one, so 40 endless answers
    // have to compete for it.
    HttpNetwork network{{.answerBytes = LARGEST_DOWNLOAD, .answersBytes = ROOM}};
    const std::size_t before = bytesRead();
    int failed = 0;
    for (const auto& peer : peers)
        network.get(peer->url, {this, [&failed](const Bytes& answer) { failed += !answer; }});
    ASSERT_TRUE(waitUntil([&] { return failed == PEERS; }, std::chrono::seconds(60)));
    // Each on its own would take its largest answer. What the app holds at once is the room; what it reads
    // in all, as one answer gives up its room to another, a small share of what they would take.
    EXPECT_LT(bytesRead() - before, PEERS * LARGEST_DOWNLOAD / 4);
}

/// A line of a few bytes a second: the server answers each request a latency after it came, with a module
/// at that line's speed.
class SlowLine : public test::QtFixture {
protected:
    static constexpr int LATENCY_MS = 300;
    static constexpr int TICK_MS = 100;

    SlowLine() {
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        url = "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/";
        QObject::connect(&_server, &QTcpServer::newConnection,
                         [this] { serve(_server.nextPendingConnection()); });
    }

    /// What the server sends at `bytesPerSecond` for the path.
    std::map<std::string, std::pair<QByteArray, int>> files;
    /// When each path was asked for.
    std::map<std::string, QElapsedTimer> asked;
    std::string url;

private:
    // The line's timer and the delayed answer are tied to the socket, so both stop when the client
    // closes the connection.
    void serve(QTcpSocket* socket) {
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
            // Takes one read as one request. The path is its second word: "GET /fruits HTTP/1.1"
            // gives "/fruits".
            const QByteArray request = socket->readAll();
            const std::string path = request.split(' ').value(1).toStdString();
            // Starts the clock as the request arrives, so a measured time leaves out the
            // connecting before it.
            asked[path].start();
            // A path that has no entry throws here, so a test has to fill in the files before it
            // asks for them.
            const auto& [body, bytesPerSecond] = files.at(path);
            auto* line = new QTimer(socket);
            QTimer::singleShot(LATENCY_MS, socket, [socket, line, body, rate = bytesPerSecond] {
                socket->write(head("200 OK", int(body.size())));
                // At 5000 bytes a second each tick of 100 ms carries 500 bytes. At 3 a second that
                // division gives 0, so one byte is sent at a time and the tick becomes 1000 / 3 =
                // 333 ms.
                const qsizetype each = std::max(1, rate * TICK_MS / 1000);
                const int tickMs = rate * TICK_MS / 1000 >= 1 ? TICK_MS : 1000 / rate;
                // The position lives in the handler and moves on with each tick; past the end of
                // the body nothing more is written.
                QObject::connect(line, &QTimer::timeout, socket,
                                 [socket, body, each, at = qsizetype(0)]() mutable {
                                     socket->write(body.mid(at, each));
                                     at += each;
                                 });
                line->start(tickMs);
            });
        });
    }

    QTcpServer _server;
};

TEST_F(SlowLine, ModulesThatKeepComingArriveWholeAndADripIsCutAsSilenceWouldBe) {
    constexpr int LINE_BYTES_PER_SECOND = 5000;
    constexpr int DRIP_BYTES_PER_SECOND = 3;
    std::map<std::string, QByteArray> modules;
    for (const char* module : {"fruits", "fishes"}) {
        QFile shipped(QString(ZOK_SHIPPED_XML "/%1.xml").arg(module));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        modules["/" + std::string(module)] = shipped.readAll();
        files["/" + std::string(module)] = {modules["/" + std::string(module)], LINE_BYTES_PER_SECOND};
    }
    const QByteArray& fruits = modules["/fruits"];
    files["/drip"] = {fruits, DRIP_BYTES_PER_SECOND};
    // The module has to take more than twice the prompt creep span. Otherwise it could arrive in
    // time even if the span limited the whole download.
    ASSERT_GT(fruits.size() / LINE_BYTES_PER_SECOND * 1000, 2 * platform::Network::PROMPT_CREEP_MS);

    HttpNetwork network;
    std::map<std::string, Bytes> answers;
    std::map<std::string, qint64> answeredMs;
    for (const char* path : {"/fruits", "/fishes", "/drip"}) {
        // The address already ends in a slash, so the path's own is skipped.
        network.getPromptly(url + (path + 1), DOWNLOAD, {this, [&, path](Bytes answer) {
                                                             answeredMs[path] = asked[path].elapsed();
                                                             answers[path] = std::move(answer);
                                                         }});
    }
    // Twice the time the line needs for the first module, with whole seconds rounded down.
    const auto lineMs = std::chrono::milliseconds(2 * fruits.size() / LINE_BYTES_PER_SECOND * 1000);
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 3; }, lineMs));
    for (const auto& [path, module] : modules) {
        ASSERT_TRUE(answers[path].has_value()) << path;
        EXPECT_EQ(answers[path]->size(), std::size_t(module.size())) << path;
        // Compared as a truth value, so a mismatch names the path instead of printing two whole
        // modules.
        EXPECT_TRUE(*answers[path] == module.toStdString()) << path;
    }
    EXPECT_EQ(answers["/drip"], std::nullopt);
    // The second on top allows for the latency and for the time it takes to notice.
    EXPECT_LT(answeredMs["/drip"], platform::Network::PROMPT_CREEP_MS + 1000);
}

using Https = test::QtFixture;

TEST_F(Https, AnswersOnlyOverACertificateThatIsTrusted) {
    const QString request =
        "req -x509 -nodes -newkey rsa:2048 -subj /CN=zok -addext subjectAltName=IP:127.0.0.1";
    ASSERT_EQ(QProcess::execute("openssl", request.split(' ')
                                               << "-keyout" << path("key") << "-out" << path("cert")),
              0);
    const QSslCertificate selfSigned = QSslCertificate::fromPath(path("cert")).at(0);
    QSslConfiguration identity;
    identity.setLocalCertificate(selfSigned);
    identity.setPrivateKey({QByteArray::fromStdString(readFile(path("key")).value()), QSsl::Rsa});
    // The server asks the client for no certificate; the checks under test are the client's.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int handshakes = 0;
    // Counts the connections as they are taken, one handshake each, so a request on an open
    // connection leaves the number as it is.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&server, &handshakes] {
        ++handshakes;
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [socket] {
            socket->readAll();
            socket->write(kept("ok"));
        });
    });
    // A remote call goes its own way, and is held to the same certificates.
    const auto getFrom = [&](const std::string& host) {
        // A network of its own for each call, so no connection opened under another certificate
        // setting can be used again.
        HttpNetwork network;
        const std::string url = "https://" + host + ':' + std::to_string(server.serverPort());
        const Bytes got = answerTo<Bytes>([&](auto done) { network.get(url, done); });
        // The limit of 2 is just enough for "ok", so the post fails here for the certificate and
        // not for its size.
        EXPECT_EQ(
            answerTo<Bytes>([&](auto done) { network.post(url, "application/x-amf", "call", 2, done); }), got)
            << host;
        return got;
    };
    // Nothing vouches for the certificate yet, so there must be no answer.
    EXPECT_EQ(getFrom("127.0.0.1"), std::nullopt);

    // The default configuration holds for the whole process, so it is kept here and put back at
    // the end for the tests that follow.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    // Replaces the list of authorities, so this certificate is now the one that is trusted.
    trusting.setCaCertificates({selfSigned});
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(getFrom("127.0.0.1"), "ok");
    EXPECT_EQ(getFrom("localhost"), std::nullopt) << "made out to another name";

    // A connection used again costs no handshake.
    HttpNetwork network;
    const std::string url = "https://127.0.0.1:" + std::to_string(server.serverPort());
    // The calls above made handshakes of their own, which must not be counted with these three
    // downloads.
    handshakes = 0;
    for (int time = 0; time < 3; ++time)
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.get(url, done); }), "ok");
    EXPECT_EQ(handshakes, 1);
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace host
