/*
 * Shows the items as a grid whose thumbnails load one at a time, and only after the page has slid
 * in. The items and the end of the slide may come in either order: showItems fills the queue,
 * onShowAnim sets _inPlace, and whichever comes second starts the loading.
 */
#include "zok/view/pages/modules/news/NewsListPage.h"

#include "zok/view/pages/modules/news/NewsImage.h"
#include "zok/view/pages/modules/news/NewsThumbImage.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/controls/AppScrollContainer.h"

namespace zok {
namespace {

constexpr double FADE_SECONDS = 0.3;
constexpr double FADE_STAGGER = 0.06;

} // namespace

void NewsListPage::init() {
    loadItems();
    slideIn();
}

void NewsListPage::onShowAnim() {
    _inPlace = true;
    // Does nothing if the items are not here yet; showItems then starts the queue itself.
    loadNextThumbnail();
}

void NewsListPage::showItems(const std::vector<Entry>& items) {
    const auto title = addHeading(*this, data()->text("title").value_or(""),
                                  smallFont(units(40), AppModel::COLOR_BROWN), 1.2 * headerHeight());
    const double top = whole(title->bottom());
    const auto grid = add<AppScrollContainer>(
        controls::ScrollOptions{.bounds = {0, top, stageWidth(), stageHeight() - top},
                                .layout = {.flow = controls::Flow::TiledRows,
                                           .gap = units(10),
                                           .padding = {.top = units(20), .bottom = units(20)},
                                           .hAlign = HAlign::Center,
                                           .vAlign = VAlign::Center}});
    for (int index = 0; const Entry& item : items) {
        const auto cell = makeCell(item);
        grid->addChild(cell);
        // The delay grows with the index: the first cell fades in at once, the third after 0.12
        // seconds.
        fadeIn(*cell, FADE_SECONDS, FADE_STAGGER * index++);
    }
    if (_inPlace)
        loadNextThumbnail();
}

std::shared_ptr<DisplayObject> NewsListPage::makeCell(const Entry& item) {
    // On a stage 750 wide a cell is 300, so two fit in a row with 150 to spare, and a third does
    // not.
    const double side = whole(stageWidth() / 2.5);
    const auto thumbnail = std::make_shared<NewsThumbImage>(newsPictureOf(*item), base::Size{side, side});
    // Queued in the order in which the cells are made, so the pictures load from the top of the
    // grid down.
    _waiting.push_back(thumbnail);
    return framedSquare(side, thumbnail,
                        {this, [item] { openPage("Certificates?item=" + item->url, Anim::FROM_RIGHT); }});
}

void NewsListPage::loadNextThumbnail() {
    if (_waiting.empty())
        return;
    const auto thumbnail = _waiting.front();
    _waiting.pop_front();
    // Either outcome goes on to the next thumbnail, so a picture that fails does not stop those
    // behind it. The listeners are added before loadStart so that an outcome reported at once is
    // not missed.
    for (const auto outcome : {NewsThumbImage::GOT_IMG, NewsThumbImage::NO_IMG})
        thumbnail->addEventListener(outcome, {whileShown(), [this] { loadNextThumbnail(); }});
    thumbnail->loadStart();
}

} // namespace zok
