/*
 * Tracks whether owners are alive through shared states, each linked to an optional outer one. A
 * lifetime is over once any state along its chain has ended.
 */
#include "base/Owner.h"

namespace base {

bool Lifetime::isAlive() const {
    for (const State* state = _state.get(); state; state = state->outer.get()) {
        if (!state->alive)
            return false;
    }
    return _state != nullptr;
}

Owner::Owner() : Owner(Lifetime()) {}

Owner::Owner(const Lifetime& outer) {
    _lifetime._state = std::make_shared<Lifetime::State>(Lifetime::State{.outer = outer._state});
}

Owner::~Owner() {
    endLifetime();
}

void Owner::endLifetime() {
    _lifetime._state->alive = false;
}

void Owner::restartLifetime() {
    endLifetime();
    // A fresh state, not a revived one, keeps earlier callbacks dead.
    _lifetime._state = std::make_shared<Lifetime::State>(Lifetime::State{.outer = _lifetime._state->outer});
}

} // namespace base
