#include "host/HttpNetwork.h"

#include "base/Log.h"
#include "base/Url.h"

#include <QNetworkReply>

namespace host {
namespace {

QNetworkRequest requestFor(const std::string& url) {
    return QNetworkRequest(QUrl(QString::fromStdString(url)));
}

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

using platform::Bytes;

HttpNetwork::~HttpNetwork() {
    for (const auto& [reply, transfer] : _transfers)
        reply->disconnect(this);
}

void HttpNetwork::get(const std::string& url, base::Callback<Bytes> done) {
    if (!base::isWebAddress(url))
        return refuse(url, std::move(done));
    follow(manager().get(requestFor(url)), std::move(done));
}

void HttpNetwork::getPromptly(const std::string& url, base::Callback<Bytes> done) {
    if (!base::isWebAddress(url))
        return refuse(url, std::move(done));
    QNetworkReply* reply = follow(manager().get(requestFor(url)), std::move(done));
    stopOn(_transfers.at(reply).deadline, _limits.deadlineMs, reply, "no whole answer in time");
}

void HttpNetwork::post(const std::string& url, const std::string& contentType, std::string body,
                       base::Callback<Bytes> done) {
    if (!base::isWebAddress(url))
        return refuse(url, std::move(done));
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(contentType));
    follow(manager().post(request, QByteArray::fromStdString(body)), std::move(done));
}

QNetworkAccessManager& HttpNetwork::manager() {
    if (!_manager) {
        _manager = std::make_unique<QNetworkAccessManager>();
        // Elsewhere could be anyone's server, answering in the name of ours.
        _manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *_manager;
}

/// Qt would also serve "file:" and "data:" addresses, which a data file must not be able to ask for.
void HttpNetwork::refuse(const std::string& url, base::Callback<Bytes> done) {
    base::log("Not a web address: ", url);
    QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt); });
}

QNetworkReply* HttpNetwork::follow(QNetworkReply* reply, base::Callback<Bytes> done) {
    Transfer& transfer = _transfers[reply];
    transfer.done = std::move(done);
    stopOn(transfer.silence, _limits.silenceMs, reply, "silent for too long");
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] {
        if (const auto found = _transfers.find(reply); found != _transfers.end())
            found->second.sent = true;
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { noteProgress(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { receive(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return reply;
}

/// Later, because aborting finishes the transfer at once, and that ends the timer that is still calling.
void HttpNetwork::stopOn(QTimer& timer, int ms, QNetworkReply* reply, std::string why) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(ms);
    const auto stop = [this, reply, why = std::move(why)] {
        if (const auto found = _transfers.find(reply); found != _transfers.end()) {
            found->second.stopped = why;
            reply->abort();
        }
    };
    connect(&timer, &QTimer::timeout, reply, stop, Qt::QueuedConnection);
}

/// Qt opens only a few connections to a server. Waiting for one behind a busy download is not silence.
void HttpNetwork::noteProgress(const QNetworkReply* reply) {
    for (auto& [other, transfer] : _transfers) {
        if (other == reply || (!transfer.sent && other->url().authority() == reply->url().authority()))
            transfer.silence.start();
    }
}

void HttpNetwork::receive(QNetworkReply* reply) {
    noteProgress(reply);
    std::string& body = _transfers.at(reply).body;
    // Piece by piece, because a small compressed answer can unfold into a huge one.
    constexpr qint64 PIECE_BYTES = 64 * 1024;
    for (QByteArray piece; !(piece = reply->read(PIECE_BYTES)).isEmpty();) {
        body.append(piece.begin(), piece.end());
        if (body.size() > _limits.answerBytes)
            return reply->abort();
    }
}

void HttpNetwork::finish(QNetworkReply* reply) {
    reply->disconnect(this);
    reply->deleteLater();
    const auto finished = _transfers.extract(reply);
    Transfer& transfer = finished.mapped();

    if (reply->error() == QNetworkReply::NoError && statusOf(*reply) / 100 == 2)
        return transfer.done(std::move(transfer.body));
    const std::string why = transfer.stopped.empty()
                                ? QVariant::fromValue(reply->error()).toString().toStdString()
                                : transfer.stopped;
    base::log("No answer from ",
              reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString(), ": status ",
              statusOf(*reply), ", ", why);
    transfer.done(std::nullopt);
}

} // namespace host
