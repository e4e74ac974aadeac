#pragma once

#include "platform/Platform.h"
#include "support/CapturedLog.h"
#include "support/FakeAudio.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeFiles.h"
#include "support/FakeNativeViews.h"
#include "support/FakeNetwork.h"
#include "support/FakePictures.h"
#include "support/FakeServices.h"
#include "support/FakeWindow.h"

namespace test {

enum class System { Android, Ios };

struct PlatformOptions {
    base::Size screen{640, 1136};
    System system = System::Android;
    unsigned seed = 1;
    platform::LocalTime date{.year = 2026, .month = 12, .day = 26, .hour = 12};
    double utcOffsetHours = 1;
};

/// The world outside the app, for as long as it lives: windowless, in memory and on a virtual clock.
/// It may outlive an app, so that a second one starts on the same files.
class FakePlatform {
public:
    FakePlatform() : FakePlatform(PlatformOptions()) {}
    explicit FakePlatform(const PlatformOptions& options);

    /// Runs the timers, later events and requested frames that fall due, in time order.
    void advance(double ms) { clock.advance(ms); }
    /// Whether someone still waits for a file, a picture or the network.
    [[nodiscard]] bool hasPendingIo() const { return clock.hasPendingIo(); }

    CapturedLog log;
    FakeClock clock;
    FakeRandom random;
    FakeFiles files{clock};
    FakeLocalStore localStore;
    FakeNetwork network{clock};
    FakePictures pictures{clock};
    FakeWindow window;
    FakeDevice device;
    FakeAccelerometer accelerometer;
    FakeNativeViews nativeViews;
    FakeAudio audio;
    FakePush push;
    FakeAnalytics analytics;
    FakeSocial social;

private:
    platform::Platform _platform;
};

} // namespace test
