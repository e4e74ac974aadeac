/*
 * Piles buttons by keeping the bottom edge for the next one. It starts at 0, so they lie at
 * negative y, above the origin.
 */
#include "zok/view/pages/main/ButtonStack.h"

#include "zok/view/ui/btns/BorderBtn.h"

namespace zok {

void ButtonStack::push(const Xml& button) {
    const auto made = add<BorderBtn>(quillaby::Utils::attributesAndNodes2Obj(button));
    centerAcross(*made);
    made->setY(whole(_nextBottom - made->height()));
    _nextBottom = made->y() - units(GAP);
}

void ButtonStack::pushButtonsOf(const Entry& entry) {
    for (const Xml& button : entry->xml("borderBtns").children("borderBtn"))
        push(button);
}

} // namespace zok
