#pragma once

#include "base/Owner.h"

#include <optional>
#include <string>

namespace zok {

/// Registers the device for push notifications, and leads a user who opens one to the campaign's form.
class AppPush final : public base::Owner {
public:
    AppPush();

    /// The address that the start-up opens instead of the first page.
    std::optional<std::string> waitForRedirect;

private:
    void onToken(const std::string& token);
    void onRefused(const std::string& code, const std::string& message);
    void onNotificationOpened();
};

} // namespace zok
