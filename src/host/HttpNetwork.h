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
    std::size_t answerBytes = 32 * 1024 * 1024;
};

/// HTTP through Qt's network stack, which is started by the first request.
class HttpNetwork final : public QObject, public platform::Network {
public:
    explicit HttpNetwork(HttpLimits limits = {}) : _limits(limits) {}
    ~HttpNetwork() override;

    void get(const std::string& url, base::Callback<platform::Bytes> done) override;
    void post(const std::string& url, const std::string& contentType, std::string body,
              base::Callback<platform::Bytes> done) override;

private:
    struct Transfer {
        base::Callback<platform::Bytes> done;
        std::string body;
        QTimer silence;
        bool sent = false;
    };

    QNetworkAccessManager& manager();
    void refuse(const std::string& url, base::Callback<platform::Bytes> done);
    void follow(QNetworkReply* reply, base::Callback<platform::Bytes> done);
    void noteProgress(const QNetworkReply* reply);
    void receive(QNetworkReply* reply);
    void finish(QNetworkReply* reply);

    HttpLimits _limits;
    std::unique_ptr<QNetworkAccessManager> _manager;
    std::map<QNetworkReply*, Transfer> _transfers;
};

} // namespace host
