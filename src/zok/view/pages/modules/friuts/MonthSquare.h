#pragma once

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

/// The look of a month in the grid and in a calendar: a square with its name in the lower right corner.
[[nodiscard]] inline controls::ButtonOptions monthSquare(double side, std::string_view skin,
                                                         std::string_view label, double fontSize) {
    return {.width = side,
            .height = side,
            .skin = picture(skin),
            .label = std::string(label),
            .format = smallFont(fontSize, AppModel::COLOR_BROWN, HAlign::Right),
            .padding = {.right = 0.08 * side, .bottom = 0.04 * side},
            .hAlign = HAlign::Right,
            .vAlign = VAlign::Bottom};
}

} // namespace zok
