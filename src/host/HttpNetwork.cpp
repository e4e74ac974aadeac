#include "host/HttpNetwork.h"

#include "base/Log.h"
#include "base/Url.h"

#include <QAbstractEventDispatcher>
#include <QNetworkReply>

#include <utility>
#include <vector>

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
    follow(manager(Urgency::Patient).get(requestFor(url)), Urgency::Patient, _limits.answerBytes,
           std::move(done));
}

void HttpNetwork::getPromptly(const std::string& url, base::Callback<Bytes> done) {
    if (!base::isWebAddress(url))
        return refuse(url, std::move(done));
    follow(manager(Urgency::Prompt).get(requestFor(url)), Urgency::Prompt, _limits.answerBytes,
           std::move(done));
}

void HttpNetwork::post(const std::string& url, const std::string& contentType, std::string body,
                       std::size_t largestAnswer, base::Callback<Bytes> done) {
    if (!base::isWebAddress(url))
        return refuse(url, std::move(done));
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(contentType));
    follow(manager(Urgency::Prompt).post(request, QByteArray::fromStdString(body)), Urgency::Prompt,
           std::min(largestAnswer, _limits.answerBytes), std::move(done));
}

QNetworkAccessManager& HttpNetwork::manager(Urgency urgency) {
    auto& manager = _managers[static_cast<int>(urgency)];
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        // Elsewhere could be anyone's server, answering in the name of ours.
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &HttpNetwork::abortUnwanted, Qt::UniqueConnection);
    }
    return *manager;
}

/// Qt would also serve "file:" and "data:" addresses, which a data file must not be able to ask for.
void HttpNetwork::refuse(const std::string& url, base::Callback<Bytes> done) {
    base::log("Not a web address: ", url);
    QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt); });
}

void HttpNetwork::follow(QNetworkReply* reply, Urgency urgency, std::size_t largest,
                         base::Callback<Bytes> done) {
    Transfer& transfer = _transfers[reply];
    transfer.done = std::move(done);
    transfer.urgency = urgency;
    transfer.largest = largest;
    stopOn(transfer.silence, reply, "silent for too long");
    stopOn(transfer.deadline, reply, "no whole answer in time");
    stopOn(transfer.creep, reply, "creeping");
    transfer.silence.start(_limits.silenceMs);
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] { noteSent(reply); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { noteBeginning(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { receive(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

/// Later, because aborting finishes the transfer at once, and that ends the timer that is still calling.
void HttpNetwork::stopOn(QTimer& timer, QNetworkReply* reply, std::string why) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    const auto stopNow = [this, reply, why = std::move(why)] { stop(reply, why); };
    connect(&timer, &QTimer::timeout, reply, stopNow, Qt::QueuedConnection);
}

/// The deadline of what a page waits for counts from here: a wait for a connection is no slow answer.
void HttpNetwork::noteSent(QNetworkReply* reply) {
    Transfer& transfer = _transfers.at(reply);
    if (!std::exchange(transfer.sent, true) && transfer.urgency == Urgency::Prompt)
        transfer.deadline.start(_limits.deadlineMs);
}

/// Qt opens only a few connections to a server. Waiting for one behind a busy download is not silence.
void HttpNetwork::noteProgress(const QNetworkReply* reply) {
    for (auto& [other, transfer] : _transfers) {
        const bool waitsBehind = !transfer.sent && other->manager() == reply->manager() &&
                                 other->url().authority() == reply->url().authority();
        if (other == reply || waitsBehind)
            transfer.silence.start();
    }
}

/// From its first header on, a picture or sound has to keep coming.
void HttpNetwork::noteBeginning(QNetworkReply* reply) {
    noteProgress(reply);
    Transfer& transfer = _transfers.at(reply);
    if (transfer.urgency == Urgency::Patient && !transfer.growth) {
        transfer.growth.emplace(std::chrono::milliseconds(_limits.creepMs), double(_limits.creepBytes));
        noteGrowth(transfer);
    }
}

void HttpNetwork::noteGrowth(Transfer& transfer) {
    if (transfer.growth)
        transfer.creep.start(transfer.growth->note(double(transfer.body.size())));
}

void HttpNetwork::receive(QNetworkReply* reply) {
    noteProgress(reply);
    Transfer& transfer = _transfers.at(reply);
    // Piece by piece, because a small compressed answer can unfold into a huge one.
    constexpr qint64 PIECE_BYTES = 64 * 1024;
    for (QByteArray piece; !(piece = reply->read(PIECE_BYTES)).isEmpty();) {
        transfer.body.append(piece.begin(), piece.end());
        if (transfer.body.size() > transfer.largest)
            return stop(reply, "larger than asked for");
    }
    noteGrowth(transfer);
}

/// An owner cannot say when it ends, so each time the event loop is about to wait, the transfers that
/// nobody waits for any more are ended; the server would otherwise decide how long they hold a connection.
void HttpNetwork::abortUnwanted() {
    std::vector<QNetworkReply*> unwanted;
    for (const auto& [reply, transfer] : _transfers) {
        if (!transfer.done)
            unwanted.push_back(reply);
    }
    for (QNetworkReply* reply : unwanted)
        stop(reply, "nobody waits for it");
}

void HttpNetwork::stop(QNetworkReply* reply, std::string why) {
    if (const auto found = _transfers.find(reply); found != _transfers.end()) {
        found->second.stopped = std::move(why);
        reply->abort();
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
