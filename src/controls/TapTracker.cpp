#include "controls/TapTracker.h"

#include "display/Stage.h"

namespace controls {

using display::TouchPhase;

TapTracker::TapTracker(display::DisplayObject& control) : _control(control), _tracking(&control) {
    control.addEventListener(display::DisplayObject::REMOVED_FROM_STAGE, {control, [this] { cancel(); }});
}

bool TapTracker::follow(const display::Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_touchId)
        begin(touch.id);
    if (touch.id != _touchId)
        return false;

    const display::DisplayObject* hit = display::stage().hitTest(touch.position);
    const bool isOverControl = hit && hit->isWithin(_control);
    if (touch.isOver())
        cancel();
    else
        setPressed(isOverControl);
    return isOverControl && touch.phase == TouchPhase::Ended;
}

void TapTracker::cancel() {
    if (!std::exchange(_touchId, std::nullopt))
        return;
    _tracking.cancel();
    setPressed(false);
}

void TapTracker::begin(int touchId) {
    _touchId = touchId;
    display::stage().touches().claimed.connect({_tracking, [this] { yieldToClaim(); }});
    // A control that overrides its touch handling may keep the end of a touch from us.
    display::stage().touched.connect({_tracking, [this](const display::Touch& touch) {
                                          if (touch.id == _touchId && touch.isOver())
                                              cancel();
                                      }});
    yieldToClaim();
}

void TapTracker::yieldToClaim() {
    if (display::stage().touches().isClaimedByOther(*_touchId, _control))
        cancel();
}

void TapTracker::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        pressedChanged.emit();
}

} // namespace controls
