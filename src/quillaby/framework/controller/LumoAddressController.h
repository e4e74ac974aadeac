#pragma once

#include "base/EventDispatcher.h"

namespace quillaby {

/// Turns each new address of a layer into its parameters and the chain of entries it is to show.
class LumoAddressController : public base::Owner {
public:
    /// Starts listening to both address holders.
    void init(std::string_view trackingString = "");

    /// A controller belongs to whoever built it: none is ever registered.
    [[nodiscard]] static LumoAddressController* getInstance() { return nullptr; }

private:
    void onViewAddressChange(base::Event& event);
    void onLumoAddressChange(base::Event& event);

    std::string _trackingString;
};

} // namespace quillaby
