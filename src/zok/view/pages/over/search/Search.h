#pragma once

#include "base/Xml.h"
#include "zok/view/pages/over/search/SearchItemData.h"

#include <map>

namespace zok {

/// The documents that a search reads. Any of them may be none.
struct SearchSources {
    /// The sections, found by their captions.
    base::Xml sections;
    /// By type. Their items are found by keywords and summary.
    std::map<std::string, base::Xml, std::less<>> modules;
    /// The main page registry, which tells what page shows a module.
    base::Xml registry;
};

/// Finds the query in any letter case, but with its spaces and diacritics as they are. Modules come in
/// the order of their types, and hits in that of their documents. Takes one pass and keeps no index.
[[nodiscard]] HitGroups findHits(const SearchSources& sources, std::string_view query);

} // namespace zok
