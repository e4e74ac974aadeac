#pragma once

#include <memory>

namespace base {

/// Tells, for as long as anyone cares to ask, whether an Owner is still there.
class Lifetime {
public:
    /// A lifetime that is over.
    Lifetime() = default;

    [[nodiscard]] bool isAlive() const;
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        bool alive = true;
        std::shared_ptr<State> outer;
    };
    std::shared_ptr<State> _state;
};

/// Something that callbacks belong to. When it ends, none of them is called again.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    [[nodiscard]] const Lifetime& lifetime() const { return _lifetime; }
    [[nodiscard]] bool isAlive() const { return _lifetime.isAlive(); }

protected:
    /// An owner that ends with `outer` at the latest.
    explicit Owner(const Lifetime& outer);

    void endLifetime();
    void restartLifetime();

private:
    Lifetime _lifetime;
};

/// Owns a group of callbacks that can be cancelled together: a pending delay, a timer, a load.
class Scope final : public Owner {
public:
    Scope() = default;
    /// As a member, `Scope _pending{this}` also ends the moment its object is disposed.
    explicit Scope(const Owner* outer) : Owner(outer->lifetime()) {}

    /// Cancels every callback made so far. The scope can own new ones afterwards.
    void cancel() { restartLifetime(); }
};

} // namespace base
