/*
 * Turns an element into a value by recursion: `readValue` picks the kind from `type`, and
 * `readMembers` calls it for each child. The whole document goes along, because a "String" at any
 * depth may refer to an element of it.
 */
#include "quillaby/utils/XmlToObj.h"

#include "base/Number.h"
#include "quillaby/utils/string/StringUtils.h"

namespace quillaby {
namespace {

amf::Object readMembers(const base::Xml& element, const base::Xml& document);

amf::Value readValue(const base::Xml& element, const base::Xml& document) {
    const auto type = element.attribute("type");
    if (type == "Boolean")
        return StringUtils::stringToBoolean(element.text());
    if (type == "int")
        return base::toInt32(element.text());
    if (type == "String") {
        // The text may name another element of the document, which then stands in for it.
        const std::string named = document.child(element.text()).text();
        // If the document has an element `title` with the text Hello, the text "title" becomes
        // "Hello"; without one the text stays.
        return named.empty() ? element.text() : named;
    }
    if (type == "Array") {
        amf::Array items;
        for (const base::Xml& item : element.children("item"))
            items.push_back(readValue(item, document));
        return items;
    }
    // An untyped element without children becomes an empty object, and its text is dropped.
    return readMembers(element, document);
}

amf::Object readMembers(const base::Xml& element, const base::Xml& document) {
    amf::Object members;
    for (const base::Xml& child : element.children())
        members[std::string(child.name())] = readValue(child, document);
    return members;
}

} // namespace

amf::Object XmlToObj::parse(const base::Xml& document) {
    return readMembers(document, document);
}

} // namespace quillaby
