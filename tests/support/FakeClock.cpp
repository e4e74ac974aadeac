/*
 * Runs virtual time for tests and hands out repeatable random numbers. Tasks wait in a map keyed
 * by their due time; `advance` sets the clock to each due time in turn and runs the task there.
 */
#include "support/FakeClock.h"

#include <algorithm>

namespace test {

FakeClock::FakeClock(const platform::LocalTime& start, double utcOffsetHours)
    : _utcOffsetMs(utcOffsetHours * 60 * 60 * 1000) {
    setDate(start);
}

void FakeClock::after(double ms, base::Callback<> callback) {
    schedule(ms, {.run = callback, .isWanted = [callback] { return static_cast<bool>(callback); }});
}

void FakeClock::every(double ms, base::Callback<> callback) {
    // A period of 0 would keep the task due at the same instant, and `advance` would never end.
    const double periodMs = std::max(1.0, ms);
    schedule(periodMs, {.run = callback,
                        .isWanted = [callback] { return static_cast<bool>(callback); },
                        .periodMs = periodMs});
}

void FakeClock::schedule(double ms, Task task) {
    _tasks.emplace(_now + std::max(0.0, ms), std::move(task));
}

void FakeClock::advance(double ms) {
    const double end = _now + ms;
    while (!_tasks.empty() && _tasks.begin()->first <= end) {
        // Taken out before it runs, so that it can go back under a new time. With a period of 10,
        // `advance(25)` runs it at 10 and 20 and leaves the clock at 25.
        auto due = _tasks.extract(_tasks.begin());
        _now = due.key();
        due.mapped().run();
        if (due.mapped().periodMs > 0 && due.mapped().isWanted()) {
            due.key() += due.mapped().periodMs;
            _tasks.insert(std::move(due));
        }
    }
    // A callback may call `advance` itself and pass `end`; time must not go back then.
    _now = std::max(_now, end);
}

bool FakeClock::hasPendingIo() const {
    return std::ranges::any_of(
        _tasks, [](const auto& entry) { return entry.second.isIo && entry.second.isWanted(); });
}

double FakeRandom::next() {
    // Dividing by one more than the engine's maximum keeps the result below 1.
    if (scripted.empty())
        return static_cast<double>(_engine()) / (static_cast<double>(std::mt19937::max()) + 1);
    const double value = scripted.front();
    scripted.erase(scripted.begin());
    return value;
}

} // namespace test
