#pragma once

#include "quillaby/framework/EventHub.h"
#include "quillaby/framework/remoting/RemotingConnection.h"

#include <cstdint>

namespace quillaby {

/// Remote calls by method name through named gateways. A call that faults is sent again, five times in all.
class AMFService final : public EventHub<AMFService> {
public:
    using Responder = base::Callback<const amf::Value&>;

    /// Some call, whoever made it, could not reach its gateway.
    static constexpr std::string_view NO_CONNECTION = "noConnection";
    static constexpr std::string_view CONNECTION_STATUS = "connectionStatus";
    static constexpr std::string_view DEFAULT_GATEWAY = "default";

    /// Does nothing when a gateway of that name exists, even with another address or service.
    static void connect(std::string_view gatewayURL, std::string_view serviceName,
                        std::string_view name = DEFAULT_GATEWAY);
    static void disconnect(std::string_view name = DEFAULT_GATEWAY);

    /// Gives the call's id, or 0 when there is no such gateway. `onFailure` runs once when the call ends
    /// without a result: the gateway could not be reached, the last attempt faulted, or the gateway was
    /// disconnected before the call was done. The attempts go on when the callbacks' owner ends.
    static std::uint32_t call(std::string_view serviceMethod, Responder responder, amf::Array params = {},
                              std::string_view name = DEFAULT_GATEWAY, std::uint32_t id = 0,
                              base::Callback<> onFailure = {});

    /// The call is not tried again, and neither of its callbacks runs.
    static void abort(std::uint32_t id) { getInstance()._attempts.erase(id); }
    static void abortAll() { getInstance()._attempts.clear(); }

    static void dispatchEvent(std::string_view type);

private:
    struct Gateway {
        std::string serviceName;
        std::unique_ptr<RemotingConnection> connection;
    };

    struct Call {
        std::uint32_t id = 0;
        std::string gateway;
        std::string method;
        amf::Array params;
        Responder responder;
        base::Callback<> onFailure;
    };

    bool send(const Call& call);
    void onReply(const Call& call, const std::optional<amf::Reply>& reply);
    /// Unless the call was aborted.
    void fail(const Call& call) const;

    std::map<std::string, Gateway, std::less<>> _gateways;
    /// By call id; an aborted call has none.
    std::map<std::uint32_t, int> _attempts;
    /// Each attempt that waits for its answer, by a number of its own: ids may be shared.
    std::map<std::uint64_t, Call> _underWay;
    std::uint64_t _nextAttempt = 0;
    base::Scope _scope;
};

} // namespace quillaby
