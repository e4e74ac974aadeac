#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Services.h"

/// What a desktop can honestly do in place of a phone's outside services.
namespace host {

/// Hands out the token it was given; without one, registration is never answered.
class StandInPush final : public platform::Push, private base::Owner {
public:
    StandInPush(platform::Clock& clock, std::optional<std::string> token);

    void registerDevice(const std::optional<std::string>& sender) override;
    /// Acts as if the user had opened a notification that has no payload.
    void openNotification();

private:
    platform::Clock& _clock;
    std::optional<std::string> _token;
};

/// Writes to the debug log and sends nothing.
class StandInAnalytics final : public platform::Analytics {
public:
    [[nodiscard]] bool isSupported() const override { return true; }
    void sendScreenView(const std::string& account, const std::string& name) override;
    void sendEvent(const std::string& account, const platform::AnalyticsEvent& event) override;
};

/// Opens the networks' own pages in the browser, where the user also logs in. It cannot know whether
/// anything was published there, so it reports no outcome.
class StandInSocial final : public platform::Social {
public:
    explicit StandInSocial(platform::Device& device) : _device(device) {}

    [[nodiscard]] bool isSupported() const override { return true; }

    [[nodiscard]] bool isFacebookSupported() const override { return true; }
    void initFacebook(const std::string&) override {}
    [[nodiscard]] bool isFacebookAuthenticated() const override { return true; }
    void loginFacebook(const std::string&) override {}
    void showFeedDialog(const platform::FeedPost& post) override;
    [[nodiscard]] bool isGraphDialogAvailable() const override { return true; }
    void presentPage(const std::string& pageId) override;

    [[nodiscard]] bool isTweetSheetAvailable() const override { return true; }
    void showTweetSheet(const std::string& text) override;

private:
    platform::Device& _device;
};

} // namespace host
