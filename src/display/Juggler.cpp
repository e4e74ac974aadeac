/*
 * Runs tweens, delayed calls, per-frame callbacks and nested jugglers from one list of entries.
 * The public methods describe their work as an `Entry` and pass it to `enter`; `advanceTime` then
 * moves the live ones on, frame by frame. Removal just marks an entry as finished, and the sweep
 * at the end of `advanceTime` erases it, so callbacks may add and remove entries while the list is
 * being walked. `timeUntilDue` tells how long nothing needs to run, and `woken` announces that a
 * new entry may have shortened that.
 */
#include "display/Juggler.h"

#include "display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
/// Frame times add up inexactly; what is this near to its time is due.
constexpr double TOLERANCE = 1e-6;

struct Property {
    std::optional<double> Tween::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&Tween::x, &DisplayObject::x, &DisplayObject::setX},
    {&Tween::y, &DisplayObject::y, &DisplayObject::setY},
    {&Tween::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&Tween::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&Tween::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&Tween::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&Tween::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&Tween::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

base::Callback<double> makeStep(DisplayObject& target, const Tween& goal) {
    // Start values are read at the first step, after any delay, so a tween sets out from where the
    // object is by then. From x = 100 to 200, a share of 0.25 gives 125; an easing that swings
    // below 0 goes back past the start.
    return {target, [&target, goal, start = Tween{}](double share) mutable {
                for (const auto& [field, get, set] : PROPERTIES) {
                    if (!(goal.*field))
                        continue;
                    if (!(start.*field))
                        start.*field = (target.*get)();
                    (target.*set)(std::lerp(*(start.*field), *(goal.*field), share));
                }
            }};
}

double notNegative(double seconds) {
    // Written this way round, the test turns NaN into 0 as well.
    return seconds > 0 ? seconds : 0;
}

} // namespace

struct Juggler::Entry {
    enum class Kind { Tween, DelayedCall, EveryFrame, Juggler };

    Kind kind;
    base::Callback<double> step;
    base::Callback<> onComplete;
    double delay = 0;
    double duration = 0;
    Easing easing = Easing::Linear;
    const DisplayObject* target = nullptr;
    const display::Juggler* inner = nullptr;

    Handle handle = 0;
    double elapsed = 0;
    /// Added between two frames: the time that the next frame brings passed before it existed.
    bool fresh = false;
    bool finished = false;

    // An entry also dies when the callback it depends on tests false. A delayed call has no
    // `step`, so its `onComplete` decides.
    [[nodiscard]] bool isLive() const {
        return !finished &&
               (kind == Kind::DelayedCall ? static_cast<bool>(onComplete) : static_cast<bool>(step));
    }
};

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

void Juggler::tween(DisplayObject& target, double seconds, Tween tween) {
    // Taken out first, so that the copy of the tween kept by the step does not hold the completion
    // callback too.
    auto onComplete = std::exchange(tween.onComplete, {});
    enter({.kind = Entry::Kind::Tween,
           .step = makeStep(target, tween),
           .onComplete = std::move(onComplete),
           .delay = notNegative(tween.delay),
           .duration = notNegative(seconds),
           .easing = tween.easing,
           .target = &target});
}

void Juggler::removeTweens(const DisplayObject& target) {
    // Other kinds of entry have a null target and so never match.
    for (const auto& entry : _entries)
        entry->finished |= entry->target == &target;
}

void Juggler::animate(double seconds, Easing easing, base::Callback<double> step,
                      base::Callback<> onComplete) {
    enter({.kind = Entry::Kind::Tween,
           .step = std::move(step),
           .onComplete = std::move(onComplete),
           .duration = notNegative(seconds),
           .easing = easing});
}

Juggler::Handle Juggler::delayCall(double seconds, base::Callback<> call) {
    return enter(
        {.kind = Entry::Kind::DelayedCall, .onComplete = std::move(call), .delay = notNegative(seconds)});
}

void Juggler::remove(Handle handle) {
    for (const auto& entry : _entries)
        entry->finished |= entry->handle == handle;
}

void Juggler::everyFrame(base::Callback<double> step) {
    enter({.kind = Entry::Kind::EveryFrame, .step = std::move(step)});
}

void Juggler::add(Juggler& inner) {
    // Passes the signal outward, so that a new entry deep inside a nest of jugglers reaches the
    // outermost one.
    inner.woken.connect({this, [this] { woken.emit(); }});
    enter({.kind = Entry::Kind::Juggler, .step = {&inner, &Juggler::advanceTime}, .inner = &inner});
}

void Juggler::advanceTime(double seconds) {
    _advancing = true;
    // By index, and only over what was there: callbacks add entries meanwhile.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        // Entries are held by pointer, so this reference survives a callback that makes the vector
        // grow.
        Entry& entry = *_entries[index];
        // A fresh entry gets 0 seconds in its first frame: a call delayed by 0.2 does not fire at
        // once because the frame brings 0.5.
        if (entry.isLive())
            advance(entry, std::exchange(entry.fresh, false) ? 0 : seconds);
    }
    _advancing = false;
    std::erase_if(_entries, [](const auto& entry) { return !entry->isLive(); });
}

double Juggler::timeUntilDue() const {
    double soonest = NEVER;
    for (const auto& entry : _entries) {
        // This must come before `inner` is used below, since a dead entry's inner juggler may no
        // longer exist.
        if (!entry->isLive())
            continue;
        if (entry->fresh)
            return 0;
        // With a delay of 3 and 1 second elapsed, 2 remain. A running tween gives 0 or less and a
        // per-frame callback 0, so both ask for the very next frame; an empty list gives infinity.
        soonest =
            std::min(soonest, entry->inner ? entry->inner->timeUntilDue() : entry->delay - entry->elapsed);
    }
    return notNegative(soonest);
}

Juggler::Handle Juggler::enter(Entry entry) {
    entry.handle = ++_lastHandle;
    // What a callback adds during a frame is not visited in that frame, so it takes the next one's
    // time in full.
    entry.fresh = !_advancing;
    _entries.push_back(std::make_unique<Entry>(std::move(entry)));
    woken.emit();
    return _lastHandle;
}

void Juggler::advance(Entry& entry, double seconds) {
    if (entry.kind == Entry::Kind::EveryFrame || entry.kind == Entry::Kind::Juggler)
        return entry.step(seconds);

    entry.elapsed += seconds;
    // Time since the delay ended. With a delay of 1, a duration of 2 and 2 seconds elapsed, it is
    // 1, so the share is 0.5 before easing.
    const double running = entry.elapsed - entry.delay;
    if (running < -TOLERANCE)
        return;
    // Passing this test means the duration is above 0, so the division is sound; a tween of no
    // duration goes straight to its end.
    if (running < entry.duration - TOLERANCE)
        return entry.step(ease(entry.easing, notNegative(running) / entry.duration));

    // The last step gets exactly 1, however far the frame overshot. It may itself remove the entry
    // or dispose its target, in which case `onComplete` must not run.
    entry.step(1);
    const bool cancelled = !entry.isLive();
    entry.finished = true;
    if (!cancelled)
        entry.onComplete();
}

} // namespace display
