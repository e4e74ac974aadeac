/*
 * Shows two heading lines and a scrolling list of buttons over them. The list fills the room below
 * the header, and its top padding leaves the headings in view at first. Scrolling runs
 * `fadeLabels`, and choosing a row runs `openSelected`.
 */
#include "zok/view/pages/modules/btnsListPage/BtnsListPage.h"

#include "controls/List.h"
#include "zok/view/pages/modules/fishes/ListBtnRenderer.h"

#include <algorithm>

namespace zok {

void BtnsListPage::init() {
    _title = addHeading(*this, "Podróżujesz?", bigFont(units(60), WHITE), headerHeight() + units(50));
    _subtitle = addHeading(*this, "Dowiedz się, czego nie robić w czasie podróży.",
                           arialFont(units(30), WHITE), _title->bottom() + units(10));
    addList();
    slideIn();
}

void BtnsListPage::addList() {
    std::vector<controls::ListItem> rows;
    for (const Xml& button : data()->xml("listBtns").children("borderBtn"))
        rows.push_back({button.attribute("caption").value_or(""), button});

    const controls::ScrollOptions options{
        .bounds = {0, headerHeight(), stageWidth(), stageHeight() - headerHeight()},
        .layout = {.gap = units(22),
                   .padding = {.top = 0.3 * stageHeight(), .bottom = units(20)},
                   .hAlign = HAlign::Center},
        .horizontal = controls::ScrollPolicy::Off};
    _list = add<controls::List>(options, controls::rowsOf<ListBtnRenderer>());
    _list->setItems(std::move(rows));
    _list->addEventListener(controls::List::SCROLL, {whileShown(), [this] { fadeLabels(); }});
    _list->addEventListener(Event::CHANGE, {whileShown(), [this] { openSelected(); }});
}

// A label's alpha falls evenly from 1 to 0 over its own distance to the rows. With a top padding
// of 300 and a label at 180, a scroll of 30 gives 1 - 30 / 120 = 0.75. The clamp holds it at 1
// when the list is pulled below its start.
void BtnsListPage::fadeLabels() {
    for (const auto& label : {_title, _subtitle}) {
        const double distanceToRows = _list->layout().padding.top - label->y();
        label->setAlpha(std::clamp(1 - _list->verticalScrollPosition() / distanceToRows, 0.0, 1.0));
    }
}

void BtnsListPage::openSelected() {
    const auto row = _list->selectedRow();
    // The cast needs the very type that `addList` stored in the row, `Xml`; another type would
    // throw. Without a selected row or a `url` nothing opens.
    if (const auto url = row ? std::any_cast<Xml>(row->data().data).attribute("url") : std::nullopt)
        openPage(*url + "?back=" + data()->fullUrl);
}

} // namespace zok
