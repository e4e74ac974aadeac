#pragma once

#include "controls/Alignment.h"
#include "controls/Control.h"

namespace controls {

enum class Flow {
    /// Items stay where they were put.
    None,
    Vertical,
    Horizontal,
    /// Rows of equal cells, each as large as the largest item, as many to a row as fit.
    TiledRows,
};

/// How a scroll container arranges its items. An item's origin goes to its place, and it takes as much
/// room as it is wide and high.
struct Layout {
    Flow flow = Flow::None;
    double gap = 0;
    Padding padding;
    /// Along the flow they place all the items together, when there is room to spare; across it, each.
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Makes each item as wide as the column, or as high as the row.
    bool stretch = false;

    /// Places the items in a viewport of that size, and answers the size they take with the padding.
    [[nodiscard]] base::Size arrange(const display::Sprite::Children& items, base::Size viewport) const;
};

} // namespace controls
