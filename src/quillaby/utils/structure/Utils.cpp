/*
 * Builds the page tree from the registry's XML: `getPages` and `addPage` call each other, going
 * one level deeper each time. Apart from that, it gathers an element's attributes and children
 * into a `DataObject`, nested where a child has children.
 */
#include "quillaby/utils/structure/Utils.h"

#include "base/Log.h"

namespace quillaby {
namespace {

void addPage(const base::Xml& page, StructureObj& parent, int id) {
    const Entry entry = Utils::attributesObj(page);
    // Set after the attributes, so the count overrides an `id` or `ord` given there, and before
    // the children are added, as they copy it into `parentId`.
    entry->id = id;
    entry->ord = id;
    parent.addChild(entry);
    for (const base::Xml& child : page.children()) {
        if (child.name() != "page")
            entry->set(child.name(), child);
    }
    base::log(Utils::getDepthString(entry->depth), '[', entry->url, ']');
    Utils::getPages({page}, *entry, id);
}

} // namespace

PageTree Utils::getStructureObj(const base::Xml& registry) {
    const auto root = std::make_shared<StructureObj>();
    getPages(registry.children("pages"), *root, 1);
    return {root, &root->childrens};
}

// `uniqueId` goes down by value: top pages get 2, 3 and so on, and the children of page 2 start at
// 3. Ids order siblings but can repeat across the tree.
void Utils::getPages(const std::vector<base::Xml>& elements, StructureObj& parent, int uniqueId) {
    parent.childrens.clear();
    for (const base::Xml& element : elements) {
        for (const base::Xml& page : element.children("page"))
            addPage(page, parent, ++uniqueId);
    }
}

Entry Utils::attributesObj(const base::Xml& element) {
    auto entry = std::make_shared<StructureObj>();
    for (const auto& [name, text] : element.attributes())
        entry->set(name, text);
    return entry;
}

DataObject Utils::attributesAndNodes2Obj(const base::Xml& element, DataObject object) {
    addAttsAndNodes(object, element);
    return object;
}

void Utils::addAttsAndNodes(DataObject& object, const base::Xml& element) {
    // Attributes go in first, so a child element of the same name replaces them.
    object = attributes2Obj(element, std::move(object));
    for (const base::Xml& child : element.children()) {
        // A child without child elements of its own keeps its text only, not its attributes.
        if (child.hasChildElements())
            object.setObject(child.name(), attributesAndNodes2Obj(child));
        else
            object.set(child.name(), child.text());
    }
}

DataObject Utils::attributes2Obj(const base::Xml& element, DataObject object) {
    for (const auto& [name, text] : element.attributes())
        object.set(name, text);
    return object;
}

std::string Utils::getDepthString(int depth) {
    std::string indent = "[]";
    // Depth 2 gives "[]------[]------[]", and depth 0 just "[]".
    for (int level = 0; level < depth; ++level)
        indent += "------[]";
    return indent;
}

} // namespace quillaby
