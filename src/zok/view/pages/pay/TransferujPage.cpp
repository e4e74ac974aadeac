#include "zok/view/pages/pay/TransferujPage.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "zok/model/data/PayData.h"
#include "zok/utils/data/AppData.h"

#include <algorithm>

namespace zok {
namespace {

/// The donor's own words travel in the query, and must not pass for an outcome.
std::string withoutDescription(std::string location) {
    constexpr std::string_view KEY = "description=";
    std::size_t separator = location.find_first_of("?#");
    while (separator < location.size() && location[separator] != '#') {
        const std::size_t pair = separator + 1;
        separator = std::min(location.find_first_of("&#", pair), location.size());
        if (location.compare(pair, KEY.size(), KEY) == 0) {
            location.erase(pair, separator - pair);
            separator = pair;
        }
    }
    return location;
}

} // namespace

void TransferujPage::onShowAnim() {
    _webView = platform::nativeViews().openWebView();
    placeWebView();
    Model::addEventListener(Model::VIEW_CHANGED, {_paying, [this] { placeWebView(); }});
    for (auto* signal : {&_webView->locationChanging, &_webView->locationChanged})
        signal->connect({_paying, [this](const std::string& location) { onLocation(location); }});
    _webView->load(AppModel::payData().getURL());
}

void TransferujPage::hideAndDestroy() {
    _paying.cancel();
    _webView.reset();
    SlidingPage::hideAndDestroy();
}

void TransferujPage::placeWebView() {
    // It would cover the menu and the popups, so it waits below the screen while one of them is open.
    const double top = overLayerShowsSomething() ? stageHeight() : headerHeight();
    _webView->setViewport({0, top, stageWidth(), stageHeight() - headerHeight()});
}

void TransferujPage::onLocation(const std::string& location) {
    const std::string address = withoutDescription(location);
    const bool succeeded = base::contains(address, "success");
    const bool failed = base::contains(address, "fail");
    if (succeeded || failed)
        _paying.cancel();

    if (succeeded) {
        AppModel::appData()->hasBonus = true;
        AppModel::appData()->save();
        openPage(data()->xml("success").attribute("url"));
    }
    if (failed) {
        // Going back would otherwise only close the menu or the popup.
        AppModel::closePopup();
        AppModel::appBackClick();
    }
}

} // namespace zok
