/*
 * Exercises scroll containers: how items are laid out, how far content may scroll, and how drags,
 * throws, wheel turns and taps share the same touches. Columns of buttons, alone or side by side
 * in a pager, serve as content. Gestures go in through the simulated user, and settling lets the
 * motion end before resting positions are compared. The first stretch of a drag only decides that
 * it is one, so expected positions leave it out.
 */
#include "controls/ScrollContainer.h"

#include "controls/Button.h"
#include "controls/ControlFixture.h"

namespace controls {
namespace {

class Scrollers : public ControlFixture {
protected:
    /// 600 square, holding buttons that are 100 high.
    static std::shared_ptr<ScrollContainer> addColumn(display::Sprite& parent, int buttons) {
        auto column = parent.add<ScrollContainer>(
            ScrollOptions{.bounds = {0, 0, 600, 600}, .layout = {.flow = Flow::Vertical, .stretch = true}});
        for (int count = 0; count < buttons; ++count)
            column->add<Button>(ButtonOptions{.height = 100});
        // Lays out at once, so tests can use positions without waiting for a frame.
        column->validate();
        return column;
    }

    std::shared_ptr<ScrollContainer> addPager() {
        auto pager = stage.add<ScrollContainer>(ScrollOptions{
            .bounds = {0, 0, 600, 600}, .layout = {.flow = Flow::Horizontal}, .snapToPages = true});
        for (int page = 0; page < 3; ++page)
            addColumn(*pager, 30);
        pager->validate();
        return pager;
    }
};

TEST_F(Scrollers, ArrangeTheirItems) {
    struct Case {
        Layout layout;
        std::vector<base::Point> places;
        base::Point maximum;
    };
    const Padding ten = Padding::all(10);
    // The view is 250 by 300 and the items 100 by 50. In the first case three items and two gaps
    // take 160, so they start at (300 - 160) / 2 = 70. In the second, 350 + 20 of padding exceeds
    // 300: centring gives way to the padding and 70 is left to scroll. In the tiled case two items
    // fit a row, 210 wide, so x starts at 20.
    const Case cases[] = {
        {{Flow::Vertical, 5, ten, HAlign::Center, VAlign::Center}, {{75, 70}, {75, 125}, {75, 180}}, {}},
        {{Flow::Vertical, 100, ten, HAlign::Right, VAlign::Center},
         {{140, 10}, {140, 160}, {140, 310}},
         {0, 70}},
        {{Flow::Horizontal, 5, ten}, {{10, 10}, {115, 10}, {220, 10}}, {80, 0}},
        {{Flow::TiledRows, 10, ten, HAlign::Center, VAlign::Center}, {{20, 95}, {130, 95}, {20, 155}}, {}},
        {{Flow::None}, {{}, {}, {}}, {}},
    };
    for (const auto& [layout, places, maximum] : cases) {
        const auto scroller = stage.add<ScrollContainer>(ScrollOptions{{0, 0, 250, 300}, layout});
        for (std::size_t count = 0; count < places.size(); ++count)
            scroller->addChild(box(100, 50));
        scroller->validate();
        for (std::size_t index = 0; index < places.size(); ++index) {
            EXPECT_EQ(scroller->items()[index]->x(), places[index].x);
            EXPECT_EQ(scroller->items()[index]->y(), places[index].y);
        }
        EXPECT_EQ(scroller->maxScrollPosition(), maximum);
    }
}

TEST_F(Scrollers, LayOutAgainByThemselvesAndStayWithinTheirContent) {
    const auto column = addColumn(stage, 10);
    // Ten buttons are 1000 high, so the position is held at 1000 - 600 = 400.
    column->scrollTo({0, 9999});
    EXPECT_EQ(column->verticalScrollPosition(), 400);

    // The content shrinks to 40 + 8 * 100 = 840, which pulls the position back to 240. No validate
    // call is made here: the container has to notice by itself.
    column->items()[0]->setHeight(40);
    column->items()[9]->dispose();
    user.settle();
    EXPECT_EQ(column->items()[1]->y(), 40);
    EXPECT_EQ(column->verticalScrollPosition(), 240);
}

TEST_F(Scrollers, FindItemsThatWerePlacedOutOfOrder) {
    const auto sheet = stage.add<ScrollContainer>(ScrollOptions{.bounds = {0, 0, 600, 600}});
    // Order in the container differs from order on the page, so a search for visible items that
    // relies on sorted places would miss some.
    for (const double y : {3000, 0, 5000, 1000})
        sheet->add<display::Quad>(100, 100)->setY(y);
    for (const auto& item : sheet->items()) {
        sheet->scrollTo({0, item->y()});
        // The item at 5000 cannot reach the top, as scrolling ends at 4500; its real place on the
        // stage is therefore asked for.
        EXPECT_EQ(stage.hitTest(item->stageBounds().center()), item.get());
    }
}

TEST_F(Scrollers, ADragScrollsAndPressesNothingWhileAShakyTapPresses) {
    const auto column = addColumn(stage, 30);
    listen(*column, {"beginInteraction", "triggered", "scrollComplete"});

    // Five units still count as a tap.
    user.drag({300, 450}, {0, -5});
    EXPECT_EQ(heard(), Events{"triggered"});

    user.press({300, 450});
    // Twenty units make it a drag, which must release the button under the finger.
    user.moveTo({300, 430});
    EXPECT_FALSE(user.findAll<Button>()[4]->isPressed());
    user.moveTo({300, 230}, 10);
    // Holding still lets the speed die away, so the release throws nothing and the position stays
    // at exactly 200.
    user.wait(0.2);
    user.release();
    user.settle();
    EXPECT_EQ(column->verticalScrollPosition(), 200);
    EXPECT_EQ(heard(), (Events{"beginInteraction", "scrollComplete"}));
}

TEST_F(Scrollers, AThrowRunsOutAndATouchThatStopsItPressesNothing) {
    const auto column = addColumn(stage, 100);
    listen(*column, {"triggered"});
    user.flick({300, 500}, {0, -200});
    user.wait(0.3);
    const double stoppedAt = column->verticalScrollPosition();
    // The finger itself went 200, so the rest comes from the throw.
    EXPECT_GT(stoppedAt, 500);

    // This touch only stops the throw. The next one finds the column at rest and presses as usual.
    user.tapAt({300, 300});
    EXPECT_TRUE(user.settle());
    EXPECT_EQ(column->verticalScrollPosition(), stoppedAt);
    EXPECT_EQ(heard(), Events{});

    user.tapAt({300, 300});
    EXPECT_EQ(heard(), Events{"triggered"});
}

TEST_F(Scrollers, TheEdgesGiveByHalfAndSpringBackWithoutOvershooting) {
    const auto column = addColumn(stage, 8);
    user.press({300, 100});
    user.moveTo({300, 120});
    // Already at the top, the column follows the 200 pull by half, to -100.
    user.moveTo({300, 320}, 5);
    EXPECT_EQ(column->verticalScrollPosition(), -100);

    std::vector<double> way;
    column->addEventListener("scroll", {stage, [&] { way.push_back(column->verticalScrollPosition()); }});
    user.release();
    user.settle();
    // The way back from -100 must rise steadily and end at 0, with no swing past it.
    EXPECT_TRUE(std::ranges::is_sorted(way));
    EXPECT_EQ(way.back(), 0);

    user.flick({300, 500}, {0, -200});
    EXPECT_TRUE(user.settle());
    // Eight buttons can scroll to 200, so a value over 220 lies past the end before the spring
    // returns it.
    EXPECT_GT(std::ranges::max(way), 220) << "a throw runs past the end";
    EXPECT_EQ(way.back(), 200);
}

TEST_F(Scrollers, ACancelledTouchThrowsNothing) {
    const auto column = addColumn(stage, 100);
    user.press({300, 500});
    user.moveTo({300, 300}, 4);
    stage.touches().cancelAll();
    EXPECT_TRUE(user.settle());
    // Four moves of 50, the first of which only starts the drag, make 150. A lift at this speed
    // would have thrown it further.
    EXPECT_EQ(column->verticalScrollPosition(), 150);
}

TEST_F(Scrollers, AListInAPagerTakesOnlyTheGesturesThatGoItsWay) {
    const auto pager = addPager();
    const auto first = std::static_pointer_cast<ScrollContainer>(pager->items()[0]);

    user.press({500, 500});
    // 50 up against 20 sideways gives the gesture to the column. It keeps it, although the next
    // move goes 430 sideways and only 100 up.
    user.moveTo({480, 450});
    user.moveTo({50, 350}, 10);
    EXPECT_EQ(first->verticalScrollPosition(), 100);
    EXPECT_EQ(pager->horizontalScrollPosition(), 0);
    user.wait(0.2);
    user.release();

    // Mostly sideways now, so the pager takes the touch and the column must not move.
    user.flick({500, 500}, {-200, -100});
    user.settle();
    EXPECT_EQ(first->verticalScrollPosition(), 100);
    EXPECT_EQ(pager->horizontalScrollPosition(), 600);
}

TEST_F(Scrollers, APagerRestsOnlyOnPagesAndTellsOnlyWhenItHasMoved) {
    const auto pager = addPager();
    listen(*pager, {"scrollComplete"});
    // A drag of 200 is less than half a page and falls back to page 0, while 400 goes on to the
    // next. The last drag finds no page after 2 and returns, but it did move, so it still reports
    // completion.
    for (const auto& [distance, page] : {std::pair{-200.0, 0}, {-400.0, 1}, {-400.0, 2}, {-400.0, 2}}) {
        user.drag({500, 300}, {distance, 0});
        user.settle();
        EXPECT_EQ(pager->horizontalScrollPosition(), 600 * page);
        EXPECT_EQ(heard(), Events{"scrollComplete"});
    }

    // Already on page 2, so nothing moves and nothing is told.
    pager->scrollToPage(2, 0.3);
    user.settle();
    EXPECT_EQ(heard(), Events{});
    pager->scrollToPage(0, 0.3);
    // The page index changes only as the pager gets there, not when the animation is asked for.
    EXPECT_EQ(pager->pageIndex(), 2);
    user.settle();
    EXPECT_EQ(pager->pageIndex(), 0);
    EXPECT_EQ(heard(), Events{"scrollComplete"});
}

TEST_F(Scrollers, WheelTurnsAddUpAndADisabledScrollerStandsStill) {
    const auto column = addColumn(stage, 30);
    // The turns arrive with no frame between them, so each must add to the target of the one
    // before, not to the position shown.
    for (int turn = 0; turn < 3; ++turn)
        platform.window.wheelTurned.emit({300, 300}, 100);
    user.settle();
    EXPECT_EQ(column->verticalScrollPosition(), 300);

    column->setEnabled(false);
    platform.window.wheelTurned.emit({300, 300}, 100);
    user.drag({300, 500}, {0, -200});
    user.settle();
    EXPECT_EQ(column->verticalScrollPosition(), 300);
}

} // namespace
} // namespace controls
