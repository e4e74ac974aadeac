/*
 * Holds the app's shared state in one instance, which the static functions reach through
 * getInstance(). A setter that has an event stores the value first and sends the event after, so
 * that listeners, who get no data with it, read the new value from the model. Other functions
 * build file paths, or combine steps such as activation and closing the popup.
 */
#include "zok/model/AppModel.h"

#include "base/Log.h"
#include "display/AssetManager.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/model/KJuggler.h"
#include "zok/model/Navigation.h"
#include "zok/model/data/PayData.h"
#include "zok/utils/analytics/AnlyticsTracker.h"
#include "zok/utils/data/AppData.h"
#include "zok/utils/push/AppPush.h"
#include "zok/utils/sounds/SoundManager.h"
#include "zok/view/Anim.h"

namespace zok {
namespace {

using platform::File;

/// The app speaks Polish whatever the device's language is.
constexpr std::string_view LANGUAGE = "pl";

constexpr platform::LocalTime FAKE_EVENT_DEADLINE{
    .year = 2015, .month = 3, .day = 28, .hour = 23, .minute = 23};

} // namespace

AppModel::AppModel(std::string server)
    : _server(std::move(server)),
      _sounds(std::make_unique<SoundManager>()),
      _soundsFX(std::make_unique<SoundManager>()),
      _anim(std::make_unique<Anim>()),
      _anim1(std::make_unique<Anim>()),
      _payData(std::make_unique<PayData>()) {}

// Defined here, where the included headers make the classes complete; the unique pointers could
// not delete types that are only declared.
AppModel::~AppModel() = default;

// Puts the server's root before "/lists/a.xml", say, and returns an address without a leading "/"
// unchanged. The root ends with no "/", so none is doubled.
std::string AppModel::serverAddress(std::string_view address) {
    return address.starts_with('/') ? base::concat(SERWER(), address) : std::string(address);
}

// The last folder follows the content scale factor: 0.5 gives "assets/textures/sd" for textures
// and 1 gives "assets/textures/md". The factor must therefore be set before a path is asked for.
File AppModel::assetsFolder(std::string_view type) {
    return File::application(base::concat("assets/", type, '/', SIZES()));
}

File AppModel::bgImagePath(std::string_view name) {
    return assetsFolder("bgImages").resolve(name);
}

File AppModel::sceenImagePath(std::string_view name) {
    return File::application("assets/screens").resolve(name);
}

File AppModel::cachedImagesPath() {
    return File::application("data/images");
}

File AppModel::xmlLangPath() {
    return File::application(base::concat("xml/", LANGUAGE, "/lang.xml"));
}

File AppModel::xmlSearchPath() {
    return File::application(base::concat("xml/", LANGUAGE, "/searchStructure.xml"));
}

platform::Accelerometer& AppModel::acc() {
    return platform::accelerometer();
}

display::Stage& AppModel::stage() {
    return display::stage();
}

std::shared_ptr<display::AssetManager> AppModel::makeAssetManager() {
    auto manager = std::make_shared<display::AssetManager>(contentScaleFactor(), false,
                                                           std::vector{File::documents(LOCAL_STORAGE)});
    manager->addStorageFolder(cachedImagesPath());
    manager->setServer(SERWER());
    return manager;
}

void AppModel::initPush() {
    push() = std::make_shared<AppPush>();
}

// Sends no event. The rectangle is taken from the stage as it is now, so this must be called again
// after a change of size, even if only the height changed and the border stays the same.
void AppModel::setBorder(int border) {
    getInstance()._border = border;
    getInstance()._borderRect = stage().stageRect().inset(border);
}

void AppModel::setBgImage(std::string_view name) {
    getInstance()._bgImage = name;
    dispatchEvent(BG_IMAGE_CHANGE);
}

void AppModel::setAplaPrc(double share) {
    getInstance()._aplaPrc = share;
    dispatchEvent(APLA_PRC_CHANGE);
}

void AppModel::setShakerMode(bool on) {
    getInstance()._shakerMode = on;
    dispatchEvent(SHAKER_MODE_CHANGE);
}

void AppModel::setNotification(amf::Value notification) {
    getInstance()._notification = std::move(notification);
    dispatchEvent(NOTIFICATION);
}

// Sends the event on each call, even for the same length as before, so that a repeated vibration
// is not lost.
void AppModel::vibrate(int ms) {
    getInstance()._vibe = ms;
    dispatchEvent(VIBRATE);
}

void AppModel::stopTessel() {
    base::log(STOP_TESSEL);
    dispatchEvent(STOP_TESSEL);
}

void AppModel::startTessel() {
    base::log(START_TESSEL);
    dispatchEvent(START_TESSEL);
}

// Sends START_TESSEL before APP_ACTIVATE; appDeactivate() likewise sends STOP_TESSEL before its
// own event.
void AppModel::appActivate() {
    startTessel();
    dispatchEvent(APP_ACTIVATE);
}

void AppModel::appDeactivate() {
    stopTessel();
    dispatchEvent(APP_DEACTIVATE);
}

void AppModel::closePopup() {
    autoClosePopup() = true;
    openOver("");
}

// Needs the juggler that the start-up makes. The model's own owner is used, so the popup still
// closes if the page that asked for it has gone.
void AppModel::delayClosePopup(double seconds) {
    uiJuggler()->delayCall(seconds, {owner(), closePopup});
}

void AppModel::fakeEvent() {
    AppData& user = *appData();
    if (!platform::clock().isBefore(FAKE_EVENT_DEADLINE) || user.fakeEventIn >= 1) {
        base::log("The notification event is not due");
        return;
    }
    // The first report turns a count of 0 into 1, and saving the record carries that over to later
    // runs, which then stop at the check above. Without the save, each new run before the deadline
    // could report again.
    ++user.fakeEventIn;
    tracker()->reportCampaignNotification();
    user.save();
}

} // namespace zok
