/*
 * Checks the search over the section list and the modules, with documents small enough to follow
 * by eye. find() passes sections, modules and registry to findHits, which returns groups of hits:
 * matching sections first, then one group for each module with a match, whose title and address
 * come from the registry. Nothing here needs the app's model or a page.
 */
#include "zok/view/pages/over/search/Search.h"

#include "base/Text.h"

#include <gmock/gmock.h>

namespace zok {
namespace {

using base::Xml;
using testing::ElementsAre;
using Hit = SearchItemData;

// "ryby" is the name of the first section but merely the description of the second, which must not
// be found by it.
const char* const SECTIONS = R"(
<data><group><item url="Fish" desc="Do działu">RYBY</item></group><item url="Home" desc="ryby">DOM</item></data>)";

// Salmon matches by keyword and by summary, carp by a summary that has no full stop, so the two
// differ in the field reported and in how the description is cut.
const char* const FISHES = R"(
<data><category>
  <item><url>losos</url><content>
    <title>Łosoś</title><keywords>ryby, ŁOSOŚ</keywords><search>Ryby wędrowne. Płyną pod prąd.</search>
  </content></item>
  <item><url>karp</url><content>
    <title>Karp</title><keywords>staw &amp; rzeka</keywords><search>Ryby bez kropki</search>
    <plainText>Wigilia</plainText>
  </content></item>
</category></data>)";

// Serves as both food and cert, so differences between their hits come from the registry.
const char* const ONE_ITEM = R"(
<data><item><url>a</url><content><title>A</title><search>Lodówka i ryby.</search></content></item></data>)";

// food appears just beside another type or on a nested page, neither of which gives it an address.
// fishes has two pages of its own, of which the first counts.
const char* const REGISTRY = R"(
<structure>
  <pages>
    <page url="Several"><moduleType>food,cert</moduleType><page url="Deep"><moduleType>food</moduleType></page></page>
    <page url="Fish"><moduleType>fishes</moduleType><header><title>Ryby</title></header><searchTitle>-</searchTitle></page>
  </pages>
  <pages>
    <page url="Later"><moduleType>fishes</moduleType></page>
    <page url="Cert"><moduleType>cert</moduleType><header/><searchTitle>Znaki</searchTitle></page>
  </pages>
</structure>)";

// The empty document stands for a module that could not be loaded and has to be passed over.
HitGroups find(std::string_view query) {
    return findHits({.sections = Xml::parse(SECTIONS),
                     .modules = {{"fishes", Xml::parse(FISHES)},
                                 {"food", Xml::parse(ONE_ITEM)},
                                 {"failed", Xml()},
                                 {"cert", Xml::parse(ONE_ITEM)}},
                     .registry = Xml::parse(REGISTRY)},
                    query);
}

TEST(Search, SectionsComeFirstAndEachModuleLeadsToItsOwnTopLevelPage) {
    // The searchTitle "-" gives way to the header's title, so fishes are headed "Ryby", while cert
    // uses its "Znaki". The description is the summary up to its first full stop, or the whole of
    // it when there is none, and a match in the keywords is named before one in the summary.
    EXPECT_THAT(find("RyBy"),
                ElementsAre(ElementsAre(Hit{"RYBY", "RYBY", "", "Do działu", "Fish", std::nullopt}),
                            ElementsAre(Hit{"Znaki", "A", "search", "Lodówka i ryby", "Cert", "a"}),
                            ElementsAre(Hit{"Ryby", "Łosoś", "keywords", "Ryby wędrowne", "Fish", "losos"},
                                        Hit{"Ryby", "Karp", "search", "Ryby bez kropki", "Fish", "karp"}),
                            ElementsAre(Hit{"", "A", "search", "Lodówka i ryby", "", "a"})));
}

TEST(Search, OnlyKeywordsAndSummariesCountAndOnlyTheLetterCaseIsForgiven) {
    // "lodówka" is found in cert and in food, hence "A A". Without its accent, or with a space in
    // front, it finds nothing. Titles, as with "karp", and paragraphs, as with "wigilia", are not
    // searched.
    const std::pair<const char*, const char*> cases[] = {
        {"łosoś", "Łosoś"}, {"POD PRĄD", "Łosoś"}, {"lodówka", "A A"}, {"lodowka", ""}, {" lodówka", ""},
        {"karp", ""},       {"wigilia", ""},       {"plaintext", ""},  {"&amp;", ""},   {"staw & rz", ""}};
    for (const auto& [query, expected] : cases) {
        std::vector<std::string> names;
        for (const auto& group : find(query)) {
            for (const Hit& hit : group)
                names.push_back(hit.itemName);
        }
        EXPECT_EQ(base::join(names, " "), expected) << query;
    }
}

} // namespace
} // namespace zok
