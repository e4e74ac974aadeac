#include "host/render/TextureCache.h"

#include "host/PictureFiles.h"

namespace host {
namespace {

/// About half a second of motion.
constexpr std::uint64_t KEPT_FRAMES = 30;

} // namespace

TextureCache::TextureCache(QQuickWindow& window) : _window(window), _blank(upload(_transparentPixel)) {}

QSGTexture* TextureCache::textureOf(const std::shared_ptr<const platform::Bitmap>& bitmap) {
    if (!bitmap || bitmap->pixels.empty())
        return _blank.get();
    Entry& entry = _entries[bitmap];
    if (!entry.texture || entry.revision != bitmap->revision)
        entry = {.texture = upload(*bitmap), .revision = bitmap->revision};
    entry.lastFrame = _frame;
    return entry.texture.get();
}

void TextureCache::endFrame() {
    std::erase_if(_entries, [this](const auto& item) {
        return item.first.expired() || _frame - item.second.lastFrame > KEPT_FRAMES;
    });
    ++_frame;
}

/// The pixels are read later in this same frame, while the draw list still holds their bitmap.
std::unique_ptr<QSGTexture> TextureCache::upload(const platform::Bitmap& bitmap) const {
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasAlphaChannel;
    options.setFlag(QQuickWindow::TextureHasMipmaps, bitmap.mipmaps);
    std::unique_ptr<QSGTexture> texture(_window.createTextureFromImage(viewOf(bitmap), options));
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(bitmap.mipmaps ? QSGTexture::Linear : QSGTexture::None);
    return texture;
}

} // namespace host
