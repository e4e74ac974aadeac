#include "MenuFixture.h"

namespace zok {
namespace {

struct Item {
    const char* kind;
    const char* query;
    const char* title;
    /// From the item's own page.
    const char* text;
    int stepsBack = 1;
};

class SearchHits : public MenuFixture, public testing::WithParamInterface<Item> {};

TEST_P(SearchHits, AHitOpensItsItemAndLeadsBackToWhereTheUserWas) {
    startAtHome();
    open("News"); // News can be found only once it has been loaded.
    open("HelpingZOK");
    openMenu();
    search(GetParam().query);
    tapAndSettle(GetParam().title);
    EXPECT_EQ(overPage(), "");
    EXPECT_TRUE(user.seesPart(GetParam().text));

    for (int step = 0; step < GetParam().stepsBack; ++step)
        goBack();
    EXPECT_EQ(page(), "/HelpingZOK");
}

// The way back from a fish leads through the list of fishes.
INSTANTIATE_TEST_SUITE_P(
    Each, SearchHits,
    testing::Values(Item{"Tip", "wanna", "Prysznic zamiast wanny", "Trudno Ci pilnować czasu?"},
                    Item{"Souvenir", "kawior", "Kawior bez etykiety", "Jesiotry należą"},
                    Item{"News", "sikora", "Karmnik z głową", "Ptakom podawaj"},
                    Item{"Fruit", "agrest", "Agrest", "bliski krewny porzeczki"},
                    Item{"Fish", "karp", "Karp", "Cyprinus carpio", 2},
                    Item{"Certificate", "stokrotka", "EU Ecolabel", "Oficjalne oznakowanie"},
                    // Typed without the Polish letters.
                    Item{"PlainSouvenir", "srodziemne", "Muszla szyńca szlachetnego", "Szyniec szlachetny"},
                    Item{"PlainNews", "morswin", "Bądź głosem morświna", "jedyny waleń"}),
    [](const auto& row) { return row.param.kind; });

} // namespace
} // namespace zok
