/*
 * Two single-shot timers watch one stream. News restarts the silence timer and sets the creep
 * timer to whatever the creep window returns, so creeping counts only from the first news on.
 */
#include "host/StallWatch.h"

#include <utility>

namespace host {

StallWatch::StallWatch(Limits limits, std::function<void(const std::string& why)> stalled)
    : _limits(limits), _stalled(std::move(stalled)) {
    for (QTimer* timer : {&_silence, &_creep}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&_silence, &QTimer::timeout, this, [this] { tell("silent for too long"); });
    connect(&_creep, &QTimer::timeout, this, [this] { tell("creeping"); });
}

void StallWatch::start() {
    stop();
    _watching = true;
    _silence.start(_limits.silenceMs);
}

void StallWatch::stop() {
    _watching = false;
    _silence.stop();
    _creep.stop();
    _window.reset();
}

void StallWatch::note(double reach) {
    if (!_watching)
        return;
    // Without an argument the timer reuses the interval given in start().
    _silence.start();
    if (!_window)
        _window.emplace(std::chrono::milliseconds(_limits.creepMs), _limits.leastGain);
    _creep.start(_window->note(reach));
}

void StallWatch::tell(const std::string& why) {
    // Stopped first, so that the callback may start a new watch without having it cancelled here.
    stop();
    _stalled(why);
}

} // namespace host
