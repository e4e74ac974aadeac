/*
 * Turns a target date into four cells of remaining time. A subclass's build calls `start`, which
 * stores the target and adds the captions; the base module later calls `createCounter`, which
 * fills the row and starts the timer. Each tick works from the clock afresh, so late ticks cause
 * no drift.
 */
#include "zok/view/ui/modules/Countdowns.h"

#include "platform/Platform.h"

#include <cmath>

namespace zok {

std::shared_ptr<TextField> Countdown::start(std::string_view headline, std::string_view subline,
                                            const platform::LocalTime& target) {
    _targetMs = platform::clock().toEpochMs(target);
    auto field = addCaption(headline, 52);
    addCaption(subline, 40);
    // This cell is never shown; it lends its height to the layout.
    prepareCounter(DaysCounterItem("DNI"));
    return field;
}

void Countdown::createCounter() {
    Cells row;
    for (const char* unit : {"DNI", "GODZIN", "MINUT", "SEKUND"})
        row.push_back(std::make_shared<DaysCounterItem>(unit));
    showCells(std::move(row));
    addButtonAndArrow(units(10), 60);
    // The cells must be in place by now, as `update` writes to them by index.
    platform::clock().every(1000, {this, &Countdown::update});
    update();
}

void Countdown::update() {
    const double seconds = (_targetMs - platform::clock().epochMs()) / 1000;
    if (seconds <= 0) {
        openUrl();
        return;
    }
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    // With 93784 seconds left these are about 1.09, 2.05, 3.07 and 4 ahead of toInt32.
    const double values[] = {hours / 24, std::fmod(hours, 24), std::fmod(minutes, 60),
                             std::fmod(seconds, 60)};
    for (std::size_t i = 0; i < std::size(values); ++i)
        cells()[i]->setStr(std::to_string(base::toInt32(values[i])));
}

void PitDaysCounter::build() {
    const auto headline = start("DO ROZLICZENIA PIT", "ZOSTAŁO:", dateOf(data()));
    const auto logo = picture("percentLogo");
    // Measured to the letters themselves, as their field may start further left.
    const double firstLetter = headline->x() + headline->textBounds().x;
    logo->setPosition(whole(firstLetter - units(17) - logo->width()), whole(units(6)));
    addChild(logo);
}

void DaysCounter::build() {
    const platform::LocalTime date = dateOf(data());
    // The hour and minute are fixed here, whatever the data's `h` and `m` say.
    start("LUNVAR ZOK", "STARTUJEMY ZA",
          {.year = date.year, .month = date.month, .day = date.day, .hour = 20, .minute = 30});
}

} // namespace zok
