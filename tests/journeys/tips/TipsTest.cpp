/*
 * Journeys through the tip and recipe sections: stepping with arrows and swipes, addresses that
 * name an item, the send form, sharing and the tip of the day. Most replace a server module with
 * the output of moduleOf(), so the titles on screen tell which item is open. A module has to be
 * set before the start or restart that is to see it. Time, chance and stored data belong to the
 * platform object, which lives on when start() is called again.
 */
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/model/data/ShareData.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <set>

namespace zok {
namespace {

using testing::StartsWith;

// For "a" the item has the title "Tytuł a" and two plain texts. The uid is 7 for every item, so an
// id of 7 shows that the uid was used and not the url.
std::string moduleOf(std::initializer_list<const char*> urls) {
    std::string items;
    for (const char* url : urls)
        items += base::concat(
            "<item><uid>7</uid><name>", url, "</name><url>", url, "</url><content><title>Tytuł ", url,
            "</title><plainText>Raz.</plainText><plainText>Dwa.</plainText></content></item>");
    return "<data lastUpdate='1798300000'>" + items + "</data>";
}

class Tips : public test::AppTest {
protected:
    // A negative distance moves the finger left and leads to the next item, a positive one to the
    // previous item.
    void swipe(double distance) {
        user.flick({320, 150}, {distance, 0});
        user.settle();
    }
};

TEST_F(Tips, ArrowsAndSwipesWalkARingAndBackLeavesIt) {
    server.setModule("water", moduleOf({"a", "b", "c"}));
    startAtHome();
    open("Guides");
    tapAndSettle("EKO DOM");
    // With the draws fixed at 0 the section opens at its first item, from which the steps below
    // are counted.
    platform.random.scripted.assign(10, 0);
    tapAndSettle("WODA I OGRÓD");
    EXPECT_TRUE(user.sees("Tytuł a"));

    // One step back from the first item wraps round to the last, and the swipe after it wraps
    // forward again.
    tapAndSettle("POPRZEDNIA");
    EXPECT_TRUE(user.sees("Tytuł c"));
    swipe(-200);
    EXPECT_TRUE(user.sees("Tytuł a"));
    user.drag({400, 150}, {-250, 0});
    user.settle();
    EXPECT_EQ(page(), "/EkoDomWoda/b");
    user.flick({320, 150}, {-60, 50}); // Too slanted, and too short.
    user.settle();
    EXPECT_EQ(page(), "/EkoDomWoda/b");

    // One press leaves the section however many items were visited, so steps do not pile up as
    // ways back. The shaker's state must be cleared as well.
    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/EkoDom");
    EXPECT_FALSE(AppModel::shakerMode());
    EXPECT_EQ(AppModel::aplaPrc(), 0);
}

TEST_F(Tips, AnAddressNamesTheTipAndTheWayBack) {
    server.setModule("water", moduleOf({"a", "b"}));
    startAtHome();
    open("EkoDomWoda?item=b&back=HelpingZOK");
    EXPECT_EQ(page(), "/EkoDomWoda/b");

    tapAndSettle("PODZIEL SIĘ");
    // The shared description joins the item's plain texts without a separator and leaves out its
    // title.
    EXPECT_EQ(AppModel::shareData()->desc, "Raz.Dwa.");
    // The first step back closes the sharing, the second follows the address given as "back".
    goBack();
    goBack();
    EXPECT_EQ(page(), "/HelpingZOK");
}

TEST_F(Tips, TheSendFormLeadsBackToItsTip) {
    server.setModule("water", moduleOf({"a", "b"}));
    startAtHome();
    open("EkoDomWoda?item=b");
    tapAndSettle("WYŚLIJ PORADĘ");
    // The form gets the full address of the open item as its way back, so it returns to "b" and
    // not to a newly drawn item.
    EXPECT_EQ(mainParameters().get("string"), "id=7&back=/EkoDomWoda/b&type=water");
    goBack();
    EXPECT_TRUE(user.sees("Tytuł b"));
}

TEST_F(Tips, ASwipeThatBeginsOnTheSendButtonStepsWithoutPressingIt) {
    server.setModule("water", moduleOf({"a", "b"}));
    startAtHome();
    open("EkoDomWoda?item=a");
    user.flick(user.placeOf("WYŚLIJ PORADĘ"), {-200, 0});
    user.settle();
    EXPECT_EQ(page(), "/EkoDomWoda/b");
}

TEST_F(Tips, TheTipOfTheDayStaysAllDayAcrossShakesAndRestarts) {
    platform.clock.setDate({2026, 12, 27, 8}); // A Sunday, whose number is 0.
    startAtHome();
    open("PoradaDnia");
    const std::string tip = page();
    ASSERT_THAT(tip, StartsWith("/PoradaDnia/"));

    // A shake shows a different tip but does not replace the stored one: after the restart the
    // first tip is back.
    user.shake();
    user.settle();
    EXPECT_THAT(page(), testing::AllOf(StartsWith("/PoradaDnia/"), testing::Ne(tip)));

    start();
    open("PoradaDnia");
    EXPECT_EQ(page(), tip);

    std::set<std::string> tips;
    // Neighbouring days may draw the same tip, so three days are tried and two different tips
    // among them are enough.
    for (const double day : {28, 29, 30}) {
        platform.clock.setDate({2026, 12, day, 8});
        open("Guides");
        open("PoradaDnia");
        tips.insert(page());
        EXPECT_EQ(AppModel::appData()->rPoradaItem, page());
    }
    EXPECT_GT(tips.size(), 1U);
}

TEST_F(Tips, AStoredTipThatIsGoneGivesWayToAnother) {
    startAtHome();
    open("PoradaDnia");
    // The stored type names the module, whose items are now replaced by a single other one. The
    // stored address therefore matches nothing after the restart.
    server.setModule(AppModel::appData()->rPoradaType.value(), moduleOf({"new"}));
    start();
    open("PoradaDnia");
    EXPECT_EQ(page(), "/PoradaDnia/new");
}

TEST_F(Tips, ALoneTipWithoutShakingOpensAgainAndStaysUsable) {
    server.setModule("water", moduleOf({"a"}));
    addPages(R"(<page url="Calm" className="ShakerMainPage" noShake="1" moduleType="water" noMoves="1">
                  <directions hMoves="1"><toLeft url="right"/></directions></page>)");
    startAtHome();
    // The second visit opens the very tip that was shown last, with no other to choose instead.
    for (int visit = 0; visit < 2; ++visit) {
        open("Guides");
        open("Calm");
        const auto title = user.findText("Tytuł a");
        ASSERT_TRUE(title);
        const base::Rect place = title->stageBounds();
        swipe(-200);
        // With nowhere to step to, the swiped tip must come back to exactly where it was.
        EXPECT_EQ(title->stageBounds(), place);
        EXPECT_FALSE(AppModel::shakerMode());
    }
}

TEST_F(Tips, ASectionLeftWhileItLoadsOpensNothing) {
    startAtHome();
    for (const char* section : {"EkoDomWoda", "RecipesDinners"}) {
        openPage(section);
        // Leaving has to happen while the loader is visible; the late answer then arrives for a
        // section that is no longer open.
        ASSERT_TRUE(user.waitUntil([&] { return !user.findAll<LoaderCircle>().empty(); }));
        open("Guides");
        EXPECT_EQ(page(), "/Guides");
    }
}

using Recipes = Tips;

// The alias reuses the fixture under a suite name of its own. From "a" the swipe to the right
// wraps to "c" and the button steps on to "b". The form's id is "b" here, not the uid 7 as for
// tips.
TEST_F(Recipes, OpenAtTheFirstAndKeepTheirPlaceAroundTheSendForm) {
    server.setModule("dinners", moduleOf({"a", "b", "c"}));
    startAtHome();
    open("Recipes");
    tapAndSettle("OBIADY");
    EXPECT_EQ(page(), "/RecipesDinners/a");
    swipe(200);
    tapAndSettle("POPRZEDNI");

    tapAndSettle("wyślij przepis");
    EXPECT_EQ(mainParameters().get("id"), "b");
    goBack();
    EXPECT_TRUE(user.sees("Tytuł b"));
    goBack();
    EXPECT_EQ(page(), "/Recipes");
}

TEST_F(Recipes, AScrollThatBeginsOnTheSendButtonScrollsWithoutPressingIt) {
    startAtHome();
    open("RecipesDinners");
    // Scrolling down first leaves room for the drag to pull the content back.
    user.scrollTo("wyślij przepis");
    const std::string recipe = page();
    const base::Point before = user.placeOf("wyślij przepis");
    user.drag(before, {0, 120});
    user.settle();
    EXPECT_EQ(page(), recipe);
    // Less than the full 120 is required, as a part of the drag may pass before scrolling starts.
    EXPECT_GT(user.placeOf("wyślij przepis").y, before.y + 80);
}

TEST_F(Recipes, IngredientsCanBeTicked) {
    startAtHome();
    open("RecipesDinners");
    user.scrollTo("wyślij przepis");
    user.tapImage("checkBox");
    EXPECT_TRUE(user.findImage("checkBoxSelected"));
}

} // namespace
} // namespace zok
