#pragma once

#include "base/Geometry.h"

namespace corvalune {

/// Small numeric and geometric helpers.
struct MMath {
    enum class Fit {
        /// Covers the whole area and may stick out of it on one axis.
        Max,
        /// Lies wholly inside the area.
        Min,
    };

    /// Each integer from `min` to `max` inclusive is equally likely.
    [[nodiscard]] static int randRange(int min, int max);

    /// Scales `rect` to the size of `area`, keeping its shape, and centres it there. The area's own
    /// position is not used. An empty rectangle has no shape to keep and comes back unchanged.
    [[nodiscard]] static base::Rect getCenteredRectangle(base::Rect rect, const base::Rect& area,
                                                         Fit fit = Fit::Max);

    /// Gives the object the place and size that `getCenteredRectangle` finds.
    template <typename Object>
    static base::Rect setInCenteredRectangle(Object& object, const base::Rect& rect, const base::Rect& area,
                                             Fit fit = Fit::Max) {
        const base::Rect fitted = getCenteredRectangle(rect, area, fit);
        object.setX(fitted.x);
        object.setY(fitted.y);
        object.setWidth(fitted.width);
        object.setHeight(fitted.height);
        return fitted;
    }

    [[nodiscard]] static double distanceFast(base::Point p1, base::Point p2);
    [[nodiscard]] static double DegreesToRadians(double degrees);
    [[nodiscard]] static double RadiansToDegrees(double radians);
};

} // namespace corvalune
