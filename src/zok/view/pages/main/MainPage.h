#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// The home page: a stack of buttons above at most one module. It is also the one place that sends the
/// user's contact data to the server.
class MainPage final : public SlidingPage {
public:
    void onShowAnim() override;

protected:
    void init() override;
    void hideAndDestroy() override;

private:
    struct ModuleChoice {
        std::string className;
        DataObject data;
    };

    [[nodiscard]] ModuleChoice chooseModule();
    /// `split` is the share of the stage's height at which the buttons end.
    void addModule(const ModuleChoice& choice, double split);
    void addOnePercentButton();

    std::shared_ptr<DisplayObject> _onePercent;
};

} // namespace zok
