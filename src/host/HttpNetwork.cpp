#include "host/HttpNetwork.h"

#include "base/Log.h"
#include "base/Url.h"
#include "host/CreepWindow.h"

#include <QAbstractEventDispatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace host {
namespace {

enum class Urgency { Patient, Prompt };

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

using platform::Bytes;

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

/// A remote call on a connection of its own, read by hand, because Qt's own reading cannot be stopped: given
/// an answer in chunks that keeps coming, it reads on, for as long as the server sends, after it has been
/// asked to end. Here nothing is read past the answer's limit and a small buffer, whatever the framing.
class HttpNetwork::Call final : public QObject {
public:
    using Ended = std::function<void(Bytes body, std::string failure)>;

    Call(const Ask& ask, const HttpLimits& limits, Ended ended);

    void abandon() { fail("nobody waits for it"); }

private:
    enum class Stage { Head, Length, ChunkSize, Chunk, ChunkEnd, Trailer, ToClose };

    void send();
    void receive();
    /// Reads what it can of what came; whether the call has ended.
    bool read();
    void readHead();
    void readChunkSize();
    bool takeBody(std::size_t most);
    std::optional<std::string> takeLine();
    void noteGrowth();
    void succeed();
    void fail(std::string why);
    void end(Bytes body, std::string failure);

    QUrl _url;
    std::string _request;
    std::size_t _largest;
    std::unique_ptr<QTcpSocket> _socket;
    Ended _ended;
    QTimer _silence;
    QTimer _creep;
    std::optional<CreepWindow> _growth;
    int _status = 0;
    Stage _stage = Stage::Head;
    /// What came and has not been read yet: never more than the socket's buffer and a line.
    std::string _unread;
    /// Of the stated length, or of the chunk.
    std::size_t _remaining = 0;
    std::string _body;
};

namespace {

constexpr qint64 SOCKET_BUFFER_BYTES = 64 * 1024;
/// A head, a chunk's size line or a trailer line longer than this is no answer of a gateway.
constexpr std::size_t LONGEST_LINE = 16 * 1024;

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

} // namespace

HttpNetwork::Call::Call(const Ask& ask, const HttpLimits& limits, Ended ended)
    : _url(QString::fromStdString(ask.url)), _largest(ask.largest), _ended(std::move(ended)) {
    const bool secure = _url.scheme() == "https";
    const std::string path =
        _url.path(QUrl::FullyEncoded).isEmpty() ? "/" : _url.path(QUrl::FullyEncoded).toStdString();
    const std::string query = _url.hasQuery() ? "?" + _url.query(QUrl::FullyEncoded).toStdString() : "";
    const std::string host = _url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toStdString();
    _request = base::concat("POST ", path, query, " HTTP/1.1\r\nHost: ", host,
                            "\r\nContent-Type: ", ask.contentType.value_or(""),
                            "\r\nContent-Length: ", ask.body.size(),
                            "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n", ask.body);

    _growth.emplace(std::chrono::milliseconds(limits.promptCreepMs), double(limits.creepBytes));
    for (QTimer* timer : {&_silence, &_creep}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&_silence, &QTimer::timeout, this, [this] { fail("silent for too long"); });
    connect(&_creep, &QTimer::timeout, this, [this] { fail("creeping"); });
    _silence.start(limits.silenceMs);

    const quint16 port = quint16(_url.port(secure ? 443 : 80));
    if (secure) {
        auto socket = std::make_unique<QSslSocket>();
        connect(socket.get(), &QSslSocket::encrypted, this, &Call::send);
        socket->connectToHostEncrypted(_url.host(), port);
        _socket = std::move(socket);
    } else {
        _socket = std::make_unique<QTcpSocket>();
        connect(_socket.get(), &QTcpSocket::connected, this, &Call::send);
        _socket->connectToHost(_url.host(), port);
    }
    // Qt stops reading from the system once this much waits to be read.
    _socket->setReadBufferSize(SOCKET_BUFFER_BYTES);
    connect(_socket.get(), &QTcpSocket::readyRead, this, &Call::receive);
    connect(_socket.get(), &QTcpSocket::disconnected, this, &Call::receive);
    connect(_socket.get(), &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return receive();
        fail(QVariant::fromValue(error).toString().toStdString());
    });
}

/// What the answer brings counts from here on: a connection that takes its time is silence, not creep.
void HttpNetwork::Call::send() {
    _socket->write(_request.data(), qint64(_request.size()));
    _request.clear();
    _silence.start();
    noteGrowth();
}

