/*
 * Sizes and places the bar from a scroll motion, and fades it through the stage's juggler. The
 * _revealed flag makes repeated calls of reveal or fadeOut harmless.
 */
#include "controls/ScrollBar.h"

#include "controls/ScrollMotion.h"
#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

/// Shows on light and dark pages alike.
constexpr display::Color GREY = 0x999999;
constexpr double OPACITY = 0.7;

} // namespace

ScrollBar::ScrollBar() : Quad(0, 0, GREY, 0) {
    setTouchable(false);
}

void ScrollBar::follow(const ScrollMotion& motion, base::Size viewport) {
    setVisible(motion.maximum() > 0);
    // From here on the maximum is above zero, so the division for the progress holds.
    if (!visible())
        return;
    const double thickness = std::ceil(display::stage().stageWidth() / 160);
    const double track = viewport.height - 2 * thickness;
    // A viewport of 400 with 400 more to scroll shows half, so the bar takes half the track, but
    // at least eight times its thickness.
    const double shownShare = viewport.height / (viewport.height + motion.maximum());
    const double length = std::max(track * shownShare, 8 * thickness);
    const double progress = std::clamp(motion.position() / motion.maximum(), 0.0, 1.0);
    setBounds({viewport.width - 2 * thickness, thickness + progress * (track - length), thickness, length});
}

void ScrollBar::reveal() {
    if (std::exchange(_revealed, true))
        return;
    // A fade still waiting or running would otherwise lower the alpha again.
    display::stage().juggler().removeTweens(*this);
    setAlpha(OPACITY);
}

void ScrollBar::fadeOut() {
    if (std::exchange(_revealed, false))
        display::stage().juggler().tween(*this, 0.25, {.alpha = 0, .delay = 0.2});
}

} // namespace controls
