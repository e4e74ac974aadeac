#pragma once

#include "zok/view/Design.h"

namespace controls {
class CheckBox;
}

namespace zok {

/// A check box that must be ticked, with its caption and a help button that explains it.
class ConsentRow final : public Sprite {
public:
    /// What the message popup shows for the help button.
    struct Help {
        std::string text;
        int seconds = 6;
        int fontSize = 36;
    };

    /// The box and its caption take `width` pixels, and the help button follows.
    ConsentRow(std::string_view label, double width, Help help);

    /// Whether the box is ticked. If not, the clear box is red from now on.
    [[nodiscard]] bool validate();

    /// The letters of the caption, for notes that go with it.
    [[nodiscard]] static TextFormat format() { return smallFont(units(36), WHITE, HAlign::Left); }

private:
    std::shared_ptr<controls::CheckBox> _box;
};

} // namespace zok
