#pragma once

#include "display/Juggler.h"

#include <limits>

namespace zok {

/// The app's animation clock. It does not advance while it is locked.
class KJuggler final : public display::Juggler {
public:
    [[nodiscard]] bool lock() const { return _lock; }
    void setLock(bool lock) {
        _lock = lock;
        woken.emit();
    }

    void advanceTime(double seconds) override {
        if (!_lock)
            Juggler::advanceTime(seconds);
    }
    [[nodiscard]] double timeUntilDue() const override {
        return _lock ? std::numeric_limits<double>::infinity() : Juggler::timeUntilDue();
    }

private:
    bool _lock = false;
};

} // namespace zok
