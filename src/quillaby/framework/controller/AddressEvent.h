#pragma once

#include "quillaby/framework/model/Parameters.h"

#include <vector>

namespace quillaby {

/// An address, "/path/names?name=value&...", and its parts: the data of an address holder's events.
/// It is a copy, so a listener that opens another address does not change what the next one reads.
struct AddressEvent {
    static constexpr std::string_view INIT = "init";
    static constexpr std::string_view CHANGE = "change";

    std::string value;

    [[nodiscard]] std::string path() const;
    /// "/a/b" and "/a/b/" both give a and b; "/" gives none.
    [[nodiscard]] std::vector<std::string> pathNames() const;
    [[nodiscard]] std::string queryString() const;
    /// None unless the query holds a "=".
    [[nodiscard]] std::vector<std::string> parametersNames() const;
    /// The last pair of a name wins, and a value ends at a second "=".
    [[nodiscard]] Parameters parameters() const;
    /// Absent for a name without "="; empty for a name that the query lacks.
    [[nodiscard]] std::optional<std::string> parameter(std::string_view name) const;
};

} // namespace quillaby
