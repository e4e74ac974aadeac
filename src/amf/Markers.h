#pragma once

#include <cstdint>

namespace amf {

/// The byte that opens an AMF0 value and tells its type.
enum class Amf0Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    NamedArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

/// The byte that opens an AMF3 value and tells its type.
enum class Amf3Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

/// The lowest bit of an AMF3 header: the value follows, where otherwise the rest is an index into a table.
constexpr std::uint32_t INLINE_VALUE = 0b0001;
// The further bits of an object's header.
constexpr std::uint32_t INLINE_TRAITS = 0b0010;
constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
constexpr std::uint32_t DYNAMIC = 0b1000;

/// An AMF3 integer has 29 bits: it lies in [-INTEGER_LIMIT, INTEGER_LIMIT).
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;

} // namespace amf
