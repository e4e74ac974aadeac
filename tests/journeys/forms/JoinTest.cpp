/*
 * Fills in and sends the form for joining a campaign, and watches three things together: the
 * message shown, the calls the server receives and the count of people who joined. The form opens
 * with name and address already filled in, so tests change only the fields they are about.
 */
#include "FormJourney.h"

namespace zok {
namespace {

using testing::ElementsAre;

constexpr const char* JOIN = "DOŁĄCZ TERAZ";
constexpr std::size_t EMAIL = 2;

class Joining : public test::FormJourney {
protected:
    // The record is filled before the form opens, because the form takes its first values from it.
    // Of the three words in the contact only two arrive in the call, as "Łucja" and "Żak".
    void SetUp() override {
        startAtHome();
        record().user_contact = "Łucja Żak Nowak";
        record().user_email = "lucja@example.org";
        AppModel::inChallengeNow() = 100;
        tapAndSettle("DZIŚ W ZOK");
        tapAndSettle("AKCJA LUNVAR");
    }

    void openAndConsent() {
        tapAndSettle(JOIN);
        tick(0);
        tick(1);
    }
};

TEST_F(Joining, ThanksAndLeadsBackTheFirstTimeAndRefusesTheSameAddressTheSecond) {
    openAndConsent();
    fillIn(3, "Hel");
    user.tap(JOIN);
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_FORM_SUCCESS"); }));
    // A second tap after success must not send again; the single expected call below proves it.
    user.tap(JOIN);
    user.wait(5);
    EXPECT_THAT(page(), testing::MatchesRegex("/Lunvar(/.*)?"));
    EXPECT_EQ(record().inChallengeNow, 101);
    EXPECT_THAT(server.callsOf("joinForLunvar"),
                ElementsAre(amf::Array{"Łucja", "Żak", "lucja@example.org", "Hel", "", 1}));

    openAndConsent();
    user.tap(JOIN);
    dismissMessage("FORM_EMAIL_ERROR");
    EXPECT_EQ(AppModel::inChallengeNow(), 101);
    fillIn(EMAIL, "zak@example.org");
    user.tap(JOIN);
    dismissMessage("SEND_FORM_SUCCESS");
    EXPECT_EQ(AppModel::inChallengeNow(), 102);
}

TEST_F(Joining, NeedsAnAddressAndBothConsents) {
    tapAndSettle(JOIN);
    tick(0);
    user.tap(JOIN);
    dismissMessage("FORM_VALIDATE_FALSE");
    EXPECT_TRUE(shows("checkBoxRed"));
    EXPECT_FALSE(shows("borderTextureAlert"));

    tick(1);
    fillIn(EMAIL, "");
    user.tap(JOIN);
    dismissMessage("FORM_VALIDATE_FALSE");
    EXPECT_TRUE(shows("borderTextureAlert"));
    EXPECT_THAT(server.callsOf("joinForLunvar"), testing::IsEmpty());
}

TEST_F(Joining, EveryKindOfFailureLeavesTheFormUsableWithWhatWasTyped) {
    // Being offline comes last, since nothing in the loop switches it off again.
    const std::function<void()> failures[] = {[&] { server.setFault("joinForLunvar"); },
                                              [&] { server.setResult("joinForLunvar", nullptr); },
                                              [&] { server.offline = true; }};
    openAndConsent();
    for (const auto& arrangeFailure : failures) {
        arrangeFailure();
        // fillIn also asserts that the field can be edited, so a form left locked by the failure
        // before shows up here.
        fillIn(3, "Hel");
        user.tap(JOIN);
        dismissMessage("FORM_SEND_ERROR");
        EXPECT_EQ(typed(), (Texts{"Łucja", "Żak", "lucja@example.org", "Hel", ""}));
        EXPECT_TRUE(user.sees(JOIN));
    }
    EXPECT_EQ(AppModel::inChallengeNow(), 100);
}

TEST_F(Joining, DoesNotTurnAnUnknownCountIntoOnePerson) {
    openAndConsent();
    // 0 stands for a count that is not known: a successful join leaves it at 0 rather than making
    // it 1.
    AppModel::inChallengeNow() = 0;
    user.tap(JOIN);
    ASSERT_TRUE(user.waitUntil([&] { return seesMessage("SEND_FORM_SUCCESS"); }));
    EXPECT_EQ(AppModel::inChallengeNow(), 0);
}

} // namespace
} // namespace zok
