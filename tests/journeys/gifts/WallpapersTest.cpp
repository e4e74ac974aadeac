/*
 * Follows a wallpaper from the grid of thumbnails through the preview to the gallery, under good,
 * slow, stalled and missing connections. The preview may fall back to a smaller size that comes
 * with the app, but only the size the screen asks for is saved. The gift is spent once the gallery
 * has the picture, never by looking or by a failed save. Tests that need a page in the middle of
 * loading use openPage or a bare tap and then wait a set time.
 */
#include "journeys/gifts/GiftsTest.h"
#include "zok/view/pages/gifts/WallpaperButtons.h"
#include "zok/view/pages/modules/gifts/WallpaperBtn.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* BISON_HD = "/files/wallpapers/hd/zubr-o-swicie.jpg";
constexpr const char* BISON_MD = "/files/wallpapers/md/zubr-o-swicie.jpg";

class Wallpapers : public test::GiftsTest {
protected:
    using GiftsTest::GiftsTest;

    auto cells() { return user.findAll<WallpaperBtn>(); }
    bool spins() { return !user.findAll<LoaderCircle>().empty(); }
    bool claimsSaved() { return user.sees(Model::getWord("WALLPAPER_SAVED")); }

    // Settles after the tap, so tests that look at a picture still loading tap the cell
    // themselves.
    void preview(int index) {
        user.tap(*cells().at(index));
        user.settle();
    }

    // Taps the download button and measures the first picture in the gallery, so it fits only a
    // test that has saved nothing before. With nothing saved, at(0) fails the test.
    int savedWidth() {
        tapAndSettle("POBIERZ");
        return test::pictureSize(platform.pictures.gallery.at(0).file).width;
    }
};

class WallpapersOnSmallScreen : public Wallpapers {
protected:
    WallpapersOnSmallScreen() : Wallpapers({.screen = {320, 480}}) {}
};

TEST_F(Wallpapers, ADonorPreviewsOneAndSavesItAtFullSize) {
    startAt("HelpingZOK");
    user.scrollTo("PREZENTY");
    tapAndSettle("PREZENTY");
    ASSERT_THAT(cells(), SizeIs(10));
    // Cells stand two to a row, 304 apart: index 9 is row 4, column 1, which gives x 304 and y 4 *
    // 304 = 1216.
    EXPECT_EQ(cells()[9]->bounds(), (Rect{304, 4 * 304, 272, 272}));

    preview(1);
    EXPECT_TRUE(user.sees("Morskie Oko"));
    user.tapImage("gifts_wallpaper_close");
    user.settle();
    preview(0);
    EXPECT_FALSE(claimsSaved());
    // Two previews have cost nothing; only the save below spends the gift.
    EXPECT_TRUE(hasBonus());

    EXPECT_EQ(savedWidth(), 1440);
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_EQ(mainParameters().get("showmessage"), "WALLPAPER_SAVED");
    EXPECT_FALSE(hasBonus());
}

TEST_F(WallpapersOnSmallScreen, ThePictureIsOneSizeAboveTheScreens) {
    startAt("GiftsWallpaper?id=0");
    // The default screen gets the picture 1440 wide, this one of 320 by 480 the one of 960.
    EXPECT_EQ(savedWidth(), 960);
}

TEST_F(Wallpapers, ThePreviewIsTheMiddleOfThePictureInTheScreensProportions) {
    // The visible part has the proportions 640 to 1136. From 2000 x 1136 that is a width of 640
    // starting at (2000 - 640) / 2 = 680; from 320 x 1000 it is a height of 568 starting at (1000
    // - 568) / 2 = 216.
    const std::pair<base::Size, Rect> crops[] = {{{2000, 1136}, {680, 0, 640, 1136}},
                                                 {{320, 1000}, {0, 216, 320, 568}}};
    for (const auto& [size, shown] : crops) {
        // Otherwise the picture kept from the first turn would be shown again in the second.
        platform.files.documents.clear();
        server.setResponse(BISON_HD,
                           {test::pictureBytes(base::toInt32(size.width), base::toInt32(size.height))});
        startAt("GiftsWallpaper?id=0");
        const auto image = user.findImage(BISON_HD);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->texture().region, shown);
        EXPECT_NEAR(image->width(), 576, 0.01);
        EXPECT_NEAR(image->height(), 1072, 0.01);
    }
}

