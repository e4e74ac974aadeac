/*
 * Shows the wallpapers in two columns once their thumbnails have been asked for. addBtns queues
 * the addresses that the shared store does not hold yet; with none missing it builds the grid at
 * once, otherwise a loader circle stays until the queue reports completion. The store outlives the
 * list, so destroy has to empty the queue itself.
 */
#include "zok/view/pages/modules/gifts/WallpaperList.h"

#include "base/Text.h"
#include "controls/ScrollContainer.h"
#include "display/AssetManager.h"
#include "zok/view/pages/modules/gifts/WallpaperBtn.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <algorithm>

namespace zok {
namespace {

/// Kept for the whole run, so that a second visit waits for nothing.
display::AssetManager& thumbnails() {
    // A reference to the slot in AppModel, so the assignment below fills it for later calls too.
    auto& store = AppModel::assetsTemporary();
    if (!store) {
        store = AppModel::makeAssetManager();
        store->holdEveryRemotePicture();
    }
    return *store;
}

std::string thumbnailAddress(const Xml& item) {
    return item.child("content").child("thumb").child(AppModel::SIZES()).text();
}

std::shared_ptr<WallpaperBtn> makeButton(const Xml& item, int index, double width) {
    auto made = std::make_shared<WallpaperBtn>(index, item.child("name").text(),
                                               thumbnails().findRemoteTexture(thumbnailAddress(item)),
                                               item.child("content").child("image").text(), width);
    // The listener copies the id instead of holding the shared pointer, which would make the
    // button keep itself alive.
    made->addEventListener(Event::TRIGGERED,
                           {*made, [id = made->id] { openPage(base::concat("GiftsWallpaper?id=", id)); }});
    return made;
}

} // namespace

void WallpaperList::destroy() {
    thumbnails().purgeQueue();
    GiftsList::destroy();
}

void WallpaperList::addBtns(const Xml& document) {
    // Down by one border and shorter by two, which leaves the same margin above and below.
    _container->setY(_container->y() + AppModel::border());
    _container->setHeight(_container->height() - 2 * AppModel::border());

    _items = document.descendants("item");
    if (!enqueueThumbnails())
        return buildGrid();
    _loader = add<LoaderCircle>();
    thumbnails().loadQueue({this, &WallpaperList::onProgress});
}

bool WallpaperList::enqueueThumbnails() const {
    bool anyMissing = false;
    for (const Xml& item : _items) {
        if (std::string address = thumbnailAddress(item); !thumbnails().findRemoteTexture(address)) {
            thumbnails().enqueueUrl(std::move(address));
            anyMissing = true;
        }
    }
    return anyMissing;
}

void WallpaperList::onProgress(double share) {
    // Progress comes as a share of the whole; the grid is built once, at the end, because
    // makeButton looks up each texture when it creates the cell. A thumbnail not found by then
    // gives a cell with the name.
    if (share < 1)
        return;
    buildGrid();
    _loader->destroy();
}

void WallpaperList::buildGrid() {
    const double gap = AppModel::border();
    // With a container 620 wide and a gap of 20, each column is 300 wide and the second starts at
    // 320. It is set from the right edge, so what whole() rounds away goes into the gap.
    const double columnWidth = whole((_container->width() - gap) / 2);
    double rowTop = 0;
    double nextRowTop = 0;
    for (int index = 0; index < std::ssize(_items); ++index) {
        const bool startsRow = index % 2 == 0;
        if (startsRow)
            rowTop = nextRowTop;
        const auto cell = makeButton(_items[index], index, columnWidth);
        cell->setPosition(startsRow ? 0 : _container->width() - columnWidth, rowTop);
        _container->addChild(cell);
        // The taller cell decides: if a first row has cells 300 and 200 high and the gap is 20,
        // the next row starts at 320.
        nextRowTop = std::max(nextRowTop, cell->bottom() + gap);
    }
}

} // namespace zok
