#include "zok/view/pages/modules/friuts/FruitsItemPage.h"

#include "base/Text.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/pages/modules/contentPage/items/TextItems.h"
#include "zok/view/pages/modules/friuts/FilterFruitsMainPage.h"
#include "zok/view/pages/modules/friuts/FruitsAlphabet.h"
#include "zok/view/pages/modules/friuts/ItemCalendar.h"

namespace zok {

namespace {

/// Design units between the product and the letter strip.
constexpr double STRIP_GAP = 8;
/// The picture and the calendar take this share of the room.
constexpr double WIDE_ITEM_SHARE = 0.9;

/// A product's picture, as wide as its room allows.
class ProductImage final : public ItemImage {
public:
    ProductImage(Xml element, double room) : ItemImage(std::move(element)), _room(room) {}

private:
    void checkImgData() override { capWidth(WIDE_ITEM_SHARE * _room); }

    double _room;
};

} // namespace

void FruitsItemPage::init() {
    swipeLikeSection();
    const double height = stageHeight() - 2 * headerHeight();
    // The letter strip lies over the right edge of the whole set's products: they keep to the room beside it.
    if (section()->flag(FilterFruitsMainPage::WITH_LETTER_STRIP))
        _containerSize = Rect{0, headerHeight(), FruitsAlphabet::restingX() - units(STRIP_GAP), height};
    showContent();
    _scrollContainer->setHeight(height);
    slideIn();
    AppModel::setShakerMode(true);
}

void FruitsItemPage::onShowAnim() {
    setHeaderTitle(base::toUpper(data()->text("monthName").value_or("")));
}

void FruitsItemPage::initClasses() {
    const double room = _containerSize ? _containerSize->width : stageWidth();
    _itemsClasses = {
        {"title", itemClass<ItemHeaderGrey>()},
        {"image", [room](const Xml& element) { return std::make_shared<ProductImage>(element, room); }},
        {"plainText", itemClass<ItemTxtArialGrey>()},
        {"separator", itemClass<ItemSeparator>()},
        {"calendar",
         [room](const Xml& element) {
             return std::make_shared<ItemCalendar>(element, WIDE_ITEM_SHARE * room);
         }},
    };
}

void FruitsItemPage::hideAndDestroy() {
    AppModel::setShakerMode(false);
    if (mainChain().urlAt(0) != FilterFruitsMainPage::URL)
        transition().setFrom(Anim::FROM_LEFT);
    ItemPage::hideAndDestroy();
}

} // namespace zok
