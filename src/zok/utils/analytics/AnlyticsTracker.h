#pragma once

#include "base/Owner.h"

#include <optional>
#include <string>

namespace zok {

/// Follows the main layer and reports each new screen. This base reports to the debug log only.
class AnlyticsTracker : public base::Owner {
public:
    AnlyticsTracker();

    virtual void setView(const std::string& address);
    virtual void setEvent(const std::string& action, const std::optional<std::string>& label = std::nullopt,
                          int value = 0);

    void reportCampaignNotification() { setEvent("toast_notification", "Pelmaro"); }

private:
    void onViewChanged();

    std::optional<std::string> _lastPage;
};

} // namespace zok
