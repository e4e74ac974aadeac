/*
 * Tells how long a stream may stall, from a queue of times and reaches.
 */
#include "host/CreepWindow.h"

#include <algorithm>

namespace host {

std::chrono::milliseconds CreepWindow::note(double reach) {
    const auto now = Clock::now();
    _reached.emplace_back(now, reach);
    // With a least gain of 10, a reach of 12 drops 0 but keeps 5.
    while (_reached.size() > 1 && _reached.front().second + _leastGain <= reach)
        _reached.pop_front();
    const auto due = _reached.front().first + _span;
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(due - now), std::chrono::milliseconds(0));
}

} // namespace host
