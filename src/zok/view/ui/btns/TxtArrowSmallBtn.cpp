/*
 * Draws an outline with an arrow caption inside once it is built, and connects its touches last,
 * because the base constructor got no texture and so did not do it.
 */
#include "zok/view/ui/btns/TxtArrowSmallBtn.h"

#include "zok/view/ui/btns/ArrowCaption.h"

namespace zok {

void TxtArrowSmallBtn::build() {
    const base::Size box{whole(units(350)), whole(units(60))};
    addChild(outline(box, 1, WHITE));
    add<ArrowCaption>(box, Model::getWord(_data.get("caption")), smallFont(units(30), WHITE),
                      std::make_shared<Image>(texture("borderBtnArrow")));
    initBtnEvents();
}

void TxtArrowSmallBtn::click() {
    if (_data.isSet("url"))
        openPage(_data.get("url"), _data.get("animFrom"));
    else
        AppBtn::click();
}

} // namespace zok
