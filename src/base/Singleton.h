#pragma once

#include <stdexcept>

namespace base {

/// Lets a static facade reach its one instance. Whoever constructs the instance owns it, so a
/// whole app can be built, ended and built again in one process.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    [[nodiscard]] static T& getInstance() {
        if (!_instance)
            throw std::logic_error("Singleton used while it has no instance");
        return static_cast<T&>(*_instance);
    }

    [[nodiscard]] static bool hasInstance() { return _instance != nullptr; }

protected:
    Singleton() {
        if (_instance)
            throw std::logic_error("Singleton and can only be accessed through Singleton.getInstance()");
        _instance = this;
    }
    ~Singleton() { _instance = nullptr; }

private:
    static inline Singleton* _instance = nullptr;
};

} // namespace base
