#pragma once

#include "platform/Network.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>

namespace host {

struct HttpLimits {
    int silenceMs = platform::Network::TIMEOUT_MS;
    /// For the whole of an answer asked for with `getPromptly`.
    int deadlineMs = platform::Network::DEADLINE_MS;
    std::size_t answerBytes = 32 * 1024 * 1024;
};

/// HTTP through Qt's network stack, which is started by the first request.
class HttpNetwork final : public QObject, public platform::Network {
public:
    explicit HttpNetwork(HttpLimits limits = {}) : _limits(limits) {}
    ~HttpNetwork() override;

    void get(const std::string& url, base::Callback<platform::Bytes> done) override;
    void getPromptly(const std::string& url, base::Callback<platform::Bytes> done) override;
    void post(const std::string& url, const std::string& contentType, std::string body,
              base::Callback<platform::Bytes> done) override;

private:
    struct Transfer {
        base::Callback<platform::Bytes> done;
        std::string body;
        QTimer silence;
        QTimer deadline;
        bool sent = false;
        /// Why the transfer was ended early, for the log.
        std::string stopped;
    };

    QNetworkAccessManager& manager();
    void refuse(const std::string& url, base::Callback<platform::Bytes> done);
    QNetworkReply* follow(QNetworkReply* reply, base::Callback<platform::Bytes> done);
    void stopOn(QTimer& timer, int ms, QNetworkReply* reply, std::string why);
    void noteProgress(const QNetworkReply* reply);
    void receive(QNetworkReply* reply);
    void finish(QNetworkReply* reply);

    HttpLimits _limits;
    std::unique_ptr<QNetworkAccessManager> _manager;
    std::map<QNetworkReply*, Transfer> _transfers;
};

} // namespace host
