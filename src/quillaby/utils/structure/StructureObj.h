#pragma once

#include "base/Xml.h"
#include "quillaby/utils/DataObject.h"

#include <vector>

namespace quillaby {

class StructureObj;

/// Entries are shared, never copied, and compared by identity.
using Entry = std::shared_ptr<StructureObj>;

/// The entries of one level of a page tree, by url.
class PageMap {
public:
    /// Replaces an entry of the same url.
    void put(Entry entry);
    void clear() { _entries.clear(); }

    /// Null when there is none.
    [[nodiscard]] Entry find(std::string_view url) const;
    [[nodiscard]] bool isEmpty() const { return _entries.empty(); }
    /// The entries by rising numeric value of a property; those without one come last.
    [[nodiscard]] std::vector<Entry> asArray(std::string_view property = "ord") const;

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

/// A page entry: one node of a layer's page tree, with the settings that its page reads.
class StructureObj : public std::enable_shared_from_this<StructureObj> {
public:
    int id = 0;
    std::string name;
    std::string url;
    /// Empty for an entry that shows no page.
    std::string className;
    /// 1 on the top level.
    int depth = 0;
    int parent_id = 0;
    /// Empty for an entry that stands in no tree.
    std::string fullUrl;
    PageMap childrens;
    bool autoFirstPage = false;
    bool randomPage = false;
    bool hidden = false;

    /// The sort key among siblings.
    int ord = 0;
    int parentId = 0;
    /// The level of the page manager that showed the entry last.
    int structureLevel = 0;

    /// For a top-level entry the tree's root holder; null for an entry that stands in no tree.
    [[nodiscard]] Entry parent() const { return _parent.lock(); }
    /// Puts the child under its url and gives it its `parent`, `parentId`, `depth` and `fullUrl`.
    void addChild(Entry child);
    [[nodiscard]] std::vector<Entry> childrensArray() const { return childrens.asArray(); }

    /// The text form of a field above, an attribute, an element or a stored number.
    [[nodiscard]] std::optional<std::string> text(std::string_view property) const;
    /// None when the property is no element.
    [[nodiscard]] base::Xml xml(std::string_view property) const;
    /// Present and not empty; so even "false" is set.
    [[nodiscard]] bool isSet(std::string_view property) const { return !text(property).value_or("").empty(); }
    /// Read by `stringToBoolean`; so an element with child elements is true.
    [[nodiscard]] bool flag(std::string_view property) const;
    [[nodiscard]] double number(std::string_view property, double whenAbsent = NOT_A_NUMBER) const;

    /// A value for one of the fields above is converted to the field's type.
    void set(std::string_view property, std::string_view text);
    void set(std::string_view property, double number);
    /// None removes the property. An element named like a field leaves the field alone.
    void set(std::string_view property, base::Xml element);

    /// Entries live in memory only.
    void save() const {}
    [[nodiscard]] std::string toString() const;

private:
    std::weak_ptr<StructureObj> _parent;
    std::map<std::string, std::variant<std::string, base::Xml>, std::less<>> _extras;
};

} // namespace quillaby
