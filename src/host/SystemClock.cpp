/*
 * Reads the time in milliseconds and runs callbacks from Qt timers. Both after() and every() go
 * through start(), which files the callback under Qt's timer id, where timerEvent() finds it
 * again.
 */
#include "host/SystemClock.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

SystemClock::SystemClock() {
    _sinceStart.start();
}

double SystemClock::elapsedMs() const {
    return static_cast<double>(_sinceStart.nsecsElapsed()) / 1e6;
}

double SystemClock::epochMs() const {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

double SystemClock::utcOffsetMs(double epochMs) const {
    // The offset is the one in force at the given moment, not now, so summer time is respected; Qt
    // gives seconds.
    return QDateTime::fromMSecsSinceEpoch(std::llround(epochMs)).offsetFromUtc() * 1000.0;
}

void SystemClock::after(double ms, base::Callback<> callback) {
    start(ms, {.callback = std::move(callback)});
}

void SystemClock::every(double ms, base::Callback<> callback) {
    start(ms, {.callback = std::move(callback), .repeats = true});
}

void SystemClock::start(double ms, Timer timer) {
    constexpr double LONGEST_MS = std::numeric_limits<int>::max();
    // Rounding up keeps a delay of 0.2 ms from becoming none. Negative values and NaN become 0,
    // and long delays are capped at what an int holds.
    const int wholeMs = ms > 0 ? static_cast<int>(std::min(std::ceil(ms), LONGEST_MS)) : 0;
    _timers[startTimer(wholeMs, Qt::PreciseTimer)] = std::move(timer);
}

void SystemClock::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    // A copy, because the entry may be erased before its callback runs.
    const Timer timer = _timers.at(id);
    if (!timer.repeats || !timer.callback) {
        killTimer(id);
        _timers.erase(id);
    }
    timer.callback();
}

double SystemRandom::next() {
    return QRandomGenerator::global()->generateDouble();
}

} // namespace host
