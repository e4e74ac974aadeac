#include "amf/Allowance.h"
#include "amf/Decoder.h"
#include "amf/Encoder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace amf {
namespace {

using test::hex;
using test::u29;

struct Sample {
    std::string words;
    Value value;
};

std::string repeated(const std::string& bytes, int count) {
    std::string all;
    while (count-- > 0)
        all += bytes;
    return all;
}

/// An array of arrays, each of which holds the one before it `width` times, by reference.
std::string referenceChain(int length, int width) {
    const auto twoByteU29 = [](int n) { return std::string{char(0x80 | n >> 7), char(n & 0x7F)}; };
    const auto openArray = [&](int size) { return hex("09") + twoByteU29(size << 1 | 1) + hex("01"); };
    std::string bytes = openArray(length) + openArray(0);
    for (int previous = 1; previous < length; ++previous)
        bytes += openArray(width) + repeated(hex("09") + twoByteU29(previous << 1), width);
    return bytes;
}

/// Object vectors in one another, each claiming as many elements as bytes are left, in `size` bytes: from
/// 8 KiB to 1 MiB, where each header takes six.
std::string nestedVectors(int depth, std::size_t size) {
    constexpr std::size_t HEADER_BYTES = 6;
    std::string bytes;
    while (depth-- > 0)
        bytes += hex("10") + u29((size - bytes.size() - HEADER_BYTES) << 1 | 1) + hex("00 01");
    return bytes + std::string(size - bytes.size(), hex("01")[0]);
}

/// Objects whose members all take their long names from the traits of the first.
std::string objectsWithBorrowedNames(int objectCount, int memberCount) {
    std::string bytes =
        hex("09") + u29(objectCount << 1 | 1) + hex("01 0A") + u29(memberCount << 4 | 3) + hex("01");
    for (int member = 0; member < memberCount; ++member)
        bytes += u29(100 << 1 | 1) + std::string(97, 'm') + std::to_string(member + 100);
    for (int object = 0; object < objectCount; ++object)
        bytes += (object == 0 ? "" : hex("0A 01")) + repeated(hex("01"), memberCount);
    return bytes;
}

TEST(AmfValue, OnlyEmptyValuesAreFalse) {
    for (const Value& value : Array{Value(), nullptr, false, 0, std::nan(""), ""})
        EXPECT_FALSE(value.isTruthy());
    for (const Value& value : Array{true, -1, "0", "false", Array{}, Object{}, ByteArray{}})
        EXPECT_TRUE(value.isTruthy());
}

TEST(AmfValue, AMissingMemberIsUndefined) {
    const Value result = Object{{"save", "ok"}};
    EXPECT_EQ(result["save"], "ok");
    EXPECT_NE(result["save"], true);
    EXPECT_TRUE(result["other"]["deeper"].isUndefined());
    EXPECT_NE(Value(Object{}), Value(Array{}));
}

TEST(AmfValue, IsWrittenAndReadAsTheFormatSays) {
    const Sample samples[] = {
        {"00", Value()},
        {"01", std::optional<std::string>()},
        {"02", false},
        {"03", true},
        {"04 7F", 127},
        {"04 81 00", 128},
        {"04 FF 7F", 16383},
        {"04 81 80 00", 16384},
        {"04 FF FF 7F", 2097151},
        {"04 80 C0 80 00", 2097152},
        {"04 BF FF FF FF", 268435455},
        {"04 FF FF FF FF", -1},
        {"04 C0 80 80 00", -268435456},
        {"05 41 B0 00 00 00 00 00 00", 268435456},
        {"05 C1 B0 00 00 01 00 00 00", -268435457},
        {"05 3F F8 00 00 00 00 00 00", 1.5},
        {"05 80 00 00 00 00 00 00 00", -0.0},
        {"06 01", ""},
        {"06 09 'ry C5 9B", "ryś"},
        {"08 01 40 8F 40 00 00 00 00 00", Date{1000}},
        {"09 05 01 04 01 06 03 'a", Array{1, "a"}},
        {"09 03 03 'k 03 01 04 07", Value(Array{7}, Object{{"k", true}})},
        {"0A 0B 01 09 'save 06 05 'ok 01", Object{{"save", "ok"}}},
        {"0B 09 '<a/>", Xml{"<a/>"}},
        {"07 09 '<a/>", Xml{"<a/>", true}},
        {"0C 05 00 FF", ByteArray{hex("00 FF")}},
        // A typed object's members are all declared in its traits.
        {"0A 23 1B 'org.zok.Badge 0B 'level 09 'name 04 03 06 09 'ry C5 9B",
         Value(Object{{"level", 3}, {"name", "ryś"}}, "org.zok.Badge")},
    };
    for (const auto& [words, value] : samples) {
        const std::string bytes = hex(words);
        EXPECT_EQ(encodeValue(value), bytes) << words;
        EXPECT_EQ(decodeValue(bytes), std::optional(value)) << words;
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(decodeValue(bytes.substr(0, size))) << words << " cut to " << size;
    }
}

TEST(AmfValue, ReferencesAndSealedMembersAreRead) {
    const Object point{{"x", 1}};
    const Sample samples[] = {
        // The empty text takes no index.
        {"09 07 01  06 01  06 03 'a  06 00", Array{"", "a", "a"}},
        // The outer array has index 0; dates and byte arrays take one too.
        {"09 0B 01  0C 01  08 01 00 00 00 00 00 00 00 00  0A 0B 01 03 'x 04 01 01  0A 06  08 04",
         Array{ByteArray{}, Date{}, point, point, Date{}}},
        // The second object borrows the traits of the first, and the text is their class name.
        {"09 07 01  0A 13 03 'P 03 'x 04 01  0A 01 04 02  06 00",
         Array{Value(point, "P"), Value(Object{{"x", 2}}, "P"), "P"}},
        // Sealed members, the first with traits of its own, and then a dynamic one.
        {"0A 2B 01 03 'a 03 'b  0A 13 01 03 'x 04 01  02  03 'c 03 01",
         Object{{"a", point}, {"b", false}, {"c", true}}},
        // A class with a declared and a dynamic member, and a second object that borrows its traits.
        {"09 05 01  0A 1B 0B 'zok.P 03 'x 04 01 03 'y 04 02 01  0A 01 04 03 01",
         Array{Value(Object{{"x", 1}, {"y", 2}}, "zok.P"), Value(Object{{"x", 3}}, "zok.P")}},
    };
    for (const auto& [words, value] : samples)
        EXPECT_EQ(decodeValue(hex(words)), std::optional(value)) << words;
}

TEST(AmfValue, WhatGatewaysSendIsRead) {
    const std::string collection = "0A 07 43 'flex.messaging.io.ArrayCollection";
    const Sample samples[] = {
        // Written by the encoder of the npm package amf3-ts 1.1.0.
        {"0D 05 00  00 00 00 01  7F FF FF FF", Array{1, 2147483647}},
        {"0E 05 01  00 00 00 00  FF FF FF FF", Array{0, 4294967295.0}},
        {"0F 05 00  3F F8 00 00 00 00 00 00  BF D0 00 00 00 00 00 00", Array{1.5, -0.25}},
        {collection + " 09 05 01 04 01 06 03 'a", Array{1, "a"}},
        {"0A 07 3B 'flex.messaging.io.ObjectProxy  0A 0B 01 09 'save 06 05 'ok 01", Object{{"save", "ok"}}},
        // The second collection borrows the traits of the first.
        {"09 05 01 " + collection + " 09 03 01 04 01  0A 01 09 03 01 04 02", Array{Array{1}, Array{2}}},

        // Written by hand from the format, as that package writes these otherwise.
        {"0D 07 00  00 00 00 01  FF FF FF FE  7F FF FF FF", Array{1, -2, 2147483647}},
        {"10 05 00 01  04 01  06 03 'a", Array{1, "a"}},
        // The class of the elements takes a place among the texts.
        {"09 05 01  10 03 00 0B 'Badge 06 00  06 00", Array{Array{"Badge"}, "Badge"}},
        // A vector and a collection take a place among the values; the collection's is the value it wraps.
        {"09 05 01  0D 03 00 00 00 00 07  0D 02", Array{Array{7}, Array{7}}},
        {"09 05 01 " + collection + " 09 03 01 04 01  0A 02", Array{Array{1}, Array{1}}},
        {"11 07 00  06 03 'a 04 01  04 02 06 03 'b  05 3F F8 00 00 00 00 00 00 03",
         Object{{"a", 1}, {"2", "b"}, {"1.5", true}}},
    };
    for (const auto& [words, value] : samples) {
        const std::string bytes = hex(words);
        EXPECT_EQ(decodeValue(bytes), std::optional(value)) << words;
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(decodeValue(bytes.substr(0, size))) << words << " cut to " << size;
    }
}

TEST(AmfValue, AMemberWithoutANameDoesNotEndItsObject) {
    EXPECT_EQ(encodeValue(Object{{"", 1}, {"a", true}}), hex("0A 0B 01 03 'a 03 01"));
}

TEST(AmfValue, HostileInputIsRefused) {
    const std::pair<const char*, std::string> inputs[] = {
        {"unknown marker", hex("20")},
        {"dangling text", hex("06 00")},
        {"dangling value", hex("09 00")},
        {"dangling traits", hex("0A 01")},
        {"externalizable object", hex("0A 07 03 'X 01")},
        // By the same package as above.
        {"externalizable object of another class", hex("0A 07 1B 'org.zok.Other 04 01")},
        {"dictionary keyed by an object", hex("11 03 00 0A 0B 01 01 04 01")},
        {"lying vector length", hex("0F 09 00 3F F8 00 00 00 00 00 00")},
        {"lying object vector length", hex("10 FF FF FF FF 00 01 01")},
        {"array in itself", hex("09 03 01 09 00")},
        {"object in itself", hex("0A 0B 01 03 'a 0A 00 01")},
        {"lying text length", hex("06 FF FF FF FF 'a")},
        {"lying element count", hex("09 FF FF FF FF 01 00")},
        {"lying member count", hex("0A FF FF FF F3 01 01")},
        {"deep nesting", repeated(hex("09 03 01"), 100'000) + hex("00")},
        {"deep nesting by reference", referenceChain(100, 1)},
        {"doubling by reference", referenceChain(50, 2)},
        {"a long text repeated by reference",
         hex("09 FF 7F 01 06 FF 7F") + std::string(8191, 'a') + repeated(hex("06 00"), 8190)},
        {"vectors in one another", nestedVectors(63, 256 * 1024)},
        {"members that borrow long names", objectsWithBorrowedNames(400, 100)},
    };
    for (const auto& [what, bytes] : inputs) {
        std::optional<Value> value;
        const test::HeapUse use = test::decodeWithinAllowance(bytes, value);
        EXPECT_FALSE(value) << what;
        EXPECT_FALSE(use.ranOut) << what << " took " << use.peakBytes << " bytes";
    }
}

TEST(AmfValue, ModestSharingSurvivesBeingWrittenAgain) {
    for (const std::string& bytes : {referenceChain(60, 1), referenceChain(10, 2)}) {
        const auto value = decodeValue(bytes);
        ASSERT_TRUE(value);
        EXPECT_EQ(decodeValue(encodeValue(*value)), value);
    }
}

} // namespace
} // namespace amf
