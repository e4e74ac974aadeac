/*
 * Puts the platform's clock and random interfaces on top of Qt.
 */
#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>

namespace host {

/// The system's clocks, and timers on Qt's event loop.
class SystemClock final : public QObject, public platform::Clock {
public:
    SystemClock();

    [[nodiscard]] double elapsedMs() const override;
    [[nodiscard]] double epochMs() const override;
    // Takes milliseconds since the epoch; the result is positive east of Greenwich, such as
    // 3600000 for UTC+1.
    [[nodiscard]] double utcOffsetMs(double epochMs) const override;
    void after(double ms, base::Callback<> callback) override;
    void every(double ms, base::Callback<> callback) override;

private:
    struct Timer {
        base::Callback<> callback;
        bool repeats = false;
    };

    void start(double ms, Timer timer);
    void timerEvent(QTimerEvent* event) override;

    QElapsedTimer _sinceStart;
    // Keyed by the ids from startTimer(). A single-shot entry leaves just before its callback
    // runs.
    std::map<int, Timer> _timers;
};

/// Chance seeded by the system.
class SystemRandom final : public platform::Random {
public:
    // From 0 up to, but not including, 1.
    [[nodiscard]] double next() override;
};

} // namespace host
