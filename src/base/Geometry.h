#pragma once

#include <optional>

namespace base {

/// A place, or a distance on both axes.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] Size size() const { return {width, height}; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0 && height > 0); }

    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] bool contains(const Rect& other) const;
    /// The part that both cover; empty when there is none.
    [[nodiscard]] Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect inset(double margin) const;
};

/// An affine transformation: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] Point map(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    [[nodiscard]] Rect map(const Rect& rect) const;
    /// The transformation that applies `inner` first and this one second.
    Matrix operator*(const Matrix& inner) const;
    /// Absent when the transformation flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverted() const;
    [[nodiscard]] bool isUpright() const { return b == 0 && c == 0; }
};

} // namespace base
