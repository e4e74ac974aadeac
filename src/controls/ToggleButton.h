#pragma once

#include "controls/Button.h"

namespace controls {

/// A button that a tap selects or deselects.
class ToggleButton : public Button {
public:
    using Button::Button;

protected:
    void trigger() override {
        setSelected(!isSelected());
        Button::trigger();
    }
};

} // namespace controls
