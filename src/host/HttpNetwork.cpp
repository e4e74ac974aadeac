#include "host/HttpNetwork.h"

#include "base/Log.h"
#include "base/Url.h"
#include "host/CreepWindow.h"

#include "host/HttpReader.h"

#include <QAbstractEventDispatcher>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace host {
namespace {

enum class Urgency { Patient, Prompt };

/// Connections open at once to a server, for pictures and sounds and, apart, for what a page waits for.
constexpr int CONNECTIONS_PER_SERVER = 6;
constexpr int MOST_REDIRECTS = 5;
/// A connection is closed this long before the server says that it closes it, so that no request is sent on
/// one that the server is closing.
constexpr int KEEP_ALIVE_MARGIN_MS = 1000;
/// Read from the system no faster than this waits to be read, and read by the reader in pieces as large.
constexpr qint64 SOCKET_BUFFER_BYTES = 64 * 1024;

/// Whom a request goes to: its scheme, host and port.
QString serverOf(const QUrl& url) {
    return url.scheme() + "://" + url.host() + ':' +
           QString::number(url.port(url.scheme() == "https" ? 443 : 80));
}

QString serverOf(const std::string& url) {
    return serverOf(QUrl(QString::fromStdString(url)));
}

} // namespace

using platform::Bytes;

/// What the bodies of all the answers under way may hold at once, so that many large answers, to as many
/// servers, cannot add up past what one app should hold.
class HttpNetwork::Room {
public:
    explicit Room(std::size_t bytes) : _left(bytes) {}

    [[nodiscard]] bool take(std::size_t bytes) {
        if (bytes > _left)
            return false;
        _left -= bytes;
        return true;
    }
    void give(std::size_t bytes) { _left += bytes; }

private:
    std::size_t _left;
};

struct HttpNetwork::Ask {
    std::uint64_t id = 0;
    Urgency urgency = Urgency::Patient;
    std::string url;
    /// For a post.
    std::optional<std::string> contentType;
    std::string body;
    /// The answer is read no further than this.
    std::size_t largest = 0;
};

/// One request, read by hand: Qt's own reading cannot be stopped, and given an answer that keeps coming it
/// reads on, for as long as the server sends, after it has been asked to end. Here nothing is read past the
/// answer's limit and a small buffer, whatever the framing.
///
/// It goes on a connection that an earlier request left open, or on one of its own. An answer that ends
/// where its framing says leaves its connection to the next request.
class HttpNetwork::Call final : public QObject {
public:
    /// `kept` is the connection, when it may carry another request within `idleMs`.
    using Ended = std::function<void(Bytes body, std::string failure, QTcpSocket* kept, int idleMs)>;

    /// `reused` is a connection that carried an earlier request, or none for one of its own.
    Call(Ask ask, const HttpLimits& limits, Room& room, QTcpSocket* reused, Ended ended);
    ~Call() override;

    void abandon() { fail("nobody waits for it", false); }

private:
    void open();
    void watch();
    void send();
    void receive();
    void redirect();
    void noteGrowth();
    /// A download that failed on a connection used before, before a byte of its answer came, most likely
    /// met the server closing it, and is sent once more on a new one. A remote call is never sent twice.
    void fail(const std::string& why, bool mayRetry = true);
    /// Takes room for what the body holds now; false when there is none.
    bool claimRoom();
    void end(Bytes body, std::string failure);
    void closeSocket();

    Ask _ask;
    QUrl _url;
    HttpLimits _limits;
    Room& _room;
    /// Of the room.
    std::size_t _claimed = 0;
    Ended _ended;
    QTcpSocket* _socket = nullptr;
    bool _reused = false;
    bool _retried = false;
    std::optional<HttpReader> _reader;
    QTimer _silence;
    QTimer _creep;
    /// From when the request is sent for what a page waits for, from the answer's first bytes for the rest.
    std::optional<CreepWindow> _growth;
    int _redirects = 0;
};

HttpNetwork::Call::Call(Ask ask, const HttpLimits& limits, Room& room, QTcpSocket* reused, Ended ended)
    : _ask(std::move(ask)),
      _url(QString::fromStdString(_ask.url)),
      _limits(limits),
      _room(room),
      _ended(std::move(ended)),
      _socket(reused),
      _reused(reused != nullptr) {
    for (QTimer* timer : {&_silence, &_creep}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&_silence, &QTimer::timeout, this, [this] { fail("silent for too long"); });
    connect(&_creep, &QTimer::timeout, this, [this] { fail("creeping"); });
    if (_socket) {
        _socket->setParent(this);
        _reader.emplace(HttpReader::Ask{.largest = _ask.largest, .inflates = !_ask.contentType});
        watch();
        send();
    } else {
        open();
    }
}

HttpNetwork::Call::~Call() {
    if (_socket)
        _socket->disconnect(this);
}

