/*
 * Plays through the fish guide as a user would: picking categories, opening a fish from the list
 * or by address, scrolling its text and leaving. Tests reach the guide straight from home or from
 * the shopping page, then compare what is on screen, the current page and the state in AppModel.
 * Several replace the server's fishes module first, so that text length, picture and damaged
 * entries are under the test's control.
 */
#include "base/Text.h"
#include "base/Xml.h"
#include "support/app/AppRun.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/pages/modules/fishes/FishesContentScreen.h"
#include "zok/view/pages/modules/fishes/FishesPage.h"
#include "zok/view/pages/modules/fishes/ListBtnRenderer.h"
#include "zok/view/ui/controls/AppScrollContainer.h"

namespace zok {
namespace {

constexpr const char* GUIDE = "/EkoZakupyRyby";
constexpr const char* SHOPPING = "/EkoZakupy";
constexpr Point IN_THE_LIST{320, 800};

class Fishes : public test::AppTest {
protected:
    void openGuide(const std::string& query = "") {
        startAtHome();
        open(GUIDE + query);
    }

    void tapCircle(const std::string& name) {
        user.tapImage("fishesListIco_" + name);
        user.settle();
    }

    void expectCategory(const std::string& name, std::string_view advice, std::string_view fish) {
        EXPECT_TRUE(user.sees(advice)) << advice;
        EXPECT_TRUE(user.sees(fish)) << fish;
        const auto ring = user.findImage("fishesListIco_select");
        const auto circle = user.findImage("fishesListIco_" + name);
        ASSERT_TRUE(ring && circle);
        EXPECT_EQ(ring->stageBounds(), circle->stageBounds()) << name;
        EXPECT_EQ(ring->alpha(), 1);
    }

