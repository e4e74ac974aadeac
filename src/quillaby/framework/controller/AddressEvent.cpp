/*
 * Splits an address into path names and query parameters. Nothing is cached: each call cuts
 * `value` again, and the parameter methods share the two helpers below.
 */
#include "quillaby/framework/controller/AddressEvent.h"

#include "base/Text.h"

namespace quillaby {
namespace {

// One "=" anywhere lets all pairs through: "a&b" gives none, but "a&b=1" gives "a" and "b=1".
std::vector<std::string> pairsOf(std::string_view query) {
    return base::contains(query, "=") ? base::split(query, '&') : std::vector<std::string>();
}

// "a=b=c" gives "b", "a=" gives an empty text and "a" gives nothing.
std::optional<std::string> valueOf(std::string_view pair) {
    if (!base::contains(pair, "="))
        return std::nullopt;
    return std::string(base::beforeFirst(base::afterFirst(pair, "="), "="));
}

} // namespace

std::string AddressEvent::path() const {
    return std::string(base::beforeFirst(value, "?"));
}

std::vector<std::string> AddressEvent::pathNames() const {
    std::vector<std::string> names = base::split(path(), '/');
    if (names.front().empty())
        names.erase(names.begin());
    // "/" is split into two empty names and the first is already gone here, so the list may be
    // empty before `back` is asked.
    if (!names.empty() && names.back().empty())
        names.pop_back();
    return names;
}

std::string AddressEvent::queryString() const {
    return std::string(base::afterFirst(value, "?"));
}

// Repeated names stay: "a=1&a=2" gives a twice, while `parameters` keeps one entry.
std::vector<std::string> AddressEvent::parametersNames() const {
    std::vector<std::string> names;
    for (const std::string& pair : pairsOf(queryString()))
        names.emplace_back(base::beforeFirst(pair, "="));
    return names;
}

Parameters AddressEvent::parameters() const {
    Parameters parameters;
    for (const std::string& pair : pairsOf(queryString()))
        parameters.values[std::string(base::beforeFirst(pair, "="))] = valueOf(pair);
    return parameters;
}

std::optional<std::string> AddressEvent::parameter(std::string_view name) const {
    const Parameters all = parameters();
    return all.values.contains(name) ? all.get(name) : "";
}

} // namespace quillaby
