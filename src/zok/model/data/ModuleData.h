#pragma once

#include "base/EventDispatcher.h"
#include "quillaby/utils/structure/StructureObj.h"

#include <functional>

namespace zok {

/// How a module's items differ, as page entries, from those of other modules.
struct ItemEntries {
    /// The page class that shows one item.
    std::string className;
    /// Which items get an entry; all of them without it.
    std::function<bool(const base::Xml& item)> select;
    /// Adds the module's own fields.
    std::function<void(quillaby::StructureObj& entry, const base::Xml& item)> complete;
    /// When given, an entry's url is this and the item's index, instead of the item's own `url`.
    std::string urlPrefix;
    /// The `ord` of the file's first item.
    int firstOrd = 0;
    /// Whether the last entry and the first are neighbours.
    bool ring = true;
    /// The names under which an entry holds its content element and its neighbours' urls.
    std::string_view contentField = "content";
    std::string_view prevField = "prev";
    std::string_view nextField = "next";
};

/// Gets one content module's document for a page, and is the base of the modules' data classes.
///
/// It may be destroyed at any time, also from its own "onData": a load under way still fills the cache.
class ModuleData : public base::EventDispatcher {
public:
    static constexpr std::string_view ON_DATA = "onData";

    /// Without a `type`, one of those in the entry's `moduleType` is picked at random. The choice is
    /// written to the entry as `lastModuleType`.
    explicit ModuleData(quillaby::Entry pd, std::string_view type = {});

    /// ON_DATA follows once, with or without a document; for a cached module before this returns.
    /// A load that is still under way is not reported any more.
    void load(std::string_view type = {});
    /// Loads past the cache.
    virtual void loadXML();

    /// None until it is loaded, and when nothing could be had.
    [[nodiscard]] base::Xml xml() const { return _xml; }
    [[nodiscard]] const std::string& moduleType() const { return _moduleType; }

protected:
    /// Sends ON_DATA, so an override calls it last.
    virtual void onXMLData();

    /// Replaces the page entry's children with entries for the document's items, and gives them in order.
    /// An item that no address could lead to is left out, and its neighbours close the gap.
    /// Of two items with one url the later replaces the earlier.
    std::vector<quillaby::Entry> buildItemEntries(const ItemEntries& kind);

    const quillaby::Entry _pd;

private:
    void setXml(base::Xml document);

    std::string _moduleType;
    base::Xml _xml;
    base::Scope _loading{this};
};

} // namespace zok
