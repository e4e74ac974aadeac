/*
 * Shows a picture of a ring at the middle of an area and keeps it turning by random amounts, each
 * finished turn starting the next, until hide() slides the sprite out and disposes of it.
 */
#include "zok/view/ui/preloader/LoaderCircle.h"

#include "corvalune/utils/MMath.h"

namespace zok {

using corvalune::MMath;

void LoaderCircle::hide() {
    juggler().tween(*this, 0.6,
                    {.x = -200, .easing = Easing::EaseInBack, .onComplete = {this, &LoaderCircle::destroy}});
}

void LoaderCircle::build() {
    const Rect area = _area.value_or(stageRect());
    setPosition(whole(area.width / 2), whole(area.height / 2));
    setTouchable(false);

    _ring = picture("loaderCircleGlow");
    _ring->centerPivot();
    // Measured before the first turn, and before boundsChanged() is called, since localBounds()
    // answers with this.
    _extent = _ring->bounds();
    addChild(_ring);
    boundsChanged();
    turn(620);
}

void LoaderCircle::turn(int leastDegrees) {
    const int degrees = leastDegrees + MMath::randRange(0, 300);
    const auto turnOn = [this] { turn(820); };
    juggler().tween(*_ring, 1.5,
                    {.rotation = _ring->rotation() + MMath::DegreesToRadians(degrees),
                     .easing = Easing::EaseInOut,
                     .onComplete = {this, turnOn}});
}

} // namespace zok
