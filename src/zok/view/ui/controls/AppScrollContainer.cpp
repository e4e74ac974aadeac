/*
 * Refuses a drag on one axis while the other is dragging, and reports each lifted finger's speed.
 */
#include "zok/view/ui/controls/AppScrollContainer.h"

namespace zok {

bool AppScrollContainer::mayStartDrag(const Axis& /*axis*/, const Axis& other) const {
    return !other.dragging;
}

void AppScrollContainer::onTouchEnded() {
    dispatchEvent(END_INTERACTION,
                  Swipe{horizontal().speed.latest(), vertical().speed.latest(), endedTouchId()});
    // Read after the dispatch, since a listener may just have disabled the container.
    if (isEnabled())
        ScrollContainer::onTouchEnded();
}

} // namespace zok
