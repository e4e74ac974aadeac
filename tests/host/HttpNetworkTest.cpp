#include "host/HttpNetwork.h"

#include "host/Disk.h"
#include "host/QtFixture.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include <deque>
#include <limits>
#include <utility>

namespace host {
namespace {

using platform::Bytes;

constexpr int SILENCE_MS = 1000;
constexpr int DEADLINE_MS = 1500;
constexpr int PAUSE_MS = 300;
constexpr std::size_t LARGEST_ANSWER = 1000;
constexpr int QT_CONNECTIONS = 6;

QByteArray head(const QByteArray& status, int length) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

/// A whole answer whose body comes `drop` bytes at a time.
std::vector<QByteArray> dripping(const QByteArray& body, int drop = 1) {
    std::vector<QByteArray> drops = {head("200 OK", int(body.size()))};
    for (qsizetype at = 0; at < body.size(); at += drop)
        drops.push_back(body.mid(at, drop));
    return drops;
}

/// A loopback server that answers every request with `pieces`, a pause apart, and then hangs up.
/// The first requests may be answered with `firstAnswers` instead, one each. A connection that the client
/// opens and never uses counts for nothing.
class Http : public test::QtFixture {
protected:
    Http() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(server.nextPendingConnection()); });
    }

    Bytes get(const std::string& address) {
        return answerTo<Bytes>([&](auto done) { network.get(address, done); });
    }

    QTcpServer server;
    std::string url;
    std::vector<QByteArray> pieces;
    std::deque<std::vector<QByteArray>> firstAnswers;
    bool hangsUp = true;
    std::string received;
    int requests = 0;
    HttpNetwork network{{.silenceMs = SILENCE_MS, .deadlineMs = DEADLINE_MS, .answerBytes = LARGEST_ANSWER}};

private:
    void serve(QTcpSocket* socket) {
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QIODevice::readyRead, [this, socket, answered = false]() mutable {
            received += socket->readAll().toStdString();
            if (!std::exchange(answered, true))
                reply(socket);
        });
    }

    void reply(QTcpSocket* socket) {
        ++requests;
        std::vector<QByteArray> answer = pieces;
        if (!firstAnswers.empty()) {
            answer = std::move(firstAnswers.front());
            firstAnswers.pop_front();
        }
        int delayMs = 0;
        for (const QByteArray& piece : answer)
            QTimer::singleShot(delayMs += PAUSE_MS, socket, [socket, piece] { socket->write(piece); });
        if (hangsUp)
            QTimer::singleShot(delayMs + PAUSE_MS, socket, &QTcpSocket::disconnectFromHost);
    }
};

TEST_F(Http, PostsABodyAndGivesTheAnswer) {
    pieces = {head("201 Created", 2) + "ok"};
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { network.post(url, "application/x-amf", "body", LARGEST_ANSWER, done); }),
              "ok");
    EXPECT_THAT(received,
                testing::AllOf(testing::HasSubstr("application/x-amf"), testing::EndsWith("\nbody")));
}

TEST_F(Http, APostReadsItsAnswerNoFurtherThanItAsks) {
    pieces = {head("200 OK", 5) + "hello"};
    const auto post = [&](std::size_t largest) {
        return answerTo<Bytes>(
            [&](auto done) { network.post(url, "application/x-amf", "call", largest, done); });
    };
    EXPECT_EQ(post(5), "hello");
    EXPECT_EQ(post(4), std::nullopt);
}

TEST_F(Http, EveryKindOfFailureGivesNoBody) {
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
    for (const auto& failure : failures) {
        pieces = failure.pieces;
        hangsUp = failure.hangsUp;
        EXPECT_EQ(get(url), std::nullopt) << failure.kind;
    }
    server.close();
    EXPECT_EQ(get(url), std::nullopt) << "no connection";
}

TEST_F(Http, NeverReadsALocalFile) {
    ASSERT_TRUE(replaceFile(path("secret"), "secret", Readers::Anyone));
    const QByteArray file = "file://" + path("secret").toUtf8();
    pieces = {head("302 Found\r\nLocation: " + file, 0)};
    EXPECT_EQ(get(file.toStdString()), std::nullopt);
    EXPECT_EQ(get(url), std::nullopt);
}

TEST_F(Http, OnlyWhatAPageWaitsForEndsWhenItsWholeAnswerIsLate) {
    const QByteArray dripped = "drip, drip";
    static_assert(PAUSE_MS < SILENCE_MS);
    ASSERT_GT(dripped.size() * PAUSE_MS, DEADLINE_MS);
    const std::vector<QByteArray> drops = dripping(dripped);
    const struct {
        std::vector<QByteArray> pieces;
        Bytes patient, prompt;
    } answers[] = {
        {{head("200 OK", 2) + "ok"}, "ok", "ok"},
        {drops, dripped.toStdString(), std::nullopt},
    };
    for (const auto& [answer, patient, prompt] : answers) {
        pieces = answer;
        EXPECT_EQ(get(url), patient);
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.getPromptly(url, done); }), prompt);
        EXPECT_EQ(answerTo<Bytes>([&](auto done) {
                      network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done);
                  }),
                  prompt);
    }
}

