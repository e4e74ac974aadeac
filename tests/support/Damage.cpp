/*
 * Makes spoilt input for tests: bytes that repeat with their seed, and XML with one kind of part
 * altered or gone. The paths from `partsOf` fit `withPart`, so a test can spoil each part in turn.
 */
#include "support/Damage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

namespace test {

std::string noise(std::size_t length, unsigned seed) {
    std::mt19937 engine(seed);
    std::string bytes(length, '\0');
    std::ranges::generate(bytes, [&engine] { return static_cast<char>(engine()); });
    return bytes;
}

std::vector<std::string> partsOf(const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    std::set<std::string> paths;
    // Paths carry no index, so two items under one `data` both give "/data/item" and the set keeps
    // one. Attributes of the root itself are selected too.
    for (const pugi::xpath_node& part : document.select_nodes("/*//* | /*//@*"))
        paths.insert(part.node() ? part.node().path()
                                 : part.parent().path() + "/@" + part.attribute().name());
    return {paths.begin(), paths.end()};
}

std::string withPart(const std::string& xml, const std::string& path,
                     const std::optional<std::string>& text) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    // The matches are gathered before the loop, so removing one does not disturb the walk. An
    // empty string blanks a part but keeps it.
    for (const pugi::xpath_node& part : document.select_nodes(path.c_str())) {
        if (text && part.node())
            part.node().text() = text->c_str();
        else if (text)
            part.attribute() = text->c_str();
        else if (part.node())
            part.parent().remove_child(part.node());
        else
            part.parent().remove_attribute(part.attribute());
    }
    std::ostringstream changed;
    document.save(changed, "", pugi::format_raw);
    return changed.str();
}

} // namespace test
