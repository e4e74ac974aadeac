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

    const auto ring = picture("loaderCircleGlow");
    ring->centerPivot();
    addChild(ring);
    turn(620);
}

void LoaderCircle::turn(int leastDegrees) {
    const double angle = rotation() + MMath::DegreesToRadians(leastDegrees + MMath::randRange(0, 300));
    juggler().tween(*this, 1.5, {.rotation = angle, .easing = Easing::EaseInOut, .onComplete = {this, [this] {
                                                                                                    turn(820);
                                                                                                }}});
}

} // namespace zok
