#pragma once

#include "base/Xml.h"

#include <string>
#include <vector>

namespace zok {

/// The names of the elements and attributes that the app reads in each kind of its data files. A name that
/// nothing reads, such as a misspelled tag, would otherwise leave its text out without a word.
class ContentNames {
public:
    enum class Kind {
        /// The page registries of the main layer and of the over layer.
        Registry,
        /// The server's listing of the modules and their dates.
        Listing,
        /// The sections that the search offers.
        SearchSections,
        /// The captions and messages: each element's name is a key that a caption may name.
        Language,
        /// A content module: tips, recipes, fruits, fishes, news, certificates, gifts, challenges.
        Module,
    };

    /// Each element and attribute of the document that the app does not read in a file of that kind, once
    /// each in document order: "tag" for an element and "tag@attribute" for an attribute.
    [[nodiscard]] static std::vector<std::string> unknownIn(const base::Xml& document, Kind kind);
};

} // namespace zok
