#pragma once

#include "platform/NativeViews.h"
#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// Shows the payment page in a web view, and learns the outcome from the addresses that it goes to.
class TransferujPage final : public SlidingPage {
public:
    void onShowAnim() override;

protected:
    void init() override { slideIn(); }
    void hideAndDestroy() override;

private:
    void placeWebView();
    void onLocation(const std::string& location);

    std::unique_ptr<platform::WebView> _webView;
    /// Ends with the first outcome: every address is reported twice.
    base::Scope _paying{this};
};

} // namespace zok
