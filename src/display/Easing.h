#pragma once

namespace display {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, EaseInBack };

/// How far along a movement is at the share `t` of its time; 0 at 0 and 1 at 1.
[[nodiscard]] constexpr double ease(Easing easing, double t) {
    constexpr double BACK_SWING = 1.7;
    const auto cube = [](double value) { return value * value * value; };
    switch (easing) {
    case Easing::EaseIn:
        return cube(t);
    case Easing::EaseOut:
        return 1 - cube(1 - t);
    case Easing::EaseInOut:
        return t < 0.5 ? 4 * cube(t) : 1 - 4 * cube(1 - t);
    case Easing::EaseInBack:
        return cube(t) - BACK_SWING * t * t * (1 - t);
    case Easing::Linear:
        break;
    }
    return t;
}

} // namespace display
