#include "amf/Decoder.h"

#include "amf/Markers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <utility>

namespace amf {
namespace {

constexpr int MAX_DEPTH = 64;

// What decoded values take of memory, besides their texts, which are paid for by the byte.
constexpr std::size_t ELEMENT_BYTES = sizeof(Value);
/// A member is a node of a tree, which holds its name, its value, three links and a colour.
constexpr std::size_t MEMBER_BYTES = sizeof(Object::value_type) + 4 * sizeof(void*);
/// An array or an object keeps its elements and members in blocks that its copies share, each with two
/// counts.
constexpr std::size_t CONTAINER_BYTES = sizeof(Array) + sizeof(Object) + 4 * sizeof(void*);

template <typename Table>
const auto& entryOf(const Table& table, std::size_t index) {
    if (index >= table.size())
        throw Malformed();
    return table[index];
}

/// Externalizable classes whose body is one value, which they stand for. Gateways wrap collections in them.
constexpr std::array<std::string_view, 2> WRAPPERS = {"flex.messaging.io.ArrayCollection",
                                                      "flex.messaging.io.ObjectProxy"};

int toSigned(std::uint32_t u29) {
    const auto number = static_cast<std::int32_t>(u29);
    return number < INTEGER_LIMIT ? number : number - 2 * INTEGER_LIMIT;
}

/// The member name that a dictionary's key gives, read as a script would read it.
std::string nameOf(const Value& key) {
    if (const auto text = key.text())
        return *text;
    if (const auto flag = key.boolean())
        return *flag ? "true" : "false";
    if (key.isNull())
        return "null";
    if (key.isUndefined())
        return "undefined";
    const auto number = key.number();
    if (!number)
        throw Malformed(); // A dictionary keyed by objects has no named members.
    if (std::isnan(*number))
        return "NaN";
    if (std::isinf(*number))
        return *number > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), *number).ptr;
    return {digits.begin(), end};
}

/// What the texts of a copy of the value take: its copies share arrays and objects, but not texts.
std::size_t textBytesOf(const Value& value) {
    const auto copied = [](std::string_view text) { return text.empty() ? 0 : text.size() + 1; };
    if (const Xml* xml = value.xml())
        return copied(xml->markup);
    if (const ByteArray* bytes = value.byteArray())
        return copied(bytes->bytes);
    return copied(value.className());
}

} // namespace

std::optional<Value> decodeValue(std::string_view bytes) {
    try {
        Reader reader(bytes);
        return Decoder(reader).readAmf3();
    } catch (const Malformed&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Under a memory limit even bytes within their allowance may find no room, and they are refused too.
        return std::nullopt;
    }
}

Value Decoder::readAmf0() {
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
    case Amf0Marker::TypedObject: {
        const std::string className = _reader.keep(_reader.readShortText());
        return remember(_amf0Values, [&] { return share(readAmf0Members(), className); });
    }
    case Amf0Marker::Object:
        return remember(_amf0Values, [&] { return share(readAmf0Members()); });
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
    return share(readElements(_reader.readU32(), 1, [&] { return readAmf0(); }));
}

Value Decoder::readAmf0NamedArray() {
    _reader.readU32(); // The count is only a hint: the end marker decides.
    Object members = readAmf0Members();
    std::size_t count = 0;
    while (members.contains(std::to_string(count)))
        ++count;
    _reader.spend(count * ELEMENT_BYTES);
    Array elements;
    elements.reserve(count);
    while (elements.size() < count)
        elements.push_back(std::move(members.extract(std::to_string(elements.size())).mapped()));
    return share(std::move(elements), std::move(members));
}

Object Decoder::readAmf0Members() {
    Object members;
    for (auto name = _reader.readShortText(); !name.empty(); name = _reader.readShortText())
        setMember(members, _reader.keep(name), readAmf0());
    if (static_cast<Amf0Marker>(_reader.readU8()) != Amf0Marker::ObjectEnd)
        throw Malformed();
    return members;
}

Value Decoder::readAmf3() {
    const auto readBytes = [&](std::uint32_t header) { return _reader.keep(_reader.readBytes(header >> 1)); };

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
        return readAmf3Referable([&](std::uint32_t header) { return Xml{readBytes(header), true}; });
    case Amf3Marker::Xml:
        return readAmf3Referable([&](std::uint32_t header) { return Xml{readBytes(header)}; });
    case Amf3Marker::ByteArray:
        return readAmf3Referable([&](std::uint32_t header) { return ByteArray{readBytes(header)}; });
    case Amf3Marker::Array:
        return readAmf3Referable([&](std::uint32_t header) { return readAmf3Array(header); });
    case Amf3Marker::Object:
        return readAmf3Referable([&](std::uint32_t header) { return readAmf3Object(header); });
    case Amf3Marker::IntVector:
        return readAmf3Referable([&](std::uint32_t header) {
            return readVector(header, 4,
                              [&] { return static_cast<int>(static_cast<std::int32_t>(_reader.readU32())); });
        });
    case Amf3Marker::UintVector:
        return readAmf3Referable([&](std::uint32_t header) {
            return readVector(header, 4, [&] { return static_cast<double>(_reader.readU32()); });
        });
    case Amf3Marker::DoubleVector:
        return readAmf3Referable([&](std::uint32_t header) {
            return readVector(header, 8, [&] { return _reader.readDouble(); });
        });
    case Amf3Marker::ObjectVector:
        return readAmf3Referable([&](std::uint32_t header) {
            _reader.readU8(); // Whether its length is fixed.
            readAmf3Text();   // The class of its elements.
            return share(readElements(header >> 1, 1, [&] { return readAmf3(); }));
        });
    case Amf3Marker::Dictionary:
        return readAmf3Referable([&](std::uint32_t header) { return readDictionary(header); });
    default:
        throw Malformed();
    }
}

