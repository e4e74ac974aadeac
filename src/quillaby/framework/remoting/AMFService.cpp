/*
 * Sends calls by method name through named gateways and tries them again after a fault. `call`
 * starts a count under the call's id, and `send` files a copy under a fresh attempt number and
 * posts it. The answer takes that copy out, and `onReply` then runs the responder, sends again or
 * reports the failure. Aborting only deletes the count, which `onReply` and `fail` look up before
 * they run a callback.
 */
#include "quillaby/framework/remoting/AMFService.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillaby {
namespace {

// The count is 1 for the first send. Faults at 1 to 4 raise it and send again; a fault at 5 ends
// the call.
constexpr int MAX_ATTEMPTS = 5;

std::uint32_t newCallId() {
    // At 5,000 ms a random 0.25 gives 5,000,000 + 25,000 = 5,025,000. Nothing checks that the id
    // is unused.
    const double chance = std::round(platform::random().next() * 100'000);
    return static_cast<std::uint32_t>(
        base::toInt32(std::floor(platform::clock().elapsedMs()) * 1000 + chance));
}

/// Whether the text repeats a text among the values, in whatever case.
bool quotes(std::string_view text, const amf::Array& values) {
    // Nested arrays are searched too. Blank arguments are skipped, since every text contains the
    // empty one.
    return std::ranges::any_of(values, [text](const amf::Value& value) {
        const std::string quote = base::toLower(base::trim(value.text().value_or("")));
        return value.array() ? quotes(text, *value.array())
                             : !quote.empty() && base::contains(base::toLower(text), quote);
    });
}

/// Gateways have two sets of names for a fault's detail and text.
std::string describe(const amf::Value& fault, const amf::Array& arguments) {
    std::string text;
    for (const char* member : {"details", "faultDetail", "description", "faultString"}) {
        if (const auto part = fault[member].text())
            text += " " + *part;
    }
    return quotes(text, arguments) ? " (withheld, as it repeats an argument)" : text;
}

// An unreadable answer can raise both events: CONNECTION_STATUS for its BAD_REPLY, then
// NO_CONNECTION for the CALL_FAILED after it.
void onStatus(std::string_view code) {
    base::log("Gateway status: ", code);
    AMFService::dispatchEvent(code == RemotingConnection::CALL_FAILED ? AMFService::NO_CONNECTION
                                                                      : AMFService::CONNECTION_STATUS);
}

} // namespace

void AMFService::connect(std::string_view gatewayURL, std::string_view serviceName, std::string_view name) {
    AMFService& service = getInstance();
    if (service._gateways.contains(name))
        return;
    auto connection = std::make_unique<RemotingConnection>(std::string(gatewayURL));
    connection->status.connect({service._scope, onStatus});
    service._gateways.emplace(name, Gateway{std::string(serviceName), std::move(connection)});
}

void AMFService::disconnect(std::string_view name) {
    AMFService& service = getInstance();
    // The connection takes the answers of its calls with it, so those calls end here.
    service._gateways.erase(std::string(name));
    // The calls are moved out before any `onFailure` runs, as a callback may start calls and so
    // change `_underWay` during the walk.
    std::vector<Call> ended;
    std::erase_if(service._underWay, [&](auto& attempt) {
        const bool isOfGateway = attempt.second.gateway == name;
        if (isOfGateway)
            ended.push_back(std::move(attempt.second));
        return isOfGateway;
    });
    for (const Call& call : ended)
        service.fail(call);
}

std::uint32_t AMFService::call(std::string_view serviceMethod, Responder responder, amf::Array params,
                               std::string_view name, std::uint32_t id, base::Callback<> onFailure) {
    const Call call{.id = id != 0 ? id : newCallId(),
                    .gateway = std::string(name),
                    .method = std::string(serviceMethod),
                    .params = std::move(params),
                    .responder = std::move(responder),
                    .onFailure = std::move(onFailure)};
    // Needed before an answer comes, because `onReply` takes a missing count for an abort. Calls
    // that share an id share its count.
    getInstance()._attempts.try_emplace(call.id, 1);
    return getInstance().send(call) ? call.id : 0;
}

void AMFService::dispatchEvent(std::string_view type) {
    base::log("AMFService: ", type);
    EventHub::dispatchEvent(type);
}

bool AMFService::send(const Call& call) {
    const auto found = _gateways.find(call.gateway);
    if (found == _gateways.end())
        return false;
    const Gateway& gateway = found->second;
    const std::uint64_t attempt = _nextAttempt++;
    _underWay.emplace(attempt, call);
    gateway.connection->call(gateway.serviceName + "." + call.method, call.params,
                             {_scope, [this, attempt](const std::optional<amf::Reply>& reply) {
                                  // Taking the attempt out first keeps a disconnect within a
                                  // callback from failing the same call again. After a disconnect
                                  // there is nothing to take, and the answer is dropped.
                                  if (auto ended = _underWay.extract(attempt))
                                      onReply(ended.mapped(), reply);
                              }});
    return true;
}

void AMFService::fail(const Call& call) const {
    // Looked up as each call's turn comes, so one `onFailure` can still abort the next call.
    if (_attempts.contains(call.id))
        call.onFailure();
}

void AMFService::onReply(const Call& call, const std::optional<amf::Reply>& reply) {
    const bool isResult = reply && !reply->isFault;
    const auto attempt = _attempts.find(call.id);
    if (attempt == _attempts.end()) {
        if (isResult)
            base::log("! callBack[", call.id, "] aborted !");
    } else if (isResult) {
        call.responder(reply->value);
    } else if (reply && attempt->second++ < MAX_ATTEMPTS) {
        // The arguments stay out of the log: they hold contact data and the push token.
        base::log("Call ", call.id, " faulted, attempt ", attempt->second,
                  " follows:", describe(reply->value, call.params));
        if (!send(call))
            call.onFailure();
    } else {
        // Also reached at once when no readable reply came: only faults are tried again.
        call.onFailure();
    }
}

} // namespace quillaby
