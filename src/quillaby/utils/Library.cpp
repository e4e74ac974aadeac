/*
 * Looks a name up in the registered tables in the order they were added, so an earlier table wins.
 */
#include "quillaby/utils/Library.h"

#include "base/Log.h"

namespace quillaby {

void Library::addClassesDictionary(Dictionary dictionary) {
    getInstance()._dictionaries.push_back(std::move(dictionary));
}

Library::Class Library::getClass(std::string_view name) {
    for (const Dictionary& dictionary : getInstance()._dictionaries) {
        // A name with an empty function is passed over, and later tables still count.
        if (const auto found = dictionary.find(name); found != dictionary.end() && found->second)
            return found->second;
    }
    base::log("### Class | ", name, " | NIE ISTNIEJE W BIBLIOTECE");
    return {};
}

} // namespace quillaby
