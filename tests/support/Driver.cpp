/*
 * Plays the user on virtual time: it finds objects by walking the display tree, works out where
 * they show, and sends touches, wheel turns and keys through the platform's signals. Searches by
 * text or picture go through `topmost` and `shownArea`; taps on an object also go through
 * `isReachable`, which asks the stage what a touch at the middle of the shown area hits.
 * `_fingers` keeps the last place of each finger, so a gesture is a `press`, then moves, then a
 * `release`, each of which advances the platform by frames.
 */
#include "support/Driver.h"

#include "base/Text.h"
#include "display/Image.h"
#include "display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using display::DisplayObject;
using platform::TouchPhase;

/// A no-break space reads as a space, in what is shown and in what a test looks for alike.
std::string asRead(std::string_view text) {
    return base::replaceAll(text, base::NO_BREAK_SPACE, " ");
}

// A parent goes in before its children, and siblings in their order, so the list runs from back to
// front. `topmost` and `texts` rely on that. The sprite passed in first is itself left out.
void collect(const display::Sprite& parent, display::Sprite::Children& all) {
    for (const auto& child : parent.children()) {
        all.push_back(child);
        if (const auto* sprite = dynamic_cast<const display::Sprite*>(child.get()))
            collect(*sprite, all);
    }
}

/// The part of the stage in which the object shows.
base::Rect shownArea(const DisplayObject& object) {
    const auto* field = dynamic_cast<const display::TextField*>(&object);
    base::Rect area = object.stageTransform().map(field ? field->textBounds() : object.localBounds());
    // Climbs to the root, since one hidden or fully transparent level hides the object. A clip is
    // in its parent's own coordinates, so it is mapped to the stage before it cuts the area.
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        if (!level->visible() || level->alpha() == 0)
            return {};
        if (const display::Sprite* parent = level->parent(); parent && parent->clipRect())
            area = area.intersected(parent->stageTransform().map(*parent->clipRect()));
    }
    return object.isOnStage() ? area.intersected(display::stage().stageRect()) : base::Rect{};
}

/// Whether a touch on the object reaches it, or the button whose caption or icon it is.
bool isReachable(const DisplayObject& object) {
    const base::Rect area = shownArea(object);
    const DisplayObject* hit = area.isEmpty() ? nullptr : display::stage().hitTest(area.center());
    const DisplayObject* holder = object.parent();
    // Finds the nearest touchable ancestor, so that a caption counts as reachable when the touch
    // hits another part of its button. The stage is refused as that ancestor below, because a hit
    // on any unrelated object would then pass.
    while (holder && !holder->touchable())
        holder = holder->parent();
    return hit && (object.isWithin(*hit) || hit->isWithin(object) ||
                   (holder && holder != &display::stage() && hit->isWithin(*holder)));
}

template <typename T, typename Matches>
std::shared_ptr<T> topmost(const std::vector<std::shared_ptr<T>>& candidates, const Matches& matches) {
    const auto found = std::find_if(candidates.rbegin(), candidates.rend(), [&](const auto& candidate) {
        return matches(*candidate) && Driver::isOnScreen(*candidate);
    });
    return found == candidates.rend() ? nullptr : *found;
}

} // namespace

bool Driver::settle() {
    // A little over a second, so that a delay of exactly one second still counts as busy.
    constexpr double HORIZON = 1.05;
    // Long enough to bridge the short timers that the animation clock knows nothing of.
    constexpr int QUIET_FRAMES = 10;
    int quiet = 0;
    return waitUntil([&] {
        const bool busy = _platform.hasPendingIo() || _platform.window.frameRequested ||
                          display::stage().juggler().timeUntilDue() < HORIZON;
        // One busy frame starts the count again, so it takes eleven idle checks in a row to
        // settle.
        quiet = busy ? 0 : quiet + 1;
        return quiet > QUIET_FRAMES;
    });
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = _platform.clock.elapsedMs() + seconds * 1000;
    while (!condition()) {
        // The condition is tested before the deadline, so it gets a last chance in the frame that
        // passes it.
        if (_platform.clock.elapsedMs() > deadline)
            return false;
        waitOneFrame();
    }
    return true;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> shown;
    for (const auto& field : findAll<display::TextField>()) {
        if (isOnScreen(*field))
            shown.push_back(asRead(field->text()));
    }
    return shown;
}

bool Driver::seesPart(std::string_view part) const {
    return std::ranges::any_of(
        texts(), [wanted = asRead(part)](const std::string& text) { return base::contains(text, wanted); });
}

std::shared_ptr<display::TextField> Driver::findText(std::string_view text) const {
    return topmost(findAll<display::TextField>(),
                   [wanted = asRead(text)](const auto& field) { return asRead(field.text()) == wanted; });
}

std::shared_ptr<display::Image> Driver::findImage(std::string_view texture) const {
    return topmost(findAll<display::Image>(),
                   [texture](const auto& image) { return image.texture().name == texture; });
}

