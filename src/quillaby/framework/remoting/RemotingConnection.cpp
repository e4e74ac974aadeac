#include "quillaby/framework/remoting/RemotingConnection.h"

#include "platform/Network.h"
#include "platform/Platform.h"

namespace quillaby {

void RemotingConnection::call(std::string_view command, amf::Array arguments,
                              base::Callback<const std::optional<amf::Reply>&> done) {
    // A listener of the status may close the connection.
    const auto onAnswer = [this, open = lifetime(), done = std::move(done)](const platform::Bytes& bytes) {
        const auto reply = bytes ? amf::decodeReply(*bytes) : std::nullopt;
        if (bytes && !reply)
            status.emit(BAD_REPLY);
        if (!reply && open.isAlive())
            status.emit(CALL_FAILED);
        done(reply);
    };
    // Decoding takes memory in proportion to the answer, so one larger than any call needs is not read.
    platform::network().post(_url, amf::CONTENT_TYPE, amf::encodeCall(command, std::move(arguments)),
                             MAX_ANSWER_BYTES, {this, onAnswer});
}

} // namespace quillaby
