/*
 * Drives the shell of the running app on a fake platform, server and clock: its start, page
 * slides, backgrounds, back, swipes, shakes and messages. The Shell fixture puts a small registry
 * in place of the app's page structure before launch, and startPlain() then launches, registers
 * the page classes which that registry names and lets the start run to its end. The Entry tests
 * build an AppRun of their own, because they need special settings or look at moments before the
 * app is up. A test acts through the user, the page functions or AppModel, moves the clock on, and
 * looks at the stage. open() is used where a change has to be over before the next step,
 * openPage() where the test looks into the middle of it.
 */
#include "base/Text.h"
#include "display/AssetManager.h"
#include "display/Image.h"
#include "support/app/AppRun.h"
#include "zok/ZOKApp.h"
#include "zok/model/VersionData.h"
#include "zok/view/Anim.h"
#include "zok/view/BgImage.h"
#include "zok/view/LaunchImage.h"
#include "zok/view/pages/SlidingPage.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/controls/SwipeRule.h"
#include "zok/view/ui/preloader/ProgressBar.h"

namespace zok {
namespace {

using testing::ElementsAre;

/// A page that shows its own url, so that the shell can be tried without any real page.
class PlainPage final : public SlidingPage {
    // The caption carries the url, so a test can tell by "page First" which entry of the registry
    // is on screen. slideIn() comes last, when the content that it moves is in place.
    void init() override {
        addChild(caption("page " + data()->url, bigFont(40, WHITE)));
        children().back()->setPosition(200, 500);
        // Set by each page, also to false, so a page without the flag ends the shaker mode that
        // Tips or its item turned on.
        AppModel::setShakerMode(data()->flag("shake"));
        slideIn();
    }
};

/// Content that a side swipe takes to B, with a button that leads to First; the page itself does not swipe.
class SwipedPage final : public SlidingPage {
    void init() override {
        const auto content = add<AppScrollContainer>(controls::ScrollOptions{.bounds = stageRect()});
        content->add<BorderBtn>(
            DataObject{{"caption", "BACK"}, {"url", "First"}, {"size", "little"}, {"ico", "ico_tip"}});
        const auto toB = [] {
            openPage("B");
            return true;
        };
        // Both sides lead to B, so a flick either way gives the same result.
        followSideSwipes(*content, whileShown(), toB, toB);
        slideIn();
    }
};

// The tests lean on the differences between these entries. A has a way to each side, and the left
// one is a web address; B has no directions at all. A names its way back in its header, B in
// backURL, and B's inner page b and Tips name none. Swiped and Tips have noMoves. The Preloader
// has two targets: First, where a fresh start ends, and MainPage, where a later visit ends.
constexpr const char* REGISTRY = R"(
<structure>
  <config><homeBgImage>bg_rys.jpg</homeBgImage></config>
  <pages homeURL="MainPage">
    <page url="Preloader" className="Preloader">
      <bgImage>bg_rys.jpg</bgImage><goURL>MainPage</goURL><WelcomeURL>First</WelcomeURL>
    </page>
    <page url="blank" className="BlankSPage"/>
    <page url="Swiped" className="Swiped" noMoves="1"/>
    <page url="First" className="Plain"><bgImage>bg_rys.jpg</bgImage></page>
    <page url="MainPage" className="Plain" logo="1"><bgImage>bg_rys.jpg</bgImage><header><menu/></header></page>
    <page url="A" className="Plain">
      <bgImage>bg_sea.jpg</bgImage>
      <header bg="1"><backBtn caption="wróć" url="First"/><title>BACK</title><menu/></header>
      <directions showMenu="1"><toRight caption="b" url="B"/><toLeft caption="www" url="http://zok.example"/></directions>
    </page>
    <page url="B" className="Plain" backURL="A"><bgImage>bg_home.jpg</bgImage><page url="b" className="Plain"/></page>
    <page url="Tips" className="Plain" noMoves="1" shake="1">
      <bgImage>bg_water.jpg</bgImage>
      <directions showMenu="1"><toRight caption="b" url="B"/></directions>
      <page url="one" className="Plain" noMoves="1" shake="1"/>
    </page>
  </pages>
</structure>)";

class Shell : public test::AppTest {
protected:
    // The registry has to be in the files before launch(), so the constructor puts it there and no
    // test needs to do so.
    Shell() { platform.files.setApplicationFile("xml/structure.xml", REGISTRY); }