TEST_F(Http, FollowsARedirectOnlyToTheSameSchemeHostAndPort) {
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    int strayRequests = 0;
    QObject::connect(&elsewhere, &QTcpServer::newConnection, [&] {
        ++strayRequests;
        elsewhere.nextPendingConnection()->write(head("200 OK", 5) + "stray");
    });
    const std::string port = std::to_string(server.serverPort());
    const std::pair<std::string, Bytes> redirects[] = {
        {"/moved", "ok"},
        {"http://127.0.0.1:" + port + "/moved", "ok"},
        {"http://127.0.0.1:" + std::to_string(elsewhere.serverPort()) + "/", std::nullopt},
        {"http://localhost:" + port + "/", std::nullopt},
        {"https://127.0.0.1:" + port + "/", std::nullopt},
    };
    for (const auto& [location, answer] : redirects) {
        requests = 0;
        firstAnswers = {{head("302 Found\r\nLocation: " + QByteArray::fromStdString(location), 0)}};
        pieces = {head("200 OK", 2) + "ok"};
        EXPECT_EQ(get(url), answer) << location;
        EXPECT_EQ(requests, answer ? 2 : 1) << location;
    }
    EXPECT_EQ(strayRequests, 0);
}

TEST_F(Http, NeitherASlowAnswerNorWaitingBehindOneIsSilence) {
    pieces = dripping("slow");
    for (int busy = 0; busy < QT_CONNECTIONS; ++busy)
        network.get(url, {this, [] {}});
    EXPECT_EQ(get(url), "slow");
}

TEST_F(Http, APictureOrSoundThatCreepsIsDroppedOnceItsAnswerHasBegun) {
    constexpr int CREEP_MS = 1000;
    constexpr int CREEP_BYTES = 4;
    HttpNetwork strict{{.creepMs = CREEP_MS, .creepBytes = CREEP_BYTES}};
    // A window holds three or four pauses: as many bytes are too few, twice as many enough.
    static_assert(CREEP_MS / PAUSE_MS < CREEP_BYTES && 2 * (CREEP_MS / PAUSE_MS) >= CREEP_BYTES);
    const QByteArray body(10, '.');
    const QByteArray burst(2 * CREEP_BYTES, '.');
    std::vector<QByteArray> burstThenDrops = dripping(body);
    burstThenDrops[0] = head("200 OK", int(burst.size() + body.size())) + burst;
    const struct {
        const char* kind;
        std::vector<QByteArray> pieces;
        Bytes answer;
    } answers[] = {
        {"a byte each pause", dripping(body), std::nullopt},
        {"two bytes each pause", dripping(body, 2), body.toStdString()},
        {"a burst, then a byte each pause", burstThenDrops, std::nullopt},
        {"a late beginning", {"", "", "", "", head("200 OK", 2) + "ok"}, "ok"},
    };
    for (const auto& [kind, answer, expected] : answers) {
        pieces = answer;
        EXPECT_EQ(answerTo<Bytes>([&](auto done) { strict.get(url, done); }), expected) << kind;
    }
}

TEST_F(Http, ADownloadThatNobodyWaitsForIsEndedAtOnceAndFreesItsConnection) {
    // Silence would end the stalled downloads, but later than the test waits.
    HttpNetwork patient{{.silenceMs = std::numeric_limits<int>::max()}};
    firstAnswers.assign(QT_CONNECTIONS, {});
    hangsUp = false;
    pieces = {head("200 OK", 2) + "ok"};
    base::Scope page;
    for (int stalled = 0; stalled < QT_CONNECTIONS; ++stalled)
        patient.get(url, {page, [] {}});
    ASSERT_TRUE(waitUntil([&] { return requests == QT_CONNECTIONS; }));
    page.cancel();
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { patient.get(url, done); }), "ok");
}

TEST_F(Http, WhatAPageWaitsForIsSentAtOnceWhateverPicturesAreDownloading) {
    firstAnswers.assign(QT_CONNECTIONS, dripping(QByteArray(20, '.')));
    pieces = {head("200 OK", 2) + "ok"};
    int picturesOver = 0;
    for (int picture = 0; picture < QT_CONNECTIONS; ++picture)
        network.get(url, {this, [&picturesOver] { ++picturesOver; }});
    ASSERT_TRUE(waitUntil([&] { return requests == QT_CONNECTIONS; }));
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { network.getPromptly(url, done); }), "ok");
    EXPECT_EQ(answerTo<Bytes>(
                  [&](auto done) { network.post(url, "application/x-amf", "call", LARGEST_ANSWER, done); }),
              "ok");
    EXPECT_EQ(picturesOver, 0) << "sent only once a picture was over";
}

TEST_F(Http, APromptDeadlineCountsFromWhenTheRequestIsSent) {
    // Each answer takes three pauses, and the deadline is half again as long: one answer fits, two do not.
    constexpr int ANSWER_MS = 3 * PAUSE_MS;
    HttpNetwork prompt{{.deadlineMs = ANSWER_MS * 3 / 2}};
    pieces = dripping("ok");
    ASSERT_EQ(int(pieces.size()) * PAUSE_MS, ANSWER_MS);
    for (int ahead = 0; ahead < QT_CONNECTIONS; ++ahead)
        prompt.getPromptly(url, {this, [] {}});
    EXPECT_EQ(answerTo<Bytes>([&](auto done) { prompt.getPromptly(url, done); }), "ok");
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
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead,
                         [socket] { socket->write(head("200 OK", 2) + "ok"); });
    });
    const auto getFrom = [&](const std::string& host) {
        HttpNetwork network;
        const std::string url = "https://" + host + ':' + std::to_string(server.serverPort());
        return answerTo<Bytes>([&](auto done) { network.get(url, done); });
    };
    EXPECT_EQ(getFrom("127.0.0.1"), std::nullopt);

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.setCaCertificates({selfSigned});
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(getFrom("127.0.0.1"), "ok");
    EXPECT_EQ(getFrom("localhost"), std::nullopt) << "made out to another name";
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace host
