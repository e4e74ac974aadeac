/*
 * Moves sliders by touch and checks their values, events and track size. The first slider sits in
 * a scroller that could take the same drag, and the logs of both are read together, so a stray
 * "scroll" would show up. The thumb is 40 wide on a 440 long slider, leaving 400 of travel for the
 * whole range.
 */
#include "controls/Slider.h"

#include "controls/ControlFixture.h"
#include "controls/ScrollContainer.h"

namespace controls {
namespace {

using Sliders = ControlFixture;

TEST_F(Sliders, FollowTheFingerInStepsAndKeepItFromTheScrollerAround) {
    const auto scroller = stage.add<ScrollContainer>(ScrollOptions{
        .bounds = stage.stageRect(), .horizontal = ScrollPolicy::On, .vertical = ScrollPolicy::On});
    const auto track = box(16, 8);
    const auto slider = scroller->add<Slider>(SliderOptions{.width = 440,
                                                            .height = 70,
                                                            .maximum = 1004,
                                                            .value = 13,
                                                            .step = 10,
                                                            .thumb = {box(40, 40)},
                                                            .minimumTrack = {track}});
    listen(*slider, {"beginInteraction", "change", "endInteraction"});
    listen(*scroller, {"scroll"});

    // At value 13 the thumb starts about 5 from the left, so x = 10 is on it.
    user.tapAt({10, 35});
    EXPECT_EQ(heard(), (Events{"beginInteraction", "endInteraction"}));
    EXPECT_EQ(slider->value(), 13) << "touching the thumb does not move it";

    user.press({220, 35});
    // (220 - 20) / 400 is half of 1004, or 502, which the step of 10 rounds to 500.
    EXPECT_EQ(slider->value(), 500) << "touching the track does";
    EXPECT_EQ(track->y(), 31);
    EXPECT_NEAR(track->right(), 220, 1);
    // Far outside both ways: the slider must keep the touch and stop at its maximum.
    user.moveTo({600, 300});
    user.release();
    EXPECT_EQ(slider->value(), 1004) << "the maximum is in reach even between two steps";
    EXPECT_EQ(heard(), (Events{"beginInteraction", "change", "change", "endInteraction"}));
}

TEST_F(Sliders, AVerticalOneHasItsMinimumAtTheBottom) {
    const auto slider = stage.add<Slider>(
        SliderOptions{.width = 70, .height = 440, .vertical = true, .value = -5, .thumb = {box(40, 40)}});
    // The starting -5 is raised to the minimum.
    EXPECT_EQ(slider->value(), 0);
    user.drag({35, 420}, {0, -100});
    // 100 of the 400 travel is a quarter of the range, and dragging up raises the value.
    EXPECT_DOUBLE_EQ(slider->value(), 25);
}

} // namespace
} // namespace controls
