/*
 * Drives a scroller with simulated touches and checks where the content ends up and which swipes
 * it reports. The fixture builds a stage with one scroller and records the data of each
 * END_INTERACTION event, so a test can compare positions and velocities after a gesture. The last
 * test needs no stage and checks the velocity averaging by itself.
 */
#include "zok/view/ui/controls/AppScrollContainer.h"

#include "display/Quad.h"
#include "support/StageTest.h"

namespace zok {
namespace {

class AppScroller : public test::StageTest {
protected:
    AppScroller() {
        // As wide as the viewport but 4000 taller, so any sideways pull is already past the edge
        // while vertical drags have room.
        scroller->add<display::Quad>(600, 5000);
        scroller->validate();
        scroller->addEventListener(
            AppScrollContainer::END_INTERACTION,
            {stage, [this](base::Event& event) { swipes.push_back(event.dataAs<Swipe>()); }});
    }

    std::shared_ptr<AppScrollContainer> scroller = stage.add<AppScrollContainer>(
        controls::ScrollOptions{.bounds = {0, 0, 600, 1000}, .horizontal = controls::ScrollPolicy::On});
    std::vector<Swipe> swipes;
};

TEST_F(AppScroller, KeepsToTheAxisThatStartedAndTheHorizontalOneWinsATie) {
    user.press({300, 800});
    // Both axes start in this one move, and horizontal wins even though the finger went 40 up and
    // only 20 sideways.
    user.moveTo({280, 760});
    user.moveTo({200, 300}, 10);
    // Counted from where the drag started, not from the press: 280 - 200 = 80, halved past the
    // edge.
    EXPECT_EQ(scroller->horizontalScrollPosition(), 40);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    user.release();
    user.settle();

    user.press({300, 800});
    user.moveTo({300, 780});
    user.moveTo({10, 680}, 10);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    EXPECT_EQ(scroller->verticalScrollPosition(), 100);
}

TEST_F(AppScroller, EveryLiftedFingerTellsItsLastVelocityButACancelledOneDoesNot) {
    user.tapAt({300, 300});
    user.flick({100, 300}, {200, -20});
    user.press({100, 300});
    user.moveTo({400, 300}, 2);
    stage.touches().cancelAll();

    ASSERT_EQ(swipes.size(), 2U);
    EXPECT_EQ(swipes[0].velocityX, 0);
    EXPECT_NEAR(swipes[1].velocityX, 3, 0.01);
    EXPECT_NEAR(swipes[1].velocityY, -0.3, 0.01);
}

TEST_F(AppScroller, AListenerThatDisablesItLeavesTheContentWhereTheFingerDid) {
    scroller->addEventListener(AppScrollContainer::END_INTERACTION,
                               {stage, [&] { scroller->setEnabled(false); }});
    user.flick({100, 300}, {200, 0});
    // Changing the content while disabled must not move it either.
    scroller->items()[0]->setHeight(4000);
    EXPECT_TRUE(user.settle());
    EXPECT_EQ(scroller->horizontalScrollPosition(), -75);

    scroller->setEnabled(true);
    user.settle();
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
}

TEST_F(AppScroller, OneAxisSpringsBackWhileTheOtherIsThrown) {
    user.flick({100, 300}, {200, 0});
    // Starts without settling first, so the sideways spring back is still due.
    user.flick({300, 800}, {0, -200});
    user.settle();
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    EXPECT_GT(scroller->verticalScrollPosition(), 1000);
}

TEST(ThrowVelocity, WeighsTheLatestSampleAndUpToFourBeforeIt) {
    controls::FingerSpeed speed;
    speed.sample(3);
    speed.sample(5);
    // A zero precedes the first sample and takes the oldest weight, 1.
    EXPECT_DOUBLE_EQ(speed.weighted(), (2.33 * 5 + 1 * 0 + 1.33 * 3) / (2.33 + 1 + 1.33));
    for (const double velocity : {7, 11, 13, 17})
        speed.sample(velocity);
    // Only 5, 7, 11 and 13 remain before 17; the zero and the 3 have dropped out.
    EXPECT_DOUBLE_EQ(speed.weighted(), (2.33 * 17 + 5 + 1.33 * 7 + 1.66 * 11 + 2 * 13) / 8.32);
}

} // namespace
} // namespace zok
