#include "controls/TapTracker.h"

#include "display/Stage.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace controls {

using display::TouchPhase;

namespace {

/// Of a tap's slop: an eighth of an inch, and never less than this many pixels.
constexpr double LEAST_SLOP = 16;

} // namespace

TapTracker::TapTracker(display::DisplayObject& control, Lift lift)
    : _control(control), _lift(lift), _tracking(&control) {
    control.addEventListener(display::DisplayObject::REMOVED_FROM_STAGE, {control, [this] { cancel(); }});
}

double TapTracker::slop(double dpi) {
    return std::max(dpi / 8, LEAST_SLOP);
}

void TapTracker::follow(const display::Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_touchId)
        begin(touch.id);
    if (touch.id != _touchId || _lifted)
        return;

    const double wander =
        std::trunc(std::hypot(touch.position.x - touch.start.x, touch.position.y - touch.start.y));
    if (wander >= slop(platform::device().info().screenDpi))
        return cancel();

    const display::DisplayObject* hit = display::stage().hitTest(touch.position);
    const bool isOverControl = hit && hit->isWithin(_control);
    const bool counts = _lift == Lift::Anywhere || isOverControl;
    if (touch.phase == TouchPhase::Ended && counts)
        _lifted = true; // The tap waits for the end to reach the scrollers and swipes around the control.
    else if (touch.isOver())
        cancel();
    else
        setPressed(counts);
}

void TapTracker::cancel() {
    _lifted = false;
    if (!std::exchange(_touchId, std::nullopt))
        return;
    _tracking.cancel();
    setPressed(false);
}

void TapTracker::begin(int touchId) {
    _touchId = touchId;
    display::stage().touches().claimed.connect({_tracking, [this] { yieldToClaim(); }});
    // The stage hears every step last, after everything that the finger is over.
    display::stage().touched.connect(
        {_tracking, [this](const display::Touch& touch) { onTouchDelivered(touch); }});
    yieldToClaim();
}

void TapTracker::onTouchDelivered(const display::Touch& touch) {
    if (touch.id != _touchId || !touch.isOver())
        return;
    yieldToClaim();
    const bool tap = _lifted;
    cancel();
    if (tap)
        tapped.emit(touch);
}

void TapTracker::yieldToClaim() {
    if (_touchId && display::stage().touches().isClaimedByOther(*_touchId, _control))
        cancel();
}

void TapTracker::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        pressedChanged.emit();
}

} // namespace controls
