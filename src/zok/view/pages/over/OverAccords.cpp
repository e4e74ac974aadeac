/*
 * Stacks the panels and lets one open at most. A panel's event folds the others silently, goes on
 * to the owner as the state of the whole, and lets all panels slide to their new places.
 */
#include "zok/view/pages/over/OverAccords.h"

#include "zok/view/pages/over/OverAccord.h"

#include <algorithm>

namespace zok {

int OverAccords::btnsHeight() const {
    return base::toInt32(static_cast<double>(_accords.children("accord").size()) * OverAccord::btnHeight());
}

void OverAccords::build() {
    double y = 0;
    for (const Xml& accord : _accords.children("accord")) {
        const auto& panel = _panels.emplace_back(add<OverAccord>(accord, bodyHeight()));
        panel->addEventListener(OverAccord::SATE_CHANGE, {this, &OverAccords::onPanelChange});
        panel->setY(y);
        y += OverAccord::btnHeight();
    }
}

void OverAccords::onPanelChange(const Event& event) {
    for (const auto& panel : _panels) {
        if (panel.get() != event.target)
            panel->silentChange(false);
    }
    // The others have just been folded, so this panel's state is that of the whole accordion.
    _opened = event.dataAs<bool>();
    dispatchEvent(OPENED_STATE_CHANGE, _opened);
    restack();
}

void OverAccords::restack() {
    double y = 0;
    for (const auto& panel : _panels) {
        retween(*panel, 0.3, {.y = y, .easing = Easing::EaseInOut});
        // The state counts and not the height, which is still moving: with headers of 100 and a
        // body of 400, an open first panel puts the next two at 500 and 600.
        y += OverAccord::btnHeight() + (panel->opened() ? bodyHeight() : 0);
    }
}

int OverAccords::bodyHeight() const {
    return std::max(0, _spaceHeight - btnsHeight());
}

} // namespace zok
