#include "amf/Decoder.h"

#include "amf/Markers.h"

#include <algorithm>
#include <utility>

namespace amf {
namespace {

constexpr int MAX_DEPTH = 64;

template <typename Table>
const auto& entryOf(const Table& table, std::size_t index) {
    if (index >= table.size())
        throw Malformed();
    return table[index];
}

int toSigned(std::uint32_t u29) {
    const auto number = static_cast<std::int32_t>(u29);
    return number < INTEGER_LIMIT ? number : number - 2 * INTEGER_LIMIT;
}

} // namespace

std::optional<Value> decodeValue(std::string_view bytes) {
    try {
        Reader reader(bytes);
        return Decoder(reader).readAmf3();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

Value Decoder::readAmf0() {
    _reader.spend(1);
    switch (static_cast<Amf0Marker>(_reader.readU8())) {
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Null:
        return nullptr;
    case Amf0Marker::Boolean:
        return _reader.readU8() != 0;
    case Amf0Marker::Number:
        return _reader.readDouble();
    case Amf0Marker::String:
        return _reader.keep(_reader.readShortText());
    case Amf0Marker::LongString:
        return _reader.keep(_reader.readBytes(_reader.readU32()));
    case Amf0Marker::XmlDocument:
        return Xml{_reader.keep(_reader.readBytes(_reader.readU32()))};
    case Amf0Marker::Date:
        return readAmf0Date();
    case Amf0Marker::TypedObject:
        _reader.readShortText(); // The class name.
        [[fallthrough]];
    case Amf0Marker::Object:
        return remember(_amf0Values, [&] { return readAmf0Members(); });
    case Amf0Marker::NamedArray:
        return remember(_amf0Values, [&] { return readAmf0NamedArray(); });
    case Amf0Marker::StrictArray:
        return remember(_amf0Values, [&] { return readAmf0StrictArray(); });
    case Amf0Marker::Reference:
        return recall(_amf0Values, _reader.readU16());
    case Amf0Marker::SwitchToAmf3:
        return readAmf3();
    default:
        throw Malformed();
    }
}

Value Decoder::readAmf0Date() {
    const Date date{_reader.readDouble()};
    _reader.readU16(); // A time zone, which the format reserves and never uses.
    return date;
}

Value Decoder::readAmf0StrictArray() {
    Array elements;
    for (std::uint32_t left = _reader.readU32(); left > 0; --left)
        elements.push_back(readAmf0());
    return elements;
}

Value Decoder::readAmf0NamedArray() {
    _reader.readU32(); // The count is only a hint: the end marker decides.
    Object members = readAmf0Members();
    Array elements;
    while (auto numbered = members.extract(std::to_string(elements.size())))
        elements.push_back(std::move(numbered.mapped()));
    return {std::move(elements), std::move(members)};
}

Object Decoder::readAmf0Members() {
    Object members;
    for (auto name = _reader.readShortText(); !name.empty(); name = _reader.readShortText())
        members.insert_or_assign(_reader.keep(name), readAmf0());
    if (static_cast<Amf0Marker>(_reader.readU8()) != Amf0Marker::ObjectEnd)
        throw Malformed();
    return members;
}

Value Decoder::readAmf3() {
    const auto readBytes = [&](std::uint32_t header) { return _reader.keep(_reader.readBytes(header >> 1)); };

    _reader.spend(1);
    switch (static_cast<Amf3Marker>(_reader.readU8())) {
    case Amf3Marker::Undefined:
        return {};
    case Amf3Marker::Null:
        return nullptr;
    case Amf3Marker::False:
        return false;
    case Amf3Marker::True:
        return true;
    case Amf3Marker::Integer:
        return toSigned(_reader.readU29());
    case Amf3Marker::Double:
        return _reader.readDouble();
    case Amf3Marker::String:
        return _reader.keep(readAmf3Text());
    case Amf3Marker::Date:
        return readAmf3Referable([&](std::uint32_t) { return Date{_reader.readDouble()}; });
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
        return readAmf3Referable([&](std::uint32_t header) { return Xml{readBytes(header)}; });
    case Amf3Marker::ByteArray:
        return readAmf3Referable([&](std::uint32_t header) { return ByteArray{readBytes(header)}; });
    case Amf3Marker::Array:
        return readAmf3Referable([&](std::uint32_t header) { return readAmf3Array(header); });
    case Amf3Marker::Object:
        return readAmf3Referable([&](std::uint32_t header) { return readAmf3Object(header); });
    default:
        throw Malformed();
    }
}

std::string_view Decoder::readAmf3Text() {
    const std::uint32_t header = _reader.readU29();
    if (!(header & INLINE_VALUE))
        return entryOf(_texts, header >> 1);
    const std::string_view text = _reader.readBytes(header >> 1);
    if (!text.empty())
        _texts.push_back(text);
    return text;
}

Value Decoder::readAmf3Array(std::uint32_t header) {
    Object members;
    readDynamicMembers(members);
    Array elements;
    for (std::uint32_t left = header >> 1; left > 0; --left)
        elements.push_back(readAmf3());
    return {std::move(elements), std::move(members)};
}

Value Decoder::readAmf3Object(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    Object members;
    for (const std::string_view name : traits.sealedNames)
        members.insert_or_assign(_reader.keep(name), readAmf3());
    if (traits.isDynamic)
        readDynamicMembers(members);
    return members;
}

const Decoder::Traits& Decoder::readTraits(std::uint32_t header) {
    if (!(header & INLINE_TRAITS))
        return entryOf(_traits, header >> 2);
    if (header & EXTERNALIZABLE)
        throw Malformed(); // Only its own class knows where such an object ends.

    readAmf3Text(); // The class name.
    Traits traits{.isDynamic = (header & DYNAMIC) != 0};
    for (std::uint32_t left = header >> 4; left > 0; --left)
        traits.sealedNames.push_back(readAmf3Text());
    return _traits.emplace_back(std::move(traits));
}

void Decoder::readDynamicMembers(Object& members) {
    for (auto name = readAmf3Text(); !name.empty(); name = readAmf3Text())
        members.insert_or_assign(_reader.keep(name), readAmf3());
}

template <typename Read>
Value Decoder::readAmf3Referable(Read read) {
    const std::uint32_t header = _reader.readU29();
    if (!(header & INLINE_VALUE))
        return recall(_amf3Values, header >> 1);
    return remember(_amf3Values, [&] { return read(header); });
}

template <typename Read>
Value Decoder::remember(ReferenceTable& table, Read read) {
    // A value takes its index before its members take theirs.
    const std::size_t index = table.size();
    table.emplace_back();
    const std::size_t spentBefore = _reader.spent();
    const int deepestBefore = std::exchange(_deepest, 0);

    reachDepth(++_depth);
    Value value = read();
    --_depth;

    table[index] = Referent{value, _reader.spent() - spentBefore, _deepest - _depth};
    reachDepth(deepestBefore);
    return value;
}

Value Decoder::recall(const ReferenceTable& table, std::size_t index) {
    const std::optional<Referent>& referent = entryOf(table, index);
    if (!referent)
        throw Malformed(); // The value would contain itself.
    _reader.spend(referent->cost);
    reachDepth(_depth + referent->height);
    return referent->value;
}

void Decoder::reachDepth(int depth) {
    if (depth > MAX_DEPTH)
        throw Malformed();
    _deepest = std::max(_deepest, depth);
}

} // namespace amf
