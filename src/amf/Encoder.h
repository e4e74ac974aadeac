#pragma once

#include "amf/Markers.h"
#include "amf/Value.h"

namespace amf {

/// The AMF3 form of a value. A member with the empty name is left out: the format ends a list with it.
/// A typed object keeps its class, and XML its kind.
std::string encodeValue(const Value& value);

/// Writes values and big-endian fields. It writes no references, since gateways disagree on whether their
/// tables last from one argument to the next. Throws `std::length_error` for what the format cannot count.
class Encoder {
public:
    /// An array goes as an AMF0 strict array of AMF3 elements; anything else switches to AMF3 at once.
    void writeAmf0(const Value& value);
    void writeAmf3(const Value& value);

    void writeU16(std::size_t number) { writeUnsigned(number, 2); }
    void writeU32(std::size_t number) { writeUnsigned(number, 4); }
    void writeBytes(std::string_view bytes) { _bytes += bytes; }
    /// A text after its 16-bit length.
    void writeShortText(std::string_view text);

    const std::string& bytes() const { return _bytes; }

private:
    void write(Amf0Marker marker) { _bytes += static_cast<char>(marker); }
    void write(Amf3Marker marker) { _bytes += static_cast<char>(marker); }
    void writeUnsigned(std::uint64_t number, int byteCount);
    void writeU29(std::uint64_t number);
    void writeDouble(double number);
    void writeNumber(double number);
    void writeSwitched(const Value& value);
    void writeInline(std::string_view bytes);
    void writeArray(const Array& elements, const Object& members);
    void writeObject(const Object& members, std::string_view className);
    void writeMembers(const Object& members);

    std::string _bytes;
};

} // namespace amf
