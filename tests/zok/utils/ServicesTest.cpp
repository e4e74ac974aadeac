/*
 * Checks the services that tie the model to the phone: keys, vibration, push, analytics, sharing
 * and the delayed closing of the popup. A test creates the service, which from then on listens to
 * the fake platform or serves calls made through AppModel; it then emits a platform signal or
 * makes the call and compares what the platform, the server or the address chains received.
 * Manufacturer and supported features are set before the service is created.
 */
#include "zok/BuildSettings.h"
#include "zok/ModelFixture.h"
#include "zok/model/KJuggler.h"
#include "zok/utils/analytics/NativeGA.h"
#include "zok/utils/data/AppData.h"
#include "zok/utils/fb/vocast/KivaVocast.h"
#include "zok/utils/kiva/KivaCheck.h"
#include "zok/utils/push/AppPush.h"

namespace zok {
namespace {

using platform::AnalyticsEvent;
using platform::KeyPress;
using platform::SocialOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// Expected both from an opened notification and from fakeEvent().
const AnalyticsEvent NOTIFICATION_EVENT{"ZOK_Rozivevo", "toast_notification", "Pelmaro"};

class ServicesTest : public ModelFixture {
protected:
    // The push token and the mark that the fake event was sent are kept in this record, so it has
    // to exist before the services run.
    ServicesTest() { AppModel::appData() = std::make_shared<AppData>(); }

    /// Whether the app kept the key from the system.
    bool press(int code) {
        // The listener receives this very object and marks it, which is how the answer gets back
        // to the caller.
        KeyPress key{.code = code};
        platform.window.keyPressed.emit(key);
        return key.defaultPrevented;
    }

