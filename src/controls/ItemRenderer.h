#pragma once

#include "controls/Control.h"
#include "controls/TapTracker.h"

#include <any>
#include <string>

namespace controls {

class List;

/// What one row of a list shows, and whatever its owner wants back when it is picked.
struct ListItem {
    std::string label;
    std::any data;
};

/// One row of a list. A subclass draws `data()` and answers `measure()`; rows may differ in height.
///
/// A touch that is lifted over the row, with no scroll of the list in between, sends the bubbling
/// "triggered" and selects the row. It sends "change" whenever it is selected or deselected.
class ItemRenderer : public Control {
public:
    ItemRenderer();

    /// The row's place in its list, or in its group; -1 outside a list.
    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] int groupIndex() const { return _groupIndex; }
    [[nodiscard]] List* owner() const { return _owner; }

    [[nodiscard]] const ListItem& data() const { return _data; }
    void setData(ListItem data);
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);

protected:
    /// The row is measured and laid out again after this.
    virtual void onDataChanged() {}
    virtual void onSelectedChanged() {}
    void onDispose() override { _owner = nullptr; }

private:
    friend class List;

    void onTouch(const display::Touch& touch);

    List* _owner = nullptr;
    int _index = -1;
    int _groupIndex = 0;
    ListItem _data;
    TapTracker _tap{*this};
    base::Scope _watchingScroll{this};
    bool _selected = false;
};

} // namespace controls
