/*
 * Draws one letter and, when activated, writes for example "B  (7)" in the header; deactivating
 * leaves the title for the caller to replace.
 */
#include "zok/view/pages/modules/friuts/LetterItem.h"

#include "base/Text.h"

namespace zok {

LetterItem::LetterItem(FruitsLetter letter) : data(std::move(letter)) {
    // The parameter has been moved from by now, so the text is read from data.
    add<TextField>(side(), side(), data.letter, smallFont(units(30), AppModel::COLOR_BTNS));
}

void LetterItem::setActive(bool active) {
    _active = active;
    if (active)
        setHeaderTitle(base::concat(data.letter, "  (", data.count(), ')'));
}

} // namespace zok
