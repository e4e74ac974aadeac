#pragma once

#include "zok/view/pages/SlidingPanel.h"

namespace zok {

/// The message popup: a dark band with a text, which closes after a while or on a touch.
/// Its address takes the keys `str`, `delay` and `fontSize`; see `showMessage` and `showHelp`.
class FormPopup : public SlidingPanel {
protected:
    void init() override;
    void hideAndDestroy() override;
    /// For a popup that wants one; the app's own messages close by themselves.
    void addCloseButton();

private:
    void giveWayUnless(const std::optional<std::string>& ownQuery) const;

    base::Scope _closers{this};
};

} // namespace zok
