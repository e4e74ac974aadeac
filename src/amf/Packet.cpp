/*
 * Moves packets between lists of messages and the bytes of a request or response. Reading runs one
 * `Reader` through version, headers and messages in wire order, and a `Malformed` thrown on the
 * way ends at `decodePacket`, which returns nothing instead. The call and reply functions build on
 * this pair and agree on the response name "/1", with which the target of the answer begins.
 */
#include "amf/Packet.h"

#include "amf/Decoder.h"
#include "amf/Encoder.h"

#include <new>

namespace amf {
namespace {

constexpr std::uint16_t VERSION = 3;
constexpr std::uint32_t UNKNOWN_LENGTH = 0xFFFFFFFF;
/// Two empty names, a length and a body of one byte.
constexpr std::size_t SMALLEST_MESSAGE = 2 + 2 + 4 + 1;

const std::string FIRST_RESPONSE = "/1";
const std::string ON_RESULT = "/onResult";
const std::string ON_STATUS = "/onStatus";

// Each body gets a new `Decoder`, so its references cannot reach into another body. The decoder
// finds the end by itself; a stated length is only checked against what it took.
Value readBody(Reader& reader) {
    const std::uint32_t length = reader.readU32();
    const std::size_t remainingBefore = reader.remaining();
    Value body = Decoder(reader).readAmf0();
    // No body is empty, so a length of 0 is another way to leave it unsaid.
    const bool isStated = length != UNKNOWN_LENGTH && length != 0;
    if (isStated && length != remainingBefore - reader.remaining())
        throw Malformed();
    return body;
}

void skipHeader(Reader& reader) {
    reader.readShortText(); // Its name.
    reader.readU8();        // Whether it must be understood.
    readBody(reader);
}

Message readMessage(Reader& reader) {
    // Braced initializers run from left to right, so the fields are read in wire order.
    return {.target = reader.keep(reader.readShortText()),
            .responseName = reader.keep(reader.readShortText()),
            .body = readBody(reader)};
}

Packet readPacket(Reader& reader) {
    if (reader.readU16() > VERSION)
        throw Malformed();
    for (int left = reader.readU16(); left > 0; --left)
        skipHeader(reader);
    const std::size_t count = reader.readU16();
    // Refuses a false count before `reserve` acts on it: 100 messages need at least 900 bytes
    // still unread.
    reader.payForRoom(count, SMALLEST_MESSAGE, sizeof(Message));
    Packet packet;
    packet.reserve(count);
    while (packet.size() < count)
        packet.push_back(readMessage(reader));
    return packet;
}

} // namespace

std::string encodePacket(const Packet& packet) {
    Encoder encoder;
    encoder.writeU16(VERSION);
    encoder.writeU16(0); // No headers.
    encoder.writeU16(packet.size());
    for (const Message& message : packet) {
        // The length goes before the body, so the body is first encoded apart.
        Encoder body;
        body.writeAmf0(message.body);
        encoder.writeShortText(message.target);
        encoder.writeShortText(message.responseName);
        encoder.writeU32(body.bytes().size());
        encoder.writeBytes(body.bytes());
    }
    return encoder.bytes();
}

std::optional<Packet> decodePacket(std::string_view bytes, Refusal* refusal) {
    // `refusal` may be null, and is left untouched on success.
    const auto refused = [refusal](Refusal why) -> std::optional<Packet> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    try {
        Reader reader(bytes);
        return readPacket(reader);
    } catch (const Malformed&) {
        return refused(Refusal::Malformed);
    } catch (const std::bad_alloc&) {
        return refused(Refusal::NoRoom); // As for a value.
    }
}

std::string encodeCall(std::string_view target, Array arguments) {
    return encodePacket({Message{std::string(target), FIRST_RESPONSE, std::move(arguments)}});
}

std::optional<Reply> decodeReply(std::string_view bytes) {
    for (const Message& message : decodePacket(bytes).value_or(Packet{})) {
        // Messages with other targets are passed over. Malformed bytes count as an empty packet
        // and so give no reply.
        const bool isFault = message.target == FIRST_RESPONSE + ON_STATUS;
        if (isFault || message.target == FIRST_RESPONSE + ON_RESULT)
            return Reply{isFault, message.body};
    }
    return std::nullopt;
}

Message answerTo(const Message& call, Reply reply) {
    // A call that named "/1" is answered at "/1/onResult" or "/1/onStatus".
    return {call.responseName + (reply.isFault ? ON_STATUS : ON_RESULT), "null", std::move(reply.value)};
}

} // namespace amf
