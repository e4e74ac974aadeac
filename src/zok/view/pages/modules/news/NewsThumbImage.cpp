/*
 * Shows a picture inside its cell, over a placeholder, and loads it only on request. Creation
 * merely decides whether a load is due; the later start either runs it or just reports what is
 * there.
 */
#include "zok/view/pages/modules/news/NewsThumbImage.h"

#include "corvalune/utils/MMath.h"

namespace zok {
namespace {

constexpr double START_DELAY = 0.01;
/// On every side, as a share of the cell.
constexpr double MARGIN = 0.1;

} // namespace

void NewsThumbImage::loadStart() {
    // The exchange clears the flag, so a second call starts no second load.
    if (std::exchange(_needsLoading, false))
        loadAfter(START_DELAY);
    else
        juggler().delayCall(START_DELAY, {this, &NewsThumbImage::announce});
}

void NewsThumbImage::init() {
    _needsLoading = prepare();
    addPlaceholder(room());
    if (_needsLoading)
        addPrelaoder();
}

void NewsThumbImage::checkImgData() {
    capWidth(0.9 * whole(unitsX(60)));
}

void NewsThumbImage::addPrelaoder() {
    addLoaderCircle(_cell ? Rect{0, 0, _cell->width, _cell->height} : stageRect());
}

void NewsThumbImage::assetsLoaded() {
    ItemImage::assetsLoaded();
    announce();
}

void NewsThumbImage::gotImg() {
    using corvalune::MMath;
    const auto [width, height] = room();
    const Rect inner{0, 0, (1 - 2 * MARGIN) * width, (1 - 2 * MARGIN) * height};
    MMath::setInCenteredRectangle(*_img, _img->localBounds(), inner, MMath::Fit::Min);
    // The fit was made in a box that begins at 0,0, so the margin is added afterwards: a cell 200
    // wide gives a box of 160, moved by 20.
    _img->setPosition(_img->x() + MARGIN * width, _img->y() + MARGIN * height);
    addChild(_img);
    fadeIn(*_img, 0.5);
}

} // namespace zok