void HttpNetwork::Call::receive() {
    if (!_ended)
        return;
    const QByteArray news = _socket->readAll();
    if (!news.isEmpty())
        _silence.start();
    _unread.append(news.begin(), news.end());
    if (read())
        return;
    if (_socket->state() != QAbstractSocket::ConnectedState)
        return _stage == Stage::ToClose ? succeed() : fail("cut off");
    noteGrowth();
}

bool HttpNetwork::Call::read() {
    for (;;) {
        const std::size_t unread = _unread.size();
        const Stage stage = _stage;
        switch (_stage) {
        case Stage::Head:
            readHead();
            break;
        case Stage::Length:
            if (takeBody(_remaining) && _remaining == 0)
                succeed();
            break;
        case Stage::ChunkSize:
            readChunkSize();
            break;
        case Stage::Chunk:
            if (takeBody(_remaining) && _remaining == 0)
                _stage = Stage::ChunkEnd;
            break;
        case Stage::ChunkEnd:
            if (const auto line = takeLine(); line && !line->empty())
                fail("a chunk longer than it said");
            else if (line)
                _stage = Stage::ChunkSize;
            break;
        case Stage::Trailer:
            if (const auto line = takeLine(); line && line->empty())
                succeed();
            break;
        case Stage::ToClose:
            takeBody(std::numeric_limits<std::size_t>::max());
            break;
        }
        if (!_ended)
            return true;
        if (_unread.size() == unread && _stage == stage)
            return false;
    }
}

void HttpNetwork::Call::readHead() {
    const auto end = _unread.find("\r\n\r\n");
    if (end == std::string::npos) {
        if (_unread.size() > LONGEST_LINE)
            fail("a head too long");
        return;
    }
    const std::string head = _unread.substr(0, end);
    _unread.erase(0, end + 4);

    std::size_t at = head.find("\r\n");
    const std::string statusLine = head.substr(0, at);
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12)
        return fail("no answer of HTTP");
    _status = std::atoi(statusLine.c_str() + 9);
    if (_status / 100 == 1)
        return;
    std::optional<std::size_t> length;
    bool chunked = false;
    while (at != std::string::npos) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string line =
            head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        at = next;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = lower(trimmed(line.substr(0, colon)));
        const std::string value = lower(trimmed(line.substr(colon + 1)));
        if (name == "content-length") {
            std::size_t stated = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), stated);
            if (error != std::errc() || end != value.data() + value.size())
                return fail("a length that is no number");
            length = stated;
        } else if (name == "transfer-encoding") {
            chunked = value.find("chunked") != std::string::npos;
        } else if (name == "content-encoding" && value != "identity") {
            return fail("compressed, though it was not asked to be");
        }
    }
    if (_status / 100 != 2)
        return fail("no success");
    if (chunked) {
        _stage = Stage::ChunkSize;
    } else if (length) {
        if (*length > _largest)
            return fail("larger than asked for");
        _remaining = *length;
        _stage = Stage::Length;
        if (_remaining == 0)
            return succeed();
    } else {
        _stage = Stage::ToClose;
    }
    return;
}

void HttpNetwork::Call::readChunkSize() {
    const auto line = takeLine();
    if (!line)
        return;
    const std::string size = trimmed(line->substr(0, line->find(';')));
    std::size_t chunk = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), chunk, 16);
    if (size.empty() || error != std::errc() || end != size.data() + size.size())
        return fail("a chunk without a size");
    if (chunk > _largest - std::min(_largest, _body.size()))
        return fail("larger than asked for");
    _remaining = chunk;
    _stage = chunk == 0 ? Stage::Trailer : Stage::Chunk;
    return;
}

/// Whether it was taken: none when the body would grow past its limit.
bool HttpNetwork::Call::takeBody(std::size_t most) {
    const std::size_t taken = std::min(most, _unread.size());
    if (_body.size() + taken > _largest) {
        fail("larger than asked for");
        return false;
    }
    _body.append(_unread, 0, taken);
    _unread.erase(0, taken);
    if (_stage != Stage::ToClose)
        _remaining -= taken;
    return true;
}

std::optional<std::string> HttpNetwork::Call::takeLine() {
    const auto end = _unread.find("\r\n");
    if (end == std::string::npos) {
        if (_unread.size() > LONGEST_LINE)
            fail("a line too long");
        return std::nullopt;
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 2);
    return line;
}

