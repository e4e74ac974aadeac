#pragma once

#include "zok/view/pages/start/welcome/WelcomeInputPage.h"

namespace zok {

/// An input step of the welcome flow, which can also be swiped away to either side.
class WelcomeFormInput final : public WelcomeInputPage {
protected:
    void init() override;
    void arrange() override;
    void openNextStep() override;
};

} // namespace zok
