/*
 * Flattens the grouped hits into one scrolling list and opens the hit that is picked. Each row
 * carries its whole hit, so the selected row is enough to build the address.
 */
#include "zok/view/pages/over/search/SearchReultList.h"

#include "controls/List.h"
#include "zok/view/pages/over/search/ResultItemRenderer.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void SearchReultList::build() {
    _list = add<controls::List>(
        controls::ScrollOptions{
            .bounds = {0, 0, 0.9 * stageWidth(), 0.8 * stageHeight()},
            .layout = {.gap = units(14), .padding = {.right = units(20), .left = units(20)}, .stretch = true},
            .horizontal = controls::ScrollPolicy::Off,
            .background = strokeFrame("newsStroke")},
        controls::rowsOf<ResultItemRenderer>());

    std::vector<controls::ListItem> rows;
    // Groups {a, b} and {c} become the rows a, b, c.
    for (const auto& group : _groups) {
        for (const SearchItemData& hit : group)
            rows.push_back({hit.itemName, hit});
    }
    _list->setItems(std::move(rows));
    _list->addEventListener(Event::CHANGE, {this, &SearchReultList::openSelectedHit});
}

void SearchReultList::openSelectedHit() {
    // Listening ends with the first pick, so a later change of the selection can't open a second
    // page.
    _list->removeEventListener(Event::CHANGE, this);
    openBeneathMenu(std::any_cast<const SearchItemData&>(_list->selectedRow()->data().data).getUrl(), 1);
    dispatchEvent(CLOSE_ME);
}

} // namespace zok
