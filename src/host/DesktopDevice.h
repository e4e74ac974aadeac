#pragma once

#include "host/Options.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace host {

/// A desktop playing a phone. Its clipboard and browser are real; turning, staying awake and vibrating,
/// which it cannot do, are remembered or logged.
class DesktopDevice final : public platform::Device {
public:
    DesktopDevice(DeviceKind kind, const platform::Window& window) : _kind(kind), _window(window) {}

    [[nodiscard]] platform::DeviceInfo info() const override;

    [[nodiscard]] platform::Orientation orientation() const override { return _orientation; }
    void setOrientation(platform::Orientation orientation) override { _orientation = orientation; }
    [[nodiscard]] platform::AutoOrientation autoOrientation() const override { return _autoOrientation; }
    void setAutoOrientation(platform::AutoOrientation allowed) override { _autoOrientation = allowed; }

    void setKeepAwake(bool awake) override;
    [[nodiscard]] bool canVibrate() const override { return true; }
    void vibrate(int ms) override;
    [[nodiscard]] bool copyToClipboard(const std::string& text) override;
    void openInBrowser(const std::string& url) override;
    void exit() override;

private:
    DeviceKind _kind;
    const platform::Window& _window;
    platform::Orientation _orientation = platform::Orientation::Default;
    platform::AutoOrientation _autoOrientation = platform::AutoOrientation::Any;
};

} // namespace host
