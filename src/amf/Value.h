#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace amf {

class Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

struct Date {
    double millisecondsSinceEpoch = 0;
    bool operator==(const Date&) const = default;
};

struct Xml {
    std::string markup;
    /// Came as the older kind of XML, which is written back as such.
    bool isDocument = false;
    bool operator==(const Xml&) const = default;
};

struct ByteArray {
    std::string bytes;
    bool operator==(const ByteArray&) const = default;
};

/// Anything that AMF can carry. A value never changes, so its copies share their arrays and objects.
class Value {
public:
    /// Makes undefined.
    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    Value(bool flag) : _data(flag) {}
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(double number) : _data(number) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    /// An absent text is null.
    Value(const std::optional<std::string>& text);
    Value(Date date) : _data(date) {}
    Value(Xml xml) : _data(std::move(xml)) {}
    Value(ByteArray bytes) : _data(std::move(bytes)) {}
    Value(Array elements);
    /// An array that has named members beside its elements.
    Value(Array elements, Object members);
    Value(Object members);
    /// An object of a named class, which keeps the name when it is written again.
    Value(Object members, std::string className);
    /// Keeps a pointer from passing for a flag.
    Value(const void*) = delete;

    bool isUndefined() const { return std::holds_alternative<std::monostate>(_data); }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(_data); }
    /// False for undefined, null, false, 0, not-a-number and the empty text.
    bool isTruthy() const;

    // Each of these gives nothing for a value of another type: none converts.
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    const Date* date() const { return std::get_if<Date>(&_data); }
    const Xml* xml() const { return std::get_if<Xml>(&_data); }
    const ByteArray* byteArray() const { return std::get_if<ByteArray>(&_data); }
    const Array* array() const;
    /// The members of an object, or the named members of an array.
    const Object* members() const;
    /// The class of a typed object; empty for any other value.
    std::string_view className() const;

    /// The member of that name, or undefined when there is none.
    const Value& operator[](std::string_view name) const;

    bool operator==(const Value& other) const = default;

private:
    /// An array or, without elements, an object.
    struct Container {
        std::shared_ptr<const Array> elements;
        std::shared_ptr<const Object> members;
        std::string className;
        bool operator==(const Container& other) const;
    };

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Date, Xml, ByteArray, Container>
        _data;
};

} // namespace amf
