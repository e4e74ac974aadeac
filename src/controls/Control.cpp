/*
 * Keeps a control's own size apart from its scale. Width and height go through resize to refresh,
 * which measures, stores the size, lays out and then reports a changed size, in that order.
 */
#include "controls/Control.h"

#include <algorithm>
#include <cmath>

namespace controls {

base::Rect Padding::inside(base::Size size) const {
    return {left, top, std::max(size.width - left - right, 0.0), std::max(size.height - top - bottom, 0.0)};
}

base::Size Padding::around(base::Size content) const {
    return {left + content.width + right, top + content.height + bottom};
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        onEnabledChanged();
}

void Control::setWidth(double width) {
    // The width counts the scale in: 200 at a scale of 2 is 100 of the control's own. A scale of
    // zero gives no finite number, and resize leaves that out.
    if (const double own = width / std::abs(scaleX()); own != _givenWidth)
        resize(own, {});
}

void Control::setHeight(double height) {
    if (const double own = height / std::abs(scaleY()); own != _givenHeight)
        resize({}, own);
}

display::DisplayObject* Control::hitTest(base::Point point) {
    DisplayObject* child = Sprite::hitTest(point);
    return child ? child : DisplayObject::hitTest(point);
}

void Control::refresh() {
    if (!isAlive() || std::exchange(_refreshing, true))
        return;
    const base::Size wanted = measure();
    const base::Size before =
        std::exchange(_size, {_givenWidth.value_or(wanted.width), _givenHeight.value_or(wanted.height)});
    // Needs the new size in place, since layOut works from size().
    layOut();
    // Lowered before boundsChanged, so that a refresh which that call sets off is not ignored.
    _refreshing = false;
    if (_size != before)
        boundsChanged();
}

void Control::resize(std::optional<double> width, std::optional<double> height) {
    if (width && std::isfinite(*width))
        _givenWidth = std::max(*width, 0.0);
    if (height && std::isfinite(*height))
        _givenHeight = std::max(*height, 0.0);
    refresh();
}

} // namespace controls
