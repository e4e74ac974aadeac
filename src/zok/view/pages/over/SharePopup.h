#pragma once

#include "zok/view/pages/SlidingPanel.h"

namespace zok {

/// Offers to send the app's share record to Facebook or to Twitter.
class SharePopup final : public SlidingPanel {
protected:
    void init() override;
    void hideAndDestroy() override;

private:
    /// Centred, that many design units below what was added last.
    void addBelow(const std::shared_ptr<DisplayObject>& object, double distance);
    void addCloseButton();
    void onFacebookTap();

    base::Scope _awaitingLogin{this};
};

} // namespace zok
