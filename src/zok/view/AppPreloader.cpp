/*
 * Puts the launch picture on the stage, adds the app 100 ms later, and destroys the picture when a
 * BG_IMAGE event arrives.
 */
#include "zok/view/AppPreloader.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/ZOKApp.h"
#include "zok/view/LaunchImage.h"

namespace zok {

void AppPreloader::build() {
    constexpr double ENTRY_DELAY_MS = 100;
    const auto launchImage = add<LaunchImage>();
    addEventListener(ZOKApp::BG_IMAGE, {launchImage.get(), &LaunchImage::destroy});
    platform::clock().after(ENTRY_DELAY_MS, {this, [this] { add<ZOKApp>(); }});
}

} // namespace zok
