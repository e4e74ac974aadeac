/*
 * Fits the app to its device at start: it fills the shared platform flag, language and device
 * type, and connects window signals and app events to device calls. The flag is set first because
 * the constructor's wiring depends on it. The handlers are tied to this object as their owner,
 * while describeAndroidDevice and lockLandscape are static and need no instance.
 */
#include "zok/utils/kiva/KivaCheck.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "quillaby/framework/model/Model.h"
#include "zok/model/AppModel.h"

#include <cmath>

namespace zok {
namespace {

using platform::device;
using platform::KeyPress;

constexpr double VIBRATION_PAUSE_MS = 100;

// Any code other than these two, such as "fr", falls back to "en".
std::string supportedLanguage(const std::string& code) {
    return code == "pl" || code == "de" ? code : "en";
}

void logSystem(const platform::DeviceInfo& info) {
    const base::Size screen = platform::window().size();
    base::log("SYSTEM: ", base::toLower(info.manufacturer));
    base::log("screenSize: ", screen.width, " x ", screen.height);
    base::log("screenResolution: ", info.screenResolution.width, " x ", info.screenResolution.height);
    base::log("IOS: ", AppModel::IOS());
}

} // namespace

KivaCheck::KivaCheck() {
    const platform::DeviceInfo info = device().info();
    AppModel::IOS() = base::contains(info.manufacturer, "iOS");
    quillaby::Model::LANG() = supportedLanguage(info.language);
    // Every platform that is not iOS takes this branch, so it is also where the key, activation,
    // vibration and exit handlers get connected.
    if (!AppModel::IOS())
        wireAndroid();
    AppModel::addEventListener(AppModel::KEEP_AWAKE, {this, [] { device().setKeepAwake(true); }});
    AppModel::addEventListener(AppModel::KEEP_NORMAL, {this, [] { device().setKeepAwake(false); }});
    AppModel::deviceType() = AppModel::DEVICE_PHONE;
    logSystem(info);
}

void KivaCheck::wireAndroid() {
    platform::Window& window = platform::window();
    window.keyPressed.connect({this, &KivaCheck::onKeyPressed});
    window.activated.connect({this, AppModel::appActivate});
    window.deactivated.connect({this, AppModel::appDeactivate});
    AppModel::addEventListener(AppModel::VIBRATE, {this, &KivaCheck::vibrate});
    AppModel::addEventListener(AppModel::CHECK_VIBRA, {this, &KivaCheck::checkVibra});
    AppModel::addEventListener(AppModel::EXIT_APP, {this, [] { device().exit(); }});
    // Asks once right away; otherwise _canVibrate would hold no answer from the device until the
    // first CHECK_VIBRA event.
    checkVibra();
}

void KivaCheck::onKeyPressed(KeyPress& key) {
    // The letters B and M do the same as the back and menu keys, which lets a plain keyboard drive
    // both. The key is taken by reference, so setting defaultPrevented reaches the sender and
    // holds back the platform's own reaction, which for Back on Android can be leaving the app.
    if (key.code == KeyPress::BACK || key.code == 'B') {
        key.defaultPrevented = true;
        AppModel::appBackClick();
    } else if (key.code == KeyPress::MENU || key.code == 'M') {
        key.defaultPrevented = true;
        AppModel::appMenuClick();
    }
}

void KivaCheck::checkVibra() {
    _canVibrate = device().canVibrate();
}

void KivaCheck::vibrate() {
    const double now = std::floor(platform::clock().elapsedMs());
    // After a vibration at 1000 ms, a request at 1100 is dropped and one at 1101 goes through. A
    // dropped request does not move _lastVibrationMs, so a steady stream of requests still
    // vibrates at intervals instead of being silenced.
    if (_canVibrate && now - _lastVibrationMs > VIBRATION_PAUSE_MS) {
        _lastVibrationMs = now;
        device().vibrate(AppModel::vibe());
    }
}

// For brand "A" and model "B" the brief text is "A, B" and the analytics label is
// "android_device_A__B"; the full text adds the product, version, board, manufacturer and sdk.
KivaCheck::Description KivaCheck::describeAndroidDevice() {
    const platform::DeviceInfo info = device().info();
    Description description{.full = base::join({info.brand, info.model, info.product, info.version,
                                                info.board, info.manufacturer, info.sdk},
                                               ", "),
                            .brief = info.brand + ", " + info.model,
                            .analyticsLabel = "android_device_" + info.brand + "__" + info.model};
    base::log(description.full, " | ", description.brief, " | ", description.analyticsLabel);
    return description;
}

void KivaCheck::lockLandscape() {
    using platform::Orientation;
    const Orientation start = device().orientation();
    // Only these two orientations are turned by hand; a device that starts in another one keeps
    // it. The turn comes before automatic rotation is limited to landscape, so the screen is
    // already on its side when the limit takes effect.
    if (start == Orientation::Default || start == Orientation::UpsideDown)
        device().setOrientation(Orientation::RotatedRight);
    device().setAutoOrientation(platform::AutoOrientation::LandscapeOnly);
}

} // namespace zok
