/*
 * Plays random events against the app in two ways: seeded runs of a set length, with a health
 * check at intervals, and one run that ends once the registered page classes have all appeared or
 * its events are used up. Environment variables alter the seeds and length of the first way only.
 */
#include "journeys/monkey/Monkey.h"

#include "base/Text.h"

#include <cstdlib>

namespace test {
namespace {

constexpr int EVENTS_BETWEEN_CHECKS = 500;

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? base::toInt32(text) : otherwise;
}

class MonkeyRun : public testing::TestWithParam<int> {};

// To play on with other seeds, or for longer, set MONKEY_SEED (the first), MONKEY_SEEDS and MONKEY_EVENTS.
TEST_P(MonkeyRun, LeavesTheAppWorking) {
    Monkey monkey(GetParam());
    const int events = setting("MONKEY_EVENTS", 1500);
    for (int event = 1; event <= events && !HasFailure(); ++event) {
        monkey.act();
        // With 1500 events the checks come after 500, 1000 and 1500; the second condition covers
        // totals that 500 does not divide.
        if (event % EVENTS_BETWEEN_CHECKS == 0 || event == events)
            monkey.checkHealth();
    }
}

// testing::Range leaves out its end, so the defaults give seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun,
                         testing::Range(setting("MONKEY_SEED", 1),
                                        setting("MONKEY_SEED", 1) + setting("MONKEY_SEEDS", 4)),
                         testing::PrintToStringParamName());

TEST(Monkey, GetsToEveryKindOfPage) {
    constexpr int MOST_EVENTS = 5000;
    Monkey monkey(0);
    for (int event = 0; event < MOST_EVENTS && !monkey.hasReachedEveryClass(); ++event)
        monkey.act();
    monkey.checkHealth();
    EXPECT_THAT(monkey.classesNotReached(), testing::IsEmpty());
}

} // namespace
} // namespace test