void HttpNetwork::Call::open() {
    // Downloads come compressed where the server can; a remote call's answer is small already.
    _reader.emplace(HttpReader::Ask{.largest = _ask.largest, .inflates = !_ask.contentType});
    _silence.start(_limits.silenceMs);
    const bool secure = _url.scheme() == "https";
    const quint16 port = quint16(_url.port(secure ? 443 : 80));
    if (secure) {
        auto* socket = new QSslSocket(this);
        connect(socket, &QSslSocket::encrypted, this, &Call::send);
        socket->connectToHostEncrypted(_url.host(), port);
        _socket = socket;
    } else {
        _socket = new QTcpSocket(this);
        connect(_socket, &QTcpSocket::connected, this, &Call::send);
        _socket->connectToHost(_url.host(), port);
    }
    // Qt stops reading from the system once this much waits to be read.
    _socket->setReadBufferSize(SOCKET_BUFFER_BYTES);
    watch();
}

void HttpNetwork::Call::watch() {
    connect(_socket, &QTcpSocket::readyRead, this, &Call::receive);
    connect(_socket, &QTcpSocket::disconnected, this, &Call::receive);
    connect(_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return receive();
        fail(QVariant::fromValue(error).toString().toStdString());
    });
}

/// What a page waits for has to keep coming from here on: a connection that takes its time is silence, not
/// creep.
void HttpNetwork::Call::send() {
    const std::string path =
        _url.path(QUrl::FullyEncoded).isEmpty() ? "/" : _url.path(QUrl::FullyEncoded).toStdString();
    const std::string query = _url.hasQuery() ? "?" + _url.query(QUrl::FullyEncoded).toStdString() : "";
    const std::string host = _url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toStdString();
    const std::string request =
        _ask.contentType
            ? base::concat("POST ", path, query, " HTTP/1.1\r\nHost: ", host,
                           "\r\nContent-Type: ", *_ask.contentType, "\r\nContent-Length: ", _ask.body.size(),
                           "\r\nAccept-Encoding: identity\r\n\r\n", _ask.body)
            : base::concat("GET ", path, query, " HTTP/1.1\r\nHost: ", host,
                           "\r\nAccept-Encoding: gzip\r\n\r\n");
    _silence.start(_limits.silenceMs);
    if (_ask.urgency == Urgency::Prompt) {
        _growth.emplace(std::chrono::milliseconds(_limits.promptCreepMs), double(_limits.creepBytes));
        noteGrowth();
    }
    if (_socket->write(request.data(), qint64(request.size())) != qint64(request.size()))
        fail("not sent");
}

void HttpNetwork::Call::receive() {
    if (!_ended)
        return;
    bool came = false;
    while (_reader->state() == HttpReader::State::Reading) {
        const QByteArray piece = _socket->read(SOCKET_BUFFER_BYTES);
        if (piece.isEmpty())
            break;
        came = true;
        _reader->take(std::string_view(piece.data(), std::size_t(piece.size())));
        if (!claimRoom())
            return fail("no room beside the other answers under way", false);
    }
    if (_reader->state() == HttpReader::State::Reading &&
        _socket->state() != QAbstractSocket::ConnectedState && _socket->bytesAvailable() == 0)
        _reader->close();
    switch (_reader->state()) {
    case HttpReader::State::Done:
        return end(_reader->takeBody(), {});
    case HttpReader::State::Failed:
        return fail(_reader->failure());
    case HttpReader::State::Redirected:
        return redirect();
    case HttpReader::State::Reading:
        break;
    }
    if (!came)
        return;
    _silence.start();
    // From its first bytes on, a picture or sound has to keep coming.
    if (!_growth)
        _growth.emplace(std::chrono::milliseconds(_limits.creepMs), double(_limits.creepBytes));
    noteGrowth();
}

/// Only to the same scheme, host and port: elsewhere could be anyone's server, answering in the name of ours.
void HttpNetwork::Call::redirect() {
    const QUrl next = _url.resolved(QUrl(QString::fromStdString(_reader->location())));
    if (_ask.contentType)
        return fail("redirected", false);
    if (serverOf(next) != serverOf(_url) || !next.isValid())
        return fail("redirected elsewhere", false);
    if (++_redirects > MOST_REDIRECTS)
        return fail("redirected too often", false);
    // Its body, if any, was not read: the connection is spent.
    closeSocket();
    _url = next;
    _growth.reset();
    open();
}

void HttpNetwork::Call::noteGrowth() {
    if (_growth && _ended)
        _creep.start(_growth->note(double(_reader->bodyBytes())));
}

