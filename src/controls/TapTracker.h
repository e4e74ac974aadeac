#pragma once

#include "display/DisplayObject.h"

#include <optional>

namespace controls {

/// Follows one finger on a control and tells whether it makes a tap. This is the one rule for every
/// button of the app: a finger that wanders less than a tap's slop and is lifted, while nothing else has
/// taken the touch. A scroller that starts to drag, or a swipe that moves the page, takes it.
///
/// The tap is told once the end of the touch has reached everything under the finger, so that a swipe
/// decided by the finger's lifting still keeps the button from clicking.
class TapTracker {
public:
    enum class Lift {
        /// The finger must be lifted over the control.
        OverControl,
        /// It may be lifted anywhere within the slop, as it often is when a finger presses near an edge.
        Anywhere,
    };

    explicit TapTracker(display::DisplayObject& control, Lift lift = Lift::OverControl);

    /// The largest wander of a tap, in stage pixels, on a screen of `dpi` dots per inch.
    [[nodiscard]] static double slop(double dpi);

    /// Takes a step of any touch on the control.
    void follow(const display::Touch& touch);
    /// The touch in hand will make no tap.
    void cancel();

    /// Whether lifting the finger now would make a tap.
    [[nodiscard]] bool isPressed() const { return _pressed; }
    base::Signal<> pressedChanged;
    /// A tap, with the step that lifted the finger. The tracker is idle again when it is sent.
    base::Signal<const display::Touch&> tapped;

private:
    void begin(int touchId);
    void onTouchDelivered(const display::Touch& touch);
    void yieldToClaim();
    void setPressed(bool pressed);

    display::DisplayObject& _control;
    Lift _lift;
    base::Scope _tracking;
    std::optional<int> _touchId;
    bool _pressed = false;
    bool _lifted = false;
};

} // namespace controls
