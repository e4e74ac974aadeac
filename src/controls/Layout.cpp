/*
 * Places items by the chosen flow and answers how much room they take. Layout::arrange takes the
 * padding off the viewport, lets one function per flow place the items in what is left, and adds
 * the padding again to the size of their block. Each of these sums up the items' extents first,
 * because alignment needs the whole block before the first item can be placed.
 */
#include "controls/Layout.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

using Items = display::Sprite::Children;

// Moves the item so that its local origin, not its position, lands on x and y. If the position is
// 50 and the origin maps to 40, the difference is 10, and placing at 100 sets the position to 110.
void placeOrigin(display::DisplayObject& item, double x, double y) {
    const base::Point pivot = item.position() - item.transform().map(base::Point{});
    item.setPosition(x + pivot.x, y + pivot.y);
}

/// The extent of `count` things that together measure `sum`, with the gaps between them.
double withGaps(double sum, double count, double gap) {
    // Three things that sum to 90 with a gap of 5 take 100. For none at all, the lower bound keeps
    // the gap from counting as negative.
    return sum + std::max(count - 1, 0.0) * gap;
}

struct Extents {
    base::Size largest;
    base::Size sum;
    double count = 0;
};

Extents extentsOf(const Items& items) {
    Extents all;
    for (const auto& item : items) {
        const base::Size size = item->bounds().size();
        // Width and height are compared separately, so the largest size may combine two different
        // items.
        all.largest = {std::max(all.largest.width, size.width), std::max(all.largest.height, size.height)};
        all.sum = {all.sum.width + size.width, all.sum.height + size.height};
        ++all.count;
    }
    return all;
}

/// Where a block of that size starts. One too large for the room starts at its edge, to stay in reach.
base::Point startOf(const Layout& layout, base::Size block, const base::Rect& room) {
    return {room.x + leadOf(layout.hAlign, std::max(room.width - block.width, 0.0)),
            room.y + leadOf(layout.vAlign, std::max(room.height - block.height, 0.0))};
}

base::Size arrangeColumn(const Layout& layout, const Items& items, const base::Rect& room) {
    // Stretching comes before measuring, since a new width can change an item's height, as with
    // wrapped text.
    if (layout.stretch)
        std::ranges::for_each(items, [&](const auto& item) { item->setWidth(room.width); });
    const Extents all = extentsOf(items);
    const base::Size block{all.largest.width, withGaps(all.sum.height, all.count, layout.gap)};
    double y = startOf(layout, block, room).y;
    for (const auto& item : items) {
        placeOrigin(*item, room.x + leadOf(layout.hAlign, room.width - item->width()), y);
        y += item->height() + layout.gap;
    }
    // An item that is too wide runs over the sides; it does not make the column scroll sideways.
    return {std::min(block.width, room.width), block.height};
}

base::Size arrangeRow(const Layout& layout, const Items& items, const base::Rect& room) {
    if (layout.stretch)
        std::ranges::for_each(items, [&](const auto& item) { item->setHeight(room.height); });
    const Extents all = extentsOf(items);
    const base::Size block{withGaps(all.sum.width, all.count, layout.gap), all.largest.height};
    double x = startOf(layout, block, room).x;
    for (const auto& item : items) {
        placeOrigin(*item, x, room.y + leadOf(layout.vAlign, room.height - item->height()));
        x += item->width() + layout.gap;
    }
    return {block.width, std::min(block.height, room.height)};
}

base::Size arrangeTiles(const Layout& layout, const Items& items, const base::Rect& room) {
    const Extents all = extentsOf(items);
    const base::Size cell = all.largest;
    const base::Size pitch{cell.width + layout.gap, cell.height + layout.gap};
    // The last column needs no gap after it, hence the extra gap in the room: 320 wide with cells
    // of 100 and a gap of 10 gives 330 / 110, so 3 columns.
    const double fitting = std::floor((room.width + layout.gap) / pitch.width);
    // With cells and gap of zero width the division gives infinity or NaN, and fmin then answers
    // the item count. The lower bound of 1 keeps an empty list from dividing by zero below.
    const double columns = std::fmax(std::fmin(fitting, all.count), 1);
    const double rows = std::ceil(all.count / columns);
    const base::Size block{withGaps(columns * cell.width, columns, layout.gap),
                           withGaps(rows * cell.height, rows, layout.gap)};
    const base::Point start = startOf(layout, block, room);
    // With 3 columns, index 4 goes to column 1 of row 1, both counted from 0. A smaller item is
    // centred in its cell.
    for (double index = 0; const auto& item : items) {
        placeOrigin(
            *item, start.x + std::fmod(index, columns) * pitch.width + (cell.width - item->width()) / 2,
            start.y + std::floor(index / columns) * pitch.height + (cell.height - item->height()) / 2);
        ++index;
    }
    return block;
}

base::Size reachOf(const Items& items) {
    base::Size reach;
    for (const auto& item : items)
        reach = {std::max(reach.width, item->right()), std::max(reach.height, item->bottom())};
    return reach;
}

} // namespace

base::Size Layout::arrange(const Items& items, base::Size viewport) const {
    const base::Rect room = padding.inside(viewport);
    switch (flow) {
    case Flow::Vertical:
        return padding.around(arrangeColumn(*this, items, room));
    case Flow::Horizontal:
        return padding.around(arrangeRow(*this, items, room));
    case Flow::TiledRows:
        return padding.around(arrangeTiles(*this, items, room));
    case Flow::None:
        break;
    }
    // Without a flow the padding plays no part. The reach is counted from the viewport's origin
    // and never falls below zero.
    return reachOf(items);
}

} // namespace controls
