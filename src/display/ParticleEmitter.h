#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

#include <vector>

namespace display {

class Juggler;

/// Throws fading copies of one texture from its origin. It takes neither room nor touches.
class ParticleEmitter : public DisplayObject {
public:
    struct Description {
        double particlesPerSecond = 100;
        /// Seconds.
        double lifespan = 1;
        /// The fastest particle's units a second; the slowest has half of that.
        double speed = 100;
        /// The middle of the fan and its whole width, in radians clockwise from the right.
        double angle = 0;
        double spread = 0;
        /// Units a second squared, downward.
        double gravity = 0;
        double startSize = 16;
        double endSize = 16;
        Color color = WHITE;
    };

    ParticleEmitter(Texture texture, const Description& description);

    /// Emits for that long; it rests again once the last particle has faded.
    void start(Juggler& juggler, double seconds);
    [[nodiscard]] std::size_t particleCount() const { return _particles.size(); }

    [[nodiscard]] base::Rect localBounds() const override { return {}; }
    void render(Painter& painter) override;

private:
    struct Particle {
        base::Point velocity;
        double age = 0;
    };

    void advance(double seconds);

    Texture _texture;
    Description _description;
    std::vector<Particle> _particles;
    double _secondsLeft = 0;
    double _particlesDue = 0;
    base::Scope _running{this};
};

} // namespace display
