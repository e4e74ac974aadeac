#pragma once

#include "base/Callback.h"
#include "display/Easing.h"
#include "display/Touch.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quillaby {
class TesselPage;
}

namespace zok {

/// Slides pages and backgrounds in and out, and lets the user swipe a page to its neighbour.
class Anim : public base::Owner {
public:
    static constexpr std::string_view FROM_LEFT = "left";
    static constexpr std::string_view FROM_RIGHT = "right";
    static constexpr std::string_view FROM_TOP = "top";
    static constexpr std::string_view FROM_BOTTOM = "bottom";
    static constexpr std::string_view DIRECTION_HORIZONTAL = "horizontal";
    static constexpr std::string_view DIRECTION_VERTICAL = "vertical";

    double showTime = 0.4;
    double hideTime = 0.4;
    double bgShowTime = 0.7;
    display::Easing showEase = display::Easing::EaseOut;
    display::Easing hideEase = display::Easing::EaseIn;
    display::Easing throwEase = display::Easing::Linear;
    /// Set before navigating from a fling or an arrow: the page then leaves at an even speed.
    bool touchThrow = false;

    /// The side that new content comes from. Any unknown side is the bottom.
    void setFrom(std::string_view side);
    /// The sign of the way that content moves: +1 when it comes from the left or the top.
    [[nodiscard]] int getDir() const { return _dir; }

    /// Slides the page in; when it is in place, starts swiping and calls its `onShowAnim`.
    void showMe(quillaby::TesselPage& page);
    /// Stops swiping, slides the page out and calls its `destroy`.
    void hideMe(quillaby::TesselPage& page);
    void showBgImage(display::DisplayObject& picture, base::Callback<> onShown);
    /// Slides the picture out and disposes of it.
    void hideBgImage(display::DisplayObject& picture);

    /// The share of the screen that the finger has dragged. Writing it places the dragged page.
    [[nodiscard]] double moveValue() const { return _moveValue; }
    void setMoveValue(double share);

private:
    void slideIn(display::DisplayObject& object, double seconds, base::Callback<> onComplete) const;
    void slideOut(display::DisplayObject& object, display::Easing easing, base::Callback<> onComplete) const;
    void onShown(quillaby::TesselPage& page);
    void onTouch(const display::Touch& touch);
    void stopSwiping();
    [[nodiscard]] bool swipeToNeighbour(int touchId);
    [[nodiscard]] double along(base::Point point) const { return _horizontal ? point.x : point.y; }
    [[nodiscard]] double screenLength() const;

    int _dir = -1;
    bool _horizontal = true;
    std::shared_ptr<quillaby::TesselPage> _shown;

    std::weak_ptr<display::DisplayObject> _dragged;
    base::Scope _swiping;
    std::optional<int> _touchId;
    base::Point _distance;
    base::Point _lastStep;
    double _moveValue = 0;
};

} // namespace zok
