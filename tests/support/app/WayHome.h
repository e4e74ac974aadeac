#pragma once

#include "support/app/AppRun.h"

namespace test {

/// Whether the app is not stuck: by taps alone, as an iPhone has no keys, the user gets from wherever
/// they are to the menu, from there to the home page, and its buttons work. It ends on the home page.
[[nodiscard]] testing::AssertionResult findsWayHome(AppRun& run);

} // namespace test
