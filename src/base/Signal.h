#pragma once

#include "base/Callback.h"

#include <memory>
#include <vector>

namespace base {

/// A list of listeners, called by falling priority and then in the order they connected.
///
/// A listener may connect, disconnect, emit again or destroy the signal while it is being called:
/// emitting walks a snapshot and skips whoever left meanwhile. Emitting allocates nothing.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    /// Connecting the same method of the same owner twice is one connection.
    void connect(Callback<Args...> callback, int priority = 0) {
        auto next = std::make_shared<List>(liveListeners());
        auto place = next->begin();
        for (const auto& listener : *next) {
            if (listener->callback.isSameAs(callback))
                return;
            if (listener->priority >= priority)
                ++place;
        }
        next->insert(place, std::make_shared<Listener>(Listener{std::move(callback), priority}));
        _listeners = std::move(next);
    }

    /// Disconnects every listener of that owner.
    void disconnect(const Owner* owner) {
        if (!_listeners)
            return;
        for (const auto& listener : *_listeners)
            listener->connected &= !listener->callback.belongsTo(*owner);
        _listeners = std::make_shared<List>(liveListeners());
    }

    void disconnectAll() {
        if (const auto listeners = std::exchange(_listeners, nullptr)) {
            for (const auto& listener : *listeners)
                listener->connected = false;
        }
    }

    [[nodiscard]] bool hasListeners() const { return !liveListeners().empty(); }

    void emit(Args... args) const {
        if (const auto snapshot = _listeners) {
            for (const auto& listener : *snapshot) {
                if (listener->connected)
                    listener->callback(args...);
            }
        }
    }

private:
    struct Listener {
        Callback<Args...> callback;
        int priority = 0;
        bool connected = true;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    [[nodiscard]] List liveListeners() const {
        List live = _listeners ? *_listeners : List();
        std::erase_if(live, [](const auto& listener) { return !listener->connected || !listener->callback; });
        return live;
    }

    std::shared_ptr<const List> _listeners;
};

} // namespace base
