#include "controls/ScrollMotion.h"

#include "display/Easing.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

/// The share of a pull past the edge that the content follows.
constexpr double ELASTICITY = 0.5;
/// What is left of a throw's velocity after a millisecond.
constexpr double DECAY = 0.998;
/// The natural frequency of the spring at the edges, per millisecond.
constexpr double STIFFNESS = 0.014;

// In pixels per millisecond.
constexpr double TOP_SPEED = 10;
constexpr double RUSHING_SPEED = 0.08;
constexpr double RESTING_SPEED = 0.02;

// In pixels.
constexpr double RUSHING_DISTANCE = 16;
constexpr double RESTING_DISTANCE = 0.5;

} // namespace

bool ScrollMotion::isRushing() const {
    return _mode == Mode::Coasting ? std::abs(_velocity) > RUSHING_SPEED
                                   : std::abs(destination() - _position) > RUSHING_DISTANCE;
}

void ScrollMotion::grab() {
    _grabbed = std::lerp(clamped(_position), _position, 1 / ELASTICITY);
}

void ScrollMotion::pull(double distance) {
    const double free = _grabbed + distance;
    _position = std::lerp(clamped(free), free, ELASTICITY);
}

void ScrollMotion::coast(double velocity) {
    _velocity = std::clamp(velocity, -TOP_SPEED, TOP_SPEED);
    _mode = isOutOfBounds() || std::abs(_velocity) > RESTING_SPEED ? Mode::Coasting : Mode::Resting;
}

void ScrollMotion::glideTo(double position, double ms) {
    if (std::isnan(position))
        return;
    _glide = {_position, clamped(position), ms};
    _mode = Mode::Gliding;
    glide(0);
}

void ScrollMotion::advance(double ms) {
    if (_mode == Mode::Gliding)
        glide(ms);
    else if (_mode == Mode::Coasting && isOutOfBounds())
        springBack(ms);
    else if (_mode == Mode::Coasting)
        runOut(ms);
}

double ScrollMotion::clamped(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

void ScrollMotion::runOut(double ms) {
    const double left = std::pow(DECAY, ms);
    _position += _velocity * (left - 1) / std::log(DECAY);
    // However long the frame, the spring takes over just past the edge.
    _position = std::clamp(_position, -RESTING_DISTANCE, _maximum + RESTING_DISTANCE);
    coast(_velocity * left);
}

void ScrollMotion::springBack(double ms) {
    // Critically damped: the quickest return that does not swing through.
    const double edge = clamped(_position);
    const double stretch = _position - edge;
    const double drift = _velocity + STIFFNESS * stretch;
    const double fade = std::exp(-STIFFNESS * ms);
    const double next = (stretch + drift * ms) * fade;
    _velocity = (_velocity - STIFFNESS * drift * ms) * fade;

    const bool arrived =
        next * stretch <= 0 || (std::abs(next) < RESTING_DISTANCE && std::abs(_velocity) < RESTING_SPEED);
    _position = arrived ? edge : edge + next;
    if (arrived)
        stop();
}

void ScrollMotion::glide(double ms) {
    _glide.elapsedMs += ms;
    if (_glide.elapsedMs < _glide.ms && _glide.from != _glide.to) {
        _position =
            std::lerp(_glide.from, _glide.to, ease(display::Easing::EaseOut, _glide.elapsedMs / _glide.ms));
        return;
    }
    _position = clamped(_glide.to);
    stop();
}

} // namespace controls