bool Driver::isOnScreen(const DisplayObject& object) {
    return !shownArea(object).isEmpty();
}

std::vector<base::Rect> Driver::touchTargets() {
    std::vector<base::Rect> targets;
    for (const auto& object : everything()) {
        // The middle of the area has to hit the object or something inside it, so an object
        // covered there is left out even if its edges are free.
        const base::Rect area = object->touched.hasListeners() ? shownArea(*object) : base::Rect{};
        const DisplayObject* hit = area.isEmpty() ? nullptr : display::stage().hitTest(area.center());
        if (hit && hit->isWithin(*object))
            targets.push_back(area);
    }
    return targets;
}

void Driver::scrollTo(std::string_view text) {
    constexpr int MOST_TURNS = 60;
    const double notch = display::stage().stageHeight() / 4;
    // Sixty turns of a quarter of the stage height make 15 stage heights one way. The second
    // direction starts from wherever the first ended, so it first has to undo those turns.
    for (const double direction : {1.0, -1.0}) {
        for (int turn = 0; turn < MOST_TURNS; ++turn) {
            if (const auto field = findText(text); field && isReachable(*field))
                return;
            _platform.window.wheelTurned.emit(center() + base::Point{0, notch}, direction * notch);
            wait(0.4);
        }
    }
    ADD_FAILURE() << "cannot scroll to \"" << text << '"';
}

void Driver::tap(std::string_view text) {
    const auto field = findText(text);
    // A failed assertion returns from this method alone, and the calling test goes on. The trace
    // below adds the text to a failure in the inner `tap`, which knows just the object.
    ASSERT_TRUE(field) << "no \"" << text << "\" among " << testing::PrintToString(texts());
    SCOPED_TRACE(text);
    tap(*field);
}

base::Point Driver::placeOf(std::string_view text) const {
    const auto field = findText(text);
    // An `ASSERT` needs a void function, so this one records the failure and goes on. A text that
    // is found but covered still gives its middle; a missing one gives the default point.
    EXPECT_TRUE(field && isReachable(*field)) << "no \"" << text << "\" to touch";
    return field ? shownArea(*field).center() : base::Point{};
}

void Driver::tapImage(std::string_view texture) {
    const auto image = findImage(texture);
    ASSERT_TRUE(image) << "no picture \"" << texture << "\" on screen";
    SCOPED_TRACE(texture);
    tap(*image);
}

void Driver::tap(const DisplayObject& object) {
    ASSERT_TRUE(isReachable(object)) << "it is covered, off screen or takes no touches";
    tapAt(shownArea(object).center());
}

void Driver::tapAt(base::Point place) {
    press(place);
    release();
}

void Driver::drag(base::Point from, base::Point distance) {
    press(from);
    moveTo(from + distance, 40);
    wait(0.15);
    release();
}

void Driver::flick(base::Point from, base::Point distance) {
    press(from);
    // Four frames against the forty of `drag` make it ten times as fast over the same distance,
    // and no pause precedes the release.
    moveTo(from + distance, 4);
    release();
}

void Driver::press(base::Point place, int finger) {
    _fingers[finger] = place;
    _platform.window.touched.emit({finger, TouchPhase::Began, place});
    waitOneFrame();
}

void Driver::moveTo(base::Point place, int frames, int finger) {
    // The target is stored at once, so a later `release` or `moveTo` starts from it. With 4 frames
    // the shares are 0.25, 0.5, 0.75 and 1, so the last step arrives at `place`; with 0 frames the
    // stored place changes but no touch is sent.
    const base::Point from = std::exchange(_fingers[finger], place);
    for (int frame = 1; frame <= frames; ++frame) {
        const double share = static_cast<double>(frame) / frames;
        _platform.window.touched.emit({finger, TouchPhase::Moved, from + (place - from) * share});
        waitOneFrame();
    }
}

void Driver::release(int finger) {
    _platform.window.touched.emit({finger, TouchPhase::Ended, _fingers[finger]});
    waitOneFrame();
}

void Driver::type(std::string_view text) {
    ASSERT_TRUE(_platform.nativeViews.textEditor()) << "no input has the focus";
    _platform.nativeViews.textEditor()->type(text);
}

void Driver::pressEnter() {
    ASSERT_TRUE(_platform.nativeViews.textEditor()) << "no input has the focus";
    _platform.nativeViews.textEditor()->pressEnter();
}

void Driver::pressKey(int code) {
    platform::KeyPress key{code};
    _platform.window.keyPressed.emit(key);
}

void Driver::shake() {
    // One reading of 2 along x, then six of 1 along z at 0.1 second intervals, so the jolt is
    // followed by 0.6 seconds of steady readings.
    _platform.accelerometer.readings.emit({.x = 2});
    for (int reading = 0; reading < 6; ++reading) {
        wait(0.1);
        _platform.accelerometer.readings.emit({.z = 1});
    }
}

display::Sprite::Children Driver::everything() {
    display::Sprite::Children all;
    collect(display::stage(), all);
    return all;
}

} // namespace test
