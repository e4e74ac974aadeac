#include "zok/view/ui/btns/AppBtn.h"

#include "corvalune/utils/MMath.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <algorithm>

namespace zok {

AppBtn::AppBtn(const display::Texture& texture, double outAlpha) : outAlpha(outAlpha) {
    if (texture) {
        add<Image>(texture);
        AppBtn::initBtnEvents();
    }
}

void AppBtn::initBtnEvents() {
    _listening.cancel();
    touched.connect({_listening, [this](const Touch& touch) { onTouch(touch); }});
    setUseHandCursor(true);
    _hover = false;
    setAlpha(outAlpha);
}

void AppBtn::clearBtnEvents() {
    _listening.cancel();
    setUseHandCursor(false);
    if (_hover)
        out();
}

void AppBtn::setEnabled(bool enabled) {
    if (std::exchange(mEnabled, enabled) != enabled)
        enabled ? initBtnEvents() : clearBtnEvents();
}

void AppBtn::destroy() {
    clearBtnEvents();
    disposeChildren();
}

void AppBtn::onClickCheck(const Touch& touch) {
    const auto slop = [] { return std::max(platform::device().info().screenDpi / 8, 16.0); };
    if (!_extraArea || whole(corvalune::MMath::distanceFast(touch.start, touch.position)) < slop())
        click();
}

void AppBtn::click() {
    dispatchBubblingEvent(Event::TRIGGERED);
}

void AppBtn::out() {
    _hover = false;
    setAlpha(outAlpha);
}

void AppBtn::over() {
    _hover = true;
    setAlpha(overAlpha);
}

void AppBtn::setExtraArea(const Rect& area) {
    if (!_extraArea)
        _extraArea = add<Quad>(0, 0, WHITE, 0);
    _extraArea->setBounds(area);
}

void AppBtn::onTouch(const Touch& touch) {
    const bool interacting = !touch.isOver() && touch.phase != TouchPhase::Left;
    if (interacting != _hover)
        interacting ? over() : out();
    if (touch.phase == TouchPhase::Ended)
        onClickCheck(touch);
}

} // namespace zok
