#pragma once

#include "platform/Network.h"
#include "support/FakeClock.h"

namespace test {

struct Request {
    /// "GET" or "POST".
    std::string method;
    std::string url;
    std::string contentType;
    std::string body;
};

/// By default a failure, such as no connection.
struct Response {
    platform::Bytes body;
    double latencyMs = 20;

    [[nodiscard]] static Response silence() { return {.latencyMs = platform::Network::TIMEOUT_MS}; }
};

/// A network whose answers a test writes.
class FakeNetwork final : public platform::Network {
public:
    explicit FakeNetwork(FakeClock& clock) : _clock(clock) {}

    void get(const std::string& url, base::Callback<platform::Bytes> done) override {
        send({.method = "GET", .url = url}, std::move(done));
    }
    void post(const std::string& url, const std::string& contentType, std::string body,
              base::Callback<platform::Bytes> done) override {
        send({"POST", url, contentType, std::move(body)}, std::move(done));
    }

    /// Without one there is no connection.
    std::function<Response(const Request&)> handler;
    std::vector<Request> requests;

private:
    void send(const Request& request, base::Callback<platform::Bytes> done) {
        requests.push_back(request);
        Response response = handler ? handler(request) : Response();
        if (response.latencyMs > TIMEOUT_MS)
            response = Response::silence();
        _clock.complete(response.latencyMs, std::move(done), std::move(response.body));
    }

    FakeClock& _clock;
};

} // namespace test
