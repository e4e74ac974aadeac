/*
 * Sets up the spark emitter in the constructor and starts it from build, when the juggler that
 * drives it is asked for.
 */
#include "zok/view/ui/bottom/BottomPexs.h"

#include "zok/view/Design.h"

#include <numbers>

namespace zok {

// Y grows downward, so the angle of minus a quarter turn sends the sparks up while the positive
// gravity pulls them back.
BottomPexs::BottomPexs()
    : ParticleEmitter(texture("bottomPexs"), {.particlesPerSecond = 90,
                                              .lifespan = 0.9,
                                              .speed = 220,
                                              .angle = -std::numbers::pi / 2,
                                              .spread = 1.8,
                                              .gravity = 260,
                                              .startSize = 16,
                                              .endSize = 4,
                                              .color = AppModel::COLOR_YELLOW}) {
    setScale(units(1.8));
}

void BottomPexs::build() {
    start(juggler(), 0.6);
}

} // namespace zok
