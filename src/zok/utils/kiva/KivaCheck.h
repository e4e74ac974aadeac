#pragma once

#include "base/Owner.h"

#include <string>

namespace platform {
struct KeyPress;
}

namespace zok {

/// Connects the app's events to the device: hardware keys, activation, vibration, idle mode and exit.
class KivaCheck final : public base::Owner {
public:
    struct Description {
        std::string full;
        std::string brief;
        std::string analyticsLabel;
    };

    KivaCheck();

    /// Also writes it to the log.
    static Description describeAndroidDevice();
    /// Turns a portrait screen to landscape and keeps it out of portrait.
    static void lockLandscape();

private:
    void wireAndroid();
    void onKeyPressed(platform::KeyPress& key);
    void checkVibra();
    void vibrate();

    bool _canVibrate = false;
    double _lastVibrationMs = 0;
};

} // namespace zok
