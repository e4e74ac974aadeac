#pragma once

#include "zok/view/pages/start/welcome/WelcomeInputPage.h"

namespace zok {

/// An input step in its older form, which only its buttons lead on from.
class Welcome_Phone final : public WelcomeInputPage {
protected:
    void arrange() override;
};

} // namespace zok
