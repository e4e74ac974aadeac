/*
 * Draws a filled rectangle whose size is stored apart from its scale, and reports a change only
 * when a value really differs.
 */
#include "display/Quad.h"

#include "display/Painter.h"

#include <algorithm>
#include <cmath>

namespace display {

Quad::Quad(double width, double height, Color color, double alpha) : _color(color) {
    resize(_size.width, width);
    resize(_size.height, height);
    setAlpha(alpha);
}

void Quad::setColor(Color color) {
    if (std::exchange(_color, color) != color)
        lookChanged();
}

void Quad::setWidth(double width) {
    // Asked for 100 at a scale of 2, it stores 50.
    resize(_size.width, width / std::abs(scaleX()));
}

void Quad::setHeight(double height) {
    resize(_size.height, height / std::abs(scaleY()));
}

void Quad::render(Painter& painter) {
    painter.fill(localBounds(), _color);
}

void Quad::resize(double& extent, double value) {
    // Negative sizes become 0; infinite ones, as from a scale of 0, are ignored.
    value = std::max(value, 0.0);
    if (std::isfinite(value) && std::exchange(extent, value) != value)
        boundsChanged();
}

} // namespace display
