#pragma once

#include "server/ZokService.h"
#include "support/FakeNetwork.h"

#include <map>
#include <optional>

namespace test {

struct RemoteCall {
    /// Without the service's name: "savePerson".
    std::string method;
    amf::Array arguments;

    bool operator==(const RemoteCall&) const = default;
};

/// Answers a fake network as the stand-in content server would, for as long as it lives.
class FakeServer {
public:
    static constexpr const char* ROOT = "http://zok.test";
    /// The date of the listing, and of every module not changed since it first shipped.
    static constexpr int SHIPPED_DATE = 1798200000;

    explicit FakeServer(FakeNetwork& network);
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    ~FakeServer() { _network.handler = nullptr; }

    /// Publishes a listed module anew. By default the listing dates it later than the app's own copy,
    /// so an app that starts afterwards downloads it.
    void setModule(const std::string& type, std::string text, std::optional<int> lastUpdate = std::nullopt);
    /// The answer to one path, such as "/pl/news"; `Response()` is a failure.
    void setResponse(const std::string& path, Response response) { _responses[path] = std::move(response); }
    void setResult(const std::string& method, amf::Value result) {
        _replies[method] = {.value = std::move(result)};
    }
    void setFault(const std::string& method, const std::string& description = "The server failed.");
    /// Forgets what `setResponse`, `setResult` and `setFault` have set.
    void answerNormally();

    /// The arguments of each call of one method.
    [[nodiscard]] std::vector<amf::Array> callsOf(std::string_view method) const;
    /// How often the app has asked for a path, answered or not.
    [[nodiscard]] int requestCount(const std::string& path) const;

    bool offline = false;
    double latencyMs = 20;
    /// Every call that reached the gateway, repeated attempts included.
    std::vector<RemoteCall> calls;

private:
    struct Module {
        std::string type;
        std::string path;
        std::string lastUpdate;
        platform::Bytes text;
    };

    [[nodiscard]] Response respond(const Request& request);
    [[nodiscard]] platform::Bytes get(const std::string& path) const;
    [[nodiscard]] platform::Bytes answerCalls(const std::string& body);
    [[nodiscard]] std::string listing() const;

    FakeNetwork& _network;
    server::ZokService _service;
    std::vector<Module> _modules;
    std::map<std::string, Response> _responses;
    std::map<std::string, amf::Reply> _replies;
};

} // namespace test
