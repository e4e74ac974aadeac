#pragma once

#include "platform/Clock.h"

#include <map>
#include <random>

namespace test {

/// Virtual time: one queue of timers and later events, run in time order by `advance`.
class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(const platform::LocalTime& start, double utcOffsetHours);

    double elapsedMs() const override { return _now; }
    double epochMs() const override { return _epochAtStart + _now; }
    double utcOffsetMs(double) const override { return _utcOffsetMs; }
    void after(double ms, base::Callback<> callback) override;
    void every(double ms, base::Callback<> callback) override;

    /// Sets the wall clock, as a user would; timers are not affected.
    void setDate(const platform::LocalTime& date) { _epochAtStart = toEpochMs(date) - _now; }
    void advance(double ms);

    /// Hands the outcome of an input or output operation to `done` as a later event.
    template <typename Result>
    void complete(double latencyMs, base::Callback<Result> done, std::type_identity_t<Result> result) {
        schedule(latencyMs, {.run = [done, result = std::move(result)]() mutable { done(std::move(result)); },
                             .isWanted = [done] { return static_cast<bool>(done); },
                             .isIo = true});
    }
    /// Whether anyone still waits for such an outcome.
    [[nodiscard]] bool hasPendingIo() const;

private:
    struct Task {
        std::function<void()> run;
        std::function<bool()> isWanted;
        bool isIo = false;
        /// 0 for a task that runs once.
        double periodMs = 0;
    };

    void schedule(double ms, Task task);

    double _utcOffsetMs;
    double _epochAtStart = 0;
    double _now = 0;
    std::multimap<double, Task> _tasks;
};

/// Chance that repeats with its seed.
class FakeRandom final : public platform::Random {
public:
    explicit FakeRandom(unsigned seed) : _engine(seed) {}

    double next() override;

    /// Handed out first, in order.
    std::vector<double> scripted;

private:
    std::mt19937 _engine;
};

} // namespace test
