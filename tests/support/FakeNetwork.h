#pragma once

#include "platform/Network.h"
#include "support/FakeClock.h"

#include <algorithm>
#include <limits>

namespace test {

struct Request {
    /// "GET" or "POST".
    std::string method;
    std::string url;
    std::string contentType;
    std::string body;
    /// Asked for with `getPromptly` or `post`, which creep sooner.
    bool prompt = false;
    /// What `getPromptly` or `post` reads of an answer at most.
    std::size_t largestAnswer = std::numeric_limits<std::size_t>::max();
};

/// By default a failure, such as no connection.
struct Response {
    platform::Bytes body;
    double latencyMs = 20;
    /// Whether the bytes come a few at a time all along: the server is never silent, but the answer creeps.
    bool drips = false;
    /// Whether the bytes keep coming fast enough all along: an honest slow line, neither silent nor creeping.
    bool steady = false;

    [[nodiscard]] static Response silence() { return {.latencyMs = platform::Network::TIMEOUT_MS}; }
    [[nodiscard]] static Response dripping(std::string body, double latencyMs) {
        return {.body = std::move(body), .latencyMs = latencyMs, .drips = true};
    }
    [[nodiscard]] static Response steadily(std::string body, double latencyMs) {
        return {.body = std::move(body), .latencyMs = latencyMs, .steady = true};
    }
};

/// A network whose answers a test writes.
class FakeNetwork final : public platform::Network {
public:
    explicit FakeNetwork(FakeClock& clock) : _clock(clock) {}

    void get(const std::string& url, base::Callback<platform::Bytes> done) override {
        send({.method = "GET", .url = url}, std::move(done));
    }
    void getPromptly(const std::string& url, std::size_t largestAnswer,
                     base::Callback<platform::Bytes> done) override {
        send({.method = "GET", .url = url, .prompt = true, .largestAnswer = largestAnswer}, std::move(done));
    }
    void post(const std::string& url, const std::string& contentType, std::string body,
              std::size_t largestAnswer, base::Callback<platform::Bytes> done) override {
        send({"POST", url, contentType, std::move(body), true, largestAnswer}, std::move(done));
    }

    /// Without one there is no connection.
    std::function<Response(const Request&)> handler;
    std::vector<Request> requests;

private:
    void send(const Request& request, base::Callback<platform::Bytes> done) {
        requests.push_back(request);
        Response response = handler ? handler(request) : Response();
        double patienceMs = TIMEOUT_MS;
        if (response.drips)
            patienceMs = request.prompt ? PROMPT_CREEP_MS : CREEP_MS;
        if (response.latencyMs > patienceMs && !response.steady)
            response = {.latencyMs = patienceMs};
        if (response.body && response.body->size() > request.largestAnswer)
            response.body.reset();
        _clock.complete(response.latencyMs, std::move(done), std::move(response.body));
    }

    FakeClock& _clock;
};

} // namespace test
