/*
 * Shows text in a drawn field and, while focused, lays the platform's own text editor over it. A
 * tap or a caller leads to `setFocus`, which takes the focus from any other input through an event
 * on the stage and then opens the editor. Text from the program and from the editor meets in
 * `takeText`, so `_options.text` is the one current copy. The `_focus` scope holds the stage
 * subscriptions that last as long as the focus, and `clearFocus` undoes everything together.
 */
#include "controls/TextInput.h"

#include "display/Stage.h"
#include "platform/Platform.h"

#include <algorithm>

#include <cmath>

namespace controls {
namespace {

using display::stage;
using display::TextField;
using display::TextFit;

/// Sent through the stage to the input that has the focus.
constexpr std::string_view CLEAR_FOCUS = "clearFocus";

/// The system's editor knows whole sizes only, and its letters must fall on the drawn ones.
display::TextFormat inWholeSize(display::TextFormat format) {
    format.size = std::floor(format.size);
    return format;
}

// Narrows the object's stage area by the clip of each ancestor, so an input scrolled wholly out of
// its container counts as not showing, as does one inside a hidden parent.
bool showsAnywhere(const display::DisplayObject& object) {
    base::Rect area = object.stageBounds();
    for (const display::Sprite* outer = object.parent(); outer; outer = outer->parent()) {
        if (!outer->visible())
            return false;
        if (outer->clipRect())
            area = area.intersected(outer->stageTransform().map(*outer->clipRect()));
    }
    return object.visible() && !area.isEmpty();
}

} // namespace

TextInput::TextInput(TextInputOptions options) : _options(std::move(options)), _box(add<Sprite>()) {
    _tap.tapped.connect({this, [this] { setFocus(); }});
    // Rounded down before the field is built, so that the field and the editor use the same size.
    _options.format = inWholeSize(_options.format);
    _options.promptFormat.hAlign = _options.format.hAlign;
    _options.promptFormat.vAlign = _options.format.vAlign = _options.multiline ? VAlign::Top : VAlign::Center;
    _prompt = _box->add<TextField>(0, 0, _options.prompt, _options.promptFormat);
    _field = _box->add<TextField>(0, 0, _options.text, _options.format);
    for (const auto& field : {_prompt, _field})
        field->setFit(_options.multiline ? TextFit::Wrap : TextFit::GrowWidth);
    addChildAt(_options.background, 0);
    touched.connect({this, &TextInput::onTouch});
    resize(_options.width, _options.height);
}

void TextInput::setText(std::string text) {
    // Compared before `takeText` stores the new text. Should the editor report this text back,
    // `takeText` finds it unchanged on the second call and sends no second change.
    if (_editor && text != _options.text)
        _editor->setText(text);
    takeText(std::move(text));
}

void TextInput::setFormat(display::TextFormat format) {
    // The alignment settled at construction outlasts a new format, since the prompt shares it.
    format.hAlign = _options.format.hAlign;
    format.vAlign = _options.format.vAlign;
    _options.format = inWholeSize(std::move(format));
    _field->setFormat(_options.format);
    refresh();
}

void TextInput::setEditable(bool editable) {
    _options.editable = editable;
    if (!editable)
        clearFocus();
}

void TextInput::setBackground(Skin background) {
    if (const Skin old = std::exchange(_options.background, std::move(background)))
        removeChild(*old);
    addChildAt(_options.background, 0);
    refresh();
}

void TextInput::setFocus() {
    if (_focused)
        return;
    // Comes before this input subscribes, so it does not clear itself. The conditions are tested
    // afterwards, because listeners to the other input's loss of focus may have changed them.
    clearAnyFocus();
    if (!isOnStage() || !isEnabled() || !isEditable())
        return;
    _focused = true;
    stage().addEventListener(CLEAR_FOCUS, {_focus, [this] { clearFocus(); }});
    stage().touches().beginning.connect(
        {_focus, [this](const display::Touch& touch) { onTouchBeginning(touch); }});
    dispatchEvent(FOCUS_IN);
    // A listener to `FOCUS_IN` may have cleared the focus, or cleared it and set it again, in
    // which case an editor is already open.
    if (_focused && !_editor)
        openEditor();
}

void TextInput::clearFocus() {
    // Makes repeated calls harmless, including one from a listener further down.
    if (!std::exchange(_focused, false))
        return;
    _focus.cancel();
    _editor.reset();
    // Must follow the reset, as the drawn field shows only when there is no editor.
    showText();
    dispatchEvent(FOCUS_OUT);
}

void TextInput::clearAnyFocus() {
    stage().dispatchEvent(CLEAR_FOCUS);
}

void TextInput::layOut() {
    if (_options.background)
        _options.background->setSize(size().width, size().height);
    const base::Rect room = _options.padding.inside(size());
    // One line may use the padding above and below it for its accents.
    _box->setClipRect(_options.multiline ? room : base::Rect{room.x, 0, room.width, size().height});
    for (const auto& field : {_prompt, _field}) {
        field->setBounds(room);
        // In a room 200 wide, a line of 120 leaves 80 for the alignment to share out. A line of
        // 260 leaves 0 and starts at the room's left edge.
        field->setX(room.x + leadOf(_options.format.hAlign, std::max(room.width - field->width(), 0.0)));
    }
    showText();
}

void TextInput::onTouch(const display::Touch& touch) {
    _tap.follow(touch);
}

// Heard only while focused: a touch that begins on any other target ends the editing.
void TextInput::onTouchBeginning(const display::Touch& touch) {
    if (touch.target.get() != this)
        clearFocus();
}

void TextInput::onEntered() {
    // Sent while the focus is still held. If a listener moves it to another input, the call below
    // finds nothing left to clear.
    dispatchEvent(ENTER);
    clearFocus();
}

void TextInput::takeText(std::string text) {
    if (text == _options.text)
        return;
    _options.text = std::move(text);
    // The field is kept up to date even while hidden behind the editor, ready to be shown when
    // that closes.
    _field->setText(_options.text);
    refresh();
    dispatchEvent(base::Event::CHANGE);
}

void TextInput::openEditor() {
    const display::TextFormat& format = _options.format;
    const display::Font* font = stage().fonts().find(format.font);
    _editor = platform::nativeViews().openTextEditor({
        .text = _options.text,
        .area = editorArea(),
        .fontFile = font ? font->description().file : platform::File{},
        .fontSize = format.size * stageTransform().d,
        .color = format.color,
        .align = format.hAlign,
        .keyboard = _options.keyboard,
        .multiline = _options.multiline,
        .maxChars = _options.maxChars,
    });
    _editor->edited.connect({this, &TextInput::takeText});
    _editor->entered.connect({this, &TextInput::onEntered});
    _editor->dismissed.connect({this, &TextInput::clearFocus});
    // The position is checked after each drawn frame, because a moving ancestor shifts this input
    // on the stage without changing its layout.
    stage().drawn.connect({_focus, [this] { moveEditor(); }});
    showText();
}

// `clearFocus` cancels the subscription before it drops the editor, so `_editor` is set whenever
// this runs.
void TextInput::moveEditor() {
    if (showsAnywhere(*this))
        _editor->setArea(editorArea());
    else
        clearFocus();
}

void TextInput::showText() {
    // The prompt depends on the text alone, so it stays visible behind an open editor until
    // something is typed. The field gives way to the editor, or its letters would appear twice.
    _prompt->setVisible(_options.text.empty());
    _field->setVisible(!_editor);
}

base::Rect TextInput::editorArea() const {
    return stageTransform().map(_options.padding.inside(size()));
}

} // namespace controls
