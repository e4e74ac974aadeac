#pragma once

#include "display/Image.h"

namespace controls {

/// A picture that fills any size without distortion. It starts at its texture's size, and setting its
/// width or height resizes it; its scale applies to the corners, caps or tiles.
class StretchedImage : public display::Image {
public:
    explicit StretchedImage(display::Texture texture, double scale = 1);

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] base::Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

private:
    void resize(double& extent, double value);

    base::Size _size;
};

/// Stretches the centre of its texture both ways and the edges one way; the corners keep their size.
class NineSliceImage : public StretchedImage {
public:
    NineSliceImage(display::Texture texture, const base::Rect& center, double scale = 1);

    void render(display::Painter& painter) override;

private:
    base::Rect _center;
};

/// Stretches the middle of its texture sideways; the caps at both ends keep their width.
class ThreeSliceImage : public NineSliceImage {
public:
    ThreeSliceImage(const display::Texture& texture, double leftCap, double middle, double scale = 1)
        : NineSliceImage(texture, {leftCap, 0, middle, texture.height()}, scale) {}
};

/// Repeats its texture. A texture of one colour costs a single quad, however large the area.
class TiledImage : public StretchedImage {
public:
    explicit TiledImage(display::Texture tile, double scale = 1);

    void render(display::Painter& painter) override;

private:
    /// Judged once, so the texture is not to be replaced.
    using Image::setTexture;
    bool _oneColor;
};

} // namespace controls
