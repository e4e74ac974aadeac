/*
 * Fills one column with each group's header followed by its rows.
 */
#include "controls/GroupedList.h"

namespace controls {

GroupedList::GroupedList(ScrollOptions options, RendererFactory makeRow, HeaderFactory makeHeader)
    : List(std::move(options), std::move(makeRow)), _makeHeader(std::move(makeHeader)) {}

void GroupedList::setGroups(std::vector<ListGroup> groups) {
    clearRows();
    // The headers are items as well, so clearRows has disposed them already.
    _headers.clear();
    for (int index = 0; ListGroup & group : groups) {
        addChild(_headers.emplace_back(_makeHeader(group.header)));
        addRows(std::move(group.items), index++);
    }
    validate();
}

void GroupedList::scrollToGroup(int index) {
    if (index < 0 || index >= std::ssize(_headers))
        return;
    // scrollTo validates too, but the header's y is read before that call begins.
    validate();
    scrollTo({0, _headers[static_cast<std::size_t>(index)]->y()});
}

} // namespace controls
