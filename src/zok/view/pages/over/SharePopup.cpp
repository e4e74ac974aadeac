/*
 * Sends the app's share record, read at the moment of sending, through the platform's social
 * service. Twitter gets its sheet straight from the tap. Facebook needs a login: without one, the
 * tap subscribes to the service's outcome and starts the login, and the post follows once that
 * succeeds. Hiding the popup ends the subscription.
 */
#include "zok/view/pages/over/SharePopup.h"

#include "platform/Platform.h"
#include "platform/Services.h"
#include "zok/BuildSettings.h"
#include "zok/model/data/ShareData.h"
#include "zok/utils/fb/vocast/KivaVocast.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/btns/Buttons.h"
#include "zok/view/ui/header/Header.h"

namespace zok {
namespace {

using platform::social;

constexpr std::string_view DEFAULT_PICTURE = "/files/share/fb_logo.jpg";

bool canShare() {
    // There may be no viral object at all, so the pointer is tested before its flag.
    return AppModel::viral() && AppModel::viral()->ready;
}

ShareData shareRecord() {
    // Without a record an empty one stands in, and `post` then falls back on the default link and
    // picture.
    return AppModel::shareData() ? *AppModel::shareData() : ShareData();
}

std::string orDefault(const std::optional<std::string>& text, std::string_view fallback) {
    // An empty text counts as missing, since `value_or` alone would let it through.
    return text && !text->empty() ? *text : std::string(fallback);
}

void post() {
    if (!social().isFacebookAuthenticated())
        return;
    const ShareData record = shareRecord();
    social().showFeedDialog({.name = "ZOK Rozivevo",
                             .caption = record.title,
                             .description = record.desc,
                             .link = orDefault(record.url, settings::CAMPAIGN_SITE),
                             .picture = AppModel::serverAddress(orDefault(record.image, DEFAULT_PICTURE))});
}

void postIfLoggedIn(platform::SocialOutcome outcome) {
    // The service reports its other outcomes here as well, and those must not post.
    if (outcome == platform::SocialOutcome::LoggedIn)
        post();
}

void tweet() {
    if (canShare() && social().isTweetSheetAvailable())
        social().showTweetSheet(shareRecord().desc);
}

std::shared_ptr<controls::Button> networkButton(std::string_view icon, base::Listener onTap) {
    // The pressed state needs a picture of its own: with a shared one, the alpha would dim the
    // normal state too.
    const auto dimmed = picture(icon);
    dimmed->setAlpha(0.5);
    return button({.skin = picture(icon), .pressedSkin = dimmed}, std::move(onTap));
}

} // namespace

void SharePopup::init() {
    add<Quad>(stageWidth(), stageHeight(), AppModel::COLOR_BROWN);

    addCentered(*this, caption("PODZIEL SIĘ", bigFont(units(60), AppModel::COLOR_BEIGE)),
                2.4 * headerHeight());
    // `addBelow` measures from the child added last, so the order of these calls is the layout.
    // The close button comes after them, or the next object would be placed under it.
    addBelow(std::make_shared<Quad>(0.12 * stageWidth(), 4, WHITE), 42);
    addBelow(networkButton("faceIco", {this, &SharePopup::onFacebookTap}), 80);
    addBelow(networkButton("twitterIco", {this, tweet}), 90);
    addCloseButton();
    slideIn();
}

void SharePopup::hideAndDestroy() {
    // A login that ends after the popup is hidden must no longer post.
    _awaitingLogin.cancel();
    SlidingPanel::hideAndDestroy();
}

void SharePopup::addBelow(const std::shared_ptr<DisplayObject>& object, double distance) {
    addCentered(*this, object, children().back()->bottom() + units(distance));
}

void SharePopup::addCloseButton() {
    const auto close = closeButton("newsCloseXIcoWhite", {this, closeOver});
    const Header& header = AppModel::overLayer()->header();
    // When the header shows its menu or its background, the button moves down by the header's
    // height to stay clear of it.
    if (header.menuActive() || header.bgActive())
        close->setY(close->y() + headerHeight());
    addChild(close);
}

void SharePopup::onFacebookTap() {
    if (!canShare())
        return;
    if (social().isFacebookAuthenticated())
        return post();
    _awaitingLogin.cancel(); // However many taps it takes, a login posts once.
    // The subscription comes before the login, so that an outcome reported at once is not missed.
    social().outcome.connect({_awaitingLogin, postIfLoggedIn});
    AppModel::viral()->loginFacebook();
}

} // namespace zok
