#pragma once

#include "controls/ItemRenderer.h"
#include "controls/ScrollContainer.h"

#include <functional>

namespace controls {

using RendererFactory = std::function<std::shared_ptr<ItemRenderer>()>;

/// The factory of rows of that class: `add<List>(ScrollOptions{...}, rowsOf<FishRow>())`.
template <std::derived_from<ItemRenderer> Renderer>
[[nodiscard]] RendererFactory rowsOf() {
    return [] { return std::make_shared<Renderer>(); };
}

/// A scrolling column of rows, at most one of them selected. It sends "change" when the selection does.
class List : public ScrollContainer {
public:
    /// The layout's flow is always vertical.
    List(ScrollOptions options, RendererFactory makeRow);

    /// Replaces all rows, and leaves none selected.
    void setItems(std::vector<ListItem> items);

    /// Null when there is none.
    [[nodiscard]] const std::shared_ptr<ItemRenderer>& selectedRow() const { return _selected; }

protected:
    void clearRows();
    void addRows(std::vector<ListItem> items, int groupIndex);

private:
    void onRowChanged(base::Event& event);

    RendererFactory _makeRow;
    std::shared_ptr<ItemRenderer> _selected;
};

} // namespace controls
