/*
 * Takes its numbers from one std::mt19937, whose sequence the C++ standard fixes, and maps them to
 * ranges by plain arithmetic, because the distributions of the standard library may differ between
 * implementations.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace test {

/// Chance that repeats with its seed, whatever the standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    [[nodiscard]] unsigned roll() { return _engine(); }
    // The limit must not be zero, as the remainder would then be undefined.
    [[nodiscard]] std::size_t below(std::size_t limit) { return roll() % limit; }
    [[nodiscard]] bool oneIn(std::size_t times) { return below(times) == 0; }
    // Both ends can occur: the largest roll gives exactly high.
    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * roll() / std::mt19937::max();
    }

    template <typename Range>
    [[nodiscard]] auto pick(const Range& choices) {
        // The range must hold at least one element.
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <typename T>
    [[nodiscard]] T pick(std::initializer_list<T> choices) {
        // The explicit argument selects the overload above; a plain pick(choices) would call
        // itself without end.
        return pick<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 _engine;
};

} // namespace test
