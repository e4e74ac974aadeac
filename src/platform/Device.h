#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

#include <string>

namespace platform {

struct DeviceInfo {
    /// Contains "iOS" on iOS, "Android" on Android and "Windows" on a Windows host.
    std::string manufacturer;
    /// A two-letter code.
    std::string language;
    /// In device pixels. On a desktop the window stands for the screen.
    base::Size screenResolution;
    double screenDpi = 326;
    std::string brand;
    std::string model;
    std::string product;
    std::string version;
    std::string board;
    std::string sdk;
};

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

/// Which ways the screen may turn by itself.
enum class AutoOrientation { Any, LandscapeOnly, Off };

/// The device and the services of its system.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual DeviceInfo info() const = 0;

    [[nodiscard]] virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    [[nodiscard]] virtual AutoOrientation autoOrientation() const = 0;
    virtual void setAutoOrientation(AutoOrientation allowed) = 0;

    virtual void setKeepAwake(bool awake) = 0;
    [[nodiscard]] virtual bool canVibrate() const = 0;
    virtual void vibrate(int ms) = 0;
    /// Whether the clipboard took the text.
    [[nodiscard]] virtual bool copyToClipboard(const std::string& text) = 0;
    /// Opens an http or https address in the system browser; any other is ignored.
    virtual void openInBrowser(const std::string& url) = 0;
    /// Ends the app once the current event has been handled.
    virtual void exit() = 0;
};

/// Signed, in units of g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The motion sensor. It runs only while someone listens.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Sends about ten readings a second until the listener's owner ends.
    virtual void listen(base::Callback<const Acceleration&> listener) = 0;
};

} // namespace platform
