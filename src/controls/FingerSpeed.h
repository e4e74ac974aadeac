#pragma once

#include <algorithm>
#include <array>

namespace controls {

/// The last few velocities of a finger along one axis, in pixels per millisecond.
class FingerSpeed {
public:
    void sample(double velocity) {
        if (_savedCount == _saved.size())
            std::shift_left(_saved.begin(), _saved.end(), 1);
        else
            ++_savedCount;
        _saved[_savedCount - 1] = _latest;
        _latest = velocity;
    }

    [[nodiscard]] double latest() const { return _latest; }

    /// An average that favours the newer samples, so that one uneven frame does not decide a throw.
    [[nodiscard]] double weighted() const {
        double sum = LATEST_WEIGHT * _latest;
        double weights = LATEST_WEIGHT;
        for (std::size_t index = 0; index < _savedCount; ++index) {
            sum += SAVED_WEIGHTS[index] * _saved[index];
            weights += SAVED_WEIGHTS[index];
        }
        return sum / weights;
    }

private:
    static constexpr double LATEST_WEIGHT = 2.33;
    /// Oldest first.
    static constexpr std::array SAVED_WEIGHTS{1.0, 1.33, 1.66, 2.0};

    double _latest = 0;
    std::array<double, SAVED_WEIGHTS.size()> _saved{};
    std::size_t _savedCount = 0;
};

} // namespace controls
