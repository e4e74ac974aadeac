#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace amf {

/// Unwinds a decoding that met bad input. It never leaves this library.
struct Malformed : std::exception {};

/// Takes big-endian fields off untrusted bytes, and limits how far those bytes may expand.
class Reader {
public:
    explicit Reader(std::string_view bytes);

    /// The memory that the values decoded from so many bytes may take: 1 MiB, and 128 bytes for each byte,
    /// which is more than the densest honest values need: an array of empty arrays takes about 90.
    static std::size_t allowanceFor(std::size_t byteCount);

    std::size_t remaining() const { return _rest.size(); }

    std::uint8_t readU8();
    std::uint16_t readU16();
    /// The AMF3 integer of one to four bytes.
    std::uint32_t readU29();
    std::uint32_t readU32();
    double readDouble();
    std::string_view readBytes(std::size_t count);
    /// A text after its 16-bit length.
    std::string_view readShortText();

    /// Counts the bytes of memory that the decoded values take, before they take them, and refuses input
    /// that overspends its allowance. References let a few bytes stand for gigabytes, so each pays for all
    /// that it stands for.
    void spend(std::size_t bytes);
    std::size_t spent() const { return _spent; }
    /// Pays for room for `count` items, each of which takes `itemBytes` of memory and at least
    /// `smallestInput` of the bytes that remain: a count that those bytes cannot hold is malformed, so room
    /// never runs ahead of the input.
    void payForRoom(std::size_t count, std::size_t smallestInput, std::size_t itemBytes);
    /// A paid-for copy of a text.
    std::string keep(std::string_view text);

private:
    std::uint64_t readUnsigned(std::size_t byteCount);

    std::string_view _rest;
    std::size_t _allowance;
    std::size_t _spent = 0;
};

} // namespace amf
