/*
 * Switches between two registered screens and checks positions during and after the slide. A
 * screen is made by its factory when shown, and the one it replaces must be gone once the slide
 * ends.
 */
#include "controls/ScreenNavigator.h"

#include "controls/ControlFixture.h"

namespace controls {
namespace {

class Navigator : public ControlFixture {
protected:
    Navigator() {
        for (const char* id : {"menu", "content"})
            navigator->addScreen(id, [] { return box(100, 100); });
        navigator->showScreen("menu");
    }

    // Initialised before the constructor body runs, which already uses it.
    std::shared_ptr<ScreenNavigator> navigator = stage.add<ScreenNavigator>();
};

TEST_F(Navigator, SlidesForwardToANewScreenAndBackToTheOneBefore) {
    EXPECT_EQ(navigator->activeScreen()->x(), 0);
    // The side is 1 when the new screen comes from the right and -1 when it returns from the left.
    for (const auto& [id, side] : {std::pair{"content", 1}, {"menu", -1}, {"content", 1}}) {
        const auto old = navigator->activeScreen();
        navigator->showScreen(id);
        user.wait(0.2);
        EXPECT_GT(navigator->activeScreen()->x() * side, 0);
        EXPECT_LT(old->x() * side, 0);
        user.wait(0.25);
        EXPECT_EQ(navigator->activeScreen()->x(), 0);
        EXPECT_FALSE(old->isAlive());
    }
}

TEST_F(Navigator, EndsWithOneScreenInPlaceHoweverFastItIsSwitched) {
    // 0.05 s is too short for a slide to finish. The repeated "menu" and the unknown "nowhere"
    // must change nothing.
    for (const char* id : {"content", "menu", "menu", "content", "nowhere"}) {
        navigator->showScreen(id);
        user.wait(0.05);
    }
    user.settle();
    EXPECT_EQ(navigator->activeScreenId(), "content");
    ASSERT_EQ(navigator->children().size(), 1U);
    EXPECT_EQ(navigator->children()[0]->x(), 0);
}

} // namespace
} // namespace controls
