/*
 * Follows a text input as it gains and loses focus, with a fake native editor standing in for the
 * system's. While focused, the editor holds the text and the stage draws none; afterwards the
 * editor must be gone and the stage draws the text again. The fixture logs focus and enter events
 * of its first input, and tests that add another must listen to it themselves.
 */
#include "controls/TextInput.h"

#include "controls/ControlFixture.h"

namespace controls {
namespace {

class TextInputs : public ControlFixture {
protected:
    // The members below are initialised before this body runs, so the input already exists.
    TextInputs() { listen(*input, {"focusIn", "focusOut", "enter"}); }

    std::shared_ptr<TextInput> addInput() {
        return page->add<TextInput>(TextInputOptions{.width = 400,
                                                     .height = 90,
                                                     .padding = Padding::all(10),
                                                     .format = {"Helvetica", 30},
                                                     .prompt = "imię",
                                                     .promptFormat = {"zok_60", 40},
                                                     .maxChars = 5});
    }
    test::FakeTextEditor* editor() { return platform.nativeViews.textEditor(); }

    // Must stay above the input, whose initialiser adds to this page.
    std::shared_ptr<display::Sprite> page = stage.add<display::Sprite>();
    std::shared_ptr<TextInput> input = addInput();
};

TEST_F(TextInputs, UseTheSystemsEditorOnlyWhileFocusedAndDrawTheTextOtherwise) {
    EXPECT_FALSE(editor());
    user.tap("imię");
    user.type("Żaneta");
    // Six letters are cut to five. The limit counts letters, not bytes: the first one alone takes
    // two bytes in UTF-8.
    EXPECT_EQ(input->text(), "Żanet");
    EXPECT_EQ(user.texts(), Events{}) << "the text must not show twice";

    // The open editor has to follow its input: the new position plus a padding of 10 gives 40 and
    // 210, and the size loses 20 each way.
    page->setPosition(30, 200);
    user.settle();
    EXPECT_EQ(editor()->options.area, (base::Rect{40, 210, 380, 70}));

    user.pressEnter();
    EXPECT_EQ(heard(), (Events{"focusIn", "enter", "focusOut"}));
    EXPECT_FALSE(editor());
    EXPECT_EQ(user.texts(), Events{"Żanet"});
}

TEST_F(TextInputs, DrawTheirTextInAWholeSizeThatTheEditorCanMatch) {
    input = page->add<TextInput>(
        TextInputOptions{.width = 400, .height = 90, .text = "Ola", .format = {"Helvetica", 30.7}});
    // Sizes are cut, not rounded: 30.7 becomes 30 and 22.8 becomes 22. Editor and drawn text then
    // agree when focus changes.
    EXPECT_EQ(user.findText("Ola")->shownSize(), 30);
    input->setFormat({"Helvetica", 22.8});
    EXPECT_EQ(user.findText("Ola")->shownSize(), 22);
    user.tap(*input);
    EXPECT_EQ(editor()->options.fontSize, 22);
}

TEST_F(TextInputs, OpenTheEditorWithWhatAFocusListenerLeft) {
    input->setText("50 zł");
    // The listener runs before the editor opens, so the editor must get the new text and not the
    // one from before focusing.
    input->addEventListener(TextInput::FOCUS_IN, {stage, [&] { input->setText("50"); }});
    user.tap(*input);
    EXPECT_EQ(editor()->options.text, "50");
}

TEST_F(TextInputs, LoseTheFocusBeforeWhatWasTouchedReacts) {
    const auto other = page->add<display::Quad>(100, 100);
    other->setY(300);
    user.tap(*input);
    // Asked inside the handler, because looking after the tap would not show which came first.
    other->touched.connect({stage, [&] { EXPECT_FALSE(input->hasFocus()); }});
    user.tap(*other);
    EXPECT_EQ(heard(), (Events{"focusIn", "focusOut"}));
}

TEST_F(TextInputs, NeverLeaveTheEditorBehind) {
    // The lambdas hold the input member by way of this, so they act on the one made in the current
    // round. Disposing the page comes last, since earlier rounds still add to it.
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"read-only", [&] { input->setEditable(false); }},
        {"dismissed", [&] { editor()->dismiss(); }},
        {"a popup opens", [] { TextInput::clearAnyFocus(); }},
        {"hidden", [&] { input->setVisible(false); }},
        {"removed", [&] { input->removeFromParent(); }},
        {"clipped away",
         [&] {
             page->setClipRect(base::Rect{0, 500, 100, 100});
         }},
        {"page disposed", [&] { page->dispose(); }},
    };
    for (const auto& [name, cause] : causes) {
        SCOPED_TRACE(name);
        // A new input each round, as a cause may leave the old one read-only, hidden or removed.
        input = addInput();
        listen(*input, {"focusOut"});
        input->setFocus();
        ASSERT_TRUE(editor());
        cause();
        user.settle();
        EXPECT_FALSE(editor());
        // Exactly one event, however the focus was lost.
        EXPECT_EQ(heard(), Events{"focusOut"});
    }
}

TEST_F(TextInputs, TakeNoFocusWhenReadOnly) {
    input->setEditable(false);
    user.tap(*input);
    EXPECT_FALSE(editor());
}

} // namespace
} // namespace controls
