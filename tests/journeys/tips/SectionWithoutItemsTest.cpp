#include "support/app/AppRun.h"

namespace zok {
namespace {

/// A module whose items cannot be opened: one has no url, one an empty one, one a path.
const std::string UNREACHABLE_ITEMS =
    "<data lastUpdate='1798300000'>"
    "<item><name>a</name><content><title>Bez adresu</title></content></item>"
    "<item><name>b</name><url/><content><title>Pusty adres</title></content></item>"
    "<item><name>c</name><url>x/y</url><content><title>Ścieżka</title></content></item>"
    "</data>";

struct Section {
    const char* module;
    const char* address;

    friend void PrintTo(const Section& section, std::ostream* out) { *out << section.address; }
};

class SectionsWithoutItems : public test::AppTest, public testing::WithParamInterface<Section> {};

TEST_P(SectionsWithoutItems, SayThatThereIsNothingToShow) {
    server.setModule(GetParam().module, UNREACHABLE_ITEMS);
    startAtHome();
    open(GetParam().address);
    // In a message, or on the page itself where the page has a place for it.
    const auto saysSo = [&] { return seesMessage("NO_CONTENT") || user.sees(Model::getWord("NO_CONTENT")); };
    EXPECT_TRUE(user.waitUntil(saysSo, 3)) << page();
    EXPECT_FALSE(user.seesPart("adres"));
}

INSTANTIATE_TEST_SUITE_P(Modules, SectionsWithoutItems,
                         testing::Values(Section{"water", "EkoDomWoda"},
                                         Section{"breakfast", "RecipesBreakfast"}, Section{"news", "News"}),
                         [](const auto& info) { return std::string(info.param.module); });

} // namespace
} // namespace zok
