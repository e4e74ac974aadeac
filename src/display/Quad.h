#pragma once

#include "display/DisplayObject.h"

namespace display {

/// A rectangle of one colour. Setting its width or height resizes it and leaves its scale alone.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE, double alpha = 1);

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color);

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] base::Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void render(Painter& painter) override;

private:
    void resize(double& extent, double value);

    base::Size _size;
    Color _color;
};

} // namespace display
