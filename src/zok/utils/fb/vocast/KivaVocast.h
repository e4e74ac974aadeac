#pragma once

#include "base/Owner.h"

namespace zok {

/// Sets up sharing to the social networks, and tells the user how a Facebook post or login ended.
class KivaVocast final : public base::Owner {
public:
    KivaVocast();

    /// Does nothing for a user who is logged in.
    void loginFacebook() const;

    /// Whether this platform can share at all.
    const bool ready;
};

} // namespace zok
