/*
 * Passes web addresses on to the device port, which opens them outside the app.
 */
#include "quillaby/framework/controller/BrowserBridge.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace quillaby {

void BrowserBridge::href(const std::string& url) {
    platform::device().openInBrowser(url);
}

} // namespace quillaby
