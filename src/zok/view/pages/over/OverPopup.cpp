#include "zok/view/pages/over/OverPopup.h"

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void OverPopup::init() {
    add<Quad>(stageWidth(), stageHeight() / 2, 0xB0B0B0);

    const auto close = closeButton("newsCloseXIco", {this, closeOver});
    centerAcross(*close);
    close->setY(0.33 * stageWidth());
    addChild(close);

    slideIn();
}

} // namespace zok
