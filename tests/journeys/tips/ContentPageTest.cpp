/*
 * Most of these journeys feed a handmade ContentPage to the app and check what its elements
 * become: texts, buttons, copied text and pictures. Those build their page through startWith(),
 * which must run before the page is opened, since it adds the page and then starts the app. The
 * later ones use the app's own payment and map pages. Loading states are observed by calling
 * openPage() and waiting for a condition, finished states after open() or settle().
 */
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/model/data/PayData.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {
namespace {

class Content : public test::AppTest {
protected:
    void startWith(std::string_view items) {
        addPages(base::concat("<page url='Test' className='ContentPage' noMoves='1'><content>", items,
                              "</content></page>"));
        startAtHome();
    }

    // With the default size a picture has the ratio 2:1, which the height expected while loading
    // relies on.
    static std::string image(std::string_view url, int width = 1000, int height = 500) {
        return base::concat("<image><md width='", width, "' height='", height, "'>", url, "</md></image>");
    }
};

// The search element leaves no text on the page. A title asking for size 20 is set in 50, an
// unreadable size becomes 30, and color "0" stays white while "0x000000" is black. The "₂" turns
// into a different character for each of the two fonts.
TEST_F(Content, TextsFollowTheirElementsRules) {
    startWith(
        R"(<search>hidden</search><title fontSize="20">CO₂ i my</title><txt fontSize="46" color="0">a b</txt>
                 <plainText color="0x000000" fontSize="x">CO₂ i my</plainText>)");
    open("Test");

    ASSERT_THAT(user.texts(), testing::ElementsAre("CO± i my", "a b", "COµ i my"));
    EXPECT_EQ(user.findText("CO± i my")->format(), bigFont(50, WHITE));
    EXPECT_EQ(user.findText("a b")->format(), smallFont(46, WHITE));
    EXPECT_EQ(user.findText("COµ i my")->format(), arialFont(30, display::BLACK));
    // The text itself holds a no-break space after the single letter "i", although the lookup by a
    // plain space finds it.
    EXPECT_EQ(user.findText("COµ i my")->text(), "COµ i\u00A0my");
}

TEST_F(Content, AbsurdItemsLeaveTheOthersWorking) {
    // The button at the end proves that the whole list was built: it has to be laid out, reachable
    // by scrolling and still able to open its address.
    startWith(
        R"(<txt fontSize="2000000000" prc="1e300">wielki</txt><ul/><image/><button prc="-3"/><components/>
                 <separator prc="x"/>)" +
        image("/files/cert/md/fsc.png", 0, -5) + "<button url='Guides'>dalej</button>");
    open("Test");
    user.scrollTo("dalej");
    tapAndSettle("dalej");
    EXPECT_EQ(page(), "/Guides");
}

TEST_F(Content, ATapCopiesTheTextAsWrittenAndSaysHowItWent) {
    startWith("<copyTxt>KRS 1 2</copyTxt>");
    open("Test");
    tapAndSettle("KRS 1 2");
    EXPECT_EQ(platform.device.clipboard, "KRS 1 2");
    EXPECT_TRUE(seesMessage("COPY_SUCCESS"));

    // The same element is tapped again, so the failure message must come from this second attempt.
    platform.device.clipboardFails = true;
    tapAndSettle("KRS 1 2");
    EXPECT_TRUE(seesMessage("COPY_FAIL"));
}

// Two of the addresses end in the same file name and differ in folder and picture size; the third
// has no response set.
TEST_F(Content, PicturesKeepTheirRoomWhileLoadingAndAreNotMixedUpByName) {
    server.setResponse("/a/kot.png", {test::pictureBytes(10, 10)});
    server.setResponse("/b/kot.png", {test::pictureBytes(20, 20)});
    startWith(image("/a/kot.png") + image("/b/kot.png", 100, 100) + image("/c/kot.png"));
    openPage("Test");
    // All three loaders must be visible at once, otherwise the sizes below would be those of
    // finished pictures.
    ASSERT_TRUE(user.waitUntil([&] { return user.findAll<LoaderCircle>().size() == 3; }));
    const auto items = user.findAll<ItemImage>();
    // The declared 1000 by 500 is fitted to a width of 576, so the height is 576 × 500 / 1000 =
    // 288. The real picture is 10 by 10 and must not change this when it arrives.
    EXPECT_EQ(items[0]->bounds().size(), (base::Size{576, 288}));

    EXPECT_TRUE(user.settle());
    EXPECT_NEAR(items[0]->height(), 288, 1e-6);
    // A width of 20 shows that the second item got its own file and not the first "kot.png".
    EXPECT_EQ(items[1]->img()->texture().width(), 20);
    // A picture that could not be loaded gives its room back.
    EXPECT_EQ(items[2]->height(), 0);

    open("Guides");
    openPage("Test");
    ASSERT_TRUE(user.waitUntil([&] { return !user.findAll<ItemImage>().empty(); }));
    EXPECT_TRUE(user.findAll<ItemImage>()[0]->img());
}

TEST_F(Content, APictureShownAgainAfterOtherPicturePagesAppearsAtOnce) {
    server.setResponse("/a/kot.png", {test::pictureBytes(10, 10)});
    for (const char* big : {"/big/1.png", "/big/2.png"})
        server.setResponse(big, {test::pictureBytes(1024, 1024)});
    addPages("<page url='Big' className='ContentPage' noMoves='1'><content>" + image("/big/1.png") +
             image("/big/2.png") + "</content></page>");
    startWith(image("/a/kot.png"));
    open("Test");
    open("Big");
    ASSERT_EQ(user.findAll<ItemImage>().size(), 2U);
    ASSERT_TRUE(user.findAll<ItemImage>()[1]->img());

    // Counted after the big pictures have loaded, so that any new request for the small one would
    // show.
    const std::size_t requests = platform.network.requests.size();
    openPage("Test");
    ASSERT_TRUE(user.waitUntil([&] { return !user.findAll<ItemImage>().empty(); }));
    EXPECT_TRUE(user.findAll<ItemImage>()[0]->img());
    EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
    EXPECT_EQ(platform.network.requests.size(), requests);
}

// The rows run in one session and each starts from the amount the previous one left, because the
// field is found by its current caption. A comma is the decimal sign, unreadable or infinite input
// gives 50, and empty or negative input gives 1.
TEST_F(Content, ATypedAmountIsReadWhenTheFieldIsLeft) {
    startAtHome();
    open("PayOnce");
    const std::pair<const char*, double> amounts[] = {{"12,5", 12.5}, {"1,000,5", 50}, {"", 1},
                                                      {"1e999", 50},  {"-4", 1},       {"2505", 2505}};
    for (const auto& [typed, amount] : amounts) {
        user.tap(base::concat(AppModel::payData().amount, " zł"));
        // While the amount is being edited its unit is not shown.
        EXPECT_FALSE(user.seesPart("zł"));
        platform.nativeViews.textEditor()->replaceText(typed);
        user.tap("WSPIERAJ JEDNORAZOWO");
        EXPECT_EQ(AppModel::payData().amount, amount) << typed;
    }
    user.tap("Tytuł wpłaty (nieobowiązkowy)");
    user.type("na rysie");

    // The last row left 2505. Leaving the page and entering it again must keep both the amount and
    // the title, while the regular payment has an amount of its own.
    tapAndSettle("POWRÓT");
    tapAndSettle("WSPIERAJ JEDNORAZOWO");
    EXPECT_TRUE(user.sees("2505 zł"));
    EXPECT_TRUE(user.sees("na rysie"));
    open("PayRegular");
    EXPECT_TRUE(user.sees("30 zł"));
}

TEST_F(Content, TheSliderSetsTheAmountInSteps) {
    startAtHome();
    open("PayOnce");
    user.drag(user.findImage("sliderThumb")->stageBounds().center(), {219, 60});
    EXPECT_EQ(AppModel::payData().amount, 550);
    EXPECT_TRUE(user.sees("550 zł"));
}

TEST_F(Content, AnImagePageLaysItsFullPictureOverTheSmallOne) {
    startAtHome();
    openPage("EkoPodrozeMapa");
    ASSERT_TRUE(user.waitUntil([&] { return user.findImage("map_thumb") != nullptr; }));
    // The small picture is there first and the full one must still be absent, which shows the
    // order of the two.
    EXPECT_FALSE(user.findImage("map"));
    user.settle();
    ASSERT_TRUE(user.findImage("map"));
    EXPECT_NEAR(user.findImage("map")->width(), 640, 1e-6);
}

} // namespace
} // namespace zok
