/*
 * Draws random integers, fits and centres rectangles, and works out distances and angles in double
 * precision.
 */
#include "corvalune/utils/MMath.h"

#include "base/Number.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvalune {

int MMath::randRange(int min, int max) {
    // Counted in double, since the difference of two ints can overflow. From 3 to 5 there are 3
    // choices, and a draw of 0.5 gives 1 + 3 = 4.
    const double choices = static_cast<double>(max) - min + 1;
    return base::toInt32(std::floor(platform::random().next() * choices) + min);
}

base::Rect MMath::getCenteredRectangle(base::Rect rect, const base::Rect& area, Fit fit) {
    if (rect.isEmpty())
        return rect;
    const double across = area.width / rect.width;
    const double down = area.height / rect.height;
    const double scale = fit == Fit::Max ? std::max(across, down) : std::min(across, down);
    rect.width *= scale;
    rect.height *= scale;
    // The rectangle's own x and y remain in the result, as an offset from the centred place.
    rect.x += (area.width - rect.width) / 2;
    rect.y += (area.height - rect.height) / 2;
    return rect;
}

double MMath::distanceFast(base::Point p1, base::Point p2) {
    return std::hypot(p2.x - p1.x, p2.y - p1.y);
}

double MMath::DegreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double MMath::RadiansToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace corvalune
