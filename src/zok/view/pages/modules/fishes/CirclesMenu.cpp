/*
 * Lays out one round button per category at an even pitch, with a ring over the current one. A tap
 * only reports the button's position; the ring stays put until the owner calls `setIndex`.
 */
#include "zok/view/pages/modules/fishes/CirclesMenu.h"

#include "zok/view/pages/modules/fishes/FishesData.h"
#include "zok/view/ui/btns/AppBtn.h"

namespace zok {
namespace {

constexpr double GAP = 20;
constexpr double MARGIN = 20;
constexpr double FADE_SECONDS = 0.4;

} // namespace

CirclesMenu::CirclesMenu(const std::vector<Xml>& categories) {
    // With a ring 100 wide the pitch is 120, and a full row of three spans 3 * 120 - 20 = 340
    // before scaling.
    const double pitch = _ring->width() + GAP;
    for (int index = 0; index < std::ssize(categories); ++index) {
        const std::string name = categories[index].attribute("name").value_or("");
        const auto circle = _buttons->add<AppBtn>(texture("fishesListIco_" + name));
        circle->setX(index * pitch);
        circle->addEventListener(Event::TRIGGERED,
                                 {this, [this, index] { dispatchEvent(SCROLL_CHANGE, index); }});
    }
    // The ring is drawn over the buttons, so it must let taps through.
    _ring->setTouchable(false);

    // Sized for a full row, or the circle of a lone category would fill the screen.
    setScale((stageWidth() - 2 * MARGIN) / (FishesData::CATEGORY_COUNT * pitch - GAP));
    setX((stageWidth() - width()) / 2);
}

void CirclesMenu::setIndex(int index) {
    // A position without a button is ignored, and the ring stays where it was.
    if (index < 0 || index >= std::ssize(_buttons->children()))
        return;
    _index = index;
    _ring->setX(_buttons->children()[index]->x());
    _ring->setAlpha(0);
    retween(*_ring, FADE_SECONDS, {.alpha = 1});
}

} // namespace zok
