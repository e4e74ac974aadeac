#pragma once

#include "base/Singleton.h"
#include "display/Fonts.h"
#include "display/Juggler.h"
#include "display/Sprite.h"
#include "display/TouchRouter.h"
#include "platform/DrawList.h"

namespace display {

/// The root of the display tree, filling the platform's window; one unit is one device pixel.
///
/// It draws a frame only when something changed, and sleeps until its juggler is next due.
/// Its `touched` signal carries every touch anywhere.
class Stage final : public Sprite, public base::Singleton<Stage> {
public:
    static constexpr std::string_view RESIZE = "resize";

    Stage();
    ~Stage() override;

    [[nodiscard]] double stageWidth() const { return _size.width; }
    [[nodiscard]] double stageHeight() const { return _size.height; }
    [[nodiscard]] base::Rect stageRect() const { return {0, 0, _size.width, _size.height}; }

    /// The main clock.
    [[nodiscard]] Juggler& juggler() { return _juggler; }
    [[nodiscard]] Fonts& fonts() { return _fonts; }
    [[nodiscard]] TouchRouter& touches() { return _touches; }

    /// While stopped nothing is drawn, no touch arrives and the main clock stands still.
    void stop();
    void start();

    void requestRedraw();
    /// Runs once in the next frame, after the clock has advanced: the place for deferred layout.
    void callBeforeRender(base::Callback<> call);

    /// Keeps an object's memory until no caller up the stack can still be using it.
    static void keepUntilIdle(std::shared_ptr<DisplayObject> object);

    /// A changed frame has been drawn: the time for native views to follow what they lie over.
    base::Signal<> drawn;

private:
    void onFrame();
    void onResized();
    void onTouched(const platform::TouchInput& input);
    void onWheelTurned(base::Point position, double distance);
    void requestFrame() const;
    void runDeferredCalls();
    void draw();
    void scheduleNextFrame();
    [[nodiscard]] double takeElapsedSeconds();

    base::Size _size;
    Juggler _juggler;
    Fonts _fonts;
    TouchRouter _touches{*this};
    platform::DrawList _drawList;
    std::vector<base::Callback<>> _deferred;
    std::vector<base::Callback<>> _runningDeferred;
    std::vector<std::shared_ptr<DisplayObject>> _kept;
    base::Scope _alarm;
    double _lastFrameMs;
    double _stoppedAtMs = 0;
    bool _running = true;
    bool _inFrame = false;
    bool _dirty = false;
    /// Nothing moves, and nothing waits to.
    bool _atRest = true;
};

[[nodiscard]] inline Stage& stage() {
    return Stage::getInstance();
}

} // namespace display
