#pragma once

#include "zok/view/ui/modules/CounterModule.h"

namespace zok {

/// Counts down the days, hours, minutes and seconds to a date, and opens its `url` when that has come.
class Countdown : public CounterModule {
public:
    using CounterModule::CounterModule;

protected:
    /// Gives the headline's field.
    std::shared_ptr<TextField> start(std::string_view headline, std::string_view subline,
                                     const platform::LocalTime& target);

private:
    void createCounter() override;
    void update();

    double _targetMs = 0;
};

/// The countdown to the deadline of the tax return.
class PitDaysCounter final : public Countdown {
public:
    using Countdown::Countdown;

protected:
    void build() override;
};

/// The countdown to the start of the campaign, at half past eight in the evening of its day.
class DaysCounter final : public Countdown {
public:
    using Countdown::Countdown;

protected:
    void build() override;
};

} // namespace zok
