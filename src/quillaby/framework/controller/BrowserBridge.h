#pragma once

#include <string>
#include <string_view>

namespace quillaby {

/// What an address holder asks of a hosting web page. A device has none, so only `href` has an effect.
struct BrowserBridge {
    /// Opens a web address in the system browser.
    static void href(const std::string& url);

    static void back() {}
    static void forward() {}
    static void go(int) {}
    static void popup(std::string_view) {}
    static std::string getBaseURL() { return {}; }
    static bool getHistory() { return false; }
    static void setHistory(bool) {}
    static std::string getTracker() { return {}; }
    static void setTracker(std::string_view) {}
    static std::string getTitle() { return {}; }
    static void setTitle(std::string_view) {}
    static std::string getStatus() { return {}; }
    static void setStatus(std::string_view) {}
    static void resetStatus() {}
};

} // namespace quillaby
