/*
 * Turns local fields into a moment and the present into a weekday, with time and offset supplied
 * by subclasses.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double MS_PER_DAY = 24 * 60 * 60 * 1000;

} // namespace

double Clock::toEpochMs(const LocalTime& time) const {
    constexpr double LARGEST_YEAR = 30'000;
    // Months since year 0, so a month out of range rolls the year: month 13 of 2023 gives 24288,
    // January 2024.
    const double months = std::trunc(time.year) * 12 + std::trunc(time.month) - 1;
    const double seconds =
        (std::trunc(time.hour) * 60 + std::trunc(time.minute)) * 60 + std::trunc(time.second);
    const double intoMonthMs = (std::trunc(time.day) - 1) * MS_PER_DAY + seconds * 1000;
    // Negated so that NaN, which fails both comparisons, is refused too; the bound also keeps the
    // cast to int in range.
    if (!(std::abs(months) < LARGEST_YEAR * 12 && std::abs(intoMonthMs) < LARGEST_YEAR * 365 * MS_PER_DAY))
        return std::numeric_limits<double>::quiet_NaN();

    const auto month =
        std::chrono::year(0) / std::chrono::January + std::chrono::months(static_cast<int>(months));
    const auto days = std::chrono::sys_days(month / 1).time_since_epoch().count();
    const double wallMs = static_cast<double>(days) * MS_PER_DAY + intoMonthMs;
    // The offset is known only for a moment, so a first guess at the moment finds the right one.
    return wallMs - utcOffsetMs(wallMs - utcOffsetMs(wallMs));
}

int Clock::weekday() const {
    const double now = epochMs();
    // Floor, not truncation: 1 ms before 1970 in local time is day -1, a Wednesday, not day 0.
    const std::chrono::days today(static_cast<int>(std::floor((now + utcOffsetMs(now)) / MS_PER_DAY)));
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(today)).c_encoding());
}

} // namespace platform
