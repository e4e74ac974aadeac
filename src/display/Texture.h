#pragma once

#include "base/Geometry.h"
#include "platform/Pictures.h"

#include <memory>
#include <string>

namespace display {

/// A region of a bitmap, cheap to copy. An empty texture has no size and draws nothing.
struct Texture {
    std::shared_ptr<const platform::Bitmap> bitmap;
    /// In the bitmap's pixels.
    base::Rect region;
    /// Pixels to one unit of its size: a picture of scale 0.5 shows twice as large as its pixels.
    double scale = 1;
    /// What the asset manager knows it by.
    std::string name;

    [[nodiscard]] static Texture fromBitmap(std::shared_ptr<const platform::Bitmap> bitmap,
                                            double scale = 1) {
        const base::Rect whole{0, 0, static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)};
        return {std::move(bitmap), whole, scale};
    }

    explicit operator bool() const { return bitmap != nullptr; }

    [[nodiscard]] double width() const { return region.width / scale; }
    [[nodiscard]] double height() const { return region.height / scale; }

    /// The pixels of a part that is given in the texture's own units.
    [[nodiscard]] base::Rect pixelsOf(const base::Rect& part) const {
        return {region.x + part.x * scale, region.y + part.y * scale, part.width * scale,
                part.height * scale};
    }
    [[nodiscard]] Texture subTexture(const base::Rect& part) const {
        return {bitmap, pixelsOf(part), scale, name};
    }
};

} // namespace display
