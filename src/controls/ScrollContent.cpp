/*
 * Arranges the items along one direction and keeps, beside the child list, one reach per child, by
 * which drawing and hit testing pick an unbroken run of children. The reaches hold only until a
 * child's bounds change; from then until the next `arrange`, the whole child list is used. The
 * first such change is announced through `disarranged`.
 */
#include "controls/ScrollContent.h"

#include "display/Painter.h"

#include <algorithm>

namespace controls {

base::Size ScrollContent::arrange(const Layout& layout, base::Size viewport) {
    // Cleared first, so that children moved by the layout itself do not emit `disarranged`.
    _arranged = false;
    const base::Size size = layout.arrange(children(), viewport);
    _horizontal = layout.flow == Flow::Horizontal;

    _reaches.clear();
    for (const auto& item : children())
        _reaches.push_back(reachOf(item->bounds()));
    // One loop carries ends forwards and starts backwards: spans 0 to 100, 20 to 30 and 10 to 40
    // get starts 0, 10, 10 and ends 100, 100, 100.
    for (std::size_t next = 1, count = _reaches.size(); next < count; ++next) {
        _reaches[next].end = std::max(_reaches[next].end, _reaches[next - 1].end);
        const std::size_t back = count - next;
        _reaches[back - 1].start = std::min(_reaches[back - 1].start, _reaches[back].start);
    }
    _arranged = true;
    return size;
}

display::DisplayObject* ScrollContent::hitTest(base::Point point) {
    return hitTestAmong(itemsNear({point.x, point.y, 0, 0}), point);
}

void ScrollContent::onChildBoundsChanged(DisplayObject& /*child*/) {
    if (std::exchange(_arranged, false))
        disarranged.emit();
}

void ScrollContent::renderChildren(display::Painter& painter) {
    for (const auto& item : itemsNear(painter.visibleArea()))
        painter.draw(*item);
}

ScrollContent::Reach ScrollContent::reachOf(const base::Rect& rect) const {
    return _horizontal ? Reach{rect.x, rect.right()} : Reach{rect.y, rect.bottom()};
}

display::Sprite::ChildSpan ScrollContent::itemsNear(const base::Rect& area) const {
    // Accents and descenders are drawn a little outside an item's bounds.
    constexpr double OVERHANG = 24;
    if (!_arranged)
        return children();
    const Reach wanted = reachOf(area);
    const auto first = std::ranges::lower_bound(_reaches, wanted.start - OVERHANG, {}, &Reach::end);
    const auto last =
        std::ranges::upper_bound(first, _reaches.end(), wanted.end + OVERHANG, {}, &Reach::start);
    // A reach has the same index as its child, so the range found carries over to the child list.
    return {children().begin() + (first - _reaches.begin()), static_cast<std::size_t>(last - first)};
}

} // namespace controls
