/*
 * Picks what to show once the products are loaded: the product named in the address, else the
 * first one, or a message when there are none. The strip of letters comes with the whole set
 * alone. On leaving, the remembered list position is kept if the next page belongs to the fruits
 * module.
 */
#include "zok/view/pages/modules/friuts/FilterFruitsMainPage.h"

#include "base/Text.h"
#include "zok/view/pages/modules/friuts/FruitsAlphabet.h"

namespace zok {

void FilterFruitsMainPage::initSubPage() {
    // Set before a product opens, because the product page reads this flag in its init to keep its
    // content clear of the strip.
    data()->set(WITH_LETTER_STRIP, fruits().monthFilter() ? 0 : 1);
    if (hasProducts())
        openProduct();
    else
        showEmptyMonth();
    if (!fruits().monthFilter())
        juggler().delayCall(1, {whileShown(), [this] { addAlphabet(); }});
}

void FilterFruitsMainPage::hideAndDestroy() {
    const Entry next = mainChain().first();
    if (!next || next->text("moduleType") != "fruits")
        AppModel::fruitsUserData().reset();

    AppModel::anim().setFrom(Anim::FROM_LEFT);
    // With products there is nothing left to slide: the product page has gone already.
    if (hasProducts())
        destroy();
    else
        SlidingPage::hideAndDestroy();
}

void FilterFruitsMainPage::openProduct() const {
    // An address without an item, or with one that is not in the set, finds nothing here and leads
    // to the first product.
    const Entry named = data()->childrens.find(addressedItem().value_or(""));
    AppModel::anim1().setFrom(Anim::FROM_RIGHT);
    if (named)
        openPage(base::concat(URL, '/', named->url, backQuery()), Anim::FROM_RIGHT);
    else
        openPage(data()->childrensArray().front()->fullUrl);
}

void FilterFruitsMainPage::addAlphabet() {
    const auto strip = add<FruitsAlphabet>(fruits().fruitsLetters());
    strip->setPosition(stageWidth(), 2 * headerHeight());
    strip->setAlpha(0);
    juggler().tween(*strip, 0.3, {.x = FruitsAlphabet::restingX(), .alpha = 1, .delay = 0.8});
}

} // namespace zok