TEST_F(Wallpapers, OfflineOneSeenBeforeShowsInFullAndTheOthersInTheShippedSize) {
    // Loads the full picture once, so that it is kept for the start without a connection.
    startAt("GiftsWallpaper?id=0");
    server.offline = true;
    startAt("Gifts");
    EXPECT_TRUE(user.findImage("/files/thumbs/md/morskie-oko.jpg"));
    preview(0);
    EXPECT_TRUE(user.findImage(BISON_HD));
    goBack();
    preview(1);
    EXPECT_TRUE(user.findImage("/files/wallpapers/md/morskie-oko.jpg")) << "the shipped size stands in";
    tapAndSettle("POBIERZ");
    EXPECT_THAT(platform.pictures.gallery, IsEmpty()) << "but is not what the screen asks for";
    EXPECT_FALSE(claimsSaved());
    EXPECT_TRUE(hasBonus());

    server.offline = false;
    // The open page recovers by itself: the same button now fetches the full size.
    EXPECT_EQ(savedWidth(), 1440);
    EXPECT_FALSE(hasBonus());
}

TEST_F(Wallpapers, OnASlowLineTheShippedSizeShowsAtOnceWithTheIndicatorUntilTheFullOneIsThere) {
    constexpr double ARRIVES_S = 12;
    constexpr const char* LAKE_HD = "/files/wallpapers/hd/morskie-oko.jpg";
    for (const char* path : {BISON_HD, LAKE_HD})
        server.setResponse(path, test::Response::dripping(test::pictureBytes(1440, 2556), ARRIVES_S * 1000));
    start();
    openPage("GiftsWallpaper?id=0");
    // Two of twelve seconds have passed, so the shipped size stands in while the indicator turns.
    user.wait(2);
    EXPECT_TRUE(user.findImage(BISON_MD));
    EXPECT_TRUE(spins());
    user.wait(ARRIVES_S);
    EXPECT_TRUE(user.findImage(BISON_HD));
    EXPECT_FALSE(user.findImage(BISON_MD));
    EXPECT_TRUE(user.settle());
    EXPECT_FALSE(spins());

    // Saving the shipped size in the meantime waits for the full one.
    open("Gifts");
    // Not preview(), which would settle and so wait for the very download this part interrupts.
    user.tap(*cells().at(1));
    user.wait(2);
    user.tap("POBIERZ");
    user.wait(1);
    EXPECT_THAT(platform.pictures.gallery, IsEmpty());
    EXPECT_TRUE(spins());
    // Together with the 3 seconds before, this passes the 12 the picture needs.
    user.wait(ARRIVES_S);
    user.settle();
    ASSERT_THAT(platform.pictures.gallery, SizeIs(1));
    EXPECT_EQ(test::pictureSize(platform.pictures.gallery[0].file).width, 1440);
    // Saving joined the download already under way for the preview instead of starting its own.
    EXPECT_EQ(server.requestCount(LAKE_HD), 1);
    EXPECT_EQ(mainParameters().get("showmessage"), "WALLPAPER_SAVED");
}

TEST_F(Wallpapers, AFullPictureWhoseConnectionStallsIsAskedForOnANewOne) {
    server.setResponse(BISON_HD, test::Response::silence());
    start();
    openPage("GiftsWallpaper?id=0");
    user.wait(1);
    server.answerNormally(); // The first connection stays silent.
    // The second already waited comes on top of the timeout, leaving the new request time to be
    // answered.
    user.wait(platform::Network::TIMEOUT_MS / 1000.0);
    EXPECT_TRUE(user.findImage(BISON_HD));
    EXPECT_EQ(savedWidth(), 1440);
    // The silent request and its replacement; the save reuses the picture that arrived.
    EXPECT_EQ(server.requestCount(BISON_HD), 2);
}

