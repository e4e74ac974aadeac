/*
 * Walks through the challenge pages with taps and swipes, and judges them by the words on the
 * stage, the page address, the values in AppModel and the number of requests the server got. Tests
 * that call startWith replace the module with items of their own, while the others use what the
 * server has already. The steps within a test build on each other, since each starts on the page
 * where the last one ended.
 */
#include "base/Text.h"
#include "support/app/AppRun.h"
#include "zok/view/Design.h"
#include "zok/view/pages/lunvar/ChallengeBar.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {
namespace {

constexpr const char* PICTURE = "/files/challenges/md/aleja-lip.png";

std::string challenge(std::string_view picture, std::string_view target) {
    return base::concat(R"(<item><content><image><md width="640" height="380">)", picture, "</md></image>",
                        target, "</content></item>");
}

class Challenges : public test::AppTest {
protected:
    void startWith(const std::string& items) {
        // Replaced before the app starts, so that no earlier content can have been loaded.
        server.setModule("challenges", "<data>" + items + "</data>");
        startAtHome();
        open("ChallengesMain");
    }

    // A negative distance swipes on to the next challenge, a positive one back. Settling lets the
    // page come to rest before the next check.
    void drag(double distance) {
        user.drag({320, 500}, {distance, 0});
        user.settle();
    }

