/*
 * Configures a list row's button entirely through the options of controls::Button, and later
 * changes its look only through the alpha of two of its skins.
 */
#include "zok/view/ui/btns/BorderListBtn.h"

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

BorderListBtn::BorderListBtn(std::string label, std::string_view secondText)
    : Button({.width = 0.9 * stageWidth(),
              .height = units(secondText.empty() ? 100 : 80 + 120),
              .skin = borderFrame("borderTexture"),
              .pressedSkin = borderFrame("borderTextureOver"),
              .selectedSkin = borderFrame("borderTextureOver"),
              .disabledSkin = borderFrame("borderTextureOver"),
              .label = std::move(label),
              .format = bigFont(unitsX(56), WHITE),
              .icon = picture("borderBtnArrow"),
              .iconPosition = controls::IconPosition::Right,
              .gap = 10}) {}

// Each skin is a frame of its own, so the disabled look keeps its border.
void BorderListBtn::setBackgroundVisible(bool visible) {
    options().pressedSkin->setAlpha(visible ? 1 : 0);
    options().selectedSkin->setAlpha(visible ? 1 : 0);
}

} // namespace zok
