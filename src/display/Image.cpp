/*
 * Draws a texture with a tint; a new texture may change the extent and so reports new bounds,
 * while a new tint asks for a redraw alone.
 */
#include "display/Image.h"

#include "display/Painter.h"

namespace display {

Image::Image(Texture texture, double scale) : _texture(std::move(texture)) {
    setScale(scale);
}

void Image::setTexture(Texture texture) {
    _texture = std::move(texture);
    boundsChanged();
}

void Image::setColor(Color tint) {
    _tint = tint;
    lookChanged();
}

void Image::render(Painter& painter) {
    if (_opaque)
        painter.assumeOpaque();
    painter.drawTexture(_texture, localBounds(), _tint);
}

} // namespace display
