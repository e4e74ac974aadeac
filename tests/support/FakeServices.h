/*
 * Records in plain members what the app hands to the push, analytics and social services, and
 * answers its questions from flags. No method here emits a signal or changes a flag, so a test
 * does both.
 */
#pragma once

#include "platform/Services.h"

#include <vector>

/// The outside services, recording what they are asked. A test answers by emitting their signals.
namespace test {

struct FakePush final : platform::Push {
    void registerDevice(const std::optional<std::string>& sender) override {
        // An absent sender is recorded too, so the size counts every call.
        registrations.push_back(sender);
    }

    std::vector<std::optional<std::string>> registrations;
};

struct FakeAnalytics final : platform::Analytics {
    bool isSupported() const override { return supported; }
    void sendScreenView(const std::string& account, const std::string& name) override {
        // Screens and events share this field, so it holds the account of whichever was sent last.
        lastAccount = account;
        screens.push_back(name);
    }
    void sendEvent(const std::string& account, const platform::AnalyticsEvent& event) override {
        lastAccount = account;
        events.push_back(event);
    }

    // Only reported to the app: what is sent while this is false is still recorded.
    bool supported = true;

    std::string lastAccount;
    std::vector<std::string> screens;
    std::vector<platform::AnalyticsEvent> events;
};

struct FakeSocial final : platform::Social {
    bool isSupported() const override { return supported; }
    bool isFacebookSupported() const override { return facebookSupported; }
    void initFacebook(const std::string& id) override { appId = id; }
    bool isFacebookAuthenticated() const override { return authenticated; }
    void loginFacebook(const std::string& permissions) override { logins.push_back(permissions); }
    void showFeedDialog(const platform::FeedPost& post) override { posts.push_back(post); }
    bool isGraphDialogAvailable() const override { return graphDialogAvailable; }
    void presentPage(const std::string& pageId) override { pages.push_back(pageId); }
    bool isTweetSheetAvailable() const override { return tweetSheetAvailable; }
    void showTweetSheet(const std::string& text) override { tweets.push_back(text); }

    bool supported = true;
    bool facebookSupported = true;
    // A login leaves this as it is; a test sets it to play a user who has logged in.
    bool authenticated = false;
    bool graphDialogAvailable = true;
    bool tweetSheetAvailable = true;

    // Empty until `initFacebook` is called; a later call replaces the id.
    std::optional<std::string> appId;
    /// The permissions that each login asked for.
    std::vector<std::string> logins;
    std::vector<platform::FeedPost> posts;
    std::vector<std::string> pages;
    std::vector<std::string> tweets;
};

} // namespace test
