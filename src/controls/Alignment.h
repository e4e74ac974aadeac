#pragma once

#include "display/TextField.h"

namespace controls {

using display::HAlign;
using display::VAlign;

/// How much of the spare room lies before something that is aligned so.
[[nodiscard]] constexpr double leadOf(HAlign align, double spare) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? spare / 2 : spare;
}

[[nodiscard]] constexpr double leadOf(VAlign align, double spare) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? spare / 2 : spare;
}

} // namespace controls
