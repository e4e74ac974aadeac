/*
 * Scrolls a content sprite inside a clipped viewport, with one motion for each axis. Touch events
 * mostly just record where the finger is; while frames run, onFrame turns that into drags and
 * advances the motions. layOut arranges the items and derives how far each axis can go. update
 * then carries the positions over to the content and the bar, sends the scroll events and decides
 * whether frames are still needed. _touchId is set only while a finger is being followed.
 */
#include "controls/ScrollContainer.h"

#include "base/Number.h"
#include "controls/ScrollBar.h"
#include "controls/ScrollContent.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

using display::stage;
using display::TouchPhase;

constexpr double MINIMUM_DRAG_INCHES = 0.04;
/// A throw this fast, in pixels per millisecond, turns the page however short it was.
constexpr double PAGE_TURNING_SPEED = 0.3;
constexpr double PAGE_SNAP_MS = 350;
constexpr double WHEEL_GLIDE_MS = 160;

/// Less than a pixel too much is a rounding error, and nothing to scroll to.
double overflowOf(double content, double viewport) {
    return content - viewport >= 1 ? content - viewport : 0;
}

/// The page to rest on, from a place counted in pages.
double pageAfterThrow(double place, double velocity) {
    // From 1.3, a slow release rests on page 1, a throw at 0.5 on page 2 and one at -0.5 on page
    // 1.
    if (std::abs(velocity) < PAGE_TURNING_SPEED)
        return std::round(place);
    return velocity > 0 ? std::ceil(place) : std::floor(place);
}

} // namespace

ScrollContainer::ScrollContainer(ScrollOptions options)
    : _layout(options.layout),
      _background(std::move(options.background)),
      _content(std::make_shared<ScrollContent>()),
      _bar(std::make_shared<ScrollBar>()),
      _horizontal{.policy = options.horizontal},
      _vertical{.policy = options.vertical},
      _snapToPages(options.snapToPages) {
    // The qualified call puts these parts into the container itself, whereas its own addChildAt
    // hands everything to the content. The order sets the drawing order, with the bar on top.
    for (const Skin& part : {_background, Skin(_content), Skin(_bar)})
        Sprite::addChildAt(part, children().size());
    // Arranging waits until just before rendering, so several changes can share one pass. validate
    // does nothing if the content has been arranged by then.
    _content->disarranged.connect({this, [this] {
                                       stage().callBeforeRender({this, [this] { validate(); }});
                                   }});
    touched.connect({this, &ScrollContainer::onTouch});
    addEventListener(WHEEL, {this, &ScrollContainer::onWheel});
    setPosition(options.bounds.x, options.bounds.y);
    // Runs the first layOut, so it needs the parts above in place. During construction this
    // class's own layOut is called, even if a subclass overrides it.
    resize(options.bounds.width, options.bounds.height);
}

void ScrollContainer::addChildAt(std::shared_ptr<DisplayObject> item, std::size_t index) {
    _content->addChildAt(std::move(item), index);
}

const display::Sprite::Children& ScrollContainer::items() const {
    return _content->children();
}

void ScrollContainer::disposeItems() {
    _content->disposeChildren();
}

void ScrollContainer::setLayout(const Layout& layout) {
    _layout = layout;
    layOut();
}

void ScrollContainer::validate() {
    if (!_content->isArranged())
        layOut();
}

base::Point ScrollContainer::maxScrollPosition() const {
    return {_horizontal.motion.maximum(), _vertical.motion.maximum()};
}

int ScrollContainer::pageIndex() const {
    // Clamped first, so that pulling past an edge does not count as another page. A position of
    // 500 with a width of 320 is 1.56 pages, which rounds to 2.
    const double place = std::clamp(horizontalScrollPosition(), 0.0, maxScrollPosition().x);
    return base::toInt32(std::round(place / size().width));
}

void ScrollContainer::scrollTo(base::Point position, double seconds) {
    // Brings the maxima up to date before the motions get their targets.
    validate();
    // Lets go of the finger, or the next frame would go on dragging against the glide.
    _touchId.reset();
    _horizontal.motion.glideTo(position.x, seconds * 1000);
    _vertical.motion.glideTo(position.y, seconds * 1000);
    update();
}

void ScrollContainer::scrollToPage(int index, double seconds) {
    scrollTo({index * size().width, verticalScrollPosition()}, seconds);
}

