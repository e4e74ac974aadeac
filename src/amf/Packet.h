#pragma once

#include "amf/Value.h"

namespace amf {

inline constexpr char CONTENT_TYPE[] = "application/x-amf";

/// One call or one answer.
struct Message {
    std::string target;
    std::string responseName;
    Value body;
    bool operator==(const Message&) const = default;
};

/// The messages of one HTTP request or response. Its headers are skipped on reading and none is written.
using Packet = std::vector<Message>;

/// What a gateway answered to a call.
struct Reply {
    bool isFault = false;
    /// The result, or the fault's status object.
    Value value;
    bool operator==(const Reply&) const = default;
};

std::string encodePacket(const Packet& packet);
/// Why bytes gave no packet.
enum class Refusal {
    Malformed,
    /// The bytes found no memory to be read into. A server refuses them for want of room, not for their
    /// bytes.
    NoRoom,
};

/// Gives nothing for malformed bytes, nor for bytes that find no memory, and says which in `refusal`.
std::optional<Packet> decodePacket(std::string_view bytes, Refusal* refusal = nullptr);

/// The request that makes one call of a target such as "ZokService.savePerson".
std::string encodeCall(std::string_view target, Array arguments);
/// The answer to a request made by `encodeCall`, or nothing when the bytes are malformed or hold none.
std::optional<Reply> decodeReply(std::string_view bytes);

/// The message with which a gateway answers a call.
Message answerTo(const Message& call, Reply reply);

} // namespace amf
