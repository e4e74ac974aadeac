#pragma once

#include "platform/Pictures.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <cstdint>
#include <map>
#include <memory>

namespace host {

/// The GPU's copies of the bitmaps that were drawn lately.
///
/// A bitmap that may free its pixels after the upload does so once the GPU has them; its texture then
/// stands for it until the bitmap is gone, since nothing is left to upload again.
class TextureCache {
public:
    explicit TextureCache(QQuickWindow& window);

    /// Uploads the bitmap when it is new or has changed. No bitmap gives one transparent pixel.
    [[nodiscard]] QSGTexture* textureOf(const std::shared_ptr<const platform::Bitmap>& bitmap);
    /// Releases the textures whose bitmaps are gone or have not been drawn for long.
    void endFrame();
    /// Releases, between frames, the textures whose bitmaps are gone or were not drawn in the last frame.
    void releaseUndrawn();

private:
    struct Entry {
        std::unique_ptr<QSGTexture> texture;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
        /// Its bitmap frees its pixels once they are uploaded.
        bool alone = false;
    };

    void releaseUnless(std::uint64_t drawnSince);

    [[nodiscard]] std::unique_ptr<QSGTexture>
    upload(const std::shared_ptr<const platform::Bitmap>& bitmap) const;

    QQuickWindow& _window;
    const platform::Bitmap _transparentPixel{.width = 1, .height = 1, .pixels = {0}};
    std::unique_ptr<QSGTexture> _blank;
    std::map<std::weak_ptr<const platform::Bitmap>, Entry, std::owner_less<>> _entries;
    std::uint64_t _frame = 0;
};

} // namespace host
