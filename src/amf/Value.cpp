/*
 * Builds and reads values held in one variant. Arrays and objects share a single alternative,
 * Container, whose elements pointer is null for an object and set for an array. The constructors
 * move their content into shared pointers, and the readers look at the active alternative without
 * converting it.
 */
#include "amf/Value.h"

#include <cmath>

namespace amf {
namespace {

template <typename T>
std::optional<T> copyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

// One shared pointer on both sides settles equality without a deep comparison. An array holding
// NaN therefore equals its own copy, but not a separately built twin.
template <typename T>
bool sameContent(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return a == b || (a && b && *a == *b);
}

} // namespace

Value::Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value(nullptr)) {}

// The empty map means that members() is non-null for an array too.
Value::Value(Array elements) : Value(std::move(elements), {}) {}

Value::Value(Array elements, Object members)
    : _data(Container{
          std::make_shared<Array>(std::move(elements)), std::make_shared<Object>(std::move(members)), {}}) {}

Value::Value(Object members) : Value(std::move(members), std::string()) {}

Value::Value(Object members, std::string className)
    : _data(Container{nullptr, std::make_shared<Object>(std::move(members)), std::move(className)}) {}

bool Value::isTruthy() const {
    if (const auto flag = boolean())
        return *flag;
    if (const auto real = number())
        return *real != 0 && !std::isnan(*real);
    if (const auto* string = std::get_if<std::string>(&_data))
        return !string->empty();
    // Dates, XML, byte arrays and containers count as true, even empty ones.
    return !isUndefined() && !isNull();
}

std::optional<bool> Value::boolean() const {
    return copyOf(std::get_if<bool>(&_data));
}

std::optional<double> Value::number() const {
    return copyOf(std::get_if<double>(&_data));
}

std::optional<std::string> Value::text() const {
    return copyOf(std::get_if<std::string>(&_data));
}

const Array* Value::array() const {
    const auto* container = std::get_if<Container>(&_data);
    return container ? container->elements.get() : nullptr;
}

const Object* Value::members() const {
    const auto* container = std::get_if<Container>(&_data);
    return container ? container->members.get() : nullptr;
}

// The view points into this value, so it must not outlive it.
std::string_view Value::className() const {
    const auto* container = std::get_if<Container>(&_data);
    return container ? std::string_view(container->className) : std::string_view();
}

// The shared undefined value lets a lookup return a reference on a miss, so lookups can be chained
// through absent members. Array elements are not reached this way, only named members.
const Value& Value::operator[](std::string_view name) const {
    static const Value UNDEFINED;
    const Object* all = members();
    if (!all)
        return UNDEFINED;
    const auto found = all->find(name);
    return found == all->end() ? UNDEFINED : found->second;
}

// An empty array and an empty object differ, because only the array has an elements pointer.
bool Value::Container::operator==(const Container& other) const {
    return className == other.className && sameContent(elements, other.elements) &&
           sameContent(members, other.members);
}

} // namespace amf
