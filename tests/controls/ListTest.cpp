/*
 * Checks selection and scrolling in lists, and that dragging a long list costs no more than
 * dragging a short one. For the cost, the global allocation functions are replaced by counting
 * ones and a row class counts the calls made to it. Both counters only grow, so a measurement is
 * the difference between two readings.
 */
#include "controls/ControlFixture.h"
#include "controls/GroupedList.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

// This program counts its allocations.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // The throwing form forwards here, so an allocation through either form is counted once.
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Memory comes from malloc, so it has to go back through free.
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace controls {
namespace {

/// As high as its data says; it counts how often any row is looked at.
class Row : public ItemRenderer {
public:
    // Shared by all rows, so the sum does not depend on which row object is reused for which item.
    static inline int visits = 0;

    base::Rect localBounds() const override {
        ++visits;
        return ItemRenderer::localBounds();
    }
    DisplayObject* hitTest(base::Point point) override {
        ++visits;
        return ItemRenderer::hitTest(point);
    }
    void render(display::Painter& painter) override {
        ++visits;
        ItemRenderer::render(painter);
    }

private:
    void onDataChanged() override {
        add<display::TextField>(200, 50, data().label, display::TextFormat{"zok_40"});
    }
    // The data must hold exactly a double: 100.0 works, while an int 100 would make any_cast
    // throw.
    base::Size measure() override { return {200, std::any_cast<double>(data().data)}; }
};

class Lists : public ControlFixture {
protected:
    static ScrollOptions square() { return {.bounds = {0, 0, 600, 600}, .layout = {.stretch = true}}; }

    std::shared_ptr<List> addList(std::size_t rows) {
        auto list = stage.add<List>(square(), rowsOf<Row>());
        list->setItems(std::vector<ListItem>(rows, {"wiersz", 100.0}));
        return list;
    }

    struct Cost {
        std::size_t allocations = 0;
        int visits = 0;
    };

    /// Of thirty frames in the middle of a drag, without what the fake window spends on sending them.
    Cost costOfDragging(std::size_t rows) {
        const auto list = addList(rows);
        // Even the short list is 50 * 100 = 5000 high and can scroll to 4400, so the drag stays
        // clear of both ends.
        list->scrollTo({0, 2000});
        user.press({300, 590});
        // The drag is already under way before counting starts, which keeps its one-time costs out
        // of the result.
        user.moveTo({300, 100}, 30);
        platform.window.frameRequested = true;

        const Cost before{allocations, Row::visits};
        // From 110 to 400 in steps of 10 makes thirty moves, each followed by a frame.
        for (double y = 110; y <= 400; y += 10) {
            platform.window.touched.emit({0, display::TouchPhase::Moved, {300, y}});
            platform.window.frame.emit();
        }
        std::ignore = stage.hitTest({300, 300});
        // Taken before the checks and the release below, whose own work must not be counted.
        const Cost cost{allocations - before.allocations, Row::visits - before.visits};

        // 490 up and 300 back leave 2190, less the short way the finger goes before the drag takes
        // hold.
        EXPECT_NEAR(list->verticalScrollPosition(), 2175, 20);
        user.release();
        list->dispose();
        return cost;
    }
};

TEST_F(Lists, ASteadyDragAllocatesNothingAndCostsTheSameHoweverLongTheList) {
    const Cost few = costOfDragging(50);
    const Cost many = costOfDragging(2000);
    EXPECT_EQ(few.allocations, 0U);
    EXPECT_EQ(many.allocations, 0U);
    EXPECT_EQ(many.visits, few.visits);
    EXPECT_LT(many.visits, 30 * 10);
}

TEST_F(Lists, ATapSelectsOneRowOnce) {
    const auto list = addList(30);
    listen(*list, {"triggered", "change"});

    // y = 150 falls in the second row, index 1. The second tap triggers again but changes no
    // selection.
    user.tapAt({500, 150});
    user.tapAt({500, 150});
    EXPECT_EQ(heard(), (Events{"triggered", "change", "triggered"}));
    const auto first = list->selectedRow();
    EXPECT_EQ(first->index(), 1);

    user.tapAt({500, 250});
    EXPECT_EQ(heard(), (Events{"triggered", "change"}));
    EXPECT_EQ(list->selectedRow()->index(), 2);
    EXPECT_FALSE(first->isSelected());
}

TEST_F(Lists, AnyScrollOrALiftElsewherePicksNothing) {
    const auto list = addList(30);
    // Ends at x = 630, outside the 600 wide list.
    user.drag({300, 150}, {330, 0});
    user.drag({300, 450}, {0, -200});
    user.press({300, 150});
    // The finger rests here; scrolling by code under it must also spoil the tap.
    list->scrollTo({0, list->verticalScrollPosition() + 5});
    user.release();
    EXPECT_EQ(list->selectedRow(), nullptr);
}

TEST_F(Lists, AGroupedListScrollsToAGroupAndKnowsWhereARowStands) {
    const auto list =
        stage.add<GroupedList>(square(), rowsOf<Row>(), [](const std::string&) { return box(1, 40); });
    list->setGroups(
        {{"A", {{"agrest", 100.0}, {"aronia", 700.0}}}, {"B", {{"bób", 60.0}, {"burak", 900.0}}}});
    list->scrollToGroup(1);
    // There is no group 7, so the position must stay where group 1 put it: 40 for the first header
    // + 100 + 700 = 840.
    list->scrollToGroup(7);
    EXPECT_EQ(list->verticalScrollPosition(), 840);

    // The header of group "B" now fills the top 40, so this touch meets no row.
    user.tapAt({300, 20});
    EXPECT_EQ(list->selectedRow(), nullptr) << "a header";
    user.tap("burak");
    EXPECT_EQ(list->selectedRow()->groupIndex(), 1);
    // The index counts within the group, not over the whole list.
    EXPECT_EQ(list->selectedRow()->index(), 1);
}

} // namespace
} // namespace controls
