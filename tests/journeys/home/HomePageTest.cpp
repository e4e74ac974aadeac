/*
 * Checks what the home page shows and where it leads, with a module chosen by the date or one that
 * a test supplies through a page of its own. The tests set the fake clock, open or return to a
 * page, and then read the screen, the recorded server calls or the stored user record. The clock
 * has to be set before the page is shown, because that is when the module is chosen. The countdown
 * tests also let the clock run, which user.wait() moves on.
 */
#include "HomeJourney.h"
#include "base/Text.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/modules/HomeModule.h"

namespace zok {
namespace {

using testing::ElementsAre;

class HomePage : public HomeJourney {
protected:
    /// Opens a home page of its own that shows the module with those attributes as its data.
    void openModule(std::string_view name, std::string_view attributes) {
        // The attributes go into the element as they are, so they must be well-formed XML. The
        // page is added before the app starts.
        addPages(base::concat(R"(<page url="Own" className="MainPage" module=")", name, R"("><moduleData )",
                              attributes, "/></page>"));
        startAtHome();
        open("Own");
    }
};

TEST_F(HomePage, TheDateChoosesTheModule) {
    platform.clock.setDate(APPEAL_DAY);
    startAtHome();
    EXPECT_TRUE(user.sees("APEL PODPISAŁO JUŻ"));
    user.tapImage("Prc1");
    user.settle();
    EXPECT_EQ(page(), "/PassProcent");

    platform.clock.setDate(TAX_DAY);
    // Going back is enough to have the module chosen anew, so the new date is set first.
    goBack();
    EXPECT_TRUE(user.sees("DO ROZLICZENIA PIT"));
    EXPECT_FALSE(user.findImage("Prc1"));
    user.tapAt(user.findText("GODZIN")->stageBounds().center());
    user.settle();
    EXPECT_EQ(page(), "/PassProcent");

    platform.clock.setDate(SUMMER_DAY);
    goBack();
    user.tapImage("helpModule");
    user.settle();
    EXPECT_EQ(page(), "/HelpingZOK");
}

TEST_F(HomePage, WithTheBonusEveryModuleStaysBetweenTheButtonsAndTheBottomBar) {
    startAtHome();
    AppModel::appData()->hasBonus = true;
    for (const auto& day : {APPEAL_DAY, TAX_DAY, SUMMER_DAY}) {
        open("DayInfo");
        platform.clock.setDate(day);
        open("MainPage");
        // The buttons are stacked upward, so the first one found is the lowest, and the bonus
        // button takes that place.
        const auto lowest = user.findAll<BorderBtn>().front();
        EXPECT_EQ(lowest->label(), "ODBIERZ PREZENT");
        EXPECT_GT(user.findAll<HomeModule>().front()->y(), 0.64 * stageHeight() + 4) << "below the white bar";
        // The month is enough to tell the days apart: both March days show the arrow, the May day
        // the help picture.
        const auto last = user.findImage(day.month == SUMMER_DAY.month ? "helpModule" : "welcomeArrow");
        ASSERT_TRUE(last);
        EXPECT_LE(last->stageBounds().bottom(), stageHeight() - AppModel::bottomHeight() + 0.5);
    }
}

TEST_F(HomePage, TheContactDataIsSentOnceAndAgainOnlyAfterItHasChanged) {
    start();
    AppModel::appData()->user_email = "ola@zok.example";
    open("MainPage");
    // Fields that were not filled in go out as null, so the address keeps its second place among
    // the arguments.
    EXPECT_THAT(server.callsOf("savePerson"),
                ElementsAre(amf::Array{nullptr, "ola@zok.example", nullptr, nullptr}));

    // The restart shows that the app remembers across starts what it has sent.
    start();
    EXPECT_EQ(page(), "/MainPage");
    EXPECT_EQ(server.callsOf("savePerson").size(), 1U);

    open("DayInfo");
    AppModel::appData()->savePersonAgain = true;
    open("MainPage");
    EXPECT_EQ(server.callsOf("savePerson").size(), 2U);
    // The flag must be cleared in the stored record too, or the data would go out again after the
    // next start.
    EXPECT_FALSE(stored().savePersonAgain);
}

TEST_F(HomePage, AMessageInTheAddressShowsForFourSeconds) {
    platform.clock.setDate(SUMMER_DAY);
    startAtHome();
    open("DayInfo");
    openPage("MainPage?showmessage=WALLPAPER_SAVED");
    // The checks at 4 and 5.5 seconds bracket the end of the message, counted from the opening of
    // the address.
    user.wait(4);
    EXPECT_TRUE(seesMessage("WALLPAPER_SAVED"));
    user.wait(1.5);
    EXPECT_EQ(overPage(), "");
}

TEST_F(HomePage, DayInfoStacksItsButtonsUpwardAndLeadsToThePartners) {
    startAtHome();
    tapAndSettle("DZIŚ W ZOK");
    const auto buttons = user.findAll<BorderBtn>();
    ASSERT_EQ(buttons.size(), 3U);
    EXPECT_NEAR(buttons[0]->stageBounds().bottom(), 0.52 * stageHeight(), 1);
    EXPECT_EQ(buttons[1]->bottom(), buttons[0]->y() - 24);
    tapAndSettle("PARTNERZY");
    EXPECT_EQ(page(), "/Partners");
}

TEST_F(HomePage, TheCountdownTicksAndOpensItsPageAtHalfPastEight) {
    openModule("DaysCounter", R"(year="2027" month="3" day="28" url="DayInfo")");
    // From here to 28 March at 20:30 it is 123 days, 2 hours, 3 minutes and 30 seconds, so one
    // second later the cells end in 3 29. Thirty seconds more borrow from the minutes and give 2
    // 59.
    platform.clock.setDate({.year = 2026, .month = 11, .day = 25, .hour = 18, .minute = 26, .second = 30});
    user.wait(1);
    EXPECT_EQ(cells(), "123 2 3 29");
    user.wait(30);
    EXPECT_EQ(cells(), "123 2 2 59");

    // Three seconds before the end: after two the page still stands, after five it has given way
    // to the one in the url.
    platform.clock.setDate({.year = 2027, .month = 3, .day = 28, .hour = 20, .minute = 29, .second = 57});
    user.wait(2);
    EXPECT_EQ(page(), "/Own");
    user.wait(3);
    EXPECT_EQ(page(), "/DayInfo");

    // The target time has passed, so a timer still running would open DayInfo again over this
    // page.
    open("Partners");
    user.wait(3);
    EXPECT_EQ(page(), "/Partners") << "the timer ended with the page";
}

TEST_F(HomePage, ACountdownWithoutAValidDateStandsAtZero) {
    openModule("PitDaysCounter", R"(year="2020" month="3" day="28" url="DayInfo")");
    user.wait(3);
    // Zero must not count as arrival here: the url in the data stays unopened.
    EXPECT_EQ(cells(), "0 0 0 0");
    EXPECT_EQ(page(), "/Own");
}

TEST_F(HomePage, ThePictureModuleIsOnScreen) {
    openModule("ImgModule", R"(texture="imgModule")");
    EXPECT_TRUE(user.findImage("imgModule"));
}

TEST_F(HomePage, TheSocialModuleFallsBackToTheBrowser) {
    openModule("FacebookModule", R"(texture="facebookModule" url="https://social.example/zok")");
    // The first tap opens the page by its id in the social app; with the dialog gone, the second
    // opens the module's url in the browser. One entry in each list shows that neither tap does
    // both.
    user.tapImage("facebookModule");
    platform.social.graphDialogAvailable = false;
    user.tapImage("facebookModule");
    EXPECT_THAT(platform.social.pages, ElementsAre("583930718846"));
    EXPECT_THAT(platform.device.browsed, ElementsAre("https://social.example/zok"));
}

} // namespace
} // namespace zok
