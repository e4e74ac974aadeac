#pragma once

#include "amf/Value.h"
#include "base/Geometry.h"
#include "base/Xml.h"
#include "platform/Files.h"
#include "quillaby/framework/EventHub.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace display {
class AssetManager;
class Stage;
} // namespace display

namespace platform {
class Accelerometer;
}

namespace zok {

class Anim;
class AnlyticsTracker;
class AppData;
class AppPush;
class KivaVocast;
class KJuggler;
class OverLayer;
class SoundManager;
class VersionData;
struct PayData;
struct ShareData;

/// Where the user was in the list of fruits and vegetables.
struct FruitsUserData {
    /// The group and the row in it that was opened last.
    int g = 0;
    int i = 0;
    /// Only for a filtered list: the filter, "1" to "12", and the filter less one.
    std::optional<std::string> month;
    int monthnum = 0;
};

struct ShareUrl {
    std::string url;
    std::string text;
};

/// The app's constants, its shared state and services, and its event hub. No event carries data.
///
/// State that sends nothing when written is handed out by reference: `AppModel::backCaptured() = true`.
/// A service is null until the start-up has made it.
class AppModel final : public quillaby::EventHub<AppModel> {
public:
    static constexpr const char* FONT_SMALL = "zok_40";
    static constexpr const char* FONT_BIG = "zok_60";
    static constexpr const char* FONT_DIGITS = "zok_digits";
    static constexpr const char* FONT_ARIAL_BIG = "arial_50";
    static constexpr const char* FONT_ARIAL_SMALL = "arial_50";

    static constexpr std::uint32_t COLOR_BTNS = 0x006262;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFD800;
    static constexpr std::uint32_t COLOR_BEIGE = 0xF4F3EC;
    static constexpr std::uint32_t COLOR_BROWN = 0x4A4A4A;

    static constexpr std::string_view AMF_SERVICE = "ZokService";
    /// Beneath the documents folder: where every downloaded file goes.
    static constexpr const char* LOCAL_STORAGE = "Android/data/kiva.com.brassotter.zok/";
    /// Beneath the documents folder: where the ringtones that the user takes go.
    static constexpr const char* RINGTONES_STORAGE = "Ringtones/zok/";
    static constexpr std::string_view VERSION = "0.0.1";
    static constexpr std::string_view DEVICE_TABLET = "DEVICE_TABLET";
    static constexpr std::string_view DEVICE_PHONE = "DEVICE_PHONE";
    static constexpr std::string_view DEVICE_DESKTOP = "DEVICE_DESKTOP";
    /// The usual width of a framed button, as a share of the stage's.
    static constexpr double hPrc = 0.66;

    static constexpr std::string_view STOP_TESSEL = "stopTessel";
    static constexpr std::string_view START_TESSEL = "startTessel";
    static constexpr std::string_view NOTIFICATION = "notification";
    static constexpr std::string_view EXIT_APP = "exit_app";
    static constexpr std::string_view KEEP_AWAKE = "keepAwake";
    static constexpr std::string_view KEEP_NORMAL = "keepNormal";
    static constexpr std::string_view APP_ACTIVATE = "appActivate";
    static constexpr std::string_view APP_DEACTIVATE = "appDeactivate";
    static constexpr std::string_view APP_BACK_CLICK = "appBackClick";
    static constexpr std::string_view HIDE_SCREEN = "hideScreen";
    static constexpr std::string_view LOG = "log";
    static constexpr std::string_view APP_MENU_CLICK = "appMenuClick";
    static constexpr std::string_view BG_IMAGE_CHANGE = "bgImageChange";
    static constexpr std::string_view BACK_CLICK = "backClick";
    static constexpr std::string_view LEFT_CLICK = "leftClick";
    static constexpr std::string_view RIGHT_CLICK = "rightClick";
    static constexpr std::string_view APLA_PRC_CHANGE = "aplaPrcChange";
    static constexpr std::string_view SHAKER_MODE_CHANGE = "shakerModeChange";
    static constexpr std::string_view CHECK_VIBRA = "checkVibra";
    static constexpr std::string_view VIBRATE = "vibrate";

    explicit AppModel(std::string server);
    ~AppModel();

