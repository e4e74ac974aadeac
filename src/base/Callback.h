#pragma once

#include "base/Owner.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace base {

template <typename T>
concept MemberFunction = std::is_member_function_pointer_v<T>;
template <typename T>
concept FreeFunction = !MemberFunction<T>;

/// A function together with its owner; once the owner has ended, calling it does nothing.
///
/// Written `{this, &Page::onData}`, `{this, [this] { ... }}` or `{_scope, [this] { ... }}`.
/// A handler that has no use for the arguments may take none.
template <typename... Args>
class Callback {
public:
    Callback() = default;

    template <FreeFunction Function>
    Callback(const Owner* owner, Function function)
        : _owner(owner->lifetime()), _function([function = std::move(function)](Args... args) mutable {
              if constexpr (std::invocable<Function&, Args...>)
                  function(std::forward<Args>(args)...);
              else
                  function();
          }) {}

    template <FreeFunction Function>
    Callback(const Owner& owner, Function function) : Callback(&owner, std::move(function)) {}

    template <std::derived_from<Owner> Object, MemberFunction Method>
    Callback(Object* owner, Method method)
        : _owner(owner->lifetime()),
          _function(BoundMethod<Object, Method>{owner, method}),
          _sameHandler(&BoundMethod<Object, Method>::same) {}

    /// Whether a call would still reach the handler.
    explicit operator bool() const { return _owner.isAlive(); }

    void operator()(Args... args) const {
        if (_owner.isAlive())
            _function(std::forward<Args>(args)...);
    }

    [[nodiscard]] bool belongsTo(const Owner& owner) const { return _owner == owner.lifetime(); }

    /// The same method of the same owner. Two lambdas are never the same handler.
    [[nodiscard]] bool isSameAs(const Callback& other) const {
        return _sameHandler && _owner == other._owner && _sameHandler(_function, other._function);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <typename Object, typename Method>
    struct BoundMethod {
        Object* object;
        Method method;

        void operator()(Args... args) const {
            if constexpr (std::invocable<Method, Object*, Args...>)
                (object->*method)(std::forward<Args>(args)...);
            else
                (object->*method)();
        }

        static bool same(const Stored& mine, const Stored& other) {
            const auto* bound = other.template target<BoundMethod>();
            return bound && bound->method == mine.template target<BoundMethod>()->method;
        }
    };

    Lifetime _owner;
    Stored _function;
    bool (*_sameHandler)(const Stored&, const Stored&) = nullptr;
};

} // namespace base
