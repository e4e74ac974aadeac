#pragma once

#include "display/DisplayObject.h"

#include <optional>

namespace controls {

/// Follows one finger on a control and tells whether it makes a tap: lifted over the control, and
/// neither cancelled nor claimed by another, such as a scroller.
class TapTracker {
public:
    explicit TapTracker(display::DisplayObject& control);

    /// Takes a step of any touch on the control; true when it completes a tap.
    [[nodiscard]] bool follow(const display::Touch& touch);
    /// The touch in hand will make no tap.
    void cancel();

    /// Whether lifting the finger now would make a tap.
    [[nodiscard]] bool isPressed() const { return _pressed; }
    base::Signal<> pressedChanged;

private:
    void begin(int touchId);
    void yieldToClaim();
    void setPressed(bool pressed);

    display::DisplayObject& _control;
    base::Scope _tracking;
    std::optional<int> _touchId;
    bool _pressed = false;
};

} // namespace controls