    DisplayObject& band() { return *user.findAll<FishesContentScreen>().at(0)->children().front(); }
    ItemImage& fishPicture() { return *user.findAll<ItemImage>().at(0); }
    double scroll() { return user.findAll<AppScrollContainer>().at(0)->verticalScrollPosition(); }
    // Positive when the band reaches further down than the picture, negative when it ends above
    // the picture's lower edge.
    double bandBelowPicture() {
        return band().stageBounds().bottom() - fishPicture().img()->stageBounds().bottom();
    }
};

TEST_F(Fishes, CategoriesAreChosenByCircleAndBySwipe) {
    startAtHome();
    open(SHOPPING);
    tapAndSettle("RYBY");
    expectCategory("green", "SMACZNEGO!", "Karp");

    tapCircle("red");
    expectCategory("red", "NIE KUPUJ!", "Bieługa");
    EXPECT_FALSE(user.sees("Karp"));

    user.flick(IN_THE_LIST, {200, 0});
    user.settle();
    expectCategory("yellow", "UWAGA!", "Dorsz atlantycki");

    user.drag(IN_THE_LIST, {0, -150});
    user.settle();
    EXPECT_FALSE(AppModel::screenData()) << "a finger that scrolls picks nothing";
}

TEST_F(Fishes, BackLeadsFromAFishToItsCategoryAndThenOut) {
    openGuide();
    tapCircle("red");
    tapAndSettle("Bieługa");
    ASSERT_TRUE(user.sees("Huso huso"));
    EXPECT_EQ(user.findText("Huso huso")->format().color, 0xDE695DU);
    EXPECT_GE(user.findText("Bieługa")->stageBounds().y, band().stageBounds().bottom()) << "pale on the band";

    tapAndSettle("POWRÓT");
    expectCategory("red", "Tym gatunkom grozi wyginięcie.", "Bieługa");
    // The guide was opened straight from home, yet without a back parameter it leads out to the
    // shopping page.
    goBack();
    EXPECT_EQ(page(), SHOPPING);
}

TEST_F(Fishes, AnAddressOpensAFishAndNamesTheWayBack) {
    openGuide("?item=dorada&back=EkoPodroze");
    EXPECT_TRUE(user.sees("Sparus aurata"));
    // The first back closes the fish and shows its category; only the second follows the back
    // parameter.
    goBack();
    expectCategory("yellow", "UWAGA!", "Dorsz atlantycki");
    goBack();
    EXPECT_EQ(page(), "/EkoPodroze");

    open(GUIDE + std::string("?item=syrenka"));
    expectCategory("green", "SMACZNEGO!", "Karp");
}

TEST_F(Fishes, TheBandEndsUnderThePictureAlsoWhenThatWasHeld) {
    openGuide();
    // The names only label failures: both rounds do the same, and the second opens the fish whose
    // picture the first already loaded.
    for (const char* visit : {"loaded", "held"}) {
        tapAndSettle("Karp");
        ASSERT_TRUE(fishPicture().img()) << visit;
        EXPECT_DOUBLE_EQ(fishPicture().scaleX(), 1 + 1.0 / 880) << visit;
        EXPECT_NEAR(bandBelowPicture(), 25, 0.1) << visit;
        goBack();
    }
}

/// A fish whose text is much longer than the screen.
std::string longRead(std::string_view picture) {
    std::string texts;
    for (int line = 0; line < 30; ++line)
        texts += "<plainText>Opis</plainText>";
    return base::concat(R"(<data><category name="green"><item><url>a</url><content><title>Ryba</title>)",
                        R"(<image><md width="1000" height="480">)", picture, "</md></image>", texts,
                        "</content></item></category></data>");
}

TEST_F(Fishes, ThePictureAndTheBandFollowTheScroll) {
    server.setModule("fishes", longRead("/files/fishes/md/karp.png"));
    openGuide("?item=a");
    user.press(IN_THE_LIST);
    user.moveTo(IN_THE_LIST + Point{0, 200}, 10);
    ASSERT_LT(scroll(), -50);
    // A pull beyond the top enlarges the picture, with the overscroll counted 1.1 times: a scroll
    // of -50 would give 1 + 56 / 880, about 1.064. At a scroll of 0 this meets the resting scale 1
    // + 1 / 880.
    EXPECT_DOUBLE_EQ(fishPicture().scaleX(), 1 + (1 - 1.1 * scroll()) / 880);

    user.moveTo(IN_THE_LIST - Point{0, 200}, 20);
    ASSERT_GT(scroll(), 150);
    EXPECT_DOUBLE_EQ(fishPicture().scaleX(), 1 + (1 - scroll()) / 880);
    // The band's overhang shrinks with the picture: 25 at scale 1, about 16.5 at 0.83, and nothing
    // at 0.5.
    EXPECT_NEAR(bandBelowPicture(), 50 * fishPicture().scaleX() - 25, 1);

    user.moveTo(IN_THE_LIST - Point{0, 750}, 50);
    // By the formula above, 0.42 belongs to a scroll of about 511, though the finger is 750 above
    // its starting point. At this scale the overhang would be 50 * 0.42 - 25 = -4, so the band has
    // no height left.
    EXPECT_NEAR(fishPicture().scaleX(), 0.42, 0.02);
    EXPECT_EQ(band().height(), 0);
}

TEST_F(Fishes, WithoutItsPictureTheBandNeverLiesUnderTheWhiteText) {
    server.setModule("fishes", longRead("/files/fishes/md/lost.png"));
    openGuide("?item=a");
    user.drag(IN_THE_LIST, {0, -100});
    user.settle();
    EXPECT_NEAR(band().stageBounds().bottom(), fishPicture().stageBounds().y, 1);
}

TEST_F(Fishes, LeavingFromAFishFreesTheBackButtonAtOnceAndForgetsTheFish) {
    openGuide("?item=dorada");
    ASSERT_TRUE(AppModel::backCaptured());
    // The check comes before anything settles: the back button must be free as soon as the page
    // change is asked for.
    openPage(SHOPPING);
    EXPECT_FALSE(AppModel::backCaptured());
    user.settle();

    tapAndSettle("RYBY");
    expectCategory("green", "SMACZNEGO!", "Karp");
}

TEST_F(Fishes, AFingerLiftedFromTheLeavingGuidePicksNothing) {
    openGuide();
    // The press lands on a fish and is held while the page changes, so the release comes when the
    // guide is already being left.
    user.press(user.findText("Karp")->stageBounds().center());
    openPage(SHOPPING);
    user.release();
    user.settle();
    EXPECT_FALSE(AppModel::backCaptured());
    EXPECT_FALSE(AppModel::screenData());
}

TEST_F(Fishes, TheGuideCanBeLeftAtAnyMomentOfItsLoading) {
    server.setModule("fishes", longRead("/files/fishes/md/karp.png"));
    startAtHome();
    open(SHOPPING);
    server.latencyMs = 600;
    // Answers take 600 ms, so the first wait of 0.5 s ends before one can arrive and the next,
    // 0.65 s, just after; later rounds leave ever further into the loading.
    for (double seconds = 0.5; seconds < 2; seconds += 0.15) {
        openPage(GUIDE + std::string("?item=a"));
        user.wait(seconds);
        open(SHOPPING);
        EXPECT_TRUE(user.findAll<FishesPage>().empty()) << seconds;
        EXPECT_FALSE(AppModel::backCaptured()) << seconds;
        EXPECT_TRUE(user.sees("CERTYFIKATY")) << seconds;
    }
}

TEST_F(Fishes, WithoutADocumentItSaysSoAndCanBeLeft) {
    platform.files.removeApplicationFile("data/xml/fishes.xml");
    server.offline = true;
    openGuide();
    EXPECT_TRUE(seesMessage("NO_CONTENT"));
    user.wait(4);
    goBack();
    EXPECT_EQ(page(), SHOPPING);
}

TEST_F(Fishes, ADamagedModuleShowsWhatIsSound) {
    server.setModule("fishes", R"(<data>
      <category>
        <item/>
        <item><name>Bez treści</name></item>
        <item><name>Bez obrazka</name><content><image/><title/><frameText>Rada</frameText></content></item>
      </category>
      <category name="purple"/>
      <category name="red"><item><name>Zerowa</name><content>
        <image><md width="0" height="0">/files/fishes/md/karp.png</md></image><title>Zero</title>
      </content></item></category>
      <category name="blue"><item><name>Czwarta</name><url>czwarta</url></item></category>
    </data>)");
    // The address names an item that exists, but in the fourth category; the guide opens on the
    // first, which has no name and still counts as green. The fourth is out of reach for the last
    // swipe too, which stays on red.
    openGuide("?item=czwarta");
    expectCategory("green", "SMACZNEGO!", "Bez treści");
    EXPECT_EQ(user.findAll<ListBtnRenderer>().size(), 3U);

    tapAndSettle("Bez treści");
    goBack();
    tapAndSettle("Bez obrazka");
    EXPECT_TRUE(user.sees("Rada"));
    goBack();
    tapCircle("yellow");
    tapCircle("red");
    tapAndSettle("Zerowa");
    EXPECT_TRUE(user.sees("Zero"));
    goBack();
    user.flick(IN_THE_LIST, {-200, 0});
    user.settle();
    expectCategory("red", "NIE KUPUJ!", "Zerowa");
}

} // namespace
} // namespace zok