    // The content server
    [[nodiscard]] static const std::string& SERWER() { return getInstance()._server; }
    [[nodiscard]] static std::string AMF_GATEWAY() { return SERWER() + "/amf"; }
    /// An address of a data file in full: one that begins with "/" is relative to the server.
    [[nodiscard]] static std::string serverAddress(std::string_view address);

    // The application folder
    /// The size class of pictures, "sd" or "md", for the content scale factor.
    [[nodiscard]] static std::string SIZES() { return contentScaleFactor() < 1 ? "sd" : "md"; }
    [[nodiscard]] static platform::File assetsFolder(std::string_view type = "textures");
    [[nodiscard]] static platform::File bgImagePath(std::string_view name);
    [[nodiscard]] static platform::File sceenImagePath(std::string_view name);
    [[nodiscard]] static platform::File cachedImagesPath();
    [[nodiscard]] static platform::File xmlLangPath();
    [[nodiscard]] static platform::File xmlSearchPath();

    // Made with the model
    /// Slides pages and backgrounds.
    [[nodiscard]] static Anim& anim() { return *getInstance()._anim; }
    /// Slides the item views inside a section.
    [[nodiscard]] static Anim& anim1() { return *getInstance()._anim1; }
    [[nodiscard]] static SoundManager& sounds() { return *getInstance()._sounds; }
    [[nodiscard]] static SoundManager& soundsFX() { return *getInstance()._soundsFX; }
    [[nodiscard]] static PayData& payData() { return *getInstance()._payData; }
    [[nodiscard]] static platform::Accelerometer& acc();
    [[nodiscard]] static display::Stage& stage();
    /// The module documents by type; a load that failed may have left none under its type.
    [[nodiscard]] static auto& moduleDatas() { return getInstance()._moduleDatas; }

    // Made by the start-up, in this order
    [[nodiscard]] static auto& assets() { return getInstance()._assets; }
    [[nodiscard]] static auto& uiJuggler() { return getInstance()._uiJuggler; }
    [[nodiscard]] static auto& appData() { return getInstance()._appData; }
    [[nodiscard]] static auto& push() { return getInstance()._push; }
    [[nodiscard]] static auto& overLayer() { return getInstance()._overLayer; }
    [[nodiscard]] static auto& tracker() { return getInstance()._tracker; }
    [[nodiscard]] static auto& versionData() { return getInstance()._versionData; }
    [[nodiscard]] static auto& viral() { return getInstance()._viral; }
    [[nodiscard]] static auto& assetsTemporary() { return getInstance()._assetsTemporary; }
    /// An asset manager that knows the server, the content scale factor and both storage folders.
    [[nodiscard]] static std::shared_ptr<display::AssetManager> makeAssetManager();
    static void initPush();

    // The screen, in pixels
    [[nodiscard]] static double& contentScaleFactor() { return getInstance()._contentScaleFactor; }
    [[nodiscard]] static double& headerHeight() { return getInstance()._headerHeight; }
    [[nodiscard]] static double& bottomHeight() { return getInstance()._bottomHeight; }
    /// How far content must be dragged sideways to bring its neighbour.
    [[nodiscard]] static double& moveToGoPrc() { return getInstance()._moveToGoPrc; }
    [[nodiscard]] static int border() { return getInstance()._border; }
    static void setBorder(int border);
    [[nodiscard]] static base::Rect borderRect() { return getInstance()._borderRect; }

    // The device
    [[nodiscard]] static bool& IOS() { return getInstance()._ios; }
    [[nodiscard]] static bool& isPhone() { return getInstance()._isPhone; }
    [[nodiscard]] static bool& mobileMode() { return getInstance()._mobileMode; }
    [[nodiscard]] static std::string& deviceType() { return getInstance()._deviceType; }

    // What pages tell each other
    /// Whether each change of the main layer closes the over layer.
    [[nodiscard]] static bool& autoClosePopup() { return getInstance()._autoClosePopup; }
    /// Whether the back button sends BACK_CLICK instead of navigating.
    [[nodiscard]] static bool& backCaptured() { return getInstance()._backCaptured; }
    [[nodiscard]] static bool& alwaysRefreshData() { return getInstance()._alwaysRefreshData; }
    /// The campaign's people count; 0 until it is known in this run.
    [[nodiscard]] static std::int32_t& inChallengeNow() { return getInstance()._inChallengeNow; }
    /// The fish being shown.
    [[nodiscard]] static base::Xml& screenData() { return getInstance()._screenData; }
    [[nodiscard]] static auto& fruitsUserData() { return getInstance()._fruitsUserData; }
    [[nodiscard]] static auto& shareData() { return getInstance()._shareData; }
    [[nodiscard]] static auto& shareURL() { return getInstance()._shareURL; }

