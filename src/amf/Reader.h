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

    /// Counts decoded output, one per value and one per byte of text. References let a few bytes stand for
    /// gigabytes, so each pays for all that it stands for, and input that overspends is malformed.
    void spend(std::size_t amount);
    std::size_t spent() const { return _spent; }
    /// A paid-for copy of a text.
    std::string keep(std::string_view text);

private:
    std::uint64_t readUnsigned(std::size_t byteCount);

    std::string_view _rest;
    std::size_t _allowance;
    std::size_t _spent = 0;
};

} // namespace amf
