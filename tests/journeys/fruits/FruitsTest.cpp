/*
 * Drives the seasonal fruit and vegetable guide through the running app with taps, drags, shakes
 * and page addresses, then checks the page address and what is on screen. A test runs either on
 * the products the test server has anyway, through startAtHome, or on its own set handed to
 * startWith. Products are reached through a month's list or straight through an address with an
 * item, and the tests of the letter strip use the second way. Next and previous walk the set the
 * product was opened from, as a ring.
 */
#include "base/Text.h"
#include "controls/Button.h"
#include "support/app/AppRun.h"
#include "zok/view/pages/modules/friuts/FruitsAlphabet.h"
#include "zok/view/pages/modules/friuts/ItemCalendar.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <set>

namespace zok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const std::string PRODUCT = "/FilterFruitsMainPage/";
constexpr const char* NOTHING_IN_SEASON = "Niestety, w tym miesiącu";

/// A product whose calendar holds one character of `values` for each month from January on.
std::string product(std::string_view name, std::string_view url, std::string_view values) {
    // Ids count from 1, so "01" gives month 1 the value 0 and month 2 the value 1. More than
    // twelve characters make months beyond December, and none leaves the calendar empty. Name and
    // url go into the XML unescaped, so they must not hold markup.
    std::string months;
    for (int id = 1; const char value : values)
        months += base::concat("<month id='", id++, "'>", value, "</month>");
    return base::concat("<item><name>", name, "</name><url>", url, "</url><content><title>", name,
                        "</title><calendar>", months, "</calendar></content></item>");
}

class Fruits : public test::AppTest {
protected:
    // The module has to be on the server before the app starts, so that its first load finds these
    // items.
    void startWith(const std::string& items) {
        server.setModule("fruits", "<data lastUpdate='1798201000'>" + items + "</data>");
        startAtHome();
    }

    void pickRow(std::string_view name) {
        user.scrollTo(name);
        tapAndSettle(name);
    }

    /// Opens a product of the whole set, and waits for the strip.
    void openWithStrip(const std::string& url) {
        open("FilterFruitsMainPage?item=" + url + "&back=FruitsMain");
        user.wait(2.5);
    }

    // Needs a strip on screen, as at(0) fails without one; call openWithStrip first.
    Rect strip() { return user.findAll<FruitsAlphabet>().at(0)->stageBounds(); }

    Point placeOf(std::string_view letter) {
        const auto text = user.findText(letter);
        // ASSERT macros only work in functions returning void, so a missing text is recorded as a
        // failure and an empty Point lets the test run on.
        EXPECT_TRUE(text) << letter;
        return text ? text->stageBounds().center() : Point{};
    }

    void dragAndSettle(Point from, Point distance) {
        user.drag(from, distance);
        user.settle();
    }
};

TEST_F(Fruits, AMonthLeadsToItsProductsAndBackToTheSamePlaceInItsList) {
    startAtHome();
    open("EkoZakupy");
    tapAndSettle("OWOCE I WARZYWA");
    EXPECT_TRUE(user.findImage("month_august"));
    tapAndSettle("SIERPIEŃ");
    EXPECT_TRUE(user.sees("AGREST"));

    pickRow("MALINA");
    EXPECT_EQ(page(), PRODUCT + "malina");
    EXPECT_TRUE(user.sees("Malina"));
    EXPECT_TRUE(user.sees("SIERPIEŃ"));

    tapAndSettle("NASTĘPNY");
    EXPECT_EQ(page(), PRODUCT + "marchew");
    // A drag to the left means next and a flick to the right means previous: marchew, melisa,
    // marchew again, and the button then leads to malina.
    dragAndSettle(user.center(), {-300, 0});
    EXPECT_EQ(page(), PRODUCT + "melisa");
    user.flick(user.center(), {200, 0});
    user.settle();
    tapAndSettle("POPRZEDNI");
    EXPECT_EQ(page(), PRODUCT + "malina");

    user.wait(2);
    // A product opened from a month gets no letter strip, even after a wait.
    EXPECT_THAT(user.findAll<FruitsAlphabet>(), IsEmpty());
    user.shake();
    user.settle();
    EXPECT_THAT(page(), StartsWith(PRODUCT));
    EXPECT_NE(page(), PRODUCT + "malina");

    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/FruitsListPage");
    EXPECT_FALSE(AppModel::shakerMode());
    EXPECT_TRUE(user.sees("SIERPIEŃ"));
    // The M heading directly under the header shows that the list still stands where MALINA was
    // picked, not at its top.
    EXPECT_NEAR(user.findText("M")->stageBounds().y, headerHeight(), 1);

    goBack();
    tapAndSettle("ZOBACZ WSZYSTKIE");
    EXPECT_TRUE(user.sees("WSZYSTKIE"));
    EXPECT_TRUE(user.sees("AGREST"));
}

