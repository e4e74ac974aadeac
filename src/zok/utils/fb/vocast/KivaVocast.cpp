/*
 * Starts the platform's sharing service at construction and turns the outcomes it signals later
 * into short messages on the screen. Without platform support nothing is connected, and ready
 * stays false to keep later calls away from the service.
 */
#include "zok/utils/fb/vocast/KivaVocast.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "zok/BuildSettings.h"
#include "zok/model/Navigation.h"

namespace zok {
namespace {

using platform::social;
using platform::SocialOutcome;

constexpr int MESSAGE_SECONDS = 3;

void report(SocialOutcome outcome) {
    switch (outcome) {
    case SocialOutcome::DialogFinished:
        return showMessage("FB_DIALOG_FINISHED", MESSAGE_SECONDS);
    case SocialOutcome::LoggedOut:
        return showMessage("FB_LOGGED_OUT", MESSAGE_SECONDS);
    case SocialOutcome::LoginCanceled:
        return showMessage("FB_LOGIN_CANCELED", MESSAGE_SECONDS);
    case SocialOutcome::LoginFailed:
        return showMessage("FB_LOGIN_FAILED", MESSAGE_SECONDS);
    // Outcomes without a message of their own go to the log by number, so a new one stays unseen
    // by the user until it gets a case here.
    default:
        return base::log("Sharing outcome ", static_cast<int>(outcome));
    }
}

} // namespace

KivaVocast::KivaVocast() : ready(social().isSupported()) {
    if (!ready) {
        base::log("Sharing is not supported on this platform");
        return;
    }
    if (social().isFacebookSupported())
        social().initFacebook(settings::FACEBOOK_APP_ID);
    else
        base::log("Facebook is not supported on this device");
    // This is connected even without Facebook, since sharing as such is supported and can still
    // report outcomes.
    social().outcome.connect({this, report});
}

void KivaVocast::loginFacebook() const {
    if (ready && !social().isFacebookAuthenticated())
        social().loginFacebook("user_likes,user_photos");
}

} // namespace zok
