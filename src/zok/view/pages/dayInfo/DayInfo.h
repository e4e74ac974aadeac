#pragma once

#include "zok/view/pages/SlidingPage.h"
#include "zok/view/pages/main/ButtonStack.h"

namespace zok {

/// A page of framed buttons only.
class DayInfo final : public SlidingPage {
protected:
    void init() override {
        const auto buttons = add<ButtonStack>();
        buttons->pushButtonsOf(data());
        buttons->setY(whole(0.52 * stageHeight()));
        slideIn();
    }
};

} // namespace zok
