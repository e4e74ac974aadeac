#pragma once

#include "zok/view/ui/btns/DirectionBtn.h"

namespace zok {

/// A direction button of the bottom bar. The urls "left" and "right" step through the page's items;
/// any other is a page, which comes in from the button's side.
class BottomBtn : public DirectionBtn {
protected:
    BottomBtn(double height, HAlign side) : DirectionBtn(height, side, AppModel::FONT_SMALL), _side(side) {}

    void click() override;

private:
    HAlign _side;
};

class BottomBtnLeft final : public BottomBtn {
public:
    explicit BottomBtnLeft(double height) : BottomBtn(height, HAlign::Left) {}
};

/// It also opens web addresses.
class BottomBtnRight final : public BottomBtn {
public:
    explicit BottomBtnRight(double height) : BottomBtn(height, HAlign::Right) {}

protected:
    void click() override;
};

} // namespace zok
