#include "host/StreamedAudio.h"

#include "host/QtFixture.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace host {
namespace {

constexpr int SILENCE_MS = 1000;
constexpr int CREEP_MS = 2000;
constexpr double LEAST_PLAYED_MS = 1000;
/// Well within the 15 s after which the player on the desktop gives up on a silent stream by itself.
constexpr std::chrono::seconds STALL_PATIENCE{8};

/// MPEG-1 layer III at 128 kbit/s and 44.1 kHz: a frame of 417 bytes that holds 26 ms of silence.
const QByteArray FRAME = QByteArray::fromHex("fffb9064") + QByteArray(417 - 4, '\0');
constexpr int FRAME_MS = 26;
constexpr int FRAMES = 115;

QByteArray frames(int count) {
    return FRAME.repeated(count);
}

/// A loopback server that answers with a sound whose `pieces` are written `pauseMs` apart, and then
/// hangs up unless it `holds` the connection. It notes whether the player hung up before the last piece.
class Streamed : public test::QtFixture {
protected:
    Streamed() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { serve(server.nextPendingConnection()); });
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/s.mp3"; }

    struct Outcome {
        /// The sound ended by itself.
        bool finished = false;
        /// The player hung up before the server had written every piece.
        bool cutShort = false;
    };

    /// Waits until the sound has ended and the connection is closed, by either side.
    Outcome play(std::chrono::milliseconds patience = PATIENCE) {
        bool finished = false;
        base::Scope listening;
        const auto sound = audio.play(url(), 1);
        sound->finished.connect({listening, [&] { finished = true; }});
        EXPECT_TRUE(waitUntil([&] { return finished && hungUp; }, patience));
        return {finished, cutShort};
    }

    QTcpServer server;
    std::vector<QByteArray> pieces;
    int pauseMs = 0;
    bool holds = false;
    QmlFactory qml;
    StreamedAudio audio{qml, {.silenceMs = SILENCE_MS, .creepMs = CREEP_MS, .leastGain = LEAST_PLAYED_MS}};

private:
    void serve(QTcpSocket* socket) {
        hungUp = cutShort = false;
        const auto written = std::make_shared<std::size_t>(0);
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this, socket, written] {
            hungUp = true;
            cutShort = *written < pieces.size();
            socket->deleteLater();
        });
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, written] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            int delayMs = 0;
            for (const QByteArray& piece : pieces) {
                QTimer::singleShot(delayMs += pauseMs, socket, [socket, piece, written] {
                    socket->write(piece);
                    ++*written;
                });
            }
            if (!holds)
                QTimer::singleShot(delayMs + pauseMs, socket, &QTcpSocket::disconnectFromHost);
        });
    }

    bool hungUp = false;
    bool cutShort = false;
};

QByteArray head(int length) {
    return "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n\r\n";
}

/// The sound in pieces: the head and `first` frames, then `each` frames a piece.
std::vector<QByteArray> stream(int first, int each) {
    std::vector<QByteArray> sound = {head(FRAMES * FRAME.size()) + frames(first)};
    for (int frame = first; frame < FRAMES; frame += each)
        sound.push_back(frames(std::min(each, FRAMES - frame)));
    return sound;
}

TEST_F(Streamed, APreviewThatStallsOrCreepsEndsAndLetsGoOfItsStream) {
    // A frame each piece plays 26 ms: too little in a creep window, often enough against the silence.
    constexpr int CREEPING_PAUSE_MS = 300;
    static_assert(CREEPING_PAUSE_MS < SILENCE_MS &&
                  CREEP_MS / CREEPING_PAUSE_MS * FRAME_MS < LEAST_PLAYED_MS);
    const struct {
        const char* kind;
        std::vector<QByteArray> pieces;
        int pauseMs;
    } stalls[] = {
        {"silent", {}, 0},
        {"a second of it, then silent", {head(FRAMES * FRAME.size()) + frames(40)}, 0},
        {"creeping", stream(40, 1), CREEPING_PAUSE_MS},
    };
    // So the player's hanging up is what closes the connection.
    holds = true;
    for (const auto& [kind, answer, pause] : stalls) {
        pieces = answer;
        pauseMs = pause;
        const Outcome outcome = play(STALL_PATIENCE);
        EXPECT_TRUE(outcome.finished) << kind;
        EXPECT_EQ(outcome.cutShort, pieces.size() > 1) << kind;
    }
}

TEST_F(Streamed, APreviewThatKeepsUpPlaysThroughHoweverSlowlyItComes) {
    // Two frames a piece, a little faster than they play, so the player often waits for the next.
    pieces = stream(2, 2);
    pauseMs = 2 * FRAME_MS - 4;
    const Outcome outcome = play();
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.cutShort);
}

} // namespace
} // namespace host
