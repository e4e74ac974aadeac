/*
 * Registers the device for push notifications, sends the token it gets to the server, and turns an
 * opened notification into a visit to one form. The constructor connects its listeners before it
 * registers, so that no answer comes while nobody listens. The form is reached in two ways: a
 * delayed redirect serves an app that is already past its start, and waitForRedirect serves a
 * start that is still running.
 */
#include "zok/utils/push/AppPush.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "zok/BuildSettings.h"
#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"
#include "zok/model/Remote.h"
#include "zok/utils/analytics/AnlyticsTracker.h"
#include "zok/utils/data/AppData.h"

namespace zok {
namespace {

constexpr const char* JOIN_FORM = "LunvarForm";
constexpr double REDIRECT_DELAY_MS = 100;
constexpr platform::LocalTime CAMPAIGN_END{
    .year = 2015, .month = 3, .day = 29, .hour = 23, .minute = 23, .second = 23};

/// The start must run to its end, since every page needs what it loads. It then follows `waitForRedirect`.
void redirect() {
    if (mainChain().urlAt(0) != "Preloader")
        openPage(JOIN_FORM);
}

} // namespace

AppPush::AppPush() {
    platform::Push& push = platform::push();
    push.notificationOpened.connect({this, &AppPush::onNotificationOpened});
    push.tokenGiven.connect({this, &AppPush::onToken});
    push.refused.connect({this, &AppPush::onRefused});
    push.registerDevice(AppModel::IOS() ? std::nullopt
                                        : std::optional<std::string>(settings::ANDROID_API_KEY));
}

void AppPush::onToken(const std::string& token) {
    AppModel::appData()->pushToken = token;
    callServer("setDeviceId", {token, AppModel::IOS() ? "ios" : "android"},
               {this, [] { base::log("setDeviceId was answered"); }});
}

void AppPush::onRefused(const std::string& code, const std::string& message) {
    base::log("Push notifications were refused: ", code, ' ', message);
}

/// Every notification means the same, whatever its payload, and is dealt with at once.
void AppPush::onNotificationOpened() {
    // From CAMPAIGN_END on, or while there is no tracker, the notification is dropped: nothing is
    // reported and no redirect is set.
    if (!platform::clock().isBefore(CAMPAIGN_END) || !AppModel::tracker())
        return;
    AppModel::tracker()->reportCampaignNotification();
    platform::clock().after(REDIRECT_DELAY_MS, {this, redirect});
    waitForRedirect = JOIN_FORM;
}

} // namespace zok
