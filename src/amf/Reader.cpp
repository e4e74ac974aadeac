/*
 * Takes fields off the front of a view it does not own, so the views it returns last only as long
 * as the input. Fixed-width reads go through `readBytes`, which holds the bounds check, while
 * `spend` keeps a separate running budget of memory; overrunning either throws `Malformed`.
 */
#include "amf/Reader.h"

#include <bit>

namespace amf {
namespace {

constexpr std::size_t BASE_ALLOWANCE = 1024 * 1024;
constexpr std::size_t ALLOWANCE_PER_BYTE = 128;

} // namespace

Reader::Reader(std::string_view bytes) : _rest(bytes), _allowance(allowanceFor(bytes.size())) {}

std::size_t Reader::allowanceFor(std::size_t byteCount) {
    return BASE_ALLOWANCE + ALLOWANCE_PER_BYTE * byteCount;
}

std::uint8_t Reader::readU8() {
    return static_cast<std::uint8_t>(readUnsigned(1));
}

std::uint16_t Reader::readU16() {
    return static_cast<std::uint16_t>(readUnsigned(2));
}

std::uint32_t Reader::readU29() {
    // Up to three bytes give seven bits each and say whether more follow; a fourth gives all eight.
    std::uint32_t number = 0;
    // The bytes 82 2C give 2 << 7 | 44, or 300. The result is unsigned, and any sign is left to
    // the caller.
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = readU8();
        number = number << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return number;
    }
    return number << 8 | readU8();
}

std::uint32_t Reader::readU32() {
    return static_cast<std::uint32_t>(readUnsigned(4));
}

double Reader::readDouble() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::string_view Reader::readBytes(std::size_t count) {
    if (count > _rest.size())
        throw Malformed();
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

std::string_view Reader::readShortText() {
    return readBytes(readU16());
}

void Reader::spend(std::size_t bytes) {
    // `_spent` never exceeds `_allowance`, so this subtraction cannot wrap, where adding a huge
    // `bytes` to `_spent` could.
    if (bytes > _allowance - _spent)
        throw Malformed();
    _spent += bytes;
}

void Reader::payForRoom(std::size_t count, std::size_t smallestInput, std::size_t itemBytes) {
    // Dividing avoids a product that could overflow, but `smallestInput` must not be zero. With
    // 100 bytes left and 9 for each item, 11 items pass and 12 do not.
    if (count > remaining() / smallestInput)
        throw Malformed();
    spend(count * itemBytes);
}

std::string Reader::keep(std::string_view text) {
    spend(text.size() + 1); // A copy ends in a zero.
    return std::string(text);
}

std::uint64_t Reader::readUnsigned(std::size_t byteCount) {
    std::uint64_t number = 0;
    // `char` may be signed, so without the cast a byte of 0xFF would set all the higher bits too.
    for (const char byte : readBytes(byteCount))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

} // namespace amf
