#pragma once

#include "quillaby/framework/controller/AddressHolder.h"

namespace quillaby {

using LumoAddressEvent = AddressEvent;

/// Holds the address of the default layer, and announces it once shortly after someone first listens.
class LumoAddress final : public AddressHolder<LumoAddress> {
public:
    static void setValue(std::string_view address) { store(address); }
    /// Opens `page` beneath the first two path names.
    static void setSubPage(std::string_view page);

    /// Whether an address is made to begin with "/".
    [[nodiscard]] static bool getStrict() { return getInstance()._strict; }
    static void setStrict(bool strict) { getInstance()._strict = strict; }

    static void addEventListener(std::string_view type, base::Listener listener, int priority = 0);
    static void setOnChange(base::Callback<> hook);
    static void setOnInit(base::Callback<> hook);

private:
    friend class Framework;
    LumoAddress() = default;

    void startPolling();
    void poll();

    bool _strict = true;
    bool _pollStarted = false;
    bool _initialised = false;
    base::Scope _polling;
};

} // namespace quillaby
