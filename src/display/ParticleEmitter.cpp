/*
 * Simulates a shower of particles that each store only a launch velocity and an age; `render`
 * works out place, size and opacity from these. `start` hooks `advance` to the juggler's frames,
 * and `advance` ages, removes and emits particles until the time is up and none is left, then
 * unhooks itself.
 */
#include "display/ParticleEmitter.h"

#include "display/Juggler.h"
#include "display/Painter.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace display {

ParticleEmitter::ParticleEmitter(Texture texture, const Description& description)
    : _texture(std::move(texture)), _description(description) {}

void ParticleEmitter::start(Juggler& juggler, double seconds) {
    _secondsLeft = seconds;
    // Without this, a second start would advance the particles twice a frame. Those already flying
    // stay.
    _running.cancel();
    juggler.everyFrame({_running, [this](double passed) { advance(passed); }});
}

void ParticleEmitter::render(Painter& painter) {
    for (const auto& [velocity, age] : _particles) {
        const double spent = age / _description.lifespan;
        const double size = std::lerp(_description.startSize, _description.endSize, spent);
        const base::Point center = velocity * age + base::Point{0, _description.gravity * age * age / 2};
        // The copy writes to the same draw list but has a state of its own, so the fades do not
        // add up from particle to particle.
        Painter faded = painter;
        faded.fade(1 - spent);
        faded.drawTexture(_texture, {center.x - size / 2, center.y - size / 2, size, size},
                          _description.color);
    }
}

void ParticleEmitter::advance(double seconds) {
    for (Particle& particle : _particles)
        particle.age += seconds;
    // Runs before `render` sees the ages, so `spent` stays below 1.
    std::erase_if(_particles,
                  [this](const Particle& particle) { return particle.age >= _description.lifespan; });

    const double emitting = std::min(seconds, _secondsLeft);
    _secondsLeft -= emitting;
    // The fraction is carried over: 100 a second over 0.016 s makes 1.6 due, so one is thrown and
    // 0.6 waits for the next frame.
    for (_particlesDue += emitting * _description.particlesPerSecond; _particlesDue >= 1; --_particlesDue) {
        const double angle = _description.angle + (platform::random().next() - 0.5) * _description.spread;
        const double speed = _description.speed * std::lerp(0.5, 1.0, platform::random().next());
        _particles.push_back({base::Point{std::cos(angle), std::sin(angle)} * speed});
    }

    lookChanged();
    if (_secondsLeft <= 0 && _particles.empty())
        _running.cancel();
}

} // namespace display
