#pragma once

#include "base/Callback.h"

namespace platform {

/// A date and time on the device's wall clock. Values outside their range roll over.
struct LocalTime {
    double year = 1970;
    /// January is 1.
    double month = 1;
    double day = 1;
    double hour = 0;
    double minute = 0;
    double second = 0;
};

/// Time and timers. A timer ends with the owner of its callback.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started; it never runs backwards.
    [[nodiscard]] virtual double elapsedMs() const = 0;
    /// Milliseconds since 1970 began in UTC.
    [[nodiscard]] virtual double epochMs() const = 0;
    /// How far the local time zone is ahead of UTC at that moment.
    [[nodiscard]] virtual double utcOffsetMs(double epochMs) const = 0;

    virtual void after(double ms, base::Callback<> callback) = 0;
    virtual void every(double ms, base::Callback<> callback) = 0;

    /// The moment of a local time; NaN when one of its fields is NaN or absurdly large.
    [[nodiscard]] double toEpochMs(const LocalTime& time) const;
    /// Whether that time is still to come. An invalid one never is.
    [[nodiscard]] bool isBefore(const LocalTime& time) const { return epochMs() < toEpochMs(time); }
    /// Today, from 0 for Sunday to 6 for Saturday.
    [[nodiscard]] int weekday() const;
};

/// The only source of chance.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    [[nodiscard]] virtual double next() = 0;
};

} // namespace platform
