/*
 * Checks packets against bytes written out by hand: how a call is encoded, and which answers
 * decodeReply() accepts. A reply is the message addressed to /1, as onResult or onStatus, with a
 * body in AMF0 that may switch to AMF3 by the marker 11. What is cut short, misstated or addressed
 * otherwise must give no reply.
 */
#include "amf/Packet.h"

#include "amf/Hex.h"

#include <gtest/gtest.h>

namespace amf {
namespace {

using test::hex;

// The body is given as words for hex(), not as bytes. The default length of all ones states no
// length, so the body has to show its own end.
std::string resultPacket(const std::string& body, const std::string& length = "FF FF FF FF") {
    return hex("00 00  00 00  00 01  00 0B '/1/onResult 00 04 'null " + length + " " + body);
}

TEST(AmfPacket, ACallIsAStrictArrayOfAmf3Arguments) {
    // The body length 11 is 17 bytes: 5 for the array's marker and count, then 4, 2 and 6 for the
    // arguments, each with its own switch to AMF3.
    EXPECT_EQ(encodeCall("S.m", {"a", nullptr, Array{1}}),
              hex("00 03  00 00  00 01  00 03 'S.m 00 02 '/1 00 00 00 11"
                  " 0A 00 00 00 03  11 06 03 'a  11 01  11 09 03 01 04 01"));
}

TEST(AmfPacket, AResultIsReadInEitherEncoding) {
    const Object saved{{"save", "ok"}};
    // References count from the start of the body. In the last sample but one the outer array is
    // 0, so 07 00 01 means its first object; in the last, 06 00 finds a text from an earlier AMF3
    // element.
    const std::pair<std::string, Value> samples[] = {
        {"11 04 83 FC 38", 65080},
        {"00 40 EF C7 00 00 00 00 00", 65080},
        {"01 01", true},
        {"02 00 02 'ok", "ok"},
        {"0C 00 00 00 02 'ok", "ok"},
        {"05", nullptr},
        {"06", Value()},
        {"0B 40 8F 40 00 00 00 00 00 00 00", Date{1000}},
        {"0F 00 00 00 04 '<a/>", Xml{"<a/>"}},
        {"03 00 04 'save 02 00 02 'ok 00 00 09", saved},
        {"10 00 01 'T 00 04 'save 02 00 02 'ok 00 00 09", Value(saved, "T")},
        {"08 00 00 00 00  00 01 '0 05  00 04 'save 02 00 02 'ok 00 00 09", Value(Array{nullptr}, saved)},
        {"0A 00 00 00 02  03 00 00 09  07 00 01", Array{Object{}, Object{}}},
        {"0A 00 00 00 02  11 06 03 'a  11 06 00", Array{"a", "a"}},
    };
    for (const auto& [body, value] : samples) {
        const std::string bytes = resultPacket(body);
        EXPECT_EQ(decodeReply(bytes), (Reply{false, value})) << body;
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(decodeReply(bytes.substr(0, size))) << body << " cut to " << size;
    }
}

TEST(AmfPacket, AFaultIsFoundPastHeadersAndOtherMessagesWithTablesOfItsOwn) {
    // The header and the message to /2 each bring a text of their own, yet 06 00 in the last body
    // must mean its own 'y. The message to /2 states a length of 0 before four bytes of body and
    // is still passed over, whereas the 9 of the last one is exact.
    const std::string bytes = hex("00 03  00 01  00 01 'h 00 FF FF FF FF 11 06 03 'h  00 02"
                                  " 00 0B '/2/onResult 00 00  00 00 00 00  11 06 03 'x"
                                  " 00 0B '/1/onStatus 00 00  00 00 00 09  11 09 05 01 06 03 'y 06 00");
    EXPECT_EQ(decodeReply(bytes), (Reply{true, Array{"y", "y"}}));
}

TEST(AmfPacket, AnythingElseIsNoReply) {
    // The two wrong lengths surround a body of two bytes. The object in itself refers to index 0,
    // which is the object still being read.
    const std::pair<const char*, std::string> inputs[] = {
        {"a web page", "<html>Bad gateway</html>"},
        {"no message", hex("00 03 00 00 00 00")},
        {"a call", encodeCall("S.m", {})},
        {"length too great", resultPacket("01 01", "00 00 00 03")},
        {"length too small", resultPacket("01 01", "00 00 00 01")},
        {"lying element count", resultPacket("0A FF FF FF FF 05")},
        {"object in itself", resultPacket("03 00 01 'a 07 00 00 00 00 09")},
        {"object without its end", resultPacket("03 00 00 05")},
    };
    for (const auto& [what, bytes] : inputs)
        EXPECT_FALSE(decodeReply(bytes)) << what;
}

} // namespace
} // namespace amf
