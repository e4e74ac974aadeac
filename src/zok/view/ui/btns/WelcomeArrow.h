#pragma once

#include "zok/view/ui/btns/ImageBtn.h"

namespace zok {

/// The arrow button of the welcome pages, at its texture's size until its owner scales it.
class WelcomeArrow final : public ImageBtn {
public:
    explicit WelcomeArrow(DataObject data) : ImageBtn(std::move(data)) { setTexture("welcomeArrow"); }
};

} // namespace zok
