#pragma once

#include "controls/ToggleButton.h"

namespace controls {

/// A toggle whose `icon` is the clear box and whose `selectedIcon` the ticked one, with its label
/// running from the box to the right and wrapping in the given width.
class CheckBox : public ToggleButton {
public:
    explicit CheckBox(ButtonOptions options) : ToggleButton(alignedLeft(std::move(options))) {}

private:
    static ButtonOptions alignedLeft(ButtonOptions options) {
        options.hAlign = options.format.hAlign = HAlign::Left;
        return options;
    }
};

} // namespace controls
