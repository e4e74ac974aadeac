/*
 * Shows the fish in `AppModel::screenData` as a scrolling column over a beige band. The fish must
 * be stored there before `build` runs, because the items are made from its `content` child.
 * `followScroll` then runs on each scroll event and when the picture is loaded, and sets the
 * picture's scale and the band's height together.
 */
#include "zok/view/pages/modules/fishes/FishesContentScreen.h"

#include "zok/view/pages/modules/contentPage/ItemClasses.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/pages/modules/contentPage/items/TextItems.h"
#include "zok/view/ui/controls/AppScrollContainer.h"

#include <algorithm>

namespace zok {
namespace {

// In pixels, whatever the view scale.
constexpr double PADDING = 50;
constexpr double GAP = 30;
constexpr double ROOM_UNDER_PICTURE = 50;
/// The scroll that would shrink the picture to nothing.
constexpr double VANISHING_SCROLL = 880;

constexpr double PULL_GAIN = 1.1;
constexpr double LEAST_SCALE = 0.4;
constexpr double GREATEST_SCALE = 2;

} // namespace

void FishesContentScreen::build() {
    // The band is added before the column so that it lies behind it. It has no height until
    // `followScroll` gives it one, and keeps none if the fish has no picture.
    _band = add<Quad>(stageWidth(), 0, AppModel::COLOR_BEIGE);
    _band->setY(headerHeight());
    _column = add<AppScrollContainer>(
        controls::ScrollOptions{.bounds = {0, headerHeight(), stageWidth(), stageHeight() - headerHeight()},
                                .layout = {.flow = controls::Flow::Vertical,
                                           .gap = GAP,
                                           .padding = controls::Padding::all(PADDING),
                                           .hAlign = HAlign::Center},
                                .horizontal = controls::ScrollPolicy::Off});
    addItems(*_column, AppModel::screenData().child("content"),
             {{"title", itemClass<ItemTitle>()},
              {"image", [this](const Xml& element) { return makePicture(element); }},
              {"plainText", itemClass<ItemPlainText>()},
              {"frameText", itemClass<ItemBorderPlainText>()}});
    if (!_picture)
        return;

    _picture->addEventListener(ItemImage::IMG_LOADED, {this, &FishesContentScreen::followScroll});
    _column->addEventListener(AppScrollContainer::SCROLL, {this, &FishesContentScreen::followScroll});
    // A picture that was held already has announced itself by now.
    followScroll();
}

std::shared_ptr<ItemImage> FishesContentScreen::makePicture(const Xml& element) {
    _picture = std::make_shared<ItemImage>(element);
    _picture->addExtraPadding(ROOM_UNDER_PICTURE);
    return _picture;
}

void FishesContentScreen::followScroll() {
    // The layout is brought up to date first, as the positions and heights below are read from it.
    _column->validate();
    double scroll = _column->verticalScrollPosition();
    double bandEnd = _picture->y();
    if (_picture->img()) {
        if (scroll < 0)
            scroll *= PULL_GAIN;
        // At rest the scale is 1 + 1 / 880, just above 1. A scroll of 441 gives 1 - 440 / 880 =
        // 0.5, and a pull of -100 counts as -110 and gives about 1.13. A result at or past either
        // limit is dropped, and the last scale stays.
        const double scale = 1 + (1 - scroll) / VANISHING_SCROLL;
        if (scale > LEAST_SCALE && scale < GREATEST_SCALE)
            _picture->setScale(scale);
        // The band stops 25 pixels short of the item's bottom edge, within the room kept under the
        // picture.
        bandEnd += _picture->height() - ROOM_UNDER_PICTURE / 2;
    }
    // Band and column share their top edge, so the position in the column less the scroll is the
    // band's height. Once the picture has scrolled away this would be negative, hence the floor of
    // 0.
    _band->setHeight(std::max(bandEnd - scroll, 0.0));
}

} // namespace zok
