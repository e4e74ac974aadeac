#pragma once

#include "zok/view/Design.h"

namespace zok {

/// Framed buttons piled upward from its origin, centred across the stage. It must be on the stage
/// before it is filled, because only there do the buttons have their size.
class ButtonStack final : public Sprite {
public:
    /// Between two buttons, in design units.
    static constexpr double GAP = 24;

    /// Puts the button that the element describes on top of the pile.
    void push(const Xml& button);
    /// The same for each `borderBtn` of the entry's `borderBtns`.
    void pushButtonsOf(const Entry& entry);

private:
    double _nextBottom = 0;
};

} // namespace zok
