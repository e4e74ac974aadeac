#pragma once

#include "base/Geometry.h"
#include "platform/Window.h"

#include <memory>

namespace display {

class DisplayObject;

using platform::TouchPhase;

/// One finger, or the mouse, at one step of its way. Places are in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    base::Point position;
    /// Where it was before its latest move.
    base::Point previous;
    base::Point start;
    /// What it began on (or hovers over); null for the bare stage.
    std::shared_ptr<DisplayObject> target;

    [[nodiscard]] bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    [[nodiscard]] base::Point movement() const { return position - previous; }
};

} // namespace display
