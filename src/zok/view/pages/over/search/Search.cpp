/*
 * Looks a phrase up in the sections and then in each module, and returns one group of hits for
 * each source that has some, sections first. A module's hits are gathered without their page; the
 * registry is then searched once by module type, and the page's title and address are written into
 * all of them.
 */
#include "zok/view/pages/over/search/Search.h"

#include "base/Text.h"

namespace zok {
namespace {

using base::Xml;
using Hits = std::vector<SearchItemData>;

/// What is looked for, in any letter case.
class Phrase {
public:
    // The query is lowered once here, while each text is lowered when it is compared.
    explicit Phrase(std::string_view query) : _lowerCase(base::toLower(query)) {}

    [[nodiscard]] bool isIn(std::string_view text) const {
        return base::contains(base::toLower(text), _lowerCase);
    }

    /// A hit must show the phrase in its markup too. That follows from its text, and spares us writing the
    /// markup out, unless the phrase has a character that XML escapes.
    [[nodiscard]] bool survivesMarkupOf(const Xml& element) const {
        // A search for `a&b` matches the text, but the markup holds `a&amp;b`, so that hit is
        // dropped. Other phrases pass without the markup being built.
        return _lowerCase.find_first_of("&<>") == std::string::npos || isIn(element.markup());
    }

private:
    std::string _lowerCase;
};

Hits findSections(const Xml& sections, const Phrase& phrase) {
    Hits hits;
    for (const Xml& item : sections.descendants("item")) {
        if (const std::string caption = item.text(); phrase.isIn(caption)) {
            hits.push_back({.pageName = caption,
                            .itemName = caption,
                            .string = item.attribute("desc").value_or(""),
                            .parentUrl = item.attribute("url").value_or("")});
        }
    }
    return hits;
}

Xml matchingField(const Xml& content, const Phrase& phrase) {
    // The names form the outer loop, so a match in `keywords` wins even over a `search` field that
    // stands earlier in the content.
    for (const std::string_view name : {"keywords", "search"}) {
        for (const Xml& field : content.descendants(name)) {
            if (phrase.isIn(field.text()))
                return field;
        }
    }
    // An empty element tests as false, which is how `findItems` knows that nothing matched.
    return {};
}

Hits findItems(const Xml& module, const Phrase& phrase) {
    Hits hits;
    for (const Xml& content : module.descendants("content")) {
        const Xml field = matchingField(content, phrase);
        if (!field || !phrase.survivesMarkupOf(content))
            continue;
        // The summary comes from the `search` beside the matching field, even if the match was in
        // `keywords`. It ends before the first full stop: `Wash it. Dry it.` gives `Wash it`.
        const std::string summary = field.parent().child("search").text();
        // The address is read two levels above the field, from the element that encloses its
        // parent. The page's name and address stay empty until `leadToPage` fills them.
        hits.push_back({.itemName = content.child("title").text(),
                        .fieldName = std::string(field.name()),
                        .string = std::string(base::beforeFirst(summary, ".")),
                        .url = field.parent().parent().childText("url")});
    }
    return hits;
}

/// The first top-level page with exactly that module type, or none.
Xml pageOfModule(const Xml& registry, std::string_view type) {
    for (const Xml& pages : registry.children("pages")) {
        for (const Xml& page : pages.children("page")) {
            if (page.childText("moduleType") == type)
                return page;
        }
    }
    return {};
}

void leadToPage(Hits& hits, const Xml& page) {
    // A page whose header has no title goes by its `searchTitle`.
    const std::string title =
        page.child("header").childText("title").value_or(page.child("searchTitle").text());
    const std::string url = page.attribute("url").value_or("");
    for (SearchItemData& hit : hits) {
        hit.pageName = title;
        hit.parentUrl = url;
    }
}

} // namespace

HitGroups findHits(const SearchSources& sources, std::string_view query) {
    const Phrase phrase(query);
    HitGroups groups;
    if (Hits sections = findSections(sources.sections, phrase); !sections.empty())
        groups.push_back(std::move(sections));
    for (const auto& [type, module] : sources.modules) {
        // Testing for hits first spares the registry search for modules that have none.
        if (Hits items = findItems(module, phrase); !items.empty()) {
            leadToPage(items, pageOfModule(sources.registry, type));
            groups.push_back(std::move(items));
        }
    }
    return groups;
}

} // namespace zok
