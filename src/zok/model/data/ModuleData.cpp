/*
 * Fetches a module's document and turns its items into child entries of the page's own entry. A
 * cached document and a loaded one both end in setXml, which stores the document before onXMLData
 * announces it. buildItemEntries works from that stored document, so it is of use only from then
 * on.
 */
#include "zok/model/data/ModuleData.h"

#include "base/Log.h"
#include "corvalune/utils/MMath.h"
#include "quillaby/utils/structure/Utils.h"
#include "zok/model/data/ModuleLoad.h"

namespace zok {
namespace {

using quillaby::Entry;

/// Keeps the ids of items clear of those of the pages beside their section.
constexpr int ITEM_ID_OFFSET = 100;

std::string pickType(std::string_view list) {
    const std::vector<std::string> types = base::split(list, ',');
    const int last = static_cast<int>(types.size()) - 1;
    return types[last == 0 ? 0 : corvalune::MMath::randRange(0, last)];
}

bool isAddressSegment(std::string_view url) {
    return !url.empty() && url.find_first_of("/?#") == std::string_view::npos;
}

// The index is the item's place in the file, counting the items that get no entry, so ids and
// generated urls do not shift when a neighbour is left out. With section.id 20, firstOrd 1 and
// index 3 the entry gets id 123 and ord 4.
Entry makeEntry(const base::Xml& item, int index, const quillaby::StructureObj& section,
                const ItemEntries& kind) {
    Entry entry = quillaby::Utils::attributesObj(item);
    entry->name = item.child("name").text();
    entry->url = kind.urlPrefix.empty() ? item.child("url").text() : base::concat(kind.urlPrefix, index);
    entry->className = kind.className;
    entry->id = section.id + ITEM_ID_OFFSET + index;
    entry->ord = kind.firstOrd + index;
    entry->set(kind.contentField, item.child("content"));
    entry->set("noMoves", 1);
    // An attribute of that name must not pass for a neighbour.
    entry->set(kind.prevField, base::Xml());
    entry->set(kind.nextField, base::Xml());
    if (kind.complete)
        kind.complete(*entry, item);
    return entry;
}

// For entries A, B, C this links A with B and B with C, and in a ring also C with A. A single
// entry in a ring becomes its own neighbour on both sides.
void linkNeighbours(const std::vector<Entry>& entries, const ItemEntries& kind) {
    const auto link = [&kind](const Entry& before, const Entry& after) {
        before->set(kind.nextField, after->url);
        after->set(kind.prevField, before->url);
    };
    for (std::size_t i = 1; i < entries.size(); ++i)
        link(entries[i - 1], entries[i]);
    if (kind.ring && !entries.empty())
        link(entries.back(), entries.front());
}

} // namespace

// _pd is declared before _moduleType, so it is already set when the type is picked from it; the
// parameter pd has been moved from by then.
ModuleData::ModuleData(Entry pd, std::string_view type)
    : _pd(std::move(pd)),
      _moduleType(type.empty() ? pickType(_pd->text("moduleType").value_or("")) : std::string(type)) {
    _pd->set("lastModuleType", _moduleType);
}

void ModuleData::load(std::string_view type) {
    if (!type.empty())
        _moduleType = type;
    if (const auto cached = ModuleLoad::cached(_moduleType))
        setXml(*cached);
    else
        loadXML();
}

void ModuleData::loadXML() {
    _loading.cancel();
    ModuleLoad::start(_moduleType, {_loading, [this](base::Xml document) { setXml(std::move(document)); }});
}

void ModuleData::setXml(base::Xml document) {
    // A cached document can arrive while an earlier load is under way. Without this, the answer of
    // that load would later replace the newer choice and send ON_DATA again.
    _loading.cancel();
    _xml = std::move(document);
    // This comes last because a listener may destroy the object during the event.
    onXMLData();
}

void ModuleData::onXMLData() {
    dispatchEvent(ON_DATA);
}

std::vector<Entry> ModuleData::buildItemEntries(const ItemEntries& kind) {
    _pd->childrens.clear();
    std::vector<Entry> entries;
    const std::vector<base::Xml> items = _xml.children("item");
    for (int index = 0; index < std::ssize(items); ++index) {
        if (kind.select && !kind.select(items[index]))
            continue;
        const Entry entry = makeEntry(items[index], index, *_pd, kind);
        if (isAddressSegment(entry->url)) {
            _pd->addChild(entry);
            entries.push_back(entry);
        } else {
            base::log("Item ", index, " of the module ", _moduleType, " has no usable url");
        }
    }
    linkNeighbours(entries, kind);
    // Of entries with the urls a, b, a, all three are in the list, but childrens holds the later
    // a; the earlier one no longer matches what is found under its url and is dropped.
    std::erase_if(entries, [this](const Entry& entry) { return _pd->childrens.find(entry->url) != entry; });
    return entries;
}

} // namespace zok
