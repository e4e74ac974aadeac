/*
 * Imitates the device and its motion sensor: settings are stored, requests such as vibrations and
 * opened pages are kept in public fields for a test to inspect, and readings reach listeners
 * through a signal. A test sets `hasVibrator`, `clipboardFails` and `supported` to choose how the
 * device answers.
 */
#pragma once

#include "base/Url.h"
#include "platform/Device.h"

#include <optional>
#include <vector>

namespace test {

/// A device that records what is asked of it.
class FakeDevice final : public platform::Device {
public:
    explicit FakeDevice(platform::DeviceInfo info) : description(std::move(info)) {}

    platform::DeviceInfo info() const override { return description; }
    platform::Orientation orientation() const override { return _orientation; }
    void setOrientation(platform::Orientation orientation) override { _orientation = orientation; }
    platform::AutoOrientation autoOrientation() const override { return _autoOrientation; }
    void setAutoOrientation(platform::AutoOrientation allowed) override { _autoOrientation = allowed; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    bool canVibrate() const override { return hasVibrator; }
    // Recorded even when `hasVibrator` is false, so a test can notice a call made regardless of
    // `canVibrate`.
    void vibrate(int ms) override { vibrations.push_back(ms); }
    bool copyToClipboard(const std::string& text) override {
        // A failed copy leaves the earlier text in place. No value means that nothing was copied,
        // which differs from an empty text.
        if (!clipboardFails)
            clipboard = text;
        return !clipboardFails;
    }
    void openInBrowser(const std::string& url) override {
        // Anything else is dropped without a sign to the caller, so `browsed` lists just the
        // addresses that passed.
        if (base::isWebAddress(url))
            browsed.push_back(url);
    }
    void exit() override { exited = true; }

    platform::DeviceInfo description;
    bool hasVibrator = true;
    bool clipboardFails = false;

    bool keptAwake = false;
    std::vector<int> vibrations;
    std::optional<std::string> clipboard;
    std::vector<std::string> browsed;
    bool exited = false;

private:
    platform::Orientation _orientation = platform::Orientation::Default;
    platform::AutoOrientation _autoOrientation = platform::AutoOrientation::Off;
};

/// A motion sensor whose readings a test emits.
class FakeAccelerometer final : public platform::Accelerometer {
public:
    bool isSupported() const override { return supported; }
    // The listener is connected even when `supported` is false.
    void listen(base::Callback<const platform::Acceleration&> listener) override {
        readings.connect(std::move(listener));
    }

    bool supported = true;
    base::Signal<const platform::Acceleration&> readings;
};

} // namespace test
