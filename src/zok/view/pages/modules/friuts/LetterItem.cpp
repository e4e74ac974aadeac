#include "zok/view/pages/modules/friuts/LetterItem.h"

#include "base/Text.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/header/Header.h"

namespace zok {

LetterItem::LetterItem(FruitsLetter letter) : data(std::move(letter)) {
    add<TextField>(side(), side(), data.letter, smallFont(units(30), AppModel::COLOR_BTNS));
}

void LetterItem::setActive(bool active) {
    _active = active;
    if (active)
        AppModel::overLayer()->header().setTitle(base::concat(data.letter, "  (", data.count(), ')'));
}

} // namespace zok
