#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zok {

/// One hit of the search: a section of the app, or an item of a content module.
struct SearchItemData {
    /// The main layer's address of the hit, with a way back to the page that is shown now.
    [[nodiscard]] std::string getUrl() const;

    bool operator==(const SearchItemData&) const = default;

    std::string pageName;
    std::string itemName;
    /// "keywords" or "search", whichever matched; empty for a section.
    std::string fieldName;
    /// The line under the name.
    std::string string;
    /// The page to open; empty, which leads home, when no page shows the module.
    std::string parentUrl;
    /// The item on that page; absent for a section.
    std::optional<std::string> url;
};

/// The sections that were found, and then the items module by module. No group is empty.
using HitGroups = std::vector<std::vector<SearchItemData>>;

} // namespace zok