TEST_F(Wallpapers, WhenTheFullSizeCreepsTheShippedOneIsShownAndTheFullOneSaved) {
    server.setResponse(BISON_HD, test::Response::dripping(test::pictureBytes(1440, 2556), 60'000));
    start();
    openPage("GiftsWallpaper?id=0");
    // Time for two attempts, each given up for being too slow. The full minute of either answer is
    // never waited for.
    user.wait(2 * platform::Network::CREEP_MS / 1000.0);
    EXPECT_TRUE(user.settle()) << "nothing is on its way any more";
    EXPECT_TRUE(user.findImage(BISON_MD));
    EXPECT_EQ(server.requestCount(BISON_HD), 2);
    // Giving up holds for the preview only: the save asks again and gets the full size.
    server.answerNormally();
    EXPECT_EQ(savedWidth(), 1440);
    EXPECT_EQ(mainParameters().get("showmessage"), "WALLPAPER_SAVED");
}

TEST_F(Wallpapers, AGalleryThatTakesNothingChangesNothingAndCanBeTriedAgain) {
    startAt("GiftsWallpaper?id=0");
    // First there is no gallery, then there is one that fails. Both must leave the gift and make
    // no claim of success.
    platform.pictures.hasGallery = false;
    tapAndSettle("POBIERZ");
    platform.pictures.hasGallery = true;
    platform.pictures.galleryFails = true;
    tapAndSettle("POBIERZ");
    EXPECT_FALSE(claimsSaved());
    EXPECT_TRUE(hasBonus());

    platform.pictures.galleryFails = false;
    EXPECT_EQ(savedWidth(), 1440);
}

TEST_F(Wallpapers, ASlowSaveMakesOneCopyAndCountsAfterTheUserHasLeft) {
    platform.pictures.galleryMs = 3000;
    startAt("GiftsWallpaper?id=0");
    // Taken before the first tap, so that the second hits the same place whatever the button shows
    // by then.
    const Point button = user.findText("POBIERZ")->stageBounds().center();
    user.tapAt(button);
    user.tapAt(button);
    EXPECT_FALSE(claimsSaved());
    EXPECT_TRUE(hasBonus());

    goBack();
    // Leaving does not cancel the save: it finishes once, spends the gift, and does not pull the
    // user away from the page reached.
    EXPECT_THAT(platform.pictures.gallery, SizeIs(1));
    EXPECT_FALSE(hasBonus());
    EXPECT_EQ(page(), "/Gifts");
}

TEST_F(Wallpapers, TheUserCanLeaveWhileThumbnailsOrThePictureLoad) {
    // Both pictures take 2 seconds, so the waits of 1.5 seconds end while they are still loading.
    publish("wallpapers", "<item><content><thumb><md>/t.png</md></thumb><image><hd>/i.png</hd></image>"
                          "</content></item>");
    for (const char* path : {"/t.png", "/i.png"})
        server.setResponse(path, {test::pictureBytes(100, 100), 2000});
    start();
    openPage("Gifts");
    user.wait(1.5);
    EXPECT_TRUE(spins());
    goBack();
    EXPECT_EQ(page(), "/HelpingZOK");
    // Leaving gives up the loading thumbnail and takes its indicator along.
    EXPECT_FALSE(spins());

    open("Gifts");
    user.tap(*cells().at(0));
    user.wait(1.5);
    EXPECT_FALSE(claimsSaved());
    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/Gifts");
    EXPECT_EQ(overPage(), "");
    EXPECT_TRUE(user.findImage("/t.png"));
    EXPECT_EQ(server.requestCount("/t.png"), 2) << "once given up, once loaded, and then held";
}

TEST_F(Wallpapers, DamagedItemsKeepTheirCellsAndTheOthersWork) {
    publish("wallpapers", R"(
        <item/>
        <item><name>Zaginiona</name><content><thumb><md>/gone/a.png</md></thumb></content></item>
        <group><item><name>Cała</name><content>
          <thumb><md>/here/a.png</md></thumb><image><hd>/here/a.png</hd></image>
        </content></item></group>)");
    server.setResponse("/here/a.png", {test::pictureBytes(100, 100)});
    startAt("Gifts");
    ASSERT_THAT(cells(), SizeIs(3));
    // The empty item keeps its cell, so the third one starts the second row and its index still
    // matches the data.
    EXPECT_EQ(cells()[2]->position(), (Point{0, 304}));
    EXPECT_FALSE(spins());

    // Without a thumbnail the cell can be found by its name. Having no picture, it opens onto a
    // message.
    tapAndSettle("Zaginiona");
    EXPECT_TRUE(seesMessage("NO_CONTENT"));
    user.wait(4);
    goBack();
    preview(2);
    EXPECT_EQ(savedWidth(), 100);
}

TEST_F(Wallpapers, AnAddressWithNothingBehindItSaysSoAndLeadsBack) {
    publish("ringtones", "");
    start();
    // Ten wallpapers have the indexes 0 to 9, so 10 is the first beyond the end. The others are
    // missing, negative, not a number, or far too large for an int.
    for (const char* address : {"GiftsRingtones", "GiftsWallpaper", "GiftsWallpaper?id=10",
                                "GiftsWallpaper?id=-1", "GiftsWallpaper?id=x", "GiftsWallpaper?id=1e99"}) {
        SCOPED_TRACE(address);
        open(address);
        EXPECT_TRUE(seesMessage("NO_CONTENT"));
        EXPECT_THAT(user.findAll<GetWallpaperBtn>(), IsEmpty());
        // Remembered because the page's address differs from turn to turn; going back only has to
        // lead somewhere else.
        const std::string emptyPage = page();
        user.wait(4);
        goBack();
        EXPECT_NE(page(), emptyPage);
    }
}

} // namespace
} // namespace zok
