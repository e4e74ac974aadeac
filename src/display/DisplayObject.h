#pragma once

#include "base/EventDispatcher.h"
#include "base/Geometry.h"
#include "display/Touch.h"

#include <cstdint>
#include <memory>

namespace display {

class Painter;
class Sprite;

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// A node of the display tree, always held by a std::shared_ptr.
///
/// It owns callbacks: `dispose()` ends its tweens, delayed calls, timers, loads and subscriptions at
/// once. The memory of anything removed or disposed stays valid until the event in hand has been
/// handled, so an object may be disposed from inside its own callback.
class DisplayObject : public base::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// Bubbles from what lies under the mouse; its data is the distance down, a double.
    static constexpr std::string_view WHEEL = "wheel";

    // A setter ignores a number that is not finite, so bad data cannot poison a layout.
    [[nodiscard]] double x() const { return _x; }
    [[nodiscard]] double y() const { return _y; }
    [[nodiscard]] base::Point position() const { return {_x, _y}; }
    void setX(double x) { changeGeometry(_x, x); }
    void setY(double y) { changeGeometry(_y, y); }
    void setPosition(double x, double y);

    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { changeGeometry(_scaleX, scale); }
    void setScaleY(double scale) { changeGeometry(_scaleY, scale); }
    void setScale(double scale);

    /// Clockwise, in radians; it is not brought into any range.
    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double radians) { changeGeometry(_rotation, radians); }

    /// The local point that stands at the position, and that scaling and rotation go around.
    void setPivot(double x, double y);
    void centerPivot();

    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    /// An invisible object takes no touches but still takes room; a transparent one takes both.
    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible);
    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    [[nodiscard]] bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool hand) { _useHandCursor = hand; }

    /// The extent of the content in its own coordinates.
    [[nodiscard]] virtual base::Rect localBounds() const = 0;
    /// The same in the parent's coordinates, and in the stage's.
    [[nodiscard]] base::Rect bounds() const { return transform().map(localBounds()); }
    [[nodiscard]] base::Rect stageBounds() const { return stageTransform().map(localBounds()); }
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }
    [[nodiscard]] double right() const { return bounds().right(); }
    [[nodiscard]] double bottom() const { return bounds().bottom(); }

    /// Scales the content to that extent; objects with a size of their own resize instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setBounds(const base::Rect& rect);

    [[nodiscard]] base::Matrix transform() const;
    [[nodiscard]] base::Matrix stageTransform() const;
    [[nodiscard]] base::Point localToGlobal(base::Point point) const { return stageTransform().map(point); }
    [[nodiscard]] base::Point globalToLocal(base::Point point) const;

    [[nodiscard]] Sprite* parent() const { return _parent; }
    [[nodiscard]] bool isOnStage() const { return _onStage; }
    /// Whether this is `ancestor` or lies anywhere inside it.
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;
    void removeFromParent();
    /// Removes it from its parent and ends it and everything in it for good. Harmless when repeated.
    void dispose();

    /// Sends an event to this object's listeners and then to those of each ancestor.
    void dispatchBubblingEvent(std::string_view type, std::any data = {});

    /// The topmost touchable object at a local point, or null.
    [[nodiscard]] virtual DisplayObject* hitTest(base::Point point);
    virtual void render(Painter& painter) = 0;

    /// Every step of a touch that began on this object or inside it, wherever the finger goes.
    base::Signal<const Touch&> touched;

protected:
    /// Runs once, when the object first reaches the stage; children it already has are built before.
    virtual void build() {}
    virtual void onRemovedFromStage() {}
    /// Releases what the object holds. It is off the stage by now, and its callbacks have ended.
    virtual void onDispose() {}

    /// To be called when the object looks different, and when its `localBounds` are different too.
    void lookChanged() const;
    void boundsChanged();

private:
    friend class Sprite;
    friend class Stage;

    virtual void enterStage();
    virtual void leaveStage();
    virtual void disposeContent() { onDispose(); }
    void announceOnStage();
    void changeGeometry(double& field, double value);

    Sprite* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _onStage = false;
    bool _built = false;
    bool _disposed = false;
};

} // namespace display
