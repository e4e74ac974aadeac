/*
 * Turns touches into selection. Each touch goes on to the tap tracker, and a scroll of the owner
 * while the finger is down cancels the tap.
 */
#include "controls/ItemRenderer.h"

#include "controls/List.h"

namespace controls {

ItemRenderer::ItemRenderer() {
    setUseHandCursor(true);
    touched.connect({this, &ItemRenderer::onTouch});
    _tap.tapped.connect({this, [this] {
                             if (isEnabled()) {
                                 // Listeners hear of the tap before the selection changes. A row
                                 // that is already selected sends this again, while setSelected
                                 // then does nothing.
                                 dispatchBubblingEvent(base::Event::TRIGGERED);
                                 setSelected(true);
                             }
                         }});
}

void ItemRenderer::setData(ListItem data) {
    _data = std::move(data);
    // Comes before refresh, so that measuring and layout see the new content.
    onDataChanged();
    refresh();
}

void ItemRenderer::setSelected(bool selected) {
    if (!isAlive() || std::exchange(_selected, selected) == selected)
        return;
    onSelectedChanged();
    dispatchEvent(base::Event::CHANGE);
}

void ItemRenderer::onTouch(const display::Touch& touch) {
    // Only the row under the finger listens, or every scrolled frame would visit all of them.
    if (touch.phase == display::TouchPhase::Began && _owner)
        _owner->addEventListener(List::SCROLL, {_watchingScroll, [this] { _tap.cancel(); }});
    else if (touch.isOver())
        _watchingScroll.cancel();

    _tap.follow(touch);
}

} // namespace controls