    // Registers the classes straight after launch(), before the clock moves on, so that they are
    // known by the time the start reaches First. A test may call this several times; each call
    // launches the app anew, which is why the classes are registered here and not in the
    // constructor.
    void startPlain() {
        launch();
        Model::addPageManagerClass("Plain", quillaby::pageClass<PlainPage>(), MAIN_LAYER);
        Model::addPageManagerClass("Swiped", quillaby::pageClass<SwipedPage>(), MAIN_LAYER);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(user.waitUntil([] { return AppModel::viral() != nullptr; }));
        user.settle();
    }

    // Gives the texture name of the picture in front, which is the last child, without its file
    // ending: "bg_sea" for bg_sea.jpg. It gives an empty text when there is no picture. The casts
    // rely on each frame being a Sprite whose first child is the Image, so a change to how BgImage
    // nests its children must be followed here.
    std::string topBackground() {
        const auto& frames = user.findAll<BgImage>().front()->children();
        return frames.empty()
                   ? ""
                   : static_cast<Image&>(*static_cast<Sprite&>(*frames.back()).children()[0]).texture().name;
    }
};

TEST_F(Shell, TheLaunchPictureStaysUntilTheFirstBackground) {
    launch();
    user.wait(0.3);
    ASSERT_EQ(user.findAll<LaunchImage>().size(), 1U);
    EXPECT_EQ(user.findAll<LaunchImage>()[0]->bounds(), stageRect());
    EXPECT_FALSE(user.findImage("bg_rys"));

    // Half a second after the launch in all; the picture was still up at 0.3 s.
    user.wait(0.2);
    EXPECT_TRUE(user.findAll<LaunchImage>().empty());
    EXPECT_TRUE(user.findImage("bg_rys"));
}

TEST_F(Shell, TheFirstPageOpensAlsoWhenTheServerIsSilentOrDripsTheListing) {
    // The silent server comes first because its start time is the measure for the dripping one,
    // which may take at most a second longer.
    const std::pair<const char*, test::Response> servers[] = {
        {"silent", test::Response::silence()},
        {"dripping", test::Response::dripping("<data/>", 2 * platform::Network::CREEP_MS)},
    };
    std::vector<double> startMs;
    for (const auto& [kind, listing] : servers) {
        SCOPED_TRACE(kind);
        server.setResponse("/pl/", listing);
        const double launchedAt = platform.clock.elapsedMs();
        startPlain();
        startMs.push_back(platform.clock.elapsedMs() - launchedAt);
        EXPECT_TRUE(user.sees("page First"));
        EXPECT_TRUE(platform.log.contains("track me /First"));
        // No frame is asked for once the start has settled, so nothing goes on animating unseen.
        EXPECT_FALSE(platform.window.frameRequested);
        EXPECT_TRUE(AppModel::versionData()->getXMLCmsPath("news")) << "not on the stored listing";
    }
    EXPECT_LT(startMs[1], startMs[0] + 1000) << "a dripping server holds the start longer than a silent one";
}

// Each row tells whether the server's listing serves when the start is over and whether it does 30
// seconds later. The answer of 10 seconds makes it in time; that of 30 seconds misses the start
// but is kept waiting for and used. The last body is LARGEST_LISTING spaces and 13 characters of
// tags, so it is over that size and neither serves nor gets stored.
TEST_F(Shell, TheStartWaitsForTheListingFifteenSecondsAtMostAndOneThatComesLaterServesFromThen) {
    const std::string listing = "<data><item><type>news</type><xmlCmsUrl>/new/news</xmlCmsUrl></item></data>";
    const auto fromServer = [] {
        return AppModel::versionData()->getXMLCmsPath("news") == AppModel::serverAddress("/new/news");
    };
    const struct {
        const char* line;
        test::Response answer;
        bool atStart, later;
    } lines[] = {
        {"slow", test::Response::steadily(listing, 10'000), true, true},
        {"too slow for the start", test::Response::steadily(listing, 30'000), false, true},
        {"no listing, as large as a module",
         test::Response::steadily("<data>" + std::string(VersionData::LARGEST_LISTING, ' ') + "</data>",
                                  1000),
         false, false},
    };
    for (const auto& [line, answer, atStart, later] : lines) {
        SCOPED_TRACE(line);
        // A listing stored by the row before would otherwise be there for this start.
        platform.files.documents.clear();
        server.setResponse("/pl/", answer);
        const double launchedAt = platform.clock.elapsedMs();
        startPlain();
        EXPECT_LT(platform.clock.elapsedMs() - launchedAt, VersionData::START_WAIT_MS + 1000);
        EXPECT_TRUE(user.sees("page First"));
        EXPECT_EQ(fromServer(), atStart);
        // The start has used up at most about 16 seconds, so 30 more take the clock well past the
        // slowest answer.
        user.wait(30);
        EXPECT_EQ(fromServer(), later);
        // The stored copy has to equal the answer letter by letter, and it is there exactly when
        // the listing serves.
        EXPECT_EQ(
            platform.files.documents[base::concat(AppModel::LOCAL_STORAGE, VersionData::XML_LOCAL_URL)] ==
                listing,
            later);
    }
}

TEST(Entry, ANotificationDuringTheStartWaitsForItsEnd) {
    test::AppRun run({.date = {.year = 2015, .month = 3, .day = 1}});
    // The slow answers keep the Preloader up long enough for the notification to come in the
    // middle of the start.
    run.server.latencyMs = 2000;
    run.launch();
    ASSERT_TRUE(run.user.waitUntil([&] { return run.page() == "/Preloader"; }));
    run.platform.push.notificationOpened.emit(std::nullopt);
    run.user.settle();
    EXPECT_EQ(run.page(), "/LunvarForm");
    EXPECT_TRUE(run.user.sees("POWRÓT"));
}

TEST(Entry, RemovesWhatKilledWritesLeftInTheAppsOwnFolders) {
    test::AppRun run;
    const std::string elsewhere = "Music/.partial";
    // Three folders count as the app's own here: its storage, the data/xml folder inside it and
    // its folder under Ringtones. The file under Music has the same name and must stay.
    run.platform.files.leftovers = {base::concat(AppModel::LOCAL_STORAGE, "data/xml/.partial"),
                                    base::concat(AppModel::LOCAL_STORAGE, ".partial"),
                                    "Ringtones/zok/.partial", elsewhere};
    run.platform.localStore.leftovers = {".partial"};
    run.start();
    EXPECT_THAT(run.platform.files.leftovers, ElementsAre(elsewhere));
    EXPECT_TRUE(run.platform.localStore.leftovers.empty());
}

TEST(Entry, PicksThePictureSizeAndTheBorderByTheScreen) {
    using test::System;
    // The Android widths sit on both sides of the step from sd to md, which comes after 480. The
    // borders are a twentieth of the width cut to a whole number: 719 / 20 is 35.95 and gives 35,
    // 481 / 20 is 24.05 and gives 24.
    const std::tuple<System, double, const char*, int> screens[] = {{System::Android, 480, "sd", 24},
                                                                    {System::Android, 481, "md", 24},
                                                                    {System::Ios, 600, "sd", 30},
                                                                    {System::Ios, 719, "md", 35}};
    for (const auto& [system, width, size, border] : screens) {
        test::AppRun run({.screen = {width, 1000}, .system = system});
        run.launch();
        run.user.wait(0.2);
        EXPECT_EQ(AppModel::SIZES(), size) << width;
        EXPECT_EQ(AppModel::border(), border) << width;
    }
}

TEST_F(Shell, TheChromeFollowsTheTopLevelEntry) {
    startPlain();
    open("A");
    // The whole list has to match, in this order. Captions come out in capitals, "wróć" as "WRÓĆ",
    // while the title BACK is a key and shows as its word.
    EXPECT_THAT(user.texts(), ElementsAre("page A", "B", "WWW", "POWRÓT", "WRÓĆ"));
    EXPECT_TRUE(user.findImage("headerMenuIco"));
    EXPECT_EQ(topBackground(), "bg_sea");

    // The left way of A holds a web address, so it goes to the device's browser.
    tapAndSettle("WWW");
    EXPECT_THAT(platform.device.browsed, ElementsAre("http://zok.example"));

    open("MainPage");
    EXPECT_THAT(user.texts(), ElementsAre("page MainPage"));
    EXPECT_TRUE(user.findImage("headerMenuIcoWhite"));
    EXPECT_TRUE(user.findImage("logo"));
}

TEST_F(Shell, AMenuButtonThatIsSlidingAwayOpensNoMenu) {
    startPlain();
    open("A");
    // Not open(), which would let the slide end: the icon of A has to be still on the stage, on
    // its way out, when it is tapped.
    openPage("First");
    user.tapImage("headerMenuIco");
    EXPECT_EQ(overPage(), "");
}

TEST_F(Shell, HastyChangesEndOnTheBackgroundAskedForLast) {
    startPlain();
    // The pauses make each request fall at a different moment of the change before it, from hardly
    // begun at 0.1 s to far along at 0.7 s.
    for (const double pause : {0.1, 0.35, 0.5, 0.7}) {
        for (const char* name :
             {"bg_sea.jpg", "", "bg_home.jpg", "", "bg_home.jpg", "bg_water.jpg", "bg_rys.jpg"}) {
            AppModel::setBgImage(name);
            user.wait(pause);
        }
        user.settle();
        EXPECT_EQ(topBackground(), "bg_rys") << pause;
    }
}

TEST_F(Shell, ABackgroundIsLetGoWhenAnotherReplacesItAndReadAgainWithinTheShowDelay) {
    startPlain();
    // A weak pointer watches the bitmap without keeping it alive, so it expires only when the last
    // owner has let go.
    const std::weak_ptr<const platform::Bitmap> first = AppModel::assets()->findOwnTexture("bg_rys").bitmap;
    ASSERT_FALSE(first.expired());
    AppModel::setBgImage("bg_sea.jpg");
    user.settle();
    EXPECT_EQ(topBackground(), "bg_sea");
    EXPECT_TRUE(first.expired());

    // The picture has to be read again, which now takes 0.2 s. It must still appear between 0.25
    // and 0.35 s after the request, so the reading has to run during the show delay; added after
    // it, it would come too late.
    platform.pictures.decodeMs = 200;
    AppModel::setBgImage("bg_rys.jpg");
    user.wait(0.25);
    EXPECT_EQ(topBackground(), "bg_sea");
    user.wait(0.1);
    EXPECT_EQ(topBackground(), "bg_rys");
}

TEST_F(Shell, BackTakesTheFirstWayThatThePageOffers) {
    startPlain();
    // The rows go from the strongest way to the weakest. A back key in the address beats the
    // header's button, as A?back=B shows, and takes the type along, or "undefined" when there is
    // none. A back key of "undefined" counts as missing, so B falls to its backURL. Page b has no
    // way of its own and takes its parent's, to A and not to B. Tips has nothing and goes home.
    const std::tuple<const char*, const char*, const char*> ways[] = {{"A", "/First", ""},
                                                                      {"A?back=B", "/B", "type=undefined"},
                                                                      {"First?back=B&type=x", "/B", "type=x"},
                                                                      {"B?back=undefined", "/A", ""},
                                                                      {"B/b", "/A", ""},
                                                                      {"Tips", "/MainPage", ""}};
    for (const auto& [from, to, query] : ways) {
        open(from);
        goBack();
        EXPECT_EQ(page(), to) << from;
        EXPECT_EQ(mainParameters().get("string"), query) << from;
    }
}

TEST_F(Shell, BackClosesAPopupFirstAndTwiceQuicklyLeadsHomeAndThenOut) {
    startPlain();
    open("A");
    showMessage("BACK");
    goBack();
    EXPECT_EQ(overPage(), "");
    EXPECT_EQ(page(), "/A");

    // The captured press leaves the page alone but still counts as the first of a quick pair. That
    // is why the next one leads to MainPage and not to First, where a single back from A goes.
    AppModel::backCaptured() = true;
    user.pressBack();
    EXPECT_EQ(page(), "/A");
    goBack();
    EXPECT_EQ(page(), "/MainPage");

    // The limit for a quick pair is 0.7 s. The slow pair comes first, and the check at the top of
    // the second round proves that it did not end the app. The second of waiting keeps its last
    // press from pairing with the next one.
    for (const double pause : {0.701, 0.699}) {
        EXPECT_FALSE(platform.device.exited);
        user.wait(1);
        user.pressBack();
        user.wait(pause);
        user.pressBack();
    }
    EXPECT_TRUE(platform.device.exited);
}

TEST_F(Shell, TheMenuIconTurnsWhiteAgainWhenAMessageEndsByItself) {
    startPlain();
    openPage("MainPage");
    user.wait(0.6); // The page is there, and the header has yet to look at its icon again.
    showMessage("Zapisano", 4);
    // The message lasts 4 s: after 2 s it still covers the page and the icon is dark, after 5 s it
    // is gone.
    user.wait(2);
    EXPECT_TRUE(user.findImage("headerMenuIco"));
    user.wait(3);
    EXPECT_TRUE(user.findImage("headerMenuIcoWhite"));
}

TEST_F(Shell, TheDarkeningComesAndGoesSlowly) {
    startPlain();
    AppModel::setAplaPrc(0.7);
    user.wait(1.5);
    const auto veil = user.findImage("bgBlackApla");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->alpha(), 0.7);

    AppModel::setAplaPrc(0);
    user.wait(1.1);
    // On the way out about half of the 0.7 is left after 1.1 s, and after 1.7 s the veil is
    // hidden.
    EXPECT_NEAR(veil->alpha(), 0.35, 0.03);
    user.wait(0.6);
    EXPECT_FALSE(veil->visible());
}

TEST_F(Shell, ThePreloaderOpenedAgainLeadsHome) {
    startPlain();
    open("Preloader");
    // The first start went to First, the WelcomeURL; from then on goURL counts.
    EXPECT_EQ(page(), "/MainPage");
}

TEST_F(Shell, ASwipeFollowsItsLastStepAndNeedsATarget) {
    startPlain();
    open("A");
    const auto shown = user.findAll<PlainPage>().front();
    user.press({100, 400});
    user.moveTo({200, 400}, 10);
    // The page trails the finger: 100 px of movement shift it by about a quarter of that. Steps of
    // 10 px are too slow for a flick, so on release it returns to 0.
    EXPECT_DOUBLE_EQ(shown->x(), 25.0625);
    user.release();
    user.settle();
    EXPECT_EQ(shown->x(), 0);

    user.press({600, 400});
    user.moveTo({200, 400}, 40);
    // The finger ends 397 px to the left of where it began, but its last step goes 3 px to the
    // right, and that step picks the way to B.
    user.moveTo({203, 400});
    user.release();
    user.settle();
    EXPECT_EQ(page(), "/B");

    // B has no directions, so even a quick flick leaves it where it is.
    user.flick({100, 400}, {200, 0});
    user.settle();
    EXPECT_EQ(page(), "/B");
}

/// On a dense screen the slop is 60 px, so a quick flick of 40 px is a tap as far as the button can tell.
/// Only the swipe, which decides on the step that lifts the finger or on its speed, can stop the click.
TEST_F(Shell, AQuickFlickWithinATapsSlopThatBeginsOnAButtonOnlySwipes) {
    platform.device.description.screenDpi = 480;
    startPlain();
    const auto flickOnTheButton = [&] {
        const base::Point onButton = user.findAll<BorderBtn>().back()->stageBounds().center();
        user.press(onButton);
        user.moveTo(onButton + base::Point{40, 0});
        user.release();
        user.settle();
    };
    open("A");
    // The button leads to First, so a click that slips through shows as a wrong page. It has to be
    // added here because a PlainPage has none.
    user.findAll<PlainPage>().front()->add<BorderBtn>(
        DataObject{{"caption", "BACK"}, {"url", "First"}, {"size", "little"}, {"ico", "ico_tip"}});
    flickOnTheButton();
    EXPECT_EQ(page(), "/B") << "the page's swipe let the button click as well";

    // This page has noMoves, so only the swipe that its content follows can lead to B.
    open("Swiped");
    flickOnTheButton();
    EXPECT_EQ(page(), "/B") << "the content's swipe let the button click as well";
}

TEST_F(Shell, SlidesAndPopupsStandStillInTheBackground) {
    startPlain();
    showMessage("COPY_SUCCESS", 3);
    user.wait(2);
    platform.window.deactivated.emit();
    user.wait(60);
    platform.window.activated.emit();
    // The minute in the background does not count: 2 + 0.8 = 2.8 s of the message's 3 have passed,
    // and it still shows. With 0.6 s more it is over.
    user.wait(0.8);
    EXPECT_TRUE(seesMessage("COPY_SUCCESS"));
    user.wait(0.6);
    EXPECT_EQ(overPage(), "");
}

TEST_F(Shell, AHelpTextShowsWholeAndClosesOnATouch) {
    startPlain();
    // These signs have a meaning of their own in addresses, where a message's text can travel. The
    // tap below looks the text up as a whole, so a lost or changed sign fails the test.
    const std::string text = "Czy 1% = dużo? Tak & nie #1";
    showHelp(text, 6, 36);
    user.settle();
    user.tap(text);
    EXPECT_EQ(overPage(), "");
}

TEST_F(Shell, AShakeIsAStrongReadingAndSixCalmOnes) {
    startPlain();
    open("Tips");
    const auto feel = [&](double g, int times) {
        while (times-- > 0)
            platform.accelerometer.readings.emit({.y = g});
    };
    // The readings lie just on either side of the limits: 1.29 must not start a shake and 1.3
    // must, five calm readings after it are too few, and the sixth opens the item.
    feel(1.29, 1);
    feel(-2, 10);
    feel(1.3, 1);
    feel(1, 5);
    EXPECT_EQ(page(), "/Tips");
    feel(1, 1);
    EXPECT_EQ(page(), "/Tips/one");

    user.settle();
    user.tapImage("shakerIcon"); // There is no other item to go to.
    EXPECT_EQ(page(), "/Tips/one");
    EXPECT_EQ(platform.device.vibrations.back(), 50);
}

TEST_F(Shell, AFramedButtonClicksOnlyForAFingerThatStaysNearWhereItPressed) {
    startPlain();
    const auto button = [](const char* disable) {
        return display::stage().add<BorderBtn>(DataObject{
            {"caption", "BACK"}, {"url", "A"}, {"size", "little"}, {"ico", "ico_tip"}, {"disable", disable}});
    };
    // Any text that is not empty disables the button, even "false"; the one below passes an empty
    // text and works.
    const auto disabled = button("false");
    EXPECT_EQ(disabled->bounds(), (Rect{0, 0, 320, 160}));
    user.tapAt({100, 100});
    EXPECT_EQ(page(), "/First");
    disabled->removeFromParent();

    const auto framed = button("");
    user.press({300, 100});
    user.moveTo({300, 180}, 10); // Gone twice as far as a tap may wander.
    EXPECT_EQ(framed->alpha(), 1);
    // Back within 15 px of the press, but a press that once went too far stays lost.
    user.moveTo({310, 110});
    user.release();
    EXPECT_EQ(page(), "/First");

    user.press({300, 100});
    EXPECT_EQ(framed->alpha(), 0.8);
    // This is 10 px beyond the right edge at 320 but only about 34 px from the press, within the
    // 40 that a tap may wander.
    user.moveTo({330, 115}, 3); // Lifted just off the button, as a hasty tap is.
    user.release();
    EXPECT_EQ(page(), "/A");
}

// The timings and directions below are what the user feels of the shell; each test fails when one changes.

/// Steps the clock in small steps until the condition holds, and tells how long that took.
double secondsUntil(test::Driver& user, const std::function<bool()>& condition) {
    // The step bounds how exact the result is. A condition that already holds gives 0, and one
    // that never holds gives about 10, which then fails the caller's check instead of hanging the
    // test.
    constexpr double STEP = 0.005;
    double waited = 0;
    while (!condition() && waited < 10) {
        user.wait(STEP);
        waited += STEP;
    }
    return waited;
}

TEST(Entry, TheAppBeginsATenthOfASecondAfterItHasLoaded) {
    test::AppRun run;
    run.launch();
    const double seconds = secondsUntil(run.user, [&] { return !run.user.findAll<ZOKApp>().empty(); });
    EXPECT_NEAR(seconds, 0.1, 0.01);
}

TEST_F(Shell, TheStartPageOpensATenthOfASecondAfterTheFirstBackground) {
    launch();
    // Only brings the clock to the moment when the first background is up; the time that counts
    // starts with the next call.
    secondsUntil(user, [&] { return user.findAll<LaunchImage>().empty(); });
    const double seconds = secondsUntil(user, [] { return page() == "/Preloader"; });
    EXPECT_NEAR(seconds, 0.1, 0.01);
}

TEST_F(Shell, TheListingIsAskedForWhenTheFullBarHasShownForAMoment) {
    launch();
    secondsUntil(user, [&] {
        const auto bars = user.findAll<ProgressBar>();
        return !bars.empty() && bars.front()->ratio() == 1;
    });
    // The full bar alone must not have sent the request yet.
    EXPECT_EQ(server.requestCount("/pl/"), 0);
    // The main clock counts the wait from the next frames.
    const double seconds = secondsUntil(user, [] { return AppModel::versionData() != nullptr; });
    EXPECT_GT(seconds, 0.15);
    // Allows three frames at 60 a second on top of the 0.15 s, so 0.2 s at most.
    EXPECT_LT(seconds, 0.15 + 3 / 60.0);
    EXPECT_TRUE(user.waitUntil([&] { return server.requestCount("/pl/") > 0; }));
}

TEST_F(Shell, APageWaitsATenthOfASecondBeforeItSlidesIn) {
    startPlain();
    openPage("A", "right");
    std::shared_ptr<PlainPage> shown;
    secondsUntil(user, [&] {
        const auto pages = user.findAll<PlainPage>();
        // Waits until the old page has gone and A is alone, still parked one and a half stage
        // widths to the right.
        shown = pages.size() == 1 && pages.front()->data()->url == "A" ? pages.front() : nullptr;
        return shown != nullptr;
    });
    ASSERT_TRUE(shown);
    const double start = 1.5 * stageWidth();
    EXPECT_EQ(shown->x(), start);
    const double seconds = secondsUntil(user, [&] { return shown->x() != start; });
    EXPECT_NEAR(seconds, 0.1, 0.02);
}

TEST_F(Shell, NewContentFromTheTopComesDownAndTheOldGoesOnDown) {
    startPlain();
    open("A");
    const auto old = user.findAll<PlainPage>().front();
    openPage("B", "top");
    user.wait(0.2);
    EXPECT_GT(old->y(), 0);
    EXPECT_EQ(old->x(), 0);
    // Half a second in, the new page has not set out yet and is more than a whole stage height
    // above the stage.
    user.wait(0.3);
    const auto shown = user.findAll<PlainPage>().back();
    EXPECT_EQ(shown->data()->url, "B");
    EXPECT_LT(shown->y(), -stageHeight());
    user.settle();
    EXPECT_EQ(shown->y(), 0);
}

TEST_F(Shell, AThrownPageLeavesAtAnEvenSpeed) {
    startPlain();
    for (const bool thrown : {true, false}) {
        open("A");
        const auto old = user.findAll<PlainPage>().front();
        // Has to be set before the page change that it is meant for.
        AppModel::anim().touchThrow = thrown;
        openPage(thrown ? "B" : "First", "right");
        user.wait(0.2); // Half of the slide.
        // A slide covers one and a half stage widths, so at an even speed half of the time makes
        // 0.75 of a width. A page that was not thrown starts gently and has to be clearly behind
        // that.
        const double half = 0.75 * stageWidth();
        if (thrown)
            EXPECT_NEAR(-old->x(), half, 0.1 * half);
        else
            EXPECT_LT(-old->x(), 0.6 * half);
        user.settle();
    }
}

TEST_F(Shell, AFlickOfMoreThanTwentySixPixelsInOneStepLeadsOn) {
    startPlain();
    for (const double step : {26, 27}) {
        open("A");
        user.press({100, 400});
        // Five slow steps of 2 px come first, so that only the size of the last one differs: 26 px
        // is not enough, 27 is.
        user.moveTo({110, 400}, 5);
        user.moveTo({110 + step, 400});
        user.release();
        user.settle();
        EXPECT_EQ(page(), step > 26 ? "/B" : "/A") << step;
    }
}

TEST_F(Shell, TheBackgroundKeepsThreePicturesUntilASlideEndsWithOtherThanThree) {
    startPlain();
    const auto pictures = [&] { return user.findAll<BgImage>().front()->children().size(); };
    ASSERT_EQ(pictures(), 1U);
    AppModel::setBgImage("bg_sea.jpg");
    user.wait(0.6); // Shown, and halfway through its slide.
    // Asked for before the slide of bg_sea has ended, so the pictures grow from one to two to
    // three, and both slides end with three, which stay. The fourth, bg_water, ends its slide with
    // four, and all but the newest go.
    AppModel::setBgImage("bg_home.jpg");
    user.settle();
    EXPECT_EQ(pictures(), 3U);
    EXPECT_EQ(topBackground(), "bg_home");

    AppModel::setBgImage("bg_water.jpg");
    user.settle();
    EXPECT_EQ(pictures(), 1U);
    EXPECT_EQ(topBackground(), "bg_water");
}

TEST_F(Shell, AMessageFollowsItsKeys) {
    startPlain();
    // Numbers are cut, not rounded: a delay of 2.9 gives 2 s and a size of 36.8 gives 36. A delay
    // that is missing, zero or no number gives 2 s, and a missing or empty size gives 42.
    const std::tuple<const char*, std::string, double, double> messages[] = {
        {"FormPopup", "no str", 2, 42},
        {"FormPopup?str=COPY_SUCCESS&delay=3", Model::getWord("COPY_SUCCESS"), 3, 42},
        {"FormPopup?str=Zapisano&delay=2.9&fontSize=36.8", "Zapisano", 2, 36},
        {"FormPopup?str=Zapisano&delay=abc&fontSize=", "Zapisano", 2, 42},
        {"FormPopup?str=Zapisano&delay=0&fontSize=60", "Zapisano", 2, 60},
    };
    for (const auto& [address, text, seconds, size] : messages) {
        SCOPED_TRACE(address);
        openOver("blanko");
        user.settle();
        openOver(address);
        // Looks 0.05 s before the end and again 0.05 s after it, so the duration is pinned to a
        // tenth of a second.
        user.wait(seconds - 0.05);
        ASSERT_TRUE(user.findText(text));
        EXPECT_EQ(user.findText(text)->format().size, units(size));
        EXPECT_EQ(overPage(), "FormPopup");
        user.wait(0.1);
        EXPECT_EQ(overPage(), "");
    }
}

} // namespace
} // namespace zok
