/*
 * Sets up a text input whose frame is its one sign of state. Focus events in both directions
 * redraw the frame, and a failed validation overrides it until the next such event.
 */
#include "zok/view/ui/input/FormInput.h"

#include "base/Text.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

constexpr Color TEXT_COLOR = 0xF3F3F3;
constexpr Color PROMPT_COLOR = 0xD8D8D8;

} // namespace

FormInput::FormInput(Options options)
    : TextInput({.width = whole(options.width),
                 .height = whole(units(options.height)),
                 .padding = controls::Padding::all(whole(units(20))),
                 .text = std::move(options.text),
                 .format = {"Helvetica", units(options.fontSize), TEXT_COLOR, HAlign::Left},
                 .prompt = std::move(options.prompt),
                 .promptFormat = bigFont(units(options.promptSize), PROMPT_COLOR),
                 .keyboard = options.keyboard,
                 .maxChars = 70}),
      _isEmail(options.keyboard == platform::SoftKeyboard::Email) {
    addEventListener(FOCUS_IN, {this, &FormInput::showFocus});
    addEventListener(FOCUS_OUT, {this, &FormInput::showFocus});
    // No focus event has come yet, so the first frame has to be set by hand.
    showFocus();
}

bool FormInput::validate(std::size_t minLength) {
    // With a minimum of 0, an empty text passes in a plain input, but in an e-mail input it must
    // still pass the address check.
    const bool valid =
        base::utf16Length(text()) >= minLength && (!_isEmail || quillaby::StringUtils::checkEmail(text()));
    if (!valid)
        setFrame("borderTextureAlert");
    return valid;
}

void FormInput::showFocus() {
    setFrame(hasFocus() ? "borderTextureDark" : "borderTextureOver");
}

void FormInput::setFrame(std::string_view name) {
    setBackground(borderFrame(name));
}

} // namespace zok