display::DisplayObject* ScrollContainer::hitTest(base::Point point) {
    // While the content rushes by, the container takes the touch itself, so the finger that stops
    // it does not land on an item.
    const bool rushing = _horizontal.motion.isRushing() || _vertical.motion.isRushing();
    return rushing ? DisplayObject::hitTest(point) : Control::hitTest(point);
}

bool ScrollContainer::mayStartDrag(const Axis& axis, const Axis& other) const {
    // The axis with the longer way goes first: 12 across and 5 down starts the horizontal one.
    // Once that drags, the other may join as soon as it has covered the minimum itself.
    return other.dragging || std::abs(axis.current - axis.start) >= std::abs(other.current - other.start);
}

void ScrollContainer::onTouchEnded() {
    // The sign turns because the scroll position grows when the finger moves left or up. An axis
    // that was not dragged gets no throw.
    for (Axis* axis : {&_horizontal, &_vertical})
        letGo(*axis, axis->dragging ? -axis->speed.weighted() : 0);
}

void ScrollContainer::layOut() {
    setClipRect(localBounds());
    if (_background)
        _background->setSize(size().width, size().height);
    const base::Size content = _content->arrange(_layout, size());
    _horizontal.motion.setMaximum(overflowOf(content.width, size().width));
    _vertical.motion.setMaximum(overflowOf(content.height, size().height));
    for (ScrollMotion* motion : {&_horizontal.motion, &_vertical.motion}) {
        // Only an axis at rest is settled anew against its maximum. A held finger or a running
        // motion is left to go on.
        if (isEnabled() && !_touchId && !motion->isMoving())
            motion->glideTo(motion->position(), 0);
    }
    update();
}

void ScrollContainer::onEnabledChanged() {
    // A motion without a finger on it runs on after disabling.
    if (!isEnabled())
        return abandonTouch();
    // layOut does not settle the axes of a disabled container, so those at rest are made up for
    // here.
    for (Axis* axis : {&_horizontal, &_vertical}) {
        if (!axis->motion.isMoving())
            letGo(*axis, 0);
    }
    // Also sends a SCROLL_COMPLETE held back while disabled, if nothing moves now.
    update();
}

void ScrollContainer::onTouch(const display::Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_touchId)
        return beginTouch(touch);
    // Further fingers end here, and so does each touch when none is being followed.
    if (touch.id != _touchId)
        return;

    if (touch.phase == TouchPhase::Cancelled || stage().touches().isClaimedByOther(touch.id, *this)) {
        abandonTouch();
    } else if (touch.phase == TouchPhase::Moved) {
        const base::Point place = globalToLocal(touch.position);
        _horizontal.current = place.x;
        _vertical.current = place.y;
    } else if (touch.phase == TouchPhase::Ended) {
        // Emptied before letting go, so that update no longer counts the finger as a reason to
        // keep frames running.
        _endedTouchId = *std::exchange(_touchId, std::nullopt);
        onTouchEnded();
        // Cleared only now, because onTouchEnded reads these flags to choose between a throw and a
        // plain release.
        _horizontal.dragging = _vertical.dragging = false;
        update();
    }
}

void ScrollContainer::onWheel(base::Event& event) {
    ScrollMotion& motion = _vertical.motion;
    if (!isEnabled() || _touchId || _vertical.policy == ScrollPolicy::Off || motion.maximum() == 0)
        return;
    // Reached only when this container can scroll, so otherwise the event stays free to travel on.
    event.propagationStopped = true;
    // Adds to the destination, not the present position, so quick turns add up: two of 40 from 100
    // lead to 180 at a scale of 1. At a scale of 2, each counts as 20.
    motion.glideTo(motion.destination() + event.dataAs<double>() / stageTransform().d, WHEEL_GLIDE_MS);
    update();
}

void ScrollContainer::onFrame(double seconds) {
    if (_touchId)
        stepDrag();
    _horizontal.motion.advance(seconds * 1000);
    _vertical.motion.advance(seconds * 1000);
    update();
}

void ScrollContainer::beginTouch(const display::Touch& touch) {
    if (!isEnabled() || stage().touches().isClaimedByOther(touch.id, *this))
        return;
    const base::Point place = globalToLocal(touch.position);
    for (const auto& [axis, start] : {std::pair{&_horizontal, place.x}, std::pair{&_vertical, place.y}}) {
        axis->motion.stop();
        axis->speed = {};
        // Speed and all three places start afresh, so nothing of an earlier touch enters the new
        // drag or throw.
        axis->start = axis->sampled = axis->current = start;
        axis->dragging = false;
    }
    _touchId = touch.id;
    _sampledAtMs = platform::clock().elapsedMs();
    // At 160 dpi the finger has to cover 6.4.
    _minimumDrag = MINIMUM_DRAG_INCHES * platform::device().info().screenDpi;
    // Needed even though nothing moves yet, since drags are only detected in onFrame.
    runFrames(true);
}

