/*
 * Covers the count of people who signed the appeal: how it comes from the server, is kept in the
 * user record and appears as digit cells, words and grouped text. The journeys change the server's
 * answer, wait 12 seconds so that the counter has asked again, and compare the cells with what is
 * stored. The GroupFormat tests call the formatting functions directly, without starting the app.
 */
#include "HomeJourney.h"
#include "zok/view/pages/lunvar/GroupFormat.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <limits>
#include <tuple>

namespace zok {
namespace {

using PeopleCounting = HomeJourney;

TEST_F(PeopleCounting, TheCounterFollowsTheServerAndRemembersItsCountOffline) {
    server.offline = true;
    startAtHome();
    // With no answer and nothing stored yet, the counter falls back to a built-in 65080.
    EXPECT_EQ(cells(), "6 5 0 8 0 osób");

    server.offline = false;
    // The fraction is cut off, not rounded: rounding would already give the 100000 of the next
    // step.
    server.setResult(COUNT_METHOD, 99999.7);
    user.wait(12);
    EXPECT_EQ(cells(), "9 9 9 9 9 osób");
    // A number sent as text counts as well, and this one needs a cell more than the last.
    server.setResult(COUNT_METHOD, "100000");
    user.wait(12);
    EXPECT_EQ(cells(), "1 0 0 0 0 0 osób");

    server.offline = true;
    // Still offline, so the number after the restart can come only from the stored record.
    start();
    EXPECT_EQ(cells(), "1 0 0 0 0 0 osób");
}

// "65 082 osoby" and "65 080 osób": the last cell and the verb above the cells agree with the number.
TEST_F(PeopleCounting, TheWordsAroundTheCountFollowIt) {
    server.setResult(COUNT_METHOD, 65082);
    startAtHome();
    EXPECT_EQ(cells(), "6 5 0 8 2 osoby");
    EXPECT_TRUE(user.sees("APEL PODPISAŁY JUŻ"));
    // 65112 ends in 2 but also in 12, and so takes "osób"; 24 ends in 4 and is no teen, so it
    // takes "osoby"; 1 has a form of its own for both the word and the verb.
    for (const auto& [count, shown, line] : {std::tuple{65112, "6 5 1 1 2 osób", "APEL PODPISAŁO JUŻ"},
                                             {1, "1 osoba", "APEL PODPISAŁA JUŻ"},
                                             {24, "2 4 osoby", "APEL PODPISAŁY JUŻ"}}) {
        server.setResult(COUNT_METHOD, count);
        user.wait(12);
        EXPECT_EQ(cells(), shown);
        EXPECT_TRUE(user.sees(line)) << count;
    }
}

TEST_F(PeopleCounting, AResultThatIsNoNumberLeavesTheStoredCount) {
    server.setResult(COUNT_METHOD, 712);
    startAtHome();
    // These arrive as successful results, so the value itself has to be checked. A careless
    // conversion could turn null or empty text into 0, or true into 1, and overwrite the 712.
    for (const amf::Value& result : amf::Array{nullptr, true, "", "error", amf::Object{{"count", 5}},
                                               std::numeric_limits<double>::quiet_NaN(), -5}) {
        server.setResult(COUNT_METHOD, result);
        user.wait(12);
        EXPECT_EQ(cells(), "7 1 2 osób");
        EXPECT_EQ(stored().inChallengeNow, 712);
    }
}

TEST_F(PeopleCounting, AnAnswerAfterLeavingIsStoredAndNothingAsksAgain) {
    // The summer home page has no counter, so the single call expected below must come from the
    // visit under the appeal date.
    platform.clock.setDate(SUMMER_DAY);
    startAtHome();
    open("DayInfo");
    platform.clock.setDate(APPEAL_DAY);
    server.setResult(COUNT_METHOD, 70000);
    // Slow, but not silent for long enough to be given up.
    server.latencyMs = platform::Network::TIMEOUT_MS - 3000;
    openPage("MainPage");
    user.wait(1);
    openPage("DayInfo");
    // Thirty seconds cover the late answer and leave time for further requests, if anything still
    // asked.
    user.wait(30);
    EXPECT_EQ(stored().inChallengeNow, 70000);
    EXPECT_EQ(server.callsOf(COUNT_METHOD).size(), 1U);
    EXPECT_EQ(cells(), "");
}

TEST_F(PeopleCounting, TheCounterExplainsItselfAndLeadsToTheCampaignWithoutAnotherCall) {
    server.setResult(COUNT_METHOD, 1234567);
    startAtHome();
    user.tapImage("fruitsHelpBtn");
    user.wait(7.5);
    EXPECT_TRUE(seesMessage("PEOPLE_COUNTER_POPUP"));
    user.wait(1);
    EXPECT_EQ(overPage(), "");

    user.tapAt(user.findText("osób")->stageBounds().center());
    user.settle();
    EXPECT_EQ(page(), "/Lunvar");
    EXPECT_TRUE(user.sees("1 234 567"));
    // One call serves the whole journey: the campaign page shows the count that the home page has
    // fetched.
    EXPECT_EQ(server.callsOf(COUNT_METHOD).size(), 1U);
}

TEST_F(PeopleCounting, TheCampaignPageDrawsTheStoredCountOnceWhenTheServerFails) {
    platform.clock.setDate(SUMMER_DAY);
    server.setFault(COUNT_METHOD);
    // The server fails in two ways: first it answers with a fault, then it cannot be reached.
    for (const bool offline : {false, true}) {
        server.offline = offline;
        startAtHome();
        open("Lunvar");
        // The count must not be drawn a second time when the failure comes in, and the loader must
        // not keep turning.
        EXPECT_THAT(user.texts(), testing::Contains("65 080").Times(1));
        EXPECT_TRUE(user.findAll<LoaderCircle>().empty());
    }
}

TEST(GroupFormat, DigitsStandInThreesFromTheRight) {
    EXPECT_EQ(groupDigits(999), "999");
    EXPECT_EQ(groupDigits(1000), "1 000");
    EXPECT_EQ(groupDigits(-100000), "-100 000");
    // Plain negation would overflow here, as the positive value does not fit into an int.
    EXPECT_EQ(groupDigits(std::numeric_limits<int>::min()), "-2 147 483 648");
}

TEST(GroupFormat, TheWordForPeopleGoesWithTheCount) {
    // The sign does not matter: -3 goes with 3. Endings 2 to 4 take "osoby" except in the teens,
    // so 22 and 104 do, but 12, 112 and 65113 do not. 21 takes "osób", since only 1 itself is
    // singular. The smallest 32-bit number ends in 48 and goes by its 8.
    for (const auto& [count, word] : {std::pair<std::int64_t, std::string_view>{1, "osoba"},
                                      {2, "osoby"},
                                      {4, "osoby"},
                                      {22, "osoby"},
                                      {104, "osoby"},
                                      {65082, "osoby"},
                                      {-3, "osoby"},
                                      {0, "osób"},
                                      {5, "osób"},
                                      {11, "osób"},
                                      {12, "osób"},
                                      {14, "osób"},
                                      {21, "osób"},
                                      {112, "osób"},
                                      {65080, "osób"},
                                      {65113, "osób"},
                                      {-1, "osoba"},
                                      {std::numeric_limits<std::int32_t>::min(), "osób"}})
        EXPECT_EQ(people(count), word) << count;
}

} // namespace
} // namespace zok
