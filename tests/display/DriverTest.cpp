/*
 * Checks that the test user finds a shown text whether its no-break space is sought as such or as
 * a plain space.
 */
#include "base/Text.h"
#include "display/TextField.h"
#include "support/StageTest.h"

namespace display {
namespace {

using Driver = test::StageTest;

TEST_F(Driver, ReadsANoBreakSpaceAsASpaceInTheTextShownAndInTheTextSought) {
    const std::string bound = base::concat("jedzie z", base::NO_BREAK_SPACE, "domu");
    stage.add<TextField>(600, 60, bound, TextFormat{"zok_60", 40});
    for (const std::string& sought : {bound, std::string("jedzie z domu")}) {
        EXPECT_TRUE(user.sees(sought)) << sought;
        // Drops the 7 bytes of "jedzie ", which leaves z, either kind of space, and domu.
        EXPECT_TRUE(user.seesPart(sought.substr(7))) << sought;
    }
}

} // namespace
} // namespace display