void ScrollContainer::abandonTouch() {
    if (!std::exchange(_touchId, std::nullopt))
        return;
    for (Axis* axis : {&_horizontal, &_vertical}) {
        axis->dragging = false;
        letGo(*axis, 0);
    }
}

void ScrollContainer::stepDrag() {
    if (stage().touches().isClaimedByOther(*_touchId, *this))
        return abandonTouch();
    sampleSpeed();
    tryToStartDrag(_horizontal, _vertical);
    tryToStartDrag(_vertical, _horizontal);
    for (Axis* axis : {&_horizontal, &_vertical}) {
        // The finger is checked again because a listener of BEGIN_INTERACTION may have ended the
        // touch, for example through scrollTo. A finger that went from 100 to 80 pulls by 20.
        if (_touchId && axis->dragging)
            axis->motion.pull(axis->start - axis->current);
    }
}

void ScrollContainer::sampleSpeed() {
    const double now = platform::clock().elapsedMs();
    const double elapsedMs = now - _sampledAtMs;
    // Avoids dividing by next to nothing. The movement is not lost: time and place stay unsampled
    // and enter the next sample.
    if (elapsedMs < 1)
        return;
    _sampledAtMs = now;
    for (Axis* axis : {&_horizontal, &_vertical}) {
        axis->speed.sample((axis->current - axis->sampled) / elapsedMs);
        axis->sampled = axis->current;
    }
}

void ScrollContainer::tryToStartDrag(Axis& axis, const Axis& other) {
    // On drags even when the content fits, Auto only when it overflows, and Off not at all.
    const bool scrolls =
        axis.policy == ScrollPolicy::On || (axis.policy == ScrollPolicy::Auto && axis.motion.maximum() > 0);
    const bool farEnough = std::abs(axis.current - axis.start) >= _minimumDrag;
    if (!_touchId || axis.dragging || !scrolls || !farEnough || !mayStartDrag(axis, other))
        return;
    // Counting restarts here, so the content does not jump by the distance it took to recognise
    // the drag.
    axis.start = axis.current;
    axis.dragging = true;
    axis.motion.grab();
    stage().touches().claim(*_touchId, *this);
    dispatchEvent(BEGIN_INTERACTION);
}

void ScrollContainer::letGo(Axis& axis, double velocity) {
    ScrollMotion& motion = axis.motion;
    // Being out of bounds comes first: neither the throw nor the page snap applies there. Pages
    // exist only across, so the vertical axis coasts.
    if (motion.isOutOfBounds())
        motion.coast(0);
    else if (_snapToPages && &axis == &_horizontal)
        motion.glideTo(pageAfterThrow(motion.position() / size().width, velocity) * size().width,
                       PAGE_SNAP_MS);
    else
        motion.coast(velocity);
}

void ScrollContainer::update() {
    const bool busy = _touchId || _horizontal.motion.isMoving() || _vertical.motion.isMoving();
    runFrames(busy);
    _bar->follow(_vertical.motion, size());

    const base::Point offset{-horizontalScrollPosition(), -verticalScrollPosition()};
    if (offset != _content->position()) {
        // Only vertical movement shows the bar, and not a jump that leaves everything at rest.
        if (busy && offset.y != _content->y())
            _bar->reveal();
        _content->setPosition(offset.x, offset.y);
        // Remembered until the container rests, so many SCROLL events are followed by one
        // SCROLL_COMPLETE. Both this and the position are set before listeners run, as they may
        // call back in.
        _scrolled = true;
        dispatchEvent(SCROLL);
    }
    // A listener may have set it moving again. One that was disabled on its way stays as it is.
    if (!_framesRunning && isEnabled() && std::exchange(_scrolled, false)) {
        _bar->fadeOut();
        dispatchEvent(SCROLL_COMPLETE);
    }
}

void ScrollContainer::runFrames(bool run) {
    // Registers the frame callback once, however often update asks for it.
    if (std::exchange(_framesRunning, run) == run)
        return;
    if (run)
        stage().juggler().everyFrame({_frames, [this](double seconds) { onFrame(seconds); }});
    else
        _frames.cancel();
}

} // namespace controls
