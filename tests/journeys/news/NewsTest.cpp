/*
 * Reads news items and certificates as a user would, by arrows, swipes, thumbnails and addresses,
 * and checks which page results, which pictures are shown and what the server was asked for. The
 * News fixture serves both groups of tests, as Certificates is only another name for it. Its
 * helpers wait for the app to settle after each gesture, so tests that need the app in motion call
 * the user directly. Several tests feed in damaged or slow content and expect the sound items to
 * remain within reach.
 */
#include "base/Text.h"
#include "support/FakeFiles.h"
#include "support/app/AppRun.h"
#include "zok/model/data/ShareData.h"
#include "zok/view/Design.h"
#include "zok/view/pages/modules/news/NewsImage.h"
#include "zok/view/pages/modules/news/NewsItemPage.h"
#include "zok/view/pages/modules/news/NewsThumbImage.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {
namespace {

constexpr Point ON_TEXT{320, 750};

std::string item(std::string_view url, std::string_view content) {
    return base::concat("<item><url>", url, "</url><content>", content, "</content></item>");
}

class News : public test::AppTest {
protected:
    // Sets the module before the start, then opens the news at its first item.
    void startWith(const std::string& items) {
        server.setModule("news", "<data>" + items + "</data>");
        startAtHome();
        open("News");
    }

    void tapImage(std::string_view texture) {
        user.tapImage(texture);
        user.settle();
    }

    // Starts on the text, so a sideways distance turns to another item and an upright one scrolls.
    void drag(Point distance) {
        user.drag(ON_TEXT, distance);
        user.settle();
    }

