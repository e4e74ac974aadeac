#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// What all the steps of the welcome flow have: a headline, small buttons at the bottom, and neighbours.
class WelcomePage : public SlidingPage {
protected:
    enum class SwipeAxis { Horizontal, Vertical };

    [[nodiscard]] std::shared_ptr<TextField> headline() const;
    /// The button data in that element of the entry.
    [[nodiscard]] DataObject buttonData(std::string_view element) const;

    /// Centres the button of that element with its lower edge at `bottom`.
    std::shared_ptr<DisplayObject> addSmallButton(std::string_view element, double bottom);
    std::shared_ptr<DisplayObject> addSkipButton();

    /// Adds the items as a centred column, which a swipe along that axis takes to the neighbouring step.
    void addSwipedColumn(const Children& items, double gap, double height, SwipeAxis axis);

private:
    /// False when the entry's `directions` name nothing on that side.
    bool swipeTo(std::string_view side, std::string_view from);
};

} // namespace zok