void HttpNetwork::Call::fail(const std::string& why, bool mayRetry) {
    if (mayRetry && _reused && !_retried && !_ask.contentType && _reader && _reader->lineBytes() == 0) {
        _retried = true;
        _reused = false;
        closeSocket();
        _growth.reset();
        _creep.stop();
        return open();
    }
    end(std::nullopt,
        base::concat("No answer from ", _url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString(),
                     ": status ", _reader ? _reader->status() : 0, ", ", why));
}

bool HttpNetwork::Call::claimRoom() {
    const std::size_t held = _reader->heldBytes();
    if (held <= _claimed)
        return true;
    if (!_room.take(held - _claimed))
        return false;
    _claimed = held;
    return true;
}

void HttpNetwork::Call::closeSocket() {
    _socket->disconnect(this);
    _socket->abort();
    _socket->deleteLater();
    _socket = nullptr;
}

/// Once: the socket says nothing more to this call, which is deleted later. The connection goes on only
/// when the answer ended cleanly and nothing else came.
void HttpNetwork::Call::end(Bytes body, std::string failure) {
    if (!_ended)
        return;
    const Ended ended = std::exchange(_ended, nullptr);
    _silence.stop();
    _creep.stop();
    QTcpSocket* kept = nullptr;
    // No longer than the server keeps it, when it says: a remote call sent on a connection that it has
    // just closed would be lost.
    int idleMs = _limits.idleMs;
    if (const int seconds = _reader ? _reader->keptForSeconds() : -1; seconds >= 0)
        idleMs = int(std::min<long long>(idleMs, seconds * 1000LL - KEEP_ALIVE_MARGIN_MS));
    if (_socket) {
        _socket->disconnect(this);
        if (body && _reader->reusable() && idleMs > 0 &&
            _socket->state() == QAbstractSocket::ConnectedState && _socket->bytesAvailable() == 0) {
            kept = std::exchange(_socket, nullptr);
        } else {
            closeSocket();
        }
    }
    _reader.reset();
    _room.give(std::exchange(_claimed, 0));
    deleteLater();
    ended(std::move(body), std::move(failure), kept, idleMs);
}

/// The transfers themselves, on the network's thread. Each ends in a call of `ended`, also on that thread.
///
/// A few connections carry requests to a server at once, and the other requests wait in order; one that waits
/// is not sent yet, and so cannot be silent. What a page waits for has connections of its own. A connection
/// whose last answer ended cleanly waits a few seconds for the next request to its server, of either kind.
class HttpNetwork::Transfers final : public QObject {
public:
    using Ended = std::function<void(std::uint64_t id, Bytes body, std::string failure)>;

    Transfers(HttpLimits limits, Ended ended)
        : _limits(limits), _room(limits.answersBytes), _ended(std::move(ended)) {}

    void start(Ask ask);
    /// Ends the transfer at once.
    void abandon(std::uint64_t id);

private:
    struct Idle {
        QTcpSocket* socket;
        /// A child of the socket.
        QTimer* timer;
    };
    /// The connections to one server.
    struct Server {
        /// Those that carry a request, for each urgency.
        std::array<int, 2> busy{};
        /// The one left last at the back.
        std::vector<Idle> idle;
    };

    [[nodiscard]] bool hasRoom(const Ask& ask);
    void launch(Ask ask);
    void launchWaiting();
    void park(const QString& server, QTcpSocket* socket, int idleMs);
    void drop(const QString& server, QTcpSocket* socket);

    HttpLimits _limits;
    Room _room;
    Ended _ended;
    /// Children of this object, which end themselves.
    std::map<std::uint64_t, Call*> _calls;
    std::map<QString, Server> _servers;
    std::deque<Ask> _waiting;
};

bool HttpNetwork::Transfers::hasRoom(const Ask& ask) {
    return _servers[serverOf(ask.url)].busy.at(std::size_t(ask.urgency)) < CONNECTIONS_PER_SERVER;
}

void HttpNetwork::Transfers::start(Ask ask) {
    if (hasRoom(ask))
        return launch(std::move(ask));
    _waiting.push_back(std::move(ask));
}

void HttpNetwork::Transfers::launch(Ask ask) {
    const std::uint64_t id = ask.id;
    const QString key = serverOf(ask.url);
    const auto urgency = std::size_t(ask.urgency);
    Server& server = _servers[key];
    ++server.busy.at(urgency);
    QTcpSocket* reused = nullptr;
    if (!server.idle.empty()) {
        const Idle idle = server.idle.back();
        server.idle.pop_back();
        delete idle.timer;
        idle.socket->disconnect(this);
        reused = idle.socket;
    }
    // Listed first, since a call may end as it begins.
    _calls.emplace(id, nullptr);
    auto* call =
        new Call(std::move(ask), _limits, _room, reused,
                 [this, id, key, urgency](Bytes body, std::string failure, QTcpSocket* kept, int idleMs) {
                     _calls.erase(id);
                     --_servers[key].busy.at(urgency);
                     if (kept)
                         park(key, kept, idleMs);
                     _ended(id, std::move(body), std::move(failure));
                     launchWaiting();
                 });
    call->setParent(this);
    if (const auto listed = _calls.find(id); listed != _calls.end())
        listed->second = call;
}