    // State whose every write sends its event
    /// Empty for no background.
    [[nodiscard]] static std::string bgImage() { return getInstance()._bgImage; }
    static void setBgImage(std::string_view name);
    /// How much the background is darkened, from 0 to 1.
    [[nodiscard]] static double aplaPrc() { return getInstance()._aplaPrc; }
    static void setAplaPrc(double share);
    [[nodiscard]] static bool shakerMode() { return getInstance()._shakerMode; }
    static void setShakerMode(bool on);
    [[nodiscard]] static amf::Value notification() { return getInstance()._notification; }
    static void setNotification(amf::Value notification);
    [[nodiscard]] static int vibe() { return getInstance()._vibe; }
    static void vibrate(int ms);

    // Event senders
    static void hideSceen() { dispatchEvent(HIDE_SCREEN); }
    static void backClick() { dispatchEvent(BACK_CLICK); }
    static void toLeftClick() { dispatchEvent(LEFT_CLICK); }
    static void toRightClick() { dispatchEvent(RIGHT_CLICK); }
    static void exitApp() { dispatchEvent(EXIT_APP); }
    static void keepAwake() { dispatchEvent(KEEP_AWAKE); }
    static void keepNormal() { dispatchEvent(KEEP_NORMAL); }
    static void appBackClick() { dispatchEvent(APP_BACK_CLICK); }
    static void appMenuClick() { dispatchEvent(APP_MENU_CLICK); }
    static void checkVibra() { dispatchEvent(CHECK_VIBRA); }
    static void stopTessel();
    static void startTessel();
    static void appActivate();
    static void appDeactivate();
    /// Buttons make no sound.
    static void btnClick() {}

    /// Empties the over layer and switches `autoClosePopup` on again.
    static void closePopup();
    static void delayClosePopup(double seconds);
    /// Reports the campaign's notification event, once per installation and only until its deadline.
    static void fakeEvent();

    /// The owner of work that must finish whatever page comes and goes.
    [[nodiscard]] static const base::Owner& owner() { return getInstance()._owner; }

private:
    base::Owner _owner;
    std::string _server;

    std::unique_ptr<SoundManager> _sounds;
    std::unique_ptr<SoundManager> _soundsFX;
    std::unique_ptr<Anim> _anim;
    std::unique_ptr<Anim> _anim1;
    std::unique_ptr<PayData> _payData;
    std::map<std::string, base::Xml, std::less<>> _moduleDatas;

    std::shared_ptr<display::AssetManager> _assets;
    std::shared_ptr<display::AssetManager> _assetsTemporary;
    std::shared_ptr<KJuggler> _uiJuggler;
    std::shared_ptr<AppData> _appData;
    std::shared_ptr<AppPush> _push;
    std::shared_ptr<OverLayer> _overLayer;
    std::shared_ptr<AnlyticsTracker> _tracker;
    std::shared_ptr<VersionData> _versionData;
    std::shared_ptr<KivaVocast> _viral;

    double _contentScaleFactor = 1;
    double _headerHeight = 0;
    double _bottomHeight = 0;
    double _moveToGoPrc = 0;
    int _border = 0;
    base::Rect _borderRect;

    bool _ios = false;
    bool _isPhone = false;
    bool _mobileMode = false;
    std::string _deviceType{DEVICE_DESKTOP};

    bool _autoClosePopup = true;
    bool _backCaptured = false;
    bool _alwaysRefreshData = false;
    std::int32_t _inChallengeNow = 0;
    base::Xml _screenData;
    std::optional<FruitsUserData> _fruitsUserData;
    std::shared_ptr<ShareData> _shareData;
    std::optional<ShareUrl> _shareURL;

    std::string _bgImage;
    double _aplaPrc = 0;
    bool _shakerMode = false;
    amf::Value _notification;
    int _vibe = 0;
};

} // namespace zok
