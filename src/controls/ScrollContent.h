#pragma once

#include "controls/Layout.h"

namespace controls {

/// The sheet that holds a scroll container's items. Drawing and hit testing find the items in view by
/// binary search, so neither costs more with more items.
class ScrollContent final : public display::Sprite {
public:
    /// Lays the items out, and answers the size they take.
    [[nodiscard]] base::Size arrange(const Layout& layout, base::Size viewport);
    [[nodiscard]] bool isArranged() const { return _arranged; }

    [[nodiscard]] DisplayObject* hitTest(base::Point point) override;

    /// An item came, went, moved or changed its extent, for the first time since `arrange`.
    base::Signal<> disarranged;

private:
    /// Along the flow: where this item or any later one starts, and where it or any earlier one ends.
    /// Both rise from item to item even when items overlap.
    struct Reach {
        double start = 0;
        double end = 0;
    };

    void onChildBoundsChanged(DisplayObject& child) override;
    void renderChildren(display::Painter& painter) override;
    [[nodiscard]] Reach reachOf(const base::Rect& rect) const;
    [[nodiscard]] ChildSpan itemsNear(const base::Rect& area) const;

    std::vector<Reach> _reaches;
    bool _horizontal = false;
    bool _arranged = false;
};

} // namespace controls
