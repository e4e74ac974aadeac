#pragma once

#include "display/DisplayObject.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {
struct DrawList;
}

namespace display {

/// A container. It owns its children and draws them in order, the last on top.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite();
    ~Sprite() override;

    /// Makes a child and adds it on top: `_title = add<TextField>(...)`.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Takes the child from wherever it was. Adding one's own child only changes its place in the order.
    void addChild(std::shared_ptr<DisplayObject> child);
    virtual void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void removeChild(DisplayObject& child);
    void disposeChildren();
    [[nodiscard]] const Children& children() const { return _children; }

    /// Only what lies inside this local rectangle is drawn, touched and measured.
    [[nodiscard]] const std::optional<base::Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<base::Rect> rect);

    /// Freezes the present look for drawing. The children go on taking touches.
    void flatten();

    [[nodiscard]] base::Rect localBounds() const override;
    [[nodiscard]] DisplayObject* hitTest(base::Point point) override;
    void render(Painter& painter) override;

protected:
    using ChildSpan = std::span<const std::shared_ptr<DisplayObject>>;

    [[nodiscard]] static DisplayObject* hitTestAmong(ChildSpan children, base::Point point);

    /// A child came, went, moved or changed its extent. By default this sprite's own extent follows.
    virtual void onChildBoundsChanged(DisplayObject& child);
    virtual void renderChildren(Painter& painter);

private:
    friend class DisplayObject;

    void enterStage() override;
    void leaveStage() override;
    void disposeContent() override;

    Children _children;
    std::optional<base::Rect> _clipRect;
    std::unique_ptr<platform::DrawList> _flattened;
};

} // namespace display