TEST_F(Fruits, AMonthHoldsOnlyWhatIsInSeasonAndItsProductsFormARing) {
    // February is the second character: Burak has 1 and Dynia 2, which both count as in season,
    // while Cebula's 3 and Por's 0 do not. That leaves a ring of two, so next from dynia wraps to
    // burak.
    startWith(product("Burak", "burak", "01") + product("Cebula", "cebula", "13") +
              product("Dynia", "dynia", "02") + product("Por", "por", "10"));
    // monthnum counts from 0, so 1 is February.
    open("FruitsListPage?month=LUTY&monthnum=1");
    EXPECT_FALSE(user.sees("CEBULA"));
    EXPECT_FALSE(user.sees("POR"));

    tapAndSettle("DYNIA");
    tapAndSettle("NASTĘPNY");
    EXPECT_EQ(page(), PRODUCT + "burak");
    tapAndSettle("NASTĘPNY");
    EXPECT_EQ(page(), PRODUCT + "dynia");

    // Without monthnum the address still has to open a month, here January, where Por has its 1.
    open("FruitsListPage?month=1");
    EXPECT_TRUE(user.sees("STYCZEŃ"));
    EXPECT_TRUE(user.sees("POR"));
}

TEST_F(Fruits, AnItemAddressOpensThatProductAndBackLeadsOutOfTheGuide) {
    startAtHome();
    open("FruitsListPage?month=x&monthnum=7");
    tapAndSettle("AGREST");
    open("EkoZakupy");
    // Leaving the guide must drop the August selection, or the product opened next would be
    // limited to that month.
    EXPECT_FALSE(AppModel::fruitsUserData());

    open("FilterFruitsMainPage?item=zurawina&back=EkoZakupy");
    EXPECT_TRUE(user.sees("Żurawina"));
    // Żurawina is the last of the whole set, so next wraps to the first, agrest.
    tapAndSettle("NASTĘPNY");
    EXPECT_EQ(page(), PRODUCT + "agrest");
    goBack();
    EXPECT_EQ(page(), "/EkoZakupy");

    // An unknown item falls back to the first product.
    open("FilterFruitsMainPage?item=no-such-fruit");
    EXPECT_EQ(page(), PRODUCT + "agrest");
}

TEST_F(Fruits, ADragAlongTheStripJumpsToTheFirstProductOfALetter) {
    startAtHome();
    openWithStrip("dynia");

    user.press(placeOf("B"));
    EXPECT_TRUE(user.sees("B  (13)"));
    user.moveTo(placeOf("Ś"), 5);
    EXPECT_TRUE(user.sees("Ś  (1)"));
    user.release();
    EXPECT_TRUE(user.sees("przejdź do: Ś"));
    user.settle();
    EXPECT_EQ(page(), PRODUCT + "sliwka");
    EXPECT_TRUE(user.sees("WSZYSTKIE"));

    // The finger ends far above the strip, which counts as its first letter, A.
    dragAndSettle(placeOf("K"), {0, -450});
    EXPECT_EQ(page(), PRODUCT + "agrest");
    dragAndSettle(placeOf("A"), {0, 5});
    EXPECT_TRUE(user.sees("WSZYSTKIE")) << "the jump to the product on screen is over";

    // Both drags start off the strip, one beside it and one below its end, so neither may take
    // hold of it. A strip that followed the first would have jumped away from agrest to a letter
    // near K.
    dragAndSettle({0.89 * stageWidth(), placeOf("K").y}, {0, 50});
    dragAndSettle({strip().center().x, strip().bottom() + units(45)}, {0, -100});
    EXPECT_EQ(page(), PRODUCT + "agrest");

    // Previous from the first product wraps to the last, and the mint marker has to move to that
    // product's letter.
    tapAndSettle("POPRZEDNI");
    EXPECT_EQ(user.findImage("monthBtnSkinMint")->stageBounds().center(), placeOf("Ż"));
    // Jumps and steps between products leave no history behind, so a single back leaves the guide.
    goBack();
    EXPECT_EQ(page(), "/FruitsMain");
}

TEST_F(Fruits, APendingJumpDoesNotPullBackAUserWhoLeaves) {
    startAtHome();
    openWithStrip("dynia");
    user.tapAt(placeOf("K"));
    // Short enough that the jump to K is still waiting when the user goes back.
    user.wait(0.3);
    goBack();
    EXPECT_EQ(page(), "/FruitsMain");
}

TEST_F(Fruits, EveryLetterOfAFullAlphabetIsWithinReach) {
    std::string items;
    // Urls use the letter's code point to stay plain ASCII: a becomes p97 and ź becomes p378. With
    // all 32 letters the strip is at its most crowded, and a tap on Ź must not land on a
    // neighbour.
    for (const char32_t letter : std::u32string_view(U"aąbcćdeęfghijklłmnńoóprsśtuwyzźż"))
        items += product(base::toUtf8(letter) + "x", base::concat("p", static_cast<int>(letter)), "1");
    startWith(items);
    openWithStrip("p97");

    user.tapAt(placeOf("Ź"));
    user.settle();
    EXPECT_TRUE(user.sees("źx"));
}

