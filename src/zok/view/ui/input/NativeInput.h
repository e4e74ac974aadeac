#pragma once

#include "controls/TextInput.h"
#include "zok/view/Design.h"

namespace zok {

/// A bare one-line field above everything else on the stage, whose prompt stands in it as its text.
/// It passes on "focusIn" and "focusOut".
class NativeInput final : public base::EventDispatcher {
public:
    NativeInput(const Rect& viewPort, std::string prompt, double fontSize = 38,
                platform::SoftKeyboard keyboard = platform::SoftKeyboard::Default);
    ~NativeInput() override { destroy(); }

    [[nodiscard]] std::string txtString() const { return _field->text(); }
    void setTxtString(std::string text) { _field->setText(std::move(text)); }
    [[nodiscard]] bool isVisible() const { return _isVisible; }
    void setIsVisible(bool visible);
    void setEditable(bool editable) { _field->setEditable(editable); }
    void resize(const Rect& viewPort);
    void destroy() { _field->dispose(); }

private:
    void onFocusChange(const Event& event);

    Rect _viewPort;
    std::string _prompt;
    double _fontSize;
    bool _isVisible = true;
    std::shared_ptr<controls::TextInput> _field;
};

} // namespace zok