    // Fits only numbers that take this Polish plural, such as 5 or 70 000; the captions for 1 and
    // 2 002 are worded differently.
    bool seesTarget(std::string_view people) {
        return user.sees(base::concat("jeśli ", people, " osób\nwłączy się do akcji"));
    }
};

TEST_F(Challenges, FollowOneAnotherByButtonsAndSwipesWithTheCampaignBeforeTheFirst) {
    startAtHome();
    open("DayInfo");
    // With a live count of zero the page shows the stored one, 65.08 tys.; the 66500 set further
    // down is shown instead, as 66.5 tys.
    AppModel::inChallengeNow() = 0;
    tapAndSettle("WYZWANIA");
    EXPECT_TRUE(seesTarget("70 000"));
    EXPECT_TRUE(user.sees("70 tys."));
    EXPECT_TRUE(user.sees("65.08 tys.")) << "the stored count";
    EXPECT_DOUBLE_EQ(AppModel::aplaPrc(), 0.7);

    AppModel::inChallengeNow() = 66500;
    tapAndSettle("NASTĘPNE");
    EXPECT_TRUE(seesTarget("80 000"));
    EXPECT_TRUE(user.sees("66.5 tys."));
    // The first swipe goes from 80 000 to 100 000, which is the last, so the second swipe and the
    // button must change nothing. Two steps back then reach 70 000.
    drag(-200);
    drag(-200);
    tapAndSettle("NASTĘPNE");
    EXPECT_TRUE(seesTarget("100 000"));

    drag(200);
    tapAndSettle("POPRZEDNIE");
    EXPECT_TRUE(seesTarget("70 000"));
    tapAndSettle("POPRZEDNIE");
    EXPECT_EQ(page(), "/Lunvar");
    EXPECT_EQ(AppModel::aplaPrc(), 0);

    open("ChallengesMain");
    drag(200);
    EXPECT_EQ(page(), "/Lunvar");
    // The challenges were opened twice, but the second visit used the module already loaded.
    EXPECT_EQ(server.requestCount("/pl/challenges"), 1);
}

// From DZIŚ W ZOK the way back leads there again, from any challenge; opened from the campaign, to the
// campaign.
TEST_F(Challenges, LeadBackToWhereTheyWereOpenedFrom) {
    startAtHome();
    open("DayInfo");
    tapAndSettle("WYZWANIA");
    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/DayInfo");
    tapAndSettle("WYZWANIA");
    tapAndSettle("NASTĘPNE");
    drag(-200);
    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/DayInfo");

    // Opened by name and not by the button, they lead to the campaign even though /DayInfo was the
    // page before.
    open("ChallengesMain");
    tapAndSettle("NASTĘPNE");
    tapAndSettle("POWRÓT");
    EXPECT_EQ(page(), "/Lunvar");
}

TEST_F(Challenges, TheirCaptionsAgreeWithTheNumberOfPeople) {
    // Polish goes by the last digits: 2 002 ends in 2 and takes "osoby" with a plural verb, while
    // 1 takes the singular.
    startWith(challenge(PICTURE, "<target>2002</target>") + challenge(PICTURE, "<target>1</target>"));
    EXPECT_TRUE(user.sees("jeśli 2 002 osoby\nwłączą się do akcji"));
    drag(-200);
    EXPECT_TRUE(user.sees("jeśli 1 osoba\nwłączy się do akcji"));
}

TEST_F(Challenges, CanBeLeftAtAnyMomentOfLoading) {
    startAtHome();
    // Makes each visit ask the server again, hence the five requests at the end, one for each
    // moment of leaving.
    AppModel::alwaysRefreshData() = true;
    server.latencyMs = 500;
    for (const double seconds : {0.5, 1.2, 1.7, 2.2, 2.7}) {
        openPage("ChallengesMain");
        user.wait(seconds);
        goBack();
        user.wait(2);
        EXPECT_EQ(page(), "/Lunvar") << seconds;
        EXPECT_EQ(AppModel::aplaPrc(), 0) << seconds;
    }
    EXPECT_EQ(server.requestCount("/pl/challenges"), 5);
}

TEST_F(Challenges, WithoutANetworkThePanelSaysSoAndLeadsBackAndALaterVisitLoads) {
    startAtHome();
    const std::string note = Model::getWord("NO_CONTENT");
    server.offline = true;
    openPage("ChallengesMain");
    ASSERT_TRUE(user.waitUntil([&] { return user.sees(note); }));
    // A minute later the note must still stand on the page itself, with no popup above it and no
    // loader still turning.
    user.wait(60);
    ASSERT_TRUE(user.sees(note));
    EXPECT_EQ(overPage(), "");
    EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
    // On the panel, between the introduction and the bottom bar.
    const auto texts = user.findAll<TextField>();
    const auto introduction = std::ranges::find_if(
        texts, [](const auto& field) { return base::contains(field->text(), "Zobacz, czego"); });
    ASSERT_NE(introduction, texts.end());
    const Rect shown = user.findText(note)->stageBounds();
    EXPECT_GT(shown.y, (*introduction)->stageBounds().bottom());
    // The top of the bottom bar is reckoned as the stage height less the height of the header.
    EXPECT_LT(shown.bottom(), stageHeight() - headerHeight());
    // With no challenges loaded there is no next one to go to, but the way back to the campaign
    // must still work.
    tapAndSettle("NASTĘPNE");
    EXPECT_EQ(page(), "/ChallengesMain");
    tapAndSettle("POPRZEDNIE");
    EXPECT_EQ(page(), "/Lunvar");

    server.offline = false;
    tapAndSettle("WYZWANIA");
    EXPECT_TRUE(seesTarget("70 000"));
    EXPECT_FALSE(user.sees(note));
}

TEST_F(Challenges, DamagedOnesDoNotStandInTheWayOfTheOthers) {
    // All four items become pages, even the bare one. Two swipes from it pass the target of 5 and
    // stop at the item without a target, which reads as 0; a third reaches 2 500.
    startWith("<item/>" + challenge("/files/none.png", "<target>5</target>") + challenge(PICTURE, "") +
              challenge(PICTURE, "<target>2500</target>"));
    drag(-200);
    drag(-200);
    EXPECT_TRUE(seesTarget("0"));
    EXPECT_EQ(user.findAll<ChallengeBar>().size(), 1U);
    drag(-200);
    EXPECT_TRUE(seesTarget("2 500"));
    EXPECT_TRUE(user.sees("2.5 tys."));
}

} // namespace
} // namespace zok