std::string_view Decoder::readAmf3Text() {
    const std::uint32_t header = _reader.readU29();
    if (!(header & INLINE_VALUE))
        return entryOf(_texts, header >> 1);
    const std::string_view text = _reader.readBytes(header >> 1);
    if (!text.empty()) {
        _reader.spend(sizeof(std::string_view));
        _texts.push_back(text);
    }
    return text;
}

Value Decoder::readAmf3Array(std::uint32_t header) {
    Object members;
    readDynamicMembers(members);
    return share(readElements(header >> 1, 1, [&] { return readAmf3(); }), std::move(members));
}

Value Decoder::readAmf3Object(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    if (traits.isWrapper)
        return readAmf3();
    Object members;
    for (const std::string_view name : traits.sealedNames)
        setMember(members, _reader.keep(name), readAmf3());
    if (traits.isDynamic)
        readDynamicMembers(members);
    return share(std::move(members), _reader.keep(traits.className));
}

template <typename ReadElement>
Value Decoder::readVector(std::uint32_t header, std::size_t elementSize, ReadElement readElement) {
    _reader.readU8(); // Whether its length is fixed, which nothing here would enforce.
    return share(readElements(header >> 1, elementSize, readElement));
}

Value Decoder::readDictionary(std::uint32_t header) {
    _reader.readU8(); // Whether its keys are weak references, which means nothing to a copy.
    Object members;
    for (std::uint32_t left = header >> 1; left > 0; --left) {
        std::string name = _reader.keep(nameOf(readAmf3()));
        setMember(members, std::move(name), readAmf3());
    }
    return share(std::move(members));
}

const Decoder::Traits& Decoder::readTraits(std::uint32_t header) {
    if (!(header & INLINE_TRAITS))
        return entryOf(_traits, header >> 2);
    _reader.spend(sizeof(Traits));
    const std::string_view className = readAmf3Text();
    if (header & EXTERNALIZABLE) {
        // Only its own class knows where such an object ends, and the wrappers' rule is that of the format.
        if (std::ranges::find(WRAPPERS, className) == WRAPPERS.end())
            throw Malformed();
        return _traits.emplace_back(Traits{.className = className, .isWrapper = true});
    }

    Traits traits{.className = className, .isDynamic = (header & DYNAMIC) != 0};
    const std::size_t sealedCount = header >> 4;
    _reader.payForRoom(sealedCount, 1, sizeof(std::string_view));
    traits.sealedNames.reserve(sealedCount);
    while (traits.sealedNames.size() < sealedCount)
        traits.sealedNames.push_back(readAmf3Text());
    return _traits.emplace_back(std::move(traits));
}

void Decoder::readDynamicMembers(Object& members) {
    for (auto name = readAmf3Text(); !name.empty(); name = readAmf3Text())
        setMember(members, _reader.keep(name), readAmf3());
}

template <typename ReadElement>
Array Decoder::readElements(std::size_t count, std::size_t smallestElement, ReadElement readElement) {
    _reader.payForRoom(count, smallestElement, ELEMENT_BYTES);
    Array elements;
    elements.reserve(count);
    while (elements.size() < count)
        elements.emplace_back(readElement());
    return elements;
}

/// Pays for the member's place among the others before it takes one.
void Decoder::setMember(Object& members, std::string name, Value value) {
    _reader.spend(MEMBER_BYTES);
    members.insert_or_assign(std::move(name), std::move(value));
}

/// An array or an object, once it has paid for the blocks that its copies share.
template <typename... Parts>
Value Decoder::share(Parts&&... parts) {
    _reader.spend(CONTAINER_BYTES);
    return Value(std::forward<Parts>(parts)...);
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
    // A value takes its index before its members take theirs. A reference pays for all that a copy of the
    // value would cost, its entry included.
    const std::size_t index = table.size();
    const std::size_t spentBefore = _reader.spent();
    _reader.spend(sizeof(std::optional<Referent>));
    table.emplace_back();
    const int deepestBefore = std::exchange(_deepest, 0);

    reachDepth(++_depth);
    Value value = read();
    --_depth;

    _reader.spend(textBytesOf(value)); // The entry's copy.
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
