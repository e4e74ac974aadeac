/*
 * Stores each value under its name as either a text or a shared nested object, and the typed reads
 * go through `find`. A name holds one value, so a later `set` or `setObject` replaces the earlier
 * one, whatever its kind.
 */
#include "quillaby/utils/DataObject.h"

#include "base/Number.h"
#include "quillaby/utils/string/StringUtils.h"

namespace quillaby {

DataObject::DataObject(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    for (const auto& [name, text] : texts)
        set(name, text);
}

template <typename Kind>
const Kind* DataObject::find(std::string_view name) const {
    const auto found = _values.find(name);
    // A value of the other kind gives null just like a missing name, so `get` on a nested object
    // is absent.
    return found == _values.end() ? nullptr : std::get_if<Kind>(&found->second);
}

std::optional<std::string> DataObject::get(std::string_view name) const {
    const auto* found = find<std::string>(name);
    return found ? std::optional(*found) : std::nullopt;
}

bool DataObject::isSet(std::string_view name) const {
    return find<Nested>(name) || !text(name).empty();
}

bool DataObject::flag(std::string_view name) const {
    return find<Nested>(name) || StringUtils::stringToBoolean(get(name));
}

double DataObject::number(std::string_view name, double whenAbsent) const {
    const auto* found = find<std::string>(name);
    // The default covers only a missing name or a nested object; a text is converted even when it
    // is empty.
    return found ? base::toNumber(*found) : whenAbsent;
}

DataObject DataObject::object(std::string_view name) const {
    const auto* found = find<Nested>(name);
    return found ? **found : DataObject();
}

void DataObject::set(std::string_view name, std::string_view text) {
    _values[std::string(name)] = std::string(text);
}

void DataObject::setObject(std::string_view name, DataObject object) {
    _values[std::string(name)] = std::make_shared<const DataObject>(std::move(object));
}

} // namespace quillaby
