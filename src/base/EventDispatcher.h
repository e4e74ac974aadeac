#pragma once

#include "base/Signal.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace base {

class EventDispatcher;

/// One happening, known by its type. It lives only while it is being dispatched.
struct Event {
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view TRIGGERED = "triggered";

    std::string_view type;
    std::any data;
    /// Who sent it; it stays the same while the event bubbles.
    EventDispatcher* target = nullptr;
    /// Set by a listener to keep a bubbling event from the next ancestor.
    bool propagationStopped = false;

    /// The data, which the sender documents beside the event's type.
    template <typename T>
    [[nodiscard]] const T& dataAs() const {
        return std::any_cast<const T&>(data);
    }
};

using Listener = Callback<Event&>;

/// Sends events by type to listeners, under the rules of Signal. It can own callbacks itself.
class EventDispatcher : public Owner {
public:
    void addEventListener(std::string_view type, Listener listener, int priority = 0);
    /// Removes every listener that `owner` has for the type.
    void removeEventListener(std::string_view type, const Owner* owner);
    void removeEventListeners();
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    void dispatchEvent(std::string_view type, std::any data = {});

protected:
    /// Calls this object's own listeners.
    void deliver(Event& event) const;

private:
    std::map<std::string, Signal<Event&>, std::less<>> _signals;
};

} // namespace base
