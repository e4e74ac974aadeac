/*
 * Makes a row for each item and keeps at most one of them selected. Rows report their own changes
 * to onRowChanged, which settles the selection and passes on a single event.
 */
#include "controls/List.h"

namespace controls {
namespace {

ScrollOptions asColumn(ScrollOptions options) {
    options.layout.flow = Flow::Vertical;
    return options;
}

} // namespace

List::List(ScrollOptions options, RendererFactory makeRow)
    : ScrollContainer(asColumn(std::move(options))), _makeRow(std::move(makeRow)) {}

void List::setItems(std::vector<ListItem> items) {
    clearRows();
    addRows(std::move(items), 0);
    validate();
}

void List::clearRows() {
    // Emptied directly, so replacing the rows sends no "change".
    _selected.reset();
    disposeItems();
}

void List::addRows(std::vector<ListItem> items, int groupIndex) {
    for (int index = 0; ListItem & item : items) {
        const auto row = _makeRow();
        row->_owner = this;
        row->_index = index++;
        row->_groupIndex = groupIndex;
        // Follows the owner and the indexes, so that onDataChanged can use them.
        row->setData(std::move(item));
        row->addEventListener(base::Event::CHANGE, {this, &List::onRowChanged});
        addChild(row);
    }
}

void List::onRowChanged(base::Event& event) {
    const auto row =
        std::static_pointer_cast<ItemRenderer>(static_cast<ItemRenderer*>(event.target)->shared_from_this());
    // Deselecting the previous row below brings its event back here. By then _selected holds the
    // new row, so the previous one matches this test and goes no further.
    if (row->isSelected() == (row == _selected))
        return;
    if (const auto previous = std::exchange(_selected, row->isSelected() ? row : nullptr))
        previous->setSelected(false);
    dispatchEvent(base::Event::CHANGE);
}

} // namespace controls
