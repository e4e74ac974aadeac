#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace display {

/// Shows a texture at its own size, times its scale.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture, double scale = 1);

    [[nodiscard]] const Texture& texture() const { return _texture; }
    void setTexture(Texture texture);
    /// Multiplies the picture's colours.
    [[nodiscard]] Color color() const { return _tint; }
    void setColor(Color tint);
    /// Draws it without blending; only for a picture with no transparent pixel.
    void setOpaque(bool opaque) { _opaque = opaque; }

    [[nodiscard]] base::Rect localBounds() const override {
        return {0, 0, _texture.width(), _texture.height()};
    }
    void render(Painter& painter) override;

protected:
    void onDispose() override { _texture.bitmap.reset(); }

private:
    Texture _texture;
    Color _tint = WHITE;
    bool _opaque = false;
};

} // namespace display
