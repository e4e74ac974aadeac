/*
 * Turns values into AMF bytes, appended to one string that only grows. `writeAmf3` picks a branch
 * by the kind of value, and arrays and objects call it again for what they hold, so the call stack
 * deepens with the nesting. Lengths and headers pass through `writeU29` or `writeUnsigned`, which
 * throw when a number does not fit; bytes written before the throw stay in the encoder.
 */
#include "amf/Encoder.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace amf {
namespace {

constexpr std::uint32_t U29_MAX = 2 * INTEGER_LIMIT - 1;

// NaN and the infinities fail these comparisons and go as doubles, as does -0.0, whose sign an
// integer would lose.
bool fitsInteger(double number) {
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) &&
           !isNegativeZero;
}

void requireAtMost(std::uint64_t number, std::uint64_t limit) {
    if (number > limit)
        throw std::length_error("too long for AMF");
}

} // namespace

std::string encodeValue(const Value& value) {
    Encoder encoder;
    encoder.writeAmf3(value);
    return encoder.bytes();
}

// A strict array has no place for named members, so an array that has some is switched whole.
// Otherwise each element carries its own switch marker: [true] gives 0A 00 00 00 01 11 03.
void Encoder::writeAmf0(const Value& value) {
    const Array* elements = value.array();
    if (!elements || !value.members()->empty())
        return writeSwitched(value);
    write(Amf0Marker::StrictArray);
    writeU32(elements->size());
    for (const Value& element : *elements)
        writeSwitched(element);
}

void Encoder::writeAmf3(const Value& value) {
    if (const auto flag = value.boolean()) {
        write(*flag ? Amf3Marker::True : Amf3Marker::False);
    } else if (const auto number = value.number()) {
        writeNumber(*number);
    } else if (const auto text = value.text()) {
        write(Amf3Marker::String);
        writeInline(*text);
    } else if (const Date* date = value.date()) {
        write(Amf3Marker::Date);
        writeU29(INLINE_VALUE);
        writeDouble(date->millisecondsSinceEpoch);
    } else if (const Xml* xml = value.xml()) {
        write(xml->isDocument ? Amf3Marker::XmlDocument : Amf3Marker::Xml);
        writeInline(xml->markup);
    } else if (const ByteArray* byteArray = value.byteArray()) {
        write(Amf3Marker::ByteArray);
        writeInline(byteArray->bytes);
    } else if (const Array* elements = value.array()) {
        // This test must precede the one for objects: an array answers `members()` too, and would
        // otherwise go as an object.
        writeArray(*elements, *value.members());
    } else if (const Object* members = value.members()) {
        writeObject(*members, value.className());
    } else {
        write(value.isNull() ? Amf3Marker::Null : Amf3Marker::Undefined);
    }
}

void Encoder::writeShortText(std::string_view text) {
    writeU16(text.size());
    writeBytes(text);
}

void Encoder::writeUnsigned(std::uint64_t number, int byteCount) {
    // Two bytes give a limit of UINT64_MAX >> 48, or 0xFFFF. `byteCount` must lie in 1 to 8, as a
    // shift by 64 is undefined.
    requireAtMost(number, UINT64_MAX >> (64 - 8 * byteCount));
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        _bytes += static_cast<char>(number >> shift);
}

void Encoder::writeU29(std::uint64_t number) {
    requireAtMost(number, U29_MAX);
    // The leading bytes hold seven bits each. So does the last, unless it is the fourth: that holds eight.
    const bool needsFourBytes = number >= 1 << 21;
    const int lastBits = needsFourBytes ? 8 : 7;
    // 300 gives 82 2C: 300 >> 7 is 2, marked with 0x80, then the low bits, 44. A four-byte number
    // writes its leading groups even when they are zero, since a reader knows the eight-bit byte
    // by its position.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (needsFourBytes || number >> shift)
            _bytes += static_cast<char>(number >> shift | 0x80);
    }
    _bytes += static_cast<char>(number & ((1 << lastBits) - 1));
}

void Encoder::writeDouble(double number) {
    writeUnsigned(std::bit_cast<std::uint64_t>(number), 8);
}

void Encoder::writeNumber(double number) {
    if (fitsInteger(number)) {
        write(Amf3Marker::Integer);
        // Keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF. Unmasked, it would
        // exceed the limit in `writeU29` and throw.
        writeU29(static_cast<std::int32_t>(number) & U29_MAX);
    } else {
        write(Amf3Marker::Double);
        writeDouble(number);
    }
}

void Encoder::writeSwitched(const Value& value) {
    write(Amf0Marker::SwitchToAmf3);
    writeAmf3(value);
}

void Encoder::writeInline(std::string_view bytes) {
    writeU29(bytes.size() << 1 | INLINE_VALUE);
    writeBytes(bytes);
}

void Encoder::writeArray(const Array& elements, const Object& members) {
    write(Amf3Marker::Array);
    // Counts the elements alone. The named members come before them, and the empty name that
    // closes those is written even when there are none.
    writeU29(elements.size() << 1 | INLINE_VALUE);
    writeMembers(members);
    for (const Value& element : elements)
        writeAmf3(element);
}

void Encoder::writeObject(const Object& members, std::string_view className) {
    write(Amf3Marker::Object);
    if (className.empty()) {
        writeU29(INLINE_VALUE | INLINE_TRAITS | DYNAMIC);
        writeInline("");
        return writeMembers(members);
    }
    // Every member is declared: a reader may set a declared name on an instance of any class, but a
    // member that is not declared only on a dynamic one.
    std::vector<const Object::value_type*> named;
    for (const auto& member : members) {
        if (!member.first.empty())
            named.push_back(&member);
    }
    // Two members give 0x23. Without the DYNAMIC bit no closing name follows, so this count must
    // match the names and values below, which pair up by position.
    writeU29(static_cast<std::uint64_t>(named.size()) << 4 | INLINE_VALUE | INLINE_TRAITS);
    writeInline(className);
    for (const auto* member : named)
        writeInline(member->first);
    for (const auto* member : named)
        writeAmf3(member->second);
}

void Encoder::writeMembers(const Object& members) {
    for (const auto& [name, value] : members) {
        // Written out, an empty name would end the list early and leave its value to be read as
        // whatever comes next.
        if (name.empty())
            continue;
        writeInline(name);
        writeAmf3(value);
    }
    writeInline("");
}

} // namespace amf
