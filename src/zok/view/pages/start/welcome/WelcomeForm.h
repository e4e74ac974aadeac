#pragma once

#include "zok/view/pages/start/welcome/Welcome_0.h"

namespace zok {

/// The greeting that opens the welcome flow. Pulling it down brings the next step.
class WelcomeForm final : public Welcome_0 {
protected:
    void arrange(const std::shared_ptr<DisplayObject>& text,
                 const std::shared_ptr<DisplayObject>& arrow) override {
        addSwipedColumn({text, arrow}, units(50), stageHeight(), SwipeAxis::Vertical);
    }
};

} // namespace zok
