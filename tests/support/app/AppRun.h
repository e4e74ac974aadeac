#pragma once

#include "support/Driver.h"
#include "support/FakeServer.h"
#include "zok/Application.h"
#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"

#include <gmock/gmock.h>

#include <optional>

namespace test {

/// The whole app on a fake platform, with the stand-in server and a user. A test prepares the world,
/// and then starts the app.
class AppRun {
public:
    explicit AppRun(const PlatformOptions& options = {}) : platform(options) {}

    /// Starts the app, or ends it and starts it again on the same files, and waits for its first page.
    void start();
    /// The same for a user who has been through the welcome flow.
    void startAtHome();
    /// Starts it without waiting.
    void launch();
    void quit() { _app.reset(); }

    /// Opens an address without a tap, and waits for the page.
    void open(std::string_view address);
    void tapAndSettle(std::string_view text);
    void goBack();

    /// The full address of what the main layer shows, such as "/MainPage".
    [[nodiscard]] static std::string page() { return zok::mainChain().fullUrl(); }
    /// The url of what the over layer shows; empty for nothing.
    [[nodiscard]] static std::string overPage();
    /// Whether the message popup shows the text of that language key.
    [[nodiscard]] bool seesMessage(std::string_view key) const;

    /// The draw calls of the last frame beyond the one that each downloaded picture on screen is bound to
    /// cost.
    [[nodiscard]] std::ptrdiff_t ownDrawCalls() const;
    /// Adds `page` elements to the main registry of the next start.
    void addPages(std::string_view pages);

    FakePlatform platform;
    FakeServer server{platform.network};
    Driver user{platform};

private:
    std::optional<zok::Application> _app;
};

class AppTest : public testing::Test, public AppRun {
protected:
    using AppRun::AppRun;
};

} // namespace test
