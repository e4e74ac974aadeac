#include "zok/view/pages/modules/friuts/FruitsItemPage.h"

#include "base/Text.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/pages/modules/contentPage/items/TextItems.h"
#include "zok/view/pages/modules/friuts/FilterFruitsMainPage.h"
#include "zok/view/pages/modules/friuts/ItemCalendar.h"

namespace zok {

void FruitsItemPage::init() {
    swipeLikeSection();
    showContent();
    _scrollContainer->setHeight(stageHeight() - 2 * headerHeight());
    slideIn();
    AppModel::setShakerMode(true);
}

void FruitsItemPage::onShowAnim() {
    setHeaderTitle(base::toUpper(data()->text("monthName").value_or("")));
}

void FruitsItemPage::initClasses() {
    _itemsClasses = {
        {"title", itemClass<ItemHeaderGrey>()},       {"image", itemClass<ItemImage>()},
        {"plainText", itemClass<ItemTxtArialGrey>()}, {"separator", itemClass<ItemSeparator>()},
        {"calendar", itemClass<ItemCalendar>()},
    };
}

void FruitsItemPage::hideAndDestroy() {
    AppModel::setShakerMode(false);
    if (mainChain().urlAt(0) != FilterFruitsMainPage::URL)
        transition().setFrom(Anim::FROM_LEFT);
    ItemPage::hideAndDestroy();
}

} // namespace zok
