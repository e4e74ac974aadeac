/*
 * Each touch that is down has a track, which fixes at its start the objects that hear it, wherever
 * the finger goes later. A step finds its track by id, updates it, goes out from the target
 * upwards, and drops the track once the touch is over. Hovering has a track of its own, made anew
 * from each hover input.
 */
#include "display/TouchRouter.h"

#include "display/Sprite.h"
#include "platform/Platform.h"

#include <algorithm>

namespace display {

void TouchRouter::route(const platform::TouchInput& input) {
    switch (input.phase) {
    case TouchPhase::Hover:
        return hover(trackAt(input));
    case TouchPhase::Left:
        return hover({});
    case TouchPhase::Began:
        return begin(input);
    default:
        return proceed(input);
    }
}

void TouchRouter::cancelAll() {
    // Each pass shortens the list, since proceed() erases a track that is cancelled.
    while (!_tracks.empty())
        proceed({_tracks.back()->touch.id, TouchPhase::Cancelled, _tracks.back()->touch.position});
    hover({});
}

bool TouchRouter::claim(int touchId, const DisplayObject& control) {
    const auto track = find(touchId);
    // Also false for an id with no track. The holder may claim again, and `claimed` then goes out
    // again.
    if (!track || isClaimedByOther(touchId, control))
        return false;
    track->claimant = &control;
    claimed.emit();
    return true;
}

bool TouchRouter::isClaimedByOther(int touchId, const DisplayObject& control) const {
    const auto track = find(touchId);
    return track && track->claimant && track->claimant != &control;
}

TouchRouter::Track TouchRouter::trackAt(const platform::TouchInput& input) const {
    Track track{{input.id, input.phase, input.position, input.position, input.position}};
    for (auto* object = _root.hitTest(input.position); object && object != &_root; object = object->parent())
        track.way.push_back(object->shared_from_this());
    if (!track.way.empty())
        track.touch.target = track.way.front();
    return track;
}

std::shared_ptr<TouchRouter::Track> TouchRouter::find(int touchId) const {
    const auto found = std::ranges::find(_tracks, touchId, [](const auto& track) { return track->touch.id; });
    return found == _tracks.end() ? nullptr : *found;
}

void TouchRouter::begin(const platform::TouchInput& input) {
    proceed({input.id, TouchPhase::Cancelled, input.position}); // In case its last end was lost.
    hover({});
    // This shared pointer keeps the track alive even if a listener ends the touch meanwhile.
    const auto track = _tracks.emplace_back(std::make_shared<Track>(trackAt(input)));
    beginning.emit(track->touch);
    deliver(*track);
}

void TouchRouter::proceed(const platform::TouchInput& input) {
    const auto track = find(input.id);
    if (!track)
        return;
    Touch& touch = track->touch;
    // `previous` changes only with the position: after a move from 0 to 5, an end at 5 still shows
    // a movement of 5.
    if (input.position != touch.position)
        touch.previous = std::exchange(touch.position, input.position);
    else if (input.phase == TouchPhase::Moved)
        return;
    touch.phase = input.phase;
    deliver(*track);
    // Erased after delivery, so that listeners to the last step can still claim the touch.
    if (touch.isOver())
        std::erase(_tracks, track);
}

void TouchRouter::hover(Track next) {
    Track left = std::exchange(_hovered, next);
    if (left.touch.target != next.touch.target) {
        const auto wantsHand = [](const auto& object) { return object->useHandCursor(); };
        platform::window().setHandCursor(std::ranges::any_of(next.way, wantsHand));
        left.touch.phase = TouchPhase::Left;
        // An ancestor shared by both ways hears no Left when the pointer goes from one of its
        // children to another.
        for (const auto& object : left.way) {
            if (std::ranges::find(next.way, object) == next.way.end())
                object->touched.emit(left.touch);
        }
    }
    // An empty track has the phase Began, so hover({}) delivers nothing more.
    if (next.touch.phase == TouchPhase::Hover)
        deliver(next);
}

void TouchRouter::deliver(const Track& track) const {
    for (const auto& object : track.way) {
        // Asked before each emit, because an earlier listener may have taken the object off the
        // stage.
        if (object->isOnStage())
            object->touched.emit(track.touch);
    }
    _root.touched.emit(track.touch);
}

} // namespace display
