/*
 * Drives buttons, a check box and a toggle group with simulated fingers on a test stage, then
 * compares the recorded events with the visible state. Controls are added to the stage first and
 * listened to next, since only later events are logged. Asking for the log also empties it, so an
 * expectation covers just what happened since the previous one.
 */
#include "controls/CheckBox.h"
#include "controls/ControlFixture.h"
#include "controls/ToggleGroup.h"

namespace controls {
namespace {

using Buttons = ControlFixture;

TEST_F(Buttons, TriggerOnlyWhenTheFingerIsLiftedOverThem) {
    const auto pressedSkin = box(1, 1);
    // The button takes its 200 by 100 size from the skin, and the 1 by 1 pressed skin must be
    // stretched to match.
    const auto button = stage.add<Button>(ButtonOptions{.skin = box(200, 100), .pressedSkin = pressedSkin});
    listen(stage, {"triggered"});

    user.press({50, 50});
    EXPECT_TRUE(pressedSkin->visible());
    EXPECT_EQ(pressedSkin->bounds(), (base::Rect{0, 0, 200, 100}));
    // x = 400 is outside the 200 wide button, so the pressed look goes while the finger is still
    // down.
    user.moveTo({400, 50});
    EXPECT_FALSE(pressedSkin->visible());
    user.release();
    EXPECT_EQ(heard(), Events{}) << "lifted elsewhere";

    user.press({50, 50});
    platform.window.touched.emit({0, display::TouchPhase::Cancelled, {50, 50}});
    EXPECT_EQ(heard(), Events{}) << "cancelled";
    EXPECT_FALSE(button->isPressed());

    user.press({50, 50});
    // Disabling has to drop the press for good: enabling again before the lift must not revive it.
    button->setEnabled(false);
    button->setEnabled(true);
    user.release();
    EXPECT_EQ(heard(), Events{}) << "disabled on the way";

    user.press({50, 50});
    // The second finger has id 1 and is lifted first, yet the pair may give only one event.
    user.press({60, 60}, 1);
    user.release(1);
    user.release();
    EXPECT_EQ(heard(), Events{"triggered"}) << "two fingers make one tap";
}

TEST_F(Buttons, TakeTheSizeOfTheirContentAtOnceAndPlaceTheIcon) {
    const auto icon = box(20, 80);
    const auto button = stage.add<Button>(ButtonOptions{.label = "DALEJ",
                                                        .format = {"zok_40", 30},
                                                        .icon = icon,
                                                        .iconPosition = IconPosition::Right,
                                                        .gap = 10,
                                                        .padding = Padding::all(5)});
    const base::Rect text = user.findText("DALEJ")->textBounds();
    // Left padding, label, gap, icon and right padding add up to the width. The height follows the
    // taller icon: 80 + 2 * 5 = 90. Both are read with no frame in between.
    EXPECT_DOUBLE_EQ(button->width(), 5 + text.width + 10 + 20 + 5);
    EXPECT_EQ(button->height(), 90);

    button->setWidth(400);
    EXPECT_EQ(button->scaleX(), 1);
    // Label, gap and icon are text.width + 30 wide together and centred on 200, so the icon ends
    // half of that to the right of the centre.
    EXPECT_NEAR(icon->right(), 200 + (text.width + 30) / 2, 1e-6) << "centred together with the label";

    icon->setHeight(120);
    EXPECT_EQ(button->height(), 130);
}

TEST_F(Buttons, ALongLabelShrinksIntoAGivenSize) {
    const std::string label = "bardzo długi napis na małym przycisku";
    const auto button = stage.add<Button>(
        ButtonOptions{.width = 150, .height = 50, .label = label, .format = {"zok_40", 40}});
    const auto field = user.findText(label);
    EXPECT_TRUE(button->bounds().contains(field->transform().map(field->textBounds())));
}

TEST_F(Buttons, ACheckBoxWrapsItsLabelAndKeepsANewClearPictureAcrossToggles) {
    const auto ticked = box(40, 40);
    const auto check = stage.add<CheckBox>(ButtonOptions{.width = 240,
                                                         .label = "Zgoda na przetwarzanie danych osobowych",
                                                         .format = {"zok_40", 36},
                                                         .icon = box(40, 40),
                                                         .selectedIcon = ticked});
    EXPECT_GT(check->height(), 70);
    const auto red = box(40, 40);
    // The picture is replaced while the box is clear, so it must hide when ticked and come back
    // when cleared.
    check->setIcon(red);

    user.tap(check->label());
    EXPECT_TRUE(check->isSelected() && ticked->visible() && !red->visible());
    user.tap(check->label());
    EXPECT_TRUE(!check->isSelected() && !ticked->visible() && red->visible());
    EXPECT_EQ(red->x(), 0);
}

TEST_F(Buttons, AGroupKeepsAtMostOneSelectedAndTellsOncePerChange) {
    ToggleGroup group;
    const auto first = stage.add<ToggleButton>(ButtonOptions{.width = 100, .height = 100});
    const auto second = stage.add<ToggleButton>(ButtonOptions{.width = 100, .height = 100});
    // Both buttons start at the origin; moving one down lets each be tapped separately.
    second->setY(100);
    group.addItem(first);
    group.addItem(second);
    listen(group, {"change"});

    user.tap(*first);
    // Moving the selection clears one button and sets another, but must be told as one change.
    user.tap(*second);
    EXPECT_EQ(heard(), (Events{"change", "change"}));
    EXPECT_EQ(group.selectedItem(), second);
    EXPECT_FALSE(first->isSelected());

    // Tapping the selected button clears it, so the group may end up with nothing selected.
    user.tap(*second);
    EXPECT_EQ(heard(), Events{"change"});
    EXPECT_EQ(group.selectedItem(), nullptr);
}

} // namespace
} // namespace controls
