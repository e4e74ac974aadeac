/*
 * Keeps one signal for each event type, created when the first listener is added. Lookups by type
 * build no string and create no entry.
 */
#include "base/EventDispatcher.h"

namespace base {

void EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    _signals[std::string(type)].connect(std::move(listener), priority);
}

void EventDispatcher::removeEventListener(std::string_view type, const Owner* owner) {
    if (const auto found = _signals.find(type); found != _signals.end())
        found->second.disconnect(owner);
}

// Destroying a signal marks its listeners as disconnected, so an emit still walking its snapshot
// skips those it has not yet called.
void EventDispatcher::removeEventListeners() {
    _signals.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = _signals.find(type);
    return found != _signals.end() && found->second.hasListeners();
}

void EventDispatcher::dispatchEvent(std::string_view type, std::any data) {
    Event event{.type = type, .data = std::move(data), .target = this};
    deliver(event);
}

void EventDispatcher::deliver(Event& event) const {
    if (const auto found = _signals.find(event.type); found != _signals.end())
        found->second.emit(event);
}

} // namespace base
