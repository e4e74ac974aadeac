#pragma once

#include "zok/view/pages/start/welcome/WelcomePage.h"

namespace zok {

/// The greeting in its older form, which only its two buttons lead on from.
class Welcome_0 : public WelcomePage {
protected:
    void init() override;
    virtual void arrange(const std::shared_ptr<DisplayObject>& text,
                         const std::shared_ptr<DisplayObject>& arrow);
};

} // namespace zok
