/*
 * The band takes half the stage's height, while the button's distance from the top goes by the
 * stage's width.
 */
#include "zok/view/pages/over/OverPopup.h"

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void OverPopup::init() {
    add<Quad>(stageWidth(), stageHeight() / 2, 0xB0B0B0);
    addCentered(*this, closeButton("newsCloseXIco", {this, closeOver}), 0.33 * stageWidth());
    slideIn();
}

} // namespace zok
