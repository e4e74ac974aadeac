#pragma once

#include "amf/Packet.h"
#include "base/Signal.h"

namespace quillaby {

/// A connection to a gateway that speaks AMF3 over HTTP. Calls under way end with it.
class RemotingConnection : public base::Owner {
public:
    /// The call did not reach the gateway, or no answer came back that could be read.
    static constexpr std::string_view CALL_FAILED = "Call.Failed";
    /// Comes before CALL_FAILED when something did answer, but not in AMF.
    static constexpr std::string_view BAD_REPLY = "Call.BadReply";
    /// The largest answer that is read: the network stops there. The app's calls are answered in under
    /// 200 bytes, a fault included; a gateway's fault with the trace of its stack takes a few KiB.
    static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;

    explicit RemotingConnection(std::string url) : _url(std::move(url)) {}

    /// Answers as a later event: with the result or the fault, or after CALL_FAILED with neither.
    void call(std::string_view command, amf::Array arguments,
              base::Callback<const std::optional<amf::Reply>&> done);

    /// Carries one of the codes above.
    base::Signal<std::string_view> status;

private:
    std::string _url;
};

} // namespace quillaby
