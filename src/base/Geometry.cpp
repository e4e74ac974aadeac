/*
 * Rectangle and affine matrix arithmetic on plain values. Nothing is modified in place: each
 * method returns a new result.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace base {

// The right and bottom edges are outside, so a point on the border of two adjoining rectangles
// belongs to just one.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Disjoint spans give a negative size: 0 to 10 and 20 to 30 make a width of 10 - 20 = -10.
    // These become the zero rectangle.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inset(double margin) const {
    return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
}

// Adds up the two mapped edges instead of mapping four corners. With a=0, b=1, c=-1, d=0, a 4 by 2
// rectangle at the origin has edges (0, 4) and (-2, 0), giving x -2, y 0, width 2, height 4.
Rect Matrix::map(const Rect& rect) const {
    const Point origin = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Also turns away subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(det))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace base
