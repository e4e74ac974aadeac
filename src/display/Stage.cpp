/*
 * Drives the display tree from the window's events. A frame advances the juggler, runs the
 * deferred calls, draws if something is dirty, frees the kept objects and finally decides when the
 * next frame is needed. That order lets animation trigger layout, and layout trigger drawing,
 * within a single frame.
 */
#include "display/Stage.h"

#include "base/Log.h"
#include "display/Painter.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <cmath>

namespace display {

Stage::Stage() : _size(platform::window().size()), _lastFrameMs(platform::clock().elapsedMs()) {
    _onStage = true;
    auto& window = platform::window();
    window.frame.connect({this, &Stage::onFrame});
    window.resized.connect({this, &Stage::onResized});
    window.touched.connect({this, &Stage::onTouched});
    window.wheelTurned.connect({this, &Stage::onWheelTurned});
    _juggler.woken.connect({this, &Stage::requestFrame});
}

Stage::~Stage() {
    disposeChildren();
    // The window was given a pointer to `_drawList`, so it has to let go before that member is
    // destroyed.
    platform::window().present(nullptr);
    _kept.clear();
}

void Stage::stop() {
    if (!std::exchange(_running, false))
        return;
    _stoppedAtMs = platform::clock().elapsedMs();
    _alarm.cancel();
    _touches.cancelAll();
}

void Stage::start() {
    if (std::exchange(_running, true))
        return;
    // Moves the last frame forward by the length of the pause. With the last frame at 1000, a stop
    // at 1200 and a start at 5200 it becomes 5000, so only the 200 ms before the stop still count.
    _lastFrameMs += platform::clock().elapsedMs() - _stoppedAtMs;
    requestRedraw();
}

void Stage::requestRedraw() {
    _dirty = true;
    requestFrame();
}

void Stage::callBeforeRender(base::Callback<> call) {
    _deferred.push_back(std::move(call));
    requestFrame();
}

void Stage::keepUntilIdle(std::shared_ptr<DisplayObject> object) {
    if (!hasInstance())
        return;
    stage()._kept.push_back(std::move(object));
    stage().requestFrame();
}

void Stage::onFrame() {
    if (!_running)
        return;
    // Silences `requestFrame` for the whole frame; `scheduleNextFrame` looks at what was asked for
    // meanwhile.
    _inFrame = true;
    _juggler.advanceTime(takeElapsedSeconds());
    runDeferredCalls();
    if (_dirty)
        draw();
    // A frame comes straight from the event loop, so nobody else is on the stack.
    while (!_kept.empty()) {
        // Taken out of the list before it is destroyed, because its destructor may add further
        // objects to `_kept`.
        const auto released = std::move(_kept.back());
        _kept.pop_back();
    }
    _inFrame = false;
    scheduleNextFrame();
}

void Stage::onResized() {
    _size = platform::window().size();
    requestRedraw();
    dispatchEvent(RESIZE);
}

void Stage::onTouched(const platform::TouchInput& input) {
    if (_running)
        _touches.route(input);
}

void Stage::onWheelTurned(base::Point position, double distance) {
    if (DisplayObject* target = _running ? hitTest(position) : nullptr)
        target->dispatchBubblingEvent(WHEEL, distance);
}

void Stage::requestFrame() const {
    if (_running && !_inFrame)
        platform::window().requestFrame();
}

void Stage::runDeferredCalls() {
    // One layout may ask for another. What has not come to rest after a few rounds waits a frame.
    constexpr int MOST_ROUNDS = 8;
    for (int round = 0; round < MOST_ROUNDS && !_deferred.empty(); ++round) {
        // Calls that ask for another call append to `_deferred`, so the vector being walked does
        // not change.
        std::swap(_deferred, _runningDeferred);
        for (const auto& call : _runningDeferred)
            call();
        _runningDeferred.clear();
    }
}

void Stage::draw() {
    // Cleared before rendering, so that a change made while drawing leads to another frame.
    _dirty = false;
    _drawList.clear();
    Painter painter(_drawList, stageRect());
    render(painter);
    platform::window().present(&_drawList);
    drawn.emit();
}

void Stage::scheduleNextFrame() {
    const double idleSeconds = _juggler.timeUntilDue();
    // Turns false as soon as something is waiting, so the message below appears once for each time
    // the stage comes to rest.
    _atRest &= !std::isfinite(idleSeconds);
    if (idleSeconds == 0 || _dirty || !_deferred.empty())
        return requestFrame();
    // A new due time replaces the old one, so no more than one alarm is pending.
    _alarm.cancel();
    if (std::isfinite(idleSeconds))
        platform::clock().after(idleSeconds * 1000, {_alarm, [this] { requestFrame(); }});
    else if (!std::exchange(_atRest, true))
        base::log("stage at rest");
}

double Stage::takeElapsedSeconds() {
    const double now = platform::clock().elapsedMs();
    return (now - std::exchange(_lastFrameMs, now)) / 1000;
}

} // namespace display
