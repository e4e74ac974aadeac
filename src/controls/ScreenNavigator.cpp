/*
 * Switches screens and keeps the way that led to the active one. During a slide both the leaving
 * and the active screen exist; finishSlide ends that state, whether the time is up or another
 * screen is asked for.
 */
#include "controls/ScreenNavigator.h"

#include "display/Stage.h"

namespace controls {

void ScreenNavigator::addScreen(std::string_view id, std::function<Screen()> make) {
    _factories.insert_or_assign(std::string(id), std::move(make));
}

void ScreenNavigator::showScreen(std::string_view id) {
    const auto factory = _factories.find(id);
    if (!isAlive() || factory == _factories.end() || id == activeScreenId())
        return;
    finishSlide();
    // From A, B a request for A goes back and leaves A; a request for C goes forward and leaves A,
    // B, C.
    const bool backward = _way.size() > 1 && _way[_way.size() - 2] == id;
    if (backward)
        _way.pop_back();
    else
        _way.emplace_back(id);

    _leaving = std::exchange(_active, factory->second());
    if (_leaving)
        slide((backward ? -1 : 1) * display::stage().stageWidth());
    // Last, because the screen builds itself here and may ask for another.
    addChild(_active);
}

void ScreenNavigator::slide(double distance) {
    constexpr double SECONDS = 0.4;
    const auto step = [this, distance](double share) {
        _leaving->setX(-distance * share);
        _active->setX(distance * (1 - share));
    };
    step(0);
    _leaving->setTouchable(false);
    display::stage().juggler().animate(SECONDS, display::Easing::EaseOut, {_slide, step},
                                       {_slide, [this] { finishSlide(); }});
}

void ScreenNavigator::finishSlide() {
    // The animation must stop before _leaving is emptied, because its step uses that pointer.
    _slide.cancel();
    if (const Screen left = std::exchange(_leaving, nullptr)) {
        // A slide cut short leaves the screen somewhere on its way.
        _active->setX(0);
        left->dispose();
    }
}

} // namespace controls
