#pragma once

#include "controls/List.h"

namespace controls {

struct ListGroup {
    std::string header;
    std::vector<ListItem> items;
};

/// A list whose rows stand in groups, each under a header that cannot be selected.
class GroupedList : public List {
public:
    using HeaderFactory = std::function<Skin(const std::string& header)>;

    GroupedList(ScrollOptions options, RendererFactory makeRow, HeaderFactory makeHeader);

    void setGroups(std::vector<ListGroup> groups);
    /// Brings the group's first row, under its header, to the top at once. An unknown group is ignored.
    void scrollToGroup(int index);

private:
    HeaderFactory _makeHeader;
    std::vector<Skin> _headers;
};

} // namespace controls
