/*
 * Follows the selection of the added buttons through their change events, and deselects the
 * previous one when another takes over.
 */
#include "controls/ToggleGroup.h"

namespace controls {

void ToggleGroup::addItem(const std::shared_ptr<Button>& item) {
    item->addEventListener(base::Event::CHANGE,
                           {_listening, [this, weak = std::weak_ptr(item)] { onItemChanged(weak.lock()); }});
    onItemChanged(item);
}

void ToggleGroup::removeAllItems() {
    _listening.cancel();
    _selected.reset();
}

void ToggleGroup::onItemChanged(const std::shared_ptr<Button>& item) {
    if (item->isSelected() == (item == _selected))
        return;
    const base::Lifetime group = lifetime();
    // The new choice is stored before the old button is deselected, so that the event this sends
    // finds nothing left to do.
    if (const auto previous = std::exchange(_selected, item->isSelected() ? item : nullptr))
        previous->setSelected(false);
    if (group.isAlive())
        dispatchEvent(base::Event::CHANGE);
}

} // namespace controls
