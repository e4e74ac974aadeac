#pragma once

#include "controls/Button.h"

namespace controls {

/// Keeps at most one of its buttons selected, and sends "change" when that is another one, or none.
class ToggleGroup : public base::EventDispatcher {
public:
    void addItem(const std::shared_ptr<Button>& item);
    /// Lets the buttons go as they are, without an event.
    void removeAllItems();

    /// Null when none is selected.
    [[nodiscard]] const std::shared_ptr<Button>& selectedItem() const { return _selected; }

private:
    void onItemChanged(const std::shared_ptr<Button>& item);

    base::Scope _listening;
    std::shared_ptr<Button> _selected;
};

} // namespace controls
