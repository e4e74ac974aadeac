#pragma once

#include "zok/view/ui/btns/DirectionBtn.h"

namespace zok {

/// The header's back button.
class HeaderBackBtn final : public DirectionBtn {
public:
    explicit HeaderBackBtn(double height) : DirectionBtn(height, HAlign::Left, AppModel::FONT_BIG) {}

    void forceClick() { click(); }

protected:
    void click() override;

private:
    double _lastClickMs = 0;
};

/// Opens the address in the main layer's `back` key. False when there is none.
bool followBackParameter();

} // namespace zok
