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
/// stands for it, while it is drawn and until the bitmap is gone. One that keeps its file lets its texture go
/// at rest, once it is no longer drawn, and is decoded from the file when it is drawn again; one without a
/// file keeps its texture, since nothing is left to upload again.
class TextureCache {
public:
    explicit TextureCache(QQuickWindow& window);

    /// Uploads the bitmap when it is new or has changed. No bitmap gives one transparent pixel.
    [[nodiscard]] QSGTexture* textureOf(const std::shared_ptr<const platform::Bitmap>& bitmap);
    /// Releases the textures whose bitmaps are gone or have not been drawn for long.
    void endFrame();
    /// Releases, at rest, the textures that were not drawn in the last frame and can be made again.
    void releaseUndrawn();

private:
    struct Entry {
        std::unique_ptr<QSGTexture> texture;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
        /// Its bitmap frees its pixels once they are uploaded.
        bool alone = false;
        /// Its bitmap keeps its file, to be decoded again.
        bool hasFile = false;
    };

    /// Those drawn since the frame stay; so do those that stand alone, unless `evenAlone` and they have a
    /// file.
    void releaseUnless(std::uint64_t drawnSince, bool evenAlone);

    [[nodiscard]] std::unique_ptr<QSGTexture>
    upload(const std::shared_ptr<const platform::Bitmap>& bitmap) const;

    QQuickWindow& _window;
    const platform::Bitmap _transparentPixel{.width = 1, .height = 1, .pixels = {0}};
    std::unique_ptr<QSGTexture> _blank;
    std::map<std::weak_ptr<const platform::Bitmap>, Entry, std::owner_less<>> _entries;
    std::uint64_t _frame = 0;
};

} // namespace host
