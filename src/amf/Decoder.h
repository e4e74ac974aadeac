#pragma once

#include "amf/Reader.h"
#include "amf/Value.h"

#include <deque>

namespace amf {

/// The AMF3 value at the start of the bytes, or nothing when they are truncated, cyclic, nested too deeply,
/// would take more memory than their allowance or find none, or are otherwise malformed.
///
/// Vectors read as arrays and dictionaries as objects, whose keys become member names. An array collection
/// or an object proxy reads as the value it wraps; any other externalizable object is malformed, as only
/// its class knows where it ends.
std::optional<Value> decodeValue(std::string_view bytes);

/// Reads values that share one set of reference tables, as those of one message do. Throws `Malformed`.
class Decoder {
public:
    explicit Decoder(Reader& reader) : _reader(reader) {}

    Value readAmf0();
    Value readAmf3();

private:
    /// A value that later ones may refer to, with what each such reference adds to the output.
    struct Referent {
        Value value;
        std::size_t cost = 0;
        int height = 0;
    };
    /// An entry is empty while its value is still being read. The tables are deques, whose room grows
    /// with what they hold instead of doubling.
    using ReferenceTable = std::deque<std::optional<Referent>>;

    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealedNames;
        bool isDynamic = false;
        /// The object is one of the wrappers, whose body is the value it stands for.
        bool isWrapper = false;
    };

    Value readAmf0Date();
    Value readAmf0StrictArray();
    Value readAmf0NamedArray();
    Object readAmf0Members();

    std::string_view readAmf3Text();
    Value readAmf3Array(std::uint32_t header);
    Value readAmf3Object(std::uint32_t header);
    template <typename ReadElement>
    Value readVector(std::uint32_t header, std::size_t elementSize, ReadElement readElement);
    Value readDictionary(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    void readDynamicMembers(Object& members);

    /// Pays for the room before it reserves it, and refuses a count that the bytes left cannot hold, since
    /// each element takes at least `smallestElement` of them.
    template <typename ReadElement>
    Array readElements(std::size_t count, std::size_t smallestElement, ReadElement readElement);
    void setMember(Object& members, std::string name, Value value);
    template <typename... Parts>
    Value share(Parts&&... parts);

    template <typename Read>
    Value readAmf3Referable(Read read);
    template <typename Read>
    Value remember(ReferenceTable& table, Read read);
    Value recall(const ReferenceTable& table, std::size_t index);
    void reachDepth(int depth);

    Reader& _reader;
    ReferenceTable _amf0Values;
    ReferenceTable _amf3Values;
    std::deque<std::string_view> _texts;
    std::deque<Traits> _traits; // A deque, as an object holds on to its traits while its members add more.
    int _depth = 0;
    int _deepest = 0;
};

} // namespace amf
