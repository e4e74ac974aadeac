/*
 * Implements the nodes of the page tree and the map that holds siblings by url. Reads and writes
 * of text by property name try the table of typed fields first and then the extras, which hold
 * texts and XML elements; `flag` and `number` build on `text`. An element goes to the extras even
 * under a field's name, where `text` then gives the field and `xml` the element. A tree has to be
 * built from the top down, since `addChild` derives the child's values from its parent's at that
 * moment.
 */
#include "quillaby/utils/structure/StructureObj.h"

#include "base/Text.h"
#include "quillaby/utils/string/StringUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillaby {
namespace {

// Ties a property name to a member of one of three types, so that `std::visit` can pick the
// matching `assign`.
struct Field {
    std::string_view name;
    std::variant<int StructureObj::*, bool StructureObj::*, std::string StructureObj::*> member;
};

constexpr auto FIELDS = std::to_array<Field>({
    {"id", &StructureObj::id},
    {"name", &StructureObj::name},
    {"url", &StructureObj::url},
    {"className", &StructureObj::className},
    {"depth", &StructureObj::depth},
    {"parent_id", &StructureObj::parent_id},
    {"fullUrl", &StructureObj::fullUrl},
    {"autoFirstPage", &StructureObj::autoFirstPage},
    {"randomPage", &StructureObj::randomPage},
    {"hidden", &StructureObj::hidden},
    {"ord", &StructureObj::ord},
    {"parentId", &StructureObj::parentId},
    {"structureLevel", &StructureObj::structureLevel},
});

const Field* findField(std::string_view name) {
    const auto found = std::ranges::find(FIELDS, name, &Field::name);
    return found == FIELDS.end() ? nullptr : &*found;
}

void assign(int& field, std::string_view text) {
    field = base::toInt32(text);
}

void assign(bool& field, std::string_view text) {
    field = StringUtils::stringToBoolean(text);
}

void assign(std::string& field, std::string_view text) {
    field = text;
}

} // namespace

void PageMap::put(Entry entry) {
    // The key is the url at this moment; a later change of `url` does not move the entry.
    _entries[entry->url] = entry;
}

Entry PageMap::find(std::string_view url) const {
    const auto found = _entries.find(url);
    return found == _entries.end() ? nullptr : found->second;
}

std::vector<Entry> PageMap::asArray(std::string_view property) const {
    std::multimap<double, Entry> sorted;
    for (const auto& [url, entry] : _entries) {
        const double key = entry->number(property);
        // NaN has no place in an ordering, so it becomes infinity: keys 3, none and 1 come out as
        // 1, 3, none. Equal keys keep the order of their urls.
        sorted.emplace(std::isnan(key) ? std::numeric_limits<double>::infinity() : key, entry);
    }
    std::vector<Entry> entries;
    for (auto& [key, entry] : sorted)
        entries.push_back(std::move(entry));
    return entries;
}

void StructureObj::addChild(Entry child) {
    // The link up is weak because the parent's map owns the child; a strong one would keep both
    // alive in a cycle. It stays empty unless a shared pointer owns the parent.
    child->_parent = weak_from_this();
    child->parentId = id;
    child->depth = depth + 1;
    // Under a root whose `fullUrl` is empty, "a" gets "/a", and "b" below it gets "/a/b".
    child->fullUrl = fullUrl + "/" + child->url;
    childrens.put(std::move(child));
}

std::optional<std::string> StructureObj::text(std::string_view property) const {
    if (const Field* field = findField(property))
        return std::visit([this](auto member) { return base::concat(this->*member); }, field->member);
    const auto extra = _extras.find(property);
    if (extra == _extras.end())
        return std::nullopt;
    const auto* element = std::get_if<base::Xml>(&extra->second);
    return element ? element->text() : std::get<std::string>(extra->second);
}

base::Xml StructureObj::xml(std::string_view property) const {
    const auto extra = _extras.find(property);
    const auto* element = extra == _extras.end() ? nullptr : std::get_if<base::Xml>(&extra->second);
    return element ? *element : base::Xml();
}

bool StructureObj::flag(std::string_view property) const {
    return xml(property).hasChildElements() || StringUtils::stringToBoolean(text(property));
}

double StructureObj::number(std::string_view property, double whenAbsent) const {
    const auto found = text(property);
    return found ? base::toNumber(*found) : whenAbsent;
}

void StructureObj::set(std::string_view property, std::string_view text) {
    if (const Field* field = findField(property))
        std::visit([this, text](auto member) { assign(this->*member, text); }, field->member);
    else
        _extras[std::string(property)] = std::string(text);
}

void StructureObj::set(std::string_view property, double number) {
    set(property, base::numberToText(number));
}

void StructureObj::set(std::string_view property, base::Xml element) {
    if (element)
        _extras[std::string(property)] = std::move(element);
    else
        _extras.erase(std::string(property));
}

std::string StructureObj::toString() const {
    std::string fields;
    // Each name comes from the table itself, so `text` has a value to dereference.
    for (const Field& field : FIELDS)
        fields += base::concat(' ', field.name, "::", *text(field.name));
    return "[[" + fields + " ]]";
}

} // namespace quillaby