void HttpNetwork::Call::noteGrowth() {
    if (_growth && _ended)
        _creep.start(_growth->note(double(_body.size())));
}

void HttpNetwork::Call::succeed() {
    end(std::move(_body), {});
}

void HttpNetwork::Call::fail(std::string why) {
    end(std::nullopt,
        base::concat("No answer from ", _url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString(),
                     ": status ", _status, ", ", why));
}

/// Once: the socket is closed and says nothing more, and the call is deleted later.
void HttpNetwork::Call::end(Bytes body, std::string failure) {
    if (!_ended)
        return;
    const Ended ended = std::exchange(_ended, nullptr);
    _silence.stop();
    _creep.stop();
    _socket->disconnect(this);
    _socket->abort();
    deleteLater();
    ended(std::move(body), std::move(failure));
}

/// The transfers themselves, on the network's thread. Each ends in a call of `ended`, also on that thread.
class HttpNetwork::Transfers final : public QObject {
public:
    using Ended = std::function<void(std::uint64_t id, Bytes body, std::string failure)>;

    Transfers(HttpLimits limits, Ended ended) : _limits(limits), _ended(std::move(ended)) {}
    ~Transfers() override;

    void start(Ask ask);
    /// Ends the transfer at once.
    void abandon(std::uint64_t id);

private:
    struct Transfer {
        std::uint64_t id = 0;
        Urgency urgency = Urgency::Patient;
        std::size_t largest = 0;
        std::string body;
        QTimer silence;
        /// When the answer creeps unless more of it comes.
        QTimer creep;
        /// From when the request is sent for what a page waits for, from its first header for the rest.
        std::optional<CreepWindow> growth;
        bool sent = false;
        /// Why the transfer was ended early, for the log.
        std::string stopped;
    };

    QNetworkAccessManager& manager(Urgency urgency);
    void onTimeout(QTimer& timer, QNetworkReply* reply, std::function<void()> then);
    void onSilence(QNetworkReply* reply);
    [[nodiscard]] bool waitsBehindAnother(const QNetworkReply* reply) const;
    void noteSent(QNetworkReply* reply);
    void noteBeginning(QNetworkReply* reply);
    void noteGrowth(Transfer& transfer);
    void receive(QNetworkReply* reply);
    void stop(QNetworkReply* reply, std::string why);
    void finish(QNetworkReply* reply);

    HttpLimits _limits;
    Ended _ended;
    std::unique_ptr<QNetworkAccessManager> _managers[2];
    std::map<QNetworkReply*, Transfer> _transfers;
    /// Children of this object, which end themselves.
    std::map<std::uint64_t, Call*> _calls;
};

HttpNetwork::Transfers::~Transfers() {
    for (const auto& [reply, transfer] : _transfers)
        reply->disconnect(this);
}

QNetworkAccessManager& HttpNetwork::Transfers::manager(Urgency urgency) {
    auto& manager = _managers[static_cast<int>(urgency)];
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        // Elsewhere could be anyone's server, answering in the name of ours.
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *manager;
}

