/*
 * Checks how the server's answer becomes the count given to the listener, and when the count kept
 * in AppData stands in for it. A test sets the answer, calls refresh(), lets a second pass and
 * then empties `heard`, so a count reported twice would show.
 */
#include "zok/model/PeopleCount.h"
#include "zok/ModelFixture.h"
#include "zok/utils/data/AppData.h"

#include <cmath>
#include <limits>

namespace zok {
namespace {

using testing::ElementsAre;

constexpr const char* COUNT_METHOD = "numberOfPeopleWhoTookPartInTheCharityActionLunvar";

class PeopleCountTest : public ModelFixture {
protected:
    // The member `count` is constructed before this body runs; the record set here is there for
    // refresh().
    PeopleCountTest() { AppModel::appData() = std::make_shared<AppData>(); }

    /// The counts that the user of the count was given.
    std::vector<std::int32_t> heard;
    PeopleCount count{&scope, {scope, [this](std::int32_t taken) { heard.push_back(taken); }}};
};

TEST_F(PeopleCountTest, TheStoredCountStandsInOnceForAServerThatGivesNone) {
    for (const bool offline : {true, false}) {
        server.offline = offline;
        server.setFault(COUNT_METHOD);
        count.refresh();
        platform.advance(1000);
        // 65080 is the count in a fresh record. It is expected once whether the server is out of
        // reach or answers with a fault.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(65080)) << "offline " << offline;
    }
}

TEST_F(PeopleCountTest, ANumberFrom0ToTheLargest32BitIntegerIsACountCutToItsWholePart) {
    AppModel::appData()->inChallengeNow = 712;
    const double huge = 1e300;
    // The range is checked before the fraction is cut: 2147483647.5 and -0.5 are refused, although
    // their whole parts would fit, while 3.5 gives 3. Refused answers leave the stored 712.
    const std::pair<amf::Value, std::int32_t> answers[] = {
        {0, 0},
        {2147483647.0, 2147483647},
        {" 4200 ", 4200},
        {-5, 712},
        {"-5", 712},
        {3.5, 3},
        {"3.5", 3},
        {2147483647.5, 712},
        {-0.5, 712},
        {huge, 712},
        {2147483648.0, 712},
        {std::numeric_limits<double>::infinity(), 712},
        {std::nan(""), 712},
        {"12a", 712},
    };
    for (const auto& [answer, expected] : answers) {
        // Reset in each round, because an accepted count is stored and would replace the fallback
        // of the next.
        AppModel::appData()->inChallengeNow = 712;
        server.setResult(COUNT_METHOD, answer);
        count.refresh();
        platform.advance(1000);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected)) << testing::PrintToString(answer.text());
        EXPECT_EQ(AppModel::appData()->inChallengeNow, expected);
        EXPECT_EQ(AppModel::inChallengeNow(), expected);
    }
}

} // namespace
} // namespace zok
