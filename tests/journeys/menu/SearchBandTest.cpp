/*
 * Exercises the search band of the menu: queries, the messages for poor ones, hits that open
 * pages, and two words that work as commands. The tests open the menu through the fixture, type a
 * query and send it with Enter or the search icon, then read the screen and the fake server's
 * request counts. A restart within a test shows which effects of a command last beyond the running
 * app.
 */
#include "MenuFixture.h"
#include "zok/view/pages/over/search/ResultItemRenderer.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/header/Header.h"

namespace zok {
namespace {

constexpr const char* TOO_SHORT = "Podaj co najmniej 3 znaki";
constexpr const char* NOTHING_FOUND = "Nic nie znaleziono. \nWpisz inną frazę. ";

using SearchBand = MenuFixture;

TEST_F(SearchBand, EachSearchReplacesTheLastAndTheMenuStaysAway) {
    startAtHome();
    openMenu();
    search("");
    EXPECT_TRUE(user.sees(TOO_SHORT));
    EXPECT_FALSE(user.sees("EKRAN GŁÓWNY"));
    EXPECT_FALSE(user.sees("O APLIKACJI"));

    // Mixed case still finds its section, and the icon starts the search just as Enter does.
    typeQuery("rYb");
    user.tapImage("searchico");
    EXPECT_TRUE(user.sees("PRZEJDŹ DO DZIAŁU RYBY"));
    EXPECT_FALSE(user.sees(TOO_SHORT));

    // "żó" has two letters but four bytes in UTF-8, so the length must be counted in characters.
    // The commands need an exact match: a trailing space or a capital makes them ordinary queries.
    for (const auto& [query, message] :
         {std::pair{"żó", TOO_SHORT}, {"trelkos ", NOTHING_FOUND}, {"Pludo", NOTHING_FOUND}}) {
        search(query);
        EXPECT_TRUE(user.sees(message)) << query;
        EXPECT_TRUE(user.findAll<ResultItemRenderer>().empty());
    }
}

TEST_F(SearchBand, OnlyTheFirstPickedHitOpensAndTheMenuIconSuitsItsPage) {
    startAtHome();
    open("HelpingZOK");
    openMenu();
    search("eko ");
    user.tap("EKO PODRÓŻE");
    // This second hit is tapped while the first is still opening its page, and must be ignored.
    user.tap("ROZIVEVO EKO DOM");
    user.settle();
    EXPECT_EQ(page(), "/EkoPodroze");
    // The opened page is told where the user was before the menu, so that back leads there.
    EXPECT_EQ(mainParameters().get("string"), "back=/HelpingZOK");
    EXPECT_EQ(overPage(), "");
    EXPECT_EQ(user.findImage("headerMenuIco") != nullptr, AppModel::overLayer()->header().bgActive());
}

TEST_F(SearchBand, ACommandMakesEveryModuleLoadADownloadUntilTheAppEnds) {
    startAtHome();
    openMenu();
    typeQuery("trelkos");
    user.pressEnter();
    EXPECT_TRUE(user.sees("witaj trelkos :)"));
    user.settle();
    EXPECT_EQ(overPage(), "");
    EXPECT_EQ(server.requestCount("/pl/tips/home/water"), 0);

    openMenu();
    // The first menu was served without this request; after the command, opening the menu makes it
    // once.
    EXPECT_EQ(server.requestCount("/pl/tips/home/water"), 1);
    start();
    openMenu();
    // The count stays at one after the restart, so the command was not stored.
    EXPECT_EQ(server.requestCount("/pl/tips/home/water"), 1);
}

TEST_F(SearchBand, ACommandBringsTheWelcomeBackAlsoAfterARestart) {
    startAtHome();
    openMenu();
    search("pludo");
    EXPECT_EQ(page(), "/Welcome_0");
    EXPECT_EQ(overPage(), "");
    start();
    EXPECT_EQ(page(), "/Welcome_0");
}

TEST_F(SearchBand, TheBandWaitsForTheModulesAndMayBeClosedMeanwhile) {
    startAtHome();
    AppModel::alwaysRefreshData() = true;
    server.latencyMs = 300;
    // The menu is left after a moment and again after a second, so that preloadings are begun and
    // abandoned before the band is used.
    for (const double seconds : {0.1, 1.0}) {
        user.pressMenu();
        user.wait(seconds);
        goBack();
    }

    user.pressMenu();
    user.wait(0.7);
    EXPECT_TRUE(user.sees("…"));
    EXPECT_FALSE(user.findAll<controls::TextInput>().back()->isEditable());
    // A tap during the wait must start no search: the menu's buttons, which a search would hide,
    // are still there when the prompt appears.
    user.tapAt(user.findImage("searchico")->stageBounds().center());
    ASSERT_TRUE(user.waitUntil([this] { return user.sees(PROMPT); }));
    EXPECT_TRUE(user.sees("EKRAN GŁÓWNY"));

    // The preloading that this band began may end later than the one before; that must not wipe the query.
    search("prysznic");
    user.wait(10);
    EXPECT_TRUE(user.sees("prysznic"));
    EXPECT_TRUE(user.sees("Prysznic zamiast wanny"));
}

} // namespace
} // namespace zok