void HttpNetwork::Transfers::start(Ask ask) {
    if (ask.contentType) {
        const std::uint64_t id = ask.id;
        // Listed first, since a call may end as it begins.
        _calls.emplace(id, nullptr);
        auto* call = new Call(ask, _limits, [this, id](Bytes body, std::string failure) {
            _calls.erase(id);
            _ended(id, std::move(body), std::move(failure));
        });
        call->setParent(this);
        if (const auto listed = _calls.find(id); listed != _calls.end())
            listed->second = call;
        return;
    }
    QNetworkReply* reply = manager(ask.urgency).get(QNetworkRequest(QUrl(QString::fromStdString(ask.url))));
    Transfer& transfer = _transfers[reply];
    transfer.id = ask.id;
    transfer.urgency = ask.urgency;
    transfer.largest = ask.largest;
    onTimeout(transfer.silence, reply, [this, reply] { onSilence(reply); });
    onTimeout(transfer.creep, reply, [this, reply] { stop(reply, "creeping"); });
    transfer.silence.start(_limits.silenceMs);
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] { noteSent(reply); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { noteBeginning(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { receive(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void HttpNetwork::Transfers::abandon(std::uint64_t id) {
    if (const auto call = _calls.find(id); call != _calls.end())
        return call->second->abandon();
    const auto found =
        std::ranges::find_if(_transfers, [id](const auto& entry) { return entry.second.id == id; });
    if (found != _transfers.end()) {
        stop(found->first, "nobody waits for it");
    }
}

/// Later, because aborting finishes the transfer at once, and that ends the timer that is still calling.
void HttpNetwork::Transfers::onTimeout(QTimer& timer, QNetworkReply* reply, std::function<void()> then) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, reply, std::move(then), Qt::QueuedConnection);
}

/// Qt opens only a few connections to a server. Waiting for one behind a busy transfer is not silence,
/// whichever part of its answer that transfer is slow with.
void HttpNetwork::Transfers::onSilence(QNetworkReply* reply) {
    Transfer& transfer = _transfers.at(reply);
    if (!transfer.sent && waitsBehindAnother(reply))
        return transfer.silence.start();
    stop(reply, "silent for too long");
}

bool HttpNetwork::Transfers::waitsBehindAnother(const QNetworkReply* reply) const {
    return std::ranges::any_of(_transfers, [reply](const auto& entry) {
        const auto& [other, transfer] = entry;
        return transfer.sent && other->manager() == reply->manager() &&
               other->url().authority() == reply->url().authority();
    });
}

/// What a page waits for has to keep coming from here on: a wait for a connection is no slow answer.
void HttpNetwork::Transfers::noteSent(QNetworkReply* reply) {
    Transfer& transfer = _transfers.at(reply);
    if (std::exchange(transfer.sent, true))
        return;
    transfer.silence.start();
    if (transfer.urgency == Urgency::Prompt) {
        transfer.growth.emplace(std::chrono::milliseconds(_limits.promptCreepMs), double(_limits.creepBytes));
        noteGrowth(transfer);
    }
}

/// From its first header on, a picture or sound has to keep coming.
void HttpNetwork::Transfers::noteBeginning(QNetworkReply* reply) {
    Transfer& transfer = _transfers.at(reply);
    transfer.silence.start();
    if (!transfer.growth) {
        transfer.growth.emplace(std::chrono::milliseconds(_limits.creepMs), double(_limits.creepBytes));
        noteGrowth(transfer);
    }
}

void HttpNetwork::Transfers::noteGrowth(Transfer& transfer) {
    if (transfer.growth)
        transfer.creep.start(transfer.growth->note(double(transfer.body.size())));
}

void HttpNetwork::Transfers::receive(QNetworkReply* reply) {
    Transfer& transfer = _transfers.at(reply);
    transfer.silence.start();
    // Piece by piece, because a small compressed answer can unfold into a huge one.
    constexpr qint64 PIECE_BYTES = 64 * 1024;
    for (QByteArray piece; !(piece = reply->read(PIECE_BYTES)).isEmpty();) {
        transfer.body.append(piece.begin(), piece.end());
        if (transfer.body.size() > transfer.largest)
            return stop(reply, "larger than asked for");
    }
    noteGrowth(transfer);
}

void HttpNetwork::Transfers::stop(QNetworkReply* reply, std::string why) {
    if (const auto found = _transfers.find(reply); found != _transfers.end()) {
        found->second.stopped = std::move(why);
        reply->abort();
    }
}

void HttpNetwork::Transfers::finish(QNetworkReply* reply) {
    reply->disconnect(this);
    reply->deleteLater();
    const auto finished = _transfers.extract(reply);
    Transfer& transfer = finished.mapped();

    if (reply->error() == QNetworkReply::NoError && statusOf(*reply) / 100 == 2)
        return _ended(transfer.id, std::move(transfer.body), {});
    const std::string why = transfer.stopped.empty()
                                ? QVariant::fromValue(reply->error()).toString().toStdString()
                                : transfer.stopped;
    _ended(transfer.id, std::nullopt,
           base::concat("No answer from ",
                        reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString(),
                        ": status ", statusOf(*reply), ", ", why));
}

HttpNetwork::~HttpNetwork() {
    _thread.quit();
    _thread.wait();
}

void HttpNetwork::get(const std::string& url, base::Callback<Bytes> done) {
    send({.urgency = Urgency::Patient, .url = url, .largest = _limits.answerBytes}, std::move(done));
}

void HttpNetwork::getPromptly(const std::string& url, base::Callback<Bytes> done) {
    send({.urgency = Urgency::Prompt, .url = url, .largest = _limits.answerBytes}, std::move(done));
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
    // Qt would also serve "file:" and "data:" addresses, which a data file must not be able to ask for.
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