TEST_F(Fruits, TheCalendarColoursTwelveMonthsAndItsLegendOpensAndCloses) {
    // Burak's values run past December: months 13 and 14 hold 1 and must not appear, while
    // December itself holds 0. The x in May is no known value.
    startWith(product("Agrest", "agrest", "1") + product("Burak", "burak", "0123x000000011"));
    openWithStrip("burak");

    std::vector<std::string> squares;
    for (const auto& square : user.findAll<controls::Button>()) {
        if (!square->isWithin(*user.findAll<ItemCalendar>().at(0)) || square->label().empty())
            continue;
        const auto& skin = dynamic_cast<Image&>(*square->options().skin);
        // Turns label and texture into one word: LUT with monthBtnSkinMint gives LUTMint, and the
        // plain monthBtnSkin of May leaves just MAJ.
        squares.push_back(base::replaceAll(skin.texture().name, "monthBtnSkin", square->label()));
    }
    EXPECT_THAT(squares, ElementsAre("STYGrey", "LUTMint", "MARMint", "KWIRed", "MAJ", "CZEGrey", "LIPGrey",
                                     "SIEGrey", "WRZGrey", "PAŹGrey", "LISTGrey", "GRUGrey"));

    user.tapImage("fruitsHelpBtn");
    user.settle();
    EXPECT_TRUE(user.sees("Z PRZECHOWALNI LUB IMPORTU"));

    // The cross lies over the top of the letter strip.
    user.tapAt({0.93 * stageWidth(), strip().y});
    user.settle();
    EXPECT_EQ(overPage(), "");
    // The tap that closes the legend must not reach the strip beneath, where it could have jumped
    // to another product.
    EXPECT_EQ(page(), PRODUCT + "burak");
}

TEST_F(Fruits, AnEmptyMonthOffersAllProductsAndTheWayBack) {
    // Only December and a surplus thirteenth month hold 1, so February is empty.
    startWith(product("Burak", "burak", "0000000000011"));
    open("FruitsMain");
    tapAndSettle("LUTY");
    EXPECT_TRUE(user.seesPart(NOTHING_IN_SEASON));
    tapAndSettle("ZOBACZ WSZYSTKIE");
    EXPECT_TRUE(user.sees("WSZYSTKIE"));
    EXPECT_TRUE(user.sees("BURAK"));

    for (const std::string section : {"FruitsListPage", "FilterFruitsMainPage"}) {
        // February is valid but empty; the others lie outside 0 to 11. 12 would hit the surplus
        // thirteenth value if the range were not checked, and 2147483647 overflows an int as soon
        // as 1 is added.
        for (const char* monthnum : {"1", "-1", "12", "2147483647"}) {
            SCOPED_TRACE(section + " " + monthnum);
            // Keeps the notice of the previous turn from passing for that of this one.
            open("blank");
            open(section + "?month=x&monthnum=" + monthnum);
            EXPECT_TRUE(user.seesPart(NOTHING_IN_SEASON));
            EXPECT_FALSE(user.sees("NASTĘPNY"));
        }
    }
    user.tap(*user.findAll<BorderBtn>().back());
    user.settle();
    EXPECT_EQ(page(), "/FruitsMain");
}

TEST_F(Fruits, LeavingWhileTheProductsLoadOpensNothing) {
    startWith(product("Burak", "burak", "1"));
    server.latencyMs = 3000;
    for (const char* address : {"FruitsListPage", "FilterFruitsMainPage?item=burak&back=FruitsMain"}) {
        SCOPED_TRACE(address);
        // Set on each turn so that the second address has to wait for the server as well.
        AppModel::alwaysRefreshData() = true;
        openPage(address);
        user.wait(2);
        EXPECT_EQ(user.findAll<LoaderCircle>().size(), 1U);
        goBack();
        // Goes past the 3 seconds of latency, so the late answer arrives while another page is
        // open.
        user.wait(5);
        EXPECT_EQ(page(), "/FruitsMain");
        EXPECT_TRUE(user.sees("OWOCE I WARZYWA"));
    }
}

TEST_F(Fruits, DamagedItemsLeaveTheOthersWorking) {
    // The items with neither a name nor a url and with a url that is no plain word drop out; one
    // with only a url or without content stays in the ring.
    startWith("<item/><item><url>nameless</url></item><item><name>Bez treści</name><url>bez</url></item>" +
              product("Zły adres", "a/b?c", "1") + product("Quinoa", "quinoa", "") +
              product("łubin", "lubin", "1") + product("Łopian", "lopian", "1"));
    open("FruitsListPage");
    EXPECT_FALSE(user.sees("ZŁY ADRES"));
    EXPECT_FALSE(user.sees("QUINOA"));
    // A small ł and a capital Ł share one heading, and the products below it keep the order of the
    // data.
    EXPECT_LT(placeOf("Ł").y, placeOf("ŁUBIN").y);
    EXPECT_LT(placeOf("ŁUBIN").y, placeOf("ŁOPIAN").y);

    tapAndSettle("BEZ TREŚCI");
    // Quinoa is missing from the list but still has its place in the ring. After lopian the ring
    // wraps to nameless, the first usable item.
    for (const char* url : {"quinoa", "lubin", "lopian", "nameless", "bez"}) {
        tapAndSettle("NASTĘPNY");
        EXPECT_EQ(page(), PRODUCT + url);
    }
}

} // namespace
} // namespace zok
