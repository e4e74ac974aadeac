#pragma once

#include "host/CreepWindow.h"
#include "platform/Network.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>

namespace host {

struct HttpLimits {
    int silenceMs = platform::Network::TIMEOUT_MS;
    /// For the whole of an answer that a page waits for, from when its request is sent.
    int deadlineMs = platform::Network::DEADLINE_MS;
    /// A picture or sound whose answer brings fewer than `creepBytes` in any `creepMs` is dropped.
    int creepMs = platform::Network::CREEP_MS;
    std::size_t creepBytes = platform::Network::CREEP_BYTES;
    std::size_t answerBytes = 32 * 1024 * 1024;
};

/// HTTP through Qt's network stack, which is started by the first request.
///
/// Qt opens a few connections to a server and queues the other requests in order. What a page waits for
/// has connections of its own, so that pictures and sounds on a slow line cannot keep it in that queue.
class HttpNetwork final : public QObject, public platform::Network {
public:
    explicit HttpNetwork(HttpLimits limits = {}) : _limits(limits) {}
    ~HttpNetwork() override;

    void get(const std::string& url, base::Callback<platform::Bytes> done) override;
    void getPromptly(const std::string& url, base::Callback<platform::Bytes> done) override;
    void post(const std::string& url, const std::string& contentType, std::string body,
              std::size_t largestAnswer, base::Callback<platform::Bytes> done) override;

private:
    enum class Urgency { Patient, Prompt };

    struct Transfer {
        base::Callback<platform::Bytes> done;
        Urgency urgency = Urgency::Patient;
        /// The body is read no further than this.
        std::size_t largest = 0;
        std::string body;
        QTimer silence;
        /// When the whole answer is due: a page waits for it.
        QTimer deadline;
        /// When the answer, a picture or sound, creeps unless more of it comes.
        QTimer creep;
        /// For a picture or sound, once its answer has begun.
        std::optional<CreepWindow> growth;
        bool sent = false;
        /// Why the transfer was ended early, for the log.
        std::string stopped;
    };

    QNetworkAccessManager& manager(Urgency urgency);
    void refuse(const std::string& url, base::Callback<platform::Bytes> done);
    void follow(QNetworkReply* reply, Urgency urgency, std::size_t largest,
                base::Callback<platform::Bytes> done);
    void stopOn(QTimer& timer, QNetworkReply* reply, std::string why);
    void noteSent(QNetworkReply* reply);
    void noteProgress(const QNetworkReply* reply);
    void noteBeginning(QNetworkReply* reply);
    void noteGrowth(Transfer& transfer);
    void receive(QNetworkReply* reply);
    void abortUnwanted();
    void stop(QNetworkReply* reply, std::string why);
    void finish(QNetworkReply* reply);

    HttpLimits _limits;
    std::unique_ptr<QNetworkAccessManager> _managers[2];
    std::map<QNetworkReply*, Transfer> _transfers;
};

} // namespace host
