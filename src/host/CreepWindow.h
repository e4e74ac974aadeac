#pragma once

#include <chrono>
#include <deque>
#include <utility>

namespace host {

/// The creep rule: a stream that has begun creeps when, in some span, it gains less than a least amount.
class CreepWindow {
public:
    using Clock = std::chrono::steady_clock;

    CreepWindow(std::chrono::milliseconds span, double leastGain) : _span(span), _leastGain(leastGain) {}

    /// Notes how far the stream has come, which only grows; gives how long it may go on from now without
    /// gaining more before it creeps.
    [[nodiscard]] std::chrono::milliseconds note(double reach);

private:
    std::chrono::milliseconds _span;
    double _leastGain;
    /// How far it had come at each note, from the earliest that is less than `_leastGain` short of now.
    std::deque<std::pair<Clock::time_point, double>> _reached;
};

} // namespace host
