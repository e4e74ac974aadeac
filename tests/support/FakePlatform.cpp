/*
 * Joins the fakes into one platform::Platform, with files, network, pictures and window on the
 * same clock, so that one advance moves them all. `_platform` is declared last because it takes
 * the other members.
 */
#include "support/FakePlatform.h"

namespace test {

FakePlatform::FakePlatform(const PlatformOptions& options)
    : clock(options.date, options.utcOffsetHours),
      random(options.seed),
      window(clock, options.screen),
      device({.manufacturer = options.system == System::Ios ? "iOS" : "Android",
              .language = "pl",
              .screenResolution = options.screen}),
      _platform({clock, random, files, localStore, network, pictures, window, device, accelerometer,
                 nativeViews, audio, push, analytics, social}) {}

} // namespace test
