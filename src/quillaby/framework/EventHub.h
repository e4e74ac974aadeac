/*
 * Lets static calls on a facade class reach an event dispatcher that lives in the facade's single
 * instance. Listeners thus disappear with that instance, and each facade type has a dispatcher of
 * its own.
 */
#pragma once

#include "base/EventDispatcher.h"
#include "base/Singleton.h"

namespace quillaby {

/// The base of a static facade that sends events from its one instance.
template <typename Facade>
class EventHub : public base::Singleton<Facade> {
public:
    static void addEventListener(std::string_view type, base::Listener listener, int priority = 0) {
        events().addEventListener(type, std::move(listener), priority);
    }
    static void removeEventListener(std::string_view type, const base::Owner* owner) {
        events().removeEventListener(type, owner);
    }
    [[nodiscard]] static bool hasEventListener(std::string_view type) {
        return events().hasEventListener(type);
    }
    static void dispatchEvent(std::string_view type, std::any data = {}) {
        events().dispatchEvent(type, std::move(data));
    }

private:
    // The cast compiles only if Facade derives from EventHub<Facade>, and it reaches this base's
    // dispatcher whatever names the facade itself declares.
    static base::EventDispatcher& events() { return static_cast<EventHub&>(Facade::getInstance())._events; }

    base::EventDispatcher _events;
};

} // namespace quillaby
