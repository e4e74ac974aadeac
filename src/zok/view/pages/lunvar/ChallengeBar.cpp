#include "zok/view/pages/lunvar/ChallengeBar.h"

#include "controls/StretchedImage.h"
#include "zok/utils/data/AppData.h"

namespace zok {
namespace {

constexpr Color BAR_COLOR = 0x78CDCF;
constexpr double ARROW_MIDDLE = 6;

/// The challenges can be reached before any page has asked for the count; the stored one stands in then.
int peopleCount() {
    return AppModel::inChallengeNow() != 0 ? AppModel::inChallengeNow() : AppModel::appData()->inChallengeNow;
}

} // namespace

void ChallengeBar::build() {
    const double height = whole(units(40));
    const double arrowEnd = 0.8 * stageWidth();
    const auto addThousands = [&](int people, double x, double width, Color color) {
        add<TextField>(width, height, base::numberToText(people / 1000.0) + " tys.",
                       smallFont(units(22), color), TextFit::Shrink)
            ->setX(x);
    };

    add<Quad>(stageWidth(), height, BAR_COLOR);
    const auto arrow = add<controls::ThreeSliceImage>(texture("ChBarArrow"), 0, ARROW_MIDDLE);
    arrow->setBounds({0, 1, 0, height - 2});
    juggler().tween(*arrow, 0.4, {.width = arrowEnd, .delay = 1, .easing = Easing::EaseOut});

    if (_target != 0)
        addThousands(_target, arrowEnd, 0.18 * stageWidth(), AppModel::COLOR_BROWN);
    // In the bar's own colour, so that it shows only once the arrow lies under it.
    const double countWidth = units(80);
    addThousands(peopleCount(), arrowEnd - units(24) - countWidth, countWidth, BAR_COLOR);
}

} // namespace zok
