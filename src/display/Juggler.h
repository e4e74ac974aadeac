#pragma once

#include "base/Signal.h"
#include "display/Easing.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace display {

class DisplayObject;

/// Where a tween takes its target, and how: `{.y = 0, .delay = 0.05, .easing = Easing::EaseOut}`.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Seconds to wait. The tween starts from the values that the target has after the wait.
    double delay = 0;
    Easing easing = Easing::Linear;
    base::Callback<> onComplete;
};

/// The frame-driven clock of tweens and delayed calls. All times are in seconds.
///
/// Everything on it ends with its target or with the owner of its callback. Its time starts to count
/// with the next frame, however long the app has slept before.
class Juggler : public base::Owner {
public:
    /// Names a delayed call; 0 names none.
    using Handle = std::uint64_t;

    Juggler();
    ~Juggler() override;

    void tween(DisplayObject& target, double seconds, Tween tween);
    void removeTweens(const DisplayObject& target);
    /// A tween of anything else: `step` receives the eased share, and exactly 1 at the end.
    void animate(double seconds, Easing easing, base::Callback<double> step,
                 base::Callback<> onComplete = {});

    Handle delayCall(double seconds, base::Callback<> call);
    void remove(Handle handle);
    /// Calls with each frame's time, and keeps the frames coming, until the callback's owner ends.
    void everyFrame(base::Callback<double> step);

    /// Drives another juggler from this one, for as long as that one lives.
    void add(Juggler& inner);

    virtual void advanceTime(double seconds);
    /// How long nothing will happen: 0 while something moves, infinite when nothing is waiting.
    [[nodiscard]] virtual double timeUntilDue() const;

    /// Something was added, so an earlier `timeUntilDue` no longer holds.
    base::Signal<> woken;

private:
    struct Entry;

    Handle enter(Entry entry);
    static void advance(Entry& entry, double seconds);

    std::vector<std::unique_ptr<Entry>> _entries;
    Handle _lastHandle = 0;
    bool _advancing = false;
};

} // namespace display
