/*
 * Wraps a text input placed directly on the stage, with the prompt kept in it as ordinary text.
 * Focus changes swap that prompt in and out, so a reader of the text gets the prompt while nothing
 * has been typed.
 */
#include "zok/view/ui/input/NativeInput.h"

#include "display/Stage.h"

namespace zok {
namespace {

using controls::TextInput;

constexpr double DEFAULT_FONT_SIZE = 38;
// Spans x from -40 to 0, just left of the stage.
constexpr Rect OFF_SCREEN{-40, 0, 40, 80};

TextFormat typedText(double size) {
    return {"Verdana", size, WHITE, HAlign::Left};
}

} // namespace

NativeInput::NativeInput(const Rect& viewPort, std::string prompt, double fontSize,
                         platform::SoftKeyboard keyboard)
    : _viewPort(viewPort),
      _prompt(std::move(prompt)),
      _fontSize(fontSize == 0 ? DEFAULT_FONT_SIZE : fontSize),
      _field(display::stage().add<TextInput>(controls::TextInputOptions{
          .text = _prompt, .format = typedText(_fontSize), .keyboard = keyboard, .maxChars = 38})) {
    _field->setBounds(viewPort);
    _field->addEventListener(TextInput::FOCUS_IN, {this, &NativeInput::onFocusChange});
    _field->addEventListener(TextInput::FOCUS_OUT, {this, &NativeInput::onFocusChange});
}

void NativeInput::setIsVisible(bool visible) {
    _isVisible = visible;
    _field->setBounds(visible ? _viewPort : OFF_SCREEN);
}

void NativeInput::resize(const Rect& viewPort) {
    // Setting the bounds of a hidden field would bring it back on screen.
    if (!_isVisible)
        return;
    _viewPort = viewPort;
    _field->setBounds(viewPort);
    // Scales from the original size, so repeated resizes don't add up: 38 becomes 22.8 at a width
    // of 500.
    _field->setFormat(typedText(_fontSize * (viewPort.width < 600 ? 0.6 : viewPort.width > 1200 ? 1.2 : 1)));
}

void NativeInput::onFocusChange(const Event& event) {
    if (_field->hasFocus() && _field->text() == _prompt)
        _field->setText("");
    else if (!_field->hasFocus() && _field->text().empty())
        _field->setText(_prompt);
    // Sent after the swap, so listeners find the text already updated.
    dispatchEvent(event.type);
}

} // namespace zok
