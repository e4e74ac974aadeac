#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillaby {

/// What an address holds in place of a value that was missing when the address was put together.
inline constexpr std::string_view UNDEFINED = "undefined";

/// The query of an address by name. Nothing in it is decoded.
struct Parameters {
    /// A name without "=" has no value.
    std::map<std::string, std::optional<std::string>, std::less<>> values;

    [[nodiscard]] std::optional<std::string> get(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : found->second;
    }
    /// For copying a value into a new address.
    [[nodiscard]] std::string getOrUndefined(std::string_view name) const {
        return get(name).value_or(std::string(UNDEFINED));
    }
    /// For reading a value that may have been copied so: "undefined" is absent.
    [[nodiscard]] std::optional<std::string> getDefined(std::string_view name) const {
        return get(name) == UNDEFINED ? std::nullopt : get(name);
    }
};

} // namespace quillaby
