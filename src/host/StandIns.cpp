/*
 * Stands in for push, analytics and social services by means of the clock, the log and the
 * browser. Nothing here waits for an answer from a service.
 */
#include "host/StandIns.h"

#include "base/Log.h"
#include "base/Url.h"

namespace host {

using base::percentEncode;

StandInPush::StandInPush(platform::Clock& clock, std::optional<std::string> token)
    : _clock(clock), _token(std::move(token)) {}

void StandInPush::registerDevice(const std::optional<std::string>&) {
    // The token goes through the clock even with no delay: on SystemClock it is emitted from the
    // event loop, after this call has returned.
    if (_token)
        _clock.after(0, {this, [this] { tokenGiven.emit(*_token); }});
}

void StandInPush::openNotification() {
    base::log("push: a notification was opened");
    notificationOpened.emit(std::nullopt);
}

void StandInAnalytics::sendScreenView(const std::string&, const std::string& name) {
    base::log("analytics screen: ", name);
}

void StandInAnalytics::sendEvent(const std::string&, const platform::AnalyticsEvent& event) {
    // Label and value each bring their own leading space, so an absent one leaves no gap.
    base::log("analytics event: ", event.category, ' ', event.action, event.label ? ' ' + *event.label : "",
              event.value ? base::concat(' ', *event.value) : "");
}

void StandInSocial::showFeedDialog(const platform::FeedPost& post) {
    // Encoding keeps an & or # inside the link or the text from ending its parameter early.
    _device.openInBrowser("https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(post.link) +
                          "&quote=" + percentEncode(post.description));
}

void StandInSocial::presentPage(const std::string& pageId) {
    _device.openInBrowser("https://www.facebook.com/" + percentEncode(pageId));
}

void StandInSocial::showTweetSheet(const std::string& text) {
    _device.openInBrowser("https://twitter.com/intent/tweet?text=" + percentEncode(text));
}

} // namespace host
