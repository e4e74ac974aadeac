/*
 * Checks centring a rectangle in an area and the spread of random whole numbers, using scripted
 * random values for the latter.
 */
#include "corvalune/utils/MMath.h"

#include "display/Quad.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace corvalune {
namespace {

TEST(MMath, CoversOrFitsAnAreaAndIgnoresWhereTheAreaLies) {
    const base::Rect picture{0, 0, 100, 50};
    const base::Rect area{30, 30, 200, 200};
    // Covering needs a scale of 4, the larger of 200 / 100 and 200 / 50. The 400 width then
    // overhangs by 100 on either side, and the area's own 30, 30 is not added.
    EXPECT_EQ(MMath::getCenteredRectangle(picture, area), (base::Rect{-100, 0, 400, 200}));
    EXPECT_EQ(MMath::getCenteredRectangle({}, area), base::Rect());

    display::Quad quad(100, 50);
    MMath::setInCenteredRectangle(quad, picture, area, MMath::Fit::Min);
    // Fitting takes the smaller scale, 2, and leaves 50 above and below.
    EXPECT_EQ(quad.bounds(), (base::Rect{0, 50, 200, 100}));
}

TEST(MMath, RandRangeGivesBothEndsAnEqualShare) {
    test::FakePlatform platform;
    // Three results split the range at thirds, so 0.33 still gives -1 and 0.34 gives 0.
    platform.random.scripted = {0, 0.33, 0.34, 0.66, 0.67, 0.999};
    for (const int expected : {-1, -1, 0, 0, 1, 1})
        EXPECT_EQ(MMath::randRange(-1, 1), expected);
}

} // namespace
} // namespace corvalune