    void openNotification() {
        platform.push.notificationOpened.emit(std::nullopt);
        platform.advance(100);
    }
};

TEST_F(ServicesTest, AndroidsKeysBecomeTheAppsEvents) {
    const KivaCheck check;
    std::string events;
    AppModel::addEventListener(AppModel::APP_BACK_CLICK, {scope, [&] { events += "back "; }});
    AppModel::addEventListener(AppModel::APP_MENU_CLICK, {scope, [&] { events += "menu "; }});
    // The letters B and M act like the back and menu keys. Evaluation runs from left to right,
    // which fixes the order of the events below.
    EXPECT_TRUE(press(KeyPress::BACK) && press('B') && press(KeyPress::MENU) && press('M'));
    EXPECT_FALSE(press('A'));
    EXPECT_EQ(events, "back back menu menu ");

    EXPECT_FALSE(platform.device.exited);
    AppModel::exitApp();
    EXPECT_TRUE(platform.device.exited);
}

TEST_F(ServicesTest, IosHasNoKeysVibrationOrExitAndRegistersWithoutASender) {
    // The platform is told by this text, so it is changed before KivaCheck is made.
    platform.device.description.manufacturer = "Some iOS";
    const KivaCheck check;
    // Long enough that the pause required between vibrations cannot be the reason why none is
    // felt.
    user.wait(1);
    AppModel::vibrate(20);
    AppModel::exitApp();
    EXPECT_FALSE(press(KeyPress::BACK) || platform.device.exited);
    EXPECT_THAT(platform.device.vibrations, IsEmpty());

    AppModel::initPush();
    platform.push.tokenGiven.emit("t");
    // Registered without a sender, whereas Android passes its API key; the token is reported to
    // the server as "ios".
    EXPECT_THAT(platform.push.registrations, ElementsAre(std::nullopt));
    EXPECT_THAT(server.callsOf("setDeviceId"), ElementsAre(amf::Array{"t", "ios"}));
}

TEST_F(ServicesTest, AVibrationWithinAHundredMillisecondsOfTheLastIsDropped) {
    const KivaCheck check;
    // The vibration of 50 comes exactly 100 ms after the first and is dropped. One millisecond
    // later 101 have passed since the last one felt, so 100 goes through: a dropped vibration does
    // not restart the wait.
    for (const auto& [pause, duration] : {std::pair{101, 20}, {100, 50}, {1, 100}}) {
        platform.advance(pause);
        AppModel::vibrate(duration);
    }
    EXPECT_THAT(platform.device.vibrations, ElementsAre(20, 100));
}

TEST_F(ServicesTest, ThePushTokenGoesToTheRecordAndTheServerButNeverToTheLog) {
    const std::string token = "secret-token";
    AppModel::initPush();
    // The server repeats the token in its result, and below in the text of its fault, so logging
    // either answer would give it away.
    server.setResult("setDeviceId", token);
    platform.push.tokenGiven.emit(token);
    user.settle();
    EXPECT_THAT(platform.push.registrations, ElementsAre(settings::ANDROID_API_KEY));
    EXPECT_THAT(server.callsOf("setDeviceId"), ElementsAre(amf::Array{token, "android"}));
    EXPECT_EQ(AppModel::appData()->pushToken, token);

    server.setFault("setDeviceId", "Duplicate entry " + token);
    platform.push.tokenGiven.emit(token);
    user.settle();
    EXPECT_FALSE(platform.log.contains(token));
}

TEST_F(ServicesTest, ANotificationLeadsToTheJoinFormOnlyOnceTrackedAndUntilTheCampaignEnds) {
    // The campaign's last second is 23:23:22; at 23:23:23 it is over.
    const auto setSecond = [this](double second) { platform.clock.setDate({2015, 3, 29, 23, 23, second}); };
    AppModel::initPush();
    setSecond(22);
    // In time but without a tracker, then below with a tracker but too late: either condition
    // alone must leave the user where they are.
    openNotification();
    AppModel::tracker() = std::make_shared<NativeGA>();
    setSecond(23);
    openNotification();
    EXPECT_EQ(AppModel::push()->waitForRedirect, std::nullopt);
    EXPECT_EQ(mainChain().fullUrl(), "");

    setSecond(22);
    openNotification();
    EXPECT_EQ(AppModel::push()->waitForRedirect, "LunvarForm");
    EXPECT_EQ(mainChain().fullUrl(), "/LunvarForm");
    // A single event, so the two notifications without a redirect were not tracked either.
    EXPECT_THAT(platform.analytics.events, ElementsAre(NOTIFICATION_EVENT));
}

TEST_F(ServicesTest, TheFakeEventGoesOutOncePerInstallationAndOnlyBeforeItsDeadline) {
    AppModel::tracker() = std::make_shared<NativeGA>();
    // The deadline itself is already too late. Being refused here must not use up the one event of
    // this installation, which the call a second earlier still sends.
    platform.clock.setDate({2015, 3, 28, 23, 23, 0});
    AppModel::fakeEvent();
    EXPECT_THAT(platform.analytics.events, IsEmpty());

    platform.clock.setDate({2015, 3, 28, 23, 22, 59});
    AppModel::fakeEvent();
    // A new record read from the store stands for the next run, so the mark must have been saved
    // and not just kept in memory.
    AppModel::appData() = std::make_shared<AppData>();
    AppModel::fakeEvent();
    EXPECT_THAT(platform.analytics.events, ElementsAre(NOTIFICATION_EVENT));
}

TEST_F(ServicesTest, EachNewScreenOfTheMainLayerIsReportedWithoutItsQuery) {
    const NativeGA tracker;
    // The second address differs from the first in its query alone and is not reported again.
    // Returning to MainPage after another page counts as a new screen, and the popup opened in
    // each round is in the other layer and is left out.
    for (const char* address : {"MainPage", "MainPage?again=1", "Tips/one?back=x", "MainPage"}) {
        openPage(address);
        openOver("FormPopup");
    }
    EXPECT_THAT(platform.analytics.screens,
                ElementsAre("ZOK_Rozivevo/MainPage", "ZOK_Rozivevo/Tips/one", "ZOK_Rozivevo/MainPage"));
    EXPECT_TRUE(platform.log.contains("track me /MainPage"));
}

TEST_F(ServicesTest, APlatformWithoutAnalyticsOrSharingIsAskedForNeither) {
    // Set before the services are made, so that they do not even hand over their app id.
    platform.analytics.supported = platform.social.supported = false;
    NativeGA tracker;
    openPage("MainPage");
    tracker.setEvent("action");
    const KivaVocast viral;
    viral.loginFacebook();
    EXPECT_FALSE(viral.ready || platform.social.appId);
    EXPECT_TRUE(platform.analytics.screens.empty() && platform.analytics.events.empty() &&
                platform.social.logins.empty());
}

TEST_F(ServicesTest, TheUserIsToldOfAPublishedPostAndOfAFailedLogin) {
    const KivaVocast viral;
    for (const auto& [outcome, query] :
         {std::pair{SocialOutcome::DialogFinished, "str=FB_DIALOG_FINISHED&delay=3"},
          {SocialOutcome::LoginCanceled, "str=FB_LOGIN_CANCELED&delay=3"},
          {SocialOutcome::LoginFailed, "str=FB_LOGIN_FAILED&delay=3"},
          {SocialOutcome::DialogCanceled, ""}}) {
        // Clears the popup of the previous round; otherwise the cancelled dialog, which shows
        // none, would still find the old message.
        AppModel::closePopup();
        platform.social.outcome.emit(outcome);
        EXPECT_EQ(Model::getParameters(OVER_LAYER).get("string").value_or(""), query);
    }
    // The first login is passed on; the second, with the user authenticated, is not, so one entry
    // is expected.
    viral.loginFacebook();
    platform.social.authenticated = true;
    viral.loginFacebook();
    EXPECT_THAT(platform.social.logins, ElementsAre("user_likes,user_photos"));
}

TEST_F(ServicesTest, ADelayedClosingOfThePopupCountsOnlyTheTimeThatTheClockRuns) {
    AppModel::uiJuggler() = std::make_shared<KJuggler>();
    // A juggler runs only while something advances it, so the app's is hung on the stage's.
    stage.juggler().add(*AppModel::uiJuggler());
    openOver("FormPopup");
    AppModel::delayClosePopup(0.8);
    // The five seconds under the lock do not count: 0.7 s of the 0.8 s delay have run at the first
    // check, 0.9 s at the second.
    AppModel::uiJuggler()->setLock(true);
    user.wait(5);
    AppModel::uiJuggler()->setLock(false);
    user.wait(0.7);
    EXPECT_EQ(Model::getFullURL(OVER_LAYER), "/FormPopup");
    user.wait(0.2);
    EXPECT_EQ(Model::getFullURL(OVER_LAYER), "");
}

} // namespace
} // namespace zok
