#pragma once

#include "controls/TapTracker.h"
#include "zok/view/Design.h"

namespace zok {

/// The base touch button. It is dimmed while pressed, and clicks when the touch that began on it is
/// lifted after it wandered less than a tap's slop, even just off the button. A scroller or a swipe that
/// takes the touch, or a finger that travels further, ends the press without a click.
class AppBtn : public Sprite {
public:
    /// With a texture it works at once. Without, the subclass draws itself and calls `initBtnEvents`.
    explicit AppBtn(const display::Texture& texture = {}, double outAlpha = 1);

    virtual void initBtnEvents();
    virtual void clearBtnEvents();

    [[nodiscard]] bool enabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);
    virtual void destroy();

    double overAlpha = 0.8;
    double outAlpha;

protected:
    /// Decides whether a lifted touch is a click.
    virtual void onClickCheck(const Touch& touch);
    /// The action. By default it sends the bubbling "triggered".
    virtual void click();
    virtual void out();
    virtual void over();

    /// Widens what takes touches. A click then also needs the finger lifted near where it pressed.
    void setExtraArea(const Rect& area);

private:
    void onTouch(const Touch& touch);
    void showPress();

    bool mEnabled = true;
    bool _hover = false;
    bool _mouseOver = false;
    controls::TapTracker _tap{*this, controls::TapTracker::Lift::Anywhere};
    std::shared_ptr<Quad> _extraArea;
    base::Scope _listening{this};
};

} // namespace zok
