#pragma once

#include "base/Signal.h"

#include <map>
#include <optional>
#include <string>

/// The outside services that a vendor's extension provides on a phone.
namespace platform {

/// Push notifications. Registration is answered as a later event, or never.
class Push {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Push() = default;

    /// Android needs the sender number; iOS takes none.
    virtual void registerDevice(const std::optional<std::string>& sender) = 0;

    base::Signal<const std::string&> tokenGiven;
    /// An error code and a message.
    base::Signal<const std::string&, const std::string&> refused;
    /// The user opened a notification; without parameters when it has no readable payload.
    base::Signal<const std::optional<Parameters>&> notificationOpened;
};

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<int> value;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Web analytics, reported under an account's id.
class Analytics {
public:
    virtual ~Analytics() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void sendScreenView(const std::string& account, const std::string& name) = 0;
    virtual void sendEvent(const std::string& account, const AnalyticsEvent& event) = 0;
};

struct FeedPost {
    std::string name;
    std::string caption;
    std::optional<std::string> message;
    std::string description;
    std::string link;
    std::string picture;

    bool operator==(const FeedPost&) const = default;
};

enum class SocialOutcome {
    LoggedIn,
    LoggedOut,
    LoginCanceled,
    LoginFailed,
    /// The post was published.
    DialogFinished,
    DialogCanceled,
    DialogFailed,
    TweetFinished,
    TweetCanceled,
    TweetFailed,
};

/// Sharing to the social networks. Outcomes arrive as later events.
class Social {
public:
    virtual ~Social() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;

    [[nodiscard]] virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    [[nodiscard]] virtual bool isFacebookAuthenticated() const = 0;
    virtual void loginFacebook(const std::string& permissions) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
    [[nodiscard]] virtual bool isGraphDialogAvailable() const = 0;
    virtual void presentPage(const std::string& pageId) = 0;

    [[nodiscard]] virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const std::string& text) = 0;

    base::Signal<SocialOutcome> outcome;
};

} // namespace platform
