/*
 * Draws pictures at a size of their own, either by cutting the texture into nine parts or by
 * repeating it. `_size` is in the image's units before scaling: the setters convert to it, and
 * both `render` methods read it through `localBounds`. A sliced image works out its cuts at each
 * render, while a tiled one inspects its pixels once, on construction.
 */
#include "controls/StretchedImage.h"

#include "base/Number.h"
#include "display/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace controls {
namespace {

/// Where three slices begin and end along one axis, in the texture and on the screen.
struct Cuts {
    // Slice i lies between entries i and i + 1, so four entries bound three slices.
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// A texture of 30 with its middle from 10 to 20, drawn 100 long, gives targets 0, 10, 90, 100.
// Drawn only 10 long, both ends shrink by half to 0, 5, 5, 10 and the middle vanishes, so the ends
// never overlap.
Cuts cut(double textureExtent, double middleStart, double middleEnd, double extent) {
    const double head = std::min(middleStart, textureExtent);
    const double tail = std::max(textureExtent - middleEnd, 0.0);
    const double squeeze = head + tail > extent ? extent / (head + tail) : 1;
    return {{0, head, textureExtent - tail, textureExtent},
            {0, head * squeeze, extent - tail * squeeze, extent}};
}

base::Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, std::size_t column,
                std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

bool isOneColor(const display::Texture& texture) {
    const platform::Bitmap& bitmap = *texture.bitmap;
    if (bitmap.pixels.empty())
        return true;
    const auto pixelAt = [&](double x, double y) {
        // Widened to 64 bits before the multiplication, so that the offset of a row in a large
        // bitmap does not overflow.
        return bitmap.pixels[std::int64_t{base::toInt32(y)} * bitmap.width + base::toInt32(x)];
    };
    const base::Rect& region = texture.region;
    const std::uint32_t first = pixelAt(region.x, region.y);
    for (double y = region.y; y < region.bottom(); ++y) {
        for (double x = region.x; x < region.right(); ++x) {
            if (pixelAt(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

// `Image::localBounds` is named outright because this class's override would read `_size` before
// it is set.
StretchedImage::StretchedImage(display::Texture texture, double scale)
    : Image(std::move(texture), scale), _size(Image::localBounds().size()) {}

void StretchedImage::setWidth(double width) {
    // A width of 100 at scale 2 is stored as 50. A mirrored image has a negative scale, hence the
    // absolute value.
    resize(_size.width, width / std::abs(scaleX()));
}

void StretchedImage::setHeight(double height) {
    resize(_size.height, height / std::abs(scaleY()));
}

void StretchedImage::resize(double& extent, double value) {
    // Also catches the division by a scale of zero, leaving the old size in place.
    if (!std::isfinite(value))
        return;
    extent = std::max(value, 0.0);
    boundsChanged();
}

NineSliceImage::NineSliceImage(display::Texture texture, const base::Rect& center, double scale)
    : StretchedImage(std::move(texture), scale), _center(center) {}

void NineSliceImage::render(display::Painter& painter) {
    const Cuts across = cut(texture().width(), _center.x, _center.right(), localBounds().width);
    const Cuts down = cut(texture().height(), _center.y, _center.bottom(), localBounds().height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawPart(texture(), cell(across.source, down.source, column, row),
                             cell(across.target, down.target, column, row), color());
    }
}

// The texture is tested first, since `isOneColor` dereferences its bitmap.
TiledImage::TiledImage(display::Texture tile, double scale)
    : StretchedImage(std::move(tile), scale), _oneColor(texture() && isOneColor(texture())) {}

void TiledImage::render(display::Painter& painter) {
    const base::Rect tile = Image::localBounds();
    // An empty tile would keep the loops below from advancing. The clip cuts off the tiles that
    // stick out at the right and bottom.
    if (!texture() || tile.isEmpty() || !painter.clipTo(localBounds()))
        return;
    if (_oneColor)
        return painter.drawTexture(texture(), localBounds(), color());

    const base::Rect shown = painter.visibleArea();
    // Starts on the tile grid at or before the visible edge: with tiles 32 high and the view from
    // 70, the first row is at 64. The pattern thus stays put while the view moves.
    for (double y = shown.y - std::fmod(shown.y, tile.height); y < shown.bottom(); y += tile.height) {
        for (double x = shown.x - std::fmod(shown.x, tile.width); x < shown.right(); x += tile.width)
            painter.drawTexture(texture(), {x, y, tile.width, tile.height}, color());
    }
}

} // namespace controls