    // Gives one flag for each thumbnail, in the order they are found. False covers a picture still
    // loading as well as one that failed.
    std::vector<bool> thumbnailsShown() {
        std::vector<bool> shown;
        for (const auto& thumbnail : user.findAll<NewsThumbImage>())
            shown.push_back(thumbnail->img() != nullptr);
        return shown;
    }
};

TEST_F(News, AreReadFromTheHomePageByArrowsAndSwipesAndClosedAboveThePicture) {
    startAtHome();
    tapAndSettle("AKTUALNOŚCI");
    EXPECT_TRUE(user.sees("Bądź głosem morświna"));

    // The faint arrow marks the first item, and a swipe back from there must stay on it.
    EXPECT_DOUBLE_EQ(user.findImage("newsBtnArrow")->alpha(), 0.2);
    drag({200, 0});
    EXPECT_EQ(page(), "/News/dolacz-do-lunvar");

    drag({-200, 0});
    EXPECT_EQ(page(), "/News/karmnik");
    tapImage("newsBtnArrowR");
    EXPECT_TRUE(user.sees("Foka na plaży? Odejdź i\u00A0zadzwoń"));
    // This covers 70 where the drags cover 200, so it must be the speed that turns the page.
    user.flick(ON_TEXT, {70, 0});
    user.settle();
    EXPECT_EQ(page(), "/News/karmnik");

    const Rect shown = user.findAll<NewsImage>().at(0)->img()->stageBounds();
    EXPECT_NEAR(shown.bottom(), 0.38 * stageHeight(), 1);
    EXPECT_TRUE(shown.contains(user.findImage("newsCloseXIco")->stageBounds().center()));
    tapImage("newsCloseXIco");
    EXPECT_EQ(page(), "/MainPage");

    tapAndSettle("AKTUALNOŚCI");
    // A new visit from the home page begins at the first item again, not at the one last read, and
    // needs no second request.
    EXPECT_EQ(page(), "/News/dolacz-do-lunvar");
    EXPECT_EQ(server.requestCount("/pl/news"), 1);
}

TEST_F(News, AnAddressNamesTheItemAndTheWayBack) {
    startAtHome();
    // The item is found by its url, and back names the page that closing leads to. An address with
    // an unknown item ends on the home page, without a news page left behind.
    open("News?item=karmnik&back=Guides");
    EXPECT_TRUE(user.sees("Karmnik z głową"));
    tapImage("newsCloseXIco");
    EXPECT_EQ(page(), "/Guides");

    open("News?item=nothing");
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_TRUE(user.findAll<NewsImage>().empty());
}

TEST_F(News, CanBeLeftAtAnyMomentOfLoading) {
    startAtHome();
    server.latencyMs = 1500;
    for (const double seconds : {0.6, 0.7, 1.2, 2.0}) {
        openPage("News");
        user.wait(seconds);
        goBack();
        // Longer than the latency of 1.5 s, so an answer that was still on its way can arrive
        // after the page has gone, and must not bring it back.
        user.wait(2);
        EXPECT_EQ(page(), "/MainPage") << seconds;
        EXPECT_FALSE(user.findImage("newsCloseXIco")) << seconds;
    }
}

TEST_F(News, AFirstVisitWithoutANetworkSaysSoOnThePageForAsLongAsItStandsAndALaterOneLoads) {
    startAtHome();
    const std::string note = Model::getWord("NO_CONTENT");
    server.offline = true;
    user.tap("AKTUALNOŚCI");
    ASSERT_TRUE(user.waitUntil([&] { return user.sees(note); }));
    // A minute shows that the note is no passing message. It has to lie within the frame of the
    // item page, where the close button still works.
    user.wait(60);
    ASSERT_TRUE(user.sees(note));
    EXPECT_TRUE(NewsItemPage::frameArea().contains(user.findText(note)->stageBounds()));
    EXPECT_EQ(overPage(), "");
    EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
    tapImage("newsCloseXIco");

    server.offline = false;
    tapAndSettle("AKTUALNOŚCI");
    EXPECT_TRUE(user.sees("Bądź głosem morświna"));
    EXPECT_FALSE(user.sees(note));
}

TEST_F(News, APictureCutOffIsNeitherShownNorKeptAndTheNextStartAsksAgain) {
    constexpr const char* PICTURE = "/files/news/md/glos-morswina.jpg";
    const std::string whole = *test::fileOnDisk(std::string(ZOK_SERVER_FOLDER) + PICTURE);
    // Counts the stored documents by the end of their names, so the folder they are kept in does
    // not matter.
    const auto stored = [this] {
        return std::ranges::count_if(platform.files.documents, [](const auto& file) {
            return file.first.ends_with("glos-morswina.jpg");
        });
    };
    // The page may have no NewsImage at all, so the list is tested before its first element is
    // used.
    const auto shown = [this] {
        const auto pictures = user.findAll<NewsImage>();
        return !pictures.empty() && pictures[0]->img();
    };

    // A server that closes the connection halfway, and so is taken for the whole answer.
    server.setResponse(PICTURE, {whole.substr(0, whole.size() / 2)});
    startAtHome();
    tapAndSettle("AKTUALNOŚCI");
    EXPECT_TRUE(user.sees("Bądź głosem morświna"));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
    // Had the half picture been stored, the next start could have taken it from there instead of
    // asking again.
    EXPECT_EQ(stored(), 0);

    server.answerNormally();
    startAtHome();
    tapAndSettle("AKTUALNOŚCI");
    EXPECT_TRUE(shown());
    EXPECT_EQ(stored(), 1);
    // The count runs over both starts: two failed tries on the first and one good one on the
    // second.
    EXPECT_EQ(server.requestCount(PICTURE), 3) << "twice on the first start, as a failed picture is";
}

TEST_F(News, AnItemSharesOrRedirectsAndARedirectWins) {
    const std::string link = "<shareUrl><url>https://zok.example/a</url><text>Zobacz</text></shareUrl>";
    // The second item carries both a link to share and a redirect; only the button of the redirect
    // may appear there.
    startWith(item("a", link) + item("b", link + "<redirect><url>Guides</url></redirect>"));

    tapAndSettle("Podziel się");
    EXPECT_EQ(overPage(), "SharePopup");
    EXPECT_EQ(AppModel::shareData()->url, "https://zok.example/a");
    EXPECT_EQ(AppModel::shareData()->desc, "Zobacz");
    goBack();

    tapImage("newsBtnArrowR");
    EXPECT_FALSE(user.sees("Podziel się"));
    tapAndSettle("dowiedz się, co i jak");
    EXPECT_EQ(page(), "/Guides");
}

TEST_F(News, TheTitleGivesWayToTheScrollingText) {
    // The 3000 letters make the text long enough to scroll.
    startWith(item("a", "<title>Tytuł</title><plainText>" + std::string(3000, 'm') + "</plainText>"));
    const auto title = user.findText("Tytuł");
    const Point onTitle = title->stageBounds().center();
    // The drag begins on the title itself, which must not keep the text beneath from scrolling.
    user.drag(onTitle, {0, -120});
    user.settle();
    EXPECT_EQ(title->alpha(), 0);
    // Drags down by 300 after only 120 up, so the text is surely back at its top, where the title
    // shows in full.
    drag({0, 300});
    EXPECT_EQ(title->alpha(), 1);
}

TEST_F(News, DamagedItemsDoNotStandInTheWayOfTheOthers) {
    // Four items stand before "hollow", yet one swipe from the page shown first reaches it, so not
    // every damaged item gets a page of its own.
    startWith("<item/><item><url>bare</url></item>" + item("a/b?c", "") + item("bare", "") +
              item("hollow", "<image/><redirect/><shareUrl>1</shareUrl>") +
              item("lost", R"(<image><md width="0" height="1e99">/files/none.jpg</md></image>)") +
              item("sound", "<title>Cała</title>"));
    EXPECT_TRUE(user.findImage("news_def"));
    // "sound" comes twice because it is the last item: the fourth swipe has nowhere to go and must
    // leave the page as it is.
    for (const char* url : {"hollow", "lost", "sound", "sound"}) {
        drag({-200, 0});
        EXPECT_EQ(page(), base::concat("/News/", url));
        EXPECT_TRUE(user.findAll<LoaderCircle>().empty()) << url;
    }
    EXPECT_TRUE(user.sees("Cała"));
}

using Certificates = News;

TEST_F(Certificates, TheGridOpensOneAndADoubleTapOnCloseLeadsBackOnlyOnce) {
    startAtHome();
    open("EkoZakupy");
    tapAndSettle("CERTYFIKATY");
    EXPECT_THAT(thumbnailsShown(), testing::Each(true));
    const auto thumbnails = user.findAll<NewsThumbImage>();
    EXPECT_GE(thumbnails.at(0)->stageBounds().y,
              user.findText("Co mówią znaki na opakowaniach?")->stageBounds().bottom());

    // Index 5 is the sixth thumbnail, which belongs to the item "fsc".
    user.tapAt(thumbnails.at(5)->stageBounds().center());
    user.settle();
    EXPECT_EQ(page(), "/Certificates/fsc");
    EXPECT_NEAR(user.findAll<NewsImage>().at(0)->img()->height(), 0.26 * stageHeight(), 1);

    // Goes through the user and not the fixture's tapImage, which would wait for the page to
    // settle. The second tap thus falls while the first is still closing the page, and must not
    // lead back one page further than the list.
    user.tapImage("newsCloseXIco");
    tapImage("newsCloseXIco");
    EXPECT_EQ(page(), "/CertificatesList");
    EXPECT_THAT(thumbnailsShown(), testing::Each(true));
}

TEST_F(Certificates, TheFarmedFishLabelLeadsToTheFishItNames) {
    startAtHome();
    open("Certificates?item=asc");
    ASSERT_TRUE(user.sees("ASC: ryby z hodowli"));
    tapAndSettle("zobacz pangę");
    EXPECT_EQ(page(), "/EkoZakupyRyby");
    // The species name shows that the page opened at the fish in question, not merely at the right
    // address.
    EXPECT_TRUE(user.sees("Pangasianodon hypophthalmus"));
}

TEST_F(Certificates, ThumbnailsOfALateModuleLoadInTurnAndGoOnPastThoseThatFail) {
    // Names the picture after the item, so pictured("none") asks for /files/news/md/none.jpg, the
    // one that fails here.
    const auto pictured = [](std::string_view name) {
        return item(name, base::concat(R"(<image><md width="9" height="9">/files/news/md/)", name,
                                       ".jpg</md></image>"));
    };
    server.setModule("cert", R"(<data lastUpdate="1798201000">)" + pictured("none") +
                                 item("hollow", "<image/>") + item("plain", "") + pictured("karmnik") +
                                 pictured("foka-na-plazy") + "</data>");
    startAtHome();
    // Raised only after the start, so that the start itself is not slowed.
    server.latencyMs = 2000;
    openPage("CertificatesList");

    // This is the moment when "karmnik" has its picture and the last item does not. "hollow", with
    // an empty image element, stays without one, while "plain", with no such element, does show
    // one.
    ASSERT_TRUE(user.waitUntil([&] {
        return thumbnailsShown() == std::vector{false, false, true, true, false};
    }));
    // No request yet for the last picture proves that they load one at a time, and "karmnik"
    // having loaded proves that the failure of "none" did not halt the queue.
    EXPECT_EQ(server.requestCount("/files/news/md/foka-na-plazy.jpg"), 0);
    // Enough for one more answer at a latency of 2 s.
    user.wait(3);
    EXPECT_EQ(thumbnailsShown(), (std::vector{false, false, true, true, true}));
    EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
}

} // namespace
} // namespace zok
