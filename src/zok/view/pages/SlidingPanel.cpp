/*
 * Moves a page between one stage height above the screen and its resting place at 0, and destroys
 * it after the slide out.
 */
#include "zok/view/pages/SlidingPanel.h"

#include "controls/TextInput.h"

namespace zok {

void SlidingPanel::slideIn() {
    controls::TextInput::clearAnyFocus();
    setY(-stageHeight());
    juggler().tween(*this, 0.5, {.y = 0, .delay = 0.05, .easing = Easing::EaseOut});
}

void SlidingPanel::hideAndDestroy() {
    setTouchable(false);
    retween(*this, 0.3,
            {.y = -stageHeight(), .easing = Easing::EaseIn, .onComplete = {this, &SlidingPanel::destroy}});
}

} // namespace zok
