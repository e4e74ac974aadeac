#pragma once

#include "quillaby/utils/string/StringUtils.h"
#include "quillaby/utils/structure/StructureObj.h"

namespace quillaby {

/// The top level of a page tree. It keeps the whole tree alive, the root holder included.
using PageTree = std::shared_ptr<PageMap>;

/// Turns a page registry into a page tree, and elements into entries and data objects.
struct Utils {
    [[nodiscard]] static PageTree getStructureObj(const base::Xml& registry);
    /// Builds the `page` children of the elements as the children of `parent`, with ids above `uniqueId`.
    static void getPages(const std::vector<base::Xml>& elements, StructureObj& parent, int uniqueId);

    /// A new entry made of the element's attributes.
    [[nodiscard]] static Entry attributesObj(const base::Xml& element);

    /// The attributes and child elements, on top of what `object` holds. A child that has child elements
    /// becomes a nested object; any other becomes its text.
    [[nodiscard]] static DataObject attributesAndNodes2Obj(const base::Xml& element, DataObject object = {});
    static void addAttsAndNodes(DataObject& object, const base::Xml& element);
    [[nodiscard]] static DataObject attributes2Obj(const base::Xml& element, DataObject object = {});

    [[nodiscard]] static std::vector<Entry> orderArray(const PageMap& map,
                                                       std::string_view property = "ord") {
        return map.asArray(property);
    }
    [[nodiscard]] static bool stringToBoolean(OptionalText text) {
        return StringUtils::stringToBoolean(text);
    }
    /// The indent of a line in the logged outline of a tree.
    [[nodiscard]] static std::string getDepthString(int depth);
};

} // namespace quillaby
