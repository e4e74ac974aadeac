/*
 * Sends screens and events to the platform's analytics under one fixed label. Support is asked for
 * once, at construction, and without it both overrides return without sending.
 */
#include "zok/utils/analytics/NativeGA.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "zok/BuildSettings.h"

namespace zok {
namespace {

constexpr const char* APP_LABEL = "ZOK_Rozivevo";

} // namespace

NativeGA::NativeGA() : _supported(platform::analytics().isSupported()) {
    if (!_supported)
        base::log("Analytics is not supported on this platform");
}

void NativeGA::setView(const std::string& address) {
    if (_supported)
        platform::analytics().sendScreenView(settings::ANALYTICS_ID, APP_LABEL + address);
}

void NativeGA::setEvent(const std::string& action, const std::optional<std::string>& label, int value) {
    if (!_supported)
        return;
    platform::AnalyticsEvent event{.category = APP_LABEL, .action = action};
    // An event's value is set only when it is not 0, so a 0 given on purpose is sent the same way
    // as the default: without a value.
    if (value != 0)
        event.value = value;
    if (value != 0 || label != "")
        event.label = label;
    platform::analytics().sendEvent(settings::ANALYTICS_ID, event);
}

} // namespace zok
