#pragma once

#include "zok/utils/analytics/AnlyticsTracker.h"

namespace zok {

/// Reports screens and events to the web-analytics service, where the platform has one.
class NativeGA final : public AnlyticsTracker {
public:
    NativeGA();

    void setView(const std::string& address) override;
    void setEvent(const std::string& action, const std::optional<std::string>& label = std::nullopt,
                  int value = 0) override;

private:
    bool _supported;
};

} // namespace zok
