#pragma once

#include "controls/ScrollContainer.h"

namespace zok {

/// The data of "endInteraction": the finger's last velocity in pixels per millisecond, positive to the
/// right and downward, and which touch it was.
struct Swipe {
    double velocityX = 0;
    double velocityY = 0;
    int touchId = 0;
};

/// A scroll container whose drags keep to one axis, and whose touches a page can read as swipes.
///
/// Every lifted finger sends "endInteraction" with a Swipe. A listener that disables the container leaves
/// the content where the finger left it.
class AppScrollContainer : public controls::ScrollContainer {
public:
    using ScrollContainer::ScrollContainer;

    [[nodiscard]] bool isDraggingHorizontally() const { return horizontal().dragging; }
    void setDraggingHorizontally(bool dragging) { horizontal().dragging = dragging; }

protected:
    [[nodiscard]] bool mayStartDrag(const Axis& axis, const Axis& other) const override;
    void onTouchEnded() override;
};

} // namespace zok
