/*
 * Checks how much heap the AMF decoders take, by running them inside heapUseOf(). Claimed counts
 * must not lead to large reservations, dense but honest values must fit the allowance of their
 * bytes, and a decoder that runs short must return nothing instead of letting std::bad_alloc out.
 */
#include "amf/Allowance.h"
#include "amf/Encoder.h"
#include "amf/Packet.h"

#include <gtest/gtest.h>

namespace amf {
namespace {

using test::hex;
using test::u29;

/// A packet of one result, whose body is AMF0.
std::string resultPacket(const std::string& body) {
    return hex("00 00  00 00  00 01  00 0B '/1/onResult 00 04 'null FF FF FF FF") + body;
}

TEST(AmfMemory, RoomIsReservedOnlyForWhatTheBytesLeftCanHold) {
    // Room for so many is within the allowance of a few bytes, but they cannot hold so many.
    constexpr std::uint32_t CLAIMED = 7'000;
    // The low bit marks a value written in place, not a reference, so the number sent is 7000 * 2
    // + 1 = 14001, as the two bytes ED 31.
    const std::string count = u29(CLAIMED << 1 | 1);
    // Sixteen bytes follow, each the marker of a null: enough for 16 elements of an array, but for
    // only four integers or two reals.
    const std::string elements(16, hex("01")[0]);
    const std::pair<const char*, std::string> values[] = {
        {"array", hex("09") + count + hex("01") + elements},
        {"object vector", hex("10") + count + hex("00 01") + elements},
        {"vector of integers", hex("0D") + count + hex("00") + elements},
        {"vector of reals", hex("0F") + count + hex("00") + elements},
    };
    for (const auto& [what, bytes] : values) {
        std::optional<Value> value;
        const test::HeapUse use = test::heapUseOf([&] { value = decodeValue(bytes); });
        EXPECT_FALSE(value) << what;
        // An eighth of the claim is the room of 875 values. That leaves some for the decoder
        // itself, while reserving all 7000 would go eight times past it.
        EXPECT_LT(use.peakBytes, CLAIMED * sizeof(Value) / 8) << what;
    }

    // The same 7000 is 1B 58 here, once as the 32-bit count of a strict array and once as the
    // 16-bit count of messages.
    const std::pair<const char*, std::string> packets[] = {
        {"strict array", resultPacket(hex("0A 00 00 1B 58") + elements)},
        {"messages", hex("00 03  00 00  1B 58") + elements},
    };
    for (const auto& [what, bytes] : packets) {
        std::optional<Packet> packet;
        const test::HeapUse use = test::heapUseOf([&] { packet = decodePacket(bytes); });
        EXPECT_FALSE(packet) << what;
        EXPECT_LT(use.peakBytes, CLAIMED * sizeof(Value) / 8) << what;
    }
}

TEST(AmfMemory, TheDensestValuesAreReadWithinTheirAllowance) {
    constexpr int COUNT = 20'000;
    Object members;
    for (int member = 0; member < COUNT; ++member)
        members.emplace(std::to_string(member), nullptr);
    // These take few bytes for what they become in memory: a null is a single byte on the wire,
    // yet a whole Value once decoded.
    const std::pair<const char*, Value> samples[] = {
        {"nulls", Array(COUNT, nullptr)},
        {"empty arrays", Array(COUNT, Array{})},
        {"empty objects", Array(COUNT, Object{})},
        {"empty typed objects", Array(COUNT, Value(Object{}, "T"))},
        {"empty byte arrays", Array(COUNT, ByteArray{})},
        {"members", members},
    };
    for (const auto& [what, sample] : samples) {
        const std::string bytes = encodeValue(sample);
        std::optional<Value> value;
        EXPECT_FALSE(test::decodeWithinAllowance(bytes, value).ranOut) << what;
        EXPECT_EQ(value, std::optional(sample)) << what;
    }
}

TEST(AmfMemory, AnAnswerThatFindsNoRoomIsRefused) {
    const Value answer = Array(100, "a text too long to stay inside its string");
    const std::string value = encodeValue(answer);
    const std::string packet = encodePacket({answerTo({"S.m", "/1", Array{}}, Reply{false, answer})});
    // Read once without a limit, so that the failures below can come only from the want of room.
    ASSERT_EQ(decodeReply(packet), (Reply{false, answer}));

    constexpr std::size_t SHORT_OF_ROOM = 1024;
    std::optional<Value> decodedValue;
    EXPECT_TRUE(test::heapUseOf([&] { decodedValue = decodeValue(value); }, SHORT_OF_ROOM).ranOut);
    EXPECT_FALSE(decodedValue);
    std::optional<Packet> decodedPacket;
    // Starts as the other reason, so that NoRoom below must have been set by decodePacket().
    Refusal refusal = Refusal::Malformed;
    EXPECT_TRUE(
        test::heapUseOf([&] { decodedPacket = decodePacket(packet, &refusal); }, SHORT_OF_ROOM).ranOut);
    EXPECT_FALSE(decodedPacket);
    // A server answers these for want of room, and bytes that are plainly bad for their bytes.
    EXPECT_EQ(refusal, Refusal::NoRoom);
    // Half of the packet, now without a limit: the reason left from the last call must be
    // overwritten.
    EXPECT_FALSE(decodePacket(packet.substr(0, packet.size() / 2), &refusal));
    EXPECT_EQ(refusal, Refusal::Malformed);
}

} // namespace
} // namespace amf
