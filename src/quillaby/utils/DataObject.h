#pragma once

#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillaby {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Texts and nested objects by name: the settings of a button or a module, as read from an element.
class DataObject {
public:
    DataObject() = default;
    /// Written `{{"caption", "BACK"}, {"url", "MainPage"}}`.
    DataObject(std::initializer_list<std::pair<std::string_view, std::string_view>> texts);

    /// Absent when the name holds no text.
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const;
    /// Empty when the name holds no text.
    [[nodiscard]] std::string text(std::string_view name) const { return get(name).value_or(""); }
    /// Present and not empty; so even "false" is set.
    [[nodiscard]] bool isSet(std::string_view name) const;
    /// Read by `stringToBoolean`.
    [[nodiscard]] bool flag(std::string_view name) const;
    [[nodiscard]] double number(std::string_view name, double whenAbsent = NOT_A_NUMBER) const;
    /// Empty when the name holds no nested object.
    [[nodiscard]] DataObject object(std::string_view name) const;
    [[nodiscard]] bool isEmpty() const { return _values.empty(); }

    void set(std::string_view name, std::string_view text);
    void setObject(std::string_view name, DataObject object);

private:
    using Nested = std::shared_ptr<const DataObject>;

    template <typename Kind>
    [[nodiscard]] const Kind* find(std::string_view name) const;

    std::map<std::string, std::variant<std::string, Nested>, std::less<>> _values;
};

} // namespace quillaby