/// In the order they came, each that a connection is free for.
void HttpNetwork::Transfers::launchWaiting() {
    for (;;) {
        const auto next = std::ranges::find_if(_waiting, [this](const Ask& ask) { return hasRoom(ask); });
        if (next == _waiting.end())
            return;
        Ask ask = std::move(*next);
        _waiting.erase(next);
        launch(std::move(ask));
    }
}

/// Whatever the server says on an idle connection, closing it or not, ends it.
void HttpNetwork::Transfers::park(const QString& server, QTcpSocket* socket, int idleMs) {
    socket->setParent(this);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, server, socket] { drop(server, socket); });
    timer->start(idleMs);
    connect(socket, &QTcpSocket::readyRead, this, [this, server, socket] { drop(server, socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, server, socket] { drop(server, socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, server, socket] { drop(server, socket); });
    _servers[server].idle.push_back({socket, timer});
}

void HttpNetwork::Transfers::drop(const QString& server, QTcpSocket* socket) {
    auto& idle = _servers[server].idle;
    const auto dropped = std::ranges::find(idle, socket, &Idle::socket);
    if (dropped == idle.end())
        return;
    idle.erase(dropped);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void HttpNetwork::Transfers::abandon(std::uint64_t id) {
    if (const auto call = _calls.find(id); call != _calls.end() && call->second)
        return call->second->abandon();
    const auto waiting = std::ranges::find_if(_waiting, [id](const Ask& ask) { return ask.id == id; });
    if (waiting != _waiting.end()) {
        const std::string url = waiting->url;
        _waiting.erase(waiting);
        _ended(id, std::nullopt, base::concat("No answer from ", url, ": nobody waits for it"));
    }
}

HttpNetwork::~HttpNetwork() {
    _thread.quit();
    _thread.wait();
}

void HttpNetwork::get(const std::string& url, base::Callback<Bytes> done) {
    send({.urgency = Urgency::Patient, .url = url, .largest = _limits.answerBytes}, std::move(done));
}

void HttpNetwork::getPromptly(const std::string& url, std::size_t largestAnswer, base::Callback<Bytes> done) {
    send({.urgency = Urgency::Prompt, .url = url, .largest = std::min(largestAnswer, _limits.answerBytes)},
         std::move(done));
}

void HttpNetwork::post(const std::string& url, const std::string& contentType, std::string body,
                       std::size_t largestAnswer, base::Callback<Bytes> done) {
    send({.urgency = Urgency::Prompt,
          .url = url,
          .contentType = contentType,
          .body = std::move(body),
          .largest = std::min(largestAnswer, _limits.answerBytes)},
         std::move(done));
}

void HttpNetwork::send(Ask ask, base::Callback<Bytes> done) {
    // Only the web: a data file must not be able to ask for a local file.
    if (!base::isWebAddress(ask.url)) {
        base::log("Not a web address: ", ask.url);
        QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    if (!_transfers)
        startThread();
    ask.id = ++_lastId;
    _waiting.emplace(ask.id, std::move(done));
    QMetaObject::invokeMethod(
        _transfers,
        [transfers = _transfers, ask = std::move(ask)]() mutable { transfers->start(std::move(ask)); },
        Qt::QueuedConnection);
}

void HttpNetwork::startThread() {
    _transfers = new Transfers(_limits, [this](std::uint64_t id, Bytes body, std::string failure) {
        QMetaObject::invokeMethod(
            this,
            [this, id, body = std::move(body), failure = std::move(failure)]() mutable {
                end(id, std::move(body), failure);
            },
            Qt::QueuedConnection);
    });
    _transfers->moveToThread(&_thread);
    connect(&_thread, &QThread::finished, _transfers, &QObject::deleteLater);
    _thread.setObjectName("network");
    _thread.start();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &HttpNetwork::abortUnwanted);
}

/// An owner cannot say when it ends, so each time the event loop is about to wait, the transfers that
/// nobody waits for any more are ended; the server would otherwise decide how long they hold a connection.
void HttpNetwork::abortUnwanted() {
    for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
        if (waiting->second) {
            ++waiting;
            continue;
        }
        QMetaObject::invokeMethod(
            _transfers, [transfers = _transfers, id = waiting->first] { transfers->abandon(id); },
            Qt::QueuedConnection);
        waiting = _waiting.erase(waiting);
    }
}

void HttpNetwork::end(std::uint64_t id, Bytes body, const std::string& failure) {
    if (!body)
        base::log(failure);
    if (auto waiting = _waiting.extract(id))
        waiting.mapped()(std::move(body));
}

} // namespace host
