#pragma once

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

/// A button across the menu, with its caption at the left end and its icon at the right.
/// `look` gives the height, the skins, the label and the icon.
[[nodiscard]] inline std::shared_ptr<controls::Button> menuBar(controls::ButtonOptions look,
                                                               Color captionColor, base::Listener onTap) {
    look.width = 0.9 * stageWidth();
    look.format = smallFont(units(40), captionColor, HAlign::Left);
    look.hAlign = HAlign::Left;
    look.iconPosition = controls::IconPosition::FarRight;
    look.padding = {.right = 0.05 * stageWidth(), .left = 0.05 * stageWidth()};
    auto bar = button(std::move(look), std::move(onTap));
    centerAcross(*bar);
    return bar;
}

} // namespace zok
