#pragma once

#include "controls/Alignment.h"
#include "controls/Control.h"
#include "controls/TapTracker.h"

namespace controls {

using platform::SoftKeyboard;

struct TextInputOptions {
    double width = 0;
    double height = 0;
    Skin background;
    Padding padding;

    std::string text;
    /// Its size is cut to whole pixels. Its vertical alignment is not used: one line stands in the
    /// middle, several start at the top.
    display::TextFormat format;
    /// Shown while there is no text, aligned like the text.
    std::string prompt;
    display::TextFormat promptFormat;

    SoftKeyboard keyboard = SoftKeyboard::Default;
    /// How much the user can type, in UTF-16 units; 0 sets no limit.
    int maxChars = 0;
    bool multiline = false;
    bool editable = true;
};

/// A box to type in. It draws its own text, and lays the system's editor over it only while it has the
/// focus. A tap gives it the focus; a touch elsewhere takes it away before anything else reacts.
/// It sends "change" for every new text.
class TextInput : public Control {
public:
    /// A listener may still change the text that the editor opens with.
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    /// The enter key of a single-line input, which then gives up the focus.
    static constexpr std::string_view ENTER = "enter";

    explicit TextInput(TextInputOptions options);

    [[nodiscard]] const std::string& text() const { return _options.text; }
    void setText(std::string text);
    /// Keeps the alignment. An open editor keeps the format that it opened with.
    void setFormat(display::TextFormat format);
    [[nodiscard]] bool isEditable() const { return _options.editable; }
    void setEditable(bool editable);
    [[nodiscard]] const Skin& background() const { return _options.background; }
    void setBackground(Skin background);

    [[nodiscard]] bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();
    /// Takes the focus from whichever input has it. The system's editor lies above everything, so call
    /// this before covering a page.
    static void clearAnyFocus();

    [[nodiscard]] DisplayObject* hitTest(base::Point point) override { return DisplayObject::hitTest(point); }

protected:
    void layOut() override;
    void onEnabledChanged() override { clearFocus(); }
    void onRemovedFromStage() override { clearFocus(); }

private:
    void onTouch(const display::Touch& touch);
    void onTouchBeginning(const display::Touch& touch);
    void onEntered();
    void takeText(std::string text);
    void openEditor();
    void moveEditor();
    void showText();
    [[nodiscard]] base::Rect editorArea() const;

    TextInputOptions _options;
    std::shared_ptr<Sprite> _box;
    std::shared_ptr<display::TextField> _prompt;
    std::shared_ptr<display::TextField> _field;
    TapTracker _tap{*this};
    base::Scope _focus{this};
    std::unique_ptr<platform::TextEditor> _editor;
    bool _focused = false;
};

} // namespace controls
