/*
 * Disposes controls from inside listeners to their own events while the input that caused the
 * event is still being handled. Each case joins a way to add a control, a gesture and the events
 * to try, and the loop builds a new control for each event. Afterwards the control must be freed
 * and no native text editor may be left open.
 */
#include "controls/ControlFixture.h"
#include "controls/List.h"
#include "controls/Slider.h"
#include "controls/TextInput.h"
#include "controls/ToggleButton.h"

namespace controls {
namespace {

using Disposal = ControlFixture;

TEST_F(Disposal, AControlMayBeDisposedInsideAnyOfItsOwnEvents) {
    struct Case {
        std::function<Control*()> add;
        std::function<void()> use;
        Events events;
    };
    const auto tap = [&] { user.tapAt({300, 50}); };
    const auto addList = [&] {
        const auto list = stage.add<List>(ScrollOptions{.bounds = {0, 0, 600, 600}}, [] {
            auto row = std::make_shared<ItemRenderer>();
            row->setSize(600, 100);
            return row;
        });
        // Twenty rows of 100 make 2000 in a 600 high list, which leaves room for the flick to
        // scroll.
        list->setItems(std::vector<ListItem>(20));
        return list.get();
    };
    const auto addInput = [&] {
        return stage.add<TextInput>(TextInputOptions{.width = 600, .height = 100, .format = {"Helvetica"}})
            .get();
    };
    const auto typeAndEnter = [&] {
        tap();
        // Disposal on "focusIn" or "change" can take the editor away before the next step, so it
        // is looked up again each time.
        if (platform.nativeViews.textEditor())
            user.type("ab");
        if (platform.nativeViews.textEditor())
            user.pressEnter();
    };
    const Case cases[] = {
        {[&] {
             return stage.add<ToggleButton>(ButtonOptions{600, 100}).get();
         },
         tap,
         {"change", "triggered"}},
        {[&] {
             return stage.add<Slider>(SliderOptions{600, 100}).get();
         },
         tap,
         {"beginInteraction", "change", "endInteraction"}},
        {addInput, typeAndEnter, {"focusIn", "change", "enter", "focusOut"}},
        {addList, tap, {"triggered", "change"}},
        {addList,
         [&] {
             user.flick({300, 500}, {0, -200});
         },
         {"beginInteraction", "scroll", "scrollComplete"}},
    };

    for (const auto& [add, use, events] : cases) {
        for (const std::string& event : events) {
            SCOPED_TRACE(event);
            Control* control = add();
            // Only a raw and a weak pointer are kept here. A shared one, also in the listener's
            // capture, would keep the control alive and the expiry check would fail.
            const std::weak_ptr<display::DisplayObject> memory = control->weak_from_this();
            control->addEventListener(event, {stage, [control] { control->dispose(); }});
            use();
            EXPECT_TRUE(user.settle());
            EXPECT_TRUE(memory.expired());
            EXPECT_FALSE(platform.nativeViews.textEditor());
        }
    }
}

} // namespace
} // namespace controls
