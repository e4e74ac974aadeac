/*
 * Turns raw touches into a press look and a click. Hover and leave phases are handled here, while
 * the others go to the tap tracker, whose signals come back to showPress and onClickCheck. The
 * connections live in one scope, so enabling and disabling a button means filling or cancelling
 * that scope.
 */
#include "zok/view/ui/btns/AppBtn.h"

#include "corvalune/utils/MMath.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace zok {

AppBtn::AppBtn(const display::Texture& texture, double outAlpha) : outAlpha(outAlpha) {
    if (texture) {
        add<Image>(texture);
        AppBtn::initBtnEvents();
    }
}

// Cancelling first lets this run again without connecting a handler twice, which would click twice
// for one tap.
void AppBtn::initBtnEvents() {
    _listening.cancel();
    touched.connect({_listening, [this](const Touch& touch) { onTouch(touch); }});
    _tap.pressedChanged.connect({_listening, [this] { showPress(); }});
    _tap.tapped.connect({_listening, [this](const Touch& touch) { onClickCheck(touch); }});
    setUseHandCursor(true);
    _hover = _mouseOver = false;
    setAlpha(outAlpha);
}

void AppBtn::clearBtnEvents() {
    _listening.cancel();
    _tap.cancel();
    _mouseOver = false;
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

// Without an extra area each reported tap clicks. With one, the distance from press to lift must
// also stay under the slop.
void AppBtn::onClickCheck(const Touch& touch) {
    const double slop = controls::TapTracker::slop(platform::device().info().screenDpi);
    if (!_extraArea || whole(corvalune::MMath::distanceFast(touch.start, touch.position)) < slop)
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
    // The quad is made once, with zero alpha, and later calls only move it.
    if (!_extraArea)
        _extraArea = add<Quad>(0, 0, WHITE, 0);
    _extraArea->setBounds(area);
}

void AppBtn::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Hover || touch.phase == TouchPhase::Left) {
        _mouseOver = touch.phase == TouchPhase::Hover;
        showPress();
    } else {
        _tap.follow(touch);
    }
}

// Acts only on a change. The base over and out keep _hover, so an override has to call them.
void AppBtn::showPress() {
    const bool pressed = _tap.isPressed() || _mouseOver;
    if (pressed != _hover)
        pressed ? over() : out();
}

} // namespace zok
