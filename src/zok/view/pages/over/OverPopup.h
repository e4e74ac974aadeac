#pragma once

#include "zok/view/pages/SlidingPanel.h"

namespace zok {

/// A spare popup: a grey band with nothing but a close button. No page opens it.
class OverPopup final : public SlidingPanel {
protected:
    void init() override;
};

} // namespace zok
